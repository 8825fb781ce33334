/*
 * Checks the operand classes without a symbol model, passing null for types, scopes and contexts.
 * The cases cover printing, the hand-over from operation to value operand, copying with the clone
 * map, live counting and the rewriting of post-fix operands. Operands that must return themselves
 * or be shared are made with make_shared, while the others can live on the stack.
 */
#include "ir/operands/operand_classes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ir/operations/operation_family.h"

namespace tarvix {
namespace halcyra {
namespace {

SInstr Record(uint32_t code, uint8_t mode, uint32_t operand) {
  SInstr r;
  r.code = code;
  r.kind = mode;
  r.operand = operand;
  return r;
}

TEST(CodeOperand, PrintsItsOperationThenItsCode) {
  // With print(2) both the operation and the operand's own code are printed at indent 4, hence
  // four spaces before each.
  auto inc = std::make_shared<CIncOperation>(std::make_shared<CIndirectOperand>(nullptr, false, 1, 1));
  CCodeOperand code(inc, nullptr, 3, 30);
  EXPECT_EQ(code.print(2), "    ++ \n");
  code.set_code({Record(197, 0, 0)});
  EXPECT_EQ(code.print(2), "    ++ \n\n    instr nop");
  // With no operation the text starts directly with the code part: its newline, then the
  // instruction at indent 0 + 2.
  CCodeOperand bare(nullptr, nullptr, 3, 30);
  bare.set_code({Record(197, 0, 0)});
  EXPECT_EQ(bare.print(0), "\n  instr nop");
}

TEST(CodeOperand, ValueIsTheOperationsResult) {
  OperandPtr left = std::make_shared<CIndirectOperand>(nullptr, false, 1, 1);
  auto add = std::make_shared<CAddOperation>(left, left);
  auto code = std::make_shared<CCodeOperand>(add, nullptr, 1, 1);
  EXPECT_EQ(code->get_value_operand(), nullptr);  // nothing published yet
  EXPECT_FALSE(code->is_indirect());
  add->SetResult(left);
  EXPECT_EQ(code->get_value_operand(), left);
  EXPECT_TRUE(code->is_indirect());  // asked of the value operand
  EXPECT_EQ(code->get_operation(), add);
  // Once the operation is gone the operand falls back to being its own value, so it has to be
  // owned by a shared_ptr here.
  code->release_operation();
  EXPECT_EQ(code->get_operation(), nullptr);
  EXPECT_EQ(code->get_value_operand(), code);
}

TEST(CodeOperand, CopySharesTheOperationAndRecordsItsId) {
  auto add = std::make_shared<CAddOperation>(std::make_shared<CIndirectOperand>(nullptr, false, 1, 1),
                                             std::make_shared<CIndirectOperand>(nullptr, false, 1, 1));
  CCodeOperand source(add, nullptr, 4, 40);
  source.set_written(true);
  SCloneMap clones;
  // This is no whole clone, so the copy holds the very same operation, and the null scope is not
  // used for cloning.
  CCodeOperand copy(source, clones, nullptr);
  EXPECT_NE(copy.get_id(), source.get_id());
  EXPECT_EQ(copy.get_operation(), add);
  EXPECT_TRUE(copy.is_written());
  EXPECT_EQ(clones.Map(source.get_id()), copy.get_id());
}

TEST(CodeOperand, LiveOperandsAreCounted) {
  SLiveCounter& stats = OperandStatistics();
  // Measured relative to a base, since operands made elsewhere in the process may also be counted.
  const uint32_t base = stats.current();
  {
    CCodeOperand first(nullptr, nullptr, 1, 1);
    SCloneMap clones;
    CCodeOperand copy(first, clones, nullptr);
    // CIndirectOperand does not derive from SCountedOperand, so three live operands raise the
    // count by two.
    CIndirectOperand not_counted(nullptr, false, 1, 1);
    EXPECT_EQ(stats.current(), base + 2);
    // The maximum may stem from an earlier, higher peak, so only a lower bound can be checked.
    EXPECT_GE(stats.maximum(), base + 2);
  }
  EXPECT_EQ(stats.current(), base);
}

TEST(IndirectOperand, FlagsAndCopy) {
  CIndirectOperand source(nullptr, true, 2, 20);
  EXPECT_EQ(source.get_kind(), kIndirectOperand);
  EXPECT_TRUE(source.is_indirect());
  EXPECT_TRUE(source.is_written());
  EXPECT_EQ(source.print(4), "");
  EXPECT_TRUE(source.generate(nullptr, nullptr, false, nullptr));
  SCloneMap clones;
  CIndirectOperand copy(source, clones);
  EXPECT_TRUE(copy.is_indirect());
  EXPECT_TRUE(copy.is_written());
  EXPECT_EQ(copy.get_source_line(), 20u);
  EXPECT_EQ(clones.Map(source.get_id()), copy.get_id());
}

TEST(PostFixOperand, ResolvedIntoTheStepOfItsInnerOperand) {
  OperandPtr inner = std::make_shared<CIndirectOperand>(nullptr, false, 1, 1);
  for (int32_t direction : {CPostFixOperand::kIncrement, CPostFixOperand::kDecrement}) {
    auto postfix = std::make_shared<CPostFixOperand>(inner, direction, 6, 60);
    OperandPtr resolved = resolve_postfix_operand(postfix);
    ASSERT_EQ(resolved->get_kind(), kCodeOperand);
    EXPECT_EQ(resolved->get_source_line(), 60u);
    auto step = std::dynamic_pointer_cast<CUnaryOperation>(resolved->get_operation());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->get_name(), direction == CPostFixOperand::kIncrement ? "operator++" : "operator--");
    EXPECT_EQ(step->GetOperand(), inner);
  }
  // Operands of other classes, and null, pass through unchanged.
  EXPECT_EQ(resolve_postfix_operand(inner), inner);
  EXPECT_EQ(resolve_postfix_operand(nullptr), nullptr);
}

TEST(PostFixOperand, VisitsItsInnerCodeAndPrintsItsOwn) {
  OperandPtr inner = std::make_shared<CIndirectOperand>(nullptr, false, 1, 1);
  inner->set_code({Record(105, 2, 7)});
  CPostFixOperand postfix(inner, CPostFixOperand::kIncrement, 1, 1);
  postfix.set_code({Record(96, 2, 7)});
  int lists = 0;
  // No result is set, so the visitor gets the operand's own list and then the inner one. It
  // appends to each, which shows that the lists are handed out by reference: the inner list grows
  // from one instruction to two.
  postfix.visit_code([&](InstrList& list) {
    ++lists;
    list.push_back(Record(197, 0, 0));
  });
  EXPECT_EQ(lists, 2);
  EXPECT_EQ(inner->get_code().size(), 2u);
  // Only the operand's own two instructions appear; the inner operand's code is visited but not
  // printed.
  EXPECT_EQ(postfix.print(1), "\n\n instr v(0x7)[0] -> W\n instr nop");
  EXPECT_EQ(postfix.get_value_operand(), nullptr);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
