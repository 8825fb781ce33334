#include "driver/parse_node.h"

#include <cstring>
#include <iostream>

namespace tarvix {
namespace ardix {

namespace {

struct NamedId {
  int id;
  const char* name;
};

const NamedId kNamedIds[] = {
    {12, "WHILE_ID"},
    {13, "DO_ID"},
    {14, "FOR_ID"},
    {42, "DIM_ID"},
    {43, "AS_ID"},
    {44, "SUB_ID"},
    {45, "FUNCTION_ID"},
    {46, "END_ID"},
    {47, "CALL_ID"},
    {55, "UNTIL_ID"},
    {56, "EXIT_ID"},
    {57, "LOOP_ID"},
    {58, "TO_ID"},
    {59, "STEP_ID"},
    {60, "NEXT_ID"},
    {101, "primary_expression_ID"},
    {103, "expression_ID"},
    {104, "selection_statement_ID"},
    {105, "statement_ID"},
    {106, "statement_list_ID"},
    {107, "declaration_ID"},
    {108, "typedef_ID"},
    {109, "datatype_ID"},
    {110, "function_def_ID"},
    {111, "entry_ID"},
    {112, "compound_statement_ID"},
    {113, "unary_expression_ID"},
    {114, "array_def_ID"},
    {116, "initializer_ID"},
    {119, "for_loop_statement_ID"},
    {120, "do_while_loop_statement_ID"},
    {123, "struct_definition_ID"},
    {124, "expression_root_ID"},
    {125, "postfix_expression_ID"},
    {126, "postfix_expression_helper_ID"},
    {127, "return_statement_ID"},
    {129, "cast_statement_ID"},
    {148, "enum_statement_ID"},
    {149, "enum_body_ID"},
    {151, "declaration_helper_ID"},
    {152, "function_def_helper_ID"},
    {153, "function_decl_ID"},
    {156, "call_declaration_helper_ID"},
    {158, "in_function_def_ID"},
    {160, "initializer_helper_ID"},
    {161, "static_declaration_ID"},
    {500, "function_call_ID"},
};

const int kExpressionIds[] = {100, 101, 102, 103, 113, 117, 125, 131, 132, 133, 134, 135, 136};

}  // namespace

const char* NodeIdName(int id) {
  for (const NamedId& named : kNamedIds)
    if (named.id == id) return named.name;
  return nullptr;
}

bool HasNodeId1(const ParseNode& node) { return node.id == kIdentifierNodeId; }

bool IsIntConstNode(const ParseNode& node, int64_t* value) {
  if (node.id != kIntConstNodeId) return false;
  if (value) *value = node.value;
  return true;
}

bool IsFloatConstNode(const ParseNode& node, double* value) {
  if (node.id != kFloatConstNodeId) return false;
  if (value) std::memcpy(value, &node.value, sizeof(double));
  return true;
}

bool IsExpressionNode(const ParseNode& node) {
  for (int id : kExpressionIds)
    if (node.id == id) return true;
  return false;
}

void DumpParseTree(std::ostream& out, ParseNodeIterator first, ParseNodeIterator last,
                   int indentation) {
  for (; first != last; ++first) {
    const ParseNode& node = *first;
    out << std::string(indentation, ' ') << node.id;
    const char* name = NodeIdName(node.id);
    if (node.id == kIntConstNodeId) {
      out << " (" << node.value << ")";
    } else if (node.id == kFloatConstNodeId) {
      double d = 0;
      IsFloatConstNode(node, &d);
      out << " (" << d << ")";
    } else if (node.id == kFunctionCallNodeId) {
      out << " (function_call_ID) " << node.text;
    } else if (name) {
      out << " (" << name << ")";
    } else if (node.id == kLabelNodeId) {
      out << " " << node.text << ":";
    } else if (!node.text.empty()) {
      out << " (" << node.text << ")";
    }
    out << '\n';
    out.flush();
    DumpParseTree(out, node.children.begin(), node.children.end(), indentation + 4);
  }
}

void DumpParseTree(ParseNodeIterator first, ParseNodeIterator last, int indentation) {
  DumpParseTree(std::cout, first, last, indentation);
}

}  // namespace ardix
}  // namespace tarvix
