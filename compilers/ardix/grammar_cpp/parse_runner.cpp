#include "grammar_cpp/parse_runner.h"

#include <pthread.h>

#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "driver/diagnostics.h"
#include "grammar_cpp/literal_value.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {

int CppNestingDepth = 0;
bool CppParseStopped = false;

namespace {

// How often the parse of the current text met each syntax error, by
// place and message. An error is said once. Met again it is said no more:
// a recovery may meet it twice in a row (for without its two
// semicolons). Met over and over, it is the grammar trying the arms of
// every enclosing open block again over text it already reported on, which
// repeats for every open block: the parse gives up there.
std::map<std::tuple<std::string, int, int, std::string>, int> said_errors;
constexpr int kMeetingsBeforeGivingUp = 3;
bool nesting_limit_passed = false;
SourcePosition nesting_limit_at;
const char* nesting_limit_message = nullptr;

}  // namespace

void ReportSyntaxError(const SourceFilePosition& where, const char* message) {
  if (CppParseStopped) return;
  int& meetings = said_errors[std::make_tuple(std::string(where.file), where.line, where.column,
                                              std::string(message))];
  if (++meetings > 1) {
    if (meetings >= kMeetingsBeforeGivingUp) CppParseStopped = true;
    return;
  }
  ReportErrorAt(where.file, where.line, message);
}

void ReportNestingLimit(const SourceFilePosition& where, const char* message) {
  if (CppParseStopped) return;
  CppParseStopped = true;
  nesting_limit_passed = true;
  nesting_limit_at = ToSourcePosition(where);
  nesting_limit_message = message;
}

void ReportTakenEnumerator(const SourceFilePosition& where, const std::string& name) {
  ReportErrorAt(where.file, where.line, "element '" + BoundedText(name) + "' already exists");
}

void ReportSyntaxWarning(const SourceFilePosition& where, const char* message) {
  ReportWarningAt(where.file, where.line, message, -1);
}

namespace {

// The translation reads floating constants as doubles (the driver's node);
// the grammar keeps them as the single the target computes with, which a
// double holds exactly.
int64_t DriverNodeValue(int id, int64_t value) {
  if (id != 64) return value;
  double widened = SingleFromValue(value);
  int64_t bits = 0;
  std::memcpy(&bits, &widened, sizeof bits);
  return bits;
}

// Returns false, with *deep at the first node below the limit, when the
// tree is deeper than kMaxTreeDepth; the tree is then left unfinished.
bool ConvertTree(const CppTreeNode& tree, ParseNode* node, int depth, SourcePosition* deep) {
  node->id = NodeIdOf(tree);
  node->start = ToSourcePosition(tree.value.begin().get_position());
  node->end = ToSourcePosition(tree.value.end().get_position());
  node->text = NodeTextOf(tree);
  node->value = DriverNodeValue(node->id, tree.value.value());
  if (depth >= kMaxTreeDepth && !tree.children.empty()) {
    *deep = node->start;
    return false;
  }
  node->children.resize(tree.children.size());
  std::size_t i = 0;
  for (const CppTreeNode& child : tree.children)
    if (!ConvertTree(child, &node->children[i++], depth + 1, deep)) return false;
  return true;
}

struct ParseJob {
  const char* first;
  const char* last;
  SourcePosition start;
  const StartRuleRun* run;
  UnitParse result;
};

void RunParse(ParseJob* job) {
  MarkerSyncPosition = SourceFilePosition(std::string(), 1, 1);
  FurthestRead = job->first;
  FurthestReadPosition = SourceFilePosition(job->start.file, job->start.line, job->start.column);

  CppNestingDepth = 0;
  CppParseStopped = false;
  said_errors.clear();
  nesting_limit_passed = false;
  ResetParseState();

  static const skip_grammar skipper;
  SourceIterationPolicy iteration(skipper);
  CppScannerPolicies policies(iteration);
  marker_position_iterator position(
      job->first, job->last,
      SourceFilePosition(job->start.file, job->start.line, job->start.column));
  // An end iterator made at the end of the text (a default one leaves its
  // own end pointer unset).
  marker_position_iterator end(job->last, job->last, SourceFilePosition());
  CppScanner scan(position, end, policies);
  CppTreeMatch hit = (*job->run)(scan);

  UnitParse& result = job->result;
  result.hit = bool(hit);
  result.full = result.hit && position == end;
  result.stop = ToSourcePosition(position.get_position());
  result.stop_pointer = position == end ? job->last : position.base();
  result.furthest = ToSourcePosition(FurthestReadPosition);
  if (result.hit) {
    result.nodes.resize(hit.trees.size());
    std::size_t i = 0;
    SourcePosition deep;
    for (const CppTreeNode& tree : hit.trees) {
      if (ConvertTree(tree, &result.nodes[i++], 1, &deep)) continue;
      // A chain of operators builds a tree as deep as it is long, without
      // the grammar's recursion: every walk of the translation would
      // follow it down.
      result.nodes.clear();  // here, on the large stack
      result.hit = false;
      result.full = false;
      result.too_deep = true;
      result.deep_at = deep;
      result.deep_message = "expression too deeply nested";
      break;
    }
  }
  if (nesting_limit_passed && !result.too_deep) {
    result.too_deep = true;
    result.deep_at = nesting_limit_at;
    result.deep_message = nesting_limit_message;
  }
  said_errors.clear();
}

void* ParseThread(void* argument) {
  RunParse(static_cast<ParseJob*>(argument));
  return nullptr;
}

// Every nesting level of an expression passes through some twenty rules;
// this leaves room for thousands of levels.
const std::size_t kParseStackBytes = 512u * 1024u * 1024u;

}  // namespace

UnitParse RunGrammarParse(const char* first, const char* last, const SourcePosition& start,
                          const StartRuleRun& run) {
  ParseJob job{first, last, start, &run, UnitParse()};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kParseStackBytes);
  pthread_t thread;
  if (pthread_create(&thread, &attributes, ParseThread, &job) != 0) {
    pthread_attr_destroy(&attributes);
    RunParse(&job);  // no thread to be had: parse on the caller's stack
    return std::move(job.result);
  }
  pthread_attr_destroy(&attributes);
  pthread_join(thread, nullptr);
  return std::move(job.result);
}

}  // namespace ardix
}  // namespace tarvix
