#include "asm_pic18/compile_asm_line.h"

#include <algorithm>
#include <cstring>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_line_error.h"
#include "asm_pic18/asm_top_grammar.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {

namespace {

// A marker with operand 0 switches optimisation off, any other on again.
SInstr OptimisationMarker(uint32_t file_id, uint16_t line, uint32_t operand) {
  SInstr marker;
  marker.code = DBG_OPTIMIZATION;
  marker.kind = 0;
  marker.file_id = file_id;
  marker.line = line;
  marker.operand = operand;
  return marker;
}

bool IsBlank(AsmIterator first, AsmIterator last) {
  asm_skipper skipper;
  qi::parse(first, last, *skipper);
  return first == last;
}

// Parses the line into `record` and the operand's list 1; the attribute
// tells whether an instruction was read. Throws AsmLineError.
bool ParseLine(AsmIterator first, AsmIterator last, COperand*& operand, SInstr& record,
               uint32_t file_id, uint16_t line, bool* has_instruction) {
  AsmStackGuard guard;
  asm_top_grammar grammar(operand, record, file_id, line);
  asm_skipper skipper;
  return qi::phrase_parse(first, last, grammar, skipper, qi::skip_flag::postskip, *has_instruction);
}

}  // namespace

COperand* CompileAsmLine(const std::string& text, uint32_t file_id, uint16_t line, COperand* operand,
                         const std::string& /*message*/, bool keep_optimisable) {
  AsmIterator first = text.c_str();
  AsmIterator last = first + std::strlen(first);
  if (first != last && *first == '"') ++first;
  // A closing quote goes only when it has no partner: the last quote of
  // `data 1, "x"` ends a string literal.
  if (first != last && *(last - 1) == '"' && std::count(first, last, '"') % 2 == 1) --last;

  if (!operand) operand = NewCodeOperand(0);
  if (!operand) return nullptr;
  if (IsBlank(first, last)) return operand;

  SInstr record;
  record.code = 0;
  record.kind = 0;
  record.file_id = file_id;
  record.line = line;

  bool has_instruction = false;
  bool parsed = false;
  try {
    parsed = ParseLine(first, last, operand, record, file_id, line, &has_instruction);
  } catch (const AsmLineError& error) {
    ReportAsmError(file_id, line, error.what());
    parsed = false;
  }
  if (!parsed) {
    delete operand;
    return nullptr;
  }
  InstrList* list = operand->GetCodeList(1);
  if (has_instruction) {
    if (!keep_optimisable) list->push_back(OptimisationMarker(file_id, line, 0));
    list->push_back(record);
    if (!keep_optimisable) list->push_back(OptimisationMarker(file_id, line, 0xFFFFFFFF));
  }
  if (list->empty()) {
    delete operand;
    return nullptr;
  }
  return operand;
}

}  // namespace ardix
}  // namespace tarvix
