/*
 * Sorts the blocks by address, then numbers label targets; developer links skip both.
 */
#include "linker/back/placement/final_code_pass.h"

namespace tarvix {
namespace linker {

void FinalCodePass(CodeBlocks& blocks, bool dev_mode) {
  if (dev_mode) return;
  blocks.SortByAddress();
  blocks.NumberLabelTargets();
}

}  // namespace linker
}  // namespace tarvix
