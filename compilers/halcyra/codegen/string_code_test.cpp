// RAM string literals: the array, its fill code in the global section and
// the pointer every use of the text shares.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "codegen/walk.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/operation_generators.h"
#include "symbols/function.h"
#include "symbols/template_context.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

// These tests store string texts in a global scope, either directly through Add or by generating a
// CStringOperand, and read the resulting record back with get_global_string. The fixture swaps the
// assignment generator for one that logs each assignment, so the size of the log shows how often a
// text was filled. The record is then checked against that log, the returned pointer assignment
// and the variables on each side of the assignments.
struct RamStrings : ::testing::Test {
  std::shared_ptr<CGlobal_Scope> global = make_global_scope(SourceRange());
  std::shared_ptr<IContext> context = std::make_shared<IContext>();
  uint32_t file = 0;
  // One test calls Add from eight threads, so the generator can run concurrently, and a vector's
  // push_back needs a lock then.
  std::mutex generated_lock;
  std::vector<const IOperation*> generated;

  void SetUp() override {
    reset_settings(Pic18Variant());
    reset_messages();
    install_generators();
    global->add_file_name("t.c");
    file = global->find_file_id("t.c");
    // The system header's operator= is not read here: an assignment
    // generates to its target, and the order is kept.
    SetOperationGenerator<CAssignOperation>(
        [this](IOperation& operation, const IOperation::ContextPtr&, const IOperation::ScopePtr&,
               bool, const OperandPtr&) -> OperandPtr {
          std::lock_guard<std::mutex> hold(generated_lock);
          generated.push_back(&operation);
          // Returning the target, a non-null operand, marks the assignment as generated; the last
          // test returns null to get the failure path.
          return dynamic_cast<CBinaryLValueOperation&>(operation).GetLeft();
        });
  }
  void TearDown() override {
    // The generator set in SetUp captures this, so it has to be replaced before the fixture is
    // destroyed.
    install_generators();
    reset_settings(Pic18Variant());
    reset_messages();
  }
  OperationPtr Add(const std::string& text, uint16_t line) {
    return global->add_global_string(context, MakeDeclRecord(global, file, line), text);
  }
};

// Gives null for an operand that is not a variable, so callers assert the result before using it.
std::shared_ptr<CVar> VarOf(const OperandPtr& operand) {
  auto variable = std::dynamic_pointer_cast<CVarOperand>(operand);
  return variable ? variable->GetVar() : nullptr;
}

TEST_F(RamStrings, TheCharactersAndAZeroFillAnArrayAndThePointerIsSetOnce) {
  OperationPtr pointer = Add("ab", 3);
  ASSERT_TRUE(pointer);
  EXPECT_EQ(Add("ab", 7), pointer);  // a second use shares the text's code

  CGlobal_Scope::SGlobalString record;
  ASSERT_TRUE(global->get_global_string("ab", &record));
  EXPECT_EQ(record.use_count, 2u);
  // "ab" takes four assignments: 'a', 'b', the closing zero, and last the pointer.
  ASSERT_EQ(record.fill_code.size(), 4u);
  EXPECT_EQ(record.fill_code.back(), pointer);
  EXPECT_EQ(generated.size(), 4u);

  auto& assignment = dynamic_cast<CBinaryLValueOperation&>(*pointer);
  std::shared_ptr<CVar> array = VarOf(assignment.GetRight());
  ASSERT_TRUE(array);
  EXPECT_EQ(array->GetDimensions(), std::vector<uint16_t>{3});
  EXPECT_EQ(array->get_type()->get_text(0), "unsigned char");
  std::shared_ptr<CVar> holder = VarOf(assignment.GetLeft());
  ASSERT_TRUE(holder);
  EXPECT_TRUE(holder->get_type()->is_pointer());

  const int64_t values[] = {'a', 'b', 0};
  for (size_t i = 0; i < 3; ++i) {
    auto& element = dynamic_cast<CBinaryLValueOperation&>(*record.fill_code[i]);
    EXPECT_EQ(VarOf(element.GetLeft()), array) << i;
    EXPECT_EQ(element.GetLeft()->get_offset() * 8, 8 * i) << i;  // bit offsets 0, 8, 16
    bool is_constant = false;
    const const_value value = element.GetRight()->get_const_value(&is_constant);
    ASSERT_TRUE(is_constant) << i;
    EXPECT_EQ(boost::get<int64_t>(value), values[i]) << i;
  }

  global->collect_global_string_code();
  // Comparing shared pointers checks identity: the global units must be the very operations of the
  // fill code, in the same order, with the pointer set after the characters.
  std::vector<OperationPtr> units;
  for (const SUnit& unit : global->get_global_units()) units.push_back(unit.operation);
  EXPECT_EQ(units, record.fill_code);
}

TEST_F(RamStrings, ThreadsMeetingOneTextShareOneArray) {
  std::vector<OperationPtr> answers(8);
  std::vector<std::thread> threads;
  // Odd k gives "odd" and even k "even", four threads each. Each thread has its own copy of k and
  // writes only its own slot of answers, so that vector needs no lock.
  for (size_t k = 0; k < answers.size(); ++k)
    threads.emplace_back([&, k] { answers[k] = Add(k % 2 ? "odd" : "even", uint16_t(k + 1)); });
  for (std::thread& thread : threads) thread.join();
  CGlobal_Scope::SGlobalString odd, even;
  ASSERT_TRUE(global->get_global_string("odd", &odd));
  ASSERT_TRUE(global->get_global_string("even", &even));
  EXPECT_EQ(odd.use_count, 4u);
  EXPECT_EQ(even.use_count, 4u);
  for (size_t k = 0; k < answers.size(); ++k)
    EXPECT_EQ(answers[k], k % 2 ? odd.pointer_assignment : even.pointer_assignment) << k;
  // Characters, zero and pointer: 3 + 1 + 1 = 5 for "odd" and 4 + 1 + 1 = 6 for "even", hence 11
  // in the log.
  EXPECT_EQ(odd.fill_code.size(), 5u);
  EXPECT_EQ(even.fill_code.size(), 6u);
  EXPECT_EQ(generated.size(), 11u);  // each text filled once
}

TEST_F(RamStrings, ALiteralInAFunctionReadsTheSharedPointer) {
  auto function = std::make_shared<CFunction>(SourceRange(), "f", global, nullptr, false, false);
  auto first = std::make_shared<CStringOperand>("xy", file, 2);
  auto second = std::make_shared<CStringOperand>("xy", file, 5);
  ASSERT_TRUE(first->generate(context, function, false, nullptr));
  ASSERT_TRUE(second->generate(context, function, false, nullptr));
  CGlobal_Scope::SGlobalString record;
  ASSERT_TRUE(global->get_global_string("xy", &record));
  auto holder = VarOf(dynamic_cast<CBinaryLValueOperation&>(*record.pointer_assignment).GetLeft());
  ASSERT_TRUE(holder);
  // Both operands resolve to the one holder variable, while the first still reports its own source
  // line, 2.
  EXPECT_EQ(VarOf(first->get_value_operand()), holder);
  EXPECT_EQ(VarOf(second->get_value_operand()), holder);
  EXPECT_EQ(first->get_value_operand()->get_source_line(), 2);
  EXPECT_TRUE(first->get_value_operand()->get_code().empty());  // the global section fills it
}

TEST_F(RamStrings, AnAssignmentThatGeneratesNothingIsReportedAndTheRestGoesOn) {
  SetOperationGenerator<CAssignOperation>(
      [this](IOperation& operation, const IOperation::ContextPtr&, const IOperation::ScopePtr&,
             bool, const OperandPtr&) -> OperandPtr {
        // Logged before the null return, so failed attempts count too. No lock is taken because
        // this test adds its text from a single thread.
        generated.push_back(&operation);
        return nullptr;
      });
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  OperationPtr pointer = Add("a", 4);
  // Flushed while the capture is still on, so that the thread's pending messages end up in output.
  flush_thread_messages();
  const std::string output =
      testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_TRUE(pointer);
  // Three attempts for "a": the character, the zero and the pointer.
  EXPECT_EQ(generated.size(), 3u);
  // Every character and the pointer were still tried; the printer shows
  // a repeated message once.
  EXPECT_NE(output.find("t.c(4):  internal error: failed to write into global section"),
            std::string::npos)
      << output;
  CGlobal_Scope::SGlobalString record;
  ASSERT_TRUE(global->get_global_string("a", &record));
  // The record exists and a pointer assignment was returned, yet assignments that generated
  // nothing stay out of the fill code.
  EXPECT_TRUE(record.fill_code.empty());
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
