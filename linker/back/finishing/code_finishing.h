// Code finishing: every block optimised, bank-switched, placed, its skips
// repaired and its code-page selections worked out, pass after pass until
// nothing changes; then the final checks of the placed code.
#pragma once

#include "linker/model/code_blocks.h"

namespace tarvix {
namespace linker {

// False when a fixed block could not take its memory (reported); throws for
// the failures that end the link at once.
bool FinishCode(CodeBlocks& blocks, int level, bool developer);
// After finishing: every relative branch must reach its destination and
// every instruction must exist on the core; each one that does not is
// reported. False when any was found.
bool CheckPlacedCode(CodeBlocks& blocks);

}  // namespace linker
}  // namespace tarvix
