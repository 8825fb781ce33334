// a[i], m[i][j] and p[k]: an array element of constant indexes is the
// array variable at that offset; an element of variable indexes is the
// object the system header's operator[] points fsr at, the byte offset
// computed in a type that covers the whole array; a pointer's element is
// reached through the pointer plus the element number; fewer indexes than
// dimensions give the sub-array's address. Array members index the same
// way, inside their variable or from the pointer to their first element.
#pragma once

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

OperandPtr generate_index(IOperation& operation, const IOperation::ContextPtr& context,
                          const IOperation::ScopePtr& scope, bool written,
                          const OperandPtr& expected);

void install_index_generator();

}  // namespace halcyra
}  // namespace tarvix
