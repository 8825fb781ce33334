/*
 * Reads the children of a sub or function header from left to right, builds the parameter
 * variables, then the return type, and finally looks for a global function of that name. A match
 * is returned with its parameters renamed; otherwise a new function is created and receives the
 * parameters. Until that hand-over the local list owns them, so exits after parsing has begun go
 * through Fail.
 */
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
#include "semantics_basic/basic_type_resolution.h"

namespace tarvix {
namespace ardix {

namespace {

// Frees the parameters collected so far and returns null, so an error exit is a single statement.
// The types they refer to are left alone.
CFunction* Fail(std::vector<CVar*>* params) {
  for (CVar* param : *params) delete param;
  params->clear();
  return nullptr;
}

}  // namespace

CFunction* RegisterBasicFunction(ParseNodeIterator node, HeaderOutputs* out) {
  const ParseNode& header = *node;
  std::string name = TrimmedText(header);
  // The source place is stored before any check, so the caller has it even when null is returned.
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
  if (it == last || !TextStartsWith(*it, '(')) return nullptr;
  ++it;
  std::vector<CVar*> params;
  bool void_seen = false;
  while (it != last && !TextStartsWith(*it, ')')) {
    bool by_reference = it->id == basic::kByRef;
    // Without a keyword the parameter is passed by value, since `by_reference` is true for ByRef
    // alone.
    if (it->id == basic::kByRef || it->id == basic::kByVal) ++it;
    if (it == last || (it->id != declaration_helper_ID && it->id != call_declaration_helper_ID))
      return Fail(&params);
    const ParseNode& declarator = *it;
    if (declarator.children.empty()) return Fail(&params);
    BasicStorage storage;
    DimensionList dims;
    ParseNodeIterator pos;
    CDataType* type = ResolveBasicDataType(ChildrenOf(declarator), &pos, &storage, true, &dims);
    if (!type) return Fail(&params);
    if (IsRomType(type)) {
      ReportError(declarator, "(temporarily) only pointers can have 'rom' storage type");
      return Fail(&params);
    }
    ParseNodeIterator inner_end = declarator.children.end();
    std::string param_name;
    // The name is optional; a parameter without one keeps an empty string.
    if (pos != inner_end && pos->id == identifier_ID) {
      param_name = TrimmedText(*pos);
      ++pos;
    }
    // An empty index pair adds one pointer level: a() gives 1, a()() gives 2. Anything between the
    // brackets is an error, as a parameter carries no size there.
    uint16_t pairs = 0;
    while (pos != inner_end && pos->id == basic::kOpenIndex) {
      ++pos;
      if (pos == inner_end) return Fail(&params);
      if (pos->id != basic::kCloseIndex) {
        ReportError(declarator, "error in function declaration");
        return Fail(&params);
      }
      ++pos;
      ++pairs;
    }
    ++it;
    // The closing bracket is only noted, not consumed, because the loop condition must still see
    // it; a comma is stepped over.
    bool closing = it != last && TextStartsWith(*it, ')');
    if (it != last && TextStartsWith(*it, ',')) {
      ++it;
    } else if (!closing) {
      ReportError(declarator, "error in function declaration");
      return Fail(&params);
    }
    // A type of zero bits is void only while no pointer level is involved. With one index pair the
    // sum is 1 and it is handled as an ordinary parameter.
    if (type->GetBitSize() == 0 && type->GetOwnPointerLevel() + pairs == 0) {
      // "(void)": accepted alone, as an empty list.
      if (!params.empty() || void_seen || !closing) {
        ReportError(declarator,
                    "unexpected 'void' parameter in function '" + BoundedText(name) + "'");
        return Fail(&params);
      }
      void_seen = true;
      continue;
    }
    if (void_seen) {
      ReportError(declarator, "unexpected 'void' parameter in function '" + BoundedText(name) + "'");
      return Fail(&params);
    }
    CVar* param = new CVar(AllocObjectId(), param_name, type, pairs);
    if (!dims.empty())
      param->SetDimensions(&dims, declarator.start.file.c_str(), declarator.start.line);
    param->reference = by_reference;
    params.push_back(param);
    if (type->GetBitSize() == 1 && pairs != 0)
      ReportError(declarator, "invalid argument '" + BoundedText(param_name) +
                                  "', function arguments can't be a pointer to data type of "
                                  "one bit long");
  }
  if (it == last) return Fail(&params);
  ++it;  // ')'
  // A header without a return type node, such as a sub, keeps void.
  CDataType* return_type = void_type;
  if (it != last && it->id == function_def_helper_ID) {
    const ParseNode& helper = *it;
    BasicStorage storage;
    ParseNodeIterator pos;
    ParseNodeIterator type_first = helper.children.begin();
    if (type_first != helper.children.end()) ++type_first;  // "as"
    return_type = ResolveBasicDataType(NodeRange{type_first, helper.children.end()}, &pos,
                                       &storage, true, nullptr);
    if (!return_type) return Fail(&params);
    ++it;
  }
  // Set before the remaining checks, so the position behind the header is valid even if they fail.
  out->end = it;
  if (IsInterruptName(name)) {
    // Void is recognised by its size of zero bits.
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
    // Methods of a class may share the name; only functions without an owner class count as the
    // same function.
    if (existing->owner_class || existing->name != name) continue;
    // Types are compared by pointer, and the level must be 0 because functions are created below
    // with that level.
    if (existing->GetReturnType() != return_type || existing->GetReturnPointerLevel() != 0) {
      ReportError(header, "function with the same name '" + BoundedText(name) +
                              "' but different return type already exists");
      return Fail(&params);
    }
    // A later header only renames the parameters it shares with the first.
    for (size_t i = 0; i < params.size() && i < existing->GetParamCount(); ++i)
      existing->SetParamName(i, params[i]->name);
    // The new parameters were needed just for their names and are freed here; the null result is
    // ignored. If the first header had (a, b) and this one has (x), the function now has (x, b).
    Fail(&params);
    return existing;
  }
  CFunction* function = GlobalScope()->CreateFunction(name, return_type, 0, nullptr);
  // The function takes over the parameters, so Fail must not be called on the list after this
  // point.
  for (CVar* param : params) function->AddParam(param);
  return function;
}

}  // namespace ardix
}  // namespace tarvix
