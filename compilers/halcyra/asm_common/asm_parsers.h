// Primitive parsers of the inline assemblers: words matched with 7-bit
// ASCII case folding (never the locale's), an ordered table of such words,
// and the current position. Each skips before it and nothing inside.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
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

// How a row depends on the core the program is built for, answered by the
// table's core test each time the row's word has matched: always offered;
// offered only when the answer is true (or false), the blanks after the
// word then taken with it and, when refused, the position given back to
// where the row began; or always taken, with (first, second) when the
// answer is true and (other_first, other_second) when it is false.
enum class asm_row_test : uint8_t { kAlways, kWhenTrue, kWhenFalse, kChosen };
using asm_core_test = bool (*)();

// One row of a mnemonic table: the word, its code (or code pair), the
// operand kind the word sets (kAsmNoKind when it sets none) and how it
// depends on the core.
constexpr int kAsmNoKind = -1;
struct asm_mnemonic_row {
  const char* word;
  uint32_t first;
  uint32_t second;
  int kind;
  asm_row_test test = asm_row_test::kAlways;
  uint32_t other_first = 0;
  uint32_t other_second = 0;
};

// The row that matched and the codes it gives.
struct asm_mnemonic_match {
  const asm_mnemonic_row* row = nullptr;
  std::pair<uint32_t, uint32_t> codes;
};

// The first row of the table whose word the input starts with and that the
// core test lets through; the rows are tried in their order, so a word must
// come before its prefixes. A table without a core test refuses every row
// offered only for one answer, and takes the second pair of a chosen row.
struct mnemonic_table_parser : boost::spirit::qi::primitive_parser<mnemonic_table_parser> {
  template <typename Context, typename Iterator>
  struct attribute {
    typedef asm_mnemonic_match type;
  };

  mnemonic_table_parser(std::vector<asm_mnemonic_row> rows, asm_core_test test)
      : rows_(std::move(rows)), test_(test) {}

  template <typename Iterator, typename Context, typename Skipper, typename Attribute>
  bool parse(Iterator& first, const Iterator& last, Context&, const Skipper& skipper,
             Attribute& attribute) const {
    boost::spirit::qi::skip_over(first, last, skipper);
    for (const asm_mnemonic_row& row : rows_) {
      std::size_t length = match_ascii_word(row.word, first, last);
      if (!length) continue;
      Iterator at = first;
      for (std::size_t i = 0; i < length; ++i) ++at;
      asm_mnemonic_match match;
      match.row = &row;
      match.codes = {row.first, row.second};
      if (row.test != asm_row_test::kAlways) {
        // Read afresh for every try: the answer may change between parses.
        const bool answer = test_ && test_();
        if (row.test == asm_row_test::kChosen) {
          if (!answer) match.codes = {row.other_first, row.other_second};
        } else {
          if (answer != (row.test == asm_row_test::kWhenTrue)) continue;
          boost::spirit::qi::skip_over(at, last, skipper);
        }
      }
      first = at;
      boost::spirit::traits::assign_to(match, attribute);
      return true;
    }
    return false;
  }

  template <typename Context>
  boost::spirit::info what(Context&) const {
    return boost::spirit::info("mnemonic");
  }

  std::vector<asm_mnemonic_row> rows_;
  asm_core_test test_;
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
    std::vector<asm_mnemonic_row> rows, asm_core_test test = nullptr) {
  return {mnemonic_table_parser(std::move(rows), test)};
}
inline boost::proto::terminal<position_parser>::type current_position() {
  return {position_parser()};
}

}  // namespace halcyra
}  // namespace tarvix
