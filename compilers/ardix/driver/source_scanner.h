// The scanner under the source grammars: a position iterator that follows
// pp's line markers, the marker grammar, and the skipper of white space and
// comments. Only grammar units include this header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/spirit/include/classic_chset.hpp>
#include <boost/spirit/include/classic_core.hpp>
#ifndef BOOST_SPIRIT_USE_LIST_FOR_TREES
#error "the grammar target defines BOOST_SPIRIT_USE_LIST_FOR_TREES for all its users"
#endif
#include <boost/spirit/include/classic_ast.hpp>
#include <boost/spirit/include/classic_parse_tree.hpp>
#include <boost/spirit/include/classic_position_iterator.hpp>

#include "driver/source_file_name.h"
#include "driver/unit_parse.h"

namespace tarvix {
namespace ardix {

namespace sc = boost::spirit::classic;

using SourceFilePosition = sc::file_position_base<SourceFileName>;

// Boost's position iterator counts a line feed followed by a carriage return
// as two line ends; pp's output (and old Mac-edited sources) mean one.
class marker_position_iterator
    : public sc::position_iterator<const char*, SourceFilePosition, marker_position_iterator> {
  using base_type =
      sc::position_iterator<const char*, SourceFilePosition, marker_position_iterator>;

 public:
  marker_position_iterator() = default;
  marker_position_iterator(const char* first, const char* last, const SourceFilePosition& pos)
      : base_type(first, last, pos) {}

  // Called by the base right after it has stepped over a line feed.
  void newline() {
    if (this->base_reference() != this->_end && *this->base() == '\r') ++this->base_reference();
  }
};

extern std::string CurrentSourceFileName;

// A marker's file name as written between its quotes, with the escapes of
// the system preprocessor undone.
std::string UnescapeMarkerFileName(const std::string& quoted);
extern int32_t CurrentSourceLine;
// The first position the parser read in this parse; markers standing there
// are consumed when the character is read (the parser may come back to it).
extern SourceFilePosition MarkerSyncPosition;
// The furthest character the parse has read, and its position.
extern const char* FurthestRead;
// The BASIC front end's comments: "'" and the word "rem" up to the line end
// take the place of "//" and "/*...*/" while it is set.
extern bool BasicCommentSkipping;
extern SourceFilePosition FurthestReadPosition;

// The quoted file name of a line marker: every character up to the closing
// quote on the marker's line, at least one, where a backslash escapes the
// character after it as the system preprocessor writes names ("\\", "\"",
// "\n" for a line feed). A backslash before any other character stays, so
// names written with '\' as the folder separator read as they stand. Writes
// CurrentSourceFileName as soon as the name has matched.
struct fname_grammar : public sc::grammar<fname_grammar> {
  template <typename ScannerT>
  struct definition {
    explicit definition(const fname_grammar&) {
      name_char = (sc::ch_p('\\') >> (sc::anychar_p - sc::ch_p('\n'))) |
                  (sc::anychar_p - sc::chset_p("\"\\\n"));
      file_name = sc::ch_p('"') >> (+name_char)[AssignFileName()] >> sc::ch_p('"');
    }
    struct AssignFileName {
      template <typename IteratorT>
      void operator()(IteratorT first, IteratorT last) const {
        CurrentSourceFileName = UnescapeMarkerFileName(std::string(first, last));
      }
    };
    sc::rule<ScannerT> name_char, file_name;
    const sc::rule<ScannerT>& start() const { return file_name; }
  };
};

// The one process-wide file-name grammar.
const fname_grammar& FileNameGrammar();

// One line marker: "#line N "name"", "# N "name"" or "#file "name"".
struct pp_grammar : public sc::grammar<pp_grammar> {
  template <typename ScannerT>
  struct definition {
    explicit definition(const pp_grammar&) {
      const fname_grammar& fname = FileNameGrammar();
      number = sc::uint_parser<uint32_t, 10, 1, -1>()[AssignLine()];
      tail = *sc::blank_p >> !fname >> *(sc::space_p - sc::ch_p('\n')) >>
             (sc::ch_p('\n') | sc::end_p);
      marker = (sc::str_p("#line") >> *sc::blank_p >> number >> tail) |
               (sc::ch_p('#') >> *sc::blank_p >> number >> tail) |
               (sc::str_p("#file") >> *sc::blank_p >> fname >>
                *(sc::space_p - sc::ch_p('\n')) >> (sc::ch_p('\n') | sc::end_p));
    }
    struct AssignLine {
      void operator()(uint32_t value) const { CurrentSourceLine = static_cast<int32_t>(value); }
    };
    sc::rule<ScannerT> number, tail, marker;
    const sc::rule<ScannerT>& start() const { return marker; }
  };
};

// White space, line comments and block comments between tokens: one or more
// of a white-space character, "//" up to and with its line end (or the end of
// the text), and "/*" up to and with "*/" (or the end of the text).
// The skipper runs before nearly every token the grammars try, so it is
// written out by hand: as a grammar it looked up its definition and built
// (and threw away) a tree node for every character it passed. It reads the
// text through the scanner, so line markers between tokens are consumed as
// the scanner's policy passes them.
struct skip_grammar : public sc::parser<skip_grammar> {
  using self_t = skip_grammar;
  template <typename ScannerT>
  struct result {
    using type = typename sc::match_result<ScannerT, sc::nil_t>::type;
  };

  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    using result_t = typename sc::parser_result<self_t, ScannerT>::type;
    std::ptrdiff_t length = 0;
    while (!scan.at_end()) {
      char c = *scan;
      if (IsSkippedSpace(c)) {
        ++scan;
        ++length;
        continue;
      }
      if (BasicCommentSkipping) {
        if (!SkipBasicComment(scan, &length)) break;
        continue;
      }
      if (c != '/') break;
      typename ScannerT::iterator_t slash = scan.first;
      ++scan;
      if (scan.at_end() || (*scan != '/' && *scan != '*')) {
        scan.first = slash;
        break;
      }
      bool line_comment = *scan == '/';
      ++scan;
      length += 2;
      if (line_comment) {
        while (!scan.at_end() && *scan != '\r' && *scan != '\n') {
          ++scan;
          ++length;
        }
        if (!scan.at_end()) {
          bool cr = *scan == '\r';
          ++scan;
          ++length;
          if (cr && !scan.at_end() && *scan == '\n') {
            ++scan;
            ++length;
          }
        }
      } else {
        bool star = false;
        while (!scan.at_end()) {
          char d = *scan;
          ++scan;
          ++length;
          if (star && d == '/') break;
          star = d == '*';
        }
      }
    }
    // The match carries no tree: nothing reads the skipper's nodes.
    return length > 0 ? result_t(static_cast<std::size_t>(length)) : scan.no_match();
  }

  // A "'" or a "rem" not followed by a word character begins a comment that
  // runs up to and with its line end (or the end of the text).
  template <typename ScannerT>
  static bool SkipBasicComment(const ScannerT& scan, std::ptrdiff_t* length) {
    typename ScannerT::iterator_t start = scan.first;
    std::ptrdiff_t opened = 0;
    if (*scan == '\'') {
      ++scan;
      opened = 1;
    } else {
      const char* word = "rem";
      for (; opened < 3; ++opened) {
        if (scan.at_end() || (*scan | 0x20) != word[opened]) break;
        ++scan;
      }
      if (opened != 3 || (!scan.at_end() && IsWordTailChar(*scan))) {
        scan.first = start;
        return false;
      }
    }
    *length += opened;
    while (!scan.at_end() && *scan != '\n') {
      ++scan;
      ++*length;
    }
    if (!scan.at_end()) {
      ++scan;
      ++*length;
    }
    return true;
  }

  static bool IsWordTailChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  }

  static bool IsSkippedSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  }
};

template <typename ScannerT>
bool ParseLineMarker(const ScannerT& scan) {
  if (scan.first == scan.last || *scan.first.base() != '#') return false;
  pp_grammar grammar;
  sc::parse_info<marker_position_iterator> info =
      sc::parse(marker_position_iterator(scan.first), scan.last, grammar);
  if (!info.hit) return false;
  marker_position_iterator stop = info.stop;
  SourceFilePosition pos = stop.get_position();
  if (!CurrentSourceFileName.empty()) pos.file = CurrentSourceFileName;
  if (CurrentSourceLine != -1) pos.line = CurrentSourceLine;
  stop.set_position(pos);
  scan.first = stop;
  return true;
}

bool IsEmptyPosition(const SourceFilePosition& pos);
bool SamePosition(const SourceFilePosition& a, const SourceFilePosition& b);

template <typename ScannerT>
void SkipLineMarkers(const ScannerT& scan) {
  if (IsEmptyPosition(MarkerSyncPosition)) MarkerSyncPosition = scan.first.get_position();
  if (SamePosition(MarkerSyncPosition, scan.first.get_position()))
    while (ParseLineMarker(scan)) {
    }
}

// The base iteration policy of every scanner the source grammars run on:
// markers are consumed after each advance and where the parse first read.
struct my_iteration_policy : public sc::iteration_policy {
  my_iteration_policy() = default;
  template <typename PolicyT>
  my_iteration_policy(const PolicyT&) {}

  template <typename ScannerT>
  void advance(const ScannerT& scan) const {
    ++scan.first;
    while (ParseLineMarker(scan)) {
    }
  }

  template <typename ScannerT>
  bool at_end(const ScannerT& scan) const {
    return scan.first == scan.last;
  }

  template <typename ScannerT>
  typename ScannerT::ref_t get(const ScannerT& scan) const {
    SkipLineMarkers(scan);
    if (scan.first.base() > FurthestRead) {
      FurthestRead = scan.first.base();
      FurthestReadPosition = scan.first.get_position();
    }
    return *scan.first;
  }
};

// Recursive rules parse through nesting_limit_d, so that input nested deeper
// than kNestingLimit is a syntax error instead of the end of the stack.
constexpr int kNestingLimit = 256;
extern int NestingDepth;

template <typename SubjectT>
struct nesting_limit_parser
    : public sc::unary<SubjectT, sc::parser<nesting_limit_parser<SubjectT>>> {
  using self_t = nesting_limit_parser<SubjectT>;
  using base_t = sc::unary<SubjectT, sc::parser<self_t>>;
  template <typename ScannerT>
  struct result {
    typedef typename sc::parser_result<SubjectT, ScannerT>::type type;
  };

  explicit nesting_limit_parser(const SubjectT& subject) : base_t(subject) {}

  template <typename ScannerT>
  typename sc::parser_result<self_t, ScannerT>::type parse(const ScannerT& scan) const {
    if (NestingDepth >= kNestingLimit) return scan.no_match();
    struct Level {
      Level() { ++NestingDepth; }
      ~Level() { --NestingDepth; }
    } level;
    return this->subject().parse(scan);
  }
};

struct nesting_limit_gen {
  template <typename T>
  nesting_limit_parser<typename sc::as_parser<T>::type> operator[](const T& subject) const {
    return nesting_limit_parser<typename sc::as_parser<T>::type>(
        sc::as_parser<T>::convert(subject));
  }
};

const nesting_limit_gen nesting_limit_d = nesting_limit_gen();

using SourceNodeFactory = sc::node_iter_data_factory<int64_t>;
using SourceIterationPolicy = sc::skip_parser_iteration_policy<skip_grammar, my_iteration_policy>;
// Abstract trees: a rule names the one node its match gives, and makes a
// node of its own only above several matched items.
using SourceMatchPolicy = sc::ast_match_policy<marker_position_iterator, SourceNodeFactory>;
using SourceScannerPolicies = sc::scanner_policies<SourceIterationPolicy, SourceMatchPolicy>;
using SourceScanner = sc::scanner<marker_position_iterator, SourceScannerPolicies>;
using SourceTreeNode = sc::tree_node<sc::node_iter_data<marker_position_iterator, int64_t>>;
// Tree lists are std::list (BOOST_SPIRIT_USE_LIST_FOR_TREES, set for every
// unit of the grammar target): with vectors every appended top-level node
// copies all the trees before it, and a long unit parses in quadratic time.
using SourceTrees = SourceTreeNode::children_t;

SourcePosition ToSourcePosition(const SourceFilePosition& pos);
// Turns Spirit's tree into the compiler's own nodes. A node above several
// items starts where its first item starts (Spirit's own start lies before
// the white space skipped ahead of it). Integer constants (4) get their
// value from their text.
void ConvertTrees(const SourceTrees& trees, std::vector<ParseNode>* nodes);

// Runs a source grammar with tree generation over the text, starting at the
// given position (ParseTranslationUnit).
template <typename GrammarT>
UnitParse ParseTranslationUnit(const GrammarT& grammar, const char* first, const char* last,
                               const SourcePosition& start) {
  MarkerSyncPosition = SourceFilePosition(std::string(), 1, 1);
  NestingDepth = 0;
  FurthestRead = first;
  FurthestReadPosition = SourceFilePosition(start.file, start.line, start.column);
  static const skip_grammar skipper;
  SourceIterationPolicy iteration(skipper);
  SourceScannerPolicies policies(iteration);
  marker_position_iterator position(first, last,
                                    SourceFilePosition(start.file, start.line, start.column));
  // An end iterator made at the end of the text (a default one leaves its own
  // end pointer unset).
  marker_position_iterator end(last, last, SourceFilePosition());
  SourceScanner scan(position, end, policies);
  sc::tree_match<marker_position_iterator, SourceNodeFactory> hit = grammar.parse(scan);
  UnitParse result;
  result.hit = bool(hit);
  result.full = result.hit && position == end;
  result.stop = ToSourcePosition(position.get_position());
  result.stop_pointer = position == end ? last : position.base();
  result.furthest = ToSourcePosition(FurthestReadPosition);
  // The start rule wraps several top-level nodes in one node of its own
  // (id 0); the unit is the range of those nodes.
  if (result.hit && hit.trees.size() == 1 && hit.trees.front().value.id().to_long() == 0)
    ConvertTrees(hit.trees.front().children, &result.nodes);
  else if (result.hit)
    ConvertTrees(hit.trees, &result.nodes);
  return result;
}

}  // namespace ardix
}  // namespace tarvix
