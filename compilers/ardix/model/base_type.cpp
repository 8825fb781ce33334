/*
 * Answers for a scalar its size, sign, spelled name and value range, and gives neutral answers to
 * the questions meant for struct-like types: one element, no methods, no header, complete. Derived
 * types override these virtuals. Name matching is built on GetText and GetKind, so overriding
 * either changes what MatchesName accepts and what MatchedNames lists, and the two must stay in
 * step.
 */
#include "model/base_type.h"

namespace tarvix {
namespace ardix {

CBase::~CBase() = default;

CBaseType::CBaseType(uint32_t id, std::string name, uint16_t bit_size, bool is_signed)
    : CBase(id), name(std::move(name)), bit_size(bit_size), is_signed(is_signed) {}

uint16_t CBaseType::GetBitSize() const { return bit_size; }
bool CBaseType::IsSigned() const { return is_signed; }

// The name stands for the type at its own pointer_level, and stars make up the difference. With
// name "int" and pointer_level 1, level 3 gives "int**" and level 0 gives "*int".
std::string CBaseType::GetText(uint16_t level) const {
  std::string text = name;
  if (level > pointer_level) text.append(level - pointer_level, '*');
  if (level < pointer_level) text.insert(0, std::string(pointer_level - level, '*'));
  return text;
}

uint16_t CBaseType::GetElementCount() const { return 1; }
int CBaseType::GetKind() const { return kKindScalar; }
bool CBaseType::IsSameEnum(const void*) const { return false; }

namespace {
// A name that already carries a keyword is never prefixed again.
bool HasKeywordPrefix(const std::string& name) {
  for (const char* word : {"class", "struct", "union"}) {
    std::string w(word);
    // The character after the keyword must be a space or the end, so "classic" does not count as
    // prefixed.
    if (name.compare(0, w.size(), w) == 0 && (name.size() == w.size() || name[w.size()] == ' '))
      return true;
  }
  return false;
}

// Any other kind comes out as "union ", so callers test IsStructLikeKind first.
const char* KeywordOf(int kind) {
  return kind == kKindClass ? "class " : kind == kKindStruct ? "struct " : "union ";
}
}  // namespace

bool CBaseType::MatchesName(const std::string& wanted, uint16_t level) const {
  if (GetText(level) == wanted) return true;
  int kind = GetKind();
  if (!IsStructLikeKind(kind) || HasKeywordPrefix(wanted)) return false;
  return GetText(level) == KeywordOf(kind) + wanted;
}

std::vector<std::string> CBaseType::MatchedNames() const {
  std::vector<std::string> names{GetText(pointer_level)};
  int kind = GetKind();
  if (!IsStructLikeKind(kind)) return names;
  std::string keyword = KeywordOf(kind);
  // This refers into the vector, so it must not be used after the push_back below, which may move
  // the strings.
  const std::string& text = names.front();
  if (text.compare(0, keyword.size(), keyword) != 0) return names;
  std::string bare = text.substr(keyword.size());
  if (!HasKeywordPrefix(bare)) names.push_back(bare);
  return names;
}

bool BitSizeCanHoldValue(uint16_t bits, bool is_signed, int32_t value) {
  switch (bits) {
    case 1:
      return value == 0 || value == 1;
    case 8:
      return is_signed ? value >= -128 && value <= 127 : value >= 0 && value <= 255;
    case 16:
      return is_signed ? value >= -32768 && value <= 32767 : value >= 0 && value <= 65535;
    case 24:
      return is_signed ? value >= -8388608 && value <= 8388607
                       : value >= 0 && value <= 16777215;
    case 32:
      // An int32_t cannot exceed either 32-bit range, so just the sign is left to test.
      return is_signed || value >= 0;
    default:
      return false;
  }
}

bool CBaseType::CanHoldValue(int32_t value) const {
  return BitSizeCanHoldValue(GetBitSize(), IsSigned(), value);
}

bool CBaseType::IsBool() const { return bool_flag; }
bool CBaseType::IsFloat() const { return float_flag; }
bool CBaseType::IsString() const { return string_flag; }
CFunction* CBaseType::FindMethodByName(const std::string&, std::vector<CFunction*>*) const {
  return nullptr;
}
uint16_t CBaseType::GetMethodCount() const { return 0; }
uint16_t CBaseType::GetVirtualAreaSize() const { return 0; }
uint16_t CBaseType::GetHeaderSize() const { return 0; }
void CBaseType::CollectVirtualMethods(std::vector<CFunction*>*) const {}
void CBaseType::SetComplete() {}
bool CBaseType::IsComplete() const { return true; }

}  // namespace ardix
}  // namespace tarvix
