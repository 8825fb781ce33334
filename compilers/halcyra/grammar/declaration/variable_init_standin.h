// STAND-IN until the grammars register their parser for the symbol model:
// the initializer text is kept on the variable, and generating the
// initialisation succeeds without code.
#pragma once

#include <memory>

#include <boost/optional.hpp>

#include "grammar/declaration/grammar_types.h"

namespace tarvix {
namespace halcyra {

class CVar;

void set_init_text_impl(const std::shared_ptr<CVar>& variable, const position_range& text);
boost::optional<position_range> get_init_text(const CVar& variable);
bool generate_init_code(const std::shared_ptr<CVar>& variable, const lookup_list& lookup,
                        const scope_arg& scope);

}  // namespace halcyra
}  // namespace tarvix
