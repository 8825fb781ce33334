// The selector of '=='.
#include <string>
#include <vector>

#include "codegen/instr_template.h"
#include "codegen/operator_links.h"
#include "codegen/selection_frame.h"

namespace tarvix {
namespace ardix {

namespace {

// The width-and-signedness pairs of the tables and the name of the
// template that serves them; -1 any signedness.
struct EquPair {
  // Widths are in bits; signedness is 0 for unsigned, 1 for signed.
  uint8_t left_width;
  int8_t left_signed;
  uint8_t right_width;
  int8_t right_signed;
  const char* name;
};
// Two sign combinations may share one name where one template serves both, as with u8 against u8
// and s8 against s8. A 32-bit operand is paired only with another 32-bit one, so generate calls
// WidenFor32Bits before it takes the key.
const EquPair kEquPairs[] = {
    {8, 0, 8, 0, "u8u8_s8s8"},        {8, 1, 8, 1, "u8u8_s8s8"},
    {8, 0, 8, 1, "u8s8_s8u8"},        {8, 1, 8, 0, "u8s8_s8u8"},
    {8, 0, 16, -1, "u8u16_u8s16"},    {8, 1, 16, 0, "s8u16"},
    {8, 1, 16, 1, "s8s16"},           {16, -1, 8, 0, "u16u8_s16u8"},
    {16, 0, 8, 1, "u16s8"},           {16, 1, 8, 1, "s16s8"},
    {16, 0, 16, 0, "u16u16_s16s16"},  {16, 1, 16, 1, "u16u16_s16s16"},
    {16, 0, 16, 1, "u16s16_s16u16"},  {16, 1, 16, 0, "u16s16_s16u16"},
    {32, -1, 32, -1, "32"},
};

// Builds the rows in code instead of listing them: 15 pairs give 46 rows for each of three
// families, 138 in all. The rows point into `names`, so a copied table would still point at the
// strings of the first.
struct EquTable {
  std::vector<std::string> names;
  std::vector<SelectionCase> rows;
  EquTable() {
    const struct {
      uint8_t family;
      const char* prefix;
    } families[] = {{kFamilyGeneral, "Equ"},
                    {kFamilyRightConst, "EquRightConst"},
                    {kFamilyLeftConst, "EquLeftConst"}};
    names.reserve(200);
    for (const auto& f : families) {
      for (const EquPair& p : kEquPairs) {
        bool wide = p.left_width == 32;
        // Gives names such as EquTest_u8u8_s8s8 and, for a value of 16 bits,
        // EquRightConstValue_s8u16_r16. They must match the template names letter for letter.
        names.push_back(std::string(f.prefix) + "Test_" + p.name);
        rows.push_back({f.family, ResultForm::kCondition, p.left_width, p.left_signed,
                        p.right_width, p.right_signed, 0, nullptr});
        for (int width : {8, 16, 32}) {
          // Only the 32-bit pair has a 32-bit result row.
          if (width == 32 && !wide) continue;
          names.push_back(std::string(f.prefix) + "Value_" + p.name + "_r" +
                          std::to_string(width));
          rows.push_back({f.family, ResultForm::kValue, p.left_width, p.left_signed,
                          p.right_width, p.right_signed, uint8_t(width), nullptr});
        }
      }
    }
    // The pointers are taken last, once `names` has stopped growing, because a reallocation could
    // move the strings.
    for (size_t i = 0; i < rows.size(); ++i) rows[i].template_name = names[i].c_str();
  }
};

// Built on the first call and kept for the life of the program, which keeps the name pointers
// valid.
const EquTable& Table() {
  static const EquTable table;
  return table;
}

}  // namespace

COperand* CEquBaseOperation::generate(int32_t file_id, uint16_t line) {
  SelectionFrame frame(this, &left, &right, result, nullptr, file_id, line);
  if (frame.ResultUndecided()) return nullptr;
  frame.WidenFor32Bits();
  if (!result) return nullptr;
  SelectionKey key = frame.Key();
  const EquTable& table = Table();
  const InstrTemplate* chosen = FindCase(table.rows.data(), table.rows.size(), key);
  if (!chosen) return nullptr;
  // Two constants are folded, but only after a row was found; the template itself is then not
  // used.
  if (key.left_const && key.right_const) {
    bool equal = ConstAtWidth(left) == ConstAtWidth(right);
    // At 32 bits only the low 32 bits count, so -1 and 4294967295 are equal: both leave
    // 0xFFFFFFFF.
    if (key.left_width == 32)
      equal = (uint64_t(ConstAtWidth(left)) & 0xFFFFFFFF) ==
              (uint64_t(ConstAtWidth(right)) & 0xFFFFFFFF);
    if (key.form == ResultForm::kCondition) return frame.ExpandCondition(equal);
    return frame.FoldedValue(equal ? 1 : 0);
  }
  return frame.Expand(chosen);
}

}  // namespace ardix
}  // namespace tarvix
