// The selectors and links on the shapes their descriptions single out, and
// the selection frame's guarantees.
#include "codegen/selection_frame.h"

#include <memory>
#include <tuple>

#include "codegen/harness/codegen_test_support.h"
#include "codegen/harness/gpsim_harness.h"
#include "codegen/instr_template.h"
#include "codegen/operand_marks.h"
#include "codegen/harness/operator_check.h"
#include "codegen/links/operator_links.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace ardix {
namespace {

// Drives the selectors in two ways. Some tests build an operation over hand-made operands and read
// the records in list1; others describe a shape with Row and run the generated code on the host,
// where JudgeCase must report nothing before the value is compared. The first operand is the left
// slot throughout, and for subtraction and ordering that is the second term: the pair (10, 5)
// means 5 - 10 or 5 < 10.
class SelectionTest : public CodegenTest {
 protected:
  // Runs one row on the host for the given values; the value the row's
  // result or condition marker ends with.
  uint64_t Run(const CheckRow& row, int64_t left, int64_t right) {
    // The checks here are EXPECT and not ASSERT because the method returns a value, and ASSERT
    // compiles only in functions returning void. After a failed generation the remaining steps
    // therefore still execute, and the first message reported is the one to read.
    CheckCase c = GenerateCase(row, left, right);
    EXPECT_TRUE(c.generated) << row.Name();
    EXPECT_TRUE(c.error.empty()) << c.error;
    // The constant seed gives the same garbage on each run, so a failure that depends on it can be
    // repeated.
    std::mt19937 garbage(99);
    CheckRun run;
    std::string error;
    EXPECT_TRUE(RunCaseOnHost(c, left, right, &garbage, &run, &error)) << error;
    EXPECT_EQ(JudgeCase(row, c, left, right, &run), "");
    return run.values[c.result_id];
  }
  // `bits` and `is_signed` describe the result and matter to the kValue rows; the condition and
  // kNone rows in these tests leave them at 0 and false.
  static CheckRow Row(CheckOp op, CheckOperandShape l, CheckOperandShape r, CheckForm form,
                      int bits = 0, bool is_signed = false) {
    CheckRow row;
    row.op = op;
    row.left = l;
    row.right = r;
    row.form = form;
    row.result_bits = bits;
    row.result_signed = is_signed;
    return row;
  }
  static constexpr CheckKind kVar = CheckKind::kVariable;
  static constexpr CheckKind kConst = CheckKind::kConstant;
};

// 0x100 and 0xFF share no bit, so the result is 0 although both operands are nonzero. The value
// form must come back as a constant operand, the condition form as a single decided record.
TEST_F(SelectionTest, TwoConstantsAndedFoldToZeroOrAlwaysFalse) {
  auto a = ConstOp(0x100, 16);
  auto b = ConstOp(0xFF, 8);
  COpResult byte(Int(8, false), 0);
  CAndOperation value(a.get(), b.get(), &byte, false);
  std::unique_ptr<COperand> folded(value.generate(1, 1));
  ASSERT_NE(folded, nullptr);
  EXPECT_EQ(folded->kind, kOperandConst);
  EXPECT_EQ(folded->GetConstValue(), 0);
  COpResult condition;
  // InitTargets takes the false target first and the true target second.
  condition.InitTargets(AllocObjectId(), AllocObjectId());
  CAndOperation test(a.get(), b.get(), &condition, false);
  std::unique_ptr<COperand> decided(test.generate(1, 1));
  ASSERT_NE(decided, nullptr);
  ASSERT_EQ(decided->list1.size(), 1u);
  EXPECT_EQ(decided->list1[0].code, INSTR_ALWAYS_FALSE);
}

// The mask 0x0100 looks only at the extension byte. A signed -1 extends to 0xFFFF and keeps the
// bit, giving 0x0100; an unsigned 0xFF extends to 0x00FF and gives 0. Both a variable and a
// constant mask are run, since constness is part of the key and can lead to another row.
TEST_F(SelectionTest, SignedByteAndedWithA16BitValue) {
  for (CheckKind kind : {kVar, kConst}) {
    CheckRow s = Row(CheckOp::kAnd, {kVar, 8, true}, {kind, 16, false}, CheckForm::kValue, 16);
    EXPECT_EQ(Run(s, -1, 0x0100), 0x0100u);
    CheckRow u = Row(CheckOp::kAnd, {kVar, 8, false}, {kind, 16, false}, CheckForm::kValue, 16);
    EXPECT_EQ(Run(u, 0xFF, 0x0100), 0u);
  }
}

// Both operations compute x & 0xFF, which is x. With the constant in the left slot the code is a
// load and one further record; with the constant on the right the AND record stays between them. A
// change to the rows or to the operand order shows up here as a different record count.
TEST_F(SelectionTest, AnAndWith0xFFLosesItsAndOnlyWithTheConstantLeft) {
  CVar* x = Var("x", 8);
  auto ff = ConstOp(0xFF, 8);
  auto xo = VarOp(x);
  COpResult byte(Int(8, false), 0);
  CAndOperation left(ff.get(), xo.get(), &byte, false);
  std::unique_ptr<COperand> a(left.generate(1, 1));
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->list1.size(), 2u);
  EXPECT_EQ(a->list1[0].code, INSTR_MEM_TO_W);
  EXPECT_EQ(a->list1[0].operand, x->id);
  CAndOperation right(xo.get(), ff.get(), &byte, false);
  std::unique_ptr<COperand> b(right.generate(1, 1));
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->list1.size(), 3u);
  EXPECT_EQ(b->list1[1].code, INSTR_VAL_AND_W_TO_W);
}

// The mask is the value in the left slot and x is the destination in the right one. Byte 0 of the
// mask is 0xFF and leaves x alone, so it gets no record; byte 1 is 0x00 and turns into a clear.
TEST_F(SelectionTest, AndAssignOfTheLowByteMaskClearsTheHighByteOnly) {
  CVar* x = Var("x", 16);
  auto mask = ConstOp(0x00FF, 16);
  auto xo = VarOp(x);
  CAndassignBitOperation op(mask.get(), xo.get(), nullptr, true);
  std::unique_ptr<COperand> code(op.generate(1, 1));
  ASSERT_NE(code, nullptr);
  ASSERT_EQ(code->list1.size(), 1u);
  EXPECT_EQ(code->list1[0].code, INSTR_CLR_MEM);
  EXPECT_EQ(code->list1[0].operand, x->id);
  EXPECT_EQ(code->list1[0].byte_index, 1);
}

TEST_F(SelectionTest, A16BitCompareWithZeroTestsEachByte) {
  CVar* x = Var("x", 16);
  auto zero = ConstOp(0, 8);
  auto xo = VarOp(x);
  uint32_t f = AllocObjectId();
  COpResult condition;
  condition.InitTargets(f, AllocObjectId());
  CEquOperation op(xo.get(), zero.get(), &condition, false);
  std::unique_ptr<COperand> code(op.generate(1, 1));
  ASSERT_NE(code, nullptr);
  // [103 L0][18][7][103 L1][18][7], each skip and goto FALSE one branch
  ASSERT_EQ(code->list1.size(), 4u);
  // Records 0 and 2 test bytes 0 and 1; records 1 and 3 leave for the false target when that byte
  // is not zero. For x = 0x0100 byte 0 passes and byte 1 branches to f. Running off the end means
  // that the condition holds, so no jump to the true target is needed.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(code->list1[size_t(2 * i)].code, INSTR_TEST_MEM);
    EXPECT_EQ(code->list1[size_t(2 * i)].byte_index, i);
    EXPECT_EQ(code->list1[size_t(2 * i + 1)].code, INSTR_GOTO_IF_NOT_Z);
    EXPECT_EQ(code->list1[size_t(2 * i + 1)].extra, f);
  }
}

TEST_F(SelectionTest, ComparisonsOfMixedSignedness) {
  // Below 32 bits the values decide: 0xFF is 255 in the unsigned byte and -1 in the signed one, so
  // they differ, and -1 differs from 65535. Once a side is 32 bits wide the patterns decide: the
  // signed byte -1 widens to 0xFFFFFFFF and equals the unsigned operand.
  struct Case {
    CheckOperandShape l, r;
    int64_t a, b;
    uint64_t equal;
  } cases[] = {
      {{kVar, 8, false}, {kVar, 8, true}, 0xFF, 0xFF, 0},
      {{kVar, 8, true}, {kVar, 16, false}, -1, 0xFFFF, 0},
      {{kVar, 32, false}, {kVar, 32, true}, 0xFFFFFFFF, -1, 1},
      {{kVar, 8, true}, {kVar, 32, false}, -1, 0xFFFFFFFF, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Run(Row(CheckOp::kEqu, c.l, c.r, CheckForm::kCondition), c.a, c.b), c.equal);
}

// The extension must come before the complement is taken: 5 becomes 0x0005 and then 0xFFFA, and -1
// becomes 0xFFFF and then 0. Complement has one operand, so the second shape and its value 0 only
// fill the parameters of Row and Run.
TEST_F(SelectionTest, ComplementOfASignedByteInto16Bits) {
  CheckRow row = Row(CheckOp::kComp, {kVar, 8, true}, {kVar, 8, false}, CheckForm::kValue, 16);
  EXPECT_EQ(Run(row, 5, 0), 0xFFFAu);
  EXPECT_EQ(Run(row, -1, 0), 0u);
}

// The result needs the 16 bits: -(-128) is 128, which no signed byte holds, and -200 is 0x10000 -
// 200 = 0xFF38. Zero is run separately because its high byte has to stay 0 where the other
// unsigned values get 0xFF.
TEST_F(SelectionTest, NegationOfBytesInto16Bits) {
  CheckRow sc = Row(CheckOp::kNeg, {kVar, 8, true}, {kVar, 8, false}, CheckForm::kValue, 16);
  EXPECT_EQ(Run(sc, -128, 0), 0x0080u);
  EXPECT_EQ(Run(sc, -1, 0), 0x0001u);
  CheckRow uc = Row(CheckOp::kNeg, {kVar, 8, false}, {kVar, 8, false}, CheckForm::kValue, 16);
  EXPECT_EQ(Run(uc, 200, 0), 0xFF38u);
  EXPECT_EQ(Run(uc, 0, 0), 0u);
}

TEST_F(SelectionTest, NegationOfABitIsAnError) {
  CVar* b = global->AddVar("b", global->FindDataType("bool", nullptr), 0, nullptr, nullptr);
  auto bo = VarOp(b);
  COpResult byte(Int(8, false), 0);
  CNegOperation neg(bo.get(), &byte);
  // A refused operation returns null and reports one message. The message count is asserted before
  // messages[0] is read, so that an empty list ends the test and is not indexed.
  EXPECT_EQ(neg.generate(1, 3), nullptr);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("negation of a bit variable"), std::string::npos);
}

// Taking 1 from 0 needs a borrow out of each of the three lower bytes, so a borrow lost anywhere
// leaves a byte other than 0xFF. The decrement has form kNone and changes its own operand, which
// is why the test reads left_id and does not go through Run.
TEST_F(SelectionTest, DecrementOf32BitZeroBorrowsThroughEveryByte) {
  CheckRow row = Row(CheckOp::kMinusminus, {kVar, 32, false}, {kVar, 8, false}, CheckForm::kNone);
  CheckCase c = GenerateCase(row, 0, 0);
  ASSERT_TRUE(c.generated);
  std::mt19937 garbage(5);
  CheckRun run;
  std::string error;
  ASSERT_TRUE(RunCaseOnHost(c, 0, 0, &garbage, &run, &error)) << error;
  EXPECT_EQ(run.values[c.left_id], 0xFFFFFFFFu);
}

// Reduces generated code to its instruction codes, leaving out operands and byte indexes. Null
// gives an empty list, so two failed generations would compare equal; tests that compare two lists
// assert first that one of them exists.
std::vector<uint32_t> Codes(const COperand* code) {
  std::vector<uint32_t> codes;
  if (code)
    for (const SInstr& rec : code->list1) codes.push_back(rec.code);
  return codes;
}

// The two operands are separate objects that name the same variable, so equality has to be seen
// through the variable. The condition is decided without a read of x, and the 16-bit value is one
// clear for each result byte.
TEST_F(SelectionTest, AVariableLessItselfIsZero) {
  CVar* x = Var("x", 16);
  auto l = VarOp(x), r = VarOp(x);
  COpResult condition;
  condition.kind = kResultCondition;
  CMinusBitOperation test(l.get(), r.get(), &condition, false);
  std::unique_ptr<COperand> decided(test.generate(1, 1));
  EXPECT_EQ(Codes(decided.get()), std::vector<uint32_t>{INSTR_ALWAYS_FALSE});
  COpResult word(Int(16, false), 0);
  CMinusBitOperation value(l.get(), r.get(), &word, false);
  std::unique_ptr<COperand> cleared(value.generate(1, 1));
  EXPECT_EQ(Codes(cleared.get()), (std::vector<uint32_t>{INSTR_CLR_MEM, INSTR_CLR_MEM}));
}

// x - (-3) is x + 3, record for record.
TEST_F(SelectionTest, LessANegativeConstantIsAnAddition) {
  CVar* x = Var("x", 16);
  auto xo = VarOp(x);
  auto minus3 = ConstOp(-3, 8, true);
  std::unique_ptr<COperand> three(new CConstOperand(3, GetConstantType(3), 0));
  COpResult word(Int(16, false), 0);
  // The subtrahend sits in the left slot, so this reads x - (-3).
  CMinusBitOperation difference(minus3.get(), xo.get(), &word, false);
  std::unique_ptr<COperand> a(difference.generate(1, 1));
  CPlusOperation sum(three.get(), xo.get(), &word, true);
  std::unique_ptr<COperand> b(sum.generate(1, 1));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Codes(a.get()), Codes(b.get()));
  // and x + (-3) is x - 3.
  auto plus_minus3 = ConstOp(-3, 8, true);
  CPlusOperation sum_of_negative(plus_minus3.get(), xo.get(), &word, false);
  std::unique_ptr<COperand> c(sum_of_negative.generate(1, 1));
  // The second half uses new constants, so that nothing generate did to the first ones can
  // influence the comparison.
  std::unique_ptr<COperand> three_again(new CConstOperand(3, GetConstantType(3), 0));
  CMinusOperation difference_of_three(three_again.get(), xo.get(), &word, true);
  std::unique_ptr<COperand> d(difference_of_three.generate(1, 1));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Codes(c.get()), Codes(d.get()));
}

// The pointer is the left operand and so the subtrahend: the operation is 10 - p. Only the message
// is checked; the returned operand is held just so that it is freed if there is one.
TEST_F(SelectionTest, APointerLessFromAConstantIsAnError) {
  CVar* p = global->AddVar("p", Int(16, true), 1, nullptr, nullptr);
  auto po = VarOp(p);
  auto k = ConstOp(10, 8);
  COpResult word(Int(16, false), 0);
  CMinusBitOperation difference(po.get(), k.get(), &word, false);
  std::unique_ptr<COperand> code(difference.generate(1, 3));
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("pointer can only be subtracted from another pointer"),
            std::string::npos);
}

// x -= 1 is --x; p -= 3 on an int pointer takes 6 off.
TEST_F(SelectionTest, SubtractAssignOfOneDecrementsAndAPointerScales) {
  CVar* x = Var("x", 16);
  auto xo = VarOp(x);
  auto one = ConstOp(1, 8);
  CMinusassignBitOperation less(one.get(), xo.get(), nullptr, true);
  std::unique_ptr<COperand> a(less.generate(1, 1));
  // The decrement takes no second operand and here no result, so equal code lists show that
  // subtracting the constant 1 from x takes the decrement's path.
  CMinusminusBitOperation decrement(xo.get(), nullptr);
  std::unique_ptr<COperand> b(decrement.generate(1, 1));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Codes(a.get()), Codes(b.get()));
  CVar* p = global->AddVar("p", Int(16, true), 1, nullptr, nullptr);
  auto po = VarOp(p);
  auto three = ConstOp(3, 8);
  CMinusassignBitOperation step(three.get(), po.get(), nullptr, true);
  std::unique_ptr<COperand> c(step.generate(1, 1));
  // The scaling is written into the constant operand itself: 3 elements of 2 bytes make 6. A
  // caller that keeps the constant after generate sees the scaled number.
  EXPECT_EQ(three->value, 6);
}

// A byte result for a 16-bit operand is refused with null, not narrowed. With the matching type
// the list must hold two decrement records for the two bytes of x; their positions and the records
// around them are left open.
TEST_F(SelectionTest, DecrementTakesAValueOfItsOperandsTypeOnly) {
  CVar* x = Var("x", 16);
  auto xo = VarOp(x);
  COpResult other(Int(8, false), 0);
  CMinusminusOperation wrong(xo.get(), &other);
  EXPECT_EQ(wrong.generate(1, 1), nullptr);
  COpResult same(Int(16, false), 0);
  CMinusminusOperation right(xo.get(), &same);
  std::unique_ptr<COperand> code(right.generate(1, 1));
  ASSERT_NE(code, nullptr);
  int decrements = 0;
  for (const SInstr& rec : code->list1) decrements += rec.code == INSTR_DEC_MEM;
  EXPECT_EQ(decrements, 2);
}

TEST_F(SelectionTest, ComplementOfConstantsFoldsAtThePromotedWidth) {
  // ~0xFFFFu is 0 as an unsigned int; ~0xFF promoted from a byte is not.
  for (auto [value, bits, holds] : {std::tuple<int64_t, int, bool>{0xFFFF, 16, false},
                                    {0xFF, 8, true},
                                    {0xFFFFFFFF, 32, false},
                                    {5, 8, true}}) {
    // The width of the constant matters as much as its value. 0xFF in 8 bits promotes to 0x00FF
    // and complements to 0xFF00, which is true; 0xFFFF already fills 16 bits and complements to 0;
    // 5 becomes 0xFFFA, again true.
    auto k = ConstOp(value, bits);
    COpResult condition;
    condition.InitTargets(AllocObjectId(), AllocObjectId());
    CCompBitOperation comp(k.get(), &condition);
    std::unique_ptr<COperand> code(comp.generate(1, 1));
    ASSERT_NE(code, nullptr);
    ASSERT_FALSE(code->list1.empty());
    // The decided record may stand anywhere in the list, so the loop scans all records and does
    // not pin the position.
    bool found = false;
    for (const SInstr& rec : code->list1)
      found |= rec.code == (holds ? INSTR_ALWAYS_TRUE : INSTR_ALWAYS_FALSE);
    EXPECT_TRUE(found) << value;
  }
}

TEST_F(SelectionTest, LogicalNotOfAConstantFolds) {
  auto zero = ConstOp(0, 16);
  COpResult word(Int(16, false), 0);
  CLnotBitOperation lnot(zero.get(), &word);
  std::unique_ptr<COperand> folded(lnot.generate(1, 1));
  ASSERT_NE(folded, nullptr);
  EXPECT_EQ(folded->kind, kOperandConst);
  EXPECT_EQ(folded->GetConstValue(), 1);
}

// 200 and -56 have the same byte, 0xC8, so a plain byte comparison would call them equal; the
// extension has to tell them apart. At 32 bits the signed -1 widens to 0xFFFFFFFF, equals the
// unsigned operand, and the inequality is 0.
TEST_F(SelectionTest, InequalityComparesValuesOfMixedSignedness) {
  CheckRow row = Row(CheckOp::kNequ, {kVar, 8, false}, {kVar, 8, true}, CheckForm::kCondition);
  EXPECT_EQ(Run(row, 200, -56), 1u);
  EXPECT_EQ(Run(row, 5, 5), 0u);
  CheckRow wide = Row(CheckOp::kNequ, {kVar, 32, false}, {kVar, 8, true}, CheckForm::kValue, 8);
  EXPECT_EQ(Run(wide, 0xFFFFFFFF, -1), 0u);
}

TEST_F(SelectionTest, LessOfTwoBytesIntoSixteenBits) {
  CheckRow row = Row(CheckOp::kLess, {kVar, 8, false}, {kVar, 8, false}, CheckForm::kValue, 16);
  CheckCase c = GenerateCase(row, 0, 0);
  ASSERT_EQ(c.templates.size(), 1u);
  const InstrTemplate* t = c.templates[0];
  // B is the left slot (L), A the right one (R).
  const uint32_t codes[] = {INSTR_CLR_MEM, INSTR_CLR_MEM, INSTR_MEM_TO_W,
                            INSTR_MEM_SKIP_IF_LESS, INSTR_GOTO_END, INSTR_TOGGLE_BIT};
  const uint32_t operands[] = {kSelectResult, kSelectResult, kSelectLeft, kSelectRight, 0,
                               kSelectResult};
  const int bytes[] = {0, 1, 0, 0, 0, 0};
  // The count is asserted before the loop, which reads six records of the template.
  ASSERT_EQ(t->count, 6);
  // The result is cleared before the comparison because the last record toggles a bit: that gives
  // 1 only from a known 0. For B = 10 and A = 5, W holds 10, 5 is less, the jump to the end is
  // skipped and the toggle makes 1. For B = 5 and A = 10 the jump is taken and the result stays 0.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(t->records[i].code, codes[i]) << i;
    EXPECT_EQ(t->records[i].operand, operands[i]) << i;
    EXPECT_EQ(t->records[i].byte_index, bytes[i]) << i;
  }
  EXPECT_EQ(Run(row, 10, 5), 1u);  // 5 < 10
  EXPECT_EQ(Run(row, 5, 10), 0u);
}

TEST_F(SelectionTest, LessFoldsAsTheCodeCompares) {
  // -1L < 1UL: the code compares the values, and so does the fold.
  CheckRow row = Row(CheckOp::kLess, {kConst, 32, false}, {kConst, 32, true}, CheckForm::kCondition);
  // B is 1 and A is -1. Comparing the 32-bit patterns would ask whether 0xFFFFFFFF is below 1 and
  // give false, so a true result shows that the signed value was used.
  CheckCase c = GenerateCase(row, 1, -1);
  ASSERT_TRUE(c.decided);
  EXPECT_TRUE(c.decided_true);
}

TEST_F(SelectionTest, SubtractionFoldsAndRuns) {
  // Rows list B (the subtrahend) first, A second.
  CheckRow u16 = Row(CheckOp::kMinus, {kConst, 8, false}, {kConst, 8, false}, CheckForm::kValue, 16);
  CheckCase c = GenerateCase(u16, 10, 5);
  ASSERT_TRUE(c.folded);
  // The difference is 5 - 10 = -5. Read as 16 unsigned bits it is 65536 - 5 = 65531, and with a
  // signed result it stays -5, so the fold is checked through AtWidth at the result's own width
  // and sign.
  EXPECT_EQ(AtWidth(c.folded_value, 16, false), 65531);
  CheckRow s16 = u16;
  s16.result_signed = true;
  c = GenerateCase(s16, 10, 5);
  ASSERT_TRUE(c.folded);
  EXPECT_EQ(AtWidth(c.folded_value, 16, true), -5);
  CheckRow mixed = Row(CheckOp::kMinus, {kVar, 8, true}, {kVar, 8, false}, CheckForm::kValue, 16);
  // 200 - (-56) is 256. The 16-bit result shows the carry into the high byte, and the 8-bit result
  // below keeps only the low byte, 0.
  EXPECT_EQ(Run(mixed, -56, 200), 256u);
  mixed.result_bits = 8;
  EXPECT_EQ(Run(mixed, -56, 200), 0u);
  CheckRow wide = Row(CheckOp::kMinus, {kVar, 32, false}, {kConst, 32, false}, CheckForm::kValue, 32);
  // 0x00010000 - 1 borrows through bytes 0 and 1 and leaves byte 2 at 0, which gives 0x0000FFFF.
  EXPECT_EQ(Run(wide, 1, 0x00010000), 0x0000FFFFu);
  // A 32-bit constant minuend as a condition needs no three-byte scratch.
  CheckRow test = Row(CheckOp::kMinus, {kVar, 16, false}, {kConst, 32, true}, CheckForm::kCondition);
  // 70000 is 0x11170, so the difference is 0x10000: bytes 0 and 1 are zero and byte 2 alone makes
  // the condition true. Code that tested only 16 bits would answer false.
  EXPECT_EQ(Run(test, 0x1170, 70000), 1u);
}

TEST_F(SelectionTest, SubtractAssignWritesTheDestination) {
  // The value first, the destination second.
  auto destination = [&](CheckRow row, int64_t value, int64_t dest, uint64_t* cond) {
    CheckCase c = GenerateCase(row, value, dest);
    EXPECT_TRUE(c.generated && c.error.empty()) << row.Name() << c.error;
    std::mt19937 garbage(3);
    CheckRun run;
    std::string error;
    EXPECT_TRUE(RunCaseOnHost(c, value, dest, &garbage, &run, &error)) << error;
    EXPECT_EQ(JudgeCase(row, c, value, dest, &run), "");
    if (cond) *cond = run.values[c.result_id];
    return run.values[c.right_id];
  };
  CheckRow low = Row(CheckOp::kMinusassign, {kVar, 16, false}, {kVar, 8, false}, CheckForm::kNone);
  // Only the low byte of the value counts for a byte destination: 5 - 0x02 is 3, and the 0x01
  // above it is dropped.
  EXPECT_EQ(destination(low, 0x0102, 5, nullptr), 3u);
  CheckRow sign = Row(CheckOp::kMinusassign, {kVar, 8, true}, {kVar, 16, false}, CheckForm::kNone);
  // The signed byte must be extended by its sign: 0x0100 - (-1) is 0x0101. Extended with zeros it
  // would be 0xFF, and the result 0x0001.
  EXPECT_EQ(destination(sign, -1, 0x0100, nullptr), 0x0101u);
  // A long value widens the byte destination; the condition is its new
  // value, 0.
  CheckRow wide = Row(CheckOp::kMinusassign, {kVar, 32, true}, {kVar, 8, false},
                      CheckForm::kCondition);
  // Starts at 1, the opposite of the expected marker.
  uint64_t holds = 1;
  EXPECT_EQ(destination(wide, 5, 5, &holds), 0u);
  EXPECT_EQ(holds, 0u);
  // a -= (u8)0 with a 16-bit a of 0 stays 0 and is false.
  CheckRow zero = Row(CheckOp::kMinusassign, {kConst, 8, false}, {kVar, 16, false},
                      CheckForm::kCondition);
  zero.at_selector = true;
  holds = 1;
  EXPECT_EQ(destination(zero, 0, 0, &holds), 0u);
  EXPECT_EQ(holds, 0u);
}

TEST_F(SelectionTest, OrderingsThatTheTypesDecide) {
  // u8 < 300 (B first): always true, no comparison code.
  CheckRow below = Row(CheckOp::kLess, {kConst, 16, true}, {kVar, 8, false}, CheckForm::kCondition);
  // A byte is at most 255, so it is below 300 whatever it holds, and the value 0 passed for the
  // variable plays no part in the decision.
  CheckCase c = GenerateCase(below, 300, 0);
  ASSERT_TRUE(c.decided);
  EXPECT_TRUE(c.decided_true);
  // u8 <= -1: always false.
  CheckRow never = Row(CheckOp::kLessequ, {kConst, 8, true}, {kVar, 8, false}, CheckForm::kCondition);
  c = GenerateCase(never, -1, 0);
  ASSERT_TRUE(c.decided);
  EXPECT_FALSE(c.decided_true);
  // s16 < 0: the sign bit of the top byte alone.
  CheckRow sign = Row(CheckOp::kLess, {kConst, 8, false}, {kVar, 16, true}, CheckForm::kCondition);
  c = GenerateCase(sign, 0, 0);
  // No template was used for this shape. The two runs then check the sign test: -5 is 0xFFFB with
  // the top bit set, 5 is 0x0005 with it clear.
  EXPECT_TRUE(c.templates.empty());
  EXPECT_EQ(Run(sign, 0, -5), 1u);
  EXPECT_EQ(Run(sign, 0, 5), 0u);
}

TEST_F(SelectionTest, LogicalAndOfTwoBytesIsFiveRecords) {
  CheckRow row = Row(CheckOp::kLand, {kVar, 8, false}, {kVar, 8, false}, CheckForm::kCondition);
  CheckCase c = GenerateCase(row, 0, 0);
  ASSERT_EQ(c.templates.size(), 1u);
  EXPECT_EQ(c.templates[0]->count, 5);
}

// One constant is enough to decide: b && 0 is false and x || 7 is true for any value of the
// variable. The single record in each list also shows that no code reads b or x.
TEST_F(SelectionTest, DecidedLogicalConditions) {
  CVar* b = global->AddVar("b", global->FindDataType("bool", nullptr), 0, nullptr, nullptr);
  CVar* x = Var("x", 8);
  auto bo = VarOp(b);
  auto xo = VarOp(x);
  auto zero = ConstOp(0, 8);
  auto seven = ConstOp(7, 8);
  COpResult condition;
  condition.InitTargets(AllocObjectId(), AllocObjectId());
  CLandOperation land(bo.get(), zero.get(), &condition, false);
  std::unique_ptr<COperand> f(land.generate(1, 1));
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->list1.size(), 1u);
  EXPECT_EQ(f->list1[0].code, INSTR_ALWAYS_FALSE);
  CLorOperation lor(xo.get(), seven.get(), &condition, false);
  std::unique_ptr<COperand> t(lor.generate(1, 1));
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->list1.size(), 1u);
  EXPECT_EQ(t->list1[0].code, INSTR_ALWAYS_TRUE);
}

TEST_F(SelectionTest, TheValueOfAnAssignmentIsTheDestinationsNewValue) {
  // long r = (sc = 200u);  r = (sc &= m) with sc = -1, m = 0x80
  CheckRow assign =
      Row(CheckOp::kAssign, {kConst, 8, false}, {kVar, 8, true}, CheckForm::kValue, 32, true);
  // Storing 200 in a signed byte leaves 0xC8, which is -56, and that value is extended to 32 bits.
  // Passing on the right-hand side unchanged would give 0x000000C8.
  EXPECT_EQ(Run(assign, 200, 0), 0xFFFFFFC8u);
  CheckRow andassign =
      Row(CheckOp::kAndassign, {kVar, 8, false}, {kVar, 8, true}, CheckForm::kValue, 32, true);
  // -1 & 0x80 leaves 0x80 in the signed destination, which is -128 and extends to 0xFFFFFF80.
  EXPECT_EQ(Run(andassign, 0x80, -1), 0xFFFFFF80u);
}

TEST_F(SelectionTest, ASignedCharNeverEquals255) {
  // A signed char -1 against 255: decided false as a condition, 0 as a
  // value, also in gpsim.
  CheckRow condition =
      Row(CheckOp::kEqu, {kVar, 8, true}, {kConst, 8, false}, CheckForm::kCondition);
  CheckCase decided = GenerateCase(condition, 0, 255);
  ASSERT_TRUE(decided.decided);
  EXPECT_FALSE(decided.decided_true);

  CVar* c = Var("c", 8, true);
  auto co = VarOp(c);
  auto k = ConstOp(255, 8);
  COpResult byte(Int(8, false), 0);
  CEquOperation op(co.get(), k.get(), &byte, false);
  std::unique_ptr<COperand> code(op.generate(1, 1));
  ASSERT_NE(code, nullptr);
  CVar* r = Var("r", 8);
  InstrList list = code->list1;
  // The result of generate carries placeholder operands that no variable backs yet. They are bound
  // to r here, in a copy of the list, so that the harness can run the code and read the result.
  for (SInstr& rec : list)
    if (rec.kind == kRecordPlaceholder) rec.kind = kRecordRegister, rec.operand = r->id;
  ExecutionHarness h(list);
  ASSERT_TRUE(h.Ok()) << h.Error();
  // 0xFF is -1 in c and the same byte as the constant 255, so a bytewise comparison would answer
  // 1. The preset of r is neither 0 nor 1, which shows that the code really writes the 0.
  h.Preset(c->id, 0xFF);
  h.Preset(r->id, 0x77);
  MachineState sim;
  std::string error;
  ASSERT_TRUE(h.RunOnGpsim(oracle::FreshFolder(TARVIX_TEST_TMP, "ardix-sel-c255"), &sim, &error))
      << error;
  EXPECT_EQ(h.Value(sim, r->id), 0u);
}

TEST_F(SelectionTest, SkipsOnOverflowAndSignBecomeRealCode) {
  // IF_NOT_OV; IF_NOT_NEG L[0]; GOTO_FALSE: false when OV is set, else
  // false when L[0] is not negative.
  struct Case {
    uint8_t status;
    uint64_t l;
    uint64_t holds;
  } cases[] = {{0x08, 0x80, 0}, {0x00, 0x80, 1}, {0x00, 0x7F, 0}, {0x08, 0x01, 0}};
  // The first skip passes over the second one. With OV set, control lands on GOTO_FALSE whatever
  // the sign is; with OV clear, the sign test runs and skips GOTO_FALSE for a negative byte. So
  // status 0x00 with 0x80 is the one case that holds, and 0x08 with 0x80 fails despite the sign.
  SInstr tpl[] = {T(INSTR_SKIP_38), T(INSTR_SKIP_IF_NEG, kSelectLeft, 0), T(INSTR_GOTO_FALSE)};
  for (const Case& c : cases) {
    // Packs both inputs into one number: status 0x08 with 0x80 prints 128 + 2048 = 2176.
    SCOPED_TRACE(c.l + 256 * c.status);
    // The names carry the status as well, because 0x80 occurs in two cases and the name would
    // otherwise repeat.
    CVar* l = Var("l" + std::to_string(c.l) + "_" + std::to_string(c.status), 8);
    CVar* marker = Var("m" + std::to_string(c.l) + "_" + std::to_string(c.status), 8);
    auto lo = VarOp(l);
    auto ro = VarOp(l);
    uint32_t f = AllocObjectId(), end = AllocObjectId();
    COpResult condition;
    condition.InitTargets(f, AllocObjectId());
    CEquBaseOperation op(lo.get(), ro.get(), &condition, false);
    std::unique_ptr<COperand> code(op.ExpandTemplate(tpl, 3, 1, 1));
    ASSERT_NE(code, nullptr);
    InstrList list = code->list1;
    // None of the codes from INSTR_SKIP_35 to INSTR_SKIP_38 may survive the expansion; the
    // template's first record uses one of them, so it has to be replaced by other instructions.
    for (const SInstr& r : list) EXPECT_FALSE(r.code >= INSTR_SKIP_35 && r.code <= INSTR_SKIP_38);
    // The tail turns the way out into a byte. Falling through sets the marker to 0xFF and jumps
    // over the false branch; without that GOTO a holding condition would run on into the clear and
    // read as 0. The marker's preset, 0x5A, is neither outcome.
    list.push_back(MakeRecord(INSTR_SET_MEM, kRecordRegister, marker->id, 0, 1, 1));
    list.push_back(MakeRecord(INSTR_GOTO, kRecordSelector, end, 0, 1, 1));
    list.push_back(MakeRecord(INSTR_LABEL, kRecordSelector, f, 0, 1, 1));
    list.push_back(MakeRecord(INSTR_CLR_MEM, kRecordRegister, marker->id, 0, 1, 1));
    list.push_back(MakeRecord(INSTR_LABEL, kRecordSelector, end, 0, 1, 1));
    ExecutionHarness h(list);
    ASSERT_TRUE(h.Ok()) << h.Error();
    h.Preset(l->id, c.l);
    h.Preset(marker->id, 0x5A);
    // The template reads OV without setting it, so the status has to be preset before the run.
    h.PresetStatus(c.status);
    MachineState host, sim;
    std::string error;
    ASSERT_TRUE(h.RunOnHost(&host, &error)) << error;
    ASSERT_TRUE(h.RunOnGpsim(oracle::FreshFolder(TARVIX_TEST_TMP, "ardix-sel-ov"), &sim, &error))
        << error;
    EXPECT_EQ(h.Value(host, marker->id), c.holds ? 0xFFu : 0u);
    EXPECT_EQ(h.Value(sim, marker->id), c.holds ? 0xFFu : 0u);
  }
}

// The 8-bit operand of a 32-bit AND gets widened, and the widening must not lead to a write-back,
// which belongs to destinations alone. Each record that names `a` as a register is checked to be
// no write.
TEST_F(SelectionTest, AVariableOnlyReadIsNeverWrittenBack) {
  CVar* a = Var("a", 8);
  CVar* b = Var("b", 32);
  auto ao = VarOp(a);
  auto bo = VarOp(b);
  ao->access_flag1 = 1;  // a named variable
  COpResult wide(Int(32, false), 0);
  CAndOperation op(ao.get(), bo.get(), &wide, false);
  std::unique_ptr<COperand> code(op.generate(1, 1));
  ASSERT_NE(code, nullptr);
  for (const SInstr& r : code->list1)
    if (r.kind == kRecordRegister && r.operand == a->id)
      EXPECT_FALSE(WritesFileRegister(r.code)) << InstrCodeName(r.code);
  // The frame puts the operation's own operands back when generate returns, so the pointers are
  // the original ones again.
  EXPECT_EQ(op.left, ao.get());
  EXPECT_EQ(op.right, bo.get());
}

// A selector whose condition template leaves by both targets and by falling
// through, over a destination that the frame widens.
class StandInSelector : public C2OpOperation {
 public:
  using C2OpOperation::C2OpOperation;
  COperand* generate(int32_t file_id, uint16_t line) override {
    // &right is passed twice, as an operand and as the written slot, which makes it the
    // destination. The frame is a local object, so it restores `right` after Expand has built the
    // code.
    SelectionFrame frame(this, &left, &right, result, &right, file_id, line);
    // Must precede Expand: with the 32-bit left operand of the test, this puts a 32-bit temporary
    // in place of the byte destination, and the template then writes the temporary.
    frame.WidenFor32Bits();
    // D = S; then TRUE when byte 1 is set, FALSE when byte 0 is 0.
    static SInstr records[8];
    static InstrTemplate stand_in{"StandIn", records, 8};
    // Traced for the three inputs: 0x100 has byte 1 set, so the skip is not taken and control goes
    // to the true target. 0 passes the first test, fails the second and goes to the false target.
    // 0x42 passes over both jumps and falls out at the end. The store into the destination comes
    // first, so each exit has a value to write back.
    uint32_t codes[][3] = {{INSTR_MEM_TO_W, kSelectLeft, 0}, {INSTR_W_TO_MEM, kSelectRight, 0},
                           {INSTR_TEST_MEM, kSelectLeft, 1},  {INSTR_SKIP_IF_Z, 0, 0},
                           {INSTR_GOTO_TRUE, 0, 0},           {INSTR_TEST_MEM, kSelectLeft, 0},
                           {INSTR_SKIP_IF_NOT_Z, 0, 0},       {INSTR_GOTO_FALSE, 0, 0}};
    for (int i = 0; i < 8; ++i) {
      records[i] = SInstr();
      records[i].code = codes[i][0];
      records[i].kind = kRecordSelector;
      records[i].operand = codes[i][1];
      records[i].byte_index = uint16_t(codes[i][2]);
    }
    return frame.Expand(&stand_in);
  }
};

TEST_F(SelectionTest, AWidenedDestinationIsWrittenBackOnEveryPath) {
  struct Case {
    uint64_t s;
    int path;  // 0 false target, 1 true target, 2 fall through
  } cases[] = {{0x100, 1}, {0, 0}, {0x42, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    CVar* s = Var("s" + std::to_string(c.s), 32);
    CVar* d = Var("d" + std::to_string(c.s), 8);
    CVar* marker = Var("m" + std::to_string(c.s), 8);
    auto so = VarOp(s);
    auto dest = VarOp(d);
    // Marks the operand as the one written; VarOp alone is also used for operands that are only
    // read.
    SetDestination(dest.get(), true);
    uint32_t f = AllocObjectId(), t = AllocObjectId(), end = AllocObjectId();
    COpResult condition;
    condition.InitTargets(f, t);
    StandInSelector op(so.get(), dest.get(), &condition, false);
    std::unique_ptr<COperand> code(op.generate(1, 1));
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(op.right, dest.get());
    // The tail goes onto a copy of the generated list. It gives each exit its own marker value,
    // and a GOTO after the first two keeps one exit from running into the next.
    InstrList list = code->list1;
    auto rec = [&](uint32_t cd, uint8_t kind, uint32_t operand, uint16_t byte = 0) {
      list.push_back(MakeRecord(cd, kind, operand, byte, 1, 1));
    };
    // fall through: marker 2; true target: 1; false target: 0
    rec(INSTR_NUM_TO_W, kRecordConstant, 2);
    rec(INSTR_W_TO_MEM, kRecordRegister, marker->id);
    rec(INSTR_GOTO, kRecordSelector, end);
    rec(INSTR_LABEL, kRecordSelector, t);
    rec(INSTR_NUM_TO_W, kRecordConstant, 1);
    rec(INSTR_W_TO_MEM, kRecordRegister, marker->id);
    rec(INSTR_GOTO, kRecordSelector, end);
    rec(INSTR_LABEL, kRecordSelector, f);
    rec(INSTR_CLR_MEM, kRecordRegister, marker->id);
    rec(INSTR_LABEL, kRecordSelector, end);
    ExecutionHarness h(list);
    ASSERT_TRUE(h.Ok()) << h.Error();
    h.Preset(s->id, c.s);
    // 0x99 differs from each expected destination value (0x00, 0x00 and 0x42), so an exit that
    // misses the write-back is caught whichever it is.
    h.Preset(d->id, 0x99);
    h.Preset(marker->id, 0x77);
    MachineState host;
    std::string error;
    ASSERT_TRUE(h.RunOnHost(&host, &error)) << error;
    EXPECT_EQ(h.Value(host, marker->id), uint64_t(c.path));
    // The write-back keeps the low byte of the 32-bit temporary: 0x100 stores 0x00 and 0x42 stores
    // 0x42.
    EXPECT_EQ(h.Value(host, d->id), c.s & 0xFF);
  }
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix

namespace tarvix {
namespace ardix {
namespace {

// Covers assignment, where the left operand is the value and the right one the destination. Typed
// adds variables of a type looked up by name, such as float and bool, which the width-based Var
// does not name.
class AssignLinkTest : public CodegenTest {
 protected:
  CVar* Typed(const std::string& name, const char* type) {
    return global->AddVar(name, global->FindDataType(type, nullptr), 0, nullptr, nullptr);
  }
};

// Each byte of the constant picks its own record: byte 0 is 0x00 and becomes a clear, byte 1 is
// 0xFF and becomes a set. Neither needs a load through W.
TEST_F(AssignLinkTest, StoringAConstantSetsAndClearsWholeBytes) {
  CVar* x = Var("x", 16);
  auto k = ConstOp(0xFF00, 16);
  auto xo = VarOp(x);
  CAssignOperation op(k.get(), xo.get(), nullptr, false);
  std::unique_ptr<COperand> code(op.generate(1, 1));
  ASSERT_NE(code, nullptr);
  ASSERT_EQ(code->list1.size(), 2u);
  EXPECT_EQ(code->list1[0].code, INSTR_CLR_MEM);
  EXPECT_EQ(code->list1[0].byte_index, 0);
  EXPECT_EQ(code->list1[1].code, INSTR_SET_MEM);
  EXPECT_EQ(code->list1[1].byte_index, 1);
}

TEST_F(AssignLinkTest, StoringZeroClearsAndDecidesACondition) {
  CVar* x = Var("x", 16);
  auto zero = ConstOp(0, 8);
  auto xo = VarOp(x);
  COpResult condition;
  condition.InitTargets(AllocObjectId(), AllocObjectId());
  CAssignOperation op(zero.get(), xo.get(), &condition, false);
  std::unique_ptr<COperand> code(op.generate(1, 1));
  ASSERT_NE(code, nullptr);
  // The 8-bit zero still clears both bytes of x. The decided record comes last, because the store
  // has to happen before control leaves by the condition.
  ASSERT_EQ(code->list1.size(), 3u);
  EXPECT_EQ(code->list1[0].code, INSTR_CLR_MEM);
  EXPECT_EQ(code->list1[1].code, INSTR_CLR_MEM);
  EXPECT_EQ(code->list1[2].code, INSTR_ALWAYS_FALSE);
}

TEST_F(AssignLinkTest, OneStoredIntoAFloatIsItsSinglePrecisionPattern) {
  CVar* f = Typed("f", "float");
  auto one = ConstOp(1, 8);
  auto fo = VarOp(f);
  CAssignOperation op(one.get(), fo.get(), nullptr, false);
  std::unique_ptr<COperand> code(op.generate(1, 1));
  ASSERT_NE(code, nullptr);
  ExecutionHarness h(code->list1);
  ASSERT_TRUE(h.Ok()) << h.Error();
  // Differs from the expected pattern in all four bytes, so a byte left unwritten shows up. The
  // expected 0x3F800000 is 1.0 in IEEE single precision: sign 0, exponent 127, fraction 0. A plain
  // copy of the integer would store 0x00000001.
  h.Preset(f->id, 0x12345678);
  MachineState host, sim;
  std::string error;
  ASSERT_TRUE(h.RunOnHost(&host, &error)) << error;
  ASSERT_TRUE(h.RunOnGpsim(oracle::FreshFolder(TARVIX_TEST_TMP, "ardix-sel-float"), &sim, &error))
      << error;
  EXPECT_EQ(h.Value(sim, f->id), 0x3F800000u);
  EXPECT_EQ(h.Value(host, f->id), 0x3F800000u);
}

TEST_F(AssignLinkTest, AVolatileBoolIsWrittenOnce) {
  CVar* b = Typed("b", "bool");
  b->SetAttrBit3(true);
  CVar* s = Var("s", 16);
  auto so = VarOp(s);
  auto bo = VarOp(b);
  CAssignOperation op(so.get(), bo.get(), nullptr, false);
  std::unique_ptr<COperand> code(op.generate(1, 1));
  ASSERT_NE(code, nullptr);
  // Every write of the bool is guarded: no path clears it and then sets it.
  const InstrList& l = code->list1;
  int writes = 0;
  for (size_t i = 0; i < l.size(); ++i) {
    if (l[i].operand != b->id || (l[i].code != INSTR_SET_BIT && l[i].code != INSTR_CLR_BIT))
      continue;
    ++writes;
    ASSERT_GT(i, 0u);
    uint32_t label;
    // The record just before a write has to be a jump or a skip, so that the write runs on one
    // path only. `label` merely receives the target and is not used.
    EXPECT_TRUE(GetJumpTarget(l[i - 1], &label) || IsSkipCode(l[i - 1].code))
        << "an unguarded write at " << i;
  }
  // One write for each outcome; a single unconditional clear followed by a guarded set would also
  // count two, but fails the check above.
  EXPECT_EQ(writes, 2);
  // 0x0500 has a zero low byte, so the code must test both bytes to see that it is nonzero. The
  // bool is preset to the opposite of the expected value.
  for (uint64_t value : {uint64_t(0), uint64_t(0x0500)}) {
    ExecutionHarness h(l);
    ASSERT_TRUE(h.Ok()) << h.Error();
    h.Preset(s->id, value);
    h.Preset(b->id, value ? 0 : 1);
    MachineState host;
    std::string error;
    ASSERT_TRUE(h.RunOnHost(&host, &error)) << error;
    EXPECT_EQ(h.Value(host, b->id) & 1, value ? 1u : 0u);
  }
}

TEST_F(AssignLinkTest, AnAssignmentWithoutResultTypesItsOperandLikeTheDestination) {
  CVar* x = Var("x", 16, true);
  CVar* y = Var("y", 16, true);
  auto xo = VarOp(x);
  auto yo = VarOp(y);
  CAssignOperation op(yo.get(), xo.get(), nullptr, false);
  std::unique_ptr<COperand> code(op.generate(1, 1));
  ASSERT_NE(code, nullptr);
  // Even with a null result the code operand gets the destination's type.
  EXPECT_EQ(code->data_type, Int(16, true));
  // An operand that already has a type is an internal error, not an abort.
  std::unique_ptr<COperand> typed(NewCodeOperandOfType(Int(8, false), 0));
  // The same pointer comes back, so `typed` remains the owner and the return value is only
  // compared.
  EXPECT_EQ(op.PrepareResult(typed.get(), 1, 1), typed.get());
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix

namespace tarvix {
namespace ardix {
namespace {

// Checks the types that constructors choose for a result of kind kResultFromOperands. The choice
// is made during construction, so the results can be read before any generate.
class UndecidedResultTest : public CodegenTest {};

TEST_F(UndecidedResultTest, TheConstructorsDecideTheResultType) {
  CVar* a = Var("a", 8);
  CVar* b = Var("b", 16, true);
  auto ao = VarOp(a);
  auto bo = VarOp(b);
  // Each operation needs a new result: the constructor turns the kind into kResultTyped, and a
  // reused one would no longer be undecided.
  auto undecided = [] {
    COpResult r;
    r.InitKind(kResultFromOperands);
    return r;
  };
  COpResult r1 = undecided();
  CAndOperation wider(ao.get(), bo.get(), &r1, false);
  EXPECT_EQ(r1.kind, kResultTyped);
  EXPECT_EQ(r1.data_type, Int(16, true));  // the wider operand's type
  COpResult r2 = undecided();
  CEquOperation equ(ao.get(), bo.get(), &r2, false);
  // A comparison yields an unsigned byte whatever the operand widths are; the operands here are 8
  // and 16 bits wide.
  EXPECT_EQ(r2.data_type, Int(8, false));
  COpResult r3 = undecided();
  CLandOperation land(ao.get(), bo.get(), &r3, false);
  EXPECT_EQ(r3.data_type, Int(8, false));
  COpResult r4 = undecided();
  CAssignOperation assign(ao.get(), bo.get(), &r4, false);
  EXPECT_EQ(r4.data_type, Int(16, true));  // the destination's type
  COpResult r5 = undecided();
  CAndassignBitOperation andassign(ao.get(), bo.get(), &r5, false);
  EXPECT_EQ(r5.data_type, Int(16, true));
}

TEST_F(UndecidedResultTest, SumsAndDifferencesPromote) {
  auto a = VarOp(Var("a", 8));
  auto b = VarOp(Var("b", 8));
  auto s = VarOp(Var("s", 8, true));
  auto t = VarOp(Var("t", 8, true));
  auto w = VarOp(Var("w", 16));
  auto p = VarOp(global->AddVar("p", Int(8, false), 1, nullptr, nullptr));
  auto undecided = [] {
    COpResult r;
    r.InitKind(kResultFromOperands);
    return r;
  };
  COpResult r1 = undecided();
  CPlusBaseOperation bytes(a.get(), b.get(), &r1, false);
  EXPECT_EQ(r1.kind, kResultTyped);
  // Two bytes can add up to 255 + 255 = 510, which a byte result would cut to 254.
  EXPECT_EQ(r1.data_type, Int(16, true));  // two bytes add as ints
  COpResult r2 = undecided();
  CPlusBaseOperation signed_bytes(s.get(), t.get(), &r2, false);
  EXPECT_EQ(r2.data_type, Int(16, true));
  COpResult r3 = undecided();
  CPlusBaseOperation mixed(s.get(), w.get(), &r3, false);
  EXPECT_EQ(r3.data_type, Int(16, false));  // a signed byte beside an unsigned int, as C has it
  COpResult r4 = undecided();
  CPlusBaseOperation pointer(w.get(), p.get(), &r4, false);
  EXPECT_EQ(r4.data_type, Int(8, false));  // the pointer's type and level
  EXPECT_EQ(r4.pointer_level, 1);
  // (the right operand is the minuend)
  COpResult r5 = undecided();
  CMinusOperation difference(w.get(), a.get(), &r5, false);
  EXPECT_EQ(r5.kind, kResultTyped);
  EXPECT_EQ(r5.data_type, Int(16, false));  // the wider subtrahend's type, as C has it
  COpResult r6 = undecided();
  CMinusOperation narrow(a.get(), w.get(), &r6, false);
  EXPECT_EQ(r6.data_type, Int(16, false));  // the minuend's
  COpResult r7 = undecided();
  CMinusOperation byte_difference(b.get(), a.get(), &r7, false);
  // 0 - 255 is -255, so the promoted type has to be both wider than a byte and signed.
  EXPECT_EQ(r7.data_type, Int(16, true));  // two bytes subtract as ints
}

TEST_F(UndecidedResultTest, AConstantOnTheLeftOfAComparisonGoesRight) {
  CVar* x = Var("x", 8);
  auto xo = VarOp(x);
  auto k = ConstOp(0, 8);
  COpResult condition;
  condition.InitTargets(AllocObjectId(), AllocObjectId());
  CEquOperation op(k.get(), xo.get(), &condition, true);
  // The constructor has already exchanged the operands and cleared the order flag before generate
  // is called. Equality is symmetric, so the swap keeps the meaning and lets the rows for a
  // constant on the right serve this shape.
  EXPECT_EQ(op.left, xo.get());
  EXPECT_EQ(op.right, k.get());
  EXPECT_FALSE(op.order_flag);
  std::unique_ptr<COperand> code(op.generate(1, 1));
  ASSERT_NE(code, nullptr);
  // The comparison with 0 of the Optim link: test, then one branch.
  ASSERT_EQ(code->list1.size(), 2u);
  EXPECT_EQ(code->list1[0].code, INSTR_TEST_MEM);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
