// A switch statement becomes ordinary units: a test of the selector
// against each case value jumping to the case's label, a jump to the
// default (or past the end), then the labels and bodies in source order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "grammar/my_position_iterator.h"
#include "ir/operations/operation.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

struct SSwitchCase {
  bool is_case = true;  // false: the default entry
  int64_t value = 0;
  std::shared_ptr<CScope> body;  // may be empty
};

// Appends the units to the scope; a selector that is neither a constant
// nor a variable is first copied into a temporary, and the caller's
// selector becomes that temporary.
void lower_switch(const std::shared_ptr<IContext>& context, const my_position_iterator& at,
                  const std::shared_ptr<CScope>& scope, OperandPtr& selector,
                  const std::vector<SSwitchCase>& cases);

}  // namespace halcyra
}  // namespace tarvix
