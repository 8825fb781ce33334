// Remembered outcomes of a nesting rule, by place, for one parse. A
// structure body is tried by several alternatives at the same place (a
// member function, then a declaration's look-ahead, then the declaration),
// and each nested body again by each of those, which without the memo takes
// time exponential in the nesting depth. It also keeps a body that declares
// names (a typedef or enum in a member function) from failing when it is
// parsed a second time: the names its first parse entered would refuse its
// own declarations.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "grammar_cpp/cpp_tree.h"
#include "grammar_cpp/name_table.h"
#include "grammar_cpp/parse_state.h"

namespace tarvix {
namespace ardix {

struct parse_memo {
  struct Outcome {
    unsigned long long changes_after = 0;  // the tables' change count it left
    bool hit = false;
    std::size_t length = 0;
    CppTrees trees;
    marker_position_iterator end;
    std::string pending_struct_name;
  };
  std::map<const char*, Outcome> outcomes;
};

// memo(a): a's outcome is remembered where a left the structure levels as it
// found them. A later try at the same place, while the name tables are as
// that parse left them (what a depends on besides the text are the names
// declared so far, its own included), takes the remembered match (a copy of
// its trees) instead of parsing again. What a leaves behind besides its
// match and the tables, the pending structure name, is restored too; its
// reports are not repeated.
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
    const char* place = scan.first.base();
    auto known = memo->outcomes.find(place);
    if (known != memo->outcomes.end() && known->second.changes_after == NameTable::Changes()) {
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
    if (datatype_levels.size() == levels) {
      parse_memo::Outcome& outcome = memo->outcomes[place];
      outcome.changes_after = NameTable::Changes();
      outcome.hit = bool(hit);
      outcome.trees.clear();
      if (hit) {
        outcome.length = static_cast<std::size_t>(hit.length());
        outcome.trees = hit.trees;
        outcome.end = scan.first;
        outcome.pending_struct_name = pending_struct_name;
      }
    } else {
      memo->outcomes.erase(place);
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

// The places where a rule failed, for one parse. A run of signs ("- - -",
// "--", "+-+") can be read as one-character operators or as increments and
// decrements; the unary rule tries both readings at every place, so without
// the memo a run that ends in no operand takes time exponential in its
// length. `tries` counts every entry of the rule, remembered or not: the
// work of the parse.
struct failure_memo {
  struct Failure {
    unsigned long long changes = 0;  // the tables' change count it saw
    bool constant_expression = false;
  };
  std::unordered_map<const char*, Failure> failures;
  unsigned long long tries = 0;
};

// remember_failures(a): a's failures are remembered by place. A later try at
// the same place fails at once while what a depends on besides the text is
// as it was: the name tables, the constant-expression flag, and the
// structure levels (a try that leaves them changed is not remembered). A
// failure through the nesting limit is remembered too: once the limit is
// hit every nested rule fails for the rest of the parse. Reports of the
// first try are not repeated.
template <typename SubjectT>
struct failure_memo_parser
    : public sc::unary<SubjectT, sc::parser<failure_memo_parser<SubjectT>>> {
  using self_t = failure_memo_parser<SubjectT>;
  failure_memo_parser(const SubjectT& p, failure_memo& memo)
      : sc::unary<SubjectT, sc::parser<self_t>>(p), memo(&memo) {}
  template <typename ScannerT>
  struct result {
    using type = typename sc::parser_result<SubjectT, ScannerT>::type;
  };
  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    ++memo->tries;
    if (scan.first == typename ScannerT::iterator_t()) return this->subject().parse(scan);
    const char* place = scan.first.base();
    bool constant_expression = constant_expression_flag;
    auto known = memo->failures.find(place);
    if (known != memo->failures.end() && known->second.changes == NameTable::Changes() &&
        known->second.constant_expression == constant_expression)
      return scan.no_match();
    unsigned long long changes = NameTable::Changes();
    std::size_t levels = datatype_levels.size();
    auto hit = this->subject().parse(scan);
    if (!hit && NameTable::Changes() == changes && datatype_levels.size() == levels &&
        constant_expression_flag == constant_expression) {
      failure_memo::Failure& failure = memo->failures[place];
      failure.changes = changes;
      failure.constant_expression = constant_expression;
    }
    return hit;
  }
  failure_memo* memo;
};

template <typename ParserT>
failure_memo_parser<typename sc::as_parser<ParserT>::type> remember_failures(
    const ParserT& p, failure_memo& memo) {
  return failure_memo_parser<typename sc::as_parser<ParserT>::type>(
      sc::as_parser<ParserT>::convert(p), memo);
}

}  // namespace ardix
}  // namespace tarvix
