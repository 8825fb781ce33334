// The routines the linker makes itself: the delays, "__rom_get" and the
// function-pointer dispatch "__fptr", made once the objects are read. A
// program that calls none of them loses them again with the unreferenced
// functions.
#pragma once

#include <cstdint>
#include <list>

#include "linker/routines/rom_get.h"

namespace tarvix {
namespace linker {

// Makes every routine for the core and the clock into the function list;
// throws CGeneralException when the ROM data or the dispatch table cannot
// be made.
void GenerateLinkerRoutines(int core, uint32_t clock_frequency, std::list<CObjFunction*>& functions,
                            const RomObjects& rom_objects);

}  // namespace linker
}  // namespace tarvix
