/*
 * Edits instruction lists at their tail: adds context marks, drops the last record or puts a
 * record in front of a closing condition mark. A separate test sorts codes by number.
 */
#include "model/instruction.h"

namespace tarvix {
namespace ardix {

namespace {
void AddContextInstr(InstrList* list, uint32_t code, uint32_t file_id, uint16_t line,
                     bool flag) {
  SInstr record;
  record.code = code;
  record.kind = 0;
  record.file_id = file_id;
  record.line = line;
  record.operand = flag ? 0 : 1;
  list->push_back(record);
}
}  // namespace

void AddContextSaveInstr(InstrList* list, uint32_t file_id, uint16_t line, bool flag) {
  AddContextInstr(list, DBG_CONTEXT_SAVE, file_id, line, flag);
}

void AddContextRestoreInstr(InstrList* list, uint32_t file_id, uint16_t line, bool flag) {
  AddContextInstr(list, DBG_CONTEXT_RESTORE, file_id, line, flag);
}

// A result of 0 means nothing was removed, and 1 means the list is now empty.
size_t DropLastInstr(InstrList* list) {
  if (!list || list->empty()) return 0;
  size_t count = list->size();
  list->pop_back();
  return count;
}

// Inserting B into A, INSTR_ALWAYS_TRUE gives A, B, INSTR_ALWAYS_TRUE. The list must not be null
// here, unlike in the two drop functions.
void InsertBeforeDecidedMark(InstrList* list, const SInstr& record) {
  auto place = list->end();
  // The empty test must come first, since back() on an empty list is undefined.
  if (!list->empty() &&
      (list->back().code == INSTR_ALWAYS_TRUE || list->back().code == INSTR_ALWAYS_FALSE))
    --place;
  list->insert(place, record);
}

bool DropTrailingInstr(InstrList* list) {
  if (!list || list->empty() || list->back().code != INSTR_ALWAYS_FALSE) return false;
  list->pop_back();
  return true;
}

bool IsUnwritableCode(uint32_t code) {
  // Code 0 counts as unwritable too; 3 and 63 give true, 64 gives false.
  return code < 64 && code != INSTR_ALWAYS_FALSE && code != INSTR_ALWAYS_TRUE;
}

}  // namespace ardix
}  // namespace tarvix
