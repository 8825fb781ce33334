// Directives and small parsers of the C/C++ grammar that Spirit Classic
// either lacks or gives another meaning: look-aheads that run their actions on
// the grammar's own scanner, leaf and inner directives that keep trees and
// lengths, the keep mark, node-id actions and the syntax-error reporters.
#pragma once

#include <cstddef>
#include <unordered_map>

#include "grammar_cpp/cpp_tree.h"
#include "grammar_cpp/parse_state.h"

namespace tarvix {
namespace ardix {

// ahead(a): empty match when a matches here; not_ahead(a): empty match when
// it does not. a runs on the same scanner, so its actions and error reports
// take effect, and its nodes are dropped.
template <typename SubjectT, bool WantMatch>
struct lookahead_parser
    : public sc::unary<SubjectT, sc::parser<lookahead_parser<SubjectT, WantMatch>>> {
  using self_t = lookahead_parser<SubjectT, WantMatch>;
  explicit lookahead_parser(const SubjectT& p) : sc::unary<SubjectT, sc::parser<self_t>>(p) {}
  template <typename ScannerT>
  struct result {
    using type = typename sc::match_result<ScannerT, sc::nil_t>::type;
  };
  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    typename ScannerT::iterator_t save(scan.first);
    bool matched = bool(this->subject().parse(scan));
    scan.first = save;
    if (matched == WantMatch) return scan.empty_match();
    return scan.no_match();
  }
};

template <typename SubjectT>
using ahead_parser = lookahead_parser<SubjectT, true>;
template <typename SubjectT>
using not_ahead_parser = lookahead_parser<SubjectT, false>;

template <typename ParserT>
ahead_parser<typename sc::as_parser<ParserT>::type> ahead(const ParserT& p) {
  return ahead_parser<typename sc::as_parser<ParserT>::type>(sc::as_parser<ParserT>::convert(p));
}
template <typename ParserT>
not_ahead_parser<typename sc::as_parser<ParserT>::type> not_ahead(const ParserT& p) {
  return not_ahead_parser<typename sc::as_parser<ParserT>::type>(
      sc::as_parser<ParserT>::convert(p));
}

// The outcome of a look-ahead at each place of the text, for one parse. A
// look-ahead whose subject nests (the template-call test reads whole template
// arguments) would otherwise be tried again at the same place on every way
// back out of the nesting, which takes exponential time.
struct ahead_memo {
  std::unordered_map<const char*, bool> outcomes;
};

// ahead(a) with its outcomes remembered by place. Only for a subject whose
// outcome depends on the text alone (its actions and reports, if any, then
// run at the first try).
template <typename SubjectT>
struct memo_ahead_parser : public sc::unary<SubjectT, sc::parser<memo_ahead_parser<SubjectT>>> {
  using self_t = memo_ahead_parser<SubjectT>;
  memo_ahead_parser(const SubjectT& p, ahead_memo& memo)
      : sc::unary<SubjectT, sc::parser<self_t>>(p), memo(&memo) {}
  template <typename ScannerT>
  struct result {
    using type = typename sc::match_result<ScannerT, sc::nil_t>::type;
  };
  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    typename ScannerT::iterator_t save(scan.first);
    const char* place = scan.first == typename ScannerT::iterator_t() ? nullptr : save.base();
    auto known = memo->outcomes.find(place);
    bool matched;
    if (place && known != memo->outcomes.end()) {
      matched = known->second;
    } else {
      matched = bool(this->subject().parse(scan));
      scan.first = save;
      if (place) memo->outcomes[place] = matched;
    }
    if (matched) return scan.empty_match();
    return scan.no_match();
  }
  ahead_memo* memo;
};

template <typename ParserT>
memo_ahead_parser<typename sc::as_parser<ParserT>::type> ahead(const ParserT& p, ahead_memo& memo) {
  return memo_ahead_parser<typename sc::as_parser<ParserT>::type>(
      sc::as_parser<ParserT>::convert(p), memo);
}

// leaf(a): the trees of a collapse into one childless node; its range runs
// from the first tree's begin to the last tree's end.
struct leaf_node_op {
  template <typename MatchT>
  void operator()(MatchT& m) const {
    if (m.trees.size() == 1) {
      m.trees.begin()->children.clear();
    } else if (m.trees.size() > 1) {
      using factory_t = typename MatchT::node_factory_t;
      m = MatchT(m.length(), factory_t::group_nodes(m.trees));
    }
  }
};

// inner(a): a without its first and its last tree; the length stays.
struct inner_node_op {
  template <typename MatchT>
  void operator()(MatchT& m) const {
    if (m.trees.size() < 2) return;
    m.trees.pop_back();
    m.trees.pop_front();
  }
};

// keep(a): marks the first tree so that the next rule grouping makes a node
// of its own around it.
struct keep_node_op {
  template <typename MatchT>
  void operator()(MatchT& m) const {
    if (!m.trees.empty()) m.trees.begin()->value.keep(true);
  }
};

// drop(a): a's nodes are discarded, its length stays. (Spirit's no_node_d
// builds its subject on a scanner of its own, whose construction skips, so a
// report inside it would stand at the next token instead of right after the
// last one.)
const sc::node_parser_gen<sc::discard_node_op> drop_d = sc::node_parser_gen<sc::discard_node_op>();
const sc::node_parser_gen<leaf_node_op> leaf_d = sc::node_parser_gen<leaf_node_op>();
const sc::node_parser_gen<inner_node_op> inner_d = sc::node_parser_gen<inner_node_op>();
const sc::node_parser_gen<keep_node_op> keep_d = sc::node_parser_gen<keep_node_op>();

template <int Id>
struct set_id_action {
  template <typename TreeT, typename IteratorT>
  void operator()(TreeT& node, const IteratorT&, const IteratorT&) const {
    node.value.id(sc::parser_id(static_cast<std::size_t>(Id)));
  }
};

// set_id(N, a)
template <int Id, typename ParserT>
auto set_id(const ParserT& p) {
  return sc::access_node_d[p][set_id_action<Id>()];
}

// The message functors: report at the scanner's current position, without
// skipping, and go on with an empty match.
void ReportSyntaxError(const SourceFilePosition& where, const char* message);
void ReportSyntaxWarning(const SourceFilePosition& where, const char* message);

struct error_report_parser : public sc::parser<error_report_parser> {
  using self_t = error_report_parser;
  explicit error_report_parser(const char* message) : message(message) {}
  template <typename ScannerT>
  struct result {
    using type = typename sc::match_result<ScannerT, sc::nil_t>::type;
  };
  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    ReportSyntaxError(scan.first.get_position(), message);
    return scan.create_match(0, sc::nil_t(), scan.first, scan.first);
  }
  const char* message;
};

struct warning_report_parser : public sc::parser<warning_report_parser> {
  using self_t = warning_report_parser;
  explicit warning_report_parser(const char* message) : message(message) {}
  template <typename ScannerT>
  struct result {
    using type = typename sc::match_result<ScannerT, sc::nil_t>::type;
  };
  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    ReportSyntaxWarning(scan.first.get_position(), message);
    return scan.create_match(0, sc::nil_t(), scan.first, scan.first);
  }
  const char* message;
};

inline error_report_parser error_p(const char* message) { return error_report_parser(message); }
inline warning_report_parser warning_p(const char* message) {
  return warning_report_parser(message);
}

// A one-character token at phrase level: after its character the skipper
// runs at once, so the token's node spans the white space, comments and line
// markers that follow it and the scanner already stands on the next token.
// (Spirit's own character parser no longer skips after the character.) In a
// no-skip region the skip does nothing.
struct token_char_parser : public sc::parser<token_char_parser> {
  using self_t = token_char_parser;
  explicit token_char_parser(char c) : c(c) {}
  template <typename ScannerT>
  struct result {
    using type = typename sc::match_result<ScannerT, char>::type;
  };
  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    if (scan.at_end() || *scan != c) return scan.no_match();
    typename ScannerT::iterator_t save(scan.first);
    ++scan;  // the phrase-level step skips after the character
    return scan.create_match(1, c, save, scan.first);
  }
  char c;
};

inline token_char_parser tok_p(char c) { return token_char_parser(c); }

// Every recursion of the C/C++ and BASIC rules passes through a nesting
// guard. Input nested deeper than the limit fails to parse instead of
// running out of stack: the guard that passes the limit reports it at its
// place (its own message: statement_nesting_guard_d guards the recursion of
// statements, nesting_guard_d every other), and the parse stops. Once it
// stops every guard fails at once, so that the alternatives tried while the
// parse unwinds do not descend again (which would take exponential time)
// and report nothing.
// The parse runs on a stack of its own, large enough for this many levels of
// the deepest recursion.
constexpr int kCppNestingLimit = 1024;
extern int CppNestingDepth;
// Set when the parse has given up: at the nesting limit, or at a syntax
// error met over and over (the grammar backtracking over text it has
// already reported on, which in unclosed blocks would repeat for every
// open block and every arm of it).
extern bool CppParseStopped;
void ReportNestingLimit(const SourceFilePosition& where, const char* message);

template <typename SubjectT>
struct nesting_guard_parser
    : public sc::unary<SubjectT, sc::parser<nesting_guard_parser<SubjectT>>> {
  using self_t = nesting_guard_parser<SubjectT>;
  nesting_guard_parser(const SubjectT& p, const char* message)
      : sc::unary<SubjectT, sc::parser<self_t>>(p), message(message) {}
  template <typename ScannerT>
  struct result {
    using type = typename sc::parser_result<SubjectT, ScannerT>::type;
  };
  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    if (CppParseStopped) return scan.no_match();
    if (CppNestingDepth >= kCppNestingLimit) {
      ReportNestingLimit(scan.first.get_position(), message);
      return scan.no_match();
    }
    struct Level {
      Level() { ++CppNestingDepth; }
      ~Level() { --CppNestingDepth; }
    } level;
    return this->subject().parse(scan);
  }
  const char* message;
};

struct nesting_guard_gen {
  explicit constexpr nesting_guard_gen(const char* message) : message(message) {}
  template <typename T>
  nesting_guard_parser<typename sc::as_parser<T>::type> operator[](const T& subject) const {
    return nesting_guard_parser<typename sc::as_parser<T>::type>(sc::as_parser<T>::convert(subject),
                                                                 message);
  }
  const char* message;
};
const nesting_guard_gen nesting_guard_d("expression too deeply nested");
const nesting_guard_gen statement_nesting_guard_d("statement nesting too deep");

// no_skip_d[a]: a without skipping, not even before it (Spirit's lexeme_d
// skips once before its subject).
template <typename SubjectT>
struct no_skip_parser : public sc::unary<SubjectT, sc::parser<no_skip_parser<SubjectT>>> {
  using self_t = no_skip_parser<SubjectT>;
  explicit no_skip_parser(const SubjectT& p) : sc::unary<SubjectT, sc::parser<self_t>>(p) {}
  template <typename ScannerT>
  struct result {
    using type = typename sc::parser_result<SubjectT, ScannerT>::type;
  };
  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    using policies_t = sc::scanner_policies<
        sc::no_skipper_iteration_policy<typename ScannerT::iteration_policy_t>,
        typename ScannerT::match_policy_t, typename ScannerT::action_policy_t>;
    return this->subject().parse(scan.change_policies(policies_t(scan)));
  }
};

struct no_skip_gen {
  template <typename T>
  no_skip_parser<typename sc::as_parser<T>::type> operator[](const T& subject) const {
    return no_skip_parser<typename sc::as_parser<T>::type>(sc::as_parser<T>::convert(subject));
  }
};
const no_skip_gen no_skip_d = no_skip_gen();

// constant_digit_switch(a, b): inside a constant expression, where the next
// token begins with a digit, a alone; everywhere else b. For a primary
// expression whose only alternative that can begin with a digit there is
// the integer constant a: the others fail at that first character, and
// reading it is all they do (the switch reads it the same way).
template <typename LeftT, typename RightT>
struct constant_digit_switch_parser
    : public sc::binary<LeftT, RightT, sc::parser<constant_digit_switch_parser<LeftT, RightT>>> {
  using self_t = constant_digit_switch_parser<LeftT, RightT>;
  using base_t = sc::binary<LeftT, RightT, sc::parser<self_t>>;
  constant_digit_switch_parser(const LeftT& a, const RightT& b) : base_t(a, b) {}
  template <typename ScannerT>
  struct result {
    using type = typename sc::match_result<ScannerT, sc::nil_t>::type;
  };
  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    if (constant_expression_flag) {
      typename ScannerT::iterator_t save(scan.first);
      bool digit = false;
      if (!scan.at_end()) {
        char c = *scan;
        digit = c >= '0' && c <= '9';
      }
      scan.first = save;
      if (digit) return this->left().parse(scan);
    }
    return this->right().parse(scan);
  }
};

template <typename LeftT, typename RightT>
constant_digit_switch_parser<typename sc::as_parser<LeftT>::type,
                             typename sc::as_parser<RightT>::type>
constant_digit_switch(const LeftT& a, const RightT& b) {
  return constant_digit_switch_parser<typename sc::as_parser<LeftT>::type,
                                      typename sc::as_parser<RightT>::type>(
      sc::as_parser<LeftT>::convert(a), sc::as_parser<RightT>::convert(b));
}

// not_char(c): one character other than c; fails at the end of the input.
inline auto not_char(char c) { return sc::anychar_p - sc::ch_p(c); }

}  // namespace ardix
}  // namespace tarvix
