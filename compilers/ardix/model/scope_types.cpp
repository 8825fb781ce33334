// The type and enumeration registry of a scope.
#include <cstring>

#include "model/data_type.h"
#include "model/enum_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {

namespace {

CScope* ParentScope(CVarContainer* container) {
  return container ? dynamic_cast<CScope*>(container->parent) : nullptr;
}

bool TemplateArgsMatch(const CDataType* type, const TemplArgList* wanted) {
  if (!type->HasTemplateArgs()) return true;
  return wanted && TemplateArgListsEqual(type->template_info.args, *wanted);
}

}  // namespace

std::string NormalizeTypeName(const std::string& name) {
  // BASIC names its types exactly as they are written.
  if (BasicGlobalScope()) return name;
  static const char* const kNames[][2] = {
      {"char", "unsigned char"},         {"short", "signed short"},
      {"int", "signed int"},             {"long", "signed long"},
      {"rom char", "rom unsigned char"}, {"rom short", "rom signed short"},
      {"rom int", "rom signed int"},     {"rom long", "rom signed long"},
  };
  for (const auto& row : kNames)
    if (name == row[0]) return row[1];
  return name;
}

CDataType* CScope::AddDataType(CDataType* type) {
  if (!type) return nullptr;
  if (type->GetKind() == kKindEnum) {
    if (types.OfEnum(type->GetEnumInfo())) return nullptr;
  } else {
    std::string text = type->GetText(0);
    const std::vector<CDataType*>* same = text.empty() ? nullptr : types.WithText(text);
    if (same) {
      for (CDataType* existing : *same) {
        bool distinct_instances = type->IsStructType() && existing->IsStructType() &&
                                  type->HasTemplateArgs() && existing->HasTemplateArgs() &&
                                  !TemplateArgListsEqual(type->template_info.args,
                                                         existing->template_info.args);
        if (!distinct_instances) return nullptr;
      }
    }
  }
  type->declaring_scope = id;
  types.push_back(type);
  return type;
}

CDataType* CScope::AddTypedef(const std::string& name, CDataType* source, uint16_t level) {
  if (name.empty() || !source) return nullptr;
  if (types.WithText(name)) return nullptr;
  CDataType* type = CDataType::CopyForTypedef(AllocObjectId(), source, name);
  type->base_type->pointer_level = level;
  type->declaring_scope = id;
  type->alias_target = source->id;
  types.push_back(type);
  return type;
}

CDataType* CScope::FindDataType(const std::string& raw_name, const TemplArgList* args) {
  std::string name = NormalizeTypeName(raw_name);
  if (const std::vector<CDataType*>* named = types.Named(name)) {
    for (CDataType* type : *named) {
      if (!type->lookup_flag || !type->base_type) continue;
      if (!type->base_type->MatchesName(name, type->base_type->pointer_level)) continue;
      if (TemplateArgsMatch(type, args)) return type;
    }
  }
  if (args) {
    for (const CTemplArgPair& arg : *args)
      if (!arg.is_value && arg.name == name) return arg.type;
  }
  for (const TemplArgList& binding : template_bindings)
    for (const CTemplArgPair& arg : binding)
      if (!arg.is_value && arg.name == name) return arg.type;
  CScope* up = ParentScope(this);
  return up ? up->FindDataType(name, args) : nullptr;
}

int CScope::FindDataTypes(const std::string& raw_name, std::vector<CDataType*>* result) {
  result->clear();
  std::string name = NormalizeTypeName(raw_name);
  for (CScope* scope = this; scope; scope = ParentScope(scope)) {
    const std::vector<CDataType*>* named = scope->types.Named(name);
    if (!named) continue;
    for (CDataType* type : *named)
      if (type->lookup_flag && type->base_type &&
          type->base_type->MatchesName(name, type->base_type->pointer_level))
        result->push_back(type);
  }
  return int(result->size());
}

CDataType* CScope::FindDataTypeById(uint32_t type_id) {
  for (CScope* scope = this; scope; scope = ParentScope(scope))
    for (CDataType* type : scope->types)
      if (type->lookup_flag && type->id == type_id) return type;
  return nullptr;
}

CDataType* CScope::FindIntegerType(uint16_t bit_size, bool is_signed, bool program_memory) {
  CScope* outer = this;
  for (CScope* up = ParentScope(this); up; up = ParentScope(up)) outer = up;
  // Program memory counts only when asked of the outermost scope itself.
  int32_t space = program_memory && outer == this ? kProgramMemory : kDataMemory;
  for (CDataType* type : outer->types) {
    if (!type->lookup_flag || !type->base_type || type->GetKind() != kKindScalar) continue;
    if (type->GetBitSize() == bit_size && type->IsSigned() == is_signed &&
        type->base_type->memory_space == space)
      return type;
  }
  return nullptr;
}

CDataType* CScope::FindEnumType(const CEnumInfo* descriptor) {
  for (CScope* scope = this; scope; scope = ParentScope(scope))
    if (const std::vector<CDataType*>* listed = scope->types.OfEnum(descriptor))
      for (CDataType* type : *listed)
        if (type->lookup_flag) return type;
  return nullptr;
}

CDataType* CScope::FindFptrType(const CDataType* return_type, const std::vector<CVar*>& params,
                                uint16_t return_level) {
  for (CDataType* type : types) {
    if (!type->lookup_flag || !type->function_flag) continue;
    if (!IsSameDataType(type->return_type, 0, return_type, 0)) continue;
    if ((type->return_var ? type->return_var->GetOwnPointerLevel() : 0) != return_level) continue;
    if (type->params.size() != params.size()) continue;
    bool same = true;
    for (size_t i = 0; same && i < params.size(); ++i) {
      const CVar* a = type->params[i];
      const CVar* b = params[i];
      same = a->GetOwnPointerLevel() == b->GetOwnPointerLevel() &&
             IsSameDataType(a->GetDataType(), a->GetOwnPointerLevel(), b->GetDataType(),
                            b->GetOwnPointerLevel()) &&
             a->reference == b->reference;
    }
    if (same) return type;
  }
  return nullptr;
}

bool CScope::RemoveDataTypeById(uint32_t type_id) {
  for (auto it = types.begin(); it != types.end(); ++it) {
    if ((*it)->id != type_id) continue;
    CDataType* type = *it;
    types.erase(it);
    if (!borrowed_types_.erase(type)) delete type;
    return true;
  }
  return false;
}

bool CScope::RegisterFptrParamTypes(CScope* scope) {
  if (!scope) return true;
  for (CVar* var : scope->variables) {
    if (!var->IsFunctionPointer()) continue;
    CDataType* type = var->GetDataType();
    if (FindFptrType(type->return_type, type->params,
                     type->return_var ? type->return_var->GetOwnPointerLevel() : 0))
      continue;
    // The type stays owned where it was made; this scope only lists it.
    types.push_back(type);
    borrowed_types_.insert(type);
  }
  return true;
}

CEnumInfo* CScope::AddEnum(const std::string& name) {
  if (!name.empty()) {
    for (CEnumInfo* info : enumerations)
      if (info->name == name) return nullptr;
  }
  CEnumInfo* info = new CEnumInfo(name);
  enumerations.push_back(info);
  CDataType* type = new CDataType(AllocObjectId(), info);
  if (!AddDataType(type)) delete type;
  return info;
}

CEnumInfo* CScope::FindEnum(const std::string& name) {
  if (name.empty()) return nullptr;
  for (CScope* scope = this; scope; scope = ParentScope(scope))
    for (CEnumInfo* info : scope->enumerations)
      if (info->new_object_mark && info->name == name) return info;
  return nullptr;
}

bool CScope::FindEnumElement(const std::string& element, const std::string* enum_name,
                             int64_t* value, CDataType** type) {
  CScope* current = CurrentScope() ? CurrentScope() : this;
  CEnumInfo* info = nullptr;
  if (!enum_name || enum_name->empty()) {
    for (CScope* scope = this; scope && !info; scope = ParentScope(scope))
      info = scope->FindOwnEnumOfElement(element, false);
    if (!info) return false;
    info->FindElement(element, value);
    CDataType* found = current->FindEnumType(info);
    if (type) *type = found;
    return found != nullptr;
  }
  info = FindEnum(*enum_name);
  if (!info) return false;
  CDataType* found = current->FindEnumType(info);
  if (!found) return false;
  if (type) *type = found;
  return info->FindElement(element, value);
}

CEnumInfo* CScope::FindOwnEnumOfElement(const std::string& element, bool declared_here) const {
  if (const std::vector<CEnumInfo*>* listed = enumerations.WithElement(element))
    for (CEnumInfo* info : *listed)
      if ((info->new_object_mark || !declared_here) && info->FindElement(element, nullptr))
        return info;
  return nullptr;
}

COperand* CScope::FindTemplateValueArg(const std::string& name) {
  for (CScope* scope = this; scope; scope = ParentScope(scope))
    for (const TemplArgList& binding : scope->template_bindings)
      for (const CTemplArgPair& arg : binding)
        if (arg.is_value && arg.name == name)
          return new CConstOperand(arg.value, GetConstantType(arg.value), 0);
  return nullptr;
}

// ---- Fixed types -----------------------------------------------------------

namespace {
CDataType* GlobalInteger(uint16_t bits, bool is_signed) {
  CGlobalScope* global = GlobalScope();
  return global ? global->FindIntegerType(bits, is_signed, false) : nullptr;
}
}  // namespace

CDataType* GetConstantType(int64_t value) {
  // Values of 2^32 and more are classified as they are, not by their low
  // 32 bits: the widest type holds them best.
  if (value < 0) {
    if (value >= -128) return GlobalInteger(8, true);
    if (value >= -32768) return GlobalInteger(16, true);
    return GlobalInteger(32, true);
  }
  if (value < 256) return GlobalInteger(8, false);
  if (value < 65536) return GlobalInteger(16, false);
  return GlobalInteger(32, false);
}

CDataType* GetUnsignedCharType() { return GlobalInteger(8, false); }

CDataType* GetPointerDataType() {
  int size = GetModelSettings().PointerSize;
  if (size != 1 && size != 2 && size != 4) return nullptr;
  return GlobalInteger(uint16_t(size * 8), false);
}

bool WidePointers() {
  CDataType* pointer = GetPointerDataType();
  return pointer && pointer->GetBitSize() != 8;
}

CDataType* GetIndexDataType() {
  return GlobalInteger(uint16_t(GetModelSettings().IndexSize * 8), false);
}

CDataType* GetDefaultEnumType() { return GlobalInteger(8, false); }

CDataType* GetFloatType() {
  CGlobalScope* global = GlobalScope();
  return global ? global->FindDataType("float", nullptr) : nullptr;
}

}  // namespace ardix
}  // namespace tarvix
