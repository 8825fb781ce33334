// Enumerations: the descriptor that holds the elements, and the base type
// whose size and sign follow from the element values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/base_type.h"

namespace tarvix {
namespace ardix {

class EnumList;

// The enum descriptor. Owned by the enum list of its declaring scope.
struct CEnumInfo {
  explicit CEnumInfo(std::string name) : name(std::move(name)) {}

  void AddElement(const std::string& element, int64_t value);
  // True with the element's value when the enum has the element.
  bool FindElement(const std::string& element, int64_t* value) const;
  bool IsSigned() const;
  uint16_t GetBitSize() const;

  std::string name;
  std::vector<std::string> element_names;  // grown by AddElement only
  std::vector<int64_t> element_values;
  bool new_object_mark = true;
  // The scope list that holds it, told of each element added.
  EnumList* list = nullptr;
};

// The value of the first element of that name (case-sensitive).
bool FindEnumElementValue(const CEnumInfo& info, const std::string& element, int64_t* value);

class CEnumDataType : public CBaseType {
 public:
  CEnumDataType(uint32_t id, const std::string& name, CEnumInfo* descriptor);

  uint16_t GetBitSize() const override;
  bool IsSigned() const override;
  std::string GetText(uint16_t pointer_level) const override;
  uint16_t GetElementCount() const override;
  int GetKind() const override;
  bool IsSameEnum(const void* descriptor) const override;
  bool IsBool() const override;
  bool IsFloat() const override;
  bool IsString() const override;

  CEnumInfo* descriptor;
  std::string prefix;
};

}  // namespace ardix
}  // namespace tarvix
