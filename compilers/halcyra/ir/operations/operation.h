// The root of every node of the intermediate representation that does
// something: operators, calls, jumps, labels, messages. Code generation runs
// on several threads at once; an operation reachable from two places is
// generated once and every later caller gets the published result.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "ir/clone_map.h"
#include "symbols/object_root.h"
#include "ir/operands/operand.h"

namespace tarvix {
namespace halcyra {

// A vector: a deque allocates a block of its own even while it is empty,
// and every operation holds a list.
using OperandList = std::vector<OperandPtr>;

class IOperation : public CNamedObject, public std::enable_shared_from_this<IOperation> {
 public:
  using ContextPtr = std::shared_ptr<IContext>;
  using ScopePtr = std::shared_ptr<CScope>;

  explicit IOperation(const char* name);
  IOperation(const IOperation&) = delete;
  IOperation& operator=(const IOperation&) = delete;
  ~IOperation() override;

  virtual std::string dump(uint16_t indent) const;
  virtual uint32_t get_source_file() const = 0;
  virtual uint16_t get_source_line() const = 0;
  // Replaces entry `index` of the generated operands.
  virtual void SetOp(OperandPtr operand, int index);
  virtual bool is_conditional() const { return false; }
  virtual int is_assignment_family() const { return 0; }
  virtual OperandPtr generate(const ContextPtr& context, const ScopePtr& scope, bool flag,
                              const OperandPtr& operand);
  virtual bool is_short_circuit() const { return false; }
  virtual std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) = 0;
  virtual DatatypePtr get_result_type(const ScopePtr& scope) const;

  // Registers an operand the generation made; the operation owns it.
  void AddOperand(OperandPtr operand);
  OperandList get_operands() const;
  bool HasNoOperands() const;
  // Removes the first `count` generated operands (at most all of them).
  void DropFirstOperands(uint32_t count);
  OperandPtr GetResult() const;
  OperandPtr SetResult(OperandPtr operand);

  bool generation_started() const { return started_.load() != 0; }
  bool generation_done() const { return done_.load() != 0; }

  // The wait for another thread's generation ends with an internal error
  // after this long (the default is far beyond any real generation).
  static void SetGenerationWaitLimit(std::chrono::milliseconds limit);

 protected:
  // The copy every clone starts from: a new id and the source's name and
  // generation state; the generated operands are cloned, the clone of the
  // source's result becoming the result.
  IOperation(const IOperation& source, SCloneMap& clones, const ScopePtr& scope);

  // The generate-once guard every generate slot runs its body in, under
  // the operation's own generation lock. The first caller runs the body and
  // publishes its result; a caller that finds the operation in generation
  // waits for that result. A published empty result is generated again by
  // the next caller, one thread at a time. Every way out of the body, a
  // thrown text included, publishes a result and releases the waiters.
  OperandPtr GenerateOnce(const std::function<OperandPtr()>& body);

 private:
  // Answers true when the caller is to run the body; else the published
  // result is in *result.
  bool BeginGenerate(OperandPtr* result);
  void FinishGenerate(const OperandPtr& result);
  std::string Describe() const;

  OperandList op_list_;
  OperandPtr result_;
  std::atomic<uint8_t> started_{0};
  std::atomic<uint8_t> done_{0};
  std::atomic<uint8_t> has_result_{0};
  std::atomic<std::thread::id> generating_thread_{};
  mutable ObjectLock lock_;  // operands and result
  ObjectLock generation_lock_;  // the start of a generation
};

using OperationPtr = std::shared_ptr<IOperation>;

// A code operand standing for a call that produced no value gives no
// result to the callers that find the call generated.
OperandPtr DropVoidCallResult(const OperandPtr& result);

}  // namespace halcyra
}  // namespace tarvix
