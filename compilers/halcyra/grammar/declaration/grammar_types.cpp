#include "grammar/declaration/grammar_types.h"

#include "symbols/scope.h"
#include "symbols/source_position.h"

namespace tarvix {
namespace halcyra {

// Asked for nearly everything a parse builds.
source_location get_source_location(const position_range& at, const scope_arg& scope) {
  const char* file = nullptr;
  source_location location;
  location.line = static_cast<uint16_t>(find_source_line(at.begin(), &file));
  if (scope && file && *file) location.file = scope->find_file_id(file);
  return location;
}

// Filling the list belongs to the template machinery; until it names
// scopes nothing is found through it.
std::shared_ptr<IDatatype> find_type_by_qualified_name(const scope_arg& scope,
                                                       const lookup_list& lookup,
                                                       const std::string& name) {
  if (lookup.empty() || !scope) return nullptr;
  for (auto entry = lookup.rbegin(); entry != lookup.rend(); ++entry) {
    auto owner = scope->find_type(entry->c_str(), true);
    auto named = owner ? owner->as_scope() : nullptr;
    if (!named) continue;
    if (auto type = named->find_type(name.c_str(), false)) {
      if (type->get_kind() == kDummyKind) continue;
      return type;
    }
  }
  return nullptr;
}

}  // namespace halcyra
}  // namespace tarvix
