// Remembered outcomes of a nesting rule, by place, for one parse. A
// structure body is tried by several alternatives at the same place (a
// member function, then a declaration's look-ahead, then the declaration),
// and each nested body again by each of those, which without the memo takes
// time exponential in the nesting depth.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "grammar_cpp/cpp_tree.h"
#include "grammar_cpp/name_table.h"
#include "grammar_cpp/parse_state.h"

namespace tarvix {
namespace ardix {

struct parse_memo {
  struct Outcome {
    bool hit = false;
    std::size_t length = 0;
    CppTrees trees;
    marker_position_iterator end;
    std::string pending_struct_name;
  };
  // By place and the name tables' change count: a rule's outcome depends on
  // the text and on the names declared so far.
  std::map<std::pair<const char*, unsigned long long>, Outcome> outcomes;
};

// memo(a): a's outcome is remembered where a ran over unchanged name tables
// and left the structure levels as it found them; a second try at the same
// place then takes the remembered match (a copy of its trees) instead of
// parsing again. What a leaves behind besides its match, the pending
// structure name, is restored too; its reports are not repeated.
template <typename SubjectT>
struct memo_parser : public sc::unary<SubjectT, sc::parser<memo_parser<SubjectT>>> {
  using self_t = memo_parser<SubjectT>;
  memo_parser(const SubjectT& p, parse_memo& memo)
      : sc::unary<SubjectT, sc::parser<self_t>>(p), memo(&memo) {}
  template <typename ScannerT>
  struct result {
    using type = typename sc::parser_result<SubjectT, ScannerT>::type;
  };
  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    using result_t = typename sc::parser_result<self_t, ScannerT>::type;
    if (scan.first == typename ScannerT::iterator_t()) return this->subject().parse(scan);
    std::pair<const char*, unsigned long long> key(scan.first.base(), NameTable::Changes());
    auto known = memo->outcomes.find(key);
    if (known != memo->outcomes.end()) {
      const parse_memo::Outcome& outcome = known->second;
      if (!outcome.hit) return scan.no_match();
      result_t hit(outcome.length);
      hit.trees = outcome.trees;
      scan.first = outcome.end;
      pending_struct_name = outcome.pending_struct_name;
      return hit;
    }
    std::size_t levels = datatype_levels.size();
    result_t hit = this->subject().parse(scan);
    if (NameTable::Changes() == key.second && datatype_levels.size() == levels) {
      parse_memo::Outcome& outcome = memo->outcomes[key];
      outcome.hit = bool(hit);
      if (hit) {
        outcome.length = static_cast<std::size_t>(hit.length());
        outcome.trees = hit.trees;
        outcome.end = scan.first;
        outcome.pending_struct_name = pending_struct_name;
      }
    }
    return hit;
  }
  parse_memo* memo;
};

template <typename ParserT>
memo_parser<typename sc::as_parser<ParserT>::type> memo(const ParserT& p, parse_memo& memo) {
  return memo_parser<typename sc::as_parser<ParserT>::type>(sc::as_parser<ParserT>::convert(p),
                                                            memo);
}

}  // namespace ardix
}  // namespace tarvix
