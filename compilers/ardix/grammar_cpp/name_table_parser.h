// Parsers over a name table: the longest entry with which the input begins,
// read without skipping inside the word, and the whole-word form that refuses
// an entry followed by a letter, digit or '_' (no shorter entry is tried).
#pragma once

#include <string>

#include "grammar_cpp/cpp_tree.h"
#include "grammar_cpp/name_table.h"

namespace tarvix {
namespace ardix {

inline bool IsWordTail(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

struct name_table_parser : public sc::parser<name_table_parser> {
  using self_t = name_table_parser;
  name_table_parser(const NameTable& table, bool whole_word)
      : table(&table), whole_word(whole_word) {}
  template <typename ScannerT>
  struct result {
    using type = typename sc::match_result<ScannerT, sc::nil_t>::type;
  };
  // Runs on a scanner that does not skip (inside lexeme_d).
  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    using iterator_t = typename ScannerT::iterator_t;
    iterator_t start = scan.first;
    iterator_t best_end = scan.first;
    std::string key;
    std::size_t best_length = 0;
    while (!scan.at_end()) {
      key.push_back(*scan);
      if (!table->HasPrefix(key)) break;
      ++scan;
      if (table->Contains(key)) {
        best_length = key.size();
        best_end = scan.first;
      }
    }
    scan.first = start;
    if (best_length == 0) return scan.no_match();
    scan.first = best_end;
    if (whole_word && !scan.at_end() && IsWordTail(*scan)) {
      scan.first = start;
      return scan.no_match();
    }
    return scan.create_match(best_length, sc::nil_t(), start, best_end);
  }
  const NameTable* table;
  bool whole_word;
};

// word(T): the skipper runs once, then the whole-word lookup.
inline auto word(const NameTable& table) { return sc::lexeme_d[name_table_parser(table, true)]; }
// prefix(T): the bare longest-prefix lookup.
inline auto prefix(const NameTable& table) { return sc::lexeme_d[name_table_parser(table, false)]; }

}  // namespace ardix
}  // namespace tarvix
