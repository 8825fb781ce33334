// &x: the address of a variable in a new pointer temporary, made by the
// system header's inline "operator&"; the address of an element or member
// reached through a pointer is the current indirect address.
#pragma once

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

OperandPtr generate_address_of(IOperation& operation, const IOperation::ContextPtr& context,
                               const IOperation::ScopePtr& scope, bool written,
                               const OperandPtr& expected);

void install_address_of_generator();

}  // namespace halcyra
}  // namespace tarvix
