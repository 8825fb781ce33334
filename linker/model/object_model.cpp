/*
 * Works out where variables lie and how large they are, and manages the lifetime of the linker's
 * records. Variables name their types and parents by id and look them up in link-wide tables on
 * each call, so the record referred to has to be registered by then. Variable lists own their
 * entries and take them out of the table before freeing them. For a bit variable the stored
 * address counts bits, while a one-bit member takes its place from its parent.
 */
#include "linker/model/object_model.h"

#include "linker/model/function_table.h"
#include "linker/model/linker_settings.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

// ---- CObjScope (the record part) ---------------------------------------------

CObjScope::CObjScope() : variables_(new CObjVarList(nullptr)) {}

// Variables name their types by id, so the types are freed last.
CObjScope::~CObjScope() {
  FunctionTable().UnregisterScope(this);
  code.Clear();
  delete variables_;
  for (CObjDataType* type : data_types) delete type;
}

// ---- CObjVar -------------------------------------------------------------------

CObjVar::CObjVar(CObjDataType* owner) : source_file_id(0), owner_type(owner) {}

CObjVar::CObjVar(uint32_t var_id, const std::string& var_name, uint32_t type, uint8_t is_global,
                 uint32_t function, uint8_t parameter)
    : id(var_id), name(var_name), type_id(type), function_id(function), parameter_number(parameter),
      assembler_name(var_name), global(is_global) {
  if (function != 0xFFFFFFFF) parameter_flags |= 8;
}

CObjDataType* CObjVar::GetDataType() const { return FindDataTypeById(type_id); }

CObjVar* CObjVar::GetParent() const { return parent_id == 0 ? nullptr : FindVarById(parent_id); }

static bool IsMember(const CObjVar& v) { return (v.flags & 4) != 0 && v.parent_id != 0; }

// A member's bit offset may reach past the parent's first byte: with the parent at 0x20 and offset
// 9, (0x100 + 9) >> 3 gives 0x21, and GetBitIndex gives 1.
uint32_t CObjVar::GetAddress() const {
  if (!IsBitType()) return address;
  if (!IsMember(*this)) return address >> 3;
  return (GetParent()->GetAddress() * 8 + bit_offset) >> 3;
}

uint32_t CObjVar::GetBitIndex() const {
  if (!IsBitType()) return 0;
  if (!IsMember(*this)) return address & 7;
  return bit_offset & 7;
}

uint32_t CObjVar::GetBitAddress() const {
  if (!IsMember(*this)) return address;
  return GetParent()->GetAddress() * 8 + bit_offset;
}

void CObjVar::SetAddress(uint32_t byte_address) {
  // Moves the byte but keeps the bit: 0x45 moved to byte 0x10 becomes 0x85. A one-bit member stays
  // with its parent whatever is set here.
  if (IsBitType())
    address = byte_address * 8 | (address & 7);
  else
    address = byte_address;
}

bool CObjVar::IsPlaced() const {
  // A member's own address derives from its parent's, and the unplaced
  // parent address can wrap to a plausible value once the bit offset is added.
  if (IsMember(*this)) return GetParent()->IsPlaced();
  uint32_t a = GetAddress();
  // The second value is 0xFFFFFFFF >> 3, which is what an unplaced bit variable yields.
  return a != 0xFFFFFFFF && a != 0x1FFFFFFF;
}

void CObjVar::SetDimensionCount(uint8_t n) {
  dimension_count = n;
  // Lengths start at 0 and earlier ones are lost. One slot is allocated even for n = 0, so the
  // array is non-null and the element count is then 1, not 0.
  dimensions.reset(new uint16_t[n > 0 ? n : 1]());
}

void CObjVar::SetDimension(uint8_t index, uint16_t length) {
  if (dimensions && index < dimension_count) dimensions[index] = length;
}

uint16_t CObjVar::GetElementCount() const {
  if (!dimensions) return 0;
  uint16_t count = 1;
  // The product is cut to 16 bits, so 256 by 256 gives 0.
  for (int i = 0; i < dimension_count; ++i) count = static_cast<uint16_t>(count * dimensions[i]);
  return count;
}

uint32_t CObjVar::GetBitSize() const {
  if (flags & 4) return 1;
  uint32_t n = 1;
  if (dimensions)
    for (int i = 0; i < dimension_count; ++i) n *= dimensions[i];
  const CObjDataType* type = GetDataType();
  // A type whose base chain leads to a pointer is sized as a pointer, even if it has no pointer
  // level itself.
  bool pointer_alias = type->base_type_id != 0 && FindDataTypeById(type->base_type_id)->IsPointerAlias();
  if (pointer_level == 0 && type->pointer_level == 0 && !pointer_alias) return n * type->bit_size;
  // Pointers with a type id in the rom range take one byte each, others the configured size; three
  // of size 2 give 3 * 2 * 8 = 48 bits.
  uint32_t size = (type_id >= 0xF000000F && type_id <= 0xF000001B) ? 1 : Settings().pointer_size;
  return ((n * size) & 0xFFFF) * 8;
}

// ---- CObjVarList ---------------------------------------------------------------

CObjVarList::~CObjVarList() {
  for (CObjVar* var : vars_) {
    UnregisterVar(var);
    delete var;
  }
}

void CObjVarList::AddVar(CObjVar* var) {
  vars_.push_back(var);
  RegisterVar(var);
}

// Frees the variable, so a caller walking vars() must step past it first.
void CObjVarList::DeleteVar(CObjVar* var) {
  vars_.remove(var);
  UnregisterVar(var);
  delete var;
}

bool CObjVarList::HasSameTypes(const CObjVarList& other) const {
  if (vars_.size() != other.vars_.size()) return false;
  for (auto a = vars_.begin(), b = other.vars_.begin(); a != vars_.end(); ++a, ++b) {
    if ((*a)->type_id == (*b)->type_id) continue;
    // Two function pointers match even when their type ids differ.
    if ((*a)->GetDataType()->kind == CObjDataType::kFunctionPointer &&
        (*b)->GetDataType()->kind == CObjDataType::kFunctionPointer)
      continue;
    return false;
  }
  return true;
}

bool CObjVarList::HasSameSizes(const CObjVarList& other) const {
  if (vars_.size() != other.vars_.size()) return false;
  for (auto a = vars_.begin(), b = other.vars_.begin(); a != vars_.end(); ++a, ++b)
    if (((*a)->GetBitSize() & 0xFFFF) != ((*b)->GetBitSize() & 0xFFFF)) return false;
  return true;
}

// Filters the list passed in, not this one, and neither frees nor unregisters what it drops.
void CObjVarList::RemoveParamsOf(std::list<CObjVar*>* vars, uint32_t function_id) const {
  vars->remove_if([function_id](CObjVar* v) { return v->function_id == function_id; });
}

// ---- CObjDataType --------------------------------------------------------------

CObjDataType::~CObjDataType() {
  if (registered) UnregisterDataType(this);
}

bool CObjDataType::IsPointerAlias() const {
  const CObjDataType* type = this;
  while (true) {
    if (type->pointer_level != 0) return true;
    if (type->base_type_id == 0) return false;
    type = FindDataTypeById(type->base_type_id);
  }
}

// Sums positions from first up to but not including end: for members of 1, 2 and 4 bytes, (1, 3)
// gives 6. One-bit members count as a whole byte each.
int CObjDataType::SumMemberBytes(int first, int end) const {
  if (!members) return 0;
  int sum = 0, position = 0;
  for (CObjVar* var : members->vars()) {
    if (position >= end) break;
    if (position >= first) sum += static_cast<int>(var->GetByteSize());
    ++position;
  }
  return sum;
}

// ---- CObjFunction --------------------------------------------------------------

CObjFunction::CObjFunction() = default;

CObjFunction::~CObjFunction() { FunctionTable().UnregisterFunction(this); }

// The function and its body scope get separate internal ids. Nothing is registered here or added
// to the program.
void CObjFunction::InitInternal(const std::string& function_name, uint32_t return_type) {
  id = IdMap().NewInternalId();
  name = function_name;
  flags |= 1;
  return_type_id = return_type;
  body.id = IdMap().NewInternalId();
  from_library = 1;
}

std::string CObjFunction::GetSourceFileName() const {
  const CObjProgram* program = CurrentProgram();
  const CObjSrcFile* file = program ? program->FindSourceFile(source_file_id) : nullptr;
  return file ? file->path : "NoSourceFile";
}

CObjVar* CObjFunction::FindReturnVar() const {
  for (CObjVar* var : body.variables().vars())
    if (IsReturnVarName(var->name)) return var;
  return nullptr;
}

// Counts by list position from 0, not by parameter_number.
CObjVar* CObjFunction::GetParam(uint8_t index) const {
  uint8_t position = 0;
  for (CObjVar* var : parameters.vars())
    if (position++ == index) return var;
  return nullptr;
}

CObjDataType* CObjFunction::GetMethodClass() const {
  for (CObjVar* var : parameters.vars()) {
    if (var->name != "this") continue;
    CObjDataType* type = var->GetDataType();
    if (type->kind == CObjDataType::kClass) return type;
  }
  return nullptr;
}

// ---- CObjProgram ---------------------------------------------------------------

CObjProgram::CObjProgram() { global_scope.id = 0xFFFFFFFF; }

CObjProgram::~CObjProgram() {
  // Freed here, before the member destructors run, so the global scope's types and variables still
  // exist while function bodies are torn down.
  for (CObjFunction* function : functions) delete function;
  functions.clear();
}

// A function that is not in the list is left alone and not freed.
void CObjProgram::RemoveFunction(CObjFunction* function) {
  for (auto it = functions.begin(); it != functions.end(); ++it) {
    if (*it == function) {
      functions.erase(it);
      delete function;
      return;
    }
  }
}

const CObjSrcFile* CObjProgram::FindSourceFile(uint32_t id) const {
  for (const auto& file : source_files)
    if (file->id == id) return file.get();
  return nullptr;
}

CObjProgram*& CurrentProgram() {
  static CObjProgram* program = nullptr;
  return program;
}

// Not symmetric: core 2 also takes objects built for 1, but core 1 refuses those built for 2.
bool IsTargetCompatible(uint8_t core, uint8_t object_target) {
  switch (core) {
    case 1: return object_target == 1;
    case 2: return object_target == 1 || object_target == 2;
    case 3: return object_target == 3;
    case 4: return object_target == 4;
    default: return false;
  }
}

}  // namespace linker
}  // namespace tarvix
