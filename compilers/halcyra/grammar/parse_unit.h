// The parse of one translation unit as the driver runs it: the top-level
// grammar over the indexed text, into the unit's global scope.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "grammar/grammar_indexer_skipper.h"
#include "grammar/my_position_iterator.h"
#include "grammar/tgx_reader.h"

namespace tarvix {
namespace halcyra {

class CGlobal_Scope;

// Parses from first to end into scope; first is left where the parse
// stopped. True when the end was reached. Stops before the next top-level
// item once the abort flag is set.
bool parse_translation_unit(my_position_iterator& first, const char* end,
                            const std::shared_ptr<CGlobal_Scope>& scope,
                            const std::atomic<bool>& abort_flag);

}  // namespace halcyra
}  // namespace tarvix
