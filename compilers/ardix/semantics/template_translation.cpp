/*
 * Turns template declarations into class types and functions for given arguments.
 * ParseTemplateArgType registers a template, or records a member defined outside its class. A use
 * goes through ParseTemplateArgs, which reads the arguments without names, then BindTemplateArgs,
 * which names and converts them; an instance with equal bound arguments is reused. Class instances
 * are built by TranslateStructNode from the kept declaration, function instances by declaring
 * prototypes and letting overload matching choose. A table per class template holds outside
 * definitions and instances, so that whichever arrives second is combined with those already
 * there. Templates and table point into the parse tree, which must outlive them.
 */
#include "semantics/template_translation.h"

#include <cstdio>
#include <map>
#include <memory>

#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "semantics/code_helpers.h"
#include "semantics/data_type_resolution.h"
#include "semantics/expressions/calls.h"
#include "semantics/expressions/operand_checks.h"
#include "semantics/function_definition.h"
#include "semantics/function_header.h"
#include "semantics/variable_declaration.h"
#include "semantics/walk_translators.h"
#include "semantics/translate_node.h"

namespace tarvix {
namespace ardix {

namespace {

// The word is joined to an optional sign prefix to form the name looked up in the global scope, as
// in "unsigned " + "char". Null tells the caller that the node is no built-in type word and may be
// `class`, `typename` or a parameter's name.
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

// Wraps a value to the width and sign of the type, so that equal converted arguments compare
// equal. 300 becomes 44 for an unsigned 8-bit type, and 200 becomes -56 for a signed one. Widths
// other than 8, 16 and 32 leave the value as it is.
int64_t Narrow(int64_t value, const CDataType* type) {
  uint16_t bits = type->GetBitSize();
  bool is_signed = type->IsSigned();
  if (bits == 8) return is_signed ? int64_t(int8_t(value)) : int64_t(uint8_t(value));
  if (bits == 16) return is_signed ? int64_t(int16_t(value)) : int64_t(uint16_t(value));
  if (bits == 32) return is_signed ? int64_t(int32_t(value)) : int64_t(uint32_t(value));
  return value;
}

// One argument as an instance's object name writes it: a value as its
// number, a type under the name it stands for, whatever typedef name the
// use wrote it with.
std::string ArgumentText(const CTemplArgPair& arg) {
  if (arg.is_value) return std::to_string(arg.value);
  const CDataType* type = arg.type;
  if (!type) return "?";
  // Read before the aliases are followed, because the type at the end of the chain may have fewer
  // pointer levels than the one the argument named.
  uint16_t level = type->GetOwnPointerLevel();
  // The step limit ends the walk if aliases form a cycle; an alias whose target can't be found
  // ends it too, and the last type reached is used.
  for (int steps = 0; type->alias_target != 0 && steps < 1000; ++steps) {
    const CDataType* target = CurrentScope()->FindDataTypeById(type->alias_target);
    if (!target) break;
    type = target;
  }
  if (type->object_name.empty()) return WithoutTypeKeyword(type->GetText(level));
  uint16_t own = type->GetOwnPointerLevel();
  // Levels the object name doesn't cover are added as stars: a level of 2 over a type with 1 of
  // its own adds one '*'. The comparison keeps the unsigned difference from wrapping when the
  // level is the smaller.
  return WithoutTypeKeyword(type->object_name) + std::string(level > own ? level - own : 0, '*');
}

// The linker takes types of one name for one type, within an object and
// across objects, so an instance goes out named with its arguments,
// "struct pair<cb<unsigned char>,unsigned char>": instances of other
// arguments keep their own layouts, and one instance made in several units
// stays one type.
std::string InstanceObjectName(const CDataType& type, const TemplArgList& args) {
  // The text must come out the same in each unit that makes the instance, so a change of separator
  // or spelling here changes which types count as one.
  std::string name = type.GetText(0) + "<";
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) name += ",";
    name += ArgumentText(args[i]);
  }
  return name + ">";
}

// The methods and static members of class templates defined outside their
// class, each with the names of its own declaration's parameters, and the
// instances made of each class template so far in the unit.
struct MemberDefinition {
  // An iterator into the parse tree, not a copy: the sibling nodes after it are needed too, as a
  // static member is translated from the range that starts here.
  ParseNodeIterator node;  // the method's or the static member's
  std::vector<std::string> params;
};
struct ClassTemplateMembers {
  std::vector<MemberDefinition> definitions;
  std::vector<CDataType*> instances;
};
// The table is a function-local static and so outlives a single translation unit unless
// ForgetClassTemplateMembers empties it. Templates are told apart by address, not by name.
std::map<const CTemplate*, ClassTemplateMembers>& MembersOfClassTemplates() {
  static std::map<const CTemplate*, ClassTemplateMembers> members;
  return members;
}

// The definition of one member for one instance: the definition's
// parameters bound to the instance's arguments, seen from the unit's scope
// alone as the definition stands there.
bool DefineMemberOfInstance(const MemberDefinition& definition, CDataType* instance) {
  // Pairs by position, since the definition may name its parameters differently from the class:
  // with `template<class T> struct box` and a member of `box<U>`, U receives the argument that was
  // bound to T.
  TemplArgList bound;
  const TemplArgList& args = instance->template_info.args;
  for (size_t i = 0; i < definition.params.size() && i < args.size(); ++i)
    bound.emplace_back(definition.params[i], args[i].type, args[i].value, args[i].is_value);
  CGlobalScope* global = GlobalScope();
  CScope* saved_scope = CurrentScope();
  // The bindings active where the instance is used are set aside, or a parameter name there could
  // be taken for one in this definition. They must be put back on success and failure alike, which
  // is why nothing returns before the end.
  std::vector<TemplArgList> saved_bindings;
  saved_bindings.swap(global->template_bindings);
  global->template_bindings.push_back(bound);
  SetCurrentScope(global);
  bool defined = false;
  // A method takes two passes over the same node: the first declares it, the second translates its
  // body. The body is not tried when the declaration fails.
  if (definition.node->id == function_def_ID) {
    defined = TranslateFunctionDefinition(definition.node, instance, false) &&
              TranslateFunctionDefinition(definition.node, instance, true);
  } else {
    // A static member is declared in the global scope with the instance passed along as its owner.
    // The resulting code is appended to the unit's global code before the operand that carried it
    // is deleted.
    COperand* code = TranslateVariableDeclaration(definition.node, definition.node + 1, nullptr,
                                                  global, nullptr, instance);
    if (code) {
      global->AppendCode(code->list1);
      delete code;
      defined = true;
    }
  }
  SetCurrentScope(saved_scope);
  global->template_bindings.swap(saved_bindings);
  return defined;
}

// The "box<T>" of a member's definition, whose first child names the class.
const ParseNode* MemberQualifier(const ParseNode& definition) {
  // A qualifier without children is passed over, so a caller may read the first child of the
  // result without a check. Null means the definition is not a member of a template class.
  for (const ParseNode& child : definition.children)
    if (child.id == scope_qualifier_ID && !child.children.empty()) return &child;
  return nullptr;
}

// A method or static member of a class template defined outside its class
// by a template of `params`: kept for the instances to come and defined
// for those made already. Its qualifier's arguments are the parameters, in
// their order.
bool DefineClassTemplateMember(ParseNodeIterator node, const CTemplate& params) {
  const ParseNode* qualifier = MemberQualifier(*node);
  if (!qualifier) {
    ReportInternalError(*node, "member of a class template without its class");
    return false;
  }
  const std::string name = TrimmedText(qualifier->children.front());
  std::vector<std::string> written;
  // Starts after the class name and drops the punctuation, so `pair<A,B>` yields "A" and "B".
  for (auto it = qualifier->children.begin() + 1; it != qualifier->children.end(); ++it)
    if (!TextStartsWith(*it, '<') && !TextStartsWith(*it, '>') && !TextStartsWith(*it, ','))
      written.push_back(TrimmedText(*it));
  bool in_order = written.size() == params.params.size();
  // The size comparison above comes first and stops this loop before it starts when the lengths
  // differ, so neither list is indexed past its end.
  for (size_t i = 0; in_order && i < written.size(); ++i)
    in_order = written[i] == params.params[i].name;
  if (!in_order) {
    ReportError(*qualifier, "the arguments of '" + BoundedText(name) +
                                "' must be the template's parameters, in their order");
    return false;
  }
  // The qualifier gives the bare class name while templates are registered with their family word,
  // so "box" is looked up as "class box", "struct box" and "union box".
  CTemplate* owner = nullptr;
  for (const char* family : {"class ", "struct ", "union "}) {
    for (CTemplate* templ : GlobalScope()->FindTemplates(family + name, kClassTemplate)) {
      if (templ->params.size() != params.params.size()) continue;
      bool kinds = true;
      // A null type marks a type parameter and a non-null one a value parameter. The two lists
      // must agree on that at each position; names and the exact value types are not compared.
      for (size_t i = 0; i < templ->params.size(); ++i)
        kinds = kinds && (templ->params[i].type == nullptr) == (params.params[i].type == nullptr);
      if (kinds) owner = templ;
    }
  }
  if (!owner) {
    ReportError(*qualifier, "no class template '" + BoundedText(name) +
                                "' takes these template parameters");
    return false;
  }
  MemberDefinition definition;
  definition.node = node;
  for (const CTemplate::Param& param : params.params) definition.params.push_back(param.name);
  // The map's entries stay where they are; its vectors may grow while a
  // member is defined, so they are read by index.
  ClassTemplateMembers& members = MembersOfClassTemplates()[owner];
  // Recorded before the loop below, so that an instance created while a member is being defined
  // already finds this definition.
  members.definitions.push_back(definition);
  // An instance made while these are defined takes the definition itself.
  const size_t made = members.instances.size();
  // The count is fixed beforehand: instances added during the loop have applied the definition
  // themselves, and visiting them again would define the member twice.
  for (size_t i = 0; i < made; ++i) {
    CDataType* instance = members.instances[i];
    if (!DefineMemberOfInstance(definition, instance)) {
      ReportError(*node, "error in the member of '" +
                             BoundedText(WithoutTypeKeyword(instance->object_name)) + "'");
      return false;
    }
  }
  return true;
}

}  // namespace

// The entries hold template addresses and parse tree iterators, so they must be dropped before
// those are freed; a later template at a reused address would otherwise inherit foreign members.
void ForgetClassTemplateMembers() { MembersOfClassTemplates().clear(); }

// Reads parameters until it meets the templated declaration, which ends the walk. True means a
// template was registered or an outside member was defined; running out of nodes before a
// declaration gives false. The collected template object is deleted on each path that doesn't hand
// it to the global scope.
bool ParseTemplateArgType(NodeRange children) {
  auto* templ = new CTemplate("", 0);
  for (auto it = children.first; it != children.last;) {
    // Must be tested before the plain function case: a method defined outside its class has the
    // same node id and would otherwise be registered as a function template. Here the object
    // serves just to carry the parameters.
    if ((it->id == function_def_ID || it->id == static_declaration_ID) && MemberQualifier(*it)) {
      bool defined = DefineClassTemplateMember(it, *templ);
      delete templ;
      return defined;
    }
    if (it->id == function_def_ID || it->id == struct_definition_ID) {
      if (it->id == struct_definition_ID) {
        if (it->children.size() < 2 || it->children[1].id != identifier_ID) {
          ReportError(*it, "object name expected");
          delete templ;
          return false;
        }
        // Family word and tag joined by one space, as in "struct box". Both TranslateStructNode
        // and the search for a member's owner build their lookup names in this form.
        templ->name = TrimmedText(it->children[0]) + " " + TrimmedText(it->children[1]);
        templ->kind = kClassTemplate;
      } else {
        // The function's identifier is the definition node's own text.
        templ->name = TrimmedText(*it);
        templ->kind = kFunctionTemplate;
      }
      // The address of the node is kept, and each instance is translated from it anew.
      templ->declaration = &*it;
      return GlobalScope()->AddTemplate(templ) != nullptr;
    }
    std::string prefix;
    // A sign may stand before a type word or alone: `unsigned char N` looks up "unsigned char",
    // while `unsigned N` means "unsigned int" and leaves the iterator on N.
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
      // The type stays null here, which is the mark of a type parameter that later kind checks
      // rely on.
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

// `first` is the node after '<'; on success `after` is the node behind the closing '>', which may
// equal `last`. An empty list succeeds with no arguments. The arguments are unnamed because the
// template they belong to is not chosen yet.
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
      // Each argument is tried as a type first and as a constant expression second. A failed try
      // is expected, so its messages are muted; a real failure is reported once below.
      MessagesMuted muted;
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
          // The argument's type is derived from the value itself; conversion to the parameter's
          // type waits until BindTemplateArgs knows the template.
          int64_t v = value->GetConstValue();
          args->emplace_back(GetConstantType(v), v, true);
          taken = true;
        }
        delete value;
      }
    }
    if (!taken) {
      // Last try: a name such as N inside an instance, standing for a value bound by the enclosing
      // template. The operand found is owned here and deleted after its value is read.
      COperand* bound = CurrentScope()->FindTemplateValueArg(TrimmedText(*it));
      if (bound) {
        // Keeps the low 32 bits as a signed number, so 4294967295 is read as -1; binding it to an
        // unsigned 32-bit parameter turns it back into 4294967295.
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

// Gives the arguments names by position and converts values to the parameter's type. A type
// argument, or an argument for a type parameter, is passed on unchanged; kinds are expected to
// have been checked by the caller.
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
    // Warns on a narrower target, or on equal width with another sign; widening is silent even
    // when the sign differs. A 16-bit 300 given to an unsigned 8-bit parameter warns and is bound
    // as 44.
    if (to_bits < from_bits || (to_bits == from_bits && !same_sign))
      ReportWarning(where,
                    "conversion from '" + BoundedText(arg.type ? arg.type->GetText(0) : "") +
                        "' to '" + BoundedText(param.type->GetText(0)) +
                        "', possible loss of data",
                    2);
    // The parameter's type replaces the argument's, so that a value written with different types
    // gives equal bound lists and thus one instance.
    bound->emplace_back(param.name, param.type, Narrow(arg.value, param.type), true);
  }
}

// Returns the existing instance for equal arguments or makes a new one, with null on failure.
// `full_name` includes the family word, and `first` is the node after '<'.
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
  // Two templates of one name and size, and a value given for a type (or
  // the other way round), are the user's mistakes in the source.
  if (found.size() > 1) {
    ReportError(where, "several templates with identifier '" + BoundedText(full_name) +
                           "' match the number of arguments in the object");
    return nullptr;
  }
  CTemplate* templ = found.front();
  for (size_t i = 0; i < args.size(); ++i) {
    // A value argument needs a parameter with a type, and a type argument one without; any
    // mismatch rejects the use.
    if (args[i].is_value != (templ->params[i].type != nullptr)) {
      ReportError(where, "several templates with identifier '" + BoundedText(full_name) +
                             "' match the type of arguments in the object");
      return nullptr;
    }
  }
  // An instance with equal arguments is reused.
  TemplArgList bound;
  {
    MessagesMuted muted;  // the conversion warning is given once, when the instance is made
    BindTemplateArgs(where, args, *templ, &bound);
  }
  std::vector<CDataType*> same_name;
  // Instances are registered under the template's own name, so this finds all of them; the source
  // template and the bound arguments tell them apart.
  CurrentScope()->FindDataTypes(full_name, &same_name);
  for (CDataType* type : same_name)
    if (type->template_info.source == templ &&
        TemplateArgListsEqual(type->template_info.args, bound))
      return type;

  // Bound a second time, now unmuted, because a new instance is really being made.
  BindTemplateArgs(where, args, *templ, &bound);
  const auto* declaration = static_cast<const ParseNode*>(templ->declaration);
  CScope* scope = CurrentScope();
  // While the declaration is translated, the parameter names resolve through this entry. The scope
  // is held in a local so that the pop below acts on the one that was pushed to, whether or not
  // the translation succeeded.
  scope->template_bindings.push_back(bound);
  CDataType* type = nullptr;
  COperand* result =
      declaration ? TranslateStructNode(*declaration, nullptr, &type, &bound) : nullptr;
  // The operand is just a by-product: the finished type comes back through `type`, which stays
  // null on failure.
  delete result;
  scope->PopTemplateBindings();
  if (!type) {
    ReportError(where, "could not add template call '" + BoundedText(full_name) + "'");
    return nullptr;
  }
  // From here the lookup above can recognise the type as an instance of this template.
  type->template_info.source = templ;
  type->object_name = InstanceObjectName(*type, bound);
  // The members its template defines outside the class.
  ClassTemplateMembers& members = MembersOfClassTemplates()[templ];
  // Listed before its members are defined, so a definition that arrives meanwhile reaches this
  // instance through DefineClassTemplateMember. The count taken next leaves such later definitions
  // out of the loop, so none is applied twice.
  members.instances.push_back(type);
  const size_t defined = members.definitions.size();
  for (size_t i = 0; i < defined; ++i) {
    // A copy: defining it may add definitions behind it.
    const MemberDefinition definition = members.definitions[i];
    if (!DefineMemberOfInstance(definition, type)) {
      ReportError(where, "could not add template call '" + BoundedText(full_name) + "'");
      return nullptr;
    }
  }
  return type;
}

namespace {

// A prototype of one function template for the call's arguments: its
// header declared from the template's definition with the arguments bound
// as they are written.
struct Prototype {
  CTemplate* templ = nullptr;
  CFunction* function = nullptr;
  // Kept from the declaration because the body is compiled with it once this prototype has been
  // chosen.
  HeaderOutputs header;
};

// Indexes the parameters by argument, so the counts must already be equal; CompileTemplateCall
// filters on that first.
bool KindsMatch(const std::vector<CTemplArgPairNoName>& args, const CTemplate& templ) {
  for (size_t i = 0; i < args.size(); ++i)
    if (args[i].is_value != (templ.params[i].type != nullptr)) return false;
  return true;
}

// On true the caller owns the function in `out`; on false nothing is left to free. The function is
// not yet in any scope's list through this code, so a rejected prototype can simply be deleted.
bool DeclarePrototype(CTemplate* templ, const std::vector<CTemplArgPairNoName>& args,
                      const ParseNode& where, Prototype* out) {
  const auto* definition = static_cast<const ParseNode*>(templ->declaration);
  if (!definition) return false;
  TemplArgList written;
  for (size_t i = 0; i < args.size(); ++i)
    written.emplace_back(templ->params[i].name, args[i].type, args[i].value, args[i].is_value);
  // The header reads the node itself only for its name and position.
  std::vector<ParseNode> holder(1);
  // A one-element vector supplies the iterator the header translation expects while leaving out
  // the definition's children, which are passed separately as a range.
  holder[0].id = definition->id;
  holder[0].text = definition->text;
  holder[0].start = definition->start;
  ParseNodeIterator header = definition->children.begin();
  if (header != definition->children.end() && header->id == scope_qualifier_ID) ++header;
  bool is_static = false, is_extern = false, is_inline = false;
  CScope* saved = CurrentScope();
  // The header is declared as seen from the unit's scope, where the template stands, not from the
  // scope of the call. The caller's scope is restored before the result is tested, so both
  // outcomes restore it.
  SetCurrentScope(GlobalScope());
  CFunction* function = DeclareFunction(holder.begin(), header, definition->children.end(),
                                        &out->header, &is_static, &is_extern, &is_inline,
                                        &written);
  SetCurrentScope(saved);
  if (!function) return false;
  function->is_static = is_static;
  function->SetInline(is_inline);
  // A header without a file of its own takes the position of the call.
  if (out->header.file_id == kNoFileId) {
    out->header.file_id = NodeFileId(where);
    out->header.line = NodeLine(where);
  }
  out->templ = templ;
  out->function = function;
  return true;
}

// Whether each parameter of `existing` takes a constant of the type of the
// prototype's parameter.
bool ParamsAccept(CFunction* existing, CFunction* prototype, const ParseNode& where) {
  // Tries an assignment of a constant 0 of each prototype parameter's type to the matching
  // parameter of `existing`. Both functions must have the same number of parameters. The messages
  // are muted since a refusal is merely an answer.
  for (size_t i = 0; i < prototype->GetParamCount(); ++i) {
    std::unique_ptr<COperand> value(
        NewConstOperand(0, prototype->GetParamType(i), prototype->GetParamPointerLevel(i)));
    std::unique_ptr<COperand> target(NewVarOperand(existing->GetParam(i), nullptr, 0));
    target->access_flag1 = 1;
    bool conversion = false;
    MessagesMuted muted;
    if (!CheckOperandTypesAt(where, value.get(), target.get(), "=", &conversion)) return false;
  }
  return true;
}

}  // namespace

// Finds or makes the function that a call such as `f<int>(x)` names. `open` is set to the '(' once
// the call's outline is accepted, so the caller can go on with the arguments. The result is an
// instance held by the global scope, or null.
CFunction* CompileTemplateCall(const std::string& identifier, ParseNodeIterator first,
                               ParseNodeIterator last, const ParseNode& where,
                               ParseNodeIterator* open) {
  std::vector<CTemplArgPairNoName> args;
  ParseNodeIterator after;
  if (!ParseTemplateArgs(first, last, &args, &after)) return nullptr;
  const std::string shown = BoundedText(identifier);
  if (after == last) {
    ReportError(where, "unexpected end of template function call");
    return nullptr;
  }
  if (!TextStartsWith(*after, '(')) {
    ReportError(where, "error in template call '" + shown + "'");
    return nullptr;
  }
  if (after + 1 == last) {
    ReportError(where, "unexpected end of template function call");
    return nullptr;
  }
  *open = after;

  std::vector<CTemplate*> candidates;
  for (CTemplate* templ : GlobalScope()->FindTemplates(identifier, kFunctionTemplate))
    if (templ->params.size() == args.size()) candidates.push_back(templ);
  if (candidates.empty()) {
    ReportError(where, "no template with identifier '" + shown +
                           "' matches the number of arguments in the call");
    return nullptr;
  }

  // One prototype per template that takes these arguments and this call.
  std::vector<Prototype> kept;
  // Frees the prototypes on each return except the one that became an instance. It is declared
  // after `kept`, so it is destroyed first and the list is still alive when it runs.
  struct Owned {
    std::vector<Prototype>* list;
    CFunction* taken = nullptr;
    ~Owned() {
      for (Prototype& p : *list)
        if (p.function != taken) delete p.function;
    }
  } owned{&kept};
  for (CTemplate* templ : candidates) {
    if (!KindsMatch(args, *templ)) continue;
    Prototype prototype;
    if (!DeclarePrototype(templ, args, where, &prototype)) continue;
    // Each prototype is matched alone first, to drop templates whose parameters don't fit the
    // call. It is not in `kept` yet, so the exits in this loop delete it by hand.
    std::vector<CFunction*> single{prototype.function};
    CFunction* chosen = nullptr;
    if (!MatchOverloads(&single, after + 1, last, &chosen)) {
      delete prototype.function;
      return nullptr;
    }
    if (!chosen) {
      delete prototype.function;
      continue;
    }
    if (chosen != prototype.function) {
      ReportInternalError(where, "invalid function returned from template call lookup");
      delete prototype.function;
      return nullptr;
    }
    kept.push_back(prototype);
  }
  std::vector<CFunction*> prototypes;
  for (const Prototype& p : kept) prototypes.push_back(p.function);
  CFunction* chosen = nullptr;
  // With the unfit ones gone, ordinary overload matching picks among the templates that remain.
  if (!MatchOverloads(&prototypes, after + 1, last, &chosen)) return nullptr;
  if (!chosen) {
    ReportError(where, "unknown template identifier '" + shown + "'");
    return nullptr;
  }
  // Points into `kept`, which must not grow from here on, as the header is read through this
  // pointer at the end.
  Prototype* picked = nullptr;
  for (Prototype& p : kept)
    if (p.function == chosen) picked = &p;
  CTemplate* templ = picked->templ;

  // The arguments as the instance holds them: converted to the parameters.
  TemplArgList bound;
  {
    MessagesMuted muted;  // the warnings belong to the instance's making
    BindTemplateArgs(where, args, *templ, &bound);
  }
  std::vector<CVar*> params;
  chosen->GetParams(&params);
  // Built from the prototype's parameters and the converted arguments. An existing instance with
  // the same name is the same function, so it is returned and the prototype is freed.
  const std::string mangled = MangleFunctionName(identifier, params, &bound);
  std::vector<CFunction*> same_instance;
  for (CFunction* f : GlobalScope()->functions) {
    if (f->name != identifier || !f->IsInstanceOf(templ, bound)) continue;
    if (f->GetMangledName() == mangled) return f;
    // Instances of the same template and arguments whose mangled name differs are set aside as
    // second choice. The equal parameter count is what ParamsAccept relies on.
    if (f->GetParamCount() == chosen->GetParamCount()) same_instance.push_back(f);
  }
  std::vector<CFunction*> accepting;
  for (CFunction* f : same_instance)
    if (ParamsAccept(f, chosen, where)) accepting.push_back(f);
  // Exactly one instance that accepts the parameters is reused; several are ambiguous and
  // reported, and none leads to a new instance.
  if (accepting.size() == 1) return accepting.front();
  if (accepting.size() > 1) {
    ReportError(where, "there are several template functions that match the name '" + shown +
                           "' but none of them matches the call arguments");
    return nullptr;
  }

  // A new instance: the prototype itself, with the converted arguments.
  CFunction* instance = chosen;
  // Ownership moves before anything below can fail, or the cleanup would delete a function that
  // the global scope already lists.
  owned.taken = instance;
  BindTemplateArgs(where, args, *templ, &bound);
  instance->SetTemplateArgs(bound);
  instance->SetTemplate(templ);
  // Arguments and template are set and the function listed before its body is compiled, so that a
  // recursive call in the body can find this instance instead of starting another.
  GlobalScope()->AddFunction(instance);
  instance->template_bindings.push_back(bound);
  const auto* definition = static_cast<const ParseNode*>(templ->declaration);
  if (!CompileInstanceBody(instance, *definition, picked->header)) {
    ReportError(where, "could not add template call '" + shown + "'");
    return nullptr;
  }
  return instance;
}

}  // namespace ardix
}  // namespace tarvix
