/*
 * Checks the operation base class for its exact error texts, its generate-once guard under several
 * threads, and the dropping of a void call's result. Small fake operands and operations stand in
 * for real ones; the counting operation sends its body through the guard, so the run count shows
 * how often the guard let it in. Errors are thrown as strings, which a helper turns into values to
 * compare.
 */
#include "ir/operations/operation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "ir/operations/call_operation.h"

namespace tarvix {
namespace halcyra {
namespace {

class FakeOperand : public COperand {
 public:
  explicit FakeOperand(int kind = kNumOperand, std::shared_ptr<IOperation> operation = nullptr)
      : COperand(1, 1), kind_(kind), operation_(std::move(operation)) {}
  int get_kind() const override { return kind_; }
  bool generate(const std::shared_ptr<IContext>&, const std::shared_ptr<CScope>&, bool,
                const DatatypePtr&) override {
    return true;
  }
  std::shared_ptr<IOperation> get_operation() const override { return operation_; }

 private:
  int kind_;
  std::shared_ptr<IOperation> operation_;
};

// An operation without a generate body of its own.
class BareOperation : public IOperation {
 public:
  explicit BareOperation(const char* name = "bare") : IOperation(name) {}
  uint32_t get_source_file() const override { return 0; }
  uint16_t get_source_line() const override { return 0; }
  std::shared_ptr<IOperation> clone(SCloneMap&, const ScopePtr&) override { return nullptr; }
};

// Its body counts its runs and does what the test asks.
class CountingOperation : public BareOperation {
 public:
  // The body receives the operation itself, so that a test can call back into it while it is being
  // generated.
  explicit CountingOperation(std::function<OperandPtr(CountingOperation*)> body)
      : BareOperation("counting"), body_(std::move(body)) {}
  OperandPtr generate(const ContextPtr&, const ScopePtr&, bool, const OperandPtr&) override {
    return GenerateOnce([this] {
      // Counted before the body starts, so a run that throws or returns nothing counts too.
      runs.fetch_add(1);
      return body_(this);
    });
  }
  std::atomic<int> runs{0};

 private:
  std::function<OperandPtr(CountingOperation*)> body_;
};

// Catches strings only: any other exception passes through, and on a thread of its own would end
// the process. The marker text makes a missing throw fail the comparison.
std::string Thrown(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::string& text) {
    return text;
  }
  return "<nothing thrown>";
}

TEST(Operation, ThrownTexts) {
  auto operation = std::make_shared<BareOperation>();
  EXPECT_EQ(Thrown([&] { operation->SetOp(nullptr, 0); }),
            "'IOperation::SetOp' index 0 out of bounds, _opList.size = 0");
  EXPECT_EQ(Thrown([&] { operation->AddOperand(nullptr); }),
            "'IOperation::AddOperand' operates on NULL operand");
  EXPECT_EQ(Thrown([&] { operation->generate(nullptr, nullptr, false, nullptr); }),
            "unexpected call to IOperation::generate");
  // With one operand, index 1 is the first one out of range; -1 must be reported as a negative
  // number, not wrapped to a large unsigned one.
  operation->AddOperand(std::make_shared<FakeOperand>());
  EXPECT_EQ(Thrown([&] { operation->SetOp(nullptr, 1); }),
            "'IOperation::SetOp' index 1 out of bounds, _opList.size = 1");
  EXPECT_EQ(Thrown([&] { operation->SetOp(nullptr, -1); }),
            "'IOperation::SetOp' index -1 out of bounds, _opList.size = 1");
  operation->SetOp(nullptr, 0);  // an empty pointer is accepted
  EXPECT_EQ(operation->get_operands().front(), nullptr);
}

TEST(Operation, SetResultKeepsTheSameOperand) {
  auto operation = std::make_shared<BareOperation>();
  auto operand = std::make_shared<FakeOperand>();
  EXPECT_EQ(operation->SetResult(operand), operand);
  EXPECT_EQ(operation->SetResult(operand), operand);
  EXPECT_EQ(operation->GetResult(), operand);
}

TEST(Operation, GeneratedOnceByEightThreads) {
  auto result = std::make_shared<FakeOperand>();
  auto operation = std::make_shared<CountingOperation>([&](CountingOperation*) {
    // Keeps the first run busy long enough for the other threads to arrive during it; without the
    // pause they might only read a finished result.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return result;
  });
  // Sized up front and never resized, so each thread writes its own slot through a reference that
  // stays valid.
  std::vector<OperandPtr> got(8);
  std::vector<std::thread> threads;
  for (auto& slot : got)
    threads.emplace_back([&] { slot = operation->generate(nullptr, nullptr, false, nullptr); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(operation->runs.load(), 1);
  for (const auto& r : got) EXPECT_EQ(r, result);
  EXPECT_TRUE(operation->generation_done());
}

TEST(Operation, EmptyResultIsGeneratedAgain) {
  // An empty operand is not remembered as a result, so three calls give three runs.
  auto operation = std::make_shared<CountingOperation>([](CountingOperation*) { return nullptr; });
  for (int i = 0; i < 3; ++i) EXPECT_EQ(operation->generate(nullptr, nullptr, false, nullptr), nullptr);
  EXPECT_EQ(operation->runs.load(), 3);
}

TEST(Operation, ThrowingBodyReleasesEveryWaiter) {
  // The return type is spelled out because a body that only throws would be deduced as void, which
  // the stored function type does not accept.
  auto operation = std::make_shared<CountingOperation>([](CountingOperation*) -> OperandPtr {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    throw std::string("body failed");
  });
  std::atomic<int> thrown{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] {
      if (Thrown([&] { operation->generate(nullptr, nullptr, false, nullptr); }) == "body failed")
        thrown.fetch_add(1);
    });
  for (auto& t : threads) t.join();
  // Every thread came back; each found the empty result and tried itself.
  EXPECT_EQ(thrown.load(), 8);
  EXPECT_EQ(operation->runs.load(), 8);
  // Done means that no run is in progress, not that there is a result: here all eight runs failed.
  EXPECT_TRUE(operation->generation_done());
}

TEST(Operation, WaitingForItsOwnGenerationIsAnError) {
  // The nested call comes from the thread that is already generating, so waiting would never end.
  // It has its own error text, distinct from that of a wait that ran out of time.
  auto operation = std::make_shared<CountingOperation>([](CountingOperation* self) {
    return self->generate(nullptr, nullptr, false, nullptr);
  });
  std::string text = Thrown([&] { operation->generate(nullptr, nullptr, false, nullptr); });
  EXPECT_NE(text.find("'counting'"), std::string::npos) << text;
  EXPECT_NE(text.find("waits for its own generation"), std::string::npos) << text;
  EXPECT_TRUE(operation->generation_done());
}

TEST(Operation, WaitPastTheLimitIsAnError) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  auto result = std::make_shared<FakeOperand>();
  auto operation = std::make_shared<CountingOperation>([&](CountingOperation*) {
    released.wait();
    return result;
  });
  // The loop after this lets the new thread enter the body first. Otherwise the main thread's call
  // could run the body itself and block on the promise that only it fulfils.
  std::thread first([&] { operation->generate(nullptr, nullptr, false, nullptr); });
  while (!operation->generation_started()) std::this_thread::yield();
  // The limit is static and so shared by every operation; it is set back to ten minutes below so
  // that later tests don't inherit 30 ms.
  IOperation::SetGenerationWaitLimit(std::chrono::milliseconds(30));
  std::string text = Thrown([&] { operation->generate(nullptr, nullptr, false, nullptr); });
  IOperation::SetGenerationWaitLimit(std::chrono::minutes(10));
  // Must precede the join, since the first thread stays blocked in the body until then.
  release.set_value();
  first.join();
  EXPECT_NE(text.find("gave up waiting for the generation of operation 'counting'"),
            std::string::npos)
      << text;
  // A waiter that gave up leaves the running generation intact: its result is kept, and this call
  // adds no second run.
  EXPECT_EQ(operation->generate(nullptr, nullptr, false, nullptr), result);
  EXPECT_EQ(operation->runs.load(), 1);
}

TEST(Operation, VoidCallResultIsDropped) {
  auto call = std::make_shared<CCallOperation>(std::make_shared<FakeOperand>(kIdOperand),
                                               std::vector<TemplateArgument>{}, 1, 1);
  // The same code operand is dropped while its call has no result and kept once the call has one.
  auto code = std::make_shared<FakeOperand>(kCodeOperand, call);
  EXPECT_EQ(DropVoidCallResult(code), nullptr);
  call->SetResult(std::make_shared<FakeOperand>());
  EXPECT_EQ(DropVoidCallResult(code), code);
  // This operation has no result either, but it is not a call, so its code operand is kept.
  auto other = std::make_shared<FakeOperand>(kCodeOperand, std::make_shared<BareOperation>("jump"));
  EXPECT_EQ(DropVoidCallResult(other), other);
  EXPECT_EQ(DropVoidCallResult(nullptr), nullptr);
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
