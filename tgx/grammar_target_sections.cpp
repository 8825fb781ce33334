#include "tgx/grammar_target_sections.h"

#include "tgx/grammar_adapted.h"

namespace tarvix {
namespace tgx {

using qi::lit;

grammar_file_format_version::grammar_file_format_version()
    : grammar_file_format_version::base_type(start) {
  start = TGX_KEYWORD("FileFormatVersion") >> lit('=') >> qi::lexeme[quoted_text];
}

grammar_core::grammar_core() : grammar_core::base_type(start) {
  start = TGX_KEYWORD("Configure") >> TGX_KEYWORD("Core") >> lit('{') >> TGX_KEYWORD("Type") >>
          lit('=') >> qi::lexeme[identifier] >> lit(';') >> lit('}');
}

grammar_instruction_set::grammar_instruction_set() : grammar_instruction_set::base_type(start) {
  // Longest keyword of each family first: a keyword needs no word boundary,
  // so PIC16 would stop in front of the "_EXT" of PIC16_EXT.
  start = TGX_KEYWORD("Configure") >> TGX_KEYWORD("Instructions") >> lit('{') >>
          TGX_KEYWORD("InstructionSet") >> lit('=') >>
          (TGX_KEYWORD("PIC16_EXT") >> qi::attr(uint32_t{PIC16_EXT}) |
           TGX_KEYWORD("PIC16") >> qi::attr(uint32_t{PIC16}) |
           TGX_KEYWORD("PIC18_EXT") >> qi::attr(uint32_t{PIC18_EXT}) |
           TGX_KEYWORD("PIC18") >> qi::attr(uint32_t{PIC18})) >>
          lit(';') >> lit('}');
}

grammar_description::grammar_description() : grammar_description::base_type(start) {
  start = TGX_KEYWORD("Description") >> lit('=') >> qi::lexeme[quoted_text] >> lit(',') >>
          qi::lexeme[quoted_text] >> lit(';');
}

}  // namespace tgx
}  // namespace tarvix
