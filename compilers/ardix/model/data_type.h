// The data type wrapper that the compiler passes around: one base type, plus
// what function types, typedefs and template instances add.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/base_type.h"
#include "model/template_arg.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

class CEnumInfo;
class CFunction;
class COperand;
class CVarContainer;

// Kinds the struct-like constructor takes (not the GetKind codes).
enum ComplexKind : int {
  kComplexStruct = 1,
  kComplexUnion = 2,
  kComplexClass = 3,
};

class CDataType : public CBase {
 public:
  // Built-in scalar.
  CDataType(uint32_t id, uint16_t bit_size, bool is_signed, const std::string& name,
            bool bool_flag, bool float_flag, bool string_flag);
  // Enum over a descriptor, named after it.
  CDataType(uint32_t id, CEnumInfo* descriptor);
  // Struct (1), union (2) or class (3) whose member container has `parent`.
  CDataType(uint32_t id, int complex_kind, CVarContainer* parent, const std::string& name);
  ~CDataType() override;
  CDataType(const CDataType&) = delete;
  // Not supported: writes a line and leaves the target unchanged.
  CDataType& operator=(const CDataType&);

  // A function type; the parameters are shared, not copied.
  static CDataType* InitFunctionType(uint32_t id, const CDataType* model, CDataType* return_type,
                                     const std::vector<CVar*>* params, const std::string& name);
  // As InitFunctionType, with new copies of the given variables as parameters.
  static CDataType* InitFunctionTypeFromParams(uint32_t id, const CDataType* model,
                                               CDataType* return_type,
                                               const std::vector<CVar*>& vars,
                                               const std::string& name);
  static CDataType* CopyForTypedef(uint32_t id, const CDataType* source, const std::string& name);

  CBaseType* GetBaseType() const { return base_type; }
  int GetKind() const { return base_type ? base_type->GetKind() : kKindScalar; }
  uint16_t GetBitSize() const { return base_type ? base_type->GetBitSize() : 0; }
  bool IsSigned() const { return base_type && base_type->IsSigned(); }
  bool IsStructType() const { return IsStructLikeKind(GetKind()); }
  // The pointer level that belongs to the type itself (typedefs of pointers).
  uint16_t GetOwnPointerLevel() const { return base_type ? base_type->pointer_level : 0; }
  std::string GetText(uint16_t pointer_level) const;
  bool IsSameAs(const CDataType* other, uint16_t other_level, uint16_t own_level) const;
  void CreateReturnVar(CDataType* return_type, uint16_t pointer_level);
  CEnumInfo* GetEnumInfo() const;
  bool HasTemplateArgs() const { return !template_info.args.empty(); }

  // Parameters of a function type; the out-of-range answers are null, null,
  // -1, false and false.
  CVar* GetParam(size_t i) const;
  CDataType* GetParamType(size_t i) const;
  int GetParamPointerLevel(size_t i) const;
  bool IsParamReference(size_t i) const;
  bool GetParamDimensions(size_t i, DimensionList* dims) const;

  // Appends bases to a struct, union or class: a class takes only class
  // bases, the others only non-class ones; false at the first that does not
  // fit (those before it stay).
  bool AddBases(const std::vector<CDataType*>& bases);

  // Struct family; defaults for other kinds.
  CVarContainer* GetMemberContainer() const;
  std::vector<CDataType*>* GetBases() const;
  CVar* FindMember(const std::string& name) const;
  CVar* GetMemberByIndex(uint16_t index) const;
  CDataType* GetMemberType(uint16_t index) const;
  uint16_t GetMemberPointerLevel(uint16_t index) const;
  uint16_t GetMemberDimensionCount(uint16_t index) const;
  const DimensionList* GetMemberDimensions(uint16_t index) const;
  uint16_t GetMemberOffset(uint16_t index) const;
  uint16_t GetMemberOffsetByName(const std::string& name) const;
  CVar* GetStaticMemberVar(const std::string& name) const;
  bool IsDerivedFrom(const CDataType* type) const;
  bool IsAbstract() const;
  int GetVirtualMethodIndex(const CFunction* method) const;
  CFunction* AddMethod(CFunction* method);
  CFunction* FindMethod(const std::string& name, const std::vector<CVar*>& args,
                        bool destructor) const;
  bool HasVirtualInBase(const std::string& name, const std::vector<CVar*>& args,
                        bool destructor) const;

  // ---- Methods and the end of a definition (class_methods.cpp) ----
  // Makes `method` a method of this struct-like type: constructors and
  // destructors return void, a non-static one gets its "this" parameter
  // unless an earlier declaration of it did.
  void BindMethod(CFunction* method);
  // Completes the type and adds the implicit constructor and destructor a
  // member or base calls for.
  void FinishDefinition();
  // The base and member constructor (destructor) calls of `method` into its
  // prologue (epilogue); false when `method` is no constructor (destructor)
  // of this type or has no "this".
  bool GenerateMemberConstructorCalls(const char* file, int line, CFunction* method);
  bool GenerateMemberDestructorCalls(const char* file, int line, CFunction* method);
  // The header byte and the virtual bytes of a new object of this class at
  // `bit_offset` inside `var`; null when a pointer's high byte cannot be
  // set (`code` is then destroyed).
  COperand* GenerateVirtualSlotInit(CVar* var, uint16_t bit_offset, COperand* code,
                                    const char* file, int line);

  uint32_t declaring_scope = 0;
  CBaseType* base_type = nullptr;  // owned
  bool function_flag = false;
  std::vector<CVar*> params;  // not owned
  CDataType* return_type = nullptr;
  bool lookup_flag = true;
  uint32_t alias_target = 0;
  CVar* return_var = nullptr;  // owned
  TemplateInstanceInfo template_info;
  // The name the object gives the type when its text will not do: the
  // text of an instance of a class template names no arguments.
  std::string object_name;

 private:
  explicit CDataType(uint32_t id) : CBase(id) {}
  bool owns_params_ = false;
  class CStructDataType* Struct() const;
};

bool IsSameDataType(const CDataType* a, uint16_t level_a, const CDataType* b, uint16_t level_b);

// A "rom" type: its objects live in program memory. False for no type.
inline bool IsRomType(const CDataType* type) {
  return type && type->GetBaseType() && type->GetBaseType()->memory_space == kProgramMemory;
}

// One row of the built-in scalar table, in the order the global scope makes
// them.
struct BuiltinScalar {
  const char* name;
  uint16_t bits;
  bool is_signed;
  bool bool_flag;
  bool float_flag;
  int32_t memory_space;
  bool string_flag = false;
};
extern const BuiltinScalar kBuiltinScalars[];
extern const size_t kBuiltinScalarCount;
// The BASIC names of the built-ins, with the string types.
extern const BuiltinScalar kBasicBuiltinScalars[];
extern const size_t kBasicBuiltinScalarCount;

// The object set-up of a new variable: the virtual slots of a class object
// (unless `skip`); `code` unchanged for every other type.
COperand* GenerateObjectInit(CVar* var, CDataType* type, uint16_t bit_offset, COperand* code,
                             bool skip, const char* file, int line);

// A structure type's text without its "class ", "struct " or "union " word.
std::string WithoutTypeKeyword(const std::string& text);

}  // namespace ardix
}  // namespace tarvix
