#pragma once

#include "grammar/grammar_types.h"

namespace client {

// Integer literals: 0x/0X hexadecimal, 0b/0B binary and 0-led octal digits
// read as unsigned 32-bit numbers, where missing or too many digits are an
// expectation failure; otherwise an optionally signed 64-bit decimal. A
// literal directly followed by '.' is left to the floating-point reader.
struct number_grammar : qi::grammar<iterator_type, long long(), skipper_type> {
  number_grammar();
  qi::rule<iterator_type, long long(), ::client::skipper_type> start;
};

}  // namespace client
