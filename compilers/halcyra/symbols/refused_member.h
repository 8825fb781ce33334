// Members of a structure or union declared with a type that was refused
// with its report (an unknown enum): they are kept with the unit's refused
// names, under a key of the structure's id and the member's name that no
// identifier spells, so that their uses stand for nothing and say nothing
// more.
#pragma once

#include <memory>
#include <string>

#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

inline std::string refused_member_key(const CScope& container, const std::string& name) {
  return std::to_string(container.get_id()) + "." + name;
}

inline void add_refused_member(const std::shared_ptr<CScope>& container, const std::string& name) {
  std::shared_ptr<CScope> global = container ? container->get_global_scope() : nullptr;
  std::shared_ptr<CGlobal_Scope> unit = global ? global->as_global_scope() : nullptr;
  if (unit) unit->add_refused_name(refused_member_key(*container, name));
}

}  // namespace halcyra
}  // namespace tarvix
