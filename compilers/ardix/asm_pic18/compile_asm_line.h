// One line of inline PIC18 assembly into an operand's instruction list.
#pragma once

#include <string>

namespace tarvix {
namespace ardix {

class COperand;

// Compiles `text` into list 1 of `operand` (created when null) and returns
// it; an empty or comment line leaves it unchanged. With
// `keep_optimisable`, each instruction is preceded by a source-position
// record. On failure the operand is deleted, `message` says why, and the
// result is null.
COperand* CompileAsmLine(const std::string& text, unsigned file_id, unsigned line,
                         COperand* operand, std::string& message, bool keep_optimisable);

}  // namespace ardix
}  // namespace tarvix
