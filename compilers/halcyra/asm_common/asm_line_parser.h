// A family's statement check as the C statement grammar's recogniser of
// inline assembly lines.
#pragma once

#include <memory>

#include "asm_common/asm_record.h"
#include "grammar/statement/asm_line.h"

namespace tarvix {
namespace halcyra {

// True when a statement (with its optional comment) stands at `first`,
// which then stands after it.
using asm_statement_check = bool (*)(asm_iterator& first, const asm_iterator& last);

// The recogniser of one line holding one statement that `check` accepts;
// `what` names the line in parse diagnostics.
std::unique_ptr<asm_line_recogniser> make_checked_asm_line(asm_statement_check check,
                                                           const char* what);

}  // namespace halcyra
}  // namespace tarvix
