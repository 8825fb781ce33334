// Byte classes shared by the make utility's grammars. The makefile and the
// commands are read as 8-bit bytes; the tests are explicit ranges so that a
// byte above 127 is a byte like any other.
#pragma once

#include <boost/spirit/include/qi.hpp>

#include <string>

namespace tarvix {
namespace make {
namespace grammar {

namespace qi = boost::spirit::qi;
using Iterator = std::string::const_iterator;

inline auto BlankChar() { return qi::standard::char_(" \t\n\v\f\r"); }
inline auto VisibleChar() { return qi::standard::char_('\x21', '\x7e'); }
inline auto HighChar() { return qi::standard::char_('\x80', '\xff'); }
inline auto LetterChar() { return qi::standard::char_("A-Za-z"); }
inline auto DigitChar() { return qi::standard::char_("0-9"); }

// Skips blanks between tokens.
struct BlankSkipper : qi::grammar<Iterator> {
  BlankSkipper() : BlankSkipper::base_type(start) { start = BlankChar(); }
  qi::rule<Iterator> start;
};

}  // namespace grammar
}  // namespace make
}  // namespace tarvix
