/*
 * Keeps pointers to types and enumerations in list order, next to hash maps that lead from a name,
 * a text, a descriptor or an element to the entries having it. A map is filled by one walk over
 * the list at the first look-up that needs it. After that an append extends it, while an insertion
 * before the end drops it for the next look-up to rebuild. Since filling follows the list, a
 * result vector is in list order too. A returned pointer leads into a map, so it must not be kept
 * across a change of the list.
 */
#include "model/scope_lists.h"

#include "model/data_type.h"
#include "model/enum_type.h"

namespace tarvix {
namespace ardix {

// ---- Types -----------------------------------------------------------------

void TypeList::Index(CDataType* type) const {
  // A type without a base type gets no entry here, so Named does not give it, though WithText
  // still can.
  if (!type->base_type) return;
  for (const std::string& name : type->base_type->MatchedNames()) by_name_[name].push_back(type);
}

void TypeList::IndexText(CDataType* type) const {
  by_text_[type->GetText(0)].push_back(type);
  if (type->GetKind() == kKindEnum) by_enum_[type->GetEnumInfo()].push_back(type);
}

void TypeList::Drop() {
  named_ = false;
  by_name_.clear();
  texted_ = false;
  by_text_.clear();
  by_enum_.clear();
}

void TypeList::push_back(CDataType* type) {
  types_.push_back(type);
  if (named_) Index(type);
  if (texted_) IndexText(type);
}

void TypeList::insert(const_iterator at, const_iterator first, const_iterator last) {
  // Entries put before the end would belong between ones already indexed, which an append to the
  // maps cannot express.
  if (at != types_.end()) {
    types_.insert(at, first, last);
    Drop();
    return;
  }
  // The copy keeps the loop valid even if the range lies in types_ itself, whose iterators
  // push_back may invalidate.
  std::vector<CDataType*> added(first, last);
  for (CDataType* type : added) push_back(type);
}

// The type may be gone already: the index is made afresh.
TypeList::const_iterator TypeList::erase(const_iterator at) {
  Drop();
  return types_.erase(at);
}

void TypeList::clear() {
  types_.clear();
  Drop();
}

const std::vector<CDataType*>* TypeList::Named(const std::string& name) const {
  if (!named_) {
    for (CDataType* type : types_) Index(type);
    named_ = true;
  }
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : &it->second;
}

const std::vector<CDataType*>* TypeList::WithText(const std::string& text) const {
  if (!texted_) {
    for (CDataType* type : types_) IndexText(type);
    texted_ = true;
  }
  auto it = by_text_.find(text);
  return it == by_text_.end() ? nullptr : &it->second;
}

const std::vector<CDataType*>* TypeList::OfEnum(const CEnumInfo* descriptor) const {
  // One flag serves both maps, as IndexText fills them together: a WithText call also prepares
  // this look-up.
  if (!texted_) {
    for (CDataType* type : types_) IndexText(type);
    texted_ = true;
  }
  auto it = by_enum_.find(descriptor);
  return it == by_enum_.end() ? nullptr : &it->second;
}

// ---- Enumerations ----------------------------------------------------------

void EnumList::Index(CEnumInfo* info) const {
  for (const std::string& element : info->element_names) {
    std::vector<CEnumInfo*>& list = by_element_[element];
    // An element named twice in one enumeration lists it once.
    if (list.empty() || list.back() != info) list.push_back(info);
  }
}

void EnumList::Drop() {
  indexed_ = false;
  by_element_.clear();
}

void EnumList::push_back(CEnumInfo* info) {
  infos_.push_back(info);
  info->list = this;
  if (indexed_) Index(info);
}

void EnumList::insert(const_iterator at, const_iterator first, const_iterator last) {
  if (at != infos_.end()) {
    for (auto it = first; it != last; ++it) (*it)->list = this;
    infos_.insert(at, first, last);
    Drop();
    return;
  }
  std::vector<CEnumInfo*> added(first, last);
  for (CEnumInfo* info : added) push_back(info);
}

void EnumList::clear() {
  // An enumeration added to another list meanwhile points to that one and must keep doing so.
  for (CEnumInfo* info : infos_)
    if (info->list == this) info->list = nullptr;
  infos_.clear();
  // indexed_ may stay set: an empty map is the right index of an empty list, and later appends
  // extend it.
  by_element_.clear();
}

const std::vector<CEnumInfo*>* EnumList::WithElement(const std::string& element) const {
  if (!indexed_) {
    for (CEnumInfo* info : infos_) Index(info);
    indexed_ = true;
  }
  auto it = by_element_.find(element);
  return it == by_element_.end() ? nullptr : &it->second;
}

// The enumeration being declared is the last of its list: its elements go
// behind every other entry. Any other has its place in the middle.
void EnumList::ElementAdded(CEnumInfo* info, const std::string& element) {
  if (!indexed_) return;
  if (infos_.empty() || infos_.back() != info) {
    Drop();
    return;
  }
  std::vector<CEnumInfo*>& list = by_element_[element];
  if (list.empty() || list.back() != info) list.push_back(info);
}

}  // namespace ardix
}  // namespace tarvix
