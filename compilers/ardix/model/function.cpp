/*
 * Implements a function's scope: its variables, parameters, labels, template data and the mangled
 * key by which it is looked up. Parameters sit twice, as raw pointers in the prototype for order
 * and access, and as shared pointers in param_owners_ for lifetime; each change to them goes
 * through methods that keep the two in step and then call NoteVariablesChanged. Name and id
 * look-ups start with the function's own variables and go on to the parameters before they reach
 * anything outside. The mangled key is built on demand from the current parameters and template
 * arguments.
 */
#include "model/function.h"


#include <cstdio>

#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {

namespace {
// 24 characters leave room for the 16 digits of a 64-bit value and the closing zero.
std::string Hex(uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(value));
  return text;
}
}  // namespace

// Types enter by object id. For example, "f" with one parameter of type id 0x1c, pointer level 1
// and no dimensions gives "f@1c&1&0"; a template argument of that type with value 5 adds "#1c^5".
// A missing type counts as id 0.
std::string MangleFunctionName(const std::string& name, const std::vector<CVar*>& params,
                               const TemplArgList* template_args) {
  std::string key = name;
  for (const CVar* param : params) {
    CDataType* type = param->GetDataType();
    key += "@" + Hex(type ? type->id : 0) + "&" + Hex(param->GetOwnPointerLevel()) + "&" +
           Hex(param->GetDimensionCount());
  }
  if (template_args) {
    for (const CTemplArgPair& arg : *template_args) {
      key += "#" + Hex(arg.type ? arg.type->id : 0);
      // The cast gives a negative value one fixed spelling: -1 becomes "^ffffffffffffffff".
      if (arg.is_value)
        key += "^" + Hex(uint64_t(arg.value));
      else
        key += "&" + Hex(arg.type ? arg.type->GetOwnPointerLevel() : 0);
    }
  }
  return key;
}

// The parent is whatever GlobalScope() returns at this moment. Members initialise in the order of
// their declaration, so the prototype takes its object id before the exit label does; swapping the
// two fields would swap the ids.
CFunction::CFunction(uint32_t id, const std::string& name, CDataType* return_type,
                     uint16_t return_pointer_level, const DimensionList* return_dims)
    : CScope(id, GlobalScope()),
      name(name),
      prototype(CDataType::InitFunctionType(AllocObjectId(), GetUnsignedCharType(), return_type,
                                            nullptr, "")),
      return_pointer_level(return_pointer_level),
      exit_label_id(AllocObjectId()) {
  if (return_dims) return_dims_list = *return_dims;
  CVar* ret = AddVar("$$ret", return_type, return_pointer_level, return_dims, nullptr);
  if (ret) ret->return_value = true;
}

CFunction::~CFunction() {
  delete prototype;
  delete prologue;
  delete epilogue;
}

CVar* CFunction::FindVar(const std::string& wanted, bool* member_flag, bool search_parents,
                         const CDataType* owner) {
  if (wanted.empty()) return nullptr;
  // A name with a leading "::" skips the function's own handling of locals and parameters.
  if (wanted.compare(0, 2, "::") == 0)
    return CVarContainer::FindVar(wanted, member_flag, search_parents, owner);
  // A BASIC function sets its result by assigning to its own name.
  if (BasicGlobalScope() && wanted == name && !owner)
    if (CVar* ret = FindOwnVar("$ret", nullptr)) return ret;
  if (CVar* var = FindOwnVar(wanted, owner)) return var;
  for (CVar* param : prototype->params)
    if (param->name == wanted && param->owner_class == owner) return param;
  if (search_parents && parent) {
    if (CVar* var = parent->FindVar(wanted, member_flag, true, owner)) return var;
  }
  // A static method has no object to take a member from. The flag is raised here but not cleared,
  // so a caller must clear it before the call.
  if (!is_static && owner_class && owner_class->IsStructType()) {
    if (CVar* member = owner_class->FindMember(wanted)) {
      if (member_flag) *member_flag = true;
      return member;
    }
  }
  return nullptr;
}

CDataType* CFunction::GetReturnType() { return prototype->return_type; }
const DimensionList* CFunction::GetReturnDimensions() { return &return_dims_list; }
uint16_t CFunction::GetReturnPointerLevel() { return return_pointer_level; }
const std::string* CFunction::GetName() { return &name; }
CFunction* CFunction::GetFunction() { return this; }

// A parameter's name is taken for every owner, so the owner is not compared here.
bool CFunction::IsNameFree(const std::string& wanted, const CDataType* owner) {
  for (CVar* param : prototype->params)
    if (param->name == wanted) return false;
  return CVarContainer::IsNameFree(wanted, owner);
}

// Null means an empty name or a second definition of the same label.
CLabel* CFunction::AddLabel(const std::string& label_name) {
  if (label_name.empty() || FindLabel(label_name)) return nullptr;
  CLabel* label = new CLabel(AllocObjectId(), label_name);
  labels.push_back(label);
  return label;
}

// References are kept apart from definitions, so a label can be referred to before AddLabel
// defines it. Repeated calls with one name return the same object.
CLabel* CFunction::GetLabelRef(const std::string& label_name) {
  if (label_name.empty()) return nullptr;
  for (CLabel* ref : label_refs)
    if (ref->name == label_name) return ref;
  CLabel* ref = new CLabel(AllocObjectId(), label_name);
  label_refs.push_back(ref);
  return ref;
}

CVar* CFunction::FindVarById(uint32_t var_id, bool search_parents) {
  // Parents are left out here so that parameters and class members come before anything outside
  // the function.
  if (CVar* var = CScope::FindVarById(var_id, false)) return var;
  for (CVar* param : prototype->params)
    if (param->id == var_id) return param;
  if (CVarContainer* members = owner_class ? owner_class->GetMemberContainer() : nullptr) {
    for (CVar* member : members->variables)
      if (member->id == var_id) return member;
  }
  CScope* up = dynamic_cast<CScope*>(parent);
  return search_parents && up ? up->FindVarById(var_id, true) : nullptr;
}

uint32_t CFunction::GetInlineBodyId() { return is_inline ? inline_body_id : 0; }
CDataType* CFunction::GetOwnerClass() { return owner_class; }

// The body id is allocated once and kept when inlining is switched off; GetInlineBodyId reports 0
// meanwhile, and switching on again brings the same id back.
void CFunction::SetInline(bool on) {
  is_inline = on;
  if (on && inline_body_id == 0) inline_body_id = AllocObjectId();
}

std::string CFunction::GetPrototypeText() const { return prototype->GetText(return_pointer_level); }
size_t CFunction::GetParamCount() const { return prototype->params.size(); }
CVar* CFunction::GetParam(size_t i) const {
  return i < prototype->params.size() ? prototype->params[i] : nullptr;
}
CDataType* CFunction::GetParamType(size_t i) const {
  CVar* param = GetParam(i);
  return param ? param->GetDataType() : nullptr;
}
uint16_t CFunction::GetParamPointerLevel(size_t i) const {
  CVar* param = GetParam(i);
  return param ? param->GetOwnPointerLevel() : 0;
}
void CFunction::SetParamName(size_t i, const std::string& param_name) {
  if (CVar* param = GetParam(i)) param->name = param_name;
}

bool CFunction::GetParamIndex(uint32_t var_id, size_t* index) const {
  for (size_t i = 0; i < prototype->params.size(); ++i) {
    if (prototype->params[i]->id == var_id) {
      if (index) *index = i;
      return true;
    }
  }
  return false;
}

void CFunction::GetParams(std::vector<CVar*>* list) const {
  list->insert(list->end(), prototype->params.begin(), prototype->params.end());
}

void CFunction::DeleteParams() {
  // A function that copied its parameters shares them; the last holder
  // frees them.
  prototype->params.clear();
  // The raw pointers went first, so the prototype does not point at a freed parameter.
  param_owners_.clear();
  NoteVariablesChanged(this, nullptr);
}

// Takes over the variables and empties the list, leaving one owner. The list must not hold this
// function's present parameters, since those may be freed before they are added again.
void CFunction::SetParams(std::vector<CVar*>* list) {
  DeleteParams();
  for (CVar* var : *list) AddParam(var);
  list->clear();
}

// Both functions then point at the same CVar objects, so a name set through one shows in the
// other. Copying from itself must stop early, or the list would be emptied before it is read.
void CFunction::CopyParamsFrom(const CFunction* other) {
  if (!other || other == this) return;
  DeleteParams();
  param_owners_ = other->param_owners_;
  for (CVar* var : other->prototype->params) {
    var->owner_scope = id;
    prototype->params.push_back(var);
  }
  NoteVariablesChanged(this, nullptr);
}

// Ownership passes to a new shared pointer. Adding the same variable twice would create two
// independent owners, and it would be deleted twice.
void CFunction::AddParam(CVar* var) {
  if (!var) return;
  var->owner_scope = id;
  prototype->params.push_back(var);
  param_owners_.emplace_back(var);
  NoteVariablesChanged(this, nullptr);
}

void CFunction::InsertFirstParam(CVar* var) {
  if (!var) return;
  var->owner_scope = id;
  prototype->params.insert(prototype->params.begin(), var);
  // The owners' order need not match the parameter order, as this list serves lifetime alone.
  param_owners_.emplace_back(var);
  NoteVariablesChanged(this, nullptr);
}

namespace {
// The operand is created on first use, even when there is no code to move into it.
void AppendCodeTo(COperand** target, COperand* code) {
  if (!*target) *target = NewCodeOperand();
  if (*target && code) (*target)->MoveAllCode(code);
}
}  // namespace

void CFunction::AppendPrologueCode(COperand* code) { AppendCodeTo(&prologue, code); }
void CFunction::AppendEpilogueCode(COperand* code) { AppendCodeTo(&epilogue, code); }

// The first template stays in place when a second one is refused.
bool CFunction::SetTemplate(CTemplate* source) {
  if (template_info.source) {
    Reporter().PrintInternalError("template of function '" + name + "' set twice");
    return false;
  }
  template_info.source = source;
  return true;
}

bool CFunction::IsInstanceOf(const CTemplate* source, const TemplArgList& args) const {
  return template_info.source == source && TemplateArgListsEqual(template_info.args, args);
}

const CTemplArgPair* CFunction::FindTemplateArg(const std::string& param_name) const {
  for (const CTemplArgPair& arg : template_info.args)
    if (arg.name == param_name) return &arg;
  return nullptr;
}

// The owner class is not part of the key, so a look-up must compare it separately, as
// CGlobalScope::FindFunction does.
std::string CFunction::GetMangledName() const {
  return MangleFunctionName(name, prototype->params,
                            template_info.args.empty() ? nullptr : &template_info.args);
}

bool CFunction::HasMangledName(const std::string& key) const {
  // The mangled name starts with the plain one.
  return key.compare(0, name.size(), name) == 0 && GetMangledName() == key;
}

}  // namespace ardix
}  // namespace tarvix
