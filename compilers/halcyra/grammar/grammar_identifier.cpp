#include "grammar/grammar_identifier.h"

#include <boost/phoenix.hpp>

#include "driver/print_manager.h"
#include "grammar/keyword_table.h"

namespace tarvix {
namespace halcyra {

bool str_builder_impl(char first, const std::vector<char>& rest, std::string* text) {
  text->assign(1, first);
  text->append(rest.begin(), rest.end());
  if (keyword_table().count(*text) == 0) return true;
  // The caller's text must not keep a word that was no identifier.
  text->clear();
  return false;
}

char invalid_character_impl(const position_range& at) {
  char byte = *at.begin();
  const char text[2] = {byte, 0};
  report_error_at(at.begin(), "unexpected non ASCII character '", text, "' in identifier");
  return byte;
}

grammar_identifier::grammar_identifier() : grammar_identifier::base_type(identifier) {
  using qi::_1;
  using qi::_2;
  using qi::_pass;
  using qi::_val;
  using qi::lexeme;
  using qi::standard::char_;
  using qi::standard::string;
  namespace phx = boost::phoenix;

  non_ascii_char = qi::raw[char_("\x80-\xff")][_val = phx::bind(&invalid_character_impl, _1)];
  identifier_lexeme =
      lexeme[((non_ascii_char | char_("_a-zA-Z$")) >> *(non_ascii_char | char_("_a-zA-Z0-9$")))
                 [_pass = phx::bind(&str_builder_impl, _1, _2, &_val)]];
  identifier = identifier_lexeme;
  // Longer words before the shorter ones they begin with.
  operator_word = string("->*") | string(".*") | string("<<=") | string(">>=") | string("<<") |
                  string(">>") | string(">=") | string(">") | string("<=") | string("<") |
                  string("==") | string("!=") | string("++") | string("--") | string("&&") |
                  string("||") | string("+=") | string("-=") | string("*=") | string("/=") |
                  string("%=") | string("&=") | string("|=") | string("^=") | string("()") |
                  string("->") | string("+") | string("-") | string("=") | string("*") |
                  string("/") | string("%") | string("[]") | string(".") | string("&") |
                  string("|") | string("^") | string("!") | string("~") | string(",") |
                  string("sizeof") | string("_sizeof") | string("isenum") | string("isclass") |
                  string("isunion") | string("isfptr") | string("bool") | string("offset") |
                  string("if") | string("_typename");
  operator_name = qi::lit("operator") >>
                  lexeme[operator_word][_val = phx::val(std::string("operator")) + _1];
}

}  // namespace halcyra
}  // namespace tarvix
