#include "codegen/template_format.h"

#include <gtest/gtest.h>

#include "codegen/instr_codes.h"
#include "codegen/instr_template.h"

namespace tarvix {
namespace ardix {
namespace {

TEST(TemplateFormatTest, DerivesAFamilyByItsRule) {
  std::vector<TemplateDefinition> t;
  std::string error;
  ASSERT_TRUE(ParseTemplates("template Xa_r8\n  CLR_MEM RES[0]\n  SET_BIT RES[0] 0\nend\n"
                             "template Xb_r8\n  CLR_MEM RES[0]\nend\n"
                             "template Other_r8\n  CLR_MEM RES[0]\nend\n"
                             "derive X*_r8 -> X*_r16 after 1\n  CLR_MEM RES[1]\nend\n",
                             "d.tpl", &t, &error))
      << error;
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[3].name, "Xa_r16");
  ASSERT_EQ(t[3].records.size(), 3u);
  EXPECT_EQ(t[3].records[1].code, INSTR_CLR_MEM);
  EXPECT_EQ(t[3].records[1].byte_index, 1);
  EXPECT_EQ(t[3].records[2].code, INSTR_SET_BIT);
  EXPECT_EQ(t[4].name, "Xb_r16");
  ASSERT_TRUE(ParseTemplates("template Load\n  MEM_TO_W B[1]\n  MEM_TO_W A[0]\nend\n"
                             "derive Load -> LoadK constant B\nend\n",
                             "d.tpl", &t, &error))
      << error;
  EXPECT_EQ(t.back().name, "LoadK");
  EXPECT_EQ(t.back().records[0].code, INSTR_NUM_TO_W);
  EXPECT_EQ(t.back().records[0].byte_index, 1);
  EXPECT_EQ(t.back().records[1].code, INSTR_MEM_TO_W);
  for (const char* bad : {"derive Y*_r8 -> Y*_r16 after 1\n  CLR_MEM RES[1]\nend\n",
                          "derive Xa_r8 -> Xa_r16 after 9\n  CLR_MEM RES[1]\nend\n",
                          "derive X*_r8 -> Xa_r8 after 1\n  CLR_MEM RES[1]\nend\n",
                          "derive Xa_r8 -> Xc after 1\n  CLR_MEM RES[1]\n"}) {
    std::vector<TemplateDefinition> u = {t[0]};
    EXPECT_FALSE(ParseTemplates(bad, "d.tpl", &u, &error)) << bad;
  }
}

// The rules of set B rewrite runs of records; a relative GOTO keeps the
// record it reached, whatever the run before it became.
TEST(TemplateFormatTest, DerivesByTheRulesOfTheFourteenBitCores) {
  std::vector<TemplateDefinition> t;
  std::string error;
  ASSERT_TRUE(ParseTemplates("template Sum\n  MEM_TO_W L[0]\n  MEM_ADD_W_TO_MEM RES[0]\n"
                             "  NUM_TO_W R[1]\n  MEM_ADD_W_ADD_C_TO_MEM RES[1]\nend\n"
                             "derive Sum -> SumB rule carry\nend\n"
                             "template Fill\n  GOTO +8\n  CLR_MEM R[0]\n  CLR_MEM R[1]\n"
                             "  IF_C\n  SET_MEM R[0]\n  IF_C\n  SET_MEM R[1]\n  GOTO +2\n"
                             "  DEC_MEM T7[0]\n  GOTO -2\nend\n"
                             "derive Fill -> FillB rule fill\nend\n"
                             "template Diff\n  GOTO +3\n  NUM_TO_W L[1]\n"
                             "  MEM_SUB_W_SUB_C_TO_MEM RES[1]\n  DEC_MEM RES[0]\nend\n"
                             "derive Diff -> DiffB rule borrow\nend\n",
                             "r.tpl", &t, &error))
      << error;
  ASSERT_EQ(t.size(), 6u);
  const std::vector<SInstr>& sum = t[1].records;
  ASSERT_EQ(sum.size(), 6u);
  EXPECT_EQ(sum[2].code, INSTR_NUM_TO_W);
  EXPECT_EQ(sum[3].code, 19u);  // IF_C
  EXPECT_EQ(sum[4].code, INSTR_INC_MEM_TO_W_SKIP_IF_Z);
  EXPECT_EQ(sum[4].operand, kSelectRight);
  EXPECT_EQ(sum[4].byte_index, 1);
  EXPECT_EQ(sum[5].code, INSTR_MEM_ADD_W_TO_MEM);
  EXPECT_EQ(sum[5].operand, kSelectResult);
  EXPECT_EQ(sum[5].byte_index, 1);
  // GOTO +7 past ZERO_TO_W; IF_C; FF_TO_W; W_TO_MEM R[0]; W_TO_MEM R[1];
  // GOTO +2, which now lands on DEC_MEM as before; GOTO -2 unchanged.
  const std::vector<SInstr>& fill = t[3].records;
  ASSERT_EQ(fill.size(), 9u);
  EXPECT_EQ(int16_t(fill[0].byte_index), 7);
  EXPECT_EQ(fill[1].code, 10u);  // ZERO_TO_W
  EXPECT_EQ(fill[3].code, 12u);  // FF_TO_W
  EXPECT_EQ(fill[4].code, INSTR_W_TO_MEM);
  EXPECT_EQ(fill[5].byte_index, 1);
  EXPECT_EQ(fill[7].code, INSTR_DEC_MEM);
  EXPECT_EQ(int16_t(fill[8].byte_index), -2);
  // The subtrahend's byte parked in T4, incremented into W on a borrow, a
  // plain subtract; GOTO +3 still lands on DEC_MEM.
  const std::vector<SInstr>& diff = t[5].records;
  ASSERT_EQ(diff.size(), 7u);
  EXPECT_EQ(int16_t(diff[0].byte_index), 6);
  EXPECT_EQ(diff[1].code, INSTR_NUM_TO_W);
  EXPECT_EQ(diff[2].code, INSTR_W_TO_MEM);
  EXPECT_EQ(diff[2].operand, kSelectTempA);
  EXPECT_EQ(diff[3].code, 20u);  // IF_NOT_C
  EXPECT_EQ(diff[4].code, INSTR_INC_MEM_TO_W_SKIP_IF_Z);
  EXPECT_EQ(diff[4].operand, kSelectTempA);
  EXPECT_EQ(diff[5].code, INSTR_MEM_SUB_W_TO_MEM);
  EXPECT_EQ(diff[5].operand, kSelectResult);
  EXPECT_EQ(diff[5].byte_index, 1);
  EXPECT_EQ(diff[6].code, INSTR_DEC_MEM);
  for (const char* bad : {"derive Sum -> X rule nothing\nend\n",
                          "derive Fill -> Y rule carry\nend\n",  // no add with carry
                          "derive Sum -> W rule borrow\nend\n",   // no subtract with borrow
                          "derive Sum -> Z rule carry\n  CLR_MEM RES[1]\nend\n",
                          "template J\n  GOTO +2\n  CLR_MEM R[0]\n  IF_C\n  SET_MEM R[0]\nend\n"
                          "derive J -> JB rule fill\nend\n"}) {
    std::vector<TemplateDefinition> u = t;
    EXPECT_FALSE(ParseTemplates(bad, "r.tpl", &u, &error)) << bad;
  }
}

// The compare rule: each skipping compare becomes arithmetic into W and a
// skip on Z or C, the zero test a move onto itself and a skip on Z; where W
// is read after a compare (here by the next one) it is parked swapped in T4
// and swapped back before the skip; the relative GOTO still lands on its
// record. A compare whose kept flag is read later stays, and the rule
// refuses the template.
TEST(TemplateFormatTest, DerivesTheComparesOfTheFourteenBitCores) {
  std::vector<TemplateDefinition> t;
  std::string error;
  ASSERT_TRUE(ParseTemplates("template Cmp\n  GOTO +10\n  MEM_TO_W L[0]\n"
                             "  MEM_SKIP_IF_EQU R[1]\n  GOTO_FALSE\n  MEM_TO_W L[1]\n"
                             "  MEM_SKIP_IF_LESS R[0]\n  GOTO_FALSE\n  MEM_SKIP_IF_MORE R[0]\n"
                             "  GOTO_FALSE\n  MEM_TEST_SKIP_IF_Z L[1]\n  CLR_MEM RES[0]\nend\n"
                             "derive Cmp -> CmpB rule compare\nend\n",
                             "c.tpl", &t, &error))
      << error;
  ASSERT_EQ(t.size(), 2u);
  const std::vector<SInstr>& b = t[1].records;
  const struct {
    uint32_t code;
    uint8_t kind;
    uint32_t operand;
    uint16_t byte;
  } expected[] = {
      {INSTR_GOTO, 0, 0, 18},
      {INSTR_MEM_TO_W, kRecordSelector, kSelectLeft, 0},
      {INSTR_VAL_XOR_W_TO_W, kRecordSelector, kSelectRight, 1},
      {18, 0, 0, 0},  // IF_NOT_Z
      {INSTR_GOTO_FALSE, 0, 0, 0},
      {INSTR_MEM_TO_W, kRecordSelector, kSelectLeft, 1},
      {INSTR_W_TO_MEM, kRecordSelector, kSelectTempA, 0},
      {INSTR_MEM_SWAP_TO_MEM, kRecordSelector, kSelectTempA, 0},
      {INSTR_VAL_SUB_W_TO_W, kRecordSelector, kSelectRight, 0},
      {INSTR_MEM_SWAP_TO_W, kRecordSelector, kSelectTempA, 0},
      {19, 0, 0, 0},  // IF_C
      {INSTR_GOTO_FALSE, 0, 0, 0},
      {INSTR_VAL_XOR_W_TO_W, kRecordConstant, 0xFF, 0},
      {INSTR_VAL_ADD_W_TO_W, kRecordSelector, kSelectRight, 0},
      {20, 0, 0, 0},  // IF_NOT_C
      {INSTR_GOTO_FALSE, 0, 0, 0},
      {INSTR_TEST_MEM, kRecordSelector, kSelectLeft, 1},
      {18, 0, 0, 0},
      {INSTR_CLR_MEM, kRecordSelector, kSelectResult, 0},
  };
  ASSERT_EQ(b.size(), sizeof(expected) / sizeof(expected[0]));
  for (size_t i = 0; i < b.size(); ++i) {
    EXPECT_EQ(b[i].code, expected[i].code) << i;
    EXPECT_EQ(b[i].kind, expected[i].kind) << i;
    EXPECT_EQ(b[i].operand, expected[i].operand) << i;
    EXPECT_EQ(b[i].byte_index, expected[i].byte) << i;
  }
  // W read after a compare in a template that uses both T4 and T7.
  std::vector<TemplateDefinition> u;
  EXPECT_FALSE(ParseTemplates("template Live\n  W_TO_MEM T4[0]\n  W_TO_MEM T7[0]\n"
                              "  MEM_SKIP_IF_LESS R[0]\n  GOTO_FALSE\n  W_TO_MEM RES[0]\nend\n"
                              "derive Live -> LiveB rule compare\nend\n",
                              "c.tpl", &u, &error));
  EXPECT_NE(error.find("W or a flag it keeps is read after it"), std::string::npos) << error;
  // Z read after an equality test: the PIC18 compare keeps it, and on the
  // path where it skips Z is L's test there, 1 after the rewriting.
  EXPECT_FALSE(ParseTemplates("template Flag\n  MEM_TO_W L[0]\n  MEM_SKIP_IF_EQU R[0]\n"
                              "  GOTO_FALSE\n  IF_Z\n  INC_MEM RES[0]\nend\n"
                              "derive Flag -> FlagB rule compare\nend\n",
                              "c.tpl", &u, &error));
}

// The compare rule where the PIC18 forms lean on what a compare leaves: a
// skip passes over a jump into the rewritten run, which lands one past it;
// a bit toggle becomes its mask xored in. A C read after a compare that did
// not skip is set there as before when a subtraction that gave zero set it
// (the high bytes equal): the compare for X < W keeps it so, the compare
// for X > W is then written as W - X, which leaves C set too.
TEST(TemplateFormatTest, RewritesComparesThatSkipsPassOrWhoseFlagsAreRead) {
  struct Case {
    const char* records;
    std::vector<uint32_t> codes;
    std::vector<std::pair<size_t, int>> jumps;  // relative GOTO: record, offset
  } cases[] = {
      {"  MEM_TO_W L[0]\n  SKIP_IF_NEG L[0]\n  MEM_SKIP_IF_LESS R[0]\n  GOTO_FALSE\n",
       {INSTR_MEM_TO_W, INSTR_SKIP_IF_NEG, INSTR_GOTO, INSTR_GOTO, INSTR_VAL_SUB_W_TO_W, 19,
        INSTR_GOTO_FALSE},
       {{2, 2}, {3, 3}}},
      {"  CLR_MEM RES[0]\n  MEM_TO_W L[0]\n  MEM_SKIP_IF_LESS R[0]\n  TGL_BIT RES[0] 1\n",
       {INSTR_CLR_MEM, INSTR_MEM_TO_W, INSTR_VAL_SUB_W_TO_W, 19, INSTR_GOTO, INSTR_GOTO,
        INSTR_NUM_TO_W, INSTR_MEM_XOR_W_TO_MEM},
       {{4, 2}, {5, 3}}},
      {"  MEM_TO_W L[1]\n  VAL_SUB_W_TO_W R[1]\n  SKIP_IF_Z\n  GOTO +3\n  MEM_TO_W L[0]\n"
       "  MEM_SKIP_IF_LESS R[0]\n  SKIP_IF_C\n  GOTO_FALSE\n",
       {INSTR_MEM_TO_W, INSTR_VAL_SUB_W_TO_W, INSTR_SKIP_IF_Z, INSTR_GOTO, INSTR_MEM_TO_W,
        INSTR_VAL_SUB_W_TO_W, 19, INSTR_SKIP_IF_C, INSTR_GOTO_FALSE},
       {{3, 4}}},
      {"  MEM_TO_W L[1]\n  VAL_SUB_W_TO_W R[1]\n  SKIP_IF_Z\n  GOTO +3\n  MEM_TO_W L[0]\n"
       "  MEM_SKIP_IF_MORE R[0]\n  SKIP_IF_C\n  GOTO_FALSE\n",
       {INSTR_MEM_TO_W, INSTR_VAL_SUB_W_TO_W, INSTR_SKIP_IF_Z, INSTR_GOTO, INSTR_MEM_TO_W,
        INSTR_W_TO_MEM, INSTR_MEM_TO_W, INSTR_VAL_SUB_W_TO_W, 19, INSTR_SKIP_IF_C,
        INSTR_GOTO_FALSE},
       {{3, 6}}},
  };
  for (const Case& c : cases) {
    std::vector<TemplateDefinition> t;
    std::string error;
    ASSERT_TRUE(ParseTemplates(std::string("template T\n") + c.records +
                                   "end\nderive T -> TB rule compare\nend\n",
                               "c.tpl", &t, &error))
        << c.records << error;
    std::vector<uint32_t> codes;
    for (const SInstr& r : t[1].records) codes.push_back(r.code);
    EXPECT_EQ(codes, c.codes) << c.records;
    for (const auto& jump : c.jumps) {
      ASSERT_LT(jump.first, t[1].records.size());
      EXPECT_EQ(int16_t(t[1].records[jump.first].byte_index), jump.second) << c.records;
    }
  }
}

// On the 14-bit cores incf, decf and a negation leave C alone: a C that the
// PIC18 compare kept and a later record reads past them is no longer the
// same after the rewriting, so the compare stays and the rule refuses the
// template.
TEST(TemplateFormatTest, CarryReadPastASteppingRecordKeepsTheCompare) {
  for (const char* step : {"INC_MEM RES[0]", "DEC_MEM RES[0]", "NEG_MEM RES[0]",
                           "INC_VAL_TO_W RES[0]", "DEC_VAL_TO_W RES[0]"}) {
    std::vector<TemplateDefinition> t;
    std::string error;
    EXPECT_FALSE(ParseTemplates(std::string("template T\n  MEM_TO_W L[0]\n"
                                            "  MEM_SKIP_IF_LESS R[0]\n  GOTO_FALSE\n  ") +
                                    step + "\n  IF_C\n  SET_MEM RES[1]\nend\n"
                                           "derive T -> TB rule compare\nend\n",
                                "c.tpl", &t, &error))
        << step;
    EXPECT_NE(error.find("W or a flag it keeps is read after it"), std::string::npos)
        << step << ": " << error;
  }
}

TEST(TemplateFormatTest, ReadsTheNotation) {
  std::vector<TemplateDefinition> t;
  std::string error;
  ASSERT_TRUE(ParseTemplates("# a comment\n"
                             "template Sample  # trailing comment\n"
                             "  A_SUB_B_TO_W B[0] A[1]\n"
                             "  IF_Z\n"
                             "  GOTO -2\n"
                             "  SET_BIT RES[1] 7\n"
                             "  NUM_TO_W #0x37\n"
                             "  CINSTR_W_TO_MEM INDF0[0]\n"
                             "  GOTO_END\n"
                             "end\n",
                             "s.tpl", &t, &error))
      << error;
  ASSERT_EQ(t.size(), 1u);
  const std::vector<SInstr>& r = t[0].records;
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[0].code, INSTR_DIFF_TO_W);
  EXPECT_EQ(r[0].operand, kSelectLeft);
  EXPECT_EQ(r[0].operand2, kSelectRight);
  EXPECT_EQ(r[0].byte_index2, 1);
  EXPECT_EQ(r[1].code, INSTR_SKIP_IF_NOT_Z);
  EXPECT_EQ(r[2].code, INSTR_GOTO);
  EXPECT_EQ(r[2].operand, 0u);
  EXPECT_EQ(int16_t(r[2].byte_index), -2);
  EXPECT_EQ(r[3].extra, 7u);
  EXPECT_EQ(r[3].byte_index, 1);
  EXPECT_EQ(r[4].kind, kRecordConstant);
  EXPECT_EQ(r[4].operand, 0x37u);
  EXPECT_EQ(r[5].kind, kRecordRegister);
  EXPECT_EQ(r[5].operand, kRegINDF0);
  for (const SInstr& record : r) {
    EXPECT_EQ(record.file_id, kNoFileId);
    EXPECT_EQ(record.line, kNoSourceLine);
  }
}

TEST(TemplateFormatTest, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"template X\n  MOVF L[0]\nend\n", "x.tpl:2: unknown instruction code 'MOVF'"},
      {"template X\n  MEM_TO_W Q[0]\nend\n", "x.tpl:2: unknown operand 'Q'"},
      {"template X\n  MEM_TO_W L[0]\n", "x.tpl:2: template 'X' has no end"},
      {"MEM_TO_W L[0]\n", "x.tpl:1: record outside a template"},
      {"template X\nend\n", "x.tpl:2: template 'X' has no records"},
      {"template X\n NOP\nend\ntemplate X\n", "x.tpl:4: template 'X' defined twice"},
      {"template X\n  SET_BIT L[0] 9\nend\n", "x.tpl:2: bad bit number"},
      {"template X\n  W_TO_MEM STATUS[1]\nend\n", "x.tpl:2: register 'STATUS' has byte 0 only"},
  };
  for (const Case& c : cases) {
    std::vector<TemplateDefinition> t;
    std::string error;
    EXPECT_FALSE(ParseTemplates(c.text, "x.tpl", &t, &error)) << c.text;
    EXPECT_EQ(error, c.message);
  }
  std::string long_template = "template X\n";
  for (int i = 0; i < 256; ++i) long_template += " NOP\n";
  std::vector<TemplateDefinition> t;
  std::string error;
  EXPECT_FALSE(ParseTemplates(long_template + "end\n", "x.tpl", &t, &error));
  EXPECT_EQ(error, "x.tpl:257: template 'X' is too long");
}

TEST(TemplateFormatTest, TheBuildCompilesTheTemplateFiles) {
  const InstrTemplate* t = templates::FindTemplate("And_8_8_value");
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->count, 3);
  EXPECT_EQ(t->records[0].code, INSTR_MEM_TO_W);
  EXPECT_EQ(t->records[1].code, INSTR_VAL_AND_W_TO_W);
  EXPECT_EQ(t->records[1].operand, kSelectRight);
  EXPECT_EQ(t->records[2].operand, kSelectResult);
  EXPECT_EQ(t->records[2].file_id, kNoFileId);
  EXPECT_EQ(templates::FindTemplate("nothing"), nullptr);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
