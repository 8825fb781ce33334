/*
 * Opens and closes temporary scopes, and holds two small helpers that recognise interrupt handler
 * names and add enumeration elements without duplicates.
 */
#include "semantics/statements/nested_scope.h"

#include "model/enum_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"

namespace tarvix {
namespace ardix {

void NestedScope::Enter() {
  saved_ = CurrentScope();
  SetCurrentScope(new CScope(AllocObjectId(), saved_));
}

void NestedScope::Leave() {
  // A null saved_ means no scope is open, which makes the destructor harmless after an explicit
  // Leave.
  if (!saved_) return;
  CScope* nested = CurrentScope();
  // Merging has to come before the delete, and the current scope must be the one Enter created.
  saved_->MergeScope(nested, true);
  delete nested;
  SetCurrentScope(saved_);
  saved_ = nullptr;
}

bool IsInterruptName(const std::string& name, bool* low_priority) {
  if (auto variant = GetVariantRoutines().IsInterruptName) return variant(name, low_priority);
  // Cleared first, so the caller's flag is set for any name.
  if (low_priority) *low_priority = false;
  if (name == "interrupt") return true;
  if (name == "interrupt_low") {
    if (low_priority) *low_priority = true;
    return true;
  }
  return false;
}

bool AddEnumElement(CEnumInfo* info, const std::string& name, int64_t value) {
  if (!info || info->FindElement(name, nullptr)) return false;
  info->AddElement(name, value);
  return true;
}

}  // namespace ardix
}  // namespace tarvix
