// What the jump and label operations ask of a scope's label container when
// they are copied into another scope.
#pragma once

#include <cstdint>
#include <memory>

namespace tarvix {
namespace halcyra {

class CLabel;
class CScope;

// The label with that id in the scope or an enclosing one; empty for none.
std::shared_ptr<CLabel> FindLabelById(const std::shared_ptr<CScope>& scope, uint32_t id);
// Adds the label to the scope's labels; the label the scope now holds.
std::shared_ptr<CLabel> AddLabel(const std::shared_ptr<CScope>& scope,
                                 std::shared_ptr<CLabel> label);

}  // namespace halcyra
}  // namespace tarvix
