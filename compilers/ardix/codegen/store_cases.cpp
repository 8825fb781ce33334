#include "codegen/store_cases.h"

#include "codegen/goto_filters.h"
#include "codegen/instr_codes.h"
#include "codegen/instr_template.h"
#include "model/object_id.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr uint8_t G = kFamilyGeneral;
constexpr ResultForm N = ResultForm::kNone, V = ResultForm::kValue, C = ResultForm::kCondition;

// family, form, source width, source signed, destination width,
// destination signed, result width, case name
const SelectionCase kStoreCases[] = {
    {G, N, 8, -1, 8, -1, 0, "8"},
    {G, N, 16, -1, 8, -1, 0, "8"},
    {G, N, 8, 0, 16, -1, 0, "8uTo16"},
    {G, N, 8, 1, 16, -1, 0, "8sTo16"},
    {G, N, 16, -1, 16, -1, 0, "16"},
    {G, N, 32, -1, 32, -1, 0, "32"},
    {G, C, 8, -1, 8, -1, 0, "Test8"},
    {G, C, 16, -1, 8, -1, 0, "Test8"},
    {G, C, 8, 0, 16, -1, 0, "Test8uTo16"},
    {G, C, 8, 1, 16, -1, 0, "Test8sTo16"},
    {G, C, 16, -1, 16, -1, 0, "Test16"},
    {G, C, 32, -1, 32, -1, 0, "Test32"},
    {G, V, 8, -1, 8, -1, 8, "Value8_r8"},
    {G, V, 16, -1, 8, -1, 8, "Value8_r8"},
    {G, V, 8, 0, 16, -1, 8, "Value8uTo16_r8"},
    {G, V, 8, 1, 16, -1, 8, "Value8sTo16_r8"},
    {G, V, 16, -1, 16, -1, 8, "Value16_r8"},
    {G, V, 32, -1, 32, -1, 8, "Value32_r8"},
    {G, V, 8, -1, 8, 0, 16, "Value8_r16u"},
    {G, V, 16, -1, 8, 0, 16, "Value8_r16u"},
    {G, V, 8, -1, 8, 1, 16, "Value8_r16s"},
    {G, V, 16, -1, 8, 1, 16, "Value8_r16s"},
    {G, V, 8, 0, 16, -1, 16, "Value8uTo16_r16"},
    {G, V, 8, 1, 16, -1, 16, "Value8sTo16_r16"},
    {G, V, 16, -1, 16, -1, 16, "Value16_r16"},
    {G, V, 32, -1, 32, -1, 16, "Value32_r16"},
    {G, V, 32, -1, 32, -1, 32, "Value32_r32"},
};

bool Holds(const SelectionCase& row, const SelectionKey& key) {
  if (row.form != key.form) return false;
  if (row.left_width != key.left_width || row.right_width != key.right_width) return false;
  if (row.left_signed >= 0 && bool(row.left_signed) != key.left_signed) return false;
  if (row.right_signed >= 0 && bool(row.right_signed) != key.right_signed) return false;
  if (row.result_width && row.result_width != key.result_width) return false;
  return true;
}

}  // namespace

const InstrTemplate* FindStoreCase(const std::string& prefix, const SelectionKey& key) {
  for (const SelectionCase& row : kStoreCases)
    if (Holds(row, key)) return templates::FindTemplate((prefix + row.template_name).c_str());
  return nullptr;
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

}  // namespace ardix
}  // namespace tarvix
