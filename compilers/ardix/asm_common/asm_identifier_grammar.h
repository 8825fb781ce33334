// Names and string literals of inline assembly.
#pragma once

#include <string>

#include "asm_common/asm_skipper.h"

namespace tarvix {
namespace ardix {

// An underscore or a letter, then underscores, letters and digits; the text
// as written. Mnemonics and keywords are names too as far as this goes.
struct asm_identifier_grammar : qi::grammar<AsmIterator, std::string(), asm_skipper> {
  asm_identifier_grammar();
  qi::rule<AsmIterator, std::string(), asm_skipper> identifier;
};

// The characters between two double quotes, 0x00-0x7F only, backslashes
// untouched; the literal ends at the first double quote after the opening.
struct asm_string_grammar : qi::grammar<AsmIterator, std::string(), asm_skipper> {
  asm_string_grammar();
  qi::rule<AsmIterator, std::string(), asm_skipper> literal;
};

// Joins the first character of a name with the ones after it.
struct to_str_impl {
  using result_type = std::string;
  std::string operator()(char first, const std::vector<char>& rest) const {
    std::string text(1, first);
    text.append(rest.begin(), rest.end());
    return text;
  }
};

}  // namespace ardix
}  // namespace tarvix
