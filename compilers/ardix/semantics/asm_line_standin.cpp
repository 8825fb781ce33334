// Until the inline assembler is linked in, no line of inline assembly
// compiles: each is refused and the caller reports it.
#include "asm_pic18/compile_asm_line.h"

#include "model/operand.h"

namespace tarvix {
namespace ardix {

COperand* CompileAsmLine(const std::string&, unsigned, unsigned, COperand* operand,
                         std::string& message, bool) {
  delete operand;
  message = "inline assembly is not available in this build";
  return nullptr;
}

}  // namespace ardix
}  // namespace tarvix
