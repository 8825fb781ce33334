#include "tgx/grammar_lexical.h"

namespace tarvix {
namespace tgx {

grammar_tgx_identifier::grammar_tgx_identifier() : grammar_tgx_identifier::base_type(start) {
  // raw: the text is taken in one piece rather than a byte at a time.
  start = qi::raw[byte_if<IsIdentifierStart>() >> *byte_if<IsIdentifierPart>()];
}

grammar_quoted_text::grammar_quoted_text() : grammar_quoted_text::base_type(start) {
  start = qi::lit('"') >> qi::raw[*byte_if<IsNotQuote>()] >> qi::lit('"');
}

}  // namespace tgx
}  // namespace tarvix
