#include "codegen/selectors/store_cases.h"

#include "codegen/optimizer/goto_filters.h"
#include "codegen/instr_codes.h"
#include "codegen/instr_template.h"
#include "model/object_id.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

const InstrTemplate* FindStoreCase(const std::string& prefix, const SelectionKey& key) {
  // Which operand is constant is in the table's name, not in its rows.
  SelectionKey general = key;
  general.left_const = general.right_const = false;
  return FindCase(templates::FindCaseTable(prefix.c_str()), general);
}

void ExtendValueFromDestination(COperand* code, const COpResult* result,
                                const SelectionFrame& frame, int32_t file_id, uint16_t line) {
  const COperand* narrow = frame.WidenedDestination();
  CVar* temp = frame.DestinationTemp();
  if (!code || !narrow || !temp || !result || result->kind != kResultTyped) return;
  int own = narrow->GetBitSize() / 8;
  int wanted = result->GetBitSize() / 8;
  if (own <= 0 || wanted <= own) return;
  InstrList& list = code->list1;
  for (int i = own; i < wanted; ++i)
    list.push_back(MakeRecord(INSTR_CLR_MEM, kRecordPlaceholder, 0, uint16_t(i), file_id, line));
  if (!narrow->IsSigned()) return;
  uint32_t label = AllocObjectId();
  SInstr sign = MakeRecord(INSTR_GOTO_IF_NOT_NEG, kRecordRegister, temp->id, uint16_t(own - 1),
                           file_id, line);
  sign.extra = label;
  list.push_back(sign);
  for (int i = own; i < wanted; ++i)
    list.push_back(MakeRecord(INSTR_DEC_MEM, kRecordPlaceholder, 0, uint16_t(i), file_id, line));
  list.push_back(MakeLabelRecord(label, file_id, line));
}

void TestWrittenDestination(COperand* code, const COpResult* result,
                            const SelectionFrame& frame, int32_t file_id, uint16_t line) {
  const COperand* narrow = frame.WidenedDestination();
  if (!code || !narrow || !narrow->GetVar() || !result || result->kind != kResultCondition)
    return;
  uint32_t id = narrow->GetVar()->id;
  uint16_t first = uint16_t(narrow->byte_offset / 8);
  int bytes = narrow->GetBitSize() / 8;
  InstrList& list = code->list1;
  list.push_back(MakeRecord(INSTR_MEM_TO_W, kRecordRegister, id, first, file_id, line));
  for (int i = 1; i < bytes; ++i)
    list.push_back(
        MakeRecord(INSTR_VAL_OR_W_TO_W, kRecordRegister, id, uint16_t(first + i), file_id, line));
  SInstr jump = MakeRecord(INSTR_GOTO_IF_Z, kRecordSelector, 0, 0, file_id, line);
  jump.extra = result->target1;
  list.push_back(jump);
}

const InstrTemplate* FindStoreCaseFor(const std::string& prefix, SelectionKey key,
                                      const SelectionFrame& frame) {
  if (key.form == ResultForm::kCondition && frame.WidenedDestination())
    key.form = ResultForm::kNone;
  return FindStoreCase(prefix, key);
}

COperand* SelectStore(COperation* operation, COperand** left, COperand** right,
                      COpResult* result, const std::string& family, int32_t file_id,
                      uint16_t line) {
  SelectionFrame frame(operation, left, right, result, right, file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  frame.WidenFor32Bits();
  SelectionKey key = frame.Key();
  if (key.right_const) return nullptr;
  const std::string cases = key.left_const ? family + "Const" : family;
  COperand* code = frame.Expand(FindStoreCaseFor(cases, key, frame));
  ExtendValueFromDestination(code, result, frame, file_id, line);
  TestWrittenDestination(code, result, frame, file_id, line);
  return code;
}

}  // namespace ardix
}  // namespace tarvix
