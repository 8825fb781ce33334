// Template instances and class members that several objects bring along
// with the same code: the first is kept and every use of the others goes
// to it; the removal of unreferenced functions then drops them.
#pragma once

namespace tarvix {
namespace linker {

class CodeBlocks;

void EliminateDuplicateFunctions(CodeBlocks& blocks);

}  // namespace linker
}  // namespace tarvix
