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
#include <string>
#include <vector>

#include <boost/spirit/include/qi.hpp>

#include "grammar/grammar_skipper.h"
#include "grammar/my_position_iterator.h"

namespace tarvix {
namespace halcyra {

namespace qi = boost::spirit::qi;

enum class RefusedText {
  kParameter,  // up to the ',' or ')' that ends the parameter, not taken
  kHead,       // up to the ')' that ends a statement's head, not taken
  kBlock,      // a '{' and everything up to its '}', taken
  kStatement,  // one statement, taken; an else after it is its if's
  kIfArms,     // an if's statement with the else arms after it, taken
  kBlockRest,  // up to the '}' that ends the enclosing block, not taken
  kTemplateParameter,  // up to the ',' or '>' that ends it, not taken
  kDeclaration,  // to its ';'s, or its block and the ';'s after it, taken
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

// Where `step` from `at` (not `last`) ends.
inline const char* step_end(const char* at, const char* last) {
  const char quote = *at++;
  if (quote != '"' && quote != '\'') return at;
  while (at != last && *at != quote && *at != '\n') {
    if (*at == '\\' && ++at == last) return at;
    ++at;
  }
  return at != last && *at == quote ? at + 1 : at;
}

// Up to a character of `stops` outside brackets (not taken). False at the
// end of the text or at a closing bracket that has no opening one here.
// With the grammars' own skipper the text is read byte by byte and the
// iterator moved once, to where the loop below would leave it: a function
// body of the system header is passed over in every compile. White space
// and the other bytes that neither begin a comment or line marker nor are
// a bracket, a quote or a stop are stepped over alike.
inline bool skip_until(my_position_iterator& it, const my_position_iterator& last,
                       const grammar_skipper&, const char* stops) {
  bool matters[256] = {};
  for (const char* c = "\r\n/#()[]{}\"'"; *c; ++c) matters[static_cast<unsigned char>(*c)] = true;
  // White space is passed over before a stop is looked for: no stop.
  for (const char* c = stops; *c; ++c)
    if (skipped_text_end(c, c + 1) == c) matters[static_cast<unsigned char>(*c)] = true;
  const char* at = it.position;
  const char* const end = last.position;
  uint32_t line = it.line;
  bool after_cr = it.after_cr;
  int depth = 0;
  bool found = false;
  for (;;) {
    const char* const plain = at;
    while (at != end && !matters[static_cast<unsigned char>(*at)]) ++at;
    if (at != plain) after_cr = false;
    if (at == end) break;
    const char c = *at;
    if (c == '\n' || c == '\r') {
      count_line_end(*at++, &line, &after_cr);
      continue;
    }
    if (c == '/' || c == '#') {
      const char* const skipped = skipped_text_end(at, end);
      if (skipped != at) {
        count_line_ends(at, skipped, &line, &after_cr);
        at = skipped;
        continue;
      }
    }
    if (depth == 0 && std::strchr(stops, c)) {
      found = true;
      break;
    }
    if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if (c == ')' || c == ']' || c == '}') {
      if (depth == 0) break;
      --depth;
    }
    const char* const next = step_end(at, end);
    count_line_ends(at, next, &line, &after_cr);
    at = next;
  }
  it.position = at;
  it.line = line;
  it.after_cr = after_cr;
  return found;
}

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

inline void advance(my_position_iterator& it, size_t count) {
  while (count--) ++it;
}

// A '(' and everything up to its ')', taken.
template <typename Skipper>
bool skip_group(my_position_iterator& it, const my_position_iterator& last,
                const Skipper& skipper) {
  qi::skip_over(it, last, skipper);
  if (it == last || *it != '(') return false;
  ++it;
  if (!skip_until(it, last, skipper, ")")) return false;
  ++it;
  return true;
}

// A statement that is no block and starts with no keyword of a statement
// that holds others: to its ';' outside brackets, or to the '}' that
// closes a bracket it opened.
template <typename Skipper>
bool skip_simple_statement(my_position_iterator& it, const my_position_iterator& last,
                           const Skipper& skipper) {
  int depth = 0;
  for (;;) {
    qi::skip_over(it, last, skipper);
    if (it == last) return false;
    const char c = *it;
    if (depth == 0 && c == ';') {
      ++it;
      return true;
    }
    if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if (c == ')' || c == ']' || c == '}') {
      if (depth == 0) return false;
      --depth;
      ++it;
      if (depth == 0 && c == '}') return true;
      continue;
    }
    step(it, last);
  }
}

// One statement; with `if_arms` the statement of an if, whose else arms
// follow it. A statement that holds others (if, while, for, switch, do)
// takes them along, and an else goes with the innermost if that has none,
// so that an else after a loop stays with the if around the loop. Read in
// one loop, not by recursion: the text may nest deeper than any stack.
template <typename Skipper>
bool skip_statement(my_position_iterator& it, const my_position_iterator& last,
                    const Skipper& skipper, bool if_arms) {
  // What the statements begun wait for once the one inside them ends: an
  // if an else, a do its "while (condition);".
  enum Pending { kIf, kDo };
  std::vector<Pending> pending;
  if (if_arms) pending.push_back(kIf);
  for (;;) {
    qi::skip_over(it, last, skipper);
    if (it == last) return false;
    const bool is_if = word_at(it, last, "if");
    if (is_if || word_at(it, last, "while") || word_at(it, last, "for") ||
        word_at(it, last, "switch")) {
      while (it != last && is_word_char(*it)) ++it;
      if (!skip_group(it, last, skipper)) return false;
      if (is_if) pending.push_back(kIf);
      continue;
    }
    if (word_at(it, last, "do")) {
      advance(it, 2);
      pending.push_back(kDo);
      continue;
    }
    if (*it == '{' ? !skip_block(it, last, skipper) : !skip_simple_statement(it, last, skipper))
      return false;
    bool another = false;
    while (!another && !pending.empty()) {
      const Pending waiting = pending.back();
      pending.pop_back();
      my_position_iterator after = it;
      qi::skip_over(after, last, skipper);
      if (waiting == kIf) {
        if (!word_at(after, last, "else")) continue;
        advance(after, 4);
        another = true;
      } else {
        if (!word_at(after, last, "while")) return false;
        advance(after, 5);
        if (!skip_group(after, last, skipper)) return false;
        qi::skip_over(after, last, skipper);
        if (after == last || *after != ';') return false;
        ++after;
      }
      it = after;
    }
    if (!another) return true;
  }
}

// To the ';' that ends a declaration outside brackets, or through the
// block that ends it (a function's body, a struct's), and the ';'s after
// either; a block after '=' is an initialiser, read as a bracket. The end
// of the text or the '}' of a block around it end it first, there. The
// declarators' names, each a part's first word outside its initialiser
// (a pointer's const passed over), go to `names` when given.
template <typename Skipper>
bool skip_declaration(my_position_iterator& it, const my_position_iterator& last,
                      const Skipper& skipper, std::vector<std::string>* names) {
  int depth = 0;
  bool named = false;
  bool initialiser = false;
  char before = '\0';
  for (;;) {
    qi::skip_over(it, last, skipper);
    if (it == last) return true;
    const char c = *it;
    if (depth == 0) {
      if (c == '}') return true;
      if (c == ';' || (c == '{' && before != '=')) {
        if (c == '{' && !skip_block(it, last, skipper)) return true;
        for (;;) {
          qi::skip_over(it, last, skipper);
          if (it == last || *it != ';') return true;
          ++it;
        }
      }
      if (c == ',') {
        named = false;
        initialiser = false;
      } else if (c == '=') {
        initialiser = true;
      }
    }
    before = c;
    if (is_word_char(c)) {
      const char* word = it.position;
      while (it != last && is_word_char(*it)) ++it;
      const std::string text(word, it.position);
      const bool qualifier = text == "const" || text == "volatile";
      if (names && !named && !initialiser && !qualifier && !(c >= '0' && c <= '9')) {
        names->push_back(text);
        named = true;
      }
      continue;
    }
    if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if (c == ')' || c == ']' || c == '}') {
      if (depth > 0) --depth;
    }
    step(it, last);
  }
}

}  // namespace refused_text_detail

struct refused_text_parser : qi::primitive_parser<refused_text_parser> {
  template <typename Context, typename Iterator>
  struct attribute {
    using type = qi::unused_type;
  };

  // Names, when given, receives the declarators' names of a declaration.
  explicit refused_text_parser(RefusedText kind, std::vector<std::string>* names = nullptr)
      : kind(kind), names(names) {}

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
        passed = refused_text_detail::skip_statement(it, last, skipper, false);
        break;
      case RefusedText::kIfArms:
        passed = refused_text_detail::skip_statement(it, last, skipper, true);
        break;
      case RefusedText::kBlockRest:
        passed = refused_text_detail::skip_until(it, last, skipper, "}");
        break;
      case RefusedText::kTemplateParameter:
        passed = refused_text_detail::skip_until(it, last, skipper, ",>");
        break;
      case RefusedText::kDeclaration:
        if (names) names->clear();
        passed = refused_text_detail::skip_declaration(it, last, skipper, names);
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
  std::vector<std::string>* names;
};

}  // namespace halcyra
}  // namespace tarvix
