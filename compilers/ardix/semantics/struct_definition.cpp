// struct, union and class specifiers: the type found or made, its bases,
// data members, methods (declared first, bodies after) and the finished
// definition.
#include <string>
#include <vector>

#include "driver/diagnostics.h"
#include "grammar_cpp/node_ids.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "model/var.h"
#include "semantics/function_definition.h"
#include "semantics/walk_translators.h"
#include "semantics/template_translation.h"
#include "semantics/typedef_translation.h"
#include "semantics/variable_declaration.h"
#include "semantics/code_helpers.h"
#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr int kBasicEndId = 46;

struct Family {
  int kind;           // of the base type: 2, 3, 5
  int complex_kind;   // of the constructor: 1, 2, 3
  const char* prefix;
  const char* word;
};

bool FamilyOf(int node_id, Family* family) {
  switch (node_id) {
    case STRUCT_ID: *family = {kKindStruct, 1, "struct ", "struct"}; return true;
    case UNION_ID: *family = {kKindUnion, 2, "union ", "union"}; return true;
    case CLASS_ID: *family = {kKindClass, 3, "class ", "class"}; return true;
    default: return false;
  }
}

// The bare tag finds a struct, union or class of another family (which
// the callers report), never a typedef name or other type: tags and
// typedef names are apart, so `typedef int T; struct T {...};` declares a
// struct of its own.
CDataType* FindType(const std::string& full_name, const std::string& tag,
                    const TemplArgList* template_args) {
  if (CDataType* type = CurrentScope()->FindDataType(full_name, template_args)) return type;
  if (tag.empty()) return nullptr;
  CDataType* other = CurrentScope()->FindDataType(tag, template_args);
  if (!other || other->alias_target != 0 || !other->IsStructType()) return nullptr;
  return other;
}

// Creates and registers a type; null (reported) when the scope refuses it.
CDataType* CreateType(const Family& family, const std::string& full_name,
                      const ParseNode& where, const TemplArgList* template_args) {
  auto* type = new CDataType(AllocObjectId(), family.complex_kind, CurrentScope(), full_name);
  if (template_args) type->template_info.args = *template_args;
  if (!CurrentScope()->AddDataType(type)) {
    ReportError(where, full_name + " " + family.word + " type redefinition");
    delete type;
    return nullptr;
  }
  return type;
}

// A failed definition never stays in a scope's type list.
void Discard(CDataType* type) {
  for (CVarContainer* c = CurrentScope(); c; c = c->parent) {
    auto* scope = dynamic_cast<CScope*>(c);
    if (scope && scope->RemoveDataTypeById(type->id)) return;
  }
  delete type;
}

// A method written in the body; with a constructor's initialiser list its
// ':' stands on top with the rule's own id.
bool IsMethodNode(const ParseNode& node) {
  return node.id == function_def_ID || node.id == in_function_def_ID;
}

bool HasBitMember(const CDataType* type) {
  CVarContainer* members = type->GetMemberContainer();
  if (!members || members->variables.empty()) return false;
  CVar* last = members->variables.back();
  return last->GetDataType() && last->GetDataType()->GetBitSize() == 1 &&
         last->GetPointerLevel() == 0 && last->GetDimensions().empty();
}

}  // namespace

COperand* TranslateStructDefinition(ParseNodeIterator node, COperand* operand,
                                    CDataType** defined, const TemplArgList* template_args) {
  return TranslateStructNode(*node, operand, defined, template_args);
}

COperand* TranslateStructNode(const ParseNode& where, COperand* operand, CDataType** defined,
                              const TemplArgList* template_args) {
  if (defined) *defined = nullptr;
  auto it = where.children.begin();
  auto end = where.children.end();
  Family family;
  if (it == end || !FamilyOf(it->id, &family)) return Fail(operand);
  ++it;
  std::string tag;
  if (it != end && !TextStartsWith(*it, '{')) {
    tag = TrimmedText(*it);
    ++it;
  }
  std::string full_name = tag.empty() ? std::string() : family.prefix + tag;

  if (it == end) {
    // Only names the type; a first use declares it incomplete.
    CDataType* type = FindType(full_name, tag, template_args);
    if (type && type->GetKind() != family.kind) {
      ReportError(where, "invalid data type of '" + BoundedText(tag) + "'");
      return Fail(operand);
    }
    if (!type) type = CreateType(family, full_name, where, template_args);
    if (!type) return Fail(operand);
    if (!operand) operand = NewCodeOperand();
    operand->data_type = type;
    if (defined) *defined = type;
    return operand;
  }
  if (!operand) operand = NewCodeOperand();
  if (TextStartsWith(*it, ';')) return operand;
  if (TextStartsWith(*it, '<')) {
    ParseNodeIterator after;
    CDataType* instance = InstantiateClassTemplate(full_name, it + 1, end, where, &after);
    if (!instance) return Fail(operand);
    if (after != end) {
      ReportError(where, "unexpected tokens after template arguments");
      return Fail(operand);
    }
    operand->data_type = instance;
    instance->FinishDefinition();
    if (defined) *defined = instance;
    return operand;
  }

  std::vector<std::string> base_names;
  std::vector<const ParseNode*> base_nodes;
  if (TextStartsWith(*it, ':')) {
    ++it;
    while (it != end && !TextStartsWith(*it, '{')) {
      if (!TextStartsWith(*it, ',')) {
        base_names.push_back(TrimmedText(*it));
        base_nodes.push_back(&*it);
      }
      ++it;
    }
  }
  if (it == end || !TextStartsWith(*it, '{') || it + 1 == end) return Fail(operand);
  ++it;

  CDataType* type = full_name.empty() ? nullptr : FindType(full_name, tag, template_args);
  bool created = false;
  if (type) {
    if (type->GetKind() != family.kind)
      ReportError(where, "invalid data type of '" + BoundedText(full_name) + "'");
    else if (type->GetBaseType() && type->GetBaseType()->IsComplete())
      ReportError(where, "redefinition of '" + BoundedText(full_name) + "' data type");
  } else {
    type = CreateType(family, full_name, where, template_args);
    if (!type) return Fail(operand);
    created = true;
  }
  // A type this definition did not make stays: it was complete, or
  // declared, before, and others may refer to it.
  auto abandon = [&]() {
    if (created) Discard(type);
    return Fail(operand);
  };

  std::vector<CDataType*> bases;
  for (size_t i = 0; i < base_names.size(); ++i) {
    CDataType* base = CurrentScope()->FindDataType(base_names[i], nullptr);
    if (!base) {
      ReportError(where, "unknown name of a base object '" + BoundedText(base_names[i]) + "'");
      return abandon();
    }
    bases.push_back(base);
  }
  if (!bases.empty() && !type->AddBases(bases)) {
    ReportError(where,
                "invalid base type, for performance reasons class and struct objects can not be "
                "inherited from each other");
    return abandon();
  }

  // Data members first, so that every method sees the whole layout.
  struct Method {
    ParseNodeIterator node;
    bool declared_virtual;
  };
  std::vector<Method> methods;
  CVarContainer* members = type->GetMemberContainer();
  if (!members) {
    // Nothing can take the body (reported above when the kinds differ).
    if (type->GetKind() == family.kind)
      ReportError(where, "invalid data type of '" + BoundedText(full_name) + "'");
    return abandon();
  }
  bool failed = false;
  bool closed = false;
  for (; it != end; ++it) {
    if (TextStartsWith(*it, '}') || it->id == kBasicEndId) {
      closed = true;
      break;
    }
    if (it->id == VIRTUAL_ID) {
      if (it + 1 != end && IsMethodNode(*(it + 1))) {
        ++it;
        methods.push_back({it, true});
      }
    } else if (IsMethodNode(*it)) {
      methods.push_back({it, false});
    } else {
      COperand* declared =
          it->id == function_pointer_declaration_ID
              ? TranslateDeclaration(it, nullptr, members, true, template_args)
              : TranslateVariableDeclaration(it, it + 1, nullptr, members, template_args);
      if (!declared) {
        return abandon();
      }
      delete declared;
    }
    if (HasBitMember(type)) {
      ReportError(where, std::string(TranslationFlags().classes ? "class/" : "") +
                             "struct/union can't have 'bit' data members");
      failed = true;
    }
  }
  if (failed || !closed) return abandon();

  // Static members live in the unit as extern variables.
  for (CVar* member : members->variables) {
    if (!member->IsStatic()) continue;
    CVar* global = GlobalScope()->AddVar(member->GetOriginalName(), member->GetDataType(),
                                         member->GetOwnPointerLevel(),
                                         member->GetDimensions().empty()
                                             ? nullptr
                                             : &member->GetDimensions(),
                                         type);
    if (global) {
      global->SetExtern(true);
      global->SetAllocated(false);
    }
  }

  for (const Method& method : methods) {
    CFunction* function = TranslateFunctionDefinition(method.node, type, false);
    if (!function) {
      ReportError(where, "error in object method");
      return abandon();
    }
    type->AddMethod(function);
    if (!function->is_static) {
      std::vector<CVar*> params;
      function->GetParams(&params);
      bool is_virtual = method.declared_virtual ||
                        type->HasVirtualInBase(function->name, params, function->IsDestructor());
      if (is_virtual) {
        if (type->GetKind() != kKindClass) {
          ReportError(where, "invalid specifier 'virtual', for performance reasons virtual "
                             "functions can be used only in class objects");
          return abandon();
        }
        CDataType* marker =
            GlobalScope()->GetFptrType(function->GetReturnType(), params);
        if (!marker) {
          marker = CDataType::InitFunctionTypeFromParams(
              AllocObjectId(), GetUnsignedCharType(), function->GetReturnType(),
              params, "");
          // The linker reads a function type's arguments (the object's "this"
          // of a call through the slots) after its return, the first of its
          // members. A method that returns a value gets it with its first
          // call; one that returns nothing has it from here.
          if (marker) {
            CDataType* returned = function->GetReturnType();
            if ((!returned || returned->GetBitSize() == 0) &&
                function->GetReturnPointerLevel() == 0)
              marker->CreateReturnVar(returned, 0);
            GlobalScope()->AddDataType(marker);
          }
        }
        function->virtual_marker = marker;
      }
    }
    if (function->pure_virtual && !function->virtual_marker)
      ReportError(where, "error in function declaration, missing 'virtual' specifier in pure "
                         "virtual function declaration");
  }
  for (const Method& method : methods) {
    if (!TranslateFunctionDefinition(method.node, type, true)) {
      ReportError(where, "error in object method");
      return abandon();
    }
  }

  operand->data_type = type;
  type->FinishDefinition();
  if (defined) *defined = type;
  return operand;
}

}  // namespace ardix
}  // namespace tarvix
