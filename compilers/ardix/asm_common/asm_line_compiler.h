// The frame of a line compiler that both inline assemblers share: quotes,
// blank lines, the record, the optimisation markers around an instruction,
// and what becomes of the operand when the line fails. The family's grammar
// is the one thing a line compiler brings.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "asm_common/asm_skipper.h"
#include "model/instruction.h"

namespace tarvix {
namespace ardix {

class COperand;

// Parses [first, last) into `record` and the operand's list 1; sets
// `has_instruction` when the line held an instruction. May throw
// AsmLineError.
using AsmLineParser = std::function<bool(AsmIterator first, AsmIterator last, COperand*& operand,
                                         SInstr& record, bool* has_instruction)>;

// The contract of CompileAsmLine (compile_asm_line.h) with the
// family's parser.
COperand* CompileAsmLineWith(const AsmLineParser& parse, const std::string& text, uint32_t file_id,
                             uint16_t line, COperand* operand, bool keep_optimisable);

}  // namespace ardix
}  // namespace tarvix
