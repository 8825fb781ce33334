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
  AddContextInstr(list, kInstrContextSave, file_id, line, flag);
}

void AddContextRestoreInstr(InstrList* list, uint32_t file_id, uint16_t line, bool flag) {
  AddContextInstr(list, kInstrContextRestore, file_id, line, flag);
}

bool DropTrailingInstr(InstrList* list) {
  if (!list || list->empty() || list->back().code != kInstrJumpFalse) return false;
  list->pop_back();
  return true;
}

}  // namespace ardix
}  // namespace tarvix
