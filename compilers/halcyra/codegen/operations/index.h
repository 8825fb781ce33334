// a[i], m[i][j] and p[k]: an array element of constant indexes is the
// array variable at that offset; any other element is reached through a
// pointer to it (the array's address or the pointer, plus the element
// number), and fewer indexes than dimensions give the sub-array's address.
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
