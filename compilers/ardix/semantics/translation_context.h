// The state one translation of a unit shares between its translators, the
// small node helpers they all use, and the one seam through which every
// operation is generated.
#pragma once

#include <cstdint>
#include <string>

#include "driver/diagnostics.h"
#include "driver/parse_node.h"
#include "model/instruction.h"

namespace tarvix {
namespace ardix {

class CDataType;
class COperand;
class COperation;
class CFunction;
struct HeaderOutputs;

// The discarded first walk of the BASIC build; the C/C++ build never sets it.
extern bool PrepassMode;

// A half-open range of sibling nodes.
struct NodeRange {
  ParseNodeIterator first;
  ParseNodeIterator last;
  bool empty() const { return first == last; }
};
inline NodeRange ChildrenOf(const ParseNode& node) {
  return {node.children.begin(), node.children.end()};
}

// What tells the front ends of the family apart in the walk.
struct FrontEndFlags {
  bool delete_allowed = true;    // ids 75 and 155
  bool templates_allowed = true; // id 35
  bool prepass = false;          // the BASIC build walks the unit twice
  bool overloads = true;         // false: a name calls its one function
  bool classes = true;           // false: structs and unions only
  // false: a return without a value leaves whatever the function last put
  // into its result (BASIC's Exit Function after an assignment to its name).
  bool return_needs_value = true;
  // The BASIC build reads its own function headers and declarators; null
  // keeps the C/C++ readers.
  CFunction* (*function_header)(ParseNodeIterator node, HeaderOutputs* out) = nullptr;
  // Given the whole declaration statement, which it walks group by group.
  COperand* (*declaration)(ParseNodeIterator node, ParseNodeIterator end, COperand* code) =
      nullptr;
  COperand* (*struct_definition)(ParseNodeIterator node, COperand* code) = nullptr;
  // The loops of the BASIC build: condition at the top (id 118), at the
  // bottom (120), and the counted loop (119).
  COperand* (*while_loop)(ParseNodeIterator node, COperand* code) = nullptr;
  COperand* (*do_loop)(ParseNodeIterator node, COperand* code) = nullptr;
  COperand* (*for_loop)(ParseNodeIterator node, COperand* code) = nullptr;
  // If with its ElseIf chain (104) and Select Case (121).
  COperand* (*if_statement)(NodeRange children, COperand* code) = nullptr;
  COperand* (*select_case)(ParseNodeIterator node, COperand* code) = nullptr;
  // A string literal (8) as an operand of its own.
  COperand* (*string_literal)(ParseNodeIterator node) = nullptr;
  // The type named in a cast (129), reported when unknown; *stop is the
  // first node after it. Null keeps the C/C++ resolver.
  CDataType* (*cast_type)(NodeRange range, ParseNodeIterator* stop) = nullptr;
};
FrontEndFlags& TranslationFlags();

// Generation of one operation: the real operation classes by default; tests
// install a fake to see the records a translator asks for.
using OperationGenerator = COperand* (*)(COperation* operation, int32_t file_id, uint16_t line);
void SetOperationGenerator(OperationGenerator generator);  // null: the real one
COperand* GenerateOperation(COperation* operation, int32_t file_id, uint16_t line);


// The id of the node's file in the unit's file list.
uint32_t NodeFileId(const ParseNode& node);
uint16_t NodeLine(const ParseNode& node);
// Whether the node's text, blanks skipped, begins with the character.
bool TextStartsWith(const ParseNode& node, char c);
// The node text without leading blanks and control characters, and
// without trailing ones.
std::string TrimmedText(const ParseNode& node);
// An operator node's text without what the skipper took after the operator
// (white space, a BASIC comment, line markers): operators hold neither white
// space nor a quote.
std::string OperatorText(const ParseNode& node);

SInstr MakeInstr(uint32_t code, uint8_t kind, uint32_t operand, uint16_t byte_index,
                 uint32_t file_id, uint16_t line);
// A record at the node's file and line.
SInstr MakeInstrAt(uint32_t code, uint8_t kind, uint32_t operand, const ParseNode& node);

// Appends the source's lists 1, 2 and 3, in that order, to the target's
// list 1 and empties them.
void MoveAllToList1(COperand* target, COperand* source);

// The operand's value is already 0 or 1 (a comparison or logical result).
void SetBooleanMark(COperand* operand);

}  // namespace ardix
}  // namespace tarvix
