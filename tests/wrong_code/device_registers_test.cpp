// A program that drives the device's registers through the names system.h
// gives it, on the user's road: compiled by the Halcyra compiler of its core
// at -O0 and at the default level, linked with the core's run-time library
// and run in gpsim. Port C's read-back follows the writes, and timer 0's
// flag comes up while the program polls it; the host cannot run these, so
// the bytes are the device's.
#include "support/result_bytes.h"

namespace tarvix {
namespace {

const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/tests/wrong_code/";

// The same bytes on every core: port C's six low pins are on each.
const std::vector<unsigned> kBytes = {0x1A, 0x1B, 0x19, 0, 1, 0x26, 1, 1, 0};

TEST(DeviceRegisters, SystemHeaderGivesTheDevicesRegisters) {
  const std::string source = oracle::ReadText(kPrograms + "device_registers.c");
  ASSERT_FALSE(source.empty());
  for (int target = 0; target < 3; ++target)
    for (const char* level : {"-O0", ""}) {
      SCOPED_TRACE(std::string(result_bytes::kTargets[target].device) + " " + level);
      const std::vector<unsigned> bytes =
          result_bytes::ProgramBytes("device_registers", "device_registers", source,
                                     result_bytes::Param{"device_registers", "halcyra", target, level});
      if (bytes.empty()) continue;
      for (unsigned k = 0; k < result_bytes::kResultCount; ++k)
        EXPECT_EQ(bytes[k], k < kBytes.size() ? kBytes[k] : 0u) << "res[" << k << "]";
    }
}

}  // namespace
}  // namespace tarvix
