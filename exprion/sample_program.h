#pragma once

#include "test_host.h"

namespace tarvix {
namespace exprion {

// Type handles of the sample program.
enum sample_type : int32_t {
  kS8 = 1, kU8, kS16, kU16, kS32, kU32, kFloat, kU24, kPoint, kInner,
};

// Fills a test host with a small program: scalars of every readable width
// by value, pointers, arrays and structures by location, and the memory
// they live in. Byte addresses and contents are listed in the .cpp.
void LoadSampleProgram(FakeHost& host);

}  // namespace exprion
}  // namespace tarvix
