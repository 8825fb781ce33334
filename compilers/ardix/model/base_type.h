// The root of the compiler's named objects and the scalar base type from
// which the enum and struct families derive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvix {
namespace ardix {

class CFunction;

// Sizes and offsets are bits, held in 16 bits; this marks "no offset".
constexpr uint16_t kNoOffset = 0xFFFF;

// Kind codes of GetKind.
enum TypeKindCode : int {
  kKindScalar = 0,
  kKindStruct = 2,
  kKindUnion = 3,
  kKindEnum = 4,
  kKindClass = 5,
};
inline bool IsStructLikeKind(int kind) {
  return kind == kKindStruct || kind == kKindUnion || kind == kKindClass;
}

enum MemorySpace : int32_t {
  kDataMemory = 1,
  kProgramMemory = 2,
};

class CBase {
 public:
  explicit CBase(uint32_t id) : id(id) {}
  virtual ~CBase();
  CBase(const CBase&) = default;
  CBase& operator=(const CBase&) = default;

  uint32_t id;
};

class CBaseType : public CBase {
 public:
  CBaseType(uint32_t id, std::string name, uint16_t bit_size, bool is_signed);

  virtual uint16_t GetBitSize() const;
  virtual bool IsSigned() const;
  virtual std::string GetText(uint16_t pointer_level) const;
  virtual uint16_t GetElementCount() const;
  virtual int GetKind() const;
  virtual bool IsSameEnum(const void* descriptor) const;
  bool MatchesName(const std::string& name, uint16_t pointer_level) const;
  // Every name MatchesName holds for at the type's own pointer level: its
  // text and, for a struct, union or class, the text without the keyword.
  std::vector<std::string> MatchedNames() const;
  virtual bool CanHoldValue(int32_t value) const;
  virtual bool IsBool() const;
  virtual bool IsFloat() const;
  virtual bool IsString() const;
  // With a list: every visible method of that name; the first is returned.
  virtual CFunction* FindMethodByName(const std::string& name,
                                      std::vector<CFunction*>* list) const;
  virtual uint16_t GetMethodCount() const;
  virtual uint16_t GetVirtualAreaSize() const;
  virtual uint16_t GetHeaderSize() const;
  virtual void CollectVirtualMethods(std::vector<CFunction*>* list) const;
  virtual void SetComplete();
  virtual bool IsComplete() const;

  std::string name;
  uint16_t bit_size;
  bool is_signed;
  uint16_t pointer_level = 0;
  int32_t memory_space = kDataMemory;
  int32_t memory_attribute = 1;
  bool bool_flag = false;
  bool float_flag = false;
  bool string_flag = false;
};

// The range test shared by scalars and enums.
bool BitSizeCanHoldValue(uint16_t bit_size, bool is_signed, int32_t value);

}  // namespace ardix
}  // namespace tarvix
