// Template set B as the 14-bit cores need it: none of the instructions
// they lack, no pointer temporary or special register, temporaries of a
// whole number of bytes; the builds that take it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "codegen/instr_codes.h"
#include "codegen/instr_template.h"

namespace tarvix {
namespace ardix {
namespace {

// The tables of '|', '^', '+', '-', '++', '--', '>>', their assignments,
// '!', unary '-' and '~'.
const char* const kSetBTables[] = {"Or",           "Xor",           "Plus",
                                   "Plusplus",     "Rshift",        "Orassign",
                                   "OrassignConst", "Xorassign",    "XorassignConst",
                                   "Plusassign",   "PlusassignConst", "Rshiftassign",
                                   "RshiftassignConst", "Minus",    "Minusassign",
                                   "MinusassignConst", "Minusminus", "Lnot", "Neg",
                                   "Comp"};

// addwfc (into W and into the register), subwfb (both), subfwb (both),
// tstfsz, setf, negf, infsnz and dcfsnz (both), cpfseq/gt/lt, and the
// skips on N, not N, OV and not OV.
const uint32_t kLackingCodes[] = {97,  98,  127, 128, 136, 137, 129, 130, 131, 132, 133,
                                  134, 135, 124, 125, 126, 35,  36,  37,  38};

std::set<const InstrTemplate*> SetTemplates(TemplateSet set) {
  std::set<const InstrTemplate*> all;
  for (const char* name : kSetBTables) {
    const CaseTable* table = templates::FindCaseTable(name, set);
    EXPECT_NE(table, nullptr) << name;
    if (!table) continue;
    for (size_t i = 0; i < table->count; ++i) all.insert(table->rows[i].chosen);
  }
  all.insert(templates::FindTemplate("AlwaysTrue"));
  all.insert(templates::FindTemplate("AlwaysFalse"));
  return all;
}

// No code the 14-bit cores lack, no special register, no stacked-operand
// temporary, temporaries of a whole number of bytes.
void ExpectFourteenBitTemplate(const InstrTemplate* t) {
  ASSERT_NE(t, nullptr);
  int temp_bytes[2] = {0, 0};  // T4, T7
  for (size_t i = 0; i < t->count; ++i) {
    const SInstr& r = t->records[i];
    for (uint32_t lacking : kLackingCodes) EXPECT_NE(r.code, lacking) << t->name << " #" << i;
    EXPECT_FALSE(IsPic18OnlyCode(r.code)) << t->name << " #" << i << ": " << r.code;
    EXPECT_NE(r.kind, kRecordRegister) << t->name << " #" << i << " names a special register";
    bool selects = r.kind == kRecordSelector && r.code != INSTR_GOTO;
    struct {
      uint32_t operand;
      uint16_t byte;
      bool used;
    } sides[] = {{r.operand, r.byte_index, selects}, {r.operand2, r.byte_index2, true}};
    for (const auto& side : sides) {
      if (!side.used) continue;
      EXPECT_NE(side.operand, kSelectTempC) << t->name << " #" << i;
      if (side.operand == kSelectTempA) temp_bytes[0] = std::max(temp_bytes[0], side.byte + 1);
      if (side.operand == kSelectTempB) temp_bytes[1] = std::max(temp_bytes[1], side.byte + 1);
    }
  }
  for (int bytes : temp_bytes)
    EXPECT_TRUE(bytes == 0 || bytes == 1 || bytes == 2 || bytes == 4)
        << t->name << ": a temporary of " << bytes << " bytes";
}

TEST(TemplateSetB, KeepsToTheInstructionsOfTheFourteenBitCores) {
  for (const InstrTemplate* t : SetTemplates(TemplateSet::kB)) ExpectFourteenBitTemplate(t);
}

// Every table of set B as the PIC12/16 builds take it (the comparing tables
// rewritten, '&', '&=' and '<<' included).
TEST(TemplateSetB, EveryTableKeepsToTheFourteenBitCores) {
  size_t count = 0;
  const CaseTable* all = templates::AllCaseTables(TemplateSet::kB, &count);
  std::set<std::string> rewritten;
  for (size_t i = 0; i < count; ++i) {
    if (all[i].compares_rewritten) rewritten.insert(all[i].name);
    for (size_t k = 0; k < all[i].count; ++k) ExpectFourteenBitTemplate(all[i].rows[k].chosen);
  }
  EXPECT_EQ(rewritten, (std::set<std::string>{"Equ", "Nequ", "Less", "Lessequ", "Land", "Lor",
                                               "And", "Andassign", "AndassignConst", "Lshift"}));
}

// Set A carries what the PIC18 has; set B replaces every template of it that
// a set B build could select and that the 14-bit cores cannot run.
TEST(TemplateSetB, ReplacesEverySetATemplateTheCoresCannotRun) {
  std::set<const InstrTemplate*> a = SetTemplates(TemplateSet::kA);
  std::set<const InstrTemplate*> b = SetTemplates(TemplateSet::kB);
  size_t lacking = 0;
  for (const InstrTemplate* t : a)
    for (size_t i = 0; i < t->count; ++i)
      for (uint32_t code : kLackingCodes)
        if (t->records[i].code == code) {
          ++lacking;
          EXPECT_EQ(b.count(t), 0u) << t->name;
          i = t->count - 1;
          break;
        }
  EXPECT_EQ(lacking, 146u);
  // '>>' is the same in both sets.
  const CaseTable* shift_a = templates::FindCaseTable("Rshift", TemplateSet::kA);
  const CaseTable* shift_b = templates::FindCaseTable("Rshift", TemplateSet::kB);
  ASSERT_EQ(shift_a->count, shift_b->count);
  for (size_t i = 0; i < shift_a->count; ++i)
    EXPECT_EQ(shift_a->rows[i].chosen, shift_b->rows[i].chosen);
}

// Record counts: the explicit templates as given; the carry rule adds two
// records per byte above the first, the borrow rule three; the fill of n
// bytes takes 3 + n records where set A takes 3n.
TEST(TemplateSetB, TemplatesHaveTheirRecordCounts) {
  const struct {
    const char* name;
    uint16_t count;
  } counts[] = {
      {"PlusB46", 31},               {"PlusB34", 10},
      {"PlusassignBConst32", 30},    {"PlusassignBConstTest32", 37},
      {"PlusassignBConst32x8", 31},  {"PlusassignBConst32x16", 32},
      {"PlusassignBConst32x32", 34}, {"PlusplusTestB16", 5},
      {"XorB29", 6},                 {"PlusB7", 22},  // Plus7: 16
      {"PlusassignB22", 22},         // Plusassign22: 16
      {"RshiftassignB29", 19},       // Rshiftassign29: 20
      {"MinusassignB16", 7},         // Minusassign16: 4
      {"MinusassignBTest32", 24},    // MinusassignTest32: 15
  };
  for (const auto& c : counts) {
    const InstrTemplate* t = templates::FindTemplate(c.name);
    ASSERT_NE(t, nullptr) << c.name;
    EXPECT_EQ(t->count, c.count) << c.name;
  }
}

TEST(TemplateSetB, IsTheSetOfThePic16AndBasicBuilds) {
  struct {
    bool pic16, basic;
    TemplateSet set;
  } builds[] = {{false, false, TemplateSet::kA},
                {true, false, TemplateSet::kB},
                {false, true, TemplateSet::kB},
                {true, true, TemplateSet::kB}};
  for (const auto& b : builds) EXPECT_EQ(TemplateSetOfBuild(b.pic16, b.basic), b.set);
  TemplateSet before = ActiveTemplateSet();
  SetActiveTemplateSet(TemplateSet::kB);
  EXPECT_EQ(templates::FindCaseTable("Plus"), templates::FindCaseTable("Plus", TemplateSet::kB));
  SetActiveTemplateSet(before);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
