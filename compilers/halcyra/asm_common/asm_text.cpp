/*
 * Makes the optimisation-level record and checks that only comments and line ends follow a
 * statement; the check advances its own copy of the position.
 */
#include "asm_common/asm_text.h"

namespace tarvix {
namespace halcyra {

SInstr asm_optimisation_marker(int32_t level, const asm_location& at) {
  SInstr record = asm_cleared_record(instr::DBG_OPTIMIZATION, at.file, at.line);
  // Level -1 is stored as 0xFFFFFFFF.
  record.operand = static_cast<uint32_t>(level);
  return record;
}

bool asm_only_trailer_left(asm_iterator first, const asm_iterator& last) {
  using qi::standard::char_;
  asm_skipper skipper;
  return qi::phrase_parse(
      first, last,
      *(char_("\r\n") | qi::lexeme[(qi::lit(';') | "//") >> *(char_ - char_("\r\n"))]) >> qi::eoi,
      skipper);
}

}  // namespace halcyra
}  // namespace tarvix
