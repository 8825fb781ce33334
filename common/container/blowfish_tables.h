// The constant starting state of every Blowfish key schedule.
#pragma once

#include <cstdint>

namespace tarvix {
namespace container {

extern const uint32_t kBlowfishInitialP[18];
extern const uint32_t kBlowfishInitialS[4][256];

}  // namespace container
}  // namespace tarvix
