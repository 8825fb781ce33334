/*
 * Decides for a binary or compound-assignment operator whether its two operands may be combined
 * and whether the result is known without computing it. pair_rules maps the operator's text to a
 * check, which reports an error and returns false, and a simplification, which returns the operand
 * that replaces the operation or null when it stays. Both look through an operand to its value
 * first, so a constant is recognised behind the operand that carries it. The check may be null, so
 * a caller has to test it before the call.
 */
#include "ir/operand_pairs.h"

#include <map>

#include <boost/variant/get.hpp>

#include "driver/print_manager.h"
#include "ir/operands/operand_factory.h"
#include "symbols/datatype.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

namespace {

// Falls back to the operand itself when it has no separate value operand; null comes back only for
// a null operand.
OperandPtr ValueOf(const OperandPtr& operand) {
  if (!operand) return nullptr;
  OperandPtr value = operand->get_value_operand();
  return value ? value : operand;
}

// An indirect value carries the pointer's type, so the type of what it reaches is one level down:
// an indirect value typed int* counts as int, and one typed int** still counts as a pointer. Null
// when the value or its type is absent, which IsPointer takes as "not a pointer".
DatatypePtr ValueType(const OperandPtr& operand) {
  OperandPtr value = ValueOf(operand);
  if (!value) return nullptr;
  DatatypePtr type = value->get_type();
  if (type && value->is_indirect()) type = type->get_pointee_type();
  return type;
}

bool IsPointer(const DatatypePtr& type) { return type && type->is_pointer(); }

// `at` is dereferenced for the position, so it must not be null.
void ReportAt(const std::shared_ptr<CScope>& scope, const OperandPtr& at, const char* text) {
  report_error_at(MakeDeclRecord(scope, at->get_source_file(), at->get_source_line()), text);
}

// The integer value of a constant operand; doubles never match.
bool IntegerConstant(const OperandPtr& operand, int64_t* value) {
  // The pointer form of boost::get gives null for another held type instead of throwing. `*value`
  // is written only on success, so callers test the answer before they use it.
  OperandPtr constant = ValueOf(operand);
  if (!constant) return false;
  bool is_constant = false;
  const_value read = constant->get_const_value(&is_constant);
  const int64_t* integer = boost::get<int64_t>(&read);
  if (!is_constant || !integer) return false;
  *value = *integer;
  return true;
}

bool Is(const OperandPtr& operand, int64_t wanted) {
  int64_t value = 0;
  return IntegerConstant(operand, &value) && value == wanted;
}

// Not the opposite of Is(operand, 0): for an operand that isn't an integer constant both answer
// false, so neither lets a simplification go ahead.
bool IsNonZero(const OperandPtr& operand) {
  int64_t value = 0;
  return IntegerConstant(operand, &value) && value != 0;
}

// The new literal takes the position of `at`, so later messages about it point into the source
// expression.
OperandPtr Zero(const std::shared_ptr<CScope>& scope, const OperandPtr& at) {
  return MakeIntOperand(0, scope, at->get_source_file(), at->get_source_line());
}

OperandPtr Truth(const std::shared_ptr<CScope>& scope, bool flag, const OperandPtr& at) {
  return MakeBoolOperand(flag, scope, at->get_source_file(), at->get_source_line());
}

}  // namespace

// Refuses two pointers together; a pointer with an integer, or an operand whose type is unknown,
// passes.
bool CheckPointerArithmetic(const std::shared_ptr<CScope>& scope, const OperandPtr& left,
                            const OperandPtr& right) {
  if (IsPointer(ValueType(left)) && IsPointer(ValueType(right))) {
    ReportAt(scope, left, "invalid pointer operation");
    return false;
  }
  return true;
}

// Two pointers may be subtracted when their element types are equal. Any other pair goes on to
// CheckPointerArithmetic, which reports two unlike pointers, such as int* and char*, and passes
// the rest.
bool CheckPointerSubtraction(const std::shared_ptr<CScope>& scope, const OperandPtr& left,
                             const OperandPtr& right) {
  DatatypePtr first = ValueType(left);
  DatatypePtr second = ValueType(right);
  if (IsPointer(first) && IsPointer(second)) {
    DatatypePtr first_element = first->get_pointee_type();
    DatatypePtr second_element = second->get_pointee_type();
    if (first_element && second_element && first_element->is_equal(*second_element, true))
      return true;
  }
  return CheckPointerArithmetic(scope, left, right);
}

bool CheckPointerDivision(const std::shared_ptr<CScope>& scope, const OperandPtr& left,
                          const OperandPtr& right) {
  if (!CheckPointerArithmetic(scope, left, right)) return false;
  // A divisor that is null or not constant leaves is_constant false and passes. Zero is tested in
  // both forms a constant can take, so 5 / 0 and 5 / 0.0 are both reported, at the left operand's
  // position.
  OperandPtr divisor = ValueOf(right);
  bool is_constant = false;
  const_value value = divisor ? divisor->get_const_value(&is_constant) : const_value();
  if (is_constant) {
    const int64_t* integer = boost::get<int64_t>(&value);
    const double* real = boost::get<double>(&value);
    if ((integer && *integer == 0) || (real && *real == 0.0)) {
      ReportAt(scope, left, "division by zero");
      return false;
    }
  }
  return true;
}

// Fills the check slot for operators that may take a pointer on both sides, such as p == q or p &&
// q, which CheckPointerArithmetic would refuse.
bool AcceptOperandPair(const std::shared_ptr<CScope>&, const OperandPtr&, const OperandPtr&) {
  return true;
}

// Returns the other operand itself, not a copy. Since doubles don't match, x + 0.0 stays an
// addition.
OperandPtr SimplifyAdd(const std::shared_ptr<CScope>&, const OperandPtr& left,
                       const OperandPtr& right) {
  if (Is(left, 0)) return right;
  if (Is(right, 0)) return left;
  return nullptr;
}

// 0 - x is left alone, because its result is the negated x and not an operand at hand.
OperandPtr SimplifySub(const std::shared_ptr<CScope>&, const OperandPtr& left,
                       const OperandPtr& right) {
  return Is(right, 0) ? left : nullptr;
}

// The left side is tried first: 0 * 1 gives a new zero at the left position, while 1 * 0 returns
// the right operand, which is that 0.
OperandPtr SimplifyMul(const std::shared_ptr<CScope>& scope, const OperandPtr& left,
                       const OperandPtr& right) {
  if (Is(left, 0)) return Zero(scope, left);
  if (Is(left, 1)) return right;
  if (Is(right, 0)) return Zero(scope, right);
  if (Is(right, 1)) return left;
  return nullptr;
}

// The check must run before this: for 0 / 0 this function alone would answer 0, where
// CheckPointerDivision reports the division.
OperandPtr SimplifyDiv(const std::shared_ptr<CScope>& scope, const OperandPtr& left,
                       const OperandPtr& right) {
  if (Is(left, 0)) return Zero(scope, left);
  if (Is(right, 1)) return left;
  return nullptr;
}

// A constant that isn't zero doesn't settle the result: 1 && x is the truth value of x, so with x
// = 5 returning x would give 5 instead of 1.
OperandPtr SimplifyLogicalAnd(const std::shared_ptr<CScope>& scope, const OperandPtr& left,
                              const OperandPtr& right) {
  if (Is(left, 0)) return Truth(scope, false, left);
  if (Is(right, 0)) return Truth(scope, false, right);
  return nullptr;
}

// The mirror case: 7 || x is true whatever x holds, while 0 || x still depends on x and gives
// null.
OperandPtr SimplifyLogicalOr(const std::shared_ptr<CScope>& scope, const OperandPtr& left,
                             const OperandPtr& right) {
  if (IsNonZero(left)) return Truth(scope, true, left);
  if (IsNonZero(right)) return Truth(scope, true, right);
  return nullptr;
}

// x += 0 and x -= 0 leave x as it is.
OperandPtr SimplifyAddSubAssign(const std::shared_ptr<CScope>&, const OperandPtr& left,
                                const OperandPtr& right) {
  return Is(right, 0) ? left : nullptr;
}

OperandPtr SimplifyMulAssign(const std::shared_ptr<CScope>& scope, const OperandPtr& left,
                             const OperandPtr& right) {
  if (Is(right, 0)) return Zero(scope, left);
  if (Is(right, 1)) return left;
  return nullptr;
}

// Only the right side is tested, since the left is the object being assigned.
OperandPtr SimplifyDivAssign(const std::shared_ptr<CScope>&, const OperandPtr& left,
                             const OperandPtr& right) {
  return Is(right, 1) ? left : nullptr;
}

OperandPtr NoSimplification(const std::shared_ptr<CScope>&, const OperandPtr&,
                            const OperandPtr&) {
  return nullptr;
}

// The table is built on the first call and shared by later ones; the caller gets its own copy of
// the entry.
SPairRules pair_rules(const std::string& op) {
  static const std::map<std::string, SPairRules> kRules = {
      {"+", {&CheckPointerArithmetic, &SimplifyAdd}},
      {"-", {&CheckPointerSubtraction, &SimplifySub}},
      {"*", {&CheckPointerArithmetic, &SimplifyMul}},
      {"/", {&CheckPointerDivision, &SimplifyDiv}},
      {"%", {&CheckPointerDivision, &NoSimplification}},
      {"&&", {&AcceptOperandPair, &SimplifyLogicalAnd}},
      {"||", {&AcceptOperandPair, &SimplifyLogicalOr}},
      {"&", {&AcceptOperandPair, &NoSimplification}},
      {"|", {&AcceptOperandPair, &NoSimplification}},
      {"^", {&AcceptOperandPair, &NoSimplification}},
      {"<<", {&AcceptOperandPair, &NoSimplification}},
      {">>", {&AcceptOperandPair, &NoSimplification}},
      {"==", {&AcceptOperandPair, &NoSimplification}},
      {"!=", {&AcceptOperandPair, &NoSimplification}},
      {"<", {&AcceptOperandPair, &NoSimplification}},
      {"<=", {&AcceptOperandPair, &NoSimplification}},
      {">", {&AcceptOperandPair, &NoSimplification}},
      {">=", {&AcceptOperandPair, &NoSimplification}},
      {"+=", {nullptr, &SimplifyAddSubAssign}},
      {"-=", {nullptr, &SimplifyAddSubAssign}},
      {"*=", {nullptr, &SimplifyMulAssign}},
      {"/=", {nullptr, &SimplifyDivAssign}},
  };
  auto found = kRules.find(op);
  // An operator without an entry, such as "%=", gets a null check and NoSimplification, so the
  // simplification can be called without a test.
  return found != kRules.end() ? found->second : SPairRules{nullptr, &NoSimplification};
}

}  // namespace halcyra
}  // namespace tarvix
