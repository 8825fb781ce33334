// Builds the simulated device from its target description: registers with
// their mirrors and bit names, program memory range, return stack, pins and
// the peripherals the description names.
#pragma once

#include <string>

#include "target_core.h"
#include "tgx/target_description.h"

namespace tarvix {
namespace sim {

// Instruction-set kind of the last description loaded (0 PIC16, 1 PIC16_EXT,
// 2 PIC18, 3 PIC18_EXT); another value keeps the previous kind.
int InstructionSetKind();

// Loads libtgx.so from `library_folder`, parses the file and builds the
// device. Failures are written as one line to standard output.
bool LoadTargetDescription(const std::string& path, const std::string& library_folder,
                           CTargetCore& core);

// The part of the loader that works on a decoded description.
void BuildDevice(const tgx::TargetDescription& description, CTargetCore& core);

void CreateSfrRegisters(const tgx::TargetDescription& description, CTargetCore& core);
void CreateGprBlocks(const tgx::TargetDescription& description, CTargetCore& core);
void CreatePortsAndPins(const tgx::TargetDescription& description, CTargetCore& core);
void CreateNamedPeripherals(const tgx::TargetDescription& description, CTargetCore& core);

}  // namespace sim
}  // namespace tarvix
