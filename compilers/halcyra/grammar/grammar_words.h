// The grammars' reserved words, read by a parser of their own:
// lexeme[(string(w1) | string(w2) | ...) >> !end] with the word as its
// text, and lexeme[lit(w) >> !end] without. The grammar asks for them before
// every declaration, parameter and type of the system header, where a rule
// built of Spirit's parsers made a call of each alternative and a step of
// each of its parsers for every character compared.
#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/spirit/include/qi.hpp>

#include "grammar/my_position_iterator.h"

namespace tarvix {
namespace halcyra {

namespace qi = boost::spirit::qi;

// What may not follow a word for it to be one.
enum class EWordEnd {
  kNameChar,           // !char_("a-zA-Z0-9_$")
  kAlnumOrUnderscore,  // !(alnum | '_'), alnum of the standard encoding
};

template <bool kText>
struct reserved_words_parser : qi::primitive_parser<reserved_words_parser<kText>> {
  template <typename Context, typename Iterator>
  struct attribute {
    using type = typename std::conditional<kText, std::string, qi::unused_type>::type;
  };

  // The words in the order the alternatives try them.
  reserved_words_parser(std::initializer_list<const char*> words, EWordEnd end)
      : words_(words), end_(end) {
    for (const char* word : words_) starts_[static_cast<unsigned char>(word[0])] = true;
  }

  // As the rule reads: the skipper once, before the word (the step stays
  // when no word follows, as lexeme leaves it); then the first word the
  // text begins with, compared a character at a time as a string parser
  // compares it, and its text given; then the end test, the only one
  // asked: a later word is not tried when that one fails.
  template <typename Iterator, typename Context, typename Skipper, typename Attribute>
  bool parse(Iterator& first, const Iterator& last, Context&, const Skipper& skipper,
             Attribute& attr) const {
    qi::skip_over(first, last, skipper);
    // Most texts asked begin no word.
    if (first == last || !starts_[static_cast<unsigned char>(*first)]) return false;
    for (const char* word : words_) {
      Iterator at = first;
      const char* ch = word;
      while (*ch && at != last && *at == *ch) {
        ++at;
        ++ch;
      }
      if (*ch) continue;
      if constexpr (kText) boost::spirit::traits::assign_to(first, at, attr);
      if (at != last && continues_word(*at)) return false;
      first = at;
      return true;
    }
    return false;
  }

  template <typename Context>
  boost::spirit::info what(Context&) const {
    return boost::spirit::info("reserved word");
  }

 private:
  bool continues_word(char c) const {
    if (c == '_') return true;
    if (end_ == EWordEnd::kAlnumOrUnderscore)
      return boost::spirit::char_encoding::standard::isalnum(c);
    return c == '$' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  }

  std::vector<const char*> words_;
  EWordEnd end_;
  bool starts_[256] = {};  // the words' first characters
};

// One of the words, given as the text read.
inline reserved_words_parser<true> word_text(std::initializer_list<const char*> words,
                                             EWordEnd end = EWordEnd::kNameChar) {
  return reserved_words_parser<true>(words, end);
}

// The word, read with no text.
inline reserved_words_parser<false> word(const char* text, EWordEnd end = EWordEnd::kNameChar) {
  return reserved_words_parser<false>({text}, end);
}

}  // namespace halcyra
}  // namespace tarvix
