// The busy-wait delay routines: delay_us, delay_10us, delay_100us and
// delay_ms wait their byte argument times one unit, delay_s waits seconds
// through delay_ms. Each unit's loop is shaped for the clock of the link;
// how exact it came out is kept for the cautions after the call tree.
#pragma once

#include <array>
#include <cstdint>

#include "linker/model/object_model.h"

namespace tarvix {
namespace linker {

class CRoutineBuilder;

struct SDelayInfo {
  uint8_t error = 0;          // no loop shape reaches the cycles of one pass
  uint8_t no_zero_check = 0;  // a zero argument waits 256 passes
  uint8_t inexact = 0;
  float unit_delay = 0;       // achieved delay per unit, ms
  int32_t resolution = 0;     // units per loop pass
  float overhead = 0;         // ms spent scaling the argument
  CObjFunction* function = nullptr;
};

// delay_us, delay_10us, delay_100us, delay_ms, delay_s.
constexpr size_t kDelayCount = 5;
struct SDelayTable {
  std::array<SDelayInfo, kDelayCount> delays;
  uint32_t clock_frequency = 0;
};
SDelayTable& DelayTable();
void ResetDelayTable();

// The loop shape of one pass: t = j + 4 + k * (i + 4) cycles, the smallest
// t not below `cycles`; false when no shape reaches it.
struct SLoopShape {
  uint32_t i = 0, j = 0, k = 0, t = 0;
};
bool FindLoopShape(double cycles, SLoopShape* shape);

// The code of one unit delay (units per second `units`) into the open
// routine, and its descriptor.
void BuildUnitDelay(SDelayInfo& info, uint32_t units, int core, uint32_t clock_frequency, CRoutineBuilder& routine);
// delay_s: four calls of the linker's own delay_ms with 250 per second.
void BuildDelaySeconds(SDelayInfo& info, CRoutineBuilder& routine);

// The cautions for the delay routines the program calls; throws
// CGeneralException when a called one could not be made for the clock.
void ReportDelays();

}  // namespace linker
}  // namespace tarvix
