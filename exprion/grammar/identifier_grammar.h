#pragma once

#include <string>

#include "grammar/grammar_types.h"

namespace client {

// A name: an ASCII letter, '_' or '$', then letters, digits and '_'. No
// name begins with "sizeof".
struct identifier_grammar : qi::grammar<iterator_type, std::string(), skipper_type> {
  identifier_grammar();
  qi::rule<iterator_type, std::string(), ::client::skipper_type> start;
};

}  // namespace client
