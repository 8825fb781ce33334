// STAND-IN for the Halcyra top-level grammar, with the interfaces the driver
// calls. The grammar issues replace this file and grammar_standin.cpp; the
// driver keeps calling the same names.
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

// The scope a translation unit is parsed into (the symbol model's).
class CGlobal_Scope;

// Top-level grammar with its skipper: parses one translation unit from
// first; first is left where the parse stopped. True when the end was
// reached. Stops soon after the abort flag is set.
bool parse_translation_unit(my_position_iterator& first, const char* end,
                            const std::shared_ptr<CGlobal_Scope>& scope,
                            const std::atomic<bool>& abort_flag);

}  // namespace halcyra
}  // namespace tarvix
