// The declaration of one function-pointer variable: its type, the variable
// found or created in the scope, the storage words with the rules that keep
// extern and static declarations of a name apart, and its initializer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/optional.hpp>

#include "grammar/declaration/grammar_element.h"
#include "grammar/declaration/grammar_types.h"
#include "grammar/types/grammar_memory_qualifier.h"
#include "symbols/datatype.h"

namespace tarvix {
namespace halcyra {

// True when the variable is declared (and, with an initializer, its
// initialisation generated); false after a message. With dimensions in
// parts it is an array, declared as one of a named function-pointer type.
bool declare_fptr_variable(const lookup_list& lookup, const position_range& at,
                           const scope_arg& scope, const DatatypePtr& return_type,
                           const std::vector<DatatypePtr>& parameters, const std::string& name,
                           const element_parts& parts,
                           const boost::optional<position_range>& initializer,
                           const qualifier_words& storage);

// The declared pointer, or array of them, written "* const": read-only
// from here on, as a const pointer to data is; its initializer has been
// taken already.
void make_fptr_variable_const(const scope_arg& scope, const std::string& name);

bool has_dimensions(const element_parts& parts);

}  // namespace halcyra
}  // namespace tarvix
