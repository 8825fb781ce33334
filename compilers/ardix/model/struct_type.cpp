#include "model/struct_type.h"

#include <algorithm>

#include "model/data_type.h"
#include "model/function.h"
#include "model/model_services.h"

namespace tarvix {
namespace ardix {

namespace {

// Every member but a 1-bit one starts on a byte.
uint32_t PlaceMember(uint32_t offset, uint16_t member_bits) {
  if (member_bits != 1 && offset % 8 != 0) offset += 8 - offset % 8;
  return offset;
}

uint16_t ToOffset(uint32_t bits) { return bits >= kNoOffset ? kNoOffset : uint16_t(bits); }

uint32_t BaseContribution(const CDataType* base) {
  uint32_t bits = base->GetBitSize();
  uint32_t area = base->base_type ? base->base_type->GetVirtualAreaSize() * 8u : 0;
  return bits > area ? bits - area : 0;
}

bool ContainsItself(const CVar* member, const CBaseType* type) {
  const CDataType* member_type = member->GetDataType();
  return member_type && member_type->base_type == type && member->GetOwnPointerLevel() == 0;
}

void ReportRecursion(const std::string& name) {
  Reporter().PrintError("recursive data type '" + name + "'");
}

}  // namespace

CStructDataType::CStructDataType(uint32_t id, const std::string& name, CVarContainer* parent)
    : CBaseType(id, name, 0, false), members(id, parent) {}

bool CStructDataType::EnterSizeWalk() const {
  if (in_size_walk_) {
    ReportRecursion(name);
    return false;
  }
  in_size_walk_ = true;
  return true;
}

uint16_t CStructDataType::CheckedSize(uint32_t bits) const {
  if (bits <= kMaxObjectBits) return uint16_t(bits);
  if (!size_reported_) {
    size_reported_ = true;
    Reporter().PrintError("size of '" + name + "' exceeds 8191 bytes");
  }
  return uint16_t(kMaxObjectBits);
}

uint16_t CStructDataType::GetBitSize() const {
  if (!EnterSizeWalk()) return 0;
  uint32_t size = GetVirtualAreaSize() * 8u;
  for (const CDataType* base : bases) size += BaseContribution(base);
  for (const CVar* member : members.variables) {
    if (member->IsStatic()) continue;
    if (ContainsItself(member, this)) {
      ReportRecursion(name);
      LeaveSizeWalk();
      return 0;
    }
    uint16_t bits = member->GetBitSize();
    size = PlaceMember(size, bits) + bits;
  }
  LeaveSizeWalk();
  return CheckedSize(size);
}

bool CStructDataType::IsSigned() const { return false; }

uint16_t CStructDataType::GetElementCount() const {
  uint32_t count = uint32_t(members.variables.size());
  for (const CDataType* base : bases)
    if (base->base_type) count += base->base_type->GetElementCount();
  return count > 0xFFFF ? 0xFFFF : uint16_t(count);
}

int CStructDataType::GetKind() const { return kKindStruct; }
bool CStructDataType::CanHoldValue(int32_t) const { return false; }
bool CStructDataType::IsBool() const { return false; }
bool CStructDataType::IsFloat() const { return false; }
bool CStructDataType::IsString() const { return false; }

CFunction* CStructDataType::FindMethodByName(const std::string& wanted,
                                             std::vector<CFunction*>* list) const {
  if (list) list->clear();
  for (CFunction* method : methods) {
    if (method->name != wanted) continue;
    if (!list) return method;
    list->push_back(method);
  }
  // Own methods of that name hide every base method of the name.
  if (!list || list->empty()) {
    for (const CDataType* base : bases) {
      if (!base->base_type) continue;
      CFunction* found = base->base_type->FindMethodByName(wanted, list);
      if (!list && found) return found;
      if (list && !list->empty()) break;
    }
  }
  if (!list || list->empty()) return nullptr;
  return list->front();
}

uint16_t CStructDataType::GetMethodCount() const { return uint16_t(methods.size()); }
void CStructDataType::SetComplete() { complete = true; }
bool CStructDataType::IsComplete() const { return complete; }

uint16_t CStructDataType::GetMemberOffsetByName(const std::string& wanted) const {
  uint32_t offset = 0;
  for (const CVar* member : members.variables) {
    if (member->IsStatic()) {
      if (member->name == wanted) return kNoOffset;
      continue;
    }
    uint16_t bits = member->GetBitSize();
    // Placed as the size walk places it, so the answer matches the layout.
    offset = PlaceMember(offset, bits);
    if (member->name == wanted) {
      for (const CDataType* base : bases) offset += BaseContribution(base);
      return ToOffset(offset + GetHeaderSize() * 8u);
    }
    offset += bits;
  }
  uint32_t base_offset = 0;
  for (const CDataType* base : bases) {
    uint16_t found = base->GetMemberOffsetByName(wanted);
    if (found != kNoOffset) {
      uint32_t base_header = base->base_type ? base->base_type->GetHeaderSize() * 8u : 0;
      return ToOffset(base_offset + found - base_header + GetHeaderSize() * 8u);
    }
    base_offset += base->GetBitSize();
  }
  return kNoOffset;
}

uint16_t CStructDataType::GetMemberOffsetByIndex(uint16_t index) const {
  uint32_t count = 0;
  uint32_t offset = 0;
  for (const CDataType* base : bases) {
    uint16_t in_base = base->base_type ? base->base_type->GetElementCount() : 0;
    if (index < count + in_base) {
      uint16_t found = base->GetMemberOffset(uint16_t(index - count));
      return found == kNoOffset ? kNoOffset : ToOffset(offset + found);
    }
    count += in_base;
    offset += BaseContribution(base);
  }
  for (const CVar* member : members.variables) {
    uint16_t bits = member->IsStatic() ? 0 : member->GetBitSize();
    if (!member->IsStatic()) offset = PlaceMember(offset, bits);
    // The member's own place: an object of a class starts there with its
    // class's byte, which its initialiser steps over itself.
    if (count == index) return ToOffset(offset);
    ++count;
    offset += bits;
  }
  return kNoOffset;
}

// ---- Union -----------------------------------------------------------------

uint16_t CUnionDataType::GetBitSize() const {
  if (!EnterSizeWalk()) return 0;
  uint32_t size = 0;
  for (const CDataType* base : bases) size = std::max<uint32_t>(size, base->GetBitSize());
  for (const CVar* member : members.variables) {
    if (ContainsItself(member, this)) {
      ReportRecursion(name);
      LeaveSizeWalk();
      return 0;
    }
    size = std::max<uint32_t>(size, member->GetBitSize());
  }
  LeaveSizeWalk();
  return CheckedSize(size);
}

int CUnionDataType::GetKind() const { return kKindUnion; }
uint16_t CUnionDataType::GetMemberOffsetByIndex(uint16_t) const { return 0; }
uint16_t CUnionDataType::GetMemberOffsetByName(const std::string&) const { return 0; }

// ---- Class -----------------------------------------------------------------

int CClassDataType::GetKind() const { return kKindClass; }

uint16_t CClassDataType::GetVirtualAreaSize() const {
  std::vector<CFunction*> list;
  CollectVirtualMethods(&list);
  return uint16_t(GetHeaderSize() + list.size());
}

uint16_t CClassDataType::GetHeaderSize() const { return 1; }

namespace {
bool Overrides(const CFunction* own, const CFunction* entry) {
  bool same_name = entry->name == own->name ||
                   (own->IsDestructor() && entry->IsDestructor());
  return same_name && IsSameDataType(entry->prototype, 0, own->prototype, 0);
}
}  // namespace

void CClassDataType::CollectVirtualMethods(std::vector<CFunction*>* list) const {
  for (const CDataType* base : bases)
    if (base->base_type) base->base_type->CollectVirtualMethods(list);
  for (CFunction* method : methods) {
    if (!method->virtual_marker) continue;
    bool replaced = false;
    for (CFunction*& entry : *list) {
      if (Overrides(method, entry)) {
        entry = method;
        replaced = true;
        break;
      }
    }
    if (!replaced) list->push_back(method);
  }
}

}  // namespace ardix
}  // namespace tarvix
