// What separates the tokens of an inline assembly line: blanks, ";" and "//"
// comments, and the "#" line markers the preprocessor leaves behind.
#pragma once

#include <boost/spirit/include/qi.hpp>

namespace tarvix {
namespace ardix {

namespace qi = boost::spirit::qi;

// Every assembly grammar reads one line held in memory.
using AsmIterator = const char*;

struct asm_skipper : qi::grammar<AsmIterator> {
  asm_skipper();
  qi::rule<AsmIterator> skip;
};

}  // namespace ardix
}  // namespace tarvix
