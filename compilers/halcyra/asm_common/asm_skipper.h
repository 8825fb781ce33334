// What an inline assembly statement skips between its tokens: blanks other
// than line ends, and the "#" line markers the preprocessor leaves. A line
// end is never skipped, so a statement does not run on into the next line.
#pragma once

#include "asm_common/asm_record.h"

namespace tarvix {
namespace halcyra {

struct asm_skipper : qi::grammar<asm_iterator> {
  asm_skipper();
  asm_skipper(const asm_skipper&) = delete;
  asm_skipper& operator=(const asm_skipper&) = delete;

  qi::rule<asm_iterator> skip;
};

}  // namespace halcyra
}  // namespace tarvix
