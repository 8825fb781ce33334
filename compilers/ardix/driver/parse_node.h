// The parse-tree node that every front end builds and the translator walks,
// and the identifiers with a fixed meaning.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace tarvix {
namespace ardix {

struct SourcePosition {
  std::string file;
  int line = 1;
  int column = 1;
};

struct ParseNode {
  int id = 0;
  SourcePosition start;
  SourcePosition end;
  std::string text;
  int64_t value = 0;  // integer constant (4), or the bits of a double (64)
  std::vector<ParseNode> children;
};

using ParseNodeIterator = std::vector<ParseNode>::const_iterator;

enum NodeId : int {
  kIdentifierNodeId = 1,
  kIntConstNodeId = 4,
  kStringLiteralNodeId = 8,
  kFloatConstNodeId = 64,
  kDeclarationNodeId = 107,
  kFunctionDefNodeId = 110,
  kCompoundStatementNodeId = 112,
  kReturnStatementNodeId = 127,
  kFunctionCallNodeId = 500,
  kLabelNodeId = 910,
};

// The dump name of an identifier, or null when the identifier has none.
const char* NodeIdName(int id);

bool IsIntConstNode(const ParseNode& node, int64_t* value = nullptr);
bool IsFloatConstNode(const ParseNode& node, double* value = nullptr);
bool IsExpressionNode(const ParseNode& node);
// True for an identifier (node id 1).
bool HasNodeId1(const ParseNode& node);

void DumpParseTree(ParseNodeIterator first, ParseNodeIterator last, int indentation);
void DumpParseTree(std::ostream& out, ParseNodeIterator first, ParseNodeIterator last,
                   int indentation);

}  // namespace ardix
}  // namespace tarvix
