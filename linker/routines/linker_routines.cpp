/*
 * Generates the routines the linker supplies itself, in a fixed order: the four unit delays,
 * delay_s, the ROM read routine and the function pointer dispatcher, each added to the caller's
 * function list.
 */
#include "linker/routines/linker_routines.h"

#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/routines/delay_routines.h"
#include "linker/routines/fptr_dispatch.h"
#include "linker/routines/routine_builder.h"

namespace tarvix {
namespace linker {

namespace {

struct UnitDelay {
  const char* name;
  uint32_t units_per_second;
};

// The order matters: entry n fills slot n of the delay table, and delay_s takes the slot after the
// last. A further entry therefore needs a larger kDelayCount.
const UnitDelay kUnitDelays[] = {
    {"delay_us", 1000000},
    {"delay_10us", 100000},
    {"delay_100us", 10000},
    {"delay_ms", 1000},
};

}  // namespace

void GenerateLinkerRoutines(int core, uint32_t clock_frequency, std::list<CObjFunction*>& functions,
                            const RomObjects& rom_objects) {
  ResetDelayTable();
  SDelayTable& delays = DelayTable();
  delays.clock_frequency = clock_frequency;
  size_t slot = 0;
  for (const UnitDelay& unit : kUnitDelays) {
    CRoutineBuilder routine(unit.name);
    routine.AddParam("del");
    BuildUnitDelay(delays.delays[slot++], unit.units_per_second, core, clock_frequency, routine);
    routine.Finish(functions);
  }
  {
    // Comes after the loop because it looks up delay_ms by name.
    CRoutineBuilder routine("delay_s");
    routine.AddParam("del");
    BuildDelaySeconds(delays.delays[slot], routine);
    routine.Finish(functions);
  }
  // Any core other than these two gets the PIC18 builders.
  const bool pic16 = core == kPic16 || core == kPic16Ext;
  if (!(pic16 ? BuildRomGetPic16(functions, rom_objects) : BuildRomGetPic18(functions, rom_objects)))
    throw CGeneralException("Error: ROM object generation Failed");
  if (!(pic16 ? BuildFptrPic16(functions) : BuildFptrPic18(functions)))
    throw CGeneralException("Error: Function pointer table generation Failed");
}

}  // namespace linker
}  // namespace tarvix
