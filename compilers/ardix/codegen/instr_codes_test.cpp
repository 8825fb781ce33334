/*
 * Pins the code table and its helpers to fixed numbers, so a renumbered code or a shifted class
 * limit fails here. Names and numbers are checked in both directions, then aliases, then the two
 * sides of several class limits. The last part checks where a jump keeps its label and how a
 * run-time record array grows and is released. The tests share no state, so their order does not
 * matter.
 */
#include "codegen/instr_codes.h"

#include <set>

#include <gtest/gtest.h>

namespace tarvix {
namespace ardix {
namespace {

TEST(InstrCodesTest, EveryCodeHasOneNameThatFindsIt) {
  std::set<std::string> names;
  int count = 0;
  // Walks plain numbers and skips those without a name, so a code added below 0x2200 changes the
  // count and fails the test until 176 is raised.
  for (uint32_t code = 0; code < 0x2200; ++code) {
    std::string name = InstrCodeName(code);
    if (name.empty()) continue;
    ++count;
    EXPECT_TRUE(names.insert(name).second) << name;
    uint32_t found = 0;
    ASSERT_TRUE(InstrCodeByName("INSTR_" + name, &found)) << name;
    EXPECT_EQ(found, code);
  }
  EXPECT_EQ(count, 176);  // every row of the code table (274 and 286 serve Halcyra)
  EXPECT_EQ(InstrCodeName(162), "");
}

TEST(InstrCodesTest, AliasesOfOtherTables) {
  struct Case {
    const char* name;
    uint32_t code;
  } cases[] = {{"IF_Z", 17},           {"IF_NOT_NEG", 22},         {"A_SUB_B_TO_W", 5},
               {"ADD_OPS_TO_W", 3},    {"COND_ALWAYS_TRUE", 2},    {"CINSTR_MEM_TO_W", 96},
               {"AND_FF_W", 32},       {"IF_NOT_OV", 38},          {"GOTO_IF_BIT_CLR", 117}};
  for (const Case& c : cases) {
    uint32_t code = 0;
    EXPECT_TRUE(InstrCodeByName(c.name, &code)) << c.name;
    EXPECT_EQ(code, c.code) << c.name;
  }
  uint32_t code;
  EXPECT_FALSE(InstrCodeByName("MOVF", &code));
}

TEST(InstrCodesTest, CodeClassBoundaries) {
  EXPECT_TRUE(IsDataOperandCode(64) && IsDataOperandCode(191) && !IsDataOperandCode(192));
  // 192 tells the two predicates apart: it lies outside the first class but inside the second.
  EXPECT_TRUE(HasDataOperand(192) && !HasDataOperand(95));
  EXPECT_TRUE(IsFileRegisterCode(102) && !IsFileRegisterCode(103) && IsValueCode(103));
  EXPECT_TRUE(IsSkipCode(38) && !IsSkipCode(39) && IsSkipCode(129) && !IsSkipCode(130));
  EXPECT_TRUE(IsPseudoCode(272) && !IsPseudoCode(0x2000));
  EXPECT_TRUE(IsRealInstruction(1) && !IsRealInstruction(0) && !IsRealInstruction(282));
  EXPECT_TRUE(ReadsW(102) && !ReadsW(96) && WritesW(96) && WritesFileRegister(102));
  EXPECT_TRUE(ReadsW(124) && ReadsW(125) && ReadsW(126));
  EXPECT_TRUE(ChangesZeroFlag(96) && KeepsZeroFlag(102) && !ChangesZeroFlag(102));

  SInstr branch;
  branch.code = INSTR_GOTO_IF_Z;
  branch.extra = 9;
  uint32_t label = 0;
  EXPECT_TRUE(GetJumpTarget(branch, &label));
  EXPECT_EQ(label, 9u);
  // The record still carries 9 in extra, so getting 11 shows that a plain branch is read from
  // operand, unlike the conditional jump above.
  branch.code = INSTR_BRANCH;
  branch.operand = 11;
  EXPECT_TRUE(GetJumpTarget(branch, &label));
  EXPECT_EQ(label, 11u);
  branch.code = INSTR_NOP;
  EXPECT_FALSE(GetJumpTarget(branch, &label));
}

TEST(InstrCodesTest, RecordArrayGrowsByOne) {
  SInstrArray array;
  // Freeing an array that never grew must work too and leave it empty.
  FreeInstrRecords(&array);
  EXPECT_EQ(array.records, nullptr);
  AppendInstrRecord(&array, INSTR_MEM_TO_W, kSelectLeft, 1, 0);
  AppendInstrRecordFlag(&array, INSTR_W_TO_MEM, kRecordRegister, kRegINDF0, 0, 0);
  ASSERT_EQ(array.count, 2);
  EXPECT_EQ(array.records[0].kind, kRecordSelector);
  EXPECT_EQ(array.records[0].byte_index, 1);
  EXPECT_EQ(array.records[0].file_id, kNoFileId);
  EXPECT_EQ(array.records[0].line, kNoSourceLine);
  EXPECT_EQ(array.records[1].kind, kRecordRegister);
  EXPECT_EQ(array.records[1].operand, kRegINDF0);
  FreeInstrRecords(&array);
  EXPECT_EQ(array.count, 0);
  EXPECT_EQ(array.records, nullptr);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
