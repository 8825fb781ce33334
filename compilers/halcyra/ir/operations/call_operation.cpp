/*
 * Holds what is known of one call and prints it, for use by several threads at once. Two
 * process-wide reader-writer locks guard the mutable state: one for the signature fields of all
 * calls, one for the function, pointer, callee and argument fields. Getters hand out copies taken
 * under a shared hold, so a caller works on them without a lock; setters take an exclusive one.
 * The two locks are not held together here, which leaves no lock order to respect.
 * std::shared_mutex is not recursive, so a method that holds one must not call another that takes
 * the same one.
 */
#include "ir/operations/call_operation.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <utility>

namespace tarvix {
namespace halcyra {

namespace {

// One lock serves all calls rather than one each, so copying a call needs just this hold,
// whichever object is the source.
std::shared_mutex& CallLock() {
  static std::shared_mutex lock;
  return lock;
}
std::shared_mutex& SignatureLock() {
  static std::shared_mutex lock;
  return lock;
}

using Shared = std::shared_lock<std::shared_mutex>;
using Unique = std::unique_lock<std::shared_mutex>;

// Null until SetFunctionTextFunction is called; until then dump falls back to the callee operand
// or the name.
std::atomic<FunctionTextFunction> g_function_text{nullptr};

}  // namespace

void SetFunctionTextFunction(FunctionTextFunction function) { g_function_text.store(function); }

CFunctionSignature::CFunctionSignature(std::string callee_name,
                                       std::vector<TemplateArgument> template_arguments)
    : callee_name_(std::move(callee_name)), template_arguments_(std::move(template_arguments)) {}

// The fields are assigned in the body because an initializer list would read the source before the
// lock is held. The new object needs no lock, as no other thread can see it yet.
CFunctionSignature::CFunctionSignature(const CFunctionSignature& source) {
  Shared hold(SignatureLock());
  callee_name_ = source.callee_name_;
  template_arguments_ = source.template_arguments_;
  return_type_ = source.return_type_;
}

std::string CFunctionSignature::GetCalleeName() const {
  Shared hold(SignatureLock());
  return callee_name_;
}

std::vector<TemplateArgument> CFunctionSignature::GetTemplateArguments() const {
  Shared hold(SignatureLock());
  return template_arguments_;
}

DatatypePtr CFunctionSignature::GetReturnType() const {
  Shared hold(SignatureLock());
  return return_type_;
}

void CFunctionSignature::SetReturnType(DatatypePtr type) {
  Unique hold(SignatureLock());
  return_type_ = std::move(type);
}

CCallOperation::CCallOperation(const OperandPtr& callee,
                               std::vector<TemplateArgument> template_arguments, uint32_t file,
                               uint16_t line)
    : IOperation("call"),
      CFunctionSignature(callee ? callee->get_name() : std::string(), std::move(template_arguments)),
      file_(file),
      line_(line) {
  // The initializer list runs before this test, which is why it checks callee for null itself
  // before asking for the name.
  if (!callee) throw std::string("CCallOperation::CCallOperation operates on NULL callee");
  if (callee->get_kind() != kIdOperand) callee_ = callee;
}

CCallOperation::CCallOperation(const CCallOperation& source, SCloneMap& clones,
                               const ScopePtr& scope)
    : IOperation(source, clones, scope), CFunctionSignature(source), file_(source.file_),
      line_(source.line_) {
  // The signature base has already taken and released its own lock. Function, pointer variable,
  // callee and type are shared with the source, not cloned through the map; file_ and line_ are
  // const and need no lock.
  Shared hold(CallLock());
  function_ = source.function_;
  pointer_var_ = source.pointer_var_;
  callee_ = source.callee_;
  pointer_type_ = source.pointer_type_;
}

void CCallOperation::AddArgument(OperandPtr argument) {
  Unique hold(CallLock());
  arguments_.push_back(std::move(argument));
}

std::vector<OperandPtr> CCallOperation::GetArguments() const {
  Shared hold(CallLock());
  return arguments_;
}

OperandPtr CCallOperation::GetArgument(int32_t index) const {
  Shared hold(CallLock());
  // An index outside the list gives null instead of throwing: with two arguments, both 2 and -1
  // do.
  if (index < 0 || size_t(index) >= arguments_.size()) return nullptr;
  return arguments_[size_t(index)];
}

uint32_t CCallOperation::GetArgumentCount() const {
  Shared hold(CallLock());
  return uint32_t(arguments_.size());
}

std::shared_ptr<CFunction> CCallOperation::GetFunction() const {
  Shared hold(CallLock());
  // Null when no function was set, and also once the function it pointed to has been destroyed.
  return function_.lock();
}

void CCallOperation::SetFunction(std::shared_ptr<CFunction> function) {
  Unique hold(CallLock());
  function_ = std::move(function);
}

OperandPtr CCallOperation::GetCallee() const {
  Shared hold(CallLock());
  return callee_;
}

std::shared_ptr<CVar> CCallOperation::GetPointerVar() const {
  Shared hold(CallLock());
  return pointer_var_;
}

DatatypePtr CCallOperation::GetPointerType() const {
  Shared hold(CallLock());
  return pointer_type_;
}

void CCallOperation::SetPointerCall(std::shared_ptr<CVar> pointer_var, OperandPtr callee,
                                    DatatypePtr type) {
  // All three fields are replaced in one hold, including a callee kept by the constructor; a null
  // argument clears its field.
  Unique hold(CallLock());
  pointer_var_ = std::move(pointer_var);
  callee_ = std::move(callee);
  pointer_type_ = std::move(type);
}

std::string CCallOperation::dump(uint16_t indent) const {
  std::shared_ptr<CFunction> function;
  OperandPtr callee;
  {
    // Read under one take; the texts below take locks of their own.
    Shared hold(CallLock());
    // The strong pointer keeps the function alive after the lock is released, while its text is
    // being made.
    function = function_.lock();
    callee = callee_;
  }
  std::string callee_part;
  // Loaded once, so the pointer tested is the one called.
  FunctionTextFunction function_text = g_function_text.load();
  if (function && function_text)
    callee_part = function_text(*function, indent);
  else if (callee)
    callee_part = callee->print(indent);
  else
    callee_part = GetCalleeName();
  // The indent goes before "call" only. The callee's printer gets the indent to apply itself,
  // while a bare name stays at the margin: indent 2 and name f give "  call \nf\n".
  return std::string(indent, ' ') + "call \n" + callee_part + "\n";
}

std::shared_ptr<IOperation> CCallOperation::clone(SCloneMap& clones, const ScopePtr& scope) {
  return std::make_shared<CCallOperation>(*this, clones, scope);
}

}  // namespace halcyra
}  // namespace tarvix
