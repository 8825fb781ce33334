/*
 * Reads function headers and keeps one function object per signature. DeclareFunction walks the
 * header nodes in order (storage words, return type, name, parameters, optional '@' address) and
 * builds a new, unregistered function. TranslateFunctionHeader calls it, checks interrupt
 * handlers, binds methods to their class, then either adds the function to the global scope or
 * merges it into an earlier declaration and deletes the new one. Callers must therefore go on with
 * the returned pointer, and read on from the `end` left in the header outputs.
 */
#include "semantics/function_header.h"

#include <memory>
#include <vector>

#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "semantics/data_type_resolution.h"
#include "semantics/fixed_address.h"
#include "semantics/statements/nested_scope.h"
#include "semantics/typedef_translation.h"

namespace tarvix {
namespace ardix {

namespace {

// Frees whatever is still in the list when DeclareFunction returns, so an error in the third
// parameter doesn't leak the first two.
struct OwnedParams {
  ~OwnedParams() {
    for (CVar* var : vars) delete var;
  }
  std::vector<CVar*> vars;
};

// True only without any pointer level, whether from the declarator or inside the type: "void"
// qualifies, "void *" does not. A null type is not void.
bool IsVoid(const CDataType* type, uint16_t level) {
  return type && type->GetBitSize() == 0 && level + type->GetOwnPointerLevel() == 0;
}

}  // namespace

// Registers nothing; the caller owns the result. Null comes back both after a reported error and,
// silently, when the nodes don't form a function header. The three flags are written only on
// success.
CFunction* DeclareFunction(ParseNodeIterator node, ParseNodeIterator header,
                           ParseNodeIterator header_end, HeaderOutputs* out, bool* is_static,
                           bool* is_extern, bool* is_inline, const TemplArgList* template_args) {
  // The definition's top node carries the function's name; the header nodes hold what surrounds
  // it.
  std::string name = TrimmedText(*node);
  out->file_id = NodeFileId(*node);
  out->line = NodeLine(*node);
  out->end = header_end;
  if (header == header_end) return nullptr;

  ParseNodeIterator it = header;
  StorageWords words;
  DimensionList return_dims;
  CDataType* return_type = ResolveDataType(NodeRange{header, header_end}, &it, &words, false,
                                           &return_dims, template_args);
  if (!return_type) {
    // The failed resolution may have moved the iterator, so reading restarts at the header's first
    // node.
    it = header;
    // Storage words before a missing type are still the function's.
    while (it != header_end && (it->id == static_word_ID || it->id == extern_word_ID ||
                                it->id == inline_word_ID || it->id == VOLATILE_ID)) {
      if (it->id == static_word_ID) words.is_static = true;
      if (it->id == extern_word_ID) words.is_extern = true;
      if (it->id == inline_word_ID) words.is_inline = true;
      ++it;
    }
    // A return type named as an enum no definition introduced: the header
    // cannot be read on, and the resolution tells why.
    if (it != header_end && (it->id == ENUM_ID || (it->id == datatype_ID && !it->children.empty() &&
                                                   it->children.front().id == ENUM_ID))) {
      ParseNodeIterator stop = it;
      StorageWords enum_words;
      DimensionList enum_dims;
      ResolveDataType(NodeRange{it, header_end}, &stop, &enum_words, true, &enum_dims, template_args);
      return nullptr;
    }
    // Without a written type the function returns int, so "static f()" is a static int function.
    return_type = CurrentScope()->FindDataType("int", nullptr);
  }
  // A destructor has no written type and has just been given int; void replaces that.
  if (it != header_end && TextStartsWith(*it, '~'))
    return_type = CurrentScope()->FindDataType("void", nullptr);
  if (!return_type) {
    ReportInternalError(*node, "can't determine return type of a function");
    return nullptr;
  }
  uint16_t return_level = 0;
  while (it != header_end && TextStartsWith(*it, '*')) {
    ++return_level;
    ++it;
  }
  if (it == header_end) return nullptr;
  // A rom return type needs exactly one '*': none and two are both refused.
  if (IsRomType(return_type) && return_level != 1) {
    ReportInternalError(*node, "(temporarily) only pointers can have 'rom' storage type");
    return nullptr;
  }
  if (name == "main" || IsInterruptName(name)) {
    if (words.is_static)
      ReportWarning(*node, "'static' specifier ignored for '" + name + "' function", -1);
    if (words.is_extern)
      ReportWarning(*node, "'extern' specifier ignored for '" + name + "' function", -1);
    if (words.is_inline)
      ReportWarning(*node, "'inline' specifier ignored for '" + name + "' function", -1);
    // Cleared after the warnings, so neither the flags returned here nor a merge with an earlier
    // declaration can pick them up.
    words.is_static = words.is_extern = words.is_inline = false;
  }
  if (TextStartsWith(*it, '~')) {
    // The name node holds the class name alone, so "Box" becomes "~Box", which keeps the
    // destructor apart from the constructor in later lookups.
    name = "~" + name;
    ++it;
  }
  if (it == header_end || !TextStartsWith(*it, '(')) return nullptr;
  ++it;

  OwnedParams params;
  // Each round reads one parameter with its comma. After the last one the iterator stays on ')',
  // which ends the loop at the top; "()" ends it at once.
  while (true) {
    if (it == header_end) return nullptr;
    // An unnamed function pointer, (*)(...), is the node of its ")": not the
    // end of the list.
    if (TextStartsWith(*it, ')') && it->id != function_pointer_declaration_ID) break;
    std::unique_ptr<CVar> param;
    if (it->id == function_pointer_declaration_ID) {
      // The pointer is translated as a declaration into a temporary scope. Name, type and level
      // are copied into a new variable, because the scope and its variables last only for this
      // block.
      CScope holder(AllocObjectId(), CurrentScope());
      COperand* inner = TranslateDeclaration(it, nullptr, &holder, true, template_args);
      if (!inner || holder.variables.empty()) {
        delete inner;
        return nullptr;
      }
      delete inner;
      CVar* declared = holder.variables.front();
      param.reset(new CVar(AllocObjectId(), declared->GetOriginalName(), declared->GetDataType(),
                           declared->GetOwnPointerLevel()));
      // Has to happen while the temporary scope is still alive.
      CurrentScope()->RegisterFptrParamTypes(&holder);
      ++it;
    } else {
      StorageWords param_words;
      CDataType* type = ResolveDataType(NodeRange{it, header_end}, &it, &param_words, true,
                                        nullptr, template_args);
      if (!type) return nullptr;
      uint16_t level = 0;
      while (it != header_end && TextStartsWith(*it, '*')) {
        ++level;
        ++it;
      }
      bool reference = false;
      if (it != header_end && TextStartsWith(*it, '&')) {
        reference = true;
        ++it;
      }
      bool rom = IsRomType(type);
      // Only '*' has been counted so far; brackets after the name come later and don't help a rom
      // parameter.
      if (rom && level != 1) {
        ReportError(*node, "(temporarily) only pointers can have 'rom' storage type");
        return nullptr;
      }
      if (rom && reference) {
        ReportError(*node,
                    "references can't be used with function arguments with 'rom' storage type");
        return nullptr;
      }
      std::string param_name;
      if (it != header_end && it->id == identifier_ID) {
        param_name = TrimmedText(*it);
        ++it;
      }
      // Only empty brackets are accepted, and each pair adds a pointer level: "char *names[]"
      // starts at 1 and ends at 2.
      while (it != header_end && (it->id == 48 || TextStartsWith(*it, '['))) {
        ++it;
        if (it == header_end || !(it->id == 49 || TextStartsWith(*it, ']'))) {
          ReportError(*node, "error in function declaration");
          return nullptr;
        }
        ++level;
        ++it;
      }
      param.reset(new CVar(AllocObjectId(), param_name, type, level));
      param->reference = reference;
    }
    if (it == header_end) return nullptr;
    bool closes = TextStartsWith(*it, ')');
    if (!closes && !TextStartsWith(*it, ',')) {
      ReportError(*node, "error in function declaration");
      return nullptr;
    }
    if (IsVoid(param->GetDataType(), param->GetOwnPointerLevel())) {
      // "(void)" stands for an empty list, so void must be both first and last: "(int, void)" and
      // "(void, int)" are errors. The variable made for it is dropped, never stored.
      if (!params.vars.empty() || !closes) {
        ReportError(*node, "unexpected 'void' parameter in function '" + name + "'");
        return nullptr;
      }
    } else {
      CDataType* type = param->GetDataType();
      // Reported, but the parameter is kept and reading goes on, so later mistakes in the header
      // still show up.
      if (type && type->GetBitSize() == 1 && param->GetOwnPointerLevel() != 0)
        ReportError(*node, "invalid argument '" + param->name +
                               "', function arguments can't be a pointer to data type of one "
                               "bit long");
      params.vars.push_back(param.release());
    }
    if (!closes) ++it;
  }
  ++it;
  // Something must follow the ')', be it ';', '{' or '@'; a header that stops here is no function.
  if (it == header_end) return nullptr;
  out->end = it;

  // -1 stands for no fixed address.
  int32_t fixed_address = -1;
  if (TextStartsWith(*it, '@')) {
    ParseNodeIterator at = it;
    if (at + 1 == header_end) {
      ReportError(*at, "failed to set fixed address for function '" + name + "'");
      return nullptr;
    }
    // The '@' node holds the whole clause as children: the sign itself, the address, and possibly
    // a '.' with a bit number.
    if (at->children.size() < 2 || !TextStartsWith(at->children.front(), '@')) {
      ReportInternalError(*at, "failed to set fixed address for function '" + name + "'");
      return nullptr;
    }
    // The clause is a single node, so the caller continues right after it.
    out->end = at + 1;
    ParseNodeIterator address = at->children.begin() + 1;
    int64_t value = 0;
    if (address->id == int_constant_ID && address->value != 0) {
      fixed_address = int32_t(uint32_t(address->value));
    } else {
      if (!EvaluateAddressNode(address, &value)) {
        ReportError(*at, "failed to set fixed address for function '" + name + "'");
        return nullptr;
      }
      // A plain integer constant keeps 32 bits, other forms only the low 16. An expression worth
      // -1 thus becomes 65535 and is not mistaken for the missing address.
      fixed_address = address->id == int_constant_ID ? int32_t(uint32_t(value))
                                                     : int32_t(uint16_t(value));
    }
    // A function starts at a whole address, so a bit part is refused.
    if (address + 1 != at->children.end() && (address + 1)->id == DOT_ID) {
      ReportError(*at, "unexpected '.' in fixed function address");
      return nullptr;
    }
  }

  // Created only after the last check, so none of the error returns above has a function to free.
  CFunction* function = new CFunction(AllocObjectId(), name, return_type, return_level,
                                      return_dims.empty() ? nullptr : &return_dims);
  if (fixed_address != -1) function->fixed_address = fixed_address;
  function->SetParams(&params.vars);
  if (template_args) function->SetTemplateArgs(*template_args);
  *is_static = words.is_static;
  *is_extern = words.is_extern;
  *is_inline = words.is_inline;
  return function;
}

// Returns the function that stands for this signature from now on, or null. For a method of a
// template instance, the class's template arguments are passed along so that its parameter names
// resolve in the header.
CFunction* TranslateFunctionHeader(ParseNodeIterator node, ParseNodeIterator header,
                                   ParseNodeIterator header_end, HeaderOutputs* out,
                                   CDataType* class_type) {
  bool is_static = false, is_extern = false, is_inline = false;
  const TemplArgList* class_args =
      class_type && class_type->HasTemplateArgs() ? &class_type->template_info.args : nullptr;
  CFunction* function = DeclareFunction(node, header, header_end, out, &is_static, &is_extern,
                                        &is_inline, class_args);
  if (!function) return nullptr;
  // A reference into the new function, so it must not be used once that is deleted; the messages
  // below come before the delete.
  const std::string& name = function->name;
  if (!class_type && IsInterruptName(name)) {
    if (function->GetReturnType()->GetBitSize() != 0 || function->return_pointer_level != 0) {
      ReportError(*node, "interrupt handler must have 'void' return type");
      delete function;
      return nullptr;
    }
    // "()" and "(void)" both arrive here with a count of 0 and pass.
    size_t count = function->GetParamCount();
    if (count > 1 ||
        (count == 1 && (function->GetParamType(0)->GetBitSize() != 0 ||
                        function->GetParamPointerLevel(0) != 0))) {
      ReportError(*node, "interrupt handler must have 'void' argument list");
      delete function;
      return nullptr;
    }
  }
  if (class_type) {
    // Set before binding, so that BindMethod sees whether the method is static.
    if (is_static) function->is_static = true;
    class_type->BindMethod(function);
  }
  std::vector<CVar*> params;
  function->GetParams(&params);
  // The lookup goes by name, parameters and class, so a different parameter list makes an overload
  // instead of a match.
  CFunction* earlier = GlobalScope()->FindFunction(name, &params, class_type, false);
  if (!earlier) {
    GlobalScope()->AddFunction(function);
    function->is_static = function->is_static || is_static;
    function->is_extern = is_extern;
    function->SetInline(is_inline);
    return function;
  }
  // The return type is no part of the lookup: "int f(char)" followed by "char f(char)" finds the
  // first one and is refused here.
  if (!IsSameDataType(earlier->GetReturnType(), 0, function->GetReturnType(), 0) ||
      earlier->return_pointer_level != function->return_pointer_level) {
    ReportError(*node,
                "function with the same name '" + name + "' but different return type already exists");
    delete function;
    return nullptr;
  }
  // Storage words add up over declarations; leaving one out later doesn't take it away.
  if (is_static) earlier->is_static = true;
  if (is_extern) earlier->is_extern = true;
  bool earlier_inline = earlier->inline_body_id != 0;
  // An earlier inline stays even if this declaration omits the word. A newly added one counts only
  // while the function has not been called yet; after that it is dropped with a warning.
  if (earlier_inline != is_inline) {
    if (is_inline && earlier->called) {
      ReportWarning(*node, "inline function '" + name +
                               "' was called before its body was defined, keyword 'inline' ignored",
                    0);
      is_inline = false;
    }
    if (!earlier_inline && is_inline) earlier->SetInline(true);
  }
  // The latest names win: after "void f(int a);" a definition "void f(int b) {...}" needs b, since
  // its body is translated against the earlier object.
  for (size_t i = 0; i < function->GetParamCount(); ++i)
    earlier->SetParamName(i, function->GetParam(i)->name);
  delete function;
  return earlier;
}

}  // namespace ardix
}  // namespace tarvix
