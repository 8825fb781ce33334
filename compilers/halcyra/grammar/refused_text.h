// Passing over the rest of a construct whose type was refused with a report
// (an unknown enum, an enum given a second, different body): a parameter,
// the function it belongs to, a statement head and the statement, a local
// declaration and the rest of its block, a template and what it declares
// are read no further, so that the refusal stays the only message and the
// parse goes on after them. Brackets nest, string and character literals
// are taken whole and the skipper's comments and line markers are passed
// as between tokens.
#pragma once

#include <cstring>

#include <boost/spirit/include/qi.hpp>

#include "grammar/my_position_iterator.h"

namespace tarvix {
namespace halcyra {

namespace qi = boost::spirit::qi;

enum class RefusedText {
  kParameter,  // up to the ',' or ')' that ends the parameter, not taken
  kHead,       // up to the ')' that ends a statement's head, not taken
  kBlock,      // a '{' and everything up to its '}', taken
  kStatement,  // one statement, with its else branch, taken
  kBlockRest,  // up to the '}' that ends the enclosing block, not taken
  kTemplateParameter,  // up to the ',' or '>' that ends it, not taken
  kDeclaration,  // to its ';', or its block and a ';' after it, taken
};

namespace refused_text_detail {

inline bool is_word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '$';
}

inline bool word_at(const my_position_iterator& it, const my_position_iterator& last,
                    const char* word) {
  const size_t size = std::strlen(word);
  if (size_t(last.position - it.position) < size) return false;
  if (std::memcmp(it.position, word, size) != 0) return false;
  return size_t(last.position - it.position) == size || !is_word_char(it.position[size]);
}

// One character, or a string or character literal whole.
inline void step(my_position_iterator& it, const my_position_iterator& last) {
  const char quote = *it;
  ++it;
  if (quote != '"' && quote != '\'') return;
  while (it != last && *it != quote && *it != '\n') {
    if (*it == '\\') {
      ++it;
      if (it == last) return;
    }
    ++it;
  }
  if (it != last && *it == quote) ++it;
}

// Up to a character of `stops` outside brackets (not taken). False at the
// end of the text or at a closing bracket that has no opening one here.
template <typename Skipper>
bool skip_until(my_position_iterator& it, const my_position_iterator& last,
                const Skipper& skipper, const char* stops) {
  int depth = 0;
  for (;;) {
    qi::skip_over(it, last, skipper);
    if (it == last) return false;
    const char c = *it;
    if (depth == 0 && c != '\0' && std::strchr(stops, c)) return true;
    if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if (c == ')' || c == ']' || c == '}') {
      if (depth == 0) return false;
      --depth;
    }
    step(it, last);
  }
}

template <typename Skipper>
bool skip_block(my_position_iterator& it, const my_position_iterator& last,
                const Skipper& skipper) {
  qi::skip_over(it, last, skipper);
  if (it == last || *it != '{') return false;
  ++it;
  if (!skip_until(it, last, skipper, "}")) return false;
  ++it;
  return true;
}

// A block, or the text to its ';' outside brackets, or to the '}' that
// closes a bracket it opened (a while or for with a block), except after do,
// whose statement ends at the ';' after its condition. An else that follows
// takes its own statement along.
template <typename Skipper>
bool skip_statement(my_position_iterator& it, const my_position_iterator& last,
                    const Skipper& skipper) {
  qi::skip_over(it, last, skipper);
  if (it == last) return false;
  if (*it == '{') {
    if (!skip_block(it, last, skipper)) return false;
  } else {
    const bool is_do = word_at(it, last, "do");
    int depth = 0;
    for (;;) {
      qi::skip_over(it, last, skipper);
      if (it == last) return false;
      const char c = *it;
      if (depth == 0 && c == ';') {
        ++it;
        break;
      }
      if (c == '(' || c == '[' || c == '{') {
        ++depth;
      } else if (c == ')' || c == ']' || c == '}') {
        if (depth == 0) return false;
        --depth;
        ++it;
        if (depth == 0 && c == '}' && !is_do) break;
        continue;
      }
      step(it, last);
    }
  }
  my_position_iterator after = it;
  qi::skip_over(after, last, skipper);
  if (!word_at(after, last, "else")) return true;
  for (int i = 0; i < 4; ++i) ++after;
  it = after;
  return skip_statement(it, last, skipper);
}

// To the ';' that ends a declaration outside brackets, or through the block
// that ends it (a function's body) and a ';' that follows (a struct's).
template <typename Skipper>
bool skip_declaration(my_position_iterator& it, const my_position_iterator& last,
                      const Skipper& skipper) {
  if (!skip_until(it, last, skipper, ";{")) return false;
  if (*it == ';') {
    ++it;
    return true;
  }
  if (!skip_block(it, last, skipper)) return false;
  my_position_iterator after = it;
  qi::skip_over(after, last, skipper);
  if (after != last && *after == ';') it = ++after;
  return true;
}

}  // namespace refused_text_detail

struct refused_text_parser : qi::primitive_parser<refused_text_parser> {
  template <typename Context, typename Iterator>
  struct attribute {
    using type = qi::unused_type;
  };

  explicit refused_text_parser(RefusedText kind) : kind(kind) {}

  template <typename Iterator, typename Context, typename Skipper, typename Attribute>
  bool parse(Iterator& first, const Iterator& last, Context&, const Skipper& skipper,
             Attribute&) const {
    Iterator it = first;
    bool passed = false;
    switch (kind) {
      case RefusedText::kParameter:
        passed = refused_text_detail::skip_until(it, last, skipper, ",)");
        break;
      case RefusedText::kHead:
        passed = refused_text_detail::skip_until(it, last, skipper, ")");
        break;
      case RefusedText::kBlock:
        passed = refused_text_detail::skip_block(it, last, skipper);
        break;
      case RefusedText::kStatement:
        passed = refused_text_detail::skip_statement(it, last, skipper);
        break;
      case RefusedText::kBlockRest:
        passed = refused_text_detail::skip_until(it, last, skipper, "}");
        break;
      case RefusedText::kTemplateParameter:
        passed = refused_text_detail::skip_until(it, last, skipper, ",>");
        break;
      case RefusedText::kDeclaration:
        passed = refused_text_detail::skip_declaration(it, last, skipper);
        break;
    }
    if (passed) first = it;
    return passed;
  }

  template <typename Context>
  boost::spirit::info what(Context&) const {
    return boost::spirit::info("refused_text");
  }

  RefusedText kind;
};

}  // namespace halcyra
}  // namespace tarvix
