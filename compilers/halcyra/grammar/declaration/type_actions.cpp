#include "grammar/declaration/type_actions.h"

#include <algorithm>
#include <string>

#include "driver/print_manager.h"
#include "symbols/scope.h"
#include "symbols/type_text.h"

namespace tarvix {
namespace halcyra {

namespace {

// The type as the scope registered it: an equal type already there is
// taken instead; the type itself when the scope refused it.
// The scope a type derived from base belongs to: base's own, else scope.
scope_arg owner_of(const scope_arg& scope, const DatatypePtr& base) {
  scope_arg owner = base ? base->get_parent() : nullptr;
  return owner ? owner : scope;
}

DatatypePtr registered_in(const scope_arg& scope, const DatatypePtr& type) {
  auto result = scope->add_type(type);
  return result ? result : type;
}

std::shared_ptr<CGlobal_Scope> unit_of(const scope_arg& scope) {
  ScopePtr global = scope ? scope->get_global_scope() : nullptr;
  return global ? global->as_global_scope() : nullptr;
}

// Kept among the unit's refused names under a key no identifier spells.
std::string refused_type_key(const std::string& name) { return "typedef " + name; }

}  // namespace

DatatypePtr handle_type_impl(const scope_arg& scope, const DatatypePtr& type, bool is_const) {
  if (!is_const || !type || !scope) return type;
  if (auto alias = std::dynamic_pointer_cast<CAliasType>(type)) {
    // A name for another name (typedef int I, where int names signed int)
    // is const on the type the inner name stands for, as on a plain one.
    if (std::dynamic_pointer_cast<CAliasType>(alias->get_target())) {
      auto copy = CAliasType::make_copy(*alias, nullptr,
                                        handle_type_impl(scope, alias->get_target(), true));
      copy->set_const(false);
      copy->set_type_name("const " + alias->get_type_name());
      return registered_in(owner_of(scope, alias), copy);
    }
    auto target = alias->get_target()->clone(nullptr);
    if (target->is_reference()) {
      target->clear_reference();
      target->set_reference(true);
    } else if (target->is_pointer()) {
      target->pop_pointer_level();
      target->push_pointer_level(true);
    } else {
      target->set_const(true);
    }
    // The const types live where the types they qualify do, like pointer
    // types: a parameter's const type is then known to the callers, whose
    // argument temporaries take it.
    auto copy = CAliasType::make_copy(
        *alias, nullptr, registered_in(owner_of(scope, alias->get_target()), target));
    copy->set_const(false);
    copy->set_type_name("const " + alias->get_type_name());
    return registered_in(owner_of(scope, alias), copy);
  }
  auto copy = type->clone(nullptr);
  copy->set_const(true);
  return registered_in(owner_of(scope, type), copy);
}

bool says_volatile(const std::vector<std::string>& words) {
  return std::find(words.begin(), words.end(), "volatile") != words.end();
}

DatatypePtr volatile_type_impl(const scope_arg& scope, const DatatypePtr& type, bool is_volatile) {
  if (!type || !scope || type->is_volatile()) return type;
  if (!is_volatile && !names_volatile_typedef(*type)) return type;
  auto copy = type->clone(nullptr);
  copy->set_volatile(true);
  return registered_in(owner_of(scope, type), copy);
}

DatatypePtr rom_type_impl(const scope_arg& scope, const DatatypePtr& type,
                          const std::vector<std::string>& words) {
  if (!type || !scope || type->is_rom()) return type;
  if (std::find(words.begin(), words.end(), "rom") == words.end()) return type;
  // Only char has a rom type of its own; every other type gets a rom
  // variant here, so that the declaration rules see the qualifier instead
  // of a RAM object of the plain type.
  auto copy = type->clone(nullptr);
  copy->set_rom(true);
  return registered_in(scope, copy);
}

DatatypePtr derive_type_impl(const scope_arg& scope, const DatatypePtr& base,
                             const PointerLevels& levels, bool reference) {
  if (levels.empty() && !reference) return base;
  // A type refused with its report (an unknown enum) stays refused, with
  // nothing more to say.
  if (!base) return nullptr;
  DatatypePtr type = base;
  for (bool level_const : levels) {
    if (!type || !scope) break;
    type = scope->create_pointer_type(type, level_const, true);
  }
  if (type && reference && scope) type = scope->create_reference_type(type, false, true);
  if (type) return type;
  std::string name = base ? base->get_name() : std::string();
  std::string shape;
  for (bool level_const : levels) shape += std::string(level_const ? "const" : "") + "* ";
  if (reference) shape += "& ";
  my_position_iterator at = base ? base->get_source_range().begin : my_position_iterator();
  report_internal_error_at(at, "failed to create type '", name.c_str(), shape.c_str(),
                           "' out of '", (name + "'").c_str());
  return nullptr;
}

void refuse_type_names(const scope_arg& scope, const std::vector<std::string>& names) {
  std::shared_ptr<CGlobal_Scope> unit = unit_of(scope);
  if (!unit) return;
  for (const std::string& name : names) unit->add_refused_name(refused_type_key(name));
}

bool is_refused_type_name(const scope_arg& scope, const std::string& name) {
  std::shared_ptr<CGlobal_Scope> unit = unit_of(scope);
  if (!unit || !unit->is_refused_name(refused_type_key(name))) return false;
  return !scope->find_type(name.c_str(), true) && !scope->find_var(name, true);
}

}  // namespace halcyra
}  // namespace tarvix
