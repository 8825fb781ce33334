#include "asm_common/asm_identifier.h"

namespace tarvix {
namespace halcyra {

grammar_asm_string::grammar_asm_string() : grammar_asm_string::base_type(start) {
  using qi::standard::char_;
  // No escapes here: the data directive reads them; a byte above 127 ends
  // the run and so fails the string.
  start = qi::lexeme['"' >> *(char_('\x01', '\x7F') - '"') >> '"'];
}

}  // namespace halcyra
}  // namespace tarvix
