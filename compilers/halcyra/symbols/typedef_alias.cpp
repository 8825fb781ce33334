/*
 * Builds a typedef's type by wrapping the target in pointers, then in a reference, and returns
 * null for a missing target, a name already found or a wrapper that could not be made.
 */
#include <string>

#include "driver/print_manager.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

DatatypePtr ITypeContainer::make_typedef(const SourceRange& position, const char* name,
                                         const DatatypePtr& target, const PointerLevels& levels,
                                         bool reference, bool rom) {
  if (!target) {
    if (name)
      report_warning("", "trying to add NULL type named '", name, "', ignored");
    else
      report_warning("", "trying to add NULL type with NULL name, ignored");
    return nullptr;
  }
  if (name && find_type(name, false)) return nullptr;
  DatatypePtr derived = target;
  for (bool level_const : levels) {
    derived = create_pointer_type(derived, level_const, false);
    if (!derived) return nullptr;
  }
  if (reference) {
    derived = create_reference_type(derived, false, false);
    if (!derived) return nullptr;
  }
  // Only a target left unwrapped gets a named alias: `PI` over `int` with levels `{false}` comes
  // back as the bare pointer, and the name is dropped.
  if (target->is_equal(*derived) && name && *name)
    return make_type<CAliasType>(position, scope()->as_scope(), name, derived, false, false, rom);
  return derived;
}

}  // namespace halcyra
}  // namespace tarvix
