#include "grammar/declaration/type_actions.h"

#include <string>

#include "driver/print_manager.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

DatatypePtr handle_type_impl(const scope_arg& scope, const DatatypePtr& type, bool is_const) {
  if (!is_const || !type || !scope) return type;
  if (auto alias = std::dynamic_pointer_cast<CAliasType>(type)) {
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
    auto registered = scope->add_type(target);
    if (!registered) registered = target;
    auto copy = CAliasType::make_copy(*alias, nullptr, registered);
    copy->set_const(false);
    copy->set_type_name("const " + alias->get_type_name());
    auto result = scope->add_type(copy);
    return result ? result : copy;
  }
  auto copy = type->clone(nullptr);
  copy->set_const(true);
  auto result = scope->add_type(copy);
  return result ? result : copy;
}

DatatypePtr derive_type_impl(const scope_arg& scope, const DatatypePtr& base,
                             const PointerLevels& levels, bool reference) {
  if (levels.empty() && !reference) return base;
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

}  // namespace halcyra
}  // namespace tarvix
