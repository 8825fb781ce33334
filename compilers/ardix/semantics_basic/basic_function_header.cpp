#include "semantics_basic/basic_function_header.h"

#include <vector>

#include "driver/diagnostics.h"
#include "grammar_basic/basic_node_ids.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/var.h"
#include "semantics/statements/nested_scope.h"
#include "semantics_basic/basic_declaration.h"

namespace tarvix {
namespace ardix {

namespace {

CFunction* Fail(std::vector<CVar*>* params) {
  for (CVar* param : *params) delete param;
  params->clear();
  return nullptr;
}

}  // namespace

CFunction* RegisterBasicFunction(ParseNodeIterator node, HeaderOutputs* out) {
  const ParseNode& header = *node;
  std::string name = TrimmedText(header);
  out->file_id = NodeFileId(header);
  out->line = NodeLine(header);
  ParseNodeIterator it = header.children.begin();
  ParseNodeIterator last = header.children.end();
  out->end = it;

  CDataType* void_type = CurrentScope()->FindDataType("void", nullptr);
  if (!void_type) {
    ReportInternalError(header, "can't determine return type of a function");
    return nullptr;
  }
  if (it == last || !TextStartsWith(*it, '(')) {
    ReportError(header, "error in function declaration");
    return nullptr;
  }
  ++it;
  std::vector<CVar*> params;
  while (it != last && !TextStartsWith(*it, ')')) {
    if (it->id == basic::kByRef) {
      ReportNotTranslated(*it, "a 'byref' parameter");
      return Fail(&params);
    }
    if (it->id == basic::kByVal) ++it;
    if (it == last || (it->id != declaration_helper_ID && it->id != call_declaration_helper_ID)) {
      ReportError(header, "error in function declaration");
      return Fail(&params);
    }
    const ParseNode& declarator = *it;
    if (declarator.children.size() != 2 || declarator.children[1].id != identifier_ID) {
      ReportNotTranslated(declarator, "this parameter");
      return Fail(&params);
    }
    const ParseNode& type_node = declarator.children[0];
    CDataType* type = BasicBuiltinType(type_node);
    if (!type) {
      ReportNotTranslated(type_node,
                          "the data type '" + BoundedText(TrimmedText(type_node)) + "'");
      return Fail(&params);
    }
    params.push_back(new CVar(AllocObjectId(), TrimmedText(declarator.children[1]), type, 0));
    ++it;
    if (it != last && TextStartsWith(*it, ',')) {
      ++it;
    } else if (it != last && !TextStartsWith(*it, ')')) {
      ReportError(*it, "error in function declaration");
      return Fail(&params);
    }
  }
  if (it == last) {
    ReportError(header, "error in function declaration");
    return Fail(&params);
  }
  ++it;  // ')'
  CDataType* return_type = void_type;
  if (it != last && it->id == function_def_helper_ID) {
    const ParseNode& helper = *it;
    if (helper.children.size() != 2 || !(return_type = BasicBuiltinType(helper.children[1]))) {
      ReportNotTranslated(helper, "this return type");
      return Fail(&params);
    }
    ++it;
  }
  out->end = it;

  if (IsInterruptName(name)) {
    if (return_type->GetBitSize() != 0) {
      ReportError(header, "interrupt handler must have 'void' return type");
      return Fail(&params);
    }
    if (!params.empty()) {
      ReportError(header, "interrupt handler must have 'void' argument list");
      return Fail(&params);
    }
  }
  for (CFunction* existing : GlobalScope()->functions) {
    if (existing->owner_class || existing->name != name) continue;
    if (existing->GetReturnType() != return_type || existing->GetReturnPointerLevel() != 0) {
      ReportError(header, "function with the same name '" + BoundedText(name) +
                              "' but different return type already exists");
      return Fail(&params);
    }
    // A later header only renames the parameters it shares with the first.
    for (size_t i = 0; i < params.size() && i < existing->GetParamCount(); ++i)
      existing->SetParamName(i, params[i]->name);
    Fail(&params);
    return existing;
  }
  CFunction* function = GlobalScope()->CreateFunction(name, return_type, 0, nullptr);
  for (CVar* param : params) function->AddParam(param);
  return function;
}

}  // namespace ardix
}  // namespace tarvix
