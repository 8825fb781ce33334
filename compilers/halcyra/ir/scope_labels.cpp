#include "ir/scope_labels.h"

#include <utility>

#include "ir/label.h"

namespace tarvix {
namespace halcyra {

// Scopes and their label containers come with the symbol model; until it
// lands no scope holds a label, and an added label is kept as it is.
std::shared_ptr<CLabel> FindLabelById(const std::shared_ptr<CScope>&, uint32_t) { return nullptr; }

std::shared_ptr<CLabel> AddLabel(const std::shared_ptr<CScope>&, std::shared_ptr<CLabel> label) {
  return label;
}

}  // namespace halcyra
}  // namespace tarvix
