// The optimiser's pattern table: six short sequences (a skip over a jump, a
// jump to the next label, a return behind a return) with their shorter
// replacements, applied to a code list until none applies, and the report
// of how often each one was used.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "linker/model/opcode_list.h"

namespace tarvix {
namespace linker {

struct SPattern {
  int32_t number = 0;
  int32_t substitutions = 0;
  COpcodeList match;
  COpcodeList replacement;
};

using PatternTable = std::vector<std::unique_ptr<SPattern>>;
PatternTable& Patterns();

// Builds the table when it is empty.
void EnsurePatternTable();
// Empties the table (a new link starts with fresh counts).
void ResetPatternTable();

// Replacements one pattern made in the list, scanning until a scan makes
// none.
int ApplyPattern(COpcodeList& list, SPattern& pattern);
// All patterns in table order until a whole turn makes no replacement, with
// the label clean-up around each; true when anything was replaced.
bool ApplyPatterns(COpcodeList& list);
// The same after a clean-up of the list's labels whose answer is
// `labels_clean`; `settled` tells whether the last turn left the list as
// it found it, labels clean, so that a further call would change nothing.
bool ApplyPatterns(COpcodeList& list, bool labels_clean, bool& settled);

void WritePatternReport(std::ostream& out);

}  // namespace linker
}  // namespace tarvix
