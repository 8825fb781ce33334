// The two rules the lowering of a two-operand operator asks before it emits
// code of its own: whether the operand pair is one the back end can do, and
// whether an identity or absorbing constant makes the operation one of its
// operands or a constant.
#pragma once

#include <memory>
#include <string>

#include "ir/operands/operand.h"

namespace tarvix {
namespace halcyra {

// True lets the lowering go on; false after the error was reported.
using PairCheck = bool (*)(const std::shared_ptr<CScope>& scope, const OperandPtr& left,
                           const OperandPtr& right);
// The operand standing for the whole operation, or empty.
using Simplification = OperandPtr (*)(const std::shared_ptr<CScope>& scope,
                                      const OperandPtr& left, const OperandPtr& right);

// Two pointers under + and * are refused ("invalid pointer operation").
bool CheckPointerArithmetic(const std::shared_ptr<CScope>& scope, const OperandPtr& left,
                            const OperandPtr& right);
// As CheckPointerArithmetic, except that two pointers to one element type
// may be subtracted (their difference in elements).
bool CheckPointerSubtraction(const std::shared_ptr<CScope>& scope, const OperandPtr& left,
                             const OperandPtr& right);
// As CheckPointerArithmetic, and a constant zero divisor (integer 0, 0.0 or
// -0.0) is "division by zero".
bool CheckPointerDivision(const std::shared_ptr<CScope>& scope, const OperandPtr& left,
                          const OperandPtr& right);
bool AcceptOperandPair(const std::shared_ptr<CScope>& scope, const OperandPtr& left,
                       const OperandPtr& right);

OperandPtr SimplifyAdd(const std::shared_ptr<CScope>&, const OperandPtr&, const OperandPtr&);
OperandPtr SimplifySub(const std::shared_ptr<CScope>&, const OperandPtr&, const OperandPtr&);
OperandPtr SimplifyMul(const std::shared_ptr<CScope>&, const OperandPtr&, const OperandPtr&);
OperandPtr SimplifyDiv(const std::shared_ptr<CScope>&, const OperandPtr&, const OperandPtr&);
OperandPtr SimplifyLogicalAnd(const std::shared_ptr<CScope>&, const OperandPtr&,
                              const OperandPtr&);
OperandPtr SimplifyLogicalOr(const std::shared_ptr<CScope>&, const OperandPtr&,
                             const OperandPtr&);
OperandPtr SimplifyAddSubAssign(const std::shared_ptr<CScope>&, const OperandPtr&,
                                const OperandPtr&);
OperandPtr SimplifyMulAssign(const std::shared_ptr<CScope>&, const OperandPtr&,
                             const OperandPtr&);
OperandPtr SimplifyDivAssign(const std::shared_ptr<CScope>&, const OperandPtr&,
                             const OperandPtr&);
OperandPtr NoSimplification(const std::shared_ptr<CScope>&, const OperandPtr&,
                            const OperandPtr&);

struct SPairRules {
  PairCheck check;  // null: the operator runs no check (compound assignments)
  Simplification simplify;
};

// The rules of an operator by its text ("+", "&&", "+=", ...); no check and
// no simplification for an operator the table does not name.
SPairRules pair_rules(const std::string& op);

}  // namespace halcyra
}  // namespace tarvix
