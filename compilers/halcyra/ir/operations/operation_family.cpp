#include "ir/operations/operation_family.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <utility>

#include "ir/operands/operand.h"
#include "ir/read_mostly_lock.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

// An operation's input: shared with the source, as the generated state's
// copies need; a copy of its own in a whole clone.
OperandPtr Input(const OperandPtr& operand, SCloneMap& clones,
                 const IOperation::ScopePtr& scope) {
  return IsWholeClone() && operand ? CloneOperand(operand, clones, scope) : operand;
}

// One lock per family guards the input operands of all its objects.
ReadMostlyLock& UnaryLock() {
  static ReadMostlyLock lock;
  return lock;
}
ReadMostlyLock& BinaryLock() {
  static ReadMostlyLock lock;
  return lock;
}
ReadMostlyLock& LValueLock() {
  static ReadMostlyLock lock;
  return lock;
}
ReadMostlyLock& TernaryLock() {
  static ReadMostlyLock lock;
  return lock;
}
ReadMostlyLock& MemberLock() {
  static ReadMostlyLock lock;
  return lock;
}
ReadMostlyLock& NamespaceLock() {
  static ReadMostlyLock lock;
  return lock;
}
ReadMostlyLock& ReturnLock() {
  static ReadMostlyLock lock;
  return lock;
}

using Shared = std::shared_lock<ReadMostlyLock>;
using Unique = std::unique_lock<ReadMostlyLock>;

OperandPtr Read(ReadMostlyLock& lock, const OperandPtr& field) {
  Shared hold(lock);
  return field;
}

std::atomic<DatatypeTextFunction> g_datatype_text{nullptr};

std::string Indent(uint16_t n) { return std::string(n, ' '); }

std::string OperandText(const OperandPtr& operand) {
  return operand ? operand->print(0) : std::string();
}

}  // namespace

// ---- One operand -------------------------------------------------------------

CUnaryOperation::CUnaryOperation(const char* name, OperandPtr operand)
    : IOperation(name), operand_(std::move(operand)) {}

CUnaryOperation::CUnaryOperation(const CUnaryOperation& source, SCloneMap& clones,
                                 const ScopePtr& scope)
    : IOperation(source, clones, scope), operand_(Input(source.GetOperand(), clones, scope)) {}

OperandPtr CUnaryOperation::GetOperand() const { return Read(UnaryLock(), operand_); }

void CUnaryOperation::SetOperand(OperandPtr operand) {
  Unique hold(UnaryLock());
  operand_ = std::move(operand);
}

uint32_t CUnaryOperation::get_source_file() const {
  OperandPtr operand = GetOperand();
  return operand ? operand->get_source_file() : 0;
}

uint16_t CUnaryOperation::get_source_line() const {
  OperandPtr operand = GetOperand();
  return operand ? operand->get_source_line() : 0;
}

// ---- Two operands ------------------------------------------------------------

CBinaryOperation::CBinaryOperation(const char* name, OperandPtr left, OperandPtr right)
    : IOperation(name), left_(std::move(left)), right_(std::move(right)) {
  if (!left_ || !right_)
    throw std::string("CBinaryOperation::CBinaryOperation operates on NULL operand");
}

CBinaryOperation::CBinaryOperation(const CBinaryOperation& source, SCloneMap& clones,
                                   const ScopePtr& scope)
    : IOperation(source, clones, scope),
      left_(Input(source.GetLeft(), clones, scope)),
      right_(Input(source.GetRight(), clones, scope)) {}

OperandPtr CBinaryOperation::GetLeft() const { return Read(BinaryLock(), left_); }
OperandPtr CBinaryOperation::GetRight() const { return Read(BinaryLock(), right_); }

void CBinaryOperation::SetLeft(OperandPtr operand) {
  Unique hold(BinaryLock());
  left_ = std::move(operand);
}

void CBinaryOperation::SetRight(OperandPtr operand) {
  Unique hold(BinaryLock());
  right_ = std::move(operand);
}

uint32_t CBinaryOperation::get_source_file() const {
  OperandPtr left = GetLeft();
  return left ? left->get_source_file() : 0;
}

uint16_t CBinaryOperation::get_source_line() const {
  OperandPtr left = GetLeft();
  return left ? left->get_source_line() : 0;
}

// ---- Written and read operands -----------------------------------------------

CBinaryLValueOperation::CBinaryLValueOperation(const char* name, OperandPtr left,
                                               OperandPtr right)
    : IOperation(name), left_(std::move(left)), right_(std::move(right)) {
  if (right_) right_->set_written(false);
  if (left_) left_->set_written(true);
}

CBinaryLValueOperation::CBinaryLValueOperation(const CBinaryLValueOperation& source,
                                               SCloneMap& clones, const ScopePtr& scope)
    : IOperation(source, clones, scope),
      left_(Input(source.GetLeft(), clones, scope)),
      right_(Input(source.GetRight(), clones, scope)) {}

OperandPtr CBinaryLValueOperation::GetLeft() const { return Read(LValueLock(), left_); }
OperandPtr CBinaryLValueOperation::GetRight() const { return Read(LValueLock(), right_); }

void CBinaryLValueOperation::Store(OperandPtr* field, OperandPtr operand, bool written) {
  if (operand) operand->set_written(written);
  // A first operand is registered as one this operation owns.
  if (!Read(LValueLock(), *field)) AddOperand(operand);
  Unique hold(LValueLock());
  *field = std::move(operand);
}

void CBinaryLValueOperation::SetLeft(OperandPtr operand) { Store(&left_, std::move(operand), true); }
void CBinaryLValueOperation::SetRight(OperandPtr operand) {
  Store(&right_, std::move(operand), false);
}

uint32_t CBinaryLValueOperation::get_source_file() const {
  OperandPtr left = GetLeft();
  return left ? left->get_source_file() : 0;
}

uint16_t CBinaryLValueOperation::get_source_line() const {
  OperandPtr left = GetLeft();
  return left ? left->get_source_line() : 0;
}

// ---- Dumps of the mechanical families ----------------------------------------

std::string FamilyDump(const CUnaryOperation&, const SOperatorTraits& traits, uint16_t indent) {
  return Indent(indent) + traits.dump + (traits.newline ? "\n" : "");
}

std::string FamilyDump(const CBinaryOperation&, const SOperatorTraits&, uint16_t) {
  return std::string();
}

std::string FamilyDump(const CAssignLValueOperation& operation, const SOperatorTraits& traits,
                       uint16_t) {
  return OperandText(operation.GetLeft()) + traits.dump + OperandText(operation.GetRight());
}

// ---- Classes with fields of their own ----------------------------------------

CDerefFromOperation::CDerefFromOperation(OperandPtr written, OperandPtr read)
    : CBinaryLValueOperation("operator*", std::move(written), std::move(read)) {}
CDerefFromOperation::CDerefFromOperation(const CDerefFromOperation& source,
                                         SCloneMap& clones, const ScopePtr& scope)
    : CBinaryLValueOperation(source, clones, scope) {}
std::string CDerefFromOperation::dump(uint16_t indent) const {
  return Indent(indent) + "copy_from*";
}
std::shared_ptr<IOperation> CDerefFromOperation::clone(SCloneMap& clones,
                                                       const ScopePtr& scope) {
  return std::make_shared<CDerefFromOperation>(*this, clones, scope);
}

CDerefToOperation::CDerefToOperation(OperandPtr written, OperandPtr read)
    : CBinaryLValueOperation("operator*", std::move(written), std::move(read)) {}
CDerefToOperation::CDerefToOperation(const CDerefToOperation& source, SCloneMap& clones,
                                     const ScopePtr& scope)
    : CBinaryLValueOperation(source, clones, scope) {}
std::string CDerefToOperation::dump(uint16_t indent) const {
  return Indent(indent) + "copy_from*";
}
std::shared_ptr<IOperation> CDerefToOperation::clone(SCloneMap& clones,
                                                     const ScopePtr& scope) {
  return std::make_shared<CDerefToOperation>(*this, clones, scope);
}

CSizeofOperation::CSizeofOperation(OperandPtr operand, int32_t underscore_form)
    : CUnaryOperation("sizeof", std::move(operand)), underscore_form_(underscore_form) {}
CSizeofOperation::CSizeofOperation(const CSizeofOperation& source, SCloneMap& clones,
                                   const ScopePtr& scope)
    : CUnaryOperation(source, clones, scope), underscore_form_(source.underscore_form_) {}
std::string CSizeofOperation::dump(uint16_t indent) const {
  return Indent(indent) + (underscore_form_ ? "_sizeof( " : "sizeof( ") + " )";
}
std::shared_ptr<IOperation> CSizeofOperation::clone(SCloneMap& clones,
                                                    const ScopePtr& scope) {
  return std::make_shared<CSizeofOperation>(*this, clones, scope);
}

void SetDatatypeTextFunction(DatatypeTextFunction function) { g_datatype_text.store(function); }

CCastOperation::CCastOperation(OperandPtr operand, DatatypePtr target_type, bool written_volatile)
    : CUnaryOperation("(cast)", std::move(operand)),
      target_type_(std::move(target_type)),
      written_volatile_(written_volatile) {}
CCastOperation::CCastOperation(const CCastOperation& source, SCloneMap& clones,
                               const ScopePtr& scope)
    : CUnaryOperation(source, clones, scope),
      target_type_(source.target_type_),
      written_volatile_(source.written_volatile_) {}
std::string CCastOperation::dump(uint16_t) const {
  DatatypeTextFunction text = g_datatype_text.load();
  if (!target_type_ || !text) return "(???)";
  return "(" + text(*target_type_, 0) + ")";
}
std::shared_ptr<IOperation> CCastOperation::clone(SCloneMap& clones,
                                                  const ScopePtr& scope) {
  return std::make_shared<CCastOperation>(*this, clones, scope);
}

CIndexOperation::CIndexOperation(OperandPtr indexed, std::vector<OperandPtr> indexes)
    : CUnaryOperation("operator[]", std::move(indexed)), indexes_(std::move(indexes)) {}
CIndexOperation::CIndexOperation(const CIndexOperation& source, SCloneMap& clones,
                                 const ScopePtr& scope)
    : CUnaryOperation(source, clones, scope) {
  // The indexes are the copy's own: each is cloned, in order.
  for (const OperandPtr& index : source.GetIndexes())
    indexes_.push_back(CloneOperand(index, clones, scope));
}
std::vector<OperandPtr> CIndexOperation::GetIndexes() const {
  Shared hold(UnaryLock());
  return indexes_;
}
std::string CIndexOperation::dump(uint16_t indent) const { return Indent(indent); }
std::shared_ptr<IOperation> CIndexOperation::clone(SCloneMap& clones,
                                                   const ScopePtr& scope) {
  return std::make_shared<CIndexOperation>(*this, clones, scope);
}

CBreakOperation::CBreakOperation(uint32_t file, uint16_t line)
    : IOperation("break"), file_(file), line_(line) {}
CBreakOperation::CBreakOperation(const CBreakOperation& source, SCloneMap& clones,
                                 const ScopePtr& scope)
    : IOperation(source, clones, scope), file_(source.file_), line_(source.line_) {}
std::string CBreakOperation::dump(uint16_t indent) const { return Indent(indent) + "break\n"; }
std::shared_ptr<IOperation> CBreakOperation::clone(SCloneMap& clones,
                                                   const ScopePtr& scope) {
  return std::make_shared<CBreakOperation>(*this, clones, scope);
}

CContinueOperation::CContinueOperation(uint32_t file, uint16_t line)
    : IOperation("continue"), file_(file), line_(line) {}
CContinueOperation::CContinueOperation(const CContinueOperation& source,
                                       SCloneMap& clones, const ScopePtr& scope)
    : IOperation(source, clones, scope), file_(source.file_), line_(source.line_) {}
std::string CContinueOperation::dump(uint16_t indent) const {
  return Indent(indent) + "continue\n";
}
std::shared_ptr<IOperation> CContinueOperation::clone(SCloneMap& clones,
                                                      const ScopePtr& scope) {
  return std::make_shared<CContinueOperation>(*this, clones, scope);
}

CReturnOperation::CReturnOperation(uint32_t file, uint16_t line, bool interrupt)
    : IOperation("return"), file_(file), line_(line), interrupt_(interrupt) {}
CReturnOperation::CReturnOperation(OperandPtr value, uint32_t file, uint16_t line,
                                   bool interrupt)
    : IOperation("return"), value_(std::move(value)), file_(file), line_(line),
      interrupt_(interrupt) {}
CReturnOperation::CReturnOperation(const CReturnOperation& source, SCloneMap& clones,
                                   const ScopePtr& scope)
    : IOperation(source, clones, scope), value_(source.GetValue()), file_(source.file_),
      line_(source.line_), interrupt_(source.interrupt_) {}
OperandPtr CReturnOperation::GetValue() const { return Read(ReturnLock(), value_); }
std::string CReturnOperation::dump(uint16_t indent) const {
  std::string text = Indent(indent) + "return\n";
  if (OperandPtr value = GetValue()) text += " " + value->print(indent) + "\n";
  return text;
}
std::shared_ptr<IOperation> CReturnOperation::clone(SCloneMap& clones,
                                                    const ScopePtr& scope) {
  return std::make_shared<CReturnOperation>(*this, clones, scope);
}

CTernaryOperation::CTernaryOperation(OperandPtr condition, OperandPtr true_value,
                                     OperandPtr false_value)
    : IOperation("ternary"),
      condition_(std::move(condition)),
      true_value_(std::move(true_value)),
      false_value_(std::move(false_value)) {}

CTernaryOperation::CTernaryOperation(const CTernaryOperation& source, SCloneMap& clones,
                                     const ScopePtr& scope)
    : IOperation(source, clones, scope), result_type_(source.get_result_type(scope)) {}

OperandPtr CTernaryOperation::GetCondition() const { return Read(TernaryLock(), condition_); }
OperandPtr CTernaryOperation::GetTrueValue() const { return Read(TernaryLock(), true_value_); }
OperandPtr CTernaryOperation::GetFalseValue() const { return Read(TernaryLock(), false_value_); }

void CTernaryOperation::SetCondition(OperandPtr operand) {
  Unique hold(TernaryLock());
  condition_ = std::move(operand);
}
void CTernaryOperation::SetTrueValue(OperandPtr operand) {
  Unique hold(TernaryLock());
  true_value_ = std::move(operand);
}
void CTernaryOperation::SetFalseValue(OperandPtr operand) {
  Unique hold(TernaryLock());
  false_value_ = std::move(operand);
}

void CTernaryOperation::SetResultType(DatatypePtr type) {
  Unique hold(TernaryLock());
  result_type_ = std::move(type);
}

DatatypePtr CTernaryOperation::get_result_type(const ScopePtr&) const {
  Shared hold(TernaryLock());
  return result_type_;
}

uint32_t CTernaryOperation::get_source_file() const {
  OperandPtr condition = GetCondition();
  return condition ? condition->get_source_file() : 0;
}

uint16_t CTernaryOperation::get_source_line() const {
  OperandPtr condition = GetCondition();
  return condition ? condition->get_source_line() : 0;
}

std::shared_ptr<IOperation> CTernaryOperation::clone(SCloneMap& clones,
                                                     const ScopePtr& scope) {
  return std::make_shared<CTernaryOperation>(*this, clones, scope);
}

CNamespaceOperation::CNamespaceOperation(OperandPtr member, DatatypePtr scope_or_type,
                                         uint32_t file, uint16_t line)
    : IOperation("namespace"), member_(std::move(member)), scope_(std::move(scope_or_type)),
      file_(file), line_(line) {
  if (member_) member_->set_written(false);
}

CNamespaceOperation::CNamespaceOperation(const CNamespaceOperation& source, SCloneMap& clones,
                                         const ScopePtr& scope)
    : IOperation(source, clones, scope), member_(source.GetMember()), scope_(source.GetScope()),
      file_(source.file_), line_(source.line_) {}

OperandPtr CNamespaceOperation::GetMember() const { return Read(NamespaceLock(), member_); }

DatatypePtr CNamespaceOperation::GetScope() const {
  Shared hold(NamespaceLock());
  return scope_;
}

void CNamespaceOperation::SetScope(DatatypePtr scope_or_type) {
  Unique hold(NamespaceLock());
  scope_ = std::move(scope_or_type);
}

std::string CNamespaceOperation::dump(uint16_t) const {
  DatatypePtr scope = GetScope();
  OperandPtr member = GetMember();
  DatatypeTextFunction text = g_datatype_text.load();
  // Without a qualifying type (or its text) the qualifier part stays empty.
  std::string qualifier = scope && text ? text(*scope, 0) : std::string();
  return qualifier + "::" + (member ? member->print(0) : std::string("?"));
}

std::shared_ptr<IOperation> CNamespaceOperation::clone(SCloneMap& clones,
                                                       const ScopePtr& scope) {
  return std::make_shared<CNamespaceOperation>(*this, clones, scope);
}

CMemberOperation::CMemberOperation(OperandPtr object, std::string member, uint32_t file,
                                   uint16_t line, int32_t access_kind)
    : IOperation("member"),
      object_(std::move(object)),
      member_(std::move(member)),
      file_(file),
      line_(line),
      access_kind_(access_kind) {}

CMemberOperation::CMemberOperation(const CMemberOperation& source, SCloneMap& clones,
                                   const ScopePtr& scope)
    : IOperation(source, clones, scope),
      object_(source.GetObject()),
      member_(source.member_),
      file_(source.file_),
      line_(source.line_),
      access_kind_(source.access_kind_) {}

OperandPtr CMemberOperation::GetObject() const { return Read(MemberLock(), object_); }

DatatypePtr CMemberOperation::GetObjectType() const {
  Shared hold(MemberLock());
  return object_type_;
}

std::shared_ptr<CVar> CMemberOperation::FindMember() const {
  DatatypePtr type = GetObjectType();
  std::shared_ptr<CScope> aggregate =
      type && type->get_kind() == kScopeKind ? type->as_scope() : nullptr;
  return aggregate ? aggregate->find_member(member_) : nullptr;
}

void CMemberOperation::SetObjectType(DatatypePtr type) {
  Unique hold(MemberLock());
  object_type_ = std::move(type);
}

void CMemberOperation::SetOp(OperandPtr operand, int) {
  Unique hold(MemberLock());
  object_ = std::move(operand);
}

std::string CMemberOperation::dump(uint16_t indent) const {
  OperandPtr object = GetObject();
  return Indent(indent) + (object ? object->get_name() : std::string()) + "." + member_ + "\n";
}

std::shared_ptr<IOperation> CMemberOperation::clone(SCloneMap& clones,
                                                    const ScopePtr& scope) {
  return std::make_shared<CMemberOperation>(*this, clones, scope);
}

}  // namespace halcyra
}  // namespace tarvix
