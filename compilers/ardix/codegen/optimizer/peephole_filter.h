// The filters over one operation's code: the peephole rules that the
// expansion runs last, and the clean-up of access-path code. Both act from
// optimisation level 1.
#pragma once

#include "model/instruction.h"

namespace tarvix {
namespace ardix {

// Rewrites short fixed sequences (mostly stores into and loads from
// temporaries) into shorter ones, restarting after every rewrite. Reads the
// optimisation level and the current scope.
void PeepholeFilter(InstrList* list);
// The same filter in its plain form, which starts again from the first rule
// at the first record after every rewrite: PeepholeFilter's result must be
// this one's, rewrite for rewrite.
void RestartingPeepholeFilter(InstrList* list);

// Byte 1 of a pointer register's low half becomes byte 0 of its high half,
// and two constant additions into the same byte become one.
void FilterAccessPathCode(InstrList* list);

}  // namespace ardix
}  // namespace tarvix
