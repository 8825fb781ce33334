/*
 * Wraps one base type (scalar, enum or struct-like) as the data type that the rest of the model
 * refers to, and adds function types with their parameters and return value. Questions about
 * members, bases and methods go through Struct(), which is null for other kinds, so each has a
 * defined answer for a scalar too. IsSameDataType decides type identity: it resolves aliases,
 * compares plain attributes, then goes down into parameters or members. Methods are found by
 * mangled name, with "this" as the first argument. Look-ups of aliases depend on the current
 * scope, and those of static members and "$ret" on the global scope.
 */
#include "model/data_type.h"

#include <cstdio>

#include "model/enum_type.h"
#include "model/function.h"
#include "model/function_key.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/struct_type.h"

namespace tarvix {
namespace ardix {

// The columns are the name, the size in bits, then the signed, bool and float marks, and the
// memory space. Program memory has rows of its own because IsSameDataType treats types in
// different memory spaces as different.
const BuiltinScalar kBuiltinScalars[] = {
    {"void", 0, false, false, false, kDataMemory},
    {"unsigned char", 8, false, false, false, kDataMemory},
    {"signed char", 8, true, false, false, kDataMemory},
    {"unsigned short", 16, false, false, false, kDataMemory},
    {"signed short", 16, true, false, false, kDataMemory},
    {"unsigned int", 16, false, false, false, kDataMemory},
    {"signed int", 16, true, false, false, kDataMemory},
    {"unsigned long", 32, false, false, false, kDataMemory},
    {"signed long", 32, true, false, false, kDataMemory},
    {"bit", 1, false, false, false, kDataMemory},
    {"bool", 1, false, true, false, kDataMemory},
    {"float", 32, false, false, true, kDataMemory},
    {"rom unsigned char", 8, false, false, false, kProgramMemory},
    {"rom signed char", 8, true, false, false, kProgramMemory},
    {"rom unsigned short", 16, false, false, false, kProgramMemory},
    {"rom signed short", 16, true, false, false, kProgramMemory},
    {"rom unsigned int", 16, false, false, false, kProgramMemory},
    {"rom signed int", 16, true, false, false, kProgramMemory},
    {"rom unsigned long", 32, false, false, false, kProgramMemory},
    {"rom signed long", 32, true, false, false, kProgramMemory},
    {"rom bool", 1, false, true, false, kProgramMemory},
};
const size_t kBuiltinScalarCount = sizeof kBuiltinScalars / sizeof kBuiltinScalars[0];

// The same columns under another set of names, with a last one for strings. A string row has 8
// bits, the size of one character, so the string mark is what tells it from "byte".
const BuiltinScalar kBasicBuiltinScalars[] = {
    {"void", 0, false, false, false, kDataMemory},
    {"byte", 8, false, false, false, kDataMemory},
    {"char", 8, true, false, false, kDataMemory},
    {"word", 16, false, false, false, kDataMemory},
    {"integer", 16, true, false, false, kDataMemory},
    {"dword", 32, false, false, false, kDataMemory},
    {"long", 32, true, false, false, kDataMemory},
    {"bit", 1, false, false, false, kDataMemory},
    {"boolean", 1, false, true, false, kDataMemory},
    {"string", 8, false, false, false, kDataMemory, true},
    {"float", 32, false, false, true, kDataMemory},
    {"rom byte", 8, false, false, false, kProgramMemory},
    {"rom char", 8, true, false, false, kProgramMemory},
    {"rom word", 16, false, false, false, kProgramMemory},
    {"rom integer", 16, true, false, false, kProgramMemory},
    {"rom dword", 32, false, false, false, kProgramMemory},
    {"rom long", 32, true, false, false, kProgramMemory},
    {"rom boolean", 1, false, true, false, kProgramMemory},
    {"rom string", 8, false, false, false, kProgramMemory, true},
};
const size_t kBasicBuiltinScalarCount =
    sizeof kBasicBuiltinScalars / sizeof kBasicBuiltinScalars[0];

CDataType::CDataType(uint32_t id, uint16_t bit_size, bool is_signed, const std::string& name,
                     bool bool_flag, bool float_flag, bool string_flag)
    : CBase(id) {
  // The base type shares the id of its wrapper and is deleted with it.
  base_type = new CBaseType(id, name, bit_size, is_signed);
  base_type->bool_flag = bool_flag;
  base_type->float_flag = float_flag;
  base_type->string_flag = string_flag;
}

CDataType::CDataType(uint32_t id, CEnumInfo* descriptor) : CBase(id) {
  base_type = new CEnumDataType(id, descriptor ? descriptor->name : std::string(), descriptor);
}

CDataType::CDataType(uint32_t id, int complex_kind, CVarContainer* parent,
                     const std::string& name)
    : CBase(id) {
  switch (complex_kind) {
    case kComplexStruct:
      base_type = new CStructDataType(id, name, parent);
      break;
    case kComplexUnion:
      base_type = new CUnionDataType(id, name, parent);
      break;
    case kComplexClass:
      if (GetModelSettings().Classes) {
        base_type = new CClassDataType(id, name, parent);
        break;
      }
      // With classes switched off, a class is refused like an unknown kind: the error is reported
      // and no base type is made. Code that uses base_type therefore tests it for null.
      [[fallthrough]];
    default:
      Reporter().PrintInternalError("Invalid ID of a complex object (#2)");
      break;
  }
}

CDataType::~CDataType() {
  delete base_type;
  delete return_var;
  // Parameters are in general borrowed from whoever passed them in; the copies made by
  // InitFunctionTypeFromParams are the ones deleted here.
  if (owns_params_)
    for (CVar* var : params) delete var;
}

// Assignment reports an error and changes nothing. A memberwise copy would leave two objects
// deleting the same base_type and return_var.
CDataType& CDataType::operator=(const CDataType&) {
  std::fputs("ERROR in CDataType::operator=\n", stdout);
  std::fflush(stdout);
  return *this;
}

CDataType* CDataType::InitFunctionType(uint32_t id, const CDataType* model,
                                       CDataType* return_type,
                                       const std::vector<CVar*>* params,
                                       const std::string& name) {
  CDataType* type = new CDataType(id);
  type->function_flag = true;
  const CBaseType* from = model ? model->base_type : nullptr;
  // The base type is a plain scalar even when the model is a struct, so Struct() gives null for a
  // function type. From the model come just the size, the sign and the three flags.
  type->base_type = new CBaseType(id, name, from ? from->GetBitSize() : 0,
                                  from && from->IsSigned());
  if (from) {
    type->base_type->bool_flag = from->bool_flag;
    type->base_type->float_flag = from->float_flag;
    type->base_type->string_flag = from->string_flag;
  }
  // The pointers are copied, not the variables, which must live as long as this type.
  if (params) type->params = *params;
  type->return_type = return_type;
  return type;
}

CDataType* CDataType::InitFunctionTypeFromParams(uint32_t id, const CDataType* model,
                                                 CDataType* return_type,
                                                 const std::vector<CVar*>& vars,
                                                 const std::string& name) {
  // No parameters are passed on here, so the list starts empty and holds nothing but the copies
  // made below.
  CDataType* type = InitFunctionType(id, model, return_type, nullptr, name);
  for (const CVar* var : vars) type->params.push_back(new CVar(*var));
  // Nobody else holds these copies.
  type->owns_params_ = true;
  return type;
}

CDataType* CDataType::CopyForTypedef(uint32_t id, const CDataType* source,
                                     const std::string& name) {
  CDataType* type = new CDataType(id);
  const CBaseType* from = source ? source->base_type : nullptr;
  // Without a source the typedef still gets a type, an unsigned scalar of 0 bits, so its name can
  // be used.
  if (!from) {
    type->base_type = new CBaseType(id, name, 0, false);
    return type;
  }
  int kind = from->GetKind();
  if (IsStructLikeKind(kind)) {
    const auto* st = static_cast<const CStructDataType*>(from);
    CStructDataType* copy;
    if (kind == kKindStruct)
      copy = new CStructDataType(id, name, st->members.parent);
    else if (kind == kKindUnion)
      copy = new CUnionDataType(id, name, st->members.parent);
    else
      copy = new CClassDataType(id, name, st->members.parent);
    type->base_type = copy;
    // Each member is added anew, so the copy has member variables of its own, while their data
    // types are shared with the source.
    for (const CVar* member : st->members.variables) {
      const DimensionList& dims = member->GetDimensions();
      copy->members.AddVar(member->name, member->GetDataType(), member->GetOwnPointerLevel(),
                           dims.empty() ? nullptr : &dims, nullptr);
    }
  } else if (kind == kKindEnum) {
    // Both enum types point to one descriptor; it is not duplicated.
    type->base_type =
        new CEnumDataType(id, name, static_cast<const CEnumDataType*>(from)->descriptor);
  } else {
    type->base_type = new CBaseType(id, name, from->GetBitSize(), from->IsSigned());
    type->base_type->bool_flag = from->bool_flag;
    type->base_type->float_flag = from->float_flag;
    type->base_type->string_flag = from->string_flag;
  }
  return type;
}

std::string CDataType::GetText(uint16_t level) const {
  if (!base_type) return std::string();
  if (!function_flag) return base_type->GetText(level);
  std::string text = return_type ? return_type->GetText(0) : std::string();
  // A pointer level applies to the returned value, not to the function. A function f that returns
  // "signed int" with one star and takes a "signed char" reads "signed int* (*f)(signed char)".
  text.append(level + (return_var ? return_var->GetOwnPointerLevel() : 0), '*');
  text += " (*" + base_type->name + ")(";
  for (size_t i = 0; i < params.size(); ++i) {
    if (i) text += ", ";
    const CVar* param = params[i];
    CDataType* type = param->GetDataType();
    if (type) text += type->GetText(param->GetOwnPointerLevel());
    if (param->reference) text += "&";
  }
  return text + ")";
}

// The other type's level comes before the own one here, while IsSameDataType takes each level
// right after its type.
bool CDataType::IsSameAs(const CDataType* other, uint16_t other_level, uint16_t own_level) const {
  if (!other) return false;
  return IsSameDataType(this, own_level, other, other_level);
}

void CDataType::CreateReturnVar(CDataType* type, uint16_t level) {
  // The first call decides; a later one with another type or level has no effect.
  if (return_var) return;
  CGlobalScope* global = GlobalScope();
  uint32_t buffer_id = kNoObjectId;
  if (global) {
    CVar* ret = global->FindVar("$ret", nullptr, false, nullptr);
    // A function type's return value lives in the shared buffer; make the
    // buffer when the unit has none yet rather than point at no variable.
    if (!ret) ret = global->AddVar("$ret", type, level, nullptr, nullptr);
    if (ret) buffer_id = ret->id;
  }
  // The variable takes the id of "$ret", so code that names either reaches the same storage.
  // Without a global scope it carries kNoObjectId.
  return_var = new CVar(buffer_id, "", type, level);
  return_var->return_value = true;
  CScope* current = CurrentScope();
  return_var->owner_scope = current ? current->id : 0;
}

CEnumInfo* CDataType::GetEnumInfo() const {
  if (GetKind() != kKindEnum) return nullptr;
  return static_cast<CEnumDataType*>(base_type)->descriptor;
}

// ---- Type identity ---------------------------------------------------------

namespace {

// Follows one alias link; false when the target is gone.
bool ResolveAlias(const CDataType** type, int* level) {
  // The level has to be corrected along with the type, because the alias and its target may have
  // pointer levels of their own. An alias of level 1 to a target of level 0 turns a use at level 0
  // into level 1. The level is an int because the difference can be negative.
  CScope* scope = CurrentScope();
  CDataType* target = scope ? scope->FindDataTypeById((*type)->alias_target) : nullptr;
  if (!target) {
    Reporter().PrintInternalError("failed to find basetype");
    return false;
  }
  *level += int((*type)->GetOwnPointerLevel()) - int(target->GetOwnPointerLevel());
  *type = target;
  return true;
}

// Counts the comparisons that are nested at the moment, through all recursive calls of
// IsSameDataType.
int g_identity_depth = 0;

}  // namespace

// Compares in three stages, cheapest first: the same object after following aliases, then kind,
// size, sign, memory and total pointer level, and last the parts of function and struct-like
// types. A null type equals nothing, not even another null.
bool IsSameDataType(const CDataType* a, uint16_t level_a, const CDataType* b,
                    uint16_t level_b) {
  int la = level_a, lb = level_b;
  for (int steps = 0;; ++steps) {
    if (!a || !b) return false;
    // Tested again after each alias step, so two aliases that meet at one type are settled without
    // comparing its contents.
    if (a == b && la == lb) return true;
    if (steps > 1000) return false;  // an alias loop
    if (a->alias_target != 0) {
      if (!ResolveAlias(&a, &la)) return false;
    } else if (b->alias_target != 0) {
      if (!ResolveAlias(&b, &lb)) return false;
    } else {
      break;
    }
  }
  if (!a->base_type || !b->base_type) return false;
  const CBaseType& ba = *a->base_type;
  const CBaseType& bb = *b->base_type;
  if (ba.GetKind() != bb.GetKind()) return false;
  bool struct_like = a->IsStructType();
  // Struct-like types skip the size test, since a base and a class derived from it count as the
  // same below and may differ in size.
  if (!struct_like && ba.GetBitSize() != bb.GetBitSize()) return false;
  if (ba.IsSigned() != bb.IsSigned() || ba.memory_space != bb.memory_space ||
      ba.memory_attribute != bb.memory_attribute || ba.IsFloat() != bb.IsFloat() ||
      ba.IsBool() != bb.IsBool())
    return false;
  // What counts is the sum of the level built into the base type and the level of use: 1 + 0
  // equals 0 + 1.
  if (ba.pointer_level + la != bb.pointer_level + lb) return false;
  if (ba.IsString() != bb.IsString() || a->function_flag != b->function_flag) return false;

  // Types that contain each other by value would never end the comparison.
  struct DepthGuard {
    // A guard object lowers the counter on every way out, the early returns in the loops included.
    DepthGuard() { ++g_identity_depth; }
    ~DepthGuard() { --g_identity_depth; }
  } guard;
  if (g_identity_depth > 64) return false;

  if (a->function_flag) {
    // The star count of the returned value is kept in return_var, not in return_type, so both must
    // be passed on.
    uint16_t ra = a->return_var ? a->return_var->GetOwnPointerLevel() : 0;
    uint16_t rb = b->return_var ? b->return_var->GetOwnPointerLevel() : 0;
    if (!IsSameDataType(a->return_type, ra, b->return_type, rb)) return false;
    if (a->params.size() != b->params.size()) return false;
    for (size_t i = 0; i < a->params.size(); ++i) {
      const CVar* pa = a->params[i];
      const CVar* pb = b->params[i];
      if (!IsSameDataType(pa->GetDataType(), pa->GetOwnPointerLevel(), pb->GetDataType(),
                          pb->GetOwnPointerLevel()))
        return false;
    }
  }
  // Scalars, enums and function types are settled by now. For struct-like types a base and a
  // derived type match in either direction, by value and through pointers.
  if (!struct_like || a->IsDerivedFrom(b) || b->IsDerivedFrom(a)) return true;
  // Unrelated structs can match by value alone. Given struct A { int x; } and struct B { int y; },
  // A and B are the same, since names are not compared, but A* and B* are not.
  if (la != 0) return false;
  const auto& ma = static_cast<const CStructDataType&>(ba).members.variables;
  const auto& mb = static_cast<const CStructDataType&>(bb).members.variables;
  if (ma.size() != mb.size()) return false;
  for (size_t i = 0; i < ma.size(); ++i) {
    // Members of one type still differ when their pointer levels do.
    if (!IsSameDataType(ma[i]->GetDataType(), ma[i]->GetOwnPointerLevel(), mb[i]->GetDataType(),
                        mb[i]->GetOwnPointerLevel()))
      return false;
  }
  return true;
}

// ---- Struct family forwards ------------------------------------------------

CStructDataType* CDataType::Struct() const {
  return IsStructType() ? static_cast<CStructDataType*>(base_type) : nullptr;
}

CVarContainer* CDataType::GetMemberContainer() const {
  CStructDataType* st = Struct();
  return st ? &st->members : nullptr;
}

CVar* CDataType::GetParam(size_t i) const { return i < params.size() ? params[i] : nullptr; }

CDataType* CDataType::GetParamType(size_t i) const {
  CVar* param = GetParam(i);
  return param ? param->GetDataType() : nullptr;
}

// A missing parameter gives -1, which keeps it apart from level 0, a parameter that is no pointer.
int CDataType::GetParamPointerLevel(size_t i) const {
  CVar* param = GetParam(i);
  return param ? int(param->GetOwnPointerLevel()) : -1;
}

bool CDataType::IsParamReference(size_t i) const {
  CVar* param = GetParam(i);
  return param && param->reference;
}

// False means either no such parameter or one without dimensions; the list is emptied in both
// cases.
bool CDataType::GetParamDimensions(size_t i, DimensionList* dims) const {
  if (!dims) return false;
  dims->clear();
  CVar* param = GetParam(i);
  if (!param) return false;
  *dims = param->GetDimensions();
  return !dims->empty();
}

bool CDataType::AddBases(const std::vector<CDataType*>& bases) {
  std::vector<CDataType*>* own = GetBases();
  if (!own || !GetModelSettings().Classes) return false;
  bool is_class = GetKind() == kKindClass;
  for (CDataType* base : bases) {
    // Classes can derive from classes alone, and structs or unions from types that are no class.
    // Bases accepted before a refused one stay in the list.
    if (!base || (base->GetKind() == kKindClass) != is_class) return false;
    own->push_back(base);
  }
  return true;
}

std::vector<CDataType*>* CDataType::GetBases() const {
  CStructDataType* st = Struct();
  return st ? &st->bases : nullptr;
}

CVar* CDataType::FindMember(const std::string& name) const {
  CStructDataType* st = Struct();
  if (!st) return nullptr;
  // Own members are searched first, so they hide members of the same name in a base; the bases
  // follow in order, each with its own bases.
  if (CVar* var = st->members.FindVar(name, nullptr, false, nullptr)) return var;
  for (CDataType* base : st->bases)
    if (CVar* var = base->FindMember(name)) return var;
  return nullptr;
}

CVar* CDataType::GetMemberByIndex(uint16_t index) const {
  CStructDataType* st = Struct();
  if (!st) return nullptr;
  // Inherited members are numbered before the own ones. With two bases of 2 and 3 elements, index
  // 4 is element 2 of the second base and index 5 is the first own member. The numbering holds
  // through deeper bases as long as GetElementCount includes inherited members.
  uint32_t count = 0;
  for (CDataType* base : st->bases) {
    uint16_t in_base = base->base_type ? base->base_type->GetElementCount() : 0;
    if (index < count + in_base) return base->GetMemberByIndex(uint16_t(index - count));
    count += in_base;
  }
  // The loop leaves index at or above count, so the subtraction cannot wrap.
  if (index - count < st->members.variables.size()) return st->members.variables[index - count];
  return nullptr;
}

CDataType* CDataType::GetMemberType(uint16_t index) const {
  CVar* member = GetMemberByIndex(index);
  return member ? member->GetDataType() : nullptr;
}

uint16_t CDataType::GetMemberPointerLevel(uint16_t index) const {
  CVar* member = GetMemberByIndex(index);
  // 0xFFFF stands for a missing member, as 0 is the level of a member that is no pointer.
  return member ? member->GetOwnPointerLevel() : 0xFFFF;
}

uint16_t CDataType::GetMemberDimensionCount(uint16_t index) const {
  CVar* member = GetMemberByIndex(index);
  return member ? member->GetDimensionCount() : 0;
}

const DimensionList* CDataType::GetMemberDimensions(uint16_t index) const {
  CVar* member = GetMemberByIndex(index);
  return member && member->GetDimensionCount() ? &member->GetDimensions() : nullptr;
}

uint16_t CDataType::GetMemberOffset(uint16_t index) const {
  CStructDataType* st = Struct();
  return st ? st->GetMemberOffsetByIndex(index) : kNoOffset;
}

uint16_t CDataType::GetMemberOffsetByName(const std::string& name) const {
  CStructDataType* st = Struct();
  return st ? st->GetMemberOffsetByName(name) : kNoOffset;
}

CVar* CDataType::GetStaticMemberVar(const std::string& name) const {
  if (!Struct()) return nullptr;
  // The member found here just shows that the name is static, be it own or inherited; the variable
  // with the storage comes from the global scope.
  CVar* member = FindMember(name);
  if (!member || !member->IsStatic()) return nullptr;
  CGlobalScope* global = GlobalScope();
  return global ? global->FindStaticMemberVar(name, this) : nullptr;
}

// Compares by address and does not follow aliases. A type is not derived from itself.
bool CDataType::IsDerivedFrom(const CDataType* type) const {
  CStructDataType* st = Struct();
  if (!st) return false;
  for (CDataType* base : st->bases)
    if (base == type || base->IsDerivedFrom(type)) return true;
  return false;
}

bool CDataType::IsAbstract() const {
  CStructDataType* st = Struct();
  if (!st || !GetModelSettings().Classes) return false;
  for (CFunction* method : st->methods)
    if (method->pure_virtual) return true;
  return false;
}

// The index is the position in the list that GenerateVirtualSlotInit writes its slots from, so
// index i belongs to slot i. Both must keep using the order of CollectVirtualMethods.
int CDataType::GetVirtualMethodIndex(const CFunction* method) const {
  CStructDataType* st = Struct();
  if (!st) return -1;
  std::vector<CFunction*> list;
  st->CollectVirtualMethods(&list);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == method) return int(i);
  return -1;
}

CFunction* CDataType::AddMethod(CFunction* method) {
  CStructDataType* st = Struct();
  if (!st || !method) return nullptr;
  std::string key = method->GetMangledName();
  // A method with the same mangled name wins over the new one, which is then not stored. The
  // caller has to go on with the returned method.
  for (CFunction* existing : st->methods)
    if (HasMangledName(*existing, key)) return existing;
  st->methods.push_back(method);
  return method;
}

std::string WithoutTypeKeyword(const std::string& text) {
  for (const char* word : {"class ", "struct ", "union "}) {
    // The space belongs to the keyword, so "classic" stays whole. One keyword is removed together
    // with the spaces after it: "class  Foo" gives "Foo".
    std::string w(word);
    if (text.compare(0, w.size(), w) == 0) {
      size_t start = text.find_first_not_of(' ', w.size());
      return start == std::string::npos ? std::string() : text.substr(start);
    }
  }
  return text;
}

// The arguments must include "this" for a non-static method, because the key is mangled from all
// of them. For a destructor the given name is ignored: the key is formed from the type's name, and
// "~" is put in front once the keyword is gone.
CFunction* CDataType::FindMethod(const std::string& name, const std::vector<CVar*>& args,
                                 bool destructor) const {
  CStructDataType* st = Struct();
  if (!st) return nullptr;
  // The methods of a class template's instance carry its arguments.
  std::string key = WithoutTypeKeyword(MangleFunctionName(
      destructor ? st->name : name, args, HasTemplateArgs() ? &template_info.args : nullptr));
  if (destructor) key = "~" + key;
  for (CFunction* method : st->methods)
    if (method->owner_class == this && HasMangledName(*method, key)) return method;
  return nullptr;
}

bool CDataType::HasVirtualInBase(const std::string& name, const std::vector<CVar*>& args,
                                 bool destructor) const {
  CStructDataType* st = Struct();
  if (!st) return false;
  for (CDataType* base : st->bases) {
    CVar this_var(0, "this", base, 1);
    std::vector<CVar*> copy = args;
    // The base's method was mangled with a "this" of the base's type, so the derived one has to be
    // replaced or nothing would match. The replacement lives for one round, and the recursive call
    // below gets the original list.
    if (!copy.empty()) copy[0] = &this_var;
    CFunction* found = base->FindMethod(name, copy, destructor);
    if (found && found->virtual_marker) return true;
    if (base->HasVirtualInBase(name, args, destructor)) return true;
  }
  return false;
}

}  // namespace ardix
}  // namespace tarvix
