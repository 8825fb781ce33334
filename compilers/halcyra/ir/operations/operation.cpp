/*
 * Keeps the operand list, the result and the generation state of an operation, and lets one thread
 * generate while others wait. generate() picks a generator by dynamic type and runs it through
 * GenerateOnce, which brackets the body with BeginGenerate and FinishGenerate. lock_ guards
 * operands and result, generation_lock_ only the decision who generates, and neither is held while
 * the body runs. Errors detected here are thrown as std::string.
 */
#include "ir/operations/operation.h"
#include "ir/operations/operation_generators.h"

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <mutex>
#include <sstream>
#include <utility>

#include "ir/operations/call_operation.h"
#include "ir/generation_wait.h"
#include "symbols/symbol_locks.h"

namespace tarvix {
namespace halcyra {

namespace {

using Shared = std::shared_lock<ObjectLock>;
using Unique = std::unique_lock<ObjectLock>;

}  // namespace

IOperation::IOperation(const char* name) : CNamedObject(name) {}

IOperation::IOperation(const IOperation& source, SCloneMap& clones, const ScopePtr& scope)
    : CNamedObject(source) {
  started_.store(source.started_.load());
  done_.store(source.done_.load());
  has_result_.store(source.has_result_.load());
  OperandList operands;
  OperandPtr result;
  {
    // One take of the lock; the clones below take locks of their own.
    Shared hold(source.lock_);
    operands = source.op_list_;
    result = source.result_;
  }
  for (const OperandPtr& operand : operands) {
    if (!operand) throw std::string("'IOperation::AddOperand' operates on NULL operand");
    OperandPtr clone = CloneOperand(operand, clones, scope);
    // No lock is needed on this list, since the object is still under construction.
    op_list_.push_back(clone);
    if (operand == result) result_ = clone;
  }
}

IOperation::~IOperation() = default;

std::string IOperation::dump(uint16_t) const { return std::string(); }

void IOperation::SetOp(OperandPtr operand, int index) {
  Unique hold(lock_);
  // With three entries, index 2 replaces the last one and index 3 or -1 throws.
  if (op_list_.empty() || index < 0 || size_t(index) >= op_list_.size())
    throw "'IOperation::SetOp' index " + std::to_string(index) +
        " out of bounds, _opList.size = " + std::to_string(op_list_.size());
  op_list_[size_t(index)] = std::move(operand);
}

OperandPtr IOperation::generate(const ContextPtr& context, const ScopePtr& scope, bool flag,
                                const OperandPtr& operand) {
  OperationGenerator generator;
  // A type without a generator throws before the guard is entered, so the generation state stays
  // untouched.
  if (!FindOperationGenerator(std::type_index(typeid(*this)), &generator))
    throw std::string("unexpected call to IOperation::generate");
  return GenerateOnce([&] { return generator(*this, context, scope, flag, operand); });
}

DatatypePtr IOperation::get_result_type(const ScopePtr&) const { return nullptr; }

void IOperation::AddOperand(OperandPtr operand) {
  if (!operand) throw std::string("'IOperation::AddOperand' operates on NULL operand");
  Unique hold(lock_);
  op_list_.push_back(std::move(operand));
}

bool IOperation::HasNoOperands() const {
  Shared hold(lock_);
  return op_list_.empty();
}

void IOperation::DropFirstOperands(uint32_t count) {
  Unique hold(lock_);
  // The count is clamped because erasing past the end is undefined: 5 on a list of three removes
  // three.
  op_list_.erase(op_list_.begin(), op_list_.begin() + std::min<size_t>(count, op_list_.size()));
}

OperandList IOperation::get_operands() const {
  Shared hold(lock_);
  // Returns a copy, so callers can iterate without the lock and do not see later changes.
  return op_list_;
}

OperandPtr IOperation::GetResult() const {
  Shared hold(lock_);
  return result_;
}

OperandPtr IOperation::SetResult(OperandPtr operand) {
  {
    Shared hold(lock_);
    // An unchanged result needs only the shared lock, so readers are not blocked.
    if (result_ == operand) return result_;
  }
  Unique hold(lock_);
  result_ = operand;
  return operand;
}

void IOperation::SetGenerationWaitLimit(std::chrono::milliseconds limit) {
  // The qualifier matters: unqualified, the name would find this member and recurse.
  halcyra::SetGenerationWaitLimit(limit);
}

std::string IOperation::Describe() const {
  std::ostringstream out;
  out << "'" << get_name() << "' (0x" << std::hex << get_id() << ")";
  return out.str();
}

bool IOperation::BeginGenerate(OperandPtr* result) {
  const std::thread::id self = std::this_thread::get_id();
  SGenerationWait wait;
  for (;;) {
    {
      Unique hold(generation_lock_);
      if (!started_.load() || (done_.load() && !has_result_.load())) {
        // The first generation, or a new one after an empty result: this
        // thread alone runs the body until it finishes.
        started_.store(1);
        done_.store(0);
        generating_thread_.store(self);
        return true;
      }
      // Without this check, a body that reaches its own operation would wait for itself until the
      // limit expires.
      if (!done_.load() && generating_thread_.load() == self)
        throw "operation " + Describe() + " waits for its own generation";
    }
    if (done_.load()) break;
    // Polls with generation_lock_ released, then loops to decide again under it, because the
    // finished generation may have been empty and this thread may have to take over.
    while (!done_.load()) {
      if (wait.Expired()) throw "gave up waiting for the generation of operation " + Describe();
      wait.Pause();
    }
  }
  *result = GetResult();
  // Emptied again by a generation that began after this wait: start over.
  if (!*result) return BeginGenerate(result);
  return false;
}

void IOperation::FinishGenerate(const OperandPtr& result) {
  SetResult(result);
  // Must precede done_, since BeginGenerate trusts this flag once it sees done_ set.
  has_result_.store(result ? 1 : 0);
  generating_thread_.store(std::thread::id());
  // Stored last: a waiter that sees it reads the published result.
  done_.store(1);
}

OperandPtr IOperation::GenerateOnce(const std::function<OperandPtr()>& body) {
  OperandPtr published;
  if (!BeginGenerate(&published)) return DropVoidCallResult(published);
  OperandPtr result;
  try {
    result = body();
  } catch (...) {
    // Publishing an empty result wakes the waiters, and the next caller runs the body again; the
    // exception itself reaches only this caller.
    FinishGenerate(nullptr);
    throw;
  }
  FinishGenerate(result);
  return result;
}

OperandPtr DropVoidCallResult(const OperandPtr& result) {
  if (!result || result->get_kind() != kCodeOperand) return result;
  // A code operand whose operation is not a call passes through unchanged.
  auto call = std::dynamic_pointer_cast<CCallOperation>(result->get_operation());
  if (call && !call->GetResult()) return nullptr;
  return result;
}

}  // namespace halcyra
}  // namespace tarvix
