// The struct family of base types: members, methods, bases, layout in bits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/base_type.h"
#include "model/var_container.h"

namespace tarvix {
namespace ardix {

class CDataType;
class CFunction;

class CStructDataType : public CBaseType {
 public:
  CStructDataType(uint32_t id, const std::string& name, CVarContainer* parent);

  uint16_t GetBitSize() const override;
  bool IsSigned() const override;
  uint16_t GetElementCount() const override;
  int GetKind() const override;
  bool CanHoldValue(int32_t value) const override;
  bool IsBool() const override;
  bool IsFloat() const override;
  bool IsString() const override;
  CFunction* FindMethodByName(const std::string& name,
                              std::vector<CFunction*>* list) const override;
  uint16_t GetMethodCount() const override;
  void SetComplete() override;
  bool IsComplete() const override;
  virtual uint16_t GetMemberOffsetByIndex(uint16_t index) const;
  virtual uint16_t GetMemberOffsetByName(const std::string& name) const;

  CVarContainer members;
  std::vector<CFunction*> methods;  // not owned
  bool complete = false;
  std::vector<CDataType*> bases;  // not owned

 protected:
  // Guards the size walk against a type that contains itself, directly or
  // through other types; reports the recursion once per size computation.
  bool EnterSizeWalk() const;
  void LeaveSizeWalk() const { in_size_walk_ = false; }
  // A size of 8 KiB or more is reported once per type and held at the limit.
  uint16_t CheckedSize(uint32_t bits) const;

 private:
  mutable bool in_size_walk_ = false;
  mutable bool size_reported_ = false;
};

class CUnionDataType : public CStructDataType {
 public:
  using CStructDataType::CStructDataType;
  uint16_t GetBitSize() const override;
  int GetKind() const override;
  uint16_t GetMemberOffsetByIndex(uint16_t index) const override;
  uint16_t GetMemberOffsetByName(const std::string& name) const override;
};

class CClassDataType : public CStructDataType {
 public:
  using CStructDataType::CStructDataType;
  int GetKind() const override;
  uint16_t GetVirtualAreaSize() const override;
  uint16_t GetHeaderSize() const override;
  void CollectVirtualMethods(std::vector<CFunction*>* list) const override;
};

}  // namespace ardix
}  // namespace tarvix
