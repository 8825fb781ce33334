/*
 * Works out the sizes, index strides and address range of variables, and keeps the one return
 * buffer that all CRetVar objects share. The size code asks through virtual getters: a CVar
 * answers from its own fields, a CRetVar as a byte array whose length lives in file-level state.
 * CRetVar::SetType only widens that state, so ResetSharedReturnBuffer has to run before a new unit
 * or the old width carries over. Both SetType methods also tell the look-up by id when the struct
 * members behind a variable change.
 */
#include "model/var.h"

#include <algorithm>

#include "container/container_format.h"

#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/scope.h"

namespace tarvix {
namespace ardix {

// The object file carries the linear-memory marker in its unsigned place field.
static_assert(uint32_t(kLinearAddressRange) == container::kInLinearMemory, "far marker");

namespace {

// Where the enhanced core's linear view of its general-purpose memory begins.
constexpr int64_t kLinearMemoryStart = 0x2000;

// The two change together: the list is either empty, with 0 bytes, or holds one entry equal to
// g_return_bytes.
DimensionList g_return_dimensions;
uint16_t g_return_bytes = 0;

// Clamps where a plain cast would wrap: 70000 becomes 65535, not 4464.
uint16_t Saturate(uint64_t value) {
  return value > kMaxObjectBits ? uint16_t(kMaxObjectBits) : uint16_t(value);
}

// A zero first dimension is skipped, so {0, 3} counts 3, while a zero further on makes the count
// 0. No dimensions count as one element.
uint64_t ElementCountOf(const DimensionList& dims) {
  uint64_t count = 1;
  for (size_t i = 0; i < dims.size(); ++i) {
    if (i == 0 && dims[i] == 0) continue;
    count *= dims[i];
  }
  return count;
}

}  // namespace

const DimensionList& SharedReturnDimensions() { return g_return_dimensions; }

void ResetSharedReturnBuffer() {
  g_return_dimensions.clear();
  g_return_bytes = 0;
}

uint16_t DataPointerBitSize() {
  if (CDataType* type = GetPointerDataType()) return type->GetBitSize();
  return uint16_t(GetModelSettings().PointerSize * 8);
}

CVar::CVar(uint32_t id, std::string name, CDataType* type, uint16_t pointer_level)
    : CBase(id), name(std::move(name)), data_type(type), pointer_level(pointer_level) {}

// Members left out of this list, such as alias_offset, param_number, is_const and assigned, take
// their defaults. A field added to the class is copied only if it is listed here.
CVar::CVar(const CVar& other)
    : CBase(other),
      name(other.name),
      alias_target(other.alias_target),
      function_id(other.function_id),
      reference(other.reference),
      dimensions(other.dimensions),
      source_file(other.source_file),
      source_line(other.source_line),
      work_value1(other.work_value1),
      work_value2(other.work_value2),
      data_type(other.data_type),
      owner_class(other.owner_class),
      pointer_level(other.pointer_level),
      return_value(false),
      new_object_mark(other.new_object_mark),
      fixed_address(other.fixed_address),
      attributes(other.attributes),
      work_flag(other.work_flag),
      owner_scope(other.owner_scope) {}

CDataType* CVar::GetDataType() const { return data_type; }
uint16_t CVar::GetOwnPointerLevel() const { return pointer_level; }
const DimensionList& CVar::GetDimensions() const { return dimensions; }
uint16_t CVar::GetDimensionCount() const { return uint16_t(dimensions.size()); }
bool CVar::IsReturnValue() const { return return_value; }
bool CVar::IsPlainVar() const { return true; }

void CVar::SetType(CDataType* type, uint16_t level, const DimensionList* dims) {
  // Read before data_type changes, because GetDataType answers from that field and the old members
  // would be lost for the comparison.
  const CVarContainer* members = MembersOf(GetDataType());
  data_type = type;
  if (MembersOf(GetDataType()) != members) NoteMembersChanged(this);
  // Members of a struct type come under the look-ups of the variable's scope.
  if (type && type->IsStructType()) NoteScopeJoin(0);
  pointer_level = level;
  if (dims)
    dimensions = *dims;
  else
    dimensions.clear();
}

// Levels hidden in a pointer typedef add to the variable's own: a typedef of level 1 used with one
// more star gives 2.
uint16_t CVar::GetPointerLevel() const {
  CDataType* type = GetDataType();
  return uint16_t((type ? type->GetOwnPointerLevel() : 0) + GetOwnPointerLevel());
}

bool CVar::IsFunctionPointer() const {
  CDataType* type = GetDataType();
  return type && type->function_flag;
}

CVar* CVar::GetFptrReturnVar() const {
  CDataType* type = GetDataType();
  return type && type->function_flag ? type->return_var : nullptr;
}

uint16_t CVar::GetElementBitSize() const {
  if (GetPointerLevel() != 0) return DataPointerBitSize();
  CDataType* type = GetDataType();
  return type ? type->GetBitSize() : 0;
}

uint16_t CVar::GetElementCount() const { return Saturate(ElementCountOf(GetDimensions())); }

uint16_t CVar::GetBitSize() const {
  // The product is formed in 64 bits and clamped last: 5000 elements of 16 bits make 80000 and
  // give 65535.
  return Saturate(uint64_t(GetElementBitSize()) * ElementCountOf(GetDimensions()));
}

// Bytes that one step of index k (from 0) moves. Indexes first use up the n dimensions, then the p
// pointer levels, then reach the pointed-to type. For an unsigned char with dimensions {3, 4}, one
// pointer level and 2-byte pointers, k = 0 gives 2 * 4 = 8, k = 1 gives 2 and k = 2 gives 1.
uint16_t CVar::GetIndexStride(uint16_t k) const {
  const DimensionList& dims = GetDimensions();
  size_t n = dims.size();
  uint32_t p = GetPointerLevel();
  uint32_t pointer_bytes = DataPointerBitSize() / 8;
  CDataType* type = GetDataType();
  uint32_t element = type ? type->GetBitSize() : 0;
  // The first test has to come first: the subtraction is unsigned and would wrap for k + 1 below
  // n.
  if (k + 1u >= n && k + 1u - n < p) element = DataPointerBitSize();
  element /= 8;
  if (n == 0) return uint16_t(element);
  if (k < n) {
    if (p != 0) element = pointer_bytes;
    uint64_t stride = element;
    for (size_t i = k + 1u; i < n; ++i) stride *= dims[i];
    return Saturate(stride);
  }
  return uint16_t(k + 1u - n < p ? pointer_bytes : element);
}

void CVar::SetAddress(int32_t address, bool skip_check) {
  fixed_address = address;
  // The address is stored before the check runs, so the routine sees it in the variable; a variant
  // may have no such routine.
  if (auto check = GetVariantRoutines().CheckFixedAddress) check(*this, skip_check);
}

bool CVar::IsInLinearAddressRange() const {
  if (!GetModelSettings().EnhancedCore) return false;
  // Both markers are negative and have to be settled before the arithmetic below, which would take
  // them for low addresses.
  if (fixed_address == kLinearAddressRange) return true;
  if (fixed_address == kNoFixedAddress) return false;
  // A bit's fixed address counts bits (byte address * 8 + bit), the range
  // bytes: a bit is its byte's, one byte long.
  bool bit = GetBitSize() == 1;
  // For example, bit address 0x10003 lies in byte 0x2000.
  int64_t first = bit ? fixed_address / 8 : fixed_address;
  int64_t bytes = bit ? 1 : GetBitSize() / 8;
  return first + bytes >= kLinearMemoryStart;
}

std::string CVar::GetOriginalName() const {
  const CVar* var = this;
  // A chain longer than the unit's variables can only be a loop.
  for (int steps = 0; var->alias_target != 0; ++steps) {
    CScope* scope = CurrentScope();
    const CVar* next = scope && steps < 65536 ? scope->FindVarById(var->alias_target, true)
                                              : nullptr;
    if (!next) return "???";
    var = next;
  }
  return var->name;
}

// The type and pointer level must already be set, since the size check reads them.
void CVar::SetDimensions(const DimensionList* dims, const char* file, int line) {
  if (dims)
    dimensions = *dims;
  else
    dimensions.clear();
  auto report = [&](const std::string& text) {
    if (file)
      Reporter().ReportErrorAt(file, line, text);
    else
      Reporter().PrintError(text);
  };
  CDataType* index_type = GetIndexDataType();
  if (GetModelSettings().IndexSize == 1 && index_type && index_type->GetBitSize() == 8) {
    uint64_t product = 1;
    for (uint16_t dim : dimensions) product *= dim;
    // 16 * 16 = 256 elements still pass; 17 * 16 = 272 are reported.
    if (product > 256)
      report("total number of array elements can not exceed 0x100 (use -idx 2 compiler "
             "command line argument to remove this restriction)");
  }
  // 8191 bytes are 65528 bits and fit; 8192 are 65536 and do not. The return buffer is left out
  // because its element size and type are not those of the declared value.
  if (IsPlainVar() &&
      uint64_t(GetElementBitSize()) * ElementCountOf(dimensions) > kMaxObjectBits)
    report("size of '" + name + "' exceeds 8191 bytes");
}

CRetVar::CRetVar(uint32_t id, CDataType* type, uint16_t level, const DimensionList* dims)
    : CVar(id, "$ret", type, level) {
  // The shared buffer keeps its width: it serves every function of the unit,
  // and a new global scope starts it afresh.
  largest_size = g_return_bytes;
  CRetVar::SetType(type, level, dims);
}

CDataType* CRetVar::GetDataType() const {
  // Until the unsigned char type exists, the declared type stands in.
  CDataType* byte_type = GetUnsignedCharType();
  return byte_type ? byte_type : data_type;
}
uint16_t CRetVar::GetOwnPointerLevel() const { return 0; }
const DimensionList& CRetVar::GetDimensions() const { return g_return_dimensions; }
uint16_t CRetVar::GetDimensionCount() const { return uint16_t(g_return_dimensions.size()); }
bool CRetVar::IsReturnValue() const { return true; }
bool CRetVar::IsPlainVar() const { return false; }

void CRetVar::SetType(CDataType* type, uint16_t level, const DimensionList* dims) {
  const CVarContainer* members = MembersOf(GetDataType());
  data_type = type;
  if (MembersOf(GetDataType()) != members) NoteMembersChanged(this);
  // Members of a struct type come under the look-ups of the variable's scope.
  if (type && type->IsStructType()) NoteScopeJoin(0);
  pointer_level = level;
  SetDimensions(dims, nullptr, 0);
  // Pointer levels of a pointer typedef count as well, and a 1-bit value
  // still needs a whole byte.
  uint32_t total_level = level + (type ? type->GetOwnPointerLevel() : 0);
  uint32_t bits = total_level != 0 ? DataPointerBitSize() : type ? type->GetBitSize() : 0;
  uint64_t bytes = (bits + 7) / 8;
  // Uses the declared dimensions; GetDimensions would give the shared buffer's. A 16-bit value
  // with {10} needs 20 bytes, and a later 1-byte value leaves the buffer at 20.
  for (uint16_t dim : dimensions) bytes *= dim;
  uint16_t size = uint16_t(std::min<uint64_t>(bytes, 0xFFFF));
  if (size > g_return_bytes) {
    g_return_bytes = size;
    g_return_dimensions.assign(1, size);
  }
  // A copy taken at this call: another object may widen the buffer later, which GetDimensions
  // shows at once but this field does not.
  largest_size = g_return_bytes;
}

}  // namespace ardix
}  // namespace tarvix
