// The linked program as text: the .asm file (assembles back to the HEX
// image) and the .lst file (the same code with addresses and words).
#pragma once

#include <ostream>
#include <string>

#include "linker/model/code_blocks.h"

namespace tarvix {
namespace linker {

// The device include names the target as given on the command line
// ("18F452" includes "P18F452.inc").
void WriteAsmFile(std::ostream& out, const std::string& target_text, CodeBlocks& blocks);
void WriteListingFile(std::ostream& out, CodeBlocks& blocks);

}  // namespace linker
}  // namespace tarvix
