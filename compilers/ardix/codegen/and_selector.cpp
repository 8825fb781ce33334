// The selector of the two-operand '&'.
#include "codegen/instr_template.h"
#include "codegen/operator_links.h"
#include "codegen/selection_frame.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr uint8_t G = kFamilyGeneral, RC = kFamilyRightConst, LC = kFamilyLeftConst;
constexpr ResultForm V = ResultForm::kValue, C = ResultForm::kCondition;

// family, form, left width, left signed, right width, right signed, result width
const SelectionCase kAndCases[] = {
    // value results
    {G, V, 8, -1, 8, -1, 8, "AndValue8"},
    {G, V, 8, -1, 16, -1, 8, "AndValue8"},
    {G, V, 16, -1, 8, -1, 8, "AndValue8"},
    {G, V, 16, -1, 16, -1, 8, "AndValue8"},
    {G, V, 32, -1, 32, -1, 8, "AndValue8"},
    {G, V, 16, -1, 16, -1, 16, "AndValue16"},
    {G, V, 32, -1, 32, -1, 16, "AndValue16"},
    {G, V, 32, -1, 32, -1, 32, "AndValue32"},
    {G, V, 8, 0, 8, -1, 16, "AndValue8To16"},
    {G, V, 8, -1, 8, 0, 16, "AndValue8To16"},
    {G, V, 8, 1, 8, 1, 16, "AndValueSigned8To16"},
    {G, V, 8, 0, 16, -1, 16, "AndValue8To16"},
    {RC, V, 8, 1, 16, -1, 16, "AndValueSigned8x16RightConst"},
    {G, V, 8, 1, 16, -1, 16, "AndValueSigned8x16"},
    {G, V, 16, -1, 8, 0, 16, "AndValue8To16"},
    {G, V, 16, -1, 8, 1, 16, "AndValue16xSigned8"},
    {LC, V, 8, -1, 8, -1, 8, "AndLeftConstValue8"},
    {LC, V, 8, -1, 16, -1, 8, "AndLeftConstValue8"},
    {LC, V, 16, -1, 8, -1, 8, "AndLeftConstValue8"},
    {LC, V, 16, -1, 16, -1, 8, "AndLeftConstValue8"},
    {LC, V, 32, -1, 32, -1, 8, "AndLeftConstValue8"},
    {LC, V, 16, -1, 16, -1, 16, "AndLeftConstValue16"},
    {LC, V, 32, -1, 32, -1, 16, "AndLeftConstValue16Wide"},
    {LC, V, 32, -1, 32, -1, 32, "AndLeftConstValue32"},
    {LC, V, 8, 0, 8, -1, 16, "AndLeftConstValue8To16"},
    {LC, V, 8, -1, 8, 0, 16, "AndLeftConstValue8To16"},
    {LC, V, 8, 1, 8, 1, 16, "AndLeftConstValueSigned8To16"},
    {LC, V, 8, 0, 16, -1, 16, "AndLeftConstValue8To16"},
    {LC, V, 8, 1, 16, -1, 16, "AndLeftConstValueSigned8x16"},
    {LC, V, 16, -1, 8, 0, 16, "AndLeftConstValue8To16"},
    {LC, V, 16, -1, 8, 1, 16, "AndLeftConstValue16xSigned8"},
    // condition results
    {G, C, 8, -1, 8, -1, 0, "AndTest8"},
    {G, C, 8, 0, 16, -1, 0, "AndTest8"},
    {RC, C, 8, 1, 16, -1, 0, "AndTestSigned8x16RightConst"},
    {G, C, 8, 1, 16, -1, 0, "AndTestSigned8x16"},
    {G, C, 16, -1, 8, 0, 0, "AndTest8"},
    {G, C, 16, -1, 8, 1, 0, "AndTest16xSigned8"},
    {RC, C, 16, -1, 16, -1, 0, "AndTest16RightConst"},
    {G, C, 16, -1, 16, -1, 0, "AndTest16"},
    {G, C, 32, -1, 32, -1, 0, "AndTest32"},
    {LC, C, 8, -1, 8, -1, 0, "AndLeftConstTest8"},
    {LC, C, 8, 0, 16, -1, 0, "AndLeftConstTest8"},
    {LC, C, 8, 1, 16, -1, 0, "AndLeftConstTestSigned8x16"},
    {LC, C, 16, -1, 8, 0, 0, "AndLeftConstTest8"},
    {LC, C, 16, -1, 8, 1, 0, "AndLeftConstTest16xSigned8"},
    {LC, C, 16, -1, 16, -1, 0, "AndLeftConstTest16"},
    {LC, C, 32, -1, 32, -1, 0, "AndLeftConstTest32"},
};

}  // namespace

COperand* CAndBaseOperation::generate(int32_t file_id, uint16_t line) {
  SelectionFrame frame(this, &left, &right, result, nullptr, file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  frame.WidenFor32Bits();
  if (!result) return nullptr;
  SelectionKey key = frame.Key();
  const InstrTemplate* chosen = FindCase(kAndCases, key);
  if (!chosen) return nullptr;
  if (key.left_const && key.right_const) {
    int64_t value = ConstAtWidth(left) & ConstAtWidth(right);
    if (key.form == ResultForm::kCondition) return frame.ExpandCondition(value != 0);
    return frame.FoldedValue(value);
  }
  return frame.Expand(chosen);
}

}  // namespace ardix
}  // namespace tarvix
