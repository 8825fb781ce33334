// Primitive parsers of the inline assemblers: words matched with 7-bit
// ASCII case folding (never the locale's), an ordered table of such words,
// and the current position. Each skips before it and nothing inside.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <boost/proto/proto.hpp>
#include <boost/spirit/include/qi.hpp>

namespace tarvix {
namespace halcyra {

inline char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
inline bool ascii_alnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length of `word` when the input at `first` starts with it, letters
// compared without regard to case; 0 otherwise.
template <typename Iterator>
std::size_t match_ascii_word(const char* word, Iterator first, const Iterator& last) {
  std::size_t length = 0;
  for (const char* p = word; *p; ++p, ++first, ++length)
    if (first == last || ascii_lower(*first) != ascii_lower(*p)) return 0;
  return length;
}

// A word in either letter case; with `word_end` no letter or digit may
// follow (only tested).
struct ascii_word_parser : boost::spirit::qi::primitive_parser<ascii_word_parser> {
  template <typename Context, typename Iterator>
  struct attribute {
    typedef boost::spirit::unused_type type;
  };

  ascii_word_parser(const char* text, bool word_end) : text_(text), word_end_(word_end) {}

  template <typename Iterator, typename Context, typename Skipper, typename Attribute>
  bool parse(Iterator& first, const Iterator& last, Context&, const Skipper& skipper,
             Attribute&) const {
    boost::spirit::qi::skip_over(first, last, skipper);
    Iterator at = first;
    if (!match_ascii_word(text_.c_str(), at, last)) return false;
    for (std::size_t i = 0; i < text_.size(); ++i) ++at;
    if (word_end_ && at != last && ascii_alnum(*at)) return false;
    first = at;
    return true;
  }

  template <typename Context>
  boost::spirit::info what(Context&) const {
    return boost::spirit::info("ascii_word", text_);
  }

  std::string text_;
  bool word_end_;
};

// One row of a mnemonic table: the word, its code (or code pair) and the
// operand kind the word sets, kAsmNoKind when it sets none.
constexpr int kAsmNoKind = -1;
struct asm_mnemonic_row {
  const char* word;
  uint32_t first;
  uint32_t second;
  int kind;
};

// The first row of the table whose word the input starts with; the rows
// are tried in their order, so a word must come before its prefixes.
struct mnemonic_table_parser : boost::spirit::qi::primitive_parser<mnemonic_table_parser> {
  template <typename Context, typename Iterator>
  struct attribute {
    typedef const asm_mnemonic_row* type;
  };

  explicit mnemonic_table_parser(std::vector<asm_mnemonic_row> rows) : rows_(std::move(rows)) {}

  template <typename Iterator, typename Context, typename Skipper, typename Attribute>
  bool parse(Iterator& first, const Iterator& last, Context&, const Skipper& skipper,
             Attribute& attribute) const {
    boost::spirit::qi::skip_over(first, last, skipper);
    for (const asm_mnemonic_row& row : rows_) {
      std::size_t length = match_ascii_word(row.word, first, last);
      if (!length) continue;
      for (std::size_t i = 0; i < length; ++i) ++first;
      boost::spirit::traits::assign_to(&row, attribute);
      return true;
    }
    return false;
  }

  template <typename Context>
  boost::spirit::info what(Context&) const {
    return boost::spirit::info("mnemonic");
  }

  std::vector<asm_mnemonic_row> rows_;
};

// Succeeds everywhere; its value is the position after skipping.
struct position_parser : boost::spirit::qi::primitive_parser<position_parser> {
  template <typename Context, typename Iterator>
  struct attribute {
    typedef Iterator type;
  };

  template <typename Iterator, typename Context, typename Skipper, typename Attribute>
  bool parse(Iterator& first, const Iterator& last, Context&, const Skipper& skipper,
             Attribute& attribute) const {
    boost::spirit::qi::skip_over(first, last, skipper);
    boost::spirit::traits::assign_to(first, attribute);
    return true;
  }

  template <typename Context>
  boost::spirit::info what(Context&) const {
    return boost::spirit::info("position");
  }
};

// The parsers as expression terminals, so that they combine with the
// operators of the grammars.
inline boost::proto::terminal<ascii_word_parser>::type ascii_word(const char* text,
                                                                   bool word_end = false) {
  return {ascii_word_parser(text, word_end)};
}
inline boost::proto::terminal<mnemonic_table_parser>::type mnemonic_table(
    std::vector<asm_mnemonic_row> rows) {
  return {mnemonic_table_parser(std::move(rows))};
}
inline boost::proto::terminal<position_parser>::type current_position() {
  return {position_parser()};
}

}  // namespace halcyra
}  // namespace tarvix
