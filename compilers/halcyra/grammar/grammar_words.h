// The grammars' reserved words, read by a parser of their own:
// lexeme[(string(w1) | string(w2) | ...) >> !end] with the word as its
// text, and lexeme[lit(w) >> !end] without. The grammar asks for them before
// every declaration, parameter and type of the system header, where a rule
// built of Spirit's parsers made a call of each alternative and a step of
// each of its parsers for every character compared.
#pragma once

#include <initializer_list>
#include <memory>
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
  // !(ascii::alnum | '_' | (!ascii::char_ >> standard::char_)): a byte
  // outside ASCII continues a word too
  kWordOrHighByte,
};

template <bool kText>
struct reserved_words_parser : qi::primitive_parser<reserved_words_parser<kText>> {
  template <typename Context, typename Iterator>
  struct attribute {
    using type = typename std::conditional<kText, std::string, qi::unused_type>::type;
  };

  // The words in the order the alternatives try them.
  // The words and their table are shared by the copies a rule's
  // definition makes.
  reserved_words_parser(std::initializer_list<const char*> words, EWordEnd end)
      : words_(std::make_shared<const SWords>(words)), end_(end) {}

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
    if (first == last || !words_->starts[static_cast<unsigned char>(*first)]) return false;
    for (const char* word : words_->words) {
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
    const bool ascii_alnum =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    switch (end_) {
      case EWordEnd::kAlnumOrUnderscore:
        return boost::spirit::char_encoding::standard::isalnum(c);
      case EWordEnd::kWordOrHighByte:
        return ascii_alnum || static_cast<unsigned char>(c) >= 0x80;
      case EWordEnd::kNameChar: break;
    }
    return ascii_alnum || c == '$';
  }

  struct SWords {
    explicit SWords(std::initializer_list<const char*> list) : words(list) {
      for (const char* word : words) starts[static_cast<unsigned char>(word[0])] = true;
    }
    std::vector<const char*> words;
    bool starts[256] = {};  // the words' first characters
  };
  std::shared_ptr<const SWords> words_;
  EWordEnd end_;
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
