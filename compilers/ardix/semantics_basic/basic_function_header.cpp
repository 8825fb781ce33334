#include "semantics_basic/basic_function_header.h"

#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "semantics_basic/basic_declaration.h"

namespace tarvix {
namespace ardix {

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
  if (it == last) {
    ReportError(header, "error in function declaration");
    return nullptr;
  }
  if (!TextStartsWith(*it, ')')) {
    ReportNotTranslated(*it, "a parameter list");
    return nullptr;
  }
  ++it;
  if (it != last && it->id == function_def_helper_ID) {
    ReportNotTranslated(*it, "a function's return type");
    return nullptr;
  }
  out->end = it;

  for (CFunction* existing : GlobalScope()->functions) {
    if (existing->owner_class || existing->name != name) continue;
    if (existing->GetReturnType() != void_type || existing->GetReturnPointerLevel() != 0) {
      ReportError(header, "function with the same name '" + BoundedText(name) +
                              "' but different return type already exists");
      return nullptr;
    }
    return existing;
  }
  return GlobalScope()->CreateFunction(name, void_type, 0, nullptr);
}

}  // namespace ardix
}  // namespace tarvix
