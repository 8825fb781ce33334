/*
 * Stores an enum's elements as parallel name and value lists and works out size and sign from the
 * values on each request. The data type keeps no size of its own but asks the descriptor, so an
 * element added later can still widen the type or turn it signed.
 */
#include "model/enum_type.h"

#include "model/scope_lists.h"

namespace tarvix {
namespace ardix {

void CEnumInfo::AddElement(const std::string& element, int64_t value) {
  element_names.push_back(element);
  element_values.push_back(value);
  // Told last, when the element is already in both vectors.
  if (list) list->ElementAdded(this, element);
}

bool FindEnumElementValue(const CEnumInfo& info, const std::string& element, int64_t* value) {
  return info.FindElement(element, value);
}

bool CEnumInfo::FindElement(const std::string& element, int64_t* value) const {
  for (size_t i = 0; i < element_names.size(); ++i) {
    if (element_names[i] == element) {
      if (value) *value = element_values[i];
      return true;
    }
  }
  return false;
}

bool CEnumInfo::IsSigned() const {
  for (int64_t value : element_values)
    if (value < 0) return true;
  return false;
}

uint16_t CEnumInfo::GetBitSize() const {
  // The sign is settled first because it picks the ranges: {0, 200} is unsigned and fits 8 bits,
  // while {-1, 200} is signed and needs 16, as 200 > 127. An empty enum gives 8.
  bool is_signed = IsSigned();
  uint16_t size = 8;
  for (int64_t value : element_values) {
    if (is_signed) {
      if (value < -32768 || value > 32767) return 32;
      if (value < -128 || value > 127) size = 16;
    } else {
      if (value > 65535) return 32;
      if (value > 255) size = 16;
    }
  }
  return size;
}

// The base gets size 0 and unsigned because both getters are overridden.
CEnumDataType::CEnumDataType(uint32_t id, const std::string& name, CEnumInfo* descriptor)
    : CBaseType(id, name, 0, false),
      descriptor(descriptor),
      prefix(descriptor && name == descriptor->name ? "enum " : "") {}

uint16_t CEnumDataType::GetBitSize() const { return descriptor ? descriptor->GetBitSize() : 8; }
bool CEnumDataType::IsSigned() const { return descriptor && descriptor->IsSigned(); }
std::string CEnumDataType::GetText(uint16_t level) const {
  return prefix + CBaseType::GetText(level);
}
uint16_t CEnumDataType::GetElementCount() const { return 1; }
int CEnumDataType::GetKind() const { return kKindEnum; }
bool CEnumDataType::IsSameEnum(const void* other) const { return other == descriptor; }
bool CEnumDataType::IsBool() const { return false; }
bool CEnumDataType::IsFloat() const { return false; }
bool CEnumDataType::IsString() const { return false; }

}  // namespace ardix
}  // namespace tarvix
