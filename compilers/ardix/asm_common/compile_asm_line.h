// The inline assembler: one line of assembly to instruction records
// appended to list 1 of a code operand. Each compiler links the line
// compiler of its family (asm_pic18, pic16), both built on the shared frame
// of asm_line_compiler.h.
#pragma once

#include <cstdint>
#include <string>

namespace tarvix {
namespace ardix {

class COperand;

// Compiles `text` (which may be enclosed in double quotes) and appends its
// records to list 1 of `operand`, or of a new code operand when it is null.
// Returns that operand, or null when the line did not parse or left list 1
// empty; then the operand passed in has been deleted with everything it
// held. An empty or comment-only line returns the operand unchanged.
// Without `keep_optimisable` an instruction is bracketed by the
// optimisation-off/on markers. `message` is the caller's text for a failed
// line; the line compiler reports only what it finds itself.
COperand* CompileAsmLine(const std::string& text, uint32_t file_id, uint16_t line, COperand* operand,
                         const std::string& message, bool keep_optimisable);

}  // namespace ardix
}  // namespace tarvix
