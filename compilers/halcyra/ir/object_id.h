// Object ids of the Halcyra compilers: one counter for the whole process, so
// ids stay unique across input files and worker threads.
#pragma once

#include <cstdint>

namespace tarvix {
namespace halcyra {

// The next id; the first call of a process answers 1. Never reset.
uint32_t NewObjectId();

}  // namespace halcyra
}  // namespace tarvix
