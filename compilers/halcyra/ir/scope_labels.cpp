/*
 * Forwards label lookups and additions to the scope, allowing for a null one.
 */
#include "ir/scope_labels.h"

#include <utility>

#include "ir/label.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

std::shared_ptr<CLabel> FindLabelById(const std::shared_ptr<CScope>& scope, uint32_t id) {
  return scope ? scope->find_label_by_id(id) : nullptr;
}

// For a null scope the given label comes back, held by no scope.
std::shared_ptr<CLabel> AddLabel(const std::shared_ptr<CScope>& scope, std::shared_ptr<CLabel> label) {
  return scope ? scope->add_label(label) : label;
}

}  // namespace halcyra
}  // namespace tarvix
