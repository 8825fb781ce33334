// The actions that qualify a resolved type: a leading const, and the
// pointer and reference marks written after a type.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "grammar/declaration/grammar_types.h"
#include "symbols/datatype.h"

namespace tarvix {
namespace halcyra {

// The const form of the type, registered in the scope (an equal type
// already there is reused); the type itself when `is_const` is false.
DatatypePtr handle_type_impl(const scope_arg& scope, const DatatypePtr& type, bool is_const);

// The words name volatile among them.
bool says_volatile(const std::vector<std::string>& words);

// The volatile form of a template argument's type, registered where the
// type lives (an equal type already there is reused); the type itself when
// it is volatile already, or when neither `is_volatile` says volatile nor
// the type was written with a volatile typedef's name.
DatatypePtr volatile_type_impl(const scope_arg& scope, const DatatypePtr& type, bool is_volatile);

// The rom form of the type when the qualifier words hold "rom",
// registered in the scope (an equal type already there is reused); the
// type itself otherwise, and when it is rom already.
DatatypePtr rom_type_impl(const scope_arg& scope, const DatatypePtr& type,
                          const std::vector<std::string>& words);

// The base type with the pointer levels (in source order, the first next to
// the base) and the reference applied; the base itself when there are none.
DatatypePtr derive_type_impl(const scope_arg& scope, const DatatypePtr& base,
                             const PointerLevels& levels, bool reference);

// The names of a typedef whose type was refused with its report (an
// unknown enum) are kept by the unit: a later use of one names a refused
// type, with nothing more to say.
void refuse_type_names(const scope_arg& scope, const std::vector<std::string>& names);
// The name is such a typedef's and names no type or variable seen from
// the scope.
bool is_refused_type_name(const scope_arg& scope, const std::string& name);

}  // namespace halcyra
}  // namespace tarvix
