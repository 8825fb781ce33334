// Copies of structures and unions. No operator function takes an aggregate
// of any size, so the copy is split into copies of its bytes, four, two or
// one at a time, each an ordinary assignment of unsigned integers that the
// system header's forms make into code. A side reached through a pointer
// is read or written where the indirect address points, and the address
// moves on between the pieces; both families share the route, since every
// piece goes through their own forms.
#pragma once

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

// True when `target` or `source` (resolved, already generated) holds a
// structure or union, through a pointer or not.
bool IsAggregateCopy(const OperandPtr& target, const OperandPtr& source);

// Appends to `operation` the copy of `source` into `target`, piece by
// piece: each a variable (at its own offset) or, on one side at most, an
// indirect operand for the object the indirect address points at now.
// The target's variable operand (a code operand of its type through a
// pointer), or empty after the report.
OperandPtr CopyAggregate(IOperation& operation, const OperandPtr& target,
                         const OperandPtr& source, const IOperation::ContextPtr& context,
                         const IOperation::ScopePtr& scope);

}  // namespace halcyra
}  // namespace tarvix
