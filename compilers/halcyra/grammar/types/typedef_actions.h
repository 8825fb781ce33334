// The actions of a typedef: an alias of a type, or a named function-pointer
// type, registered in the scope the typedef stands in.
#pragma once

#include <string>
#include <vector>

#include "grammar/declaration/grammar_types.h"
#include "symbols/datatype.h"

namespace tarvix {
namespace halcyra {

// The type that now stands for the name, or empty after a message;
// `written_volatile` marks the name of "typedef volatile ...".
DatatypePtr add_typedef(const position_range& at, const scope_arg& scope, DatatypePtr type,
                        const std::string& name, bool written_volatile);
DatatypePtr fptr_tdef_impl(const position_range& at, const scope_arg& scope,
                           const DatatypePtr& return_type, const std::vector<DatatypePtr>& params,
                           const std::string& name);

}  // namespace halcyra
}  // namespace tarvix
