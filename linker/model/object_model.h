// The linked-code model: everything the linker reads from object and library
// files (source files, user data, ROM objects, data types, variables,
// functions), with the address and size arithmetic of variables.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "linker/model/obj_scope.h"

namespace tarvix {
namespace linker {

class CObjDataType;
class CObjVarList;

struct CObjSrcFile {
  uint32_t id = 0;
  std::string path;
};

// One DATA pragma.
struct CObjUserData {
  uint32_t address = 0;
  uint16_t count = 0;
  std::vector<uint32_t> values;
};

// Constant data placed in ROM.
struct CObjRomObject {
  uint32_t id = 0;
  std::vector<uint8_t> data;
};

// Whether a name is "$ret", the name of a function's return variable (a
// compare the compiler keeps inline).
inline bool IsReturnVarName(const std::string& name) { return std::string_view(name) == "$ret"; }

class CObjVar {
 public:
  explicit CObjVar(CObjDataType* owner_type);
  CObjVar(uint32_t id, const std::string& name, uint32_t type_id, uint8_t global,
          uint32_t function_id, uint8_t parameter_number);
  CObjVar(const CObjVar&) = delete;
  CObjVar& operator=(const CObjVar&) = delete;

  CObjDataType* GetDataType() const;
  CObjVar* GetParent() const;
  bool IsBitType() const { return type_id == 0xF000000D; }

  uint32_t GetAddress() const;
  uint32_t GetBitIndex() const;
  uint32_t GetBitAddress() const;
  void SetAddress(uint32_t byte_address);
  void SetRawAddress(uint32_t value) { address = value; }
  bool IsPlaced() const;
  uint32_t GetLastAddress() const { return GetAddress() + GetByteSize() - 1; }

  void SetDimensionCount(uint8_t n);
  void SetDimension(uint8_t index, uint16_t length);
  uint16_t GetElementCount() const;
  uint32_t GetBitSize() const;
  uint32_t GetByteSize() const { return ((GetBitSize() & 0xFFFF) + 7) / 8; }

  uint32_t id = 0;
  std::string name;
  uint32_t type_id = 0;
  uint8_t pointer_level = 0;
  uint8_t dimension_count = 0;
  std::unique_ptr<uint16_t[]> dimensions;  // null when the variable never had dimensions
  uint8_t fixed_address = 0;
  uint32_t function_id = 0xFFFFFFFF;
  uint8_t parameter_number = 0;
  uint32_t source_file_id = 0;
  uint16_t source_line = 0;
  std::string assembler_name;
  uint8_t global = 0;
  CObjDataType* owner_type = nullptr;
  uint32_t work = 0;
  uint32_t reference_count = 0;
  uint8_t flags = 0;  // bit 0 extern, bit 1 static, bit 2 one-bit member of a parent
  uint8_t parameter_flags = 0;
  uint8_t unnamed = 0;
  uint32_t address = 0xFFFFFFFF;
  uint32_t parent_id = 0;
  uint16_t bit_offset = 0;
  // The object file the record was read from; null for the linker's own.
  const std::string* object_file = nullptr;
};

class CObjVarList {
 public:
  explicit CObjVarList(CObjDataType* owner = nullptr) : owner_(owner) {}
  ~CObjVarList();
  CObjVarList(const CObjVarList&) = delete;
  CObjVarList& operator=(const CObjVarList&) = delete;

  void AddVar(CObjVar* var);
  bool HasSameTypes(const CObjVarList& other) const;
  bool HasSameSizes(const CObjVarList& other) const;
  void RemoveParamsOf(std::list<CObjVar*>* vars, uint32_t function_id) const;
  // Takes the variable out of the list and the variable table, and frees it.
  void DeleteVar(CObjVar* var);

  CObjDataType* owner() const { return owner_; }
  std::list<CObjVar*>& vars() { return vars_; }
  const std::list<CObjVar*>& vars() const { return vars_; }

 private:
  CObjDataType* owner_;
  std::list<CObjVar*> vars_;
};

class CObjDataType {
 public:
  enum Kind : uint8_t { kSimple = 0, kPointer, kStruct, kUnion, kEnum, kClass, kFunctionPointer };
  CObjDataType() = default;
  ~CObjDataType();
  CObjDataType(const CObjDataType&) = delete;
  CObjDataType& operator=(const CObjDataType&) = delete;

  bool IsPointerAlias() const;
  int SumMemberBytes(int first, int end) const;
  int SumMemberBytesTo(int first, int last) const { return SumMemberBytes(first, last + 1); }

  uint32_t id = 0;
  uint32_t base_type_id = 0;
  std::string name;
  uint16_t bit_size = 0;
  uint8_t is_signed = 0;
  std::unique_ptr<CObjVarList> members;
  uint8_t registered = 0;
  uint8_t pointer_level = 0;
  uint8_t kind = kSimple;
};

struct CCallInfo {
  uint32_t reserved = 0;
  uint32_t call_count = 0;
  uint32_t counter1 = 0;
  uint32_t counter2 = 0;
  uint32_t call_depth = 9999;
  std::list<uint32_t> return_label_ids;
  uint32_t reserved2 = 0;
};

class CObjFunction {
 public:
  CObjFunction();
  ~CObjFunction();
  CObjFunction(const CObjFunction&) = delete;
  CObjFunction& operator=(const CObjFunction&) = delete;

  void InitInternal(const std::string& function_name, uint32_t return_type);
  std::string GetSourceFileName() const;
  CObjVar* FindReturnVar() const;
  CObjVar* GetParam(uint8_t index) const;
  CObjDataType* GetMethodClass() const;

  uint32_t id = 0;
  std::string name;
  std::string assembler_name;
  uint32_t return_type_id = 0;
  uint8_t root = 0;
  uint8_t has_fixed_address = 0;
  uint32_t fixed_address = 0xFFFFFFFF;
  uint8_t function_number = 0;  // the byte MOVLW writes for a function pointer
  // A pointer may name the function (its address is taken, or it is a
  // virtual method): it gets a function-pointer number.
  uint8_t address_taken = 0;
  CObjVarList parameters;
  CObjScope body;
  uint8_t no_body = 0;
  uint8_t prototype = 0;
  uint8_t from_library = 0;
  uint32_t source_file_id = 0xFFFFFFFF;
  uint16_t source_line = 0;
  uint32_t work1 = 0, work2 = 0, work3 = 0;
  CCallInfo call_info;
  uint8_t work_b1 = 0;
  uint32_t work_w1 = 0, work_w2 = 0, work_w3 = 0xFFFFFFFF, work_w4 = 0, work_w5 = 0xFFFFFFFF;
  uint8_t work_b2 = 0;
  uint8_t software_return = 0;
  uint8_t flags = 0;  // bit 0 made by the linker, bit 1 file-local, bit 2 template
  // Set by the call tree: the thread that reaches the function (9999 =
  // none), whether it starts a thread, its call levels below it, whether
  // it must use the software call stack (software_return) and whether its
  // recursion was reported.
  uint32_t thread_number = 9999;
  uint8_t thread_entry = 0;
  uint32_t call_height = 0;
  uint8_t recursion_warned = 0;
  // Software call stack: the variable that holds the return-point number
  // and the label of the return dispatch.
  uint32_t return_index_var_id = 0;
  uint32_t return_dispatch_label_id = 0;
  // Bank and code-page state at the function's bounds, set by its own
  // block's analyses and read by its callers': the bank a caller selects
  // (-1 any, -2 none needed), what the function leaves behind on return,
  // and whether its analysis has yet seen a return.
  int32_t entry_bank = -1;
  int32_t exit_bank = -1;
  int32_t exit_unknown_bits = 0;
  uint8_t exit_pending = 0;
  int32_t exit_page = 0;
  int32_t exit_page_unknown_bits = 0;
  // Set by code finishing: where the code lies and how long it is.
  uint32_t first_address = 0;
  uint32_t code_size = 0;
};

// The merged content of all object files.
class CObjProgram {
 public:
  CObjProgram();
  ~CObjProgram();
  CObjProgram(const CObjProgram&) = delete;
  CObjProgram& operator=(const CObjProgram&) = delete;

  void RemoveFunction(CObjFunction* function);
  const CObjSrcFile* FindSourceFile(uint32_t id) const;

  std::list<std::unique_ptr<CObjUserData>> user_data;
  std::list<std::unique_ptr<CObjSrcFile>> source_files;
  std::list<std::unique_ptr<CObjRomObject>> rom_objects;
  CObjScope global_scope;
  std::list<CObjFunction*> functions;  // owned
};

// The program record of the link (source file names for the messages).
CObjProgram*& CurrentProgram();

// Whether an object built for a target family may be linked for a core.
bool IsTargetCompatible(uint8_t core, uint8_t object_target);

}  // namespace linker
}  // namespace tarvix
