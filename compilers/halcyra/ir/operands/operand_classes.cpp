/*
 * Implements operands whose value comes from somewhere else: an operation's result, the object
 * behind the file-select pointer, or the old value of a stepped operand. Code and post-fix
 * operands pass generation through a guard to free functions, and consumers then ask
 * get_value_operand for the outcome. Pointer fields are read and replaced under class_lock_, and
 * getters hand out shared pointers, so a caller's object survives a later release or replacement.
 * resolve_postfix_operand rewrites a post-fix operand whose old value is not needed.
 */
#include "ir/operands/operand_classes.h"

#include <mutex>
#include <shared_mutex>
#include <utility>

#include "ir/operations/operation_family.h"

namespace tarvix {
namespace halcyra {

namespace {

}  // namespace

CCodeOperand::CCodeOperand(OperationPtr operation, DatatypePtr type, uint32_t file, uint16_t line)
    : COperand(std::move(type), file, line), operation_(std::move(operation)) {}

CCodeOperand::CCodeOperand(const CCodeOperand& source, SCloneMap& clones,
                           const std::shared_ptr<CScope>& scope)
    : COperand(source, clones), SCountedOperand(source), operation_(source.get_operation()) {
  // Outside a whole clone the copy keeps the source's operation. Inside one, an operation already
  // copied is looked up first, so two operands sharing an operation still share its single copy
  // afterwards.
  if (IsWholeClone() && operation_) {
    if (auto copy = WholeCloneCopy(operation_.get())) {
      operation_ = std::static_pointer_cast<IOperation>(copy);
    } else {
      // The source pointer is kept because operation_ is overwritten by the clone, while the
      // record must be keyed by the original operation.
      const OperationPtr source_operation = operation_;
      operation_ = source_operation->clone(clones, scope);
      RecordWholeClone(source_operation.get(), operation_);
    }
  }
  store_written(source.get_written());
  clones.Set(source.get_id(), get_id());
}

bool CCodeOperand::set_written(bool written) {
  store_written(written);
  return true;
}

// Indirection is asked of the operation's result when there is one. The comparison with this stops
// endless recursion when the result is this very operand.
bool CCodeOperand::is_indirect() const {
  OperationPtr operation = get_operation();
  OperandPtr value = operation ? operation->GetResult() : nullptr;
  if (value && value.get() != this) return value->is_indirect();
  return COperand::is_indirect();
}

std::string CCodeOperand::print(uint16_t indent) const {
  OperationPtr operation = get_operation();
  std::string text = operation ? operation->dump(uint16_t(indent + 2)) : std::string();
  return text + COperand::print(uint16_t(indent + 2));
}

bool CCodeOperand::generate(const std::shared_ptr<IContext>& context,
                            const std::shared_ptr<CScope>& scope, bool write,
                            const DatatypePtr& expected) {
  // shared_from_this requires that a shared_ptr already owns the operand, so an instance on the
  // stack must not be generated.
  auto self = std::static_pointer_cast<CCodeOperand>(shared_from_this());
  return generation_.Run(class_lock_, *this, [&] {
    return GenerateCodeOperand(self, context, scope, write, expected);
  });
}

// Without an operation the operand is its own value. With one, the answer is the operation's
// result, which is null until a result has been set.
OperandPtr CCodeOperand::get_value_operand() {
  OperationPtr operation = get_operation();
  if (!operation) return shared_from_this();
  return operation->GetResult();
}

std::shared_ptr<IOperation> CCodeOperand::get_operation() const {
  std::shared_lock<ObjectLock> hold(class_lock_);
  return operation_;
}

void CCodeOperand::release_operation() {
  std::unique_lock<ObjectLock> hold(class_lock_);
  operation_.reset();
}

CIndirectOperand::CIndirectOperand(DatatypePtr type, bool written, uint32_t file, uint16_t line)
    : COperand(std::move(type), file, line) {
  set_indirect(true);
  store_written(written);
}

CIndirectOperand::CIndirectOperand(const CIndirectOperand& source, SCloneMap& clones)
    : COperand(source, clones) {
  store_written(source.get_written());
  clones.Set(source.get_id(), get_id());
}

bool CIndirectOperand::set_written(bool written) {
  store_written(written);
  return true;
}

CPostFixOperand::CPostFixOperand(OperandPtr inner, int32_t direction, uint32_t file,
                                 uint16_t line)
    : COperand(file, line), direction_(direction), inner_(std::move(inner)) {}

OperandPtr CPostFixOperand::get_operand() const {
  std::shared_lock<ObjectLock> hold(class_lock_);
  return inner_;
}

void CPostFixOperand::SetResult(OperandPtr result) {
  std::unique_lock<ObjectLock> hold(class_lock_);
  result_ = std::move(result);
}

// The inner list is visited only while result_ is empty; visiting it later would present the same
// instructions twice.
void CPostFixOperand::visit_code(const std::function<void(InstrList&)>& visit) {
  COperand::visit_code(visit);
  // Once generated, the own code holds the inner operand's as well.
  if (get_value_operand()) return;
  if (OperandPtr inner = get_operand()) inner->visit_code(visit);
}

std::string CPostFixOperand::print(uint16_t indent) const { return "\n" + COperand::print(indent); }

bool CPostFixOperand::generate(const std::shared_ptr<IContext>& context,
                               const std::shared_ptr<CScope>& scope, bool write,
                               const DatatypePtr& expected) {
  auto self = std::static_pointer_cast<CPostFixOperand>(shared_from_this());
  return generation_.Run(class_lock_, *this, [&] {
    return GeneratePostFix(self, context, scope, write, expected);
  });
}

OperandPtr CPostFixOperand::get_value_operand() {
  std::shared_lock<ObjectLock> hold(class_lock_);
  return result_;
}

// Builds a fresh step on the same inner operand and leaves the post-fix operand untouched. A
// direction other than kDecrement gives an increment. A null operand fails the cast and comes back
// as null.
OperandPtr resolve_postfix_operand(const OperandPtr& operand) {
  auto postfix = std::dynamic_pointer_cast<CPostFixOperand>(operand);
  if (!postfix) return operand;
  OperationPtr step;
  if (postfix->direction() == CPostFixOperand::kDecrement)
    step = std::make_shared<CDecOperation>(postfix->get_operand());
  else
    step = std::make_shared<CIncOperation>(postfix->get_operand());
  return std::make_shared<CCodeOperand>(step, nullptr, postfix->get_source_file(),
                                        postfix->get_source_line());
}

}  // namespace halcyra
}  // namespace tarvix
