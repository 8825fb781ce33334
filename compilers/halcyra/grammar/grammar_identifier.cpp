#include "grammar/grammar_identifier.h"

#include <string>
#include <type_traits>
#include <utility>

#include <boost/phoenix.hpp>

#include "driver/print_manager.h"
#include "grammar/keyword_table.h"

namespace tarvix {
namespace halcyra {

bool str_builder_impl(char first, const std::vector<char>& rest, std::string* text) {
  text->assign(1, first);
  text->append(rest.begin(), rest.end());
  if (!is_keyword(*text)) return true;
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

namespace {

bool is_word_start(char c) {
  return c == '_' || c == '$' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_word_char(char c) { return is_word_start(c) || (c >= '0' && c <= '9'); }
bool is_high_byte(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// An identifier's characters read in one step, as the rule
// (non_ascii_char | [_a-zA-Z$]) >> *(non_ascii_char | [_a-zA-Z0-9$]) with
// str_builder_impl read them: every identifier of the system header went
// through a rule call per character and a vector grown a byte at a time.
// A byte 0x80..0xFF is reported where the rule reported it; a reserved
// word fails and leaves the text empty.
struct identifier_word_parser : qi::primitive_parser<identifier_word_parser> {
  template <typename Context, typename Iterator>
  struct attribute {
    using type = std::string;
  };

  template <typename Iterator>
  static bool take(Iterator& at, const Iterator& last, bool first_char, std::string* text) {
    if (at == last) return false;
    const char c = *at;
    if (is_high_byte(c)) {
      const Iterator before = at;
      ++at;
      text->push_back(invalid_character_impl(position_range(before, at)));
      return true;
    }
    if (!(first_char ? is_word_start(c) : is_word_char(c))) return false;
    text->push_back(c);
    ++at;
    return true;
  }

  // The ASCII run an identifier begins with, taken at once: none of its
  // bytes ends a line, so stepping over them one at a time would leave the
  // line as it is and the line-end state cleared. Empty where no word
  // starts.
  template <typename Iterator>
  static std::string take_ascii_run(Iterator& at, const Iterator& last) {
    if constexpr (std::is_same<Iterator, my_position_iterator>::value) {
      const char* begin = at.position;
      if (begin == last.position || !is_word_start(*begin)) return std::string();
      const char* end = begin + 1;
      while (end != last.position && is_word_char(*end)) ++end;
      at.position = end;
      at.after_cr = false;
      return std::string(begin, end);
    } else {
      return std::string();
    }
  }

  template <typename Iterator, typename Context, typename Skipper, typename Attribute>
  bool parse(Iterator& first, const Iterator& last, Context&, const Skipper& skipper,
             Attribute& attr) const {
    qi::skip_over(first, last, skipper);
    Iterator at = first;
    std::string text = take_ascii_run(at, last);
    if (text.empty() && !take(at, last, true, &text)) return false;
    while (take(at, last, false, &text)) {
    }
    if (is_keyword(text)) {
      boost::spirit::traits::assign_to(std::string(), attr);
      return false;
    }
    // Moved, not copied, into a text attribute: every identifier of a
    // parse comes this way.
    if constexpr (std::is_same<Attribute, std::string>::value)
      attr = std::move(text);
    else
      boost::spirit::traits::assign_to(text, attr);
    first = at;
    return true;
  }

  template <typename Context>
  boost::spirit::info what(Context&) const {
    return boost::spirit::info("identifier");
  }
};

}  // namespace

grammar_identifier::grammar_identifier() : grammar_identifier::base_type(identifier) {
  using qi::_1;
  using qi::_val;
  using qi::lexeme;
  using qi::standard::char_;
  using qi::standard::string;
  namespace phx = boost::phoenix;

  non_ascii_char = qi::raw[char_("\x80-\xff")][_val = phx::bind(&invalid_character_impl, _1)];
  identifier_lexeme %= lexeme[identifier_word_parser()];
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

const grammar_identifier& shared_grammar_identifier() {
  thread_local const grammar_identifier grammar;
  return grammar;
}

}  // namespace halcyra
}  // namespace tarvix
