/*
 * Checks template expansion by building operands and operations by hand, expanding them and
 * comparing the resulting records with expected ones. An operand that carries code brings its own
 * record lists, and an expansion joins these around the template's records and ties the operand's
 * numbered placeholders to real temporaries. A value's result stays a placeholder until the next
 * expansion consumes it, so the tests look at both the returned operand and the one that was used
 * up. Variables and scopes live in the fixture's global scope, which several tests count or
 * compare before and after to see what an expansion created or restored.
 */
#include "codegen/template_expansion.h"

#include "codegen/harness/codegen_test_support.h"
#include "codegen/instr_template.h"
#include "codegen/operand_marks.h"
#include "codegen/links/operator_links.h"

namespace tarvix {
namespace ardix {
namespace {

class ExpansionTest : public CodegenTest {};

// A '&' and a '=' as the selectors will hand them their templates.
COperand* Expand(C2OpOperation& op, const char* template_name) {
  // EXPECT is used because a gtest ASSERT cannot stand in a function that returns a value. A
  // missing template therefore gives null, and the caller's own ASSERT ends the test.
  const InstrTemplate* t = templates::FindTemplate(template_name);
  EXPECT_NE(t, nullptr) << template_name;
  return t ? op.ExpandTemplate(t->records, t->count, 1, 7) : nullptr;
}

// The first expansion leaves its result in a placeholder, and the second one, which reads that
// value as its left operand, has to turn it into a real variable.
TEST_F(ExpansionTest, AndThenAssignGivesTheFiveRecordsWithOneTemporary) {
  CVar* a = Var("a", 8);
  CVar* x = Var("x", 8);
  auto a_op = VarOp(a);
  auto five = ConstOp(5, 8);
  COpResult byte(Int(8, false), 0);
  CAndOperation and_op(a_op.get(), five.get(), &byte, false);
  std::unique_ptr<COperand> value(Expand(and_op, "And_8_8_value"));
  ASSERT_NE(value, nullptr);
  ASSERT_EQ(value->list1.size(), 3u);
  EXPECT_EQ(value->list1[2].kind, kRecordPlaceholder);
  EXPECT_EQ(value->data_type, Int(8, false));

  // Counted after the '&' is expanded, so the one extra variable found later belongs to the
  // assignment alone.
  size_t vars_before = global->variables.size();
  auto x_op = VarOp(x);
  CAssignOperation assign(value.get(), x_op.get(), nullptr, false);
  std::unique_ptr<COperand> code(Expand(assign, "Assign_8"));
  ASSERT_NE(code, nullptr);
  ASSERT_EQ(global->variables.size(), vars_before + 1);
  CVar* t = global->variables.back();
  EXPECT_EQ(t->GetBitSize(), 8);

  // The first three records come from the '&', the last two from the assignment. Records 2 and 3
  // name the same variable t: the store that went to a placeholder and the load that the second
  // template asked for now meet in one temporary.
  struct Want {
    uint32_t code;
    uint8_t kind;
    uint32_t operand;
  } want[] = {{INSTR_MEM_TO_W, kRecordRegister, a->id},
              {INSTR_VAL_AND_W_TO_W, kRecordConstant, 5},
              {INSTR_W_TO_MEM, kRecordRegister, t->id},
              {INSTR_MEM_TO_W, kRecordRegister, t->id},
              {INSTR_W_TO_MEM, kRecordRegister, x->id}};
  ASSERT_EQ(code->list1.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(code->list1[i].code, want[i].code);
    EXPECT_EQ(code->list1[i].kind, want[i].kind);
    EXPECT_EQ(code->list1[i].operand, want[i].operand);
    EXPECT_EQ(code->list1[i].byte_index, 0);
    EXPECT_EQ(code->list1[i].file_id, 1u);
    EXPECT_EQ(code->list1[i].line, 7);
  }
  // The records were moved into the new operand, not copied, so a code operand can be used by one
  // expansion only.
  EXPECT_TRUE(value->list1.empty());
}

// Unsigned takes 5 records: load and store of byte 0, then clears of bytes 1 to 3. Signed adds 5
// more: a sign test, three decrements and a label, which makes 10.
TEST_F(ExpansionTest, WideningAnEightBitVariable) {
  struct Case {
    bool is_signed;
    size_t records;
  } cases[] = {{false, 5}, {true, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.is_signed);
    CVar* v = Var(c.is_signed ? "s" : "u", 8, c.is_signed);
    auto op = VarOp(v);
    COperand* slot = op.get();
    COperand* saved = nullptr;
    CVar* temp = nullptr;
    WidenOperandTo32Bits(&slot, &saved, &temp, 1, 2);
    // The slot now holds a new operand that the test must free, while the narrow one is still
    // owned by op and only pointed to by saved.
    std::unique_ptr<COperand> wide(slot);
    ASSERT_EQ(saved, op.get());
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->GetBitSize(), 32);
    EXPECT_EQ(wide->GetBitSize(), 32);
    EXPECT_EQ(wide->IsSigned(), c.is_signed);
    const InstrList& l = wide->list1;
    ASSERT_EQ(l.size(), c.records);
    EXPECT_EQ(l[0].code, INSTR_MEM_TO_W);
    EXPECT_EQ(l[0].operand, v->id);
    EXPECT_EQ(l[1].code, INSTR_W_TO_MEM);
    EXPECT_EQ(l[1].operand, temp->id);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(l[size_t(i) + 1].code, INSTR_CLR_MEM);
      EXPECT_EQ(l[size_t(i) + 1].byte_index, i);
    }
    // A cleared byte decremented once wraps from 0 to 0xFF, which is the sign fill: -2 is 0xFE in
    // 8 bits and becomes 0xFFFFFFFE. For a value that is not negative the jump passes over the
    // three decrements, its extra field holding the label that record 9 defines.
    if (c.is_signed) {
      EXPECT_EQ(l[5].code, INSTR_GOTO_IF_NOT_NEG);
      EXPECT_EQ(l[5].operand, v->id);
      for (int i = 6; i <= 8; ++i) EXPECT_EQ(l[size_t(i)].code, INSTR_DEC_MEM);
      EXPECT_EQ(l[9].code, INSTR_LABEL);
      EXPECT_EQ(l[9].operand, l[5].extra);
    }
  }
}

// No new operand is made here, so the slot must not be given a second owner, and the null saved
// and temp tell a caller that there is nothing to copy back.
TEST_F(ExpansionTest, WideningAConstantOnlyRetypesIt) {
  auto k = ConstOp(-2, 16, true);
  COperand* slot = k.get();
  COperand* saved = nullptr;
  CVar* temp = nullptr;
  WidenOperandTo32Bits(&slot, &saved, &temp, 1, 2);
  EXPECT_EQ(slot, k.get());
  EXPECT_EQ(saved, nullptr);
  EXPECT_EQ(temp, nullptr);
  EXPECT_EQ(k->data_type, Int(32, true));
  EXPECT_EQ(k->GetConstValue(), -2);
}

TEST_F(ExpansionTest, WideningACodeOperandReadsItsOwnTemporary) {
  std::unique_ptr<COperand> code(NewCodeOperandOfType(Int(16, true), 0));
  code->list1 = {Rec(INSTR_W_TO_MEM, kRecordPlaceholder, 0, 0),
                 Rec(INSTR_W_TO_MEM, kRecordPlaceholder, 0, 1)};
  COperand* slot = code.get();
  COperand* saved = nullptr;
  CVar* temp = nullptr;
  WidenOperandTo32Bits(&slot, &saved, &temp, 1, 1);
  std::unique_ptr<COperand> wide(slot);
  ASSERT_EQ(saved, code.get());
  const InstrList& l = wide->list1;
  // Its code, two copies, two clears, the sign test, two decrements, label.
  ASSERT_EQ(l.size(), 2u + 4 + 2 + 1 + 2 + 1);
  // Records 0 and 1 are the operand's own code, 2 to 5 copy two bytes, 6 and 7 clear the upper
  // two, 8 tests the sign, 9 and 10 decrement, 11 is the label.
  uint32_t own = l[0].operand;
  EXPECT_EQ(l[0].kind, kRecordRegister);
  EXPECT_EQ(l[1].operand, own);
  EXPECT_EQ(l[1].byte_index, 1);
  EXPECT_EQ(l[2].operand, own);
  EXPECT_EQ(l[3].operand, temp->id);
  EXPECT_EQ(l[8].code, INSTR_GOTO_IF_NOT_NEG);
  EXPECT_EQ(l[8].operand, own);
  // The sign of a 16-bit value sits in its top byte, so the test reads byte 1 where the 8-bit case
  // reads byte 0.
  EXPECT_EQ(l[8].byte_index, 1);
  EXPECT_TRUE(code->list1.empty());
  // Both placeholders became bytes of a single 16-bit variable, unlike the separate 8-bit
  // temporaries made when a template consumes a code operand.
  EXPECT_EQ(global->FindVarById(own, false)->GetBitSize(), 16);
}

TEST_F(ExpansionTest, OneOperandExpansionBindsCallsAndKeepsTheOperandsLists) {
  std::unique_ptr<COperand> operand(NewCodeOperandOfType(Int(8, false), 0));
  // The instructions serve only as markers: each list gets a different one, so the final order
  // shows where the list was placed.
  operand->list1 = {Rec(INSTR_NOP, 0, 0)};
  operand->list2 = {Rec(INSTR_SLEEP, 0, 0)};
  operand->list3 = {Rec(INSTR_CLRWDT, 0, 0)};
  SInstr call = T(INSTR_CALL, 7);
  call.operand = 42;  // a function, whatever the selector field says
  SInstr tpl[] = {T(INSTR_MEM_TO_W, kSelectLeft), call, T(INSTR_W_TO_MEM, kSelectResult)};
  COpResult byte(Int(8, false), 0);
  CCompOperation op(operand.get(), &byte);
  std::unique_ptr<COperand> code(op.ExpandTemplate(tpl, 3, 1, 1));
  ASSERT_NE(code, nullptr);
  std::vector<uint32_t> codes;
  for (const SInstr& r : code->list1) codes.push_back(r.code);
  // The operand's first and second lists come before the template's three records and its third
  // list after them.
  EXPECT_EQ(codes, (std::vector<uint32_t>{INSTR_NOP, INSTR_SLEEP, INSTR_MEM_TO_W, INSTR_CALL,
                                          INSTR_W_TO_MEM, INSTR_CLRWDT}));
  EXPECT_EQ(code->list1[3].operand, 42u);
  // The operand's value was bound to a temporary; the result stays numbered.
  EXPECT_EQ(code->list1[2].kind, kRecordRegister);
  // The result must keep its placeholder so that a later expansion can bind it, as the assignment
  // does in the first test.
  EXPECT_EQ(code->list1[4].kind, kRecordPlaceholder);
}

// The size follows from the highest byte index the template names, plus one: index 1 needs 2 bytes
// and gives 16 bits. Indexes 2 and 4 would need 3 and 5 bytes, and the expansion fails.
TEST_F(ExpansionTest, ScratchTemporariesAreSizedByTheTemplate) {
  CVar* a = Var("a", 8);
  auto a_op = VarOp(a);
  auto b_op = VarOp(Var("b", 8));
  struct Case {
    uint16_t top_byte;
    bool ok;
    int bits;
  } cases[] = {{0, true, 8}, {1, true, 16}, {2, false, 0}, {3, true, 32}, {4, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top_byte);
    SInstr tpl[] = {T(INSTR_MEM_TO_W, kSelectLeft), T(INSTR_W_TO_MEM, kSelectTempA, c.top_byte)};
    CAndOperation op(a_op.get(), b_op.get(), nullptr, false);
    std::unique_ptr<COperand> code(op.ExpandTemplate(tpl, 2, 1, 1));
    ASSERT_EQ(code != nullptr, c.ok);
    // Checked before the failing cases are skipped, because a failed expansion must also leave the
    // current scope as it found it.
    EXPECT_EQ(CurrentScope(), global.get());
    if (!c.ok) continue;
    ASSERT_NE(op.temp_a, nullptr);
    EXPECT_EQ(op.temp_a->GetBitSize(), c.bits);
    const InstrList& l = code->list1;
    EXPECT_EQ(l.front().code, INSTR_SCOPE_OPEN);
    EXPECT_EQ(l.back().code, INSTR_SCOPE_CLOSE);
    EXPECT_EQ(l.front().operand, l.back().operand);
    // Record 0 opens the scope and record 1 is the load, so the template's store to the temporary
    // is record 2.
    EXPECT_EQ(l[2].operand, op.temp_a->id);
    EXPECT_EQ(global->FindVarById(op.temp_a->id, false), op.temp_a);
  }
}

// Both operands number their placeholders from 0, so the right one's must be shifted past the left
// one's two. Otherwise its byte would share a temporary with the left operand's low byte and
// overwrite it.
TEST_F(ExpansionTest, TwoCodeOperandsGetDistinctPlaceholders) {
  // Left: a 16-bit value in placeholders 0-1; right: an 8-bit one in 0.
  std::unique_ptr<COperand> left(NewCodeOperandOfType(Int(16, false), 0));
  left->list1 = {Rec(INSTR_W_TO_MEM, kRecordPlaceholder, 0, 0),
                 Rec(INSTR_W_TO_MEM, kRecordPlaceholder, 0, 1)};
  std::unique_ptr<COperand> right(NewCodeOperandOfType(Int(8, false), 0));
  right->list1 = {Rec(INSTR_W_TO_MEM, kRecordPlaceholder, 0, 0)};
  SInstr tpl[] = {T(INSTR_MEM_TO_W, kSelectLeft, 0), T(INSTR_MEM_TO_W, kSelectLeft, 1),
                  T(INSTR_MEM_TO_W, kSelectRight, 0)};
  COpResult byte(Int(8, false), 0);
  size_t before = global->variables.size();
  CAndOperation op(left.get(), right.get(), &byte, false);
  std::unique_ptr<COperand> code(op.ExpandTemplate(tpl, 3, 1, 1));
  ASSERT_NE(code, nullptr);
  ASSERT_EQ(global->variables.size(), before + 3);
  const InstrList& l = code->list1;
  ASSERT_EQ(l.size(), 6u);
  // Writers and readers of each byte share one temporary; three in all.
  EXPECT_EQ(l[0].operand, l[3].operand);
  EXPECT_EQ(l[1].operand, l[4].operand);
  EXPECT_EQ(l[2].operand, l[5].operand);
  EXPECT_NE(l[0].operand, l[1].operand);
  EXPECT_NE(l[1].operand, l[2].operand);
  for (const SInstr& r : l) EXPECT_EQ(r.kind, kRecordRegister);
}

// The flag turns the order round both before and after the template: the right operand's first
// list precedes the left's, and so does its third.
TEST_F(ExpansionTest, OrderFlagPutsTheRightOperandsCodeFirst) {
  std::unique_ptr<COperand> left(NewCodeOperandOfType(Int(8, false), 0));
  std::unique_ptr<COperand> right(NewCodeOperandOfType(Int(8, false), 0));
  left->list1 = {Rec(INSTR_NOP, 0, 0)};
  left->list3 = {Rec(INSTR_CLRWDT, 0, 0)};
  right->list1 = {Rec(INSTR_SLEEP, 0, 0)};
  right->list3 = {Rec(INSTR_RETURN, 0, 0)};
  SInstr tpl[] = {T(INSTR_DAW)};
  CAndOperation op(left.get(), right.get(), nullptr, true);
  std::unique_ptr<COperand> code(op.ExpandTemplate(tpl, 1, 1, 1));
  ASSERT_NE(code, nullptr);
  std::vector<uint32_t> codes;
  for (const SInstr& r : code->list1) codes.push_back(r.code);
  EXPECT_EQ(codes, (std::vector<uint32_t>{INSTR_SLEEP, INSTR_NOP, INSTR_DAW, INSTR_RETURN,
                                          INSTR_CLRWDT}));
}

// A skip followed by a jump is folded into one jump on the opposite condition, so six records
// become four. Skip if Z, then go to FALSE, becomes a jump to 100 if not Z.
TEST_F(ExpansionTest, ConditionJumpsReachTheDescriptorsTargets) {
  auto a_op = VarOp(Var("a", 8));
  auto b_op = VarOp(Var("b", 8));
  COpResult cond;
  cond.InitTargets(100, 200);  // false, true
  SInstr tpl[] = {T(INSTR_MEM_TO_W, kSelectLeft), T(INSTR_SKIP_IF_Z), T(INSTR_GOTO_FALSE),
                  T(INSTR_TEST_MEM, kSelectRight), T(INSTR_SKIP_IF_NOT_Z), T(INSTR_GOTO_TRUE)};
  CEquOperation op(a_op.get(), b_op.get(), &cond, false);
  std::unique_ptr<COperand> code(op.ExpandTemplate(tpl, 6, 1, 1));
  ASSERT_NE(code, nullptr);
  const InstrList& l = code->list1;
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[1].code, INSTR_GOTO_IF_NOT_Z);
  EXPECT_EQ(l[1].extra, 100u);
  EXPECT_EQ(l[3].code, INSTR_GOTO_IF_Z);
  EXPECT_EQ(l[3].extra, 200u);
  // A condition delivers its outcome through the jumps, so the operand has no value and no type.
  EXPECT_EQ(code->data_type, nullptr);
}

TEST_F(ExpansionTest, UnboundSelectorsFailAndRestoreTheScope) {
  auto a_op = VarOp(Var("a", 8));
  CCompOperation comp(a_op.get(), nullptr);
  SInstr right[] = {T(INSTR_MEM_TO_W, kSelectRight)};
  EXPECT_EQ(comp.ExpandTemplate(right, 1, 1, 1), nullptr);
  // The first record is a valid request for a scratch temporary and the second names a selector
  // that nothing is bound to. The whole expansion must fail, with temp_a null and the global scope
  // current again.
  SInstr five[] = {T(INSTR_W_TO_MEM, kSelectTempA), T(INSTR_MEM_TO_W, 5)};
  EXPECT_EQ(comp.ExpandTemplate(five, 2, 1, 1), nullptr);
  EXPECT_EQ(CurrentScope(), global.get());
  EXPECT_EQ(comp.temp_a, nullptr);
  EXPECT_EQ(comp.ExpandTemplate(nullptr, 0, 1, 1), nullptr);
}

TEST_F(ExpansionTest, StackedDestinationIsFetchedIntoCAndPushedBack) {
  // A 16-bit destination on the stack, not read first: one increment, the
  // low byte goes to C, the top byte through INDF0, then the store-back.
  auto value = VarOp(Var("v", 16));
  std::unique_ptr<COperand> dest(NewCodeOperandOfType(Int(16, false), 0));
  // These three marks together choose the path under test: the destination lies on the stack, is
  // written, and its old value has not been fetched.
  SetStacked(dest.get(), true);
  SetDestination(dest.get(), true);
  SetFetched(dest.get(), false);
  SInstr tpl[] = {T(INSTR_MEM_TO_W, kSelectLeft, 0), T(INSTR_W_TO_MEM, kSelectRight, 0),
                  T(INSTR_MEM_TO_W, kSelectLeft, 1), T(INSTR_W_TO_MEM, kSelectRight, 1)};
  CAssignOperation op(value.get(), dest.get(), nullptr, false);
  std::unique_ptr<COperand> code(op.ExpandTemplate(tpl, 4, 1, 1));
  ASSERT_NE(code, nullptr);
  ASSERT_NE(op.temp_c, nullptr);
  const InstrList& l = code->list1;
  std::vector<std::pair<uint32_t, uint32_t>> got;
  for (const SInstr& r : l) got.push_back({r.code, r.operand});
  uint32_t c = op.temp_c->id;
  uint32_t v = value->GetVar()->id;
  // After the increment INDF0 reaches the top byte, so the low byte waits in C while the top byte
  // is stored directly. The decrement then moves back to the low byte, which is filled from C, and
  // FSR0L ends where it started. The scope's operand is not known beforehand, so it is taken from
  // record 0 and checked against the closing record.
  std::vector<std::pair<uint32_t, uint32_t>> want = {
      {INSTR_SCOPE_OPEN, l[0].operand}, {INSTR_INC_MEM, kRegFSR0L},
      {INSTR_MEM_TO_W, v},              {INSTR_W_TO_MEM, c},
      {INSTR_MEM_TO_W, v},              {INSTR_W_TO_MEM, kRegINDF0},
      {INSTR_DEC_MEM, kRegFSR0L},       {INSTR_MEM_TO_W, c},
      {INSTR_W_TO_MEM, kRegINDF0},      {INSTR_SCOPE_CLOSE, l[0].operand}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(StackByteCount(code.get()), 0);
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
