/*
 * Turns one line of text into records on list 1 of a code operand, with the parsing left to a
 * function passed in. Quotes are trimmed and blank lines returned first; the parser then fills a
 * local record, which is appended only after it succeeds. A failed parse deletes the operand,
 * including one the caller supplied.
 */
#include "asm_common/asm_line_compiler.h"

#include <algorithm>
#include <cstring>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_line_error.h"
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
  // Moves only this function's copy of `first`; the caller still parses from the start.
  qi::parse(first, last, *skipper);
  return first == last;
}

}  // namespace

COperand* CompileAsmLineWith(const AsmLineParser& parse, const std::string& text, uint32_t file_id,
                             uint16_t line, COperand* operand, bool keep_optimisable) {
  AsmIterator first = text.c_str();
  AsmIterator last = first + std::strlen(first);
  // For "data 1, "x"" with outer quotes, dropping the first leaves three, so the last goes too and
  // "x" stays whole.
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
    AsmStackGuard guard;
    parsed = parse(first, last, operand, record, &has_instruction);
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
  // A label alone leaves a record without an instruction, so the list decides, not
  // has_instruction.
  if (list->empty()) {
    delete operand;
    return nullptr;
  }
  return operand;
}

}  // namespace ardix
}  // namespace tarvix
