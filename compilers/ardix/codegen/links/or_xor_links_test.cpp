// The links of '|', '|=', '^', '^=' and the Bit link of '+=' on the shapes
// they single out, and the values C gives where the links decide alone.
#include <algorithm>
#include <memory>

#include "codegen/harness/codegen_test_support.h"
#include "codegen/harness/operator_check.h"
#include "codegen/instr_template.h"
#include "codegen/links/operator_links.h"
#include "codegen/selection_frame.h"
#include "model/object_id.h"

namespace tarvix {
namespace ardix {
namespace {

class OrXorLinkTest : public CodegenTest {
 protected:
  // The value the row's result or condition marker ends with, judged
  // against the reference too.
  uint64_t Run(const CheckRow& row, int64_t left, int64_t right) {
    CheckCase c = GenerateCase(row, left, right);
    EXPECT_TRUE(c.generated) << row.Name();
    if (c.folded) return uint64_t(c.folded_value);
    if (c.decided) return c.decided_true ? 1 : 0;
    std::mt19937 garbage(99);
    CheckRun run;
    std::string error;
    EXPECT_TRUE(RunCaseOnHost(c, left, right, &garbage, &run, &error)) << error;
    EXPECT_EQ(JudgeCase(row, c, left, right, &run), "") << row.Name();
    return run.values[c.result_id];
  }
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
  COpResult Condition() {
    COpResult c;
    c.InitTargets(AllocObjectId(), AllocObjectId());
    return c;
  }
  static constexpr CheckKind kVar = CheckKind::kVariable;
  static constexpr CheckKind kConst = CheckKind::kConstant;
  static constexpr CheckKind kBit = CheckKind::kBit;
};

TEST_F(OrXorLinkTest, OrAssignOfAConstantSetsSingleBits) {
  CVar* x = Var("x", 16);
  auto xo = VarOp(x);
  auto k = ConstOp(0x0480, 16);
  COrassignBitOperation op(k.get(), xo.get(), nullptr, false);
  std::unique_ptr<COperand> code(op.generate(1, 1));
  ASSERT_NE(code, nullptr);
  ASSERT_EQ(code->list1.size(), 2u);
  EXPECT_EQ(code->list1[0].code, INSTR_SET_BIT);
  EXPECT_EQ(code->list1[0].byte_index, 0);
  EXPECT_EQ(code->list1[0].extra, 7u);
  EXPECT_EQ(code->list1[1].code, INSTR_SET_BIT);
  EXPECT_EQ(code->list1[1].byte_index, 1);
  EXPECT_EQ(code->list1[1].extra, 2u);

  auto three = ConstOp(3, 16);
  COrassignBitOperation two_bits(three.get(), xo.get(), nullptr, false);
  std::unique_ptr<COperand> ored(two_bits.generate(1, 1));
  ASSERT_NE(ored, nullptr);
  ASSERT_EQ(ored->list1.size(), 2u);
  EXPECT_EQ(ored->list1[0].code, INSTR_NUM_TO_W);
  EXPECT_EQ(ored->list1[0].operand & 0xFF, 3u);
  EXPECT_EQ(ored->list1[1].code, INSTR_MEM_OR_W_TO_MEM);
  EXPECT_EQ(ored->list1[1].operand, x->id);
  EXPECT_EQ(ored->list1[1].byte_index, 0);
}

TEST_F(OrXorLinkTest, XorAssignOfAConstantTouchesTheBytesItChanges) {
  CVar* x = Var("x", 16);
  auto xo = VarOp(x);
  auto low = ConstOp(0x00FF, 16);
  CXorassignBitOperation op(low.get(), xo.get(), nullptr, false);
  std::unique_ptr<COperand> code(op.generate(1, 1));
  ASSERT_NE(code, nullptr);
  ASSERT_EQ(code->list1.size(), 2u);
  EXPECT_EQ(code->list1[1].code, INSTR_MEM_XOR_W_TO_MEM);
  EXPECT_EQ(code->list1[1].byte_index, 0);

  auto zero = ConstOp(0, 8);
  CXorassignBitOperation nothing(zero.get(), xo.get(), nullptr, false);
  std::unique_ptr<COperand> empty(nothing.generate(1, 1));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->kind, kOperandCode);
  EXPECT_TRUE(empty->list1.empty());
}

TEST_F(OrXorLinkTest, ConstantsThatDecideAConditionAlone) {
  CVar* x = Var("x", 8);
  CVar* y = Var("y", 16);
  auto xo = VarOp(x);
  auto yo = VarOp(y);
  auto four = ConstOp(4, 8);
  auto zero = ConstOp(0, 8);
  auto high = ConstOp(0x100, 16);
  auto always_true = [](COperand* code) {
    return code && code->list1.size() == 1 && code->list1[0].code == INSTR_ALWAYS_TRUE;
  };
  COpResult c1 = Condition();
  COrBitOperation or4(xo.get(), four.get(), &c1, false);
  EXPECT_TRUE(always_true(std::unique_ptr<COperand>(or4.generate(1, 1)).get()));
  COpResult c2 = Condition();
  COrBitOperation or0(xo.get(), zero.get(), &c2, false);
  EXPECT_FALSE(always_true(std::unique_ptr<COperand>(or0.generate(1, 1)).get()));
  COpResult c3 = Condition();
  CXorBitOperation byte(xo.get(), high.get(), &c3, false);
  EXPECT_TRUE(always_true(std::unique_ptr<COperand>(byte.generate(1, 1)).get()));
  COpResult c4 = Condition();
  CXorBitOperation word(yo.get(), high.get(), &c4, false);
  EXPECT_FALSE(always_true(std::unique_ptr<COperand>(word.generate(1, 1)).get()));
  // A signed byte extends its sign into the constant's high bits:
  // sc ^ -1 with sc = -1 is 0.
  CheckRow sc = Row(CheckOp::kXor, {kVar, 8, true}, {kConst, 16, true}, CheckForm::kCondition);
  EXPECT_EQ(Run(sc, -1, -1), 0u);
  EXPECT_EQ(Run(sc, 5, -1), 1u);
}

TEST_F(OrXorLinkTest, AnOrWithALiteralZeroLoadsTheOtherByte) {
  CVar* y = Var("y", 8);
  CVar* r = Var("r", 8);
  auto yo = VarOp(y);
  auto ro = VarOp(r);
  COrOperation op(yo.get(), ro.get(), nullptr, false);
  std::unique_ptr<COperand> code(NewCodeOperand());
  code->list1 = {Rec(INSTR_NUM_TO_W, kRecordConstant, 0), Rec(INSTR_VAL_OR_W_TO_W,
                 kRecordRegister, y->id), Rec(INSTR_W_TO_MEM, kRecordRegister, r->id)};
  COperand* out = op.PrepareResult(code.get(), 1, 1);
  ASSERT_EQ(out->list1.size(), 2u);
  EXPECT_EQ(out->list1[0].code, INSTR_MEM_TO_W);
  EXPECT_EQ(out->list1[0].operand, y->id);
  EXPECT_EQ(out->list1[1].code, INSTR_W_TO_MEM);
  // The byte the literal load selects decides: 0x100 is 0 in byte 0 only.
  code->list1 = {Rec(INSTR_NUM_TO_W, kRecordConstant, 0x100, 0), Rec(INSTR_VAL_OR_W_TO_W,
                 kRecordRegister, y->id), Rec(INSTR_W_TO_MEM, kRecordRegister, r->id)};
  EXPECT_EQ(op.PrepareResult(code.get(), 1, 1)->list1.size(), 2u);
  code->list1 = {Rec(INSTR_NUM_TO_W, kRecordConstant, 0x100, 1), Rec(INSTR_VAL_OR_W_TO_W,
                 kRecordRegister, y->id), Rec(INSTR_W_TO_MEM, kRecordRegister, r->id)};
  EXPECT_EQ(op.PrepareResult(code.get(), 1, 1)->list1.size(), 3u);

  // '|=': the literal 0 and the OR go when a load follows.
  COrassignOperation assign(yo.get(), ro.get(), nullptr, false);
  code->list1 = {Rec(INSTR_NUM_TO_W, kRecordConstant, 0), Rec(INSTR_MEM_OR_W_TO_MEM,
                 kRecordRegister, r->id), Rec(INSTR_MEM_TO_W, kRecordRegister, r->id)};
  EXPECT_EQ(assign.PrepareResult(code.get(), 1, 1)->list1.size(), 1u);
  code->list1 = {Rec(INSTR_NUM_TO_W, kRecordConstant, 0), Rec(INSTR_MEM_OR_W_TO_MEM,
                 kRecordRegister, r->id), Rec(INSTR_W_TO_MEM, kRecordRegister, r->id)};
  EXPECT_EQ(assign.PrepareResult(code.get(), 1, 1)->list1.size(), 3u);
}

// C's values where the links build the code themselves.
TEST_F(OrXorLinkTest, ValuesOfTheLinkShapes) {
  // long r = l | sc with sc = -1: all ones.
  CheckRow wide =
      Row(CheckOp::kOr, {kVar, 32, true}, {kVar, 8, true}, CheckForm::kValue, 32, true);
  EXPECT_EQ(Run(wide, 0x12, -1), 0xFFFFFFFFu);
  EXPECT_EQ(Run(wide, 0x12345600, 0x21), 0x12345621u);
  // b ^ 6 is 6 or 7, and as a condition always true.
  CheckRow b6 = Row(CheckOp::kXor, {kBit, 1, false}, {kConst, 8, false}, CheckForm::kValue, 16);
  EXPECT_EQ(Run(b6, 0, 6), 6u);
  EXPECT_EQ(Run(b6, 1, 6), 7u);
  CheckRow b6c = Row(CheckOp::kXor, {kBit, 1, false}, {kConst, 8, false}, CheckForm::kCondition);
  EXPECT_EQ(Run(b6c, 0, 6), 1u);
  EXPECT_EQ(Run(b6c, 1, 1), 0u);
  // b ^ sc into an int: the signed byte brings its sign.
  CheckRow bsc = Row(CheckOp::kXor, {kBit, 1, false}, {kVar, 8, true}, CheckForm::kValue, 16);
  EXPECT_EQ(Run(bsc, 1, -2), 0xFFFFu);
  // b | c as an int: c copied with its sign, then bit 0 set by b.
  CheckRow bc = Row(CheckOp::kOr, {kBit, 1, false}, {kVar, 8, true}, CheckForm::kValue, 16);
  EXPECT_EQ(Run(bc, 1, -128), 0xFF81u);
  EXPECT_EQ(Run(bc, 0, 0x40), 0x40u);
  // The value of a compound assignment is the destination's new value:
  // uc = 1; (long)(uc |= v) with v = -128 is 0x81.
  CheckRow orv =
      Row(CheckOp::kOrassign, {kVar, 8, true}, {kVar, 8, false}, CheckForm::kValue, 32, true);
  EXPECT_EQ(Run(orv, -128, 1), 0x81u);
  CheckRow ork =
      Row(CheckOp::kOrassign, {kConst, 8, true}, {kVar, 8, false}, CheckForm::kValue, 32, true);
  EXPECT_EQ(Run(ork, -128, 1), 0x81u);
}

TEST_F(OrXorLinkTest, ConstantsFoldByTheirOwnTypes) {
  // 0x80 (u8) | -128 (s8): 0xFF80 in 16 bits, 0xFFFFFF80 in 32.
  CheckRow or16 =
      Row(CheckOp::kOr, {kConst, 8, false}, {kConst, 8, true}, CheckForm::kValue, 16);
  EXPECT_EQ(Run(or16, 0x80, -128), 0xFF80u);
  CheckRow or32 =
      Row(CheckOp::kOr, {kConst, 8, false}, {kConst, 8, true}, CheckForm::kValue, 32);
  EXPECT_EQ(Run(or32, 0x80, -128), 0xFFFFFF80u);
  // 0x01 ^ (s8)0x80 is 0xFF81.
  CheckRow xor16 =
      Row(CheckOp::kXor, {kConst, 8, false}, {kConst, 8, true}, CheckForm::kValue, 16);
  EXPECT_EQ(Run(xor16, 1, -128), 0xFF81u);
}

TEST_F(OrXorLinkTest, AddingToABitTogglesItByTheLowestBit) {
  CVar* b = Var("b", 1);
  CVar* c = Var("c", 8);
  auto bo = VarOp(b);
  auto co = VarOp(c);
  auto codes = [](const COperand* code) {
    std::vector<uint32_t> out;
    if (code)
      for (const SInstr& r : code->list1) out.push_back(r.code);
    return out;
  };
  // (the lone INSTR_NONE expands to an empty code operand)
  auto two = ConstOp(2, 8);
  CPlusassignBitOperation plus2(two.get(), bo.get(), nullptr, true);
  std::unique_ptr<COperand> none(plus2.generate(1, 1));
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(codes(none.get()).empty());
  auto three = ConstOp(3, 8);
  CPlusassignBitOperation plus3(three.get(), bo.get(), nullptr, true);
  EXPECT_EQ(codes(std::unique_ptr<COperand>(plus3.generate(1, 1)).get()),
            std::vector<uint32_t>{INSTR_TOGGLE_BIT});
  // Set B has no btg: the bit is tested, then cleared or set.
  SetActiveTemplateSet(TemplateSet::kB);
  CPlusassignBitOperation plus3b(three.get(), bo.get(), nullptr, true);
  std::vector<uint32_t> b_codes = codes(std::unique_ptr<COperand>(plus3b.generate(1, 1)).get());
  SetActiveTemplateSet(TemplateSet::kA);
  EXPECT_EQ(std::count(b_codes.begin(), b_codes.end(), INSTR_TOGGLE_BIT), 0);
  EXPECT_EQ(b_codes.front(), INSTR_GOTO_IF_BIT_CLEAR);
  EXPECT_EQ(std::count(b_codes.begin(), b_codes.end(), INSTR_CLR_BIT), 1);
  EXPECT_EQ(std::count(b_codes.begin(), b_codes.end(), INSTR_SET_BIT), 1);
  // b ^= c is generated as b += c.
  CXorassignBitOperation xored(co.get(), bo.get(), nullptr, false);
  CPlusassignBitOperation added(co.get(), bo.get(), nullptr, false);
  std::vector<uint32_t> x = codes(std::unique_ptr<COperand>(xored.generate(1, 1)).get());
  EXPECT_EQ(x.size(), 3u);
  EXPECT_EQ(x, codes(std::unique_ptr<COperand>(added.generate(1, 1)).get()));
}

// The value of a compound assignment is the destination's new value:
// uc = 200; (long)(uc += 100) is 44; a wider source is read at the
// destination's width.
TEST_F(OrXorLinkTest, CompoundAssignmentsGiveTheDestinationsNewValue) {
  CheckRow plus =
      Row(CheckOp::kPlusassign, {kConst, 16, true}, {kVar, 8, false}, CheckForm::kValue, 32, true);
  EXPECT_EQ(Run(plus, 100, 200), 44u);
  CheckRow wide =
      Row(CheckOp::kPlusassign, {kVar, 32, true}, {kVar, 8, false}, CheckForm::kValue, 32, true);
  EXPECT_EQ(Run(wide, 0x12345601, 0xFF), 0u);
  CheckRow xored =
      Row(CheckOp::kXorassign, {kVar, 8, true}, {kVar, 16, false}, CheckForm::kValue, 32, true);
  EXPECT_EQ(Run(xored, -1, 0x00F0), 0xFF0Fu);
}

// A narrow named variable that a 32-bit '|', '^', '+' or '>>' only reads
// is never written: an interrupt's update of it survives.
TEST_F(OrXorLinkTest, AVariableOnlyReadIsNeverWritten) {
  for (int op = 0; op < 4; ++op) {
    CVar* a = Var("a" + std::to_string(op), 8, true);
    CVar* b = Var("b" + std::to_string(op), 32);
    auto ao = VarOp(a);
    auto bo = VarOp(b);
    ao->access_flag1 = 1;  // a named variable
    COpResult wide(Int(32, false), 0);
    COpResult condition = Condition();
    for (COpResult* result : {&wide, &condition}) {
      std::unique_ptr<COperation> operation;
      switch (op) {
        case 0: operation.reset(new COrBitOperation(ao.get(), bo.get(), result, false)); break;
        case 1: operation.reset(new CXorBitOperation(ao.get(), bo.get(), result, false)); break;
        case 2: operation.reset(new CPlusOperation(ao.get(), bo.get(), result, false)); break;
        case 3: operation.reset(new CRshiftBitOperation(bo.get(), ao.get(), result, false)); break;
      }
      std::unique_ptr<COperand> code(operation->generate(1, 1));
      ASSERT_NE(code, nullptr) << op;
      for (const SInstr& r : code->list1)
        if (r.kind == kRecordRegister && r.operand == a->id)
          EXPECT_FALSE(WritesFileRegister(r.code)) << op << " " << InstrCodeName(r.code);
    }
  }
}

// The selector answers nothing for a result whose type the operation was
// to decide, and leaves the operands as they were: no widening has begun.
TEST_F(OrXorLinkTest, AnUndecidedResultGetsNoCodeBeforeAnyWidening) {
  CVar* x = Var("x", 8);
  CVar* y = Var("y", 32);
  auto xo = VarOp(x);
  auto yo = VarOp(y);
  for (int op = 0; op < 4; ++op) {
    COpResult typed(Int(32, false), 0);
    std::unique_ptr<C2OpOperation> operation;
    switch (op) {
      case 0: operation.reset(new COrOperation(xo.get(), yo.get(), &typed, false)); break;
      case 1: operation.reset(new CXorOperation(xo.get(), yo.get(), &typed, false)); break;
      case 2: operation.reset(new COrassignOperation(xo.get(), yo.get(), &typed, false)); break;
      case 3: operation.reset(new CPlusBaseOperation(xo.get(), yo.get(), &typed, false)); break;
    }
    typed.kind = kResultFromOperands;
    size_t vars = global->variables.size();
    EXPECT_EQ(operation->generate(1, 1), nullptr) << op;
    EXPECT_EQ(operation->left, xo.get());
    EXPECT_EQ(operation->right, yo.get());
    EXPECT_EQ(xo->GetBitSize(), 8);
    EXPECT_EQ(global->variables.size(), vars) << "a 32-bit temporary was made";
  }
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
