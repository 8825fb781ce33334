// The selector of '++': the operand is incremented in place, byte by byte
// with the carry; a condition tests the new value, a value copies it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "codegen/instr_codes.h"
#include "codegen/instr_template.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"
#include "model/data_type.h"

namespace tarvix {
namespace ardix {

namespace {

// The templates change the operand in place; a value is its new value,
// copied into the result after them. Made once per template and kept, as
// a template lives as long as the program.
const InstrTemplate* WithValue(const InstrTemplate* chosen, int bytes) {
  struct Stored {
    std::string name;
    std::vector<SInstr> records;
    InstrTemplate view;
  };
  static std::map<const InstrTemplate*, std::unique_ptr<Stored>> made;
  std::unique_ptr<Stored>& slot = made[chosen];
  if (!slot) {
    slot = std::make_unique<Stored>();
    slot->name = std::string(chosen->name) + "Value";
    slot->records.assign(chosen->records, chosen->records + chosen->count);
    for (int i = 0; i < bytes; ++i) {
      for (uint32_t code : {uint32_t(INSTR_MEM_TO_W), uint32_t(INSTR_W_TO_MEM)}) {
        SInstr r;
        r.code = code;
        r.kind = kRecordSelector;
        r.file_id = kNoFileId;
        r.line = kNoSourceLine;
        r.operand = code == INSTR_MEM_TO_W ? kSelectLeft : kSelectResult;
        r.byte_index = uint16_t(i);
        slot->records.push_back(r);
      }
    }
    slot->view = InstrTemplate{slot->name.c_str(), slot->records.data(),
                               uint16_t(slot->records.size())};
  }
  return &slot->view;
}

}  // namespace

COperand* CPlusplusOperation::generate(int32_t file_id, uint16_t line) {
  SelectionFrame frame(this, &operand, nullptr, result, nullptr, file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  if (!operand || operand->kind == kOperandConst) return nullptr;
  bool condition = false;
  if (result) {
    if (result->kind == kResultCondition) {
      condition = true;
    } else if (result->kind == kResultTyped) {
      // The value is the operand itself: another type would need a conversion.
      if (!IsSameDataType(result->data_type, result->pointer_level, operand->data_type,
                          operand->pointer_level))
        return nullptr;
    } else {
      return nullptr;
    }
  }
  SelectionKey key;
  key.form = condition ? ResultForm::kCondition : ResultForm::kNone;
  key.left_width = uint16_t(operand->GetBitSize());
  const InstrTemplate* chosen = FindCase(templates::FindCaseTable("Plusplus"), key);
  if (!chosen) return nullptr;
  if (!chosen || !result || result->kind != kResultTyped) return frame.Expand(chosen);
  return frame.Expand(WithValue(chosen, operand->GetBitSize() / 8));
}

}  // namespace ardix
}  // namespace tarvix
