// The selector of '~'.
#include "codegen/instr_template.h"
#include "codegen/operator_links.h"
#include "codegen/selection_frame.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr uint8_t G = kFamilyGeneral;
constexpr ResultForm V = ResultForm::kValue, C = ResultForm::kCondition;

// An unsigned 8-bit operand in a condition is always true and is answered
// before this table (the complement of a promoted byte is never 0).
const SelectionCase kCompCases[] = {
    {G, C, 8, 1, 0, -1, 0, "CompTestSigned8"},
    {G, C, 16, -1, 0, -1, 0, "CompTest16"},
    {G, C, 32, -1, 0, -1, 0, "CompTest32"},
    {G, V, 8, -1, 0, -1, 8, "CompValue8"},
    {G, V, 8, 0, 0, -1, 16, "CompValue8uTo16"},
    {G, V, 8, 1, 0, -1, 16, "CompValue8sTo16"},
    {G, V, 16, -1, 0, -1, 8, "CompValue8"},
    {G, V, 16, -1, 0, -1, 16, "CompValue16"},
    {G, V, 32, -1, 0, -1, 8, "CompValue8"},
    {G, V, 32, -1, 0, -1, 16, "CompValue16"},
    {G, V, 32, -1, 0, -1, 32, "CompValue32"},
};

}  // namespace

COperand* CCompOperation::generate(int32_t file_id, uint16_t line) {
  SelectionFrame frame(this, &operand, nullptr, result, nullptr, file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  frame.WidenFor32Bits();
  SelectionKey key = frame.Key();
  if (key.left_const || !result) return nullptr;
  return frame.Expand(FindCase(kCompCases, key));
}

}  // namespace ardix
}  // namespace tarvix
