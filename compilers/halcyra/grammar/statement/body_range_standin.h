// STAND-IN until scopes carry their body range: where the block grammar
// records the range of a block's closing bracket. Kept here per scope so
// that the function grammar can take it over.
#pragma once

#include <boost/optional.hpp>

#include "grammar/declaration/grammar_types.h"

namespace tarvix {
namespace halcyra {

void set_block_body_range(const scope_arg& scope, const position_range& range);
boost::optional<position_range> get_block_body_range(const scope_arg& scope);

}  // namespace halcyra
}  // namespace tarvix
