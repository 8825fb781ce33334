#include "semantics_basic/basic_declaration.h"

#include "driver/diagnostics.h"
#include "grammar_basic/basic_node_ids.h"
#include "grammar_cpp/node_ids.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

struct TypeKeyword {
  int id;
  const char* name;  // the built-in's exact name in the BASIC global scope
};

const TypeKeyword kTypeKeywords[] = {
    {basic::kByte, "byte"},       {basic::kChar, "char"},   {basic::kWord, "word"},
    {basic::kInteger, "integer"}, {basic::kDWord, "dword"}, {basic::kLong, "long"},
    {basic::kBit, "bit"},         {basic::kBoolean, "boolean"}, {basic::kFloat, "float"},
};

COperand* Fail(COperand* code) {
  delete code;
  return nullptr;
}

}  // namespace

void ReportNotTranslated(const ParseNode& node, const std::string& what) {
  ReportError(node, what + " is not translated yet");
}

CDataType* BasicBuiltinType(const ParseNode& type_node) {
  for (const TypeKeyword& keyword : kTypeKeywords)
    if (keyword.id == type_node.id) return CurrentScope()->FindDataType(keyword.name, nullptr);
  return nullptr;
}

COperand* TranslateBasicDeclaration(ParseNodeIterator node, ParseNodeIterator end,
                                    COperand* code) {
  (void)end;
  const ParseNode& declarator = *node;
  if (declarator.id != declaration_helper_ID || declarator.children.size() != 2 ||
      declarator.children[1].id != identifier_ID) {
    ReportNotTranslated(declarator, "this declaration");
    return Fail(code);
  }
  const ParseNode& type_node = declarator.children[0];
  CDataType* type = BasicBuiltinType(type_node);
  if (!type) {
    ReportNotTranslated(type_node, "the data type '" + BoundedText(TrimmedText(type_node)) + "'");
    return Fail(code);
  }
  const ParseNode& name_node = declarator.children[1];
  std::string name = TrimmedText(name_node);
  CVar* var = CurrentScope()->AddVar(name, type, 0, nullptr, nullptr);
  if (!var) {
    ReportError(name_node, "can't add variable '" + BoundedText(name) + "'");
    return Fail(code);
  }
  var->SetAllocated(true);
  if (!code) code = NewCodeOperand(0);
  return code;
}

}  // namespace ardix
}  // namespace tarvix
