// Variables: every named storage object of the compiler, and the shared
// return-value buffer "$ret".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/base_type.h"

namespace tarvix {
namespace ardix {

class CDataType;

using DimensionList = std::vector<uint16_t>;

enum VarAttribute : uint8_t {
  kVarAllocated = 0x01,
  kVarStatic = 0x02,
  kVarExtern = 0x04,
  kVarAttrBit3 = 0x08,
};

constexpr int32_t kNoFixedAddress = -1;
constexpr int32_t kLinearAddressRange = -2;

// Objects this large or larger cannot be held in the 16-bit bit sizes.
constexpr uint32_t kMaxObjectBits = 0xFFFF;

class CVar : public CBase {
 public:
  CVar(uint32_t id, std::string name, CDataType* type, uint16_t pointer_level);
  // Copies all but the offset in the alias target and the parameter number,
  // and clears the return-value flag.
  CVar(const CVar& other);
  CVar& operator=(const CVar&) = delete;

  virtual CDataType* GetDataType() const;
  virtual uint16_t GetOwnPointerLevel() const;
  virtual const DimensionList& GetDimensions() const;
  virtual uint16_t GetDimensionCount() const;
  virtual bool IsReturnValue() const;
  virtual void SetType(CDataType* type, uint16_t pointer_level, const DimensionList* dims);
  virtual bool IsPlainVar() const;

  void SetAllocated(bool on) { SetAttribute(kVarAllocated, on); }
  void SetStatic(bool on) { SetAttribute(kVarStatic, on); }
  void SetExtern(bool on) { SetAttribute(kVarExtern, on); }
  void SetAttrBit3(bool on) { SetAttribute(kVarAttrBit3, on); }
  bool IsStatic() const { return attributes & kVarStatic; }
  // Stores the address (kNoFixedAddress for none). `skip_check`: the
  // declaration gives dimensions or 'far', which the enhanced core's
  // linear range admits.
  void SetAddress(int32_t address, bool skip_check = false);

  uint16_t GetPointerLevel() const;
  bool IsFunctionPointer() const;
  CVar* GetFptrReturnVar() const;
  uint16_t GetElementBitSize() const;
  uint16_t GetElementCount() const;
  // Saturates at kMaxObjectBits; SetDimensions reports such objects.
  uint16_t GetBitSize() const;
  uint16_t GetIndexStride(uint16_t index_position) const;
  bool IsInLinearAddressRange() const;
  std::string GetOriginalName() const;

  // Reports the one-byte index limit and objects of 8 KiB and more; the
  // dimensions stay set either way. `file` null: a message without position.
  void SetDimensions(const DimensionList* dims, const char* file, int line);

  std::string name;
  uint32_t alias_target = 0;
  uint16_t alias_offset = 0;
  uint32_t function_id = 0xFFFFFFFF;
  uint8_t param_number = 0;
  bool reference = false;
  DimensionList dimensions;
  uint32_t source_file = 0xFFFFFFFF;
  uint16_t source_line = 0xFFFF;
  uint16_t work_value1 = 0;
  uint16_t work_value2 = 0;
  CDataType* data_type;
  CDataType* owner_class = nullptr;
  uint16_t pointer_level;
  bool return_value = false;
  bool new_object_mark = true;
  int32_t fixed_address = kNoFixedAddress;
  uint8_t attributes = kVarAllocated;
  uint8_t work_flag = 0;
  uint32_t owner_scope = 0;
  // Translation state only; the object file does not carry them.
  bool is_const = false;
  bool assigned = false;  // written before any read the translation saw

 private:
  void SetAttribute(uint8_t bit, bool on) {
    attributes = on ? uint8_t(attributes | bit) : uint8_t(attributes & ~bit);
  }
};

// The shared return buffer: an array of unsigned bytes as long as the widest
// value returned through it in the unit.
class CRetVar : public CVar {
 public:
  CRetVar(uint32_t id, CDataType* type, uint16_t pointer_level, const DimensionList* dims);

  CDataType* GetDataType() const override;
  uint16_t GetOwnPointerLevel() const override;
  const DimensionList& GetDimensions() const override;
  uint16_t GetDimensionCount() const override;
  bool IsReturnValue() const override;
  void SetType(CDataType* type, uint16_t pointer_level, const DimensionList* dims) override;
  bool IsPlainVar() const override;

  uint16_t largest_size = 0;  // bytes
};

// The return dimension list all CRetVar objects share. A new global scope
// empties it; it only ever grows within a unit.
const DimensionList& SharedReturnDimensions();
void ResetSharedReturnBuffer();

// Bit size of the data-pointer type of the run (PointerSize).
uint16_t DataPointerBitSize();

}  // namespace ardix
}  // namespace tarvix
