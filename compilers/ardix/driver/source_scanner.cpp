#include "driver/source_scanner.h"

#include <cstdlib>
#include <cstring>

namespace tarvix {
namespace ardix {

std::string CurrentSourceFileName;
int32_t CurrentSourceLine = 1;
SourceFilePosition MarkerSyncPosition(std::string(), 1, 1);
const char* FurthestRead = nullptr;
bool BasicCommentSkipping = false;
int NestingDepth = 0;
SourceFilePosition FurthestReadPosition;

std::string UnescapeMarkerFileName(const std::string& quoted) {
  std::string name;
  name.reserve(quoted.size());
  for (size_t i = 0; i < quoted.size(); ++i) {
    char c = quoted[i];
    if (c == '\\' && i + 1 < quoted.size()) {
      char next = quoted[i + 1];
      if (next == '\\' || next == '"') {
        c = next;
        ++i;
      } else if (next == 'n') {
        c = '\n';
        ++i;
      }
    }
    name.push_back(c);
  }
  return name;
}

const fname_grammar& FileNameGrammar() {
  static const fname_grammar grammar;
  return grammar;
}

void SetCurrentSource(const std::string& file, int line) {
  CurrentSourceFileName = file;
  CurrentSourceLine = line;
}

const std::string& GetCurrentSourceFileName() { return CurrentSourceFileName; }
int GetCurrentSourceLine() { return CurrentSourceLine; }

bool IsEmptyPosition(const SourceFilePosition& pos) {
  return pos.column == 1 && pos.line == 1 && pos.file.empty();
}

bool SamePosition(const SourceFilePosition& a, const SourceFilePosition& b) {
  return a.column == b.column && a.line == b.line && a.file == b.file;
}

void LeadingMarkerFilter(char* buffer, size_t* length) {
  pp_grammar grammar;
  for (;;) {
    const char* first = buffer;
    const char* last = buffer + *length;
    sc::parse_info<const char*> info = sc::parse(first, last, grammar);
    if (!info.hit || info.stop == first) return;
    size_t consumed = static_cast<size_t>(info.stop - first);
    std::memmove(buffer, info.stop, *length - consumed + 1);
    *length -= consumed;
  }
}

bool TrailingInputCheck(const char* stop, const char* end, bool basic_comments) {
  static const skip_grammar skipper;
  pp_grammar markers;
  BasicCommentSkipping = basic_comments;
  sc::parse_info<const char*> info = sc::parse(stop, end, skipper, markers);
  BasicCommentSkipping = false;
  return info.hit && info.full;
}

int LineBreaksBeforeNextToken(const char* stop, const char* end, bool basic_comments) {
  static const skip_grammar skipper;
  BasicCommentSkipping = basic_comments;
  sc::parse_info<const char*> info = sc::parse(stop, end, skipper);
  BasicCommentSkipping = false;
  const char* next = info.hit ? info.stop : stop;
  int breaks = 0;
  for (const char* p = stop; p < next; ++p)
    if (*p == '\n' || (*p == '\r' && (p + 1 == next || p[1] != '\n'))) ++breaks;
  return breaks;
}

SourcePosition ToSourcePosition(const SourceFilePosition& pos) {
  SourcePosition out;
  out.file = pos.file.str();
  out.line = pos.line;
  out.column = pos.column;
  return out;
}

namespace {

// Returns where the node's text begins.
const char* ConvertTree(const SourceTreeNode& tree, ParseNode* node) {
  node->id = static_cast<int>(tree.value.id().to_long());
  marker_position_iterator first = tree.value.begin();
  marker_position_iterator last = tree.value.end();
  node->start = ToSourcePosition(first.get_position());
  node->end = ToSourcePosition(last.get_position());
  const char* begin = first.base();
  for (const SourceTreeNode& child_tree : tree.children) {
    ParseNode child;
    const char* child_begin = ConvertTree(child_tree, &child);
    if (node->children.empty() && child_begin && child_begin > begin) {
      begin = child_begin;
      node->start = child.start;
    }
    node->children.push_back(std::move(child));
  }
  if (begin && last.base() && last.base() >= begin) node->text.assign(begin, last.base());
  node->value = tree.value.value();
  if (node->id == kIntConstNodeId)
    node->value = static_cast<int64_t>(std::strtoull(node->text.c_str(), nullptr, 0));
  return begin;
}

}  // namespace

void ConvertTrees(const SourceTrees& trees, std::vector<ParseNode>* nodes) {
  for (const SourceTreeNode& tree : trees) {
    ParseNode node;
    ConvertTree(tree, &node);
    nodes->push_back(std::move(node));
  }
}

}  // namespace ardix
}  // namespace tarvix
