/*
 * Checks what the operand base class does by itself and how one-time generation behaves when
 * several threads ask for it. FakeOperand adds almost nothing to the base, so the answers,
 * printing, copying and code appending seen through it are those of COperand. OnceOperand sends
 * generate through an SOperandGeneration guard and counts how often its body really runs. The
 * threaded tests make the body slow on purpose, so that callers meet while a generation is still
 * open.
 */
#include "ir/operands/operand.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

namespace tarvix {
namespace halcyra {
namespace {

// The least operand: the base behaviour of every virtual operation.
class FakeOperand : public COperand {
 public:
  using COperand::COperand;
  int get_kind() const override { return kNumOperand; }
  bool generate(const std::shared_ptr<IContext>&, const std::shared_ptr<CScope>&, bool,
                const DatatypePtr&) override {
    return true;
  }
  // Calls set_indirect from inside the class, so that a test can set the flag before it copies the
  // operand.
  void MakeIndirect() { set_indirect(true); }
};

// The mode goes into the record's kind, which decides how the operand number is treated in a copy:
// an id to redirect for kModeVariable, a plain number for kModeLiteral.
SInstr Record(uint32_t code, uint8_t mode, uint32_t operand) {
  SInstr r;
  r.code = code;
  r.kind = mode;
  r.operand = operand;
  return r;
}

TEST(Operand, BaseAnswers) {
  auto operand = std::make_shared<FakeOperand>("n", 3, 40);
  EXPECT_EQ(operand->get_name(), "n");
  EXPECT_EQ(operand->get_source_file(), 3u);
  EXPECT_EQ(operand->get_source_line(), 40u);
  EXPECT_FALSE(operand->set_written(true));
  EXPECT_FALSE(operand->is_written());
  EXPECT_EQ(operand->get_value_operand(), operand);
  EXPECT_EQ(operand->get_operation(), nullptr);
  // Starts as true to show that the base clears it. The value returned with it still holds an
  // int64_t of 0, so reading it as an integer does not throw.
  bool is_constant = true;
  const_value value = operand->get_const_value(&is_constant);
  EXPECT_FALSE(is_constant);
  EXPECT_EQ(boost::get<int64_t>(value), 0);
  EXPECT_EQ(operand->get_type(), nullptr);
  EXPECT_EQ(operand->get_offset(), 0u);
}

// Records with code 284 are skipped. Code made of nothing else prints as an empty string, without
// even a line break; each other record starts with a line break and the indent, so four records of
// which two are marks give two lines.
TEST(Operand, PrintLeavesOptimisationMarksOut) {
  auto operand = std::make_shared<FakeOperand>(1, 1);
  operand->set_code({Record(284, 0, 0)});
  EXPECT_EQ(operand->print(2), "");
  operand->set_code({Record(284, 0, 0), Record(64, kModeLiteral, 5), Record(284, 0, 2),
                     Record(197, 0, 0)});
  EXPECT_EQ(operand->print(2), "\n  instr 0x5[0] -> W\n  instr nop");
}

TEST(Operand, CopyTakesNewIdAndRedirectsItsCode) {
  auto source = std::make_shared<FakeOperand>("s", 2, 7);
  source->set_code({Record(96, kModeVariable, 5), Record(64, kModeLiteral, 5)});
  source->set_dimensions({3, 4});
  source->set_bitfield_width(3);
  source->set_bitfield_offset(5);
  source->MakeIndirect();
  SCloneMap clones;
  // Must be in the map before the copy is made, because the copy constructor rewrites the code as
  // it copies. Of the two records holding 5, the variable one becomes 55 and the literal one stays
  // 5. The source's own code is left alone.
  clones.Set(5, 55);
  auto copy = std::make_shared<FakeOperand>(*source, clones);
  EXPECT_NE(copy->get_id(), source->get_id());
  EXPECT_EQ(copy->get_name(), "s");
  EXPECT_EQ(copy->get_source_line(), 7u);
  EXPECT_EQ(copy->get_dimensions(), (Dimensions{3, 4}));
  EXPECT_EQ(copy->get_bitfield_width(), 3u);
  EXPECT_EQ(copy->get_bitfield_offset(), 5u);
  EXPECT_TRUE(copy->is_indirect());
  InstrList code = copy->get_code();
  ASSERT_EQ(code.size(), 2u);
  EXPECT_EQ(code[0].operand, 55u);
  EXPECT_EQ(code[1].operand, 5u);
  EXPECT_EQ(source->get_code()[0].operand, 5u);
}

TEST(Operand, AppendOperandCode) {
  auto source = std::make_shared<FakeOperand>(1, 1);
  auto target = std::make_shared<FakeOperand>(1, 1);
  AppendOperandCode(*source, target.get());
  EXPECT_TRUE(target->get_code().empty());
  source->set_code({Record(197, 0, 0)});
  target->set_code({Record(200, 0, 0)});
  AppendOperandCode(*source, target.get());
  ASSERT_EQ(target->get_code().size(), 2u);
  EXPECT_EQ(target->get_code()[1].code, 197u);
  // Source and target may be the same operand. Its two records must become four, so the code has
  // to be read whole before the target grows.
  AppendOperandCode(*target, target.get());
  EXPECT_EQ(target->get_code().size(), 4u);
}

TEST(Operand, WrittenFlagPolicy) {
  CLValuePolicy policy;
  EXPECT_FALSE(policy.get_written());
  policy.store_written(true);
  EXPECT_TRUE(policy.get_written());
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix

namespace tarvix {
namespace halcyra {
namespace {

// An operand that generates once, counting its generations.
class OnceOperand : public COperand {
 public:
  explicit OnceOperand(std::function<bool(OnceOperand*)> body)
      : COperand(1, 1), body_(std::move(body)) {}
  int get_kind() const override { return kCodeOperand; }
  bool generate(const std::shared_ptr<IContext>&, const std::shared_ptr<CScope>&, bool,
                const DatatypePtr&) override {
    // The guard runs the body for one caller and gives its result to the others. The count is
    // raised inside the guarded part and before body_, so a body that throws is counted too.
    return guard_.Run(class_lock_, *this, [this] {
      runs.fetch_add(1);
      return body_(this);
    });
  }
  std::atomic<int> runs{0};

 private:
  std::function<bool(OnceOperand*)> body_;
  ObjectLock class_lock_;
  SOperandGeneration guard_;
};

bool Generate(const std::shared_ptr<OnceOperand>& operand) {
  return operand->generate(nullptr, nullptr, false, nullptr);
}

// The pause holds the first generation open while the other threads arrive and wait for it. All
// eight get the one result, and a later call gets it again without a new run; a failure is
// remembered in the same way and not retried.
TEST(OperandGeneration, OnceForEightThreadsAndFailureRemembered) {
  for (bool outcome : {true, false}) {
    auto operand = std::make_shared<OnceOperand>([outcome](OnceOperand*) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return outcome;
    });
    // One int per thread, with -1 for no answer yet. A vector of bool would pack the answers into
    // shared bytes, and threads writing neighbouring ones would race.
    std::vector<int> answers(8, -1);
    std::vector<std::thread> threads;
    for (auto& answer : answers)
      threads.emplace_back([&] { answer = Generate(operand) ? 1 : 0; });
    for (auto& t : threads) t.join();
    EXPECT_EQ(operand->runs.load(), 1);
    for (int answer : answers) EXPECT_EQ(answer, outcome ? 1 : 0);
    EXPECT_EQ(Generate(operand), outcome);
    EXPECT_EQ(operand->runs.load(), 1);
  }
}

// The thread that runs the body gets the exception itself, while the other seven get false,
// whether they waited or came later: 1 thrown and 7 failed from a single run.
TEST(OperandGeneration, ThrowingGenerationReleasesWaitersWithFailure) {
  auto operand = std::make_shared<OnceOperand>([](OnceOperand*) -> bool {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    throw std::string("generation failed");
  });
  std::atomic<int> thrown{0}, failed{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] {
      // An exception that leaves a thread's function ends the whole program, so it has to be
      // caught and counted in here.
      try {
        if (!Generate(operand)) failed.fetch_add(1);
      } catch (const std::string&) {
        thrown.fetch_add(1);
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(thrown.load(), 1);
  EXPECT_EQ(failed.load(), 7);
  EXPECT_EQ(operand->runs.load(), 1);
}

// The body asks for the generation it is itself part of, which could never finish if it waited.
// The guard notices this and throws a std::string, which passes out through the outer call as
// well.
TEST(OperandGeneration, WaitingForItsOwnGenerationIsAnError) {
  auto operand = std::make_shared<OnceOperand>([](OnceOperand* self) { return self->generate(nullptr, nullptr, false, nullptr); });
  std::string text;
  try {
    Generate(operand);
  } catch (const std::string& thrown) {
    text = thrown;
  }
  EXPECT_NE(text.find("waits for its own generation"), std::string::npos) << text;
  EXPECT_FALSE(Generate(operand));  // recorded as failed, not left in generation
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
