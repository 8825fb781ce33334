// s.m, p->m and scope::name. A member of a plain variable is a view of the
// same variable at the member's offset and costs no code; any other member
// is reached through a pointer temporary that holds the object's address
// plus the member's byte offset, added to the whole pointer so that a
// member across a 256-byte boundary is found in the next page.
#pragma once

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

OperandPtr generate_member_access(IOperation& operation, const IOperation::ContextPtr& context,
                                  const IOperation::ScopePtr& scope, bool written,
                                  const OperandPtr& expected);
OperandPtr generate_namespace_access(IOperation& operation, const IOperation::ContextPtr& context,
                                     const IOperation::ScopePtr& scope, bool written,
                                     const OperandPtr& expected);

void install_member_generators();

}  // namespace halcyra
}  // namespace tarvix
