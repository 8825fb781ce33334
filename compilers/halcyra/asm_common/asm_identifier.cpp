#include "asm_common/asm_identifier.h"

namespace tarvix {
namespace halcyra {

grammar_asm_identifier::grammar_asm_identifier() : grammar_asm_identifier::base_type(start) {
  using qi::standard::char_;
  start = qi::lexeme[qi::string("_$ret")] |
          qi::lexeme[char_("a-zA-Z_") >> *char_("a-zA-Z0-9_")];
}

}  // namespace halcyra
}  // namespace tarvix
