// The PIC12/16 builds have no inline assembler of their own yet: every line
// of inline assembly is refused and the caller reports it.
#include "asm_pic18/compile_asm_line.h"

#include "model/operand.h"

namespace tarvix {
namespace ardix {

COperand* CompileAsmLine(const std::string&, uint32_t, uint16_t, COperand* operand,
                         const std::string&, bool) {
  delete operand;
  return nullptr;
}

}  // namespace ardix
}  // namespace tarvix
