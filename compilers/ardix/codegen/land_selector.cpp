// The selector of '&&'.
#include "codegen/instr_template.h"
#include "codegen/operator_links.h"
#include "codegen/selection_frame.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr uint8_t G = kFamilyGeneral, RC = kFamilyRightConst, LC = kFamilyLeftConst;
// Value rows name the result width they serve, while condition rows leave that field at 0, which
// matches any width.
constexpr ResultForm V = ResultForm::kValue, C = ResultForm::kCondition;

// Signedness never matters here; the rows name the width pairs.
const SelectionCase kLandCases[] = {
    {LC, C, 8, -1, 8, -1, 0, "LandLeftConstTest8x8"},
    {LC, C, 16, -1, 16, -1, 0, "LandLeftConstTest16x16"},
    {G, C, 8, -1, 8, -1, 0, "LandTest8x8"},
    {G, C, 8, -1, 16, -1, 0, "LandTest8x16"},
    {G, C, 16, -1, 8, -1, 0, "LandTest16x8"},
    {G, C, 16, -1, 16, -1, 0, "LandTest16x16"},
    {G, C, 32, -1, 32, -1, 0, "LandTest32x32"},
    {RC, V, 8, -1, 16, -1, 8, "LandRightConstValue8x16_r8"},
    {RC, V, 8, -1, 16, -1, 16, "LandRightConstValue8x16_r16"},
    {LC, V, 16, -1, 8, -1, 8, "LandLeftConstValue16x8_r8"},
    {LC, V, 16, -1, 8, -1, 16, "LandLeftConstValue16x8_r16"},
    {LC, V, 16, -1, 16, -1, 8, "LandLeftConstValue16x16_r8"},
    {LC, V, 16, -1, 16, -1, 16, "LandLeftConstValue16x16_r16"},
    {G, V, 8, -1, 8, -1, 8, "LandValue8x8_r8"},
    {G, V, 8, -1, 8, -1, 16, "LandValue8x8_r16"},
    {G, V, 8, -1, 16, -1, 8, "LandValue8x16_r8"},
    {G, V, 8, -1, 16, -1, 16, "LandValue8x16_r16"},
    {G, V, 16, -1, 8, -1, 8, "LandValue16x8_r8"},
    {G, V, 16, -1, 8, -1, 16, "LandValue16x8_r16"},
    {G, V, 16, -1, 16, -1, 8, "LandValue16x16_r8"},
    {G, V, 16, -1, 16, -1, 16, "LandValue16x16_r16"},
    {G, V, 32, -1, 32, -1, 8, "LandValue32x32_r8"},
    {G, V, 32, -1, 32, -1, 16, "LandValue32x32_r16"},
    {G, V, 32, -1, 32, -1, 32, "LandValue32x32_r32"},
};

}  // namespace

// Matches the operands' widths and constness against the table and expands the template of the
// first row that holds. Two variables of 8 and 16 bits with a 16-bit value result take
// LandValue8x16_r16. Null means that no code was generated.
COperand* CLandBaseOperation::generate(int32_t file_id, uint16_t line) {
  SelectionFrame frame(this, &left, &right, result, nullptr, file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  // The table pairs 32 bits only with 32 bits, so the widening has to come before the key is
  // taken.
  frame.WidenFor32Bits();
  if (!result) return nullptr;
  SelectionKey key = frame.Key();
  const InstrTemplate* chosen = FindCase(kLandCases, key);
  if (!chosen) return nullptr;
  // Folding comes after the look-up, so two constants still need a matching row although its
  // template is not expanded. With 5 && 0, holds is false: a condition is then decided at once and
  // a value becomes 0.
  if (key.left_const && key.right_const) {
    bool holds = AtWidth(left->GetConstValue(), key.left_width, false) != 0 &&
                 AtWidth(right->GetConstValue(), key.right_width, false) != 0;
    if (key.form == ResultForm::kCondition) return frame.ExpandCondition(holds);
    return frame.FoldedValue(holds ? 1 : 0);
  }
  return frame.Expand(chosen);
}

}  // namespace ardix
}  // namespace tarvix
