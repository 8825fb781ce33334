#include "grammar/types/typedef_actions.h"

#include "driver/print_manager.h"
#include "grammar/declaration/declaration_actions.h"
#include "symbols/scope.h"
#include "symbols/source_position.h"

namespace tarvix {
namespace halcyra {

DatatypePtr add_typedef(const position_range& at, const scope_arg& scope, DatatypePtr type,
                        const std::string& name, bool written_volatile) {
  if (!scope || !type) return nullptr;
  if (!name.empty() && scope->find_type(name.c_str(), false)) {
    report_error_at(at.begin(), "data type '", name.c_str(), "' already exists");
    return nullptr;
  }
  // A struct, union, class or enum written in the typedef is declared in
  // the scope as well.
  if (type->as_scope() || type->get_kind() == kEnumKind) {
    DatatypePtr registered;
    if (!type->get_name().empty()) registered = scope->find_equal_type(*type, true);
    type = registered ? registered : scope->add_type(type);
    if (!type) return nullptr;
  }
  if (type->get_name() == name && type->get_parent() == scope) return type;
  // A name for a rom type is a rom type: the rules that refuse rom objects
  // ask the type that a declaration names.
  DatatypePtr alias = scope->make_typedef(SourceRange{at.begin(), at.begin()}, name.c_str(), type,
                                          PointerLevels(), false, type->is_rom());
  if (!alias) return nullptr;
  // The name stays an alias of the plain type: objects declared with it
  // are what they were. Template arguments read the mark.
  if (auto named = std::dynamic_pointer_cast<CAliasType>(alias))
    if (written_volatile) named->set_names_volatile(true);
  return scope->add_type(alias);
}

DatatypePtr fptr_tdef_impl(const position_range& at, const scope_arg& scope,
                           const DatatypePtr& return_type, const std::vector<DatatypePtr>& params,
                           const std::string& name) {
  if (!scope) return nullptr;
  if (DatatypePtr existing = scope->find_type(name.c_str(), false)) {
    const SSourcePosition place = get_source_position(existing->get_source_range().begin);
    const std::string text = "failed to add data type '" + name +
                             "', data type with this name already declared on " +
                             (place.file ? *place.file : std::string("NULL")) + ":" +
                             std::to_string(static_cast<uint16_t>(place.line));
    report_error_at(at.begin(), text.c_str());
    return nullptr;
  }
  check_written_fptr_rom(at.begin(), return_type, params);
  auto type = create_fptr_type(SourceRange{at.begin(), at.end()}, scope, return_type, params,
                               name.c_str());
  return type ? scope->add_type(type) : nullptr;
}

}  // namespace halcyra
}  // namespace tarvix
