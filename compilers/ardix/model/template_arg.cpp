#include "model/template_arg.h"

#include "model/data_type.h"
#include "model/object_id.h"

namespace tarvix {
namespace ardix {

CTemplArgPairNoName::~CTemplArgPairNoName() = default;

namespace {
int64_t Narrow(int64_t value, const CDataType* type) {
  uint16_t bits = type ? type->GetBitSize() : 64;
  bool is_signed = type && type->IsSigned();
  switch (bits) {
    case 8:
      return is_signed ? int64_t(int8_t(value)) : int64_t(uint8_t(value));
    case 16:
      return is_signed ? int64_t(int16_t(value)) : int64_t(uint16_t(value));
    case 32:
      return is_signed ? int64_t(int32_t(value)) : int64_t(uint32_t(value));
    default:
      return value;
  }
}
}  // namespace

bool TemplateArgsEqual(const CTemplArgPairNoName& a, const CTemplArgPairNoName& b) {
  if (a.is_value != b.is_value) return false;
  if (a.is_value) return Narrow(a.value, a.type) == Narrow(b.value, a.type);
  return IsSameDataType(a.type, 0, b.type, 0);
}

bool TemplateArgListsEqual(const TemplArgList& a, const TemplArgList& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!TemplateArgsEqual(a[i], b[i])) return false;
  return true;
}

CTemplate::CTemplate(std::string name, uint32_t kind)
    : CBase(AllocObjectId()), name(std::move(name)), kind(kind) {}

}  // namespace ardix
}  // namespace tarvix
