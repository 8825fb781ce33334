/*
 * Builds the root scope of a unit and answers its unit-wide look-ups for functions, templates,
 * files, constant objects and scope nesting. The constructor publishes the scope through the
 * process-wide pointers, registers it as the root and then adds the built-in types and registers.
 * Function look-up by name goes through a cache that catches up with the function list on demand,
 * while FindFunction compares mangled keys and owner classes. The BASIC flag must be set before
 * construction, as it chooses the built-ins there.
 */
#include "model/global_scope.h"

#include <cstring>

#include "model/data_type.h"
#include "model/function_key.h"
#include "model/model_services.h"
#include "model/object_id.h"

namespace tarvix {
namespace ardix {

namespace {
CGlobalScope* g_global_scope = nullptr;
// Changing this later leaves existing built-ins as they are, but CFunction::FindVar reads it again
// at each look-up.
bool g_basic_global_scope = false;
CScope* g_current_scope = nullptr;

struct BuiltinRegister {
  const char* name;
  uint32_t id;
};
// These ids are constants, not drawn from the object id counter.
const BuiltinRegister kBuiltinRegisters[] = {
    {"$STATUS", kRegisterStatusId},
    {"$INDF", kRegisterIndfId},
    {"$FSR", kRegisterFsrId},
};

}  // namespace

void SetBasicGlobalScope(bool basic) { g_basic_global_scope = basic; }
bool BasicGlobalScope() { return g_basic_global_scope; }

CGlobalScope* GlobalScope() { return g_global_scope; }
CScope* CurrentScope() { return g_current_scope; }
void SetCurrentScope(CScope* scope) { g_current_scope = scope; }

CConstObj::CConstObj(const uint8_t* data, int length) : CBase(AllocObjectId()) {
  // Null data or a length of zero or less leaves the object empty.
  if (data && length > 0) bytes.assign(data, data + length);
}

CGlobalScope::CGlobalScope(uint32_t id) : CScope(id, nullptr) {
  g_global_scope = this;
  g_current_scope = this;
  // Parent id 0 marks the root, which has no outer scope.
  RegisterScope(id, 0, 0);
  ResetSharedReturnBuffer();
  AddBuiltins();
}

// The order of allocation fixes the ids. In a fresh unit with id 1 the exit labels take 2 and 3
// and the first type takes 4, so an allocation put in between would shift everything after it.
void CGlobalScope::AddBuiltins() {
  interrupt_exit_labels[0] = AllocObjectId();
  interrupt_exit_labels[1] = AllocObjectId();
  const BuiltinScalar* rows = g_basic_global_scope ? kBasicBuiltinScalars : kBuiltinScalars;
  size_t count = g_basic_global_scope ? kBasicBuiltinScalarCount : kBuiltinScalarCount;
  for (size_t i = 0; i < count; ++i) {
    const BuiltinScalar& row = rows[i];
    CDataType* type = new CDataType(AllocObjectId(), row.bits, row.is_signed, row.name,
                                    row.bool_flag, row.float_flag, row.string_flag);
    // A refused type has no other owner and is deleted here; the id it drew stays used.
    if (!AddDataType(type)) {
      delete type;
      continue;
    }
    type->base_type->memory_space = row.memory_space;
  }
  // Found among the types just added, so this must come after the loop. The registers below use it
  // as their type.
  CDataType* byte_type = FindIntegerType(8, false, false);
  if (g_basic_global_scope) {
    // The task type: a function type of the byte's size returning nothing,
    // with its return variable.
    CDataType* void_type = FindIntegerType(0, false, false);
    CDataType* task = CDataType::InitFunctionType(AllocObjectId(), byte_type, void_type, nullptr,
                                                  kBasicTaskTypeName);
    if (AddDataType(task))
      task->CreateReturnVar(void_type, 0);
    else
      delete task;
  }
  for (const BuiltinRegister& reg : kBuiltinRegisters) {
    CVar* var = new CVar(reg.id, reg.name, byte_type, 0);
    var->owner_scope = id;
    variables.push_back(var);
  }
}

CGlobalScope::~CGlobalScope() {
  if (g_global_scope == this) g_global_scope = nullptr;
  // Every scope of the unit dies with it.
  g_current_scope = nullptr;
  // The lists own their objects, so what CreateFunction, AddTemplate or AddConstObj returned must
  // not be used after this point.
  for (CFunction* function : functions) delete function;
  for (CFileName* file : files) delete file;
  for (CConstObj* object : const_objects) delete object;
  for (CTemplate* templ : templates) delete templ;
}

// The first of the unit's own variables, then of each function's (without
// their nested scopes), with the id.
CVar* CGlobalScope::FindVarById(uint32_t var_id, bool) { return var_index_.Find(var_id); }

CFunction* CGlobalScope::CreateFunction(const std::string& name, CDataType* return_type,
                                        uint16_t return_pointer_level,
                                        const DimensionList* return_dims) {
  CFunction* function =
      new CFunction(AllocObjectId(), name, return_type, return_pointer_level, return_dims);
  functions.push_back(function);
  return function;
}

// Takes ownership: the destructor deletes the function.
CFunction* CGlobalScope::AddFunction(CFunction* function) {
  functions.push_back(function);
  return function;
}

CFunction* CGlobalScope::FindFunctionById(uint32_t function_id) const {
  for (CFunction* function : functions)
    if (function->id == function_id) return function;
  return nullptr;
}

// With no parameter list the key is the bare name, which matches just a function whose mangled
// name has no parameter or template part. A destructor is asked for by class name: "class Box" is
// cut to "Box" and becomes "~Box".
CFunction* CGlobalScope::FindFunction(const std::string& name, const std::vector<CVar*>* params,
                                      const CDataType* owner, bool destructor) const {
  std::string key = WithoutTypeKeyword(name);
  // A method of a class template's instance carries the instance's
  // arguments in its mangled name: the method's body is to find the method
  // its class declared.
  const TemplArgList* args = owner && owner->HasTemplateArgs() ? &owner->template_info.args : nullptr;
  if (params) key = MangleFunctionName(key, *params, args);
  // Added after mangling, which works because the plain name stands at the front of the key.
  if (destructor) key = "~" + key;
  for (CFunction* function : functions)
    if (function->owner_class == owner && HasMangledName(*function, key)) return function;
  return nullptr;
}

std::vector<CFunction*> CGlobalScope::FindFunctions(const std::string& name) {
  CScope* current = CurrentScope();
  return FindFunctions(name, current ? current->GetOwnerClass() : nullptr);
}

// If three functions are indexed and two more were appended, just those two are added. A shorter
// list, or another function in the last indexed place, causes a full rebuild. The returned pointer
// leads into the cache, so a rebuild ends its use.
const std::vector<CFunction*>* CGlobalScope::FunctionsNamed(const std::string& name) const {
  if (functions.size() < functions_named_ ||
      (functions_named_ && functions[functions_named_ - 1] != last_named_)) {
    functions_by_name_.clear();
    functions_named_ = 0;
  }
  for (; functions_named_ < functions.size(); ++functions_named_)
    functions_by_name_[functions[functions_named_]->name].push_back(functions[functions_named_]);
  last_named_ = functions_named_ ? functions[functions_named_ - 1] : nullptr;
  auto it = functions_by_name_.find(name);
  return it == functions_by_name_.end() ? nullptr : &it->second;
}

// Methods of the class itself come first, then inherited ones in the order of the function list,
// not by distance in the hierarchy. The second loop skips the class itself so that its methods are
// not listed twice.
std::vector<CFunction*> CGlobalScope::FindMethods(const std::string& name,
                                                  const CDataType* cls) const {
  std::vector<CFunction*> result;
  const std::vector<CFunction*>* named = FunctionsNamed(name);
  if (!named || !cls) return result;
  for (CFunction* function : *named)
    if (function->owner_class == cls) result.push_back(function);
  if (cls->GetKind() == kKindClass) {
    for (CFunction* function : *named)
      if (function->owner_class && function->owner_class != cls &&
          cls->IsDerivedFrom(function->owner_class))
        result.push_back(function);
  }
  return result;
}

// Free functions go last. A null class gives free functions alone.
std::vector<CFunction*> CGlobalScope::FindFunctions(const std::string& name,
                                                    const CDataType* cls) const {
  std::vector<CFunction*> result = FindMethods(name, cls);
  const std::vector<CFunction*>* named = FunctionsNamed(name);
  if (!named) return result;
  for (CFunction* function : *named)
    if (!function->owner_class) result.push_back(function);
  return result;
}

CTemplate* CGlobalScope::AddTemplate(CTemplate* templ) {
  templates.push_back(templ);
  return templ;
}

std::vector<CTemplate*> CGlobalScope::FindTemplates(const std::string& name,
                                                    uint32_t kind) const {
  std::vector<CTemplate*> result;
  for (CTemplate* templ : templates)
    if (templ->name == name && templ->kind == kind) result.push_back(templ);
  return result;
}

// Adds the file on first sight, so equal names share one id. The wide signed result leaves room
// for -1 beside 32-bit ids.
int64_t CGlobalScope::GetFileId(const char* name) {
  if (!name) return -1;
  for (CFileName* file : files)
    if (file->name == name) return file->id;
  files.push_back(new CFileName(name));
  return files.back()->id;
}

std::string CGlobalScope::GetFileName(uint32_t file_id) const {
  for (const CFileName* file : files)
    if (file->id == file_id) return file->name;
  return std::string();
}

// With the four bytes "abc" and zero stored, a request for the three bytes "abc" shares that
// object if allow_terminator is set, and otherwise gets its own. The first fitting object in the
// list is taken.
CConstObj* CGlobalScope::AddConstObj(const uint8_t* data, int length, bool allow_terminator) {
  size_t wanted = length > 0 ? size_t(length) : 0;
  for (CConstObj* object : const_objects) {
    size_t have = object->bytes.size();
    // The longer stored object serves only when its extra byte is the
    // terminator; any other byte would be read as part of the text.
    bool fits = have == wanted ||
                (allow_terminator && have == wanted + 1 && object->bytes[wanted] == 0);
    // An empty request skips memcmp because its data may be null.
    if (fits && (wanted == 0 || std::memcmp(object->bytes.data(), data, wanted) == 0))
      return object;
  }
  const_objects.push_back(new CConstObj(data, length));
  return const_objects.back();
}

void CGlobalScope::RegisterScope(uint32_t scope_id, uint32_t parent_id, uint16_t depth) {
  // emplace keeps the first place when an id is registered again. It must run before push_back,
  // while the registry's size is still the new entry's index.
  first_entry_.emplace(scope_id, registry_.size());
  registry_.push_back({scope_id, parent_id, depth});
}

// Two sibling blocks of one function give the function's id; a block and its direct child give the
// block. Equal depth under different parents gives 0. An unregistered id is reported as an
// internal error and the first argument is returned.
uint32_t CGlobalScope::GetOuterScope(uint32_t a, uint32_t b) {
  if (a == b) return a;
  auto first = [this](uint32_t scope_id) -> const ScopeRegistryEntry* {
    auto it = first_entry_.find(scope_id);
    return it == first_entry_.end() ? nullptr : &registry_[it->second];
  };
  const ScopeRegistryEntry* ea = first(a);
  const ScopeRegistryEntry* eb = first(b);
  if (!ea || !eb) {
    Reporter().PrintInternalError("can't find owner of a variable");
    return a;
  }
  if (ea->depth == eb->depth) {
    if (ea->parent_id != eb->parent_id) return 0;
    return ea->parent_id ? ea->parent_id : id;
  }
  return ea->depth < eb->depth ? a : b;
}

}  // namespace ardix
}  // namespace tarvix
