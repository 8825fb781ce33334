#include "semantics/template_translation.h"

#include <cstdio>

#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/operand.h"
#include "semantics/data_type_resolution.h"
#include "semantics/later_parts.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

namespace {

const char* ParamTypeWord(int id) {
  switch (id) {
    case CHAR_ID: return "char";
    case SHORT_ID: return "short";
    case INT_ID: return "int";
    case LONG_ID: return "long";
    case BOOL_ID: return "bool";
    case BIT_ID: return "bit";
    default: return nullptr;
  }
}

// Errors and warnings muted for a trial; restored on every path.
class Muted {
 public:
  Muted() : errors_(ErrorsMuted), warnings_(WarningsMuted) {
    ErrorsMuted = true;
    WarningsMuted = true;
  }
  ~Muted() {
    ErrorsMuted = errors_;
    WarningsMuted = warnings_;
  }

 private:
  bool errors_;
  bool warnings_;
};

int64_t Narrow(int64_t value, const CDataType* type) {
  uint16_t bits = type->GetBitSize();
  bool is_signed = type->IsSigned();
  if (bits == 8) return is_signed ? int64_t(int8_t(value)) : int64_t(uint8_t(value));
  if (bits == 16) return is_signed ? int64_t(int16_t(value)) : int64_t(uint16_t(value));
  if (bits == 32) return is_signed ? int64_t(int32_t(value)) : int64_t(uint32_t(value));
  return value;
}

}  // namespace

bool ParseTemplateArgType(NodeRange children) {
  auto* templ = new CTemplate("", 0);
  for (auto it = children.first; it != children.last;) {
    if (it->id == function_def_ID || it->id == struct_definition_ID) {
      if (it->id == struct_definition_ID) {
        if (it->children.size() < 2 || it->children[1].id != identifier_ID) {
          ReportError(*it, "object name expected");
          delete templ;
          return false;
        }
        templ->name = TrimmedText(it->children[0]) + " " + TrimmedText(it->children[1]);
        templ->kind = kClassTemplate;
      } else {
        // The function's identifier: the first name among its children.
        for (const ParseNode& child : it->children)
          if (child.id == identifier_ID) {
            templ->name = TrimmedText(child);
            break;
          }
        templ->kind = kFunctionTemplate;
      }
      templ->declaration = &*it;
      return GlobalScope()->AddTemplate(templ) != nullptr;
    }
    std::string prefix;
    if (it->id == SIGNED_ID || it->id == UNSIGNED_ID) {
      prefix = it->id == SIGNED_ID ? "signed " : "unsigned ";
      ++it;
      if (it == children.last) break;
    }
    CDataType* type = nullptr;
    if (const char* word = ParamTypeWord(it->id)) {
      type = GlobalScope()->FindDataType(prefix + word, nullptr);
      ++it;
    } else {
      std::string keyword = TrimmedText(*it);
      if (keyword == "class" || keyword == "typename") {
        ++it;
      } else if (!prefix.empty()) {
        type = GlobalScope()->FindDataType(prefix + "int", nullptr);  // the name follows
      } else {
        ReportError(*it,
                    "unexpected keyword '" + BoundedText(keyword) + "' in template argument list");
        delete templ;
        return false;
      }
    }
    if (it == children.last) break;
    templ->AddParam(TrimmedText(*it), type);
    ++it;
    if (it != children.last && TextStartsWith(*it, ',')) ++it;
  }
  delete templ;
  return false;
}

bool ParseTemplateArgs(ParseNodeIterator first, ParseNodeIterator last,
                       std::vector<CTemplArgPairNoName>* args, ParseNodeIterator* after) {
  for (auto it = first;;) {
    if (it == last) {
      ReportError(*(last - 1), "unexpected end of template arguments");
      return false;
    }
    if (TextStartsWith(*it, '>')) {
      *after = it + 1;
      return true;
    }
    bool taken = false;
    {
      Muted muted;
      ParseNodeIterator stop = it;
      StorageWords words;
      CDataType* type = ResolveDataType(NodeRange{it, it + 1}, &stop, &words, false, nullptr,
                                        nullptr);
      if (type) {
        args->emplace_back(type, 0, false);
        taken = true;
      } else {
        COpResult free_result;
        free_result.InitKind(kResultFromOperands);
        COperand* value = TranslateNode(NodeRange{it, it + 1}, &free_result, false);
        if (value && value->kind == kOperandConst) {
          int64_t v = value->GetConstValue();
          args->emplace_back(GetConstantType(v), v, true);
          taken = true;
        }
        delete value;
      }
    }
    if (!taken) {
      COperand* bound = CurrentScope()->FindTemplateValueArg(TrimmedText(*it));
      if (bound) {
        int64_t v = int32_t(bound->GetConstValue());
        args->emplace_back(bound->data_type, v, true);
        delete bound;
        taken = true;
      }
    }
    if (!taken) {
      ReportError(*first, "failed to parse template arguments");
      return false;
    }
    ++it;
    if (it != last && TextStartsWith(*it, ',')) ++it;
  }
}

void BindTemplateArgs(const ParseNode& where, const std::vector<CTemplArgPairNoName>& args,
                      const CTemplate& templ, TemplArgList* bound) {
  bound->clear();
  for (size_t i = 0; i < args.size() && i < templ.params.size(); ++i) {
    const CTemplArgPairNoName& arg = args[i];
    const CTemplate::Param& param = templ.params[i];
    if (!arg.is_value || !param.type) {
      bound->emplace_back(param.name, arg.type, arg.value, arg.is_value);
      continue;
    }
    uint16_t to_bits = param.type->GetBitSize();
    uint16_t from_bits = arg.type ? arg.type->GetBitSize() : to_bits;
    bool same_sign = arg.type && arg.type->IsSigned() == param.type->IsSigned();
    if (to_bits < from_bits || (to_bits == from_bits && !same_sign))
      ReportWarning(where,
                    "conversion from '" + BoundedText(arg.type ? arg.type->GetText(0) : "") +
                        "' to '" + BoundedText(param.type->GetText(0)) +
                        "', possible loss of data",
                    2);
    bound->emplace_back(param.name, param.type, Narrow(arg.value, param.type), true);
  }
}

CDataType* InstantiateClassTemplate(const std::string& full_name, ParseNodeIterator first,
                                    ParseNodeIterator last, const ParseNode& where,
                                    ParseNodeIterator* after) {
  std::vector<CTemplArgPairNoName> args;
  if (!ParseTemplateArgs(first, last, &args, after)) return nullptr;
  std::vector<CTemplate*> found;
  for (CTemplate* templ : GlobalScope()->FindTemplates(full_name, kClassTemplate))
    if (templ->params.size() == args.size()) found.push_back(templ);
  if (found.empty()) {
    ReportError(where, "no template with identifier '" + BoundedText(full_name) +
                           "' matches the number of arguments in the object");
    return nullptr;
  }
  if (found.size() > 1) {
    ReportInternalError(where, "several templates with identifier '" + BoundedText(full_name) +
                                   "' match the number of arguments in the object");
    return nullptr;
  }
  CTemplate* templ = found.front();
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i].is_value != (templ->params[i].type != nullptr)) {
      ReportInternalError(where, "several templates with identifier '" +
                                     BoundedText(full_name) +
                                     "' match the type of arguments in the object");
      return nullptr;
    }
  }
  // An instance with equal arguments is reused.
  TemplArgList bound;
  {
    Muted muted;  // the conversion warning is given once, when the instance is made
    BindTemplateArgs(where, args, *templ, &bound);
  }
  std::vector<CDataType*> same_name;
  CurrentScope()->FindDataTypes(full_name, &same_name);
  for (CDataType* type : same_name)
    if (type->template_info.source == templ &&
        TemplateArgListsEqual(type->template_info.args, bound))
      return type;

  BindTemplateArgs(where, args, *templ, &bound);
  const auto* declaration = static_cast<const ParseNode*>(templ->declaration);
  CScope* scope = CurrentScope();
  scope->template_bindings.push_back(bound);
  CDataType* type = nullptr;
  COperand* result =
      declaration ? TranslateStructNode(*declaration, nullptr, &type, &bound) : nullptr;
  delete result;
  scope->PopTemplateBindings();
  if (!type) {
    ReportError(where, "could not add template call '" + BoundedText(full_name) + "'");
    return nullptr;
  }
  type->template_info.source = templ;
  return type;
}

CFunction* CompileTemplateCall(const std::string& identifier, ParseNodeIterator, ParseNodeIterator,
                               const ParseNode& where) {
  ReportInternalError(where, "function template call '" + BoundedText(identifier) +
                                 "' is not translated yet");
  return nullptr;
}

}  // namespace ardix
}  // namespace tarvix
