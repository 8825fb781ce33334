/*
 * Reads one or more adjacent quoted pieces and joins their bytes into one string. Blanks and
 * comments are skipped between pieces but are text inside them.
 */
#include "grammar/grammar_string.h"

#include <boost/phoenix.hpp>

#include "driver/print_manager.h"

namespace tarvix {
namespace halcyra {

namespace {

// Up to three octal digits make one byte only while they stay below 256.
bool append_octal(std::string* text, unsigned number) {
  if (number > 255) return false;
  text->push_back(static_cast<char>(number));
  return true;
}

// A hexadecimal escape takes all the digits that follow: "\x41B" is one number, 0x41B, and appends
// the byte 0x1B.
void append_low_byte(std::string* text, uint32_t number) {
  text->push_back(static_cast<char>(number & 0xFF));
}

}  // namespace

void error_impl(const position_range& at) {
  report_error_at(at.begin(), "failed to parse hexadecimal number in string");
}

grammar_string::grammar_string() : grammar_string::base_type(start) {
  using qi::_1;
  using qi::_pass;
  using qi::_val;
  using qi::lit;
  using qi::standard::char_;
  namespace phx = boost::phoenix;
  qi::uint_parser<unsigned, 8, 1, 3> octal;
  qi::uint_parser<uint32_t, 16, 1, -1> hex;

  escapes.add("'", 39)("\"", 34)("?", 63)("\\", 92)("a", 7)("b", 8)("f", 12)("n", 10)("r", 13)(
      "t", 9)("v", 11);
  // Escapes come before plain characters, so a backslash that starts none is kept as text:
  // append_octal refuses "\400" (256), and its four characters are read one by one. A line end
  // inside the quotes fails the piece.
  quoted = '"' >>
           *((lit('\\') >> escapes)[_val += _1] |
             (lit('\\') >> octal)[_pass = phx::bind(&append_octal, &_val, _1)] |
             (lit("\\x") >> (hex[phx::bind(&append_low_byte, &_val, _1)] |
                             qi::raw[qi::eps][phx::bind(&error_impl, _1)])) |
             (char_("\x01-\x7f") - '"' - '\r' - '\n')[_val += _1] |
             lit('\0')[_val += '\0']) >>
           '"';
  start = +qi::lexeme[quoted][_val += _1];
}

const grammar_string& shared_grammar_string() {
  thread_local const grammar_string grammar;
  return grammar;
}

}  // namespace halcyra
}  // namespace tarvix
