// The code generation installs one generator per operation class here, so
// the representation does not depend on the back end. An operation whose
// class has no generator keeps the base behaviour: generating it throws.
#pragma once

#include <functional>
#include <memory>
#include <shared_mutex>
#include <typeindex>

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

using OperationGenerator = std::function<OperandPtr(
    IOperation& operation, const IOperation::ContextPtr& context,
    const IOperation::ScopePtr& scope, bool written, const OperandPtr& expected)>;

// Installs (or, with an empty function, removes) the generator of a class.
// The generator runs inside the operation's generate-once guard.
void SetOperationGenerator(std::type_index operation_class, OperationGenerator generator);
// The installed generator of a class; false for none.
bool FindOperationGenerator(std::type_index operation_class, OperationGenerator* generator);
template <class Operation>
void SetOperationGenerator(OperationGenerator generator) {
  SetOperationGenerator(std::type_index(typeid(Operation)), std::move(generator));
}

}  // namespace halcyra
}  // namespace tarvix
