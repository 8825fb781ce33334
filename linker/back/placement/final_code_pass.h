// The last pass over the placed code before the outputs: the blocks in
// address order and every label target numbered, so that the texts name
// labels by number. Developer links keep the label ids in their texts.
#pragma once

#include "linker/model/code_blocks.h"

namespace tarvix {
namespace linker {

void FinalCodePass(CodeBlocks& blocks, bool dev_mode);

}  // namespace linker
}  // namespace tarvix
