// The type and enumeration lists of a scope, read like vectors, with the
// look-ups by name that a large scope (the global one of a long file)
// would otherwise answer by walking every entry. Every change goes through
// these members, and an enumeration tells its list of each element it
// gains, so the look-ups list what a walk of the entries would meet, in
// the same order.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace tarvix {
namespace ardix {

class CDataType;
struct CEnumInfo;

class TypeList {
 public:
  using const_iterator = std::vector<CDataType*>::const_iterator;

  TypeList() = default;
  TypeList(const TypeList&) = delete;
  TypeList& operator=(const TypeList&) = delete;

  operator const std::vector<CDataType*>&() const { return types_; }
  const_iterator begin() const { return types_.begin(); }
  const_iterator end() const { return types_.end(); }
  size_t size() const { return types_.size(); }
  bool empty() const { return types_.empty(); }
  CDataType* operator[](size_t i) const { return types_[i]; }
  CDataType* front() const { return types_.front(); }
  CDataType* back() const { return types_.back(); }

  void push_back(CDataType* type);
  void insert(const_iterator at, const_iterator first, const_iterator last);
  const_iterator erase(const_iterator at);
  void clear();

  // The listed types whose base type may match `name` at its own pointer
  // level (CBaseType::MatchedNames), in list order; null for none. A type
  // keeps the text it was listed with.
  const std::vector<CDataType*>* Named(const std::string& name) const;
  // The listed types whose GetText(0) is `text`, in list order; null for
  // none. A type's text is fixed once it is made (its base type, name and
  // pointer level are given at its making), so it is read once.
  const std::vector<CDataType*>* WithText(const std::string& text) const;
  // The listed enumeration types of the descriptor, in list order; null for
  // none.
  const std::vector<CDataType*>* OfEnum(const CEnumInfo* descriptor) const;

 private:
  void Index(CDataType* type) const;
  void IndexText(CDataType* type) const;
  void Drop();

  std::vector<CDataType*> types_;
  // Each made at its first look-up; dropped by any change but an append.
  mutable std::unordered_map<std::string, std::vector<CDataType*>> by_name_;
  mutable bool named_ = false;
  mutable std::unordered_map<std::string, std::vector<CDataType*>> by_text_;
  mutable std::unordered_map<const CEnumInfo*, std::vector<CDataType*>> by_enum_;
  mutable bool texted_ = false;
};

class EnumList {
 public:
  using const_iterator = std::vector<CEnumInfo*>::const_iterator;

  EnumList() = default;
  EnumList(const EnumList&) = delete;
  EnumList& operator=(const EnumList&) = delete;

  operator const std::vector<CEnumInfo*>&() const { return infos_; }
  bool operator==(const std::vector<CEnumInfo*>& other) const { return infos_ == other; }
  const_iterator begin() const { return infos_.begin(); }
  const_iterator end() const { return infos_.end(); }
  size_t size() const { return infos_.size(); }
  bool empty() const { return infos_.empty(); }
  CEnumInfo* operator[](size_t i) const { return infos_[i]; }

  // An enumeration belongs to one list at a time: the last it was added to.
  void push_back(CEnumInfo* info);
  void insert(const_iterator at, const_iterator first, const_iterator last);
  void clear();

  // The listed enumerations with an element `element`, in list order;
  // null for none.
  const std::vector<CEnumInfo*>* WithElement(const std::string& element) const;
  // Told by `info` of each element it gains (CEnumInfo::AddElement).
  void ElementAdded(CEnumInfo* info, const std::string& element);

 private:
  void Index(CEnumInfo* info) const;
  void Drop();

  std::vector<CEnumInfo*> infos_;
  // Made at the first look-up; dropped by any change but an append or an
  // element gained by the last enumeration.
  mutable std::unordered_map<std::string, std::vector<CEnumInfo*>> by_element_;
  mutable bool indexed_ = false;
};

}  // namespace ardix
}  // namespace tarvix
