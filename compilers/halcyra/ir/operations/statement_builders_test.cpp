/*
 * Checks the short-circuit steps, message rendering, message reporting and the unit walk against
 * small scopes built by hand. The first test reads the units back from the scope by position, so
 * it fixes their order as well as their content. The tests that expect reports capture stdout and
 * stderr, and must flush the message queue before they read the captured text.
 */
#include "ir/operations/statement_builders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/print_manager.h"
#include "ir/label.h"
#include "ir/operands/operand_factory.h"
#include "symbols/function.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

const SourceRange kNowhere;

// The operand itself is the condition: && jumps to the store of 0 when it
// is false, || to the store of 1 when it is true; otherwise control goes on
// after the step.
TEST(ShortCircuit, AndAndOrStepsTestTheOperandAndStoreTheirDecidedValue) {
  // Both functions have the same signature, so one body checks both; decided is the value stored
  // when the left operand settles the result.
  struct Case {
    decltype(&append_and_step) append;
    int64_t decided;
  } cases[] = {{&append_and_step, 0}, {&append_or_step, 1}};
  for (const Case& c : cases) {
    // Each case gets its own scopes, since the unit positions checked below count from an empty
    // block.
    auto global = make_global_scope(kNowhere);
    auto block = make_type<CScope>(kNowhere, "expr", global, kNoContainer);
    auto result = block->add_var(std::make_shared<CVar>(kNowhere, "r", global->find_type("bool", false)));
    auto end = std::make_shared<CLabel>();
    // A constant left operand is not folded.
    OperandPtr left = MakeIntOperand(5, global, 2, 7);
    // The step appends to the scope it was given and returns that same scope, not a nested one.
    EXPECT_EQ(c.append(block, left, end, result, 2, 7), block);
    auto units = block->get_units();
    // In order: the test, the decided label, the store, the jump to the end, and the next label.
    ASSERT_EQ(units.size(), 5u);
    ASSERT_EQ(units[0].kind, kOperandUnit);
    auto conditional =
        std::dynamic_pointer_cast<CConditionalOperation>(units[0].operand->get_operation());
    ASSERT_TRUE(conditional);
    // The conditional must name no branch scopes; its control flow lies in the labels alone.
    EXPECT_EQ(conditional->GetTrueBranch(), nullptr);
    EXPECT_EQ(conditional->GetFalseBranch(), nullptr);
    EXPECT_EQ(conditional->GetOperand(), left);
    auto labels = conditional->GetLabels();
    // For && the false label leads to the store and the true label onwards; for || it is the other
    // way round.
    auto decided = c.decided ? labels->GetTrue() : labels->GetFalse();
    auto next = c.decided ? labels->GetFalse() : labels->GetTrue();
    auto place_decided = std::dynamic_pointer_cast<CLabelOperation>(units[1].operation);
    ASSERT_TRUE(place_decided);
    EXPECT_EQ(place_decided->GetLabel(), decided);
    auto store = std::dynamic_pointer_cast<CAssignOperation>(units[2].operation);
    ASSERT_TRUE(store);
    bool is_constant = false;
    EXPECT_EQ(boost::get<int64_t>(store->GetRight()->get_const_value(&is_constant)), c.decided);
    auto jump = std::dynamic_pointer_cast<CJumpOperation>(units[3].operation);
    ASSERT_TRUE(jump);
    EXPECT_EQ(jump->GetLabel(), end);
    auto place_next = std::dynamic_pointer_cast<CLabelOperation>(units[4].operation);
    ASSERT_TRUE(place_next);
    EXPECT_EQ(place_next->GetLabel(), next);
    EXPECT_NE(decided, next);
    // The label must be registered with the block as well as placed in it, or a lookup by id would
    // not find it.
    EXPECT_EQ(block->find_label_by_id(next->get_id()), next);
  }
}

TEST(MessageArguments, RenderedFromTheScope) {
  auto global = make_global_scope(kNowhere);
  global->add_constant(kNowhere, "N", global->find_type("int", false), const_value(int64_t{12}));
  global->add_function(std::make_shared<CFunction>(kNowhere, "f", global, nullptr, false, false));
  // Covers each kind of argument and both fallbacks: N is a constant and gives 12, while M is
  // undeclared and stays "M"; f is found as a function, long as a type, and "nothing" as neither.
  std::vector<msg_argument> arguments = {
      std::string("n="), SConstantName{"N"}, std::string(" m="), SConstantName{"M"},
      std::string(" "), const_value(1.5), std::string(" "), STypeOrFunctionName{"f"},
      std::string(" "), STypeOrFunctionName{"long"}, std::string(" "),
      STypeOrFunctionName{"nothing"}};
  EXPECT_EQ(render_msg_arguments(arguments, global), "n=12 m=M 1.5 f long nothing");
}

TEST(MessageOperations, EachGenerationReportsTheRenderedTextAtTheStatement) {
  // The counts are totals after two generations of the same operation, hence 2 and not 1. An
  // internal error counts as an error, and a display message counts as neither.
  struct Case {
    std::shared_ptr<IMsgOperation> operation;
    const char* line;
    uint32_t errors;
    uint32_t warnings;
  };
  std::vector<msg_argument> arguments = {std::string("n="), SConstantName{"N"}};
  auto global = make_global_scope(kNowhere);
  // The name is registered first so that find_file_id can return its id; the operations keep the
  // id, and the name is resolved when they report.
  global->add_file_name("m.c");
  uint32_t file = global->find_file_id("m.c");
  Case cases[] = {
      {std::make_shared<CDisplayOperation>(file, 9, arguments), "m.c(9):  n=3", 0, 0},
      {std::make_shared<CErrorOperation>(file, 9, arguments), "m.c(9):  error: n=3", 2, 0},
      {std::make_shared<CInternalErrorOperation>(file, 9, arguments),
       "m.c(9):  internal error: n=3", 2, 0},
      {std::make_shared<CWarningOperation>(file, 9, arguments), "m.c(9):  warning: n=3", 0, 2},
  };
  // N is added only after the operations are constructed, so "n=3" shows that names are resolved
  // at generation.
  global->add_constant(kNowhere, "N", global->find_type("int", false), const_value(int64_t{3}));
  for (const Case& c : cases) {
    // The counters are global, so each case has to start from zero.
    reset_messages();
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(c.operation->generate(nullptr, global, false, nullptr), nullptr);
    EXPECT_EQ(c.operation->generate(nullptr, global, false, nullptr), nullptr);
    // Reports wait in a queue; without the flush the captured text could lack them.
    flush_thread_messages();
    std::string text =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(c.operation->GetText(), "n=3");
    // Both reports are counted; the queue prints a repeated line once.
    EXPECT_NE(text.find(c.line), std::string::npos) << text;
    EXPECT_EQ(error_count.load(), c.errors) << c.line;
    EXPECT_EQ(warning_count.load(), c.warnings) << c.line;
  }
  reset_messages();
}

TEST(StatVisitor, NestedScopesAreVisitedUnitByUnit) {
  auto global = make_global_scope(kNowhere);
  auto block = make_type<CScope>(kNowhere, "true", global, kNoContainer);
  auto first = MakeIntOperand(1, global, 1, 1);
  auto inner = MakeIntOperand(2, global, 1, 1);
  auto jump = std::make_shared<CJumpOperation>(std::make_shared<CLabel>(), 1, 1);
  block->add_unit(SUnit{kOperandUnit, inner, nullptr, nullptr, nullptr});
  block->add_unit(SUnit{kOperationUnit, nullptr, jump, nullptr, nullptr});
  std::vector<std::string> seen;
  // Both callbacks write to one list, which lets the test check the order across operands and
  // operations.
  SStatVisitor visitor{[&](const OperandPtr& o) { seen.push_back(o->print(0)); },
                       [&](const OperationPtr& o) { seen.push_back(o->get_name()); }};
  stat_visitor(SUnit{kOperandUnit, first, nullptr, nullptr, nullptr}, visitor);
  stat_visitor(SUnit{kScopeUnit, nullptr, nullptr, block, nullptr}, visitor);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  stat_visitor(SUnit{kPragmaUnit, nullptr, nullptr, nullptr, nullptr}, visitor);
  flush_thread_messages();
  std::string text = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  // The lone operand gives "1"; the nested block then gives its operand "2" and its jump, in the
  // order they were added.
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", jump->get_name()}));
  EXPECT_NE(text.find("executed unexpected code in stat_visitor"), std::string::npos);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
