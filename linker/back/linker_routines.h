// The routines the linker makes itself (timing, ROM data access, the
// function-pointer dispatch "__fptr"), made once the objects are read.
#pragma once

#include <cstdint>

namespace tarvix {
namespace linker {

class CObjProgram;

// Makes the routines into the program; false when one could not be made.
using LinkerRoutineGenerator = bool (*)(CObjProgram& program, uint32_t clock_frequency);
// Replaces the generator (null restores the built-in one).
void SetLinkerRoutineGenerator(LinkerRoutineGenerator generator);
bool GenerateLinkerRoutines(CObjProgram& program, uint32_t clock_frequency);

// The built-in generator: a "__fptr" with its argument block and "$ret"
// and no code yet, unless the objects bring one.
bool MakeMinimalLinkerRoutines(CObjProgram& program, uint32_t clock_frequency);

}  // namespace linker
}  // namespace tarvix
