/*
 * Implements jump labels, the label group of a control structure and the lookup of labels by id. A
 * label's positions and a group's members are guarded by the object's own lock, while the active
 * flag and use count are atomics. RegisterLabel files a label by id in one process-wide sorted
 * list, and FindRegisteredLabel hands back an owning pointer if the label still lives. A
 * registered label therefore needs an owner elsewhere.
 */
#include "ir/label.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

namespace tarvix {
namespace halcyra {

namespace {

// An entry stays after its label is gone and then answers null; the order by id is what the binary
// searches rely on.
struct Registry {
  std::shared_mutex lock;
  std::vector<std::pair<uint32_t, std::weak_ptr<CLabel>>> entries;  // sorted by id
};
// Built on first use, which the language makes thread-safe, so it also works during static
// initialisation.
Registry& LabelRegistry() {
  static Registry registry;
  return registry;
}

using Shared = std::shared_lock<std::shared_mutex>;
using Unique = std::unique_lock<std::shared_mutex>;

using FieldShared = std::shared_lock<ObjectLock>;
using FieldUnique = std::unique_lock<ObjectLock>;

// The setters of a label group take its lock exclusively, the getters
// shared, and nothing else is taken under it.
void Store(ObjectLock& lock, std::shared_ptr<CLabel>* field, std::shared_ptr<CLabel> label) {
  FieldUnique hold(lock);
  *field = std::move(label);
}
std::shared_ptr<CLabel> Load(ObjectLock& lock, const std::shared_ptr<CLabel>& field) {
  FieldShared hold(lock);
  // The copy is made before the lock is released, so the caller's label outlives a later Set or
  // Clear.
  return field;
}

}  // namespace

CLabel::CLabel() : CNamedObject(std::string()) {}
CLabel::CLabel(const std::string& name) : CNamedObject(name) {}

std::shared_ptr<CLabel> CLabel::CopyConstruct(const CLabel& source) {
  // The cast selects the private constructor, as the atomics leave CLabel without a usable copy
  // constructor. That constructor being private also rules out make_shared.
  std::shared_ptr<CLabel> copy(new CLabel(static_cast<const CNamedObject&>(source)));
  copy->set_active(source.is_active());
  // The copy is not shared yet, so its fields are written without its lock. The source is read in
  // several separately locked steps and must not change meanwhile if the values are to belong
  // together.
  copy->reference_file_ = source.GetReferenceFile();
  copy->reference_line_ = source.GetReferenceLine();
  // The result can be ignored: an undefined source hands over 0xFFFF and 0, which leaves the copy
  // undefined too.
  source.GetAddress(&copy->definition_file_, &copy->definition_line_);
  copy->use_count_.store(source.GetUseCount());
  return copy;
}

bool CLabel::GetAddress(uint32_t* file, uint16_t* line) const {
  FieldShared hold(lock_);
  if (file) *file = definition_file_;
  if (line) *line = definition_line_;
  // The file alone decides, whatever the line holds.
  return definition_file_ != kLabelNotDefined;
}

// File and line change under one hold, so GetAddress never pairs a new file with an old line.
void CLabel::SetAddress(uint32_t file, uint16_t line) {
  FieldUnique hold(lock_);
  definition_file_ = file;
  definition_line_ = line;
}

// Overwrites an earlier reference; keeping the first one is up to the caller.
void CLabel::SetReference(uint32_t file, uint16_t line) {
  FieldUnique hold(lock_);
  reference_file_ = file;
  reference_line_ = line;
}

uint32_t CLabel::GetReferenceFile() const {
  FieldShared hold(lock_);
  return reference_file_;
}

uint16_t CLabel::GetReferenceLine() const {
  FieldShared hold(lock_);
  return reference_line_;
}

// The count has 16 bits and wraps from 65535 to 0.
uint32_t CLabel::Reference() {
  use_count_.fetch_add(1);
  return get_id();
}

// A null label is accepted and empties the member, as in the other setters.
void CLabelGroup::SetStart(std::shared_ptr<CLabel> label) {
  Store(lock_, &start_, std::move(label));
}
std::shared_ptr<CLabel> CLabelGroup::GetStart() const { return Load(lock_, start_); }
void CLabelGroup::SetTrue(std::shared_ptr<CLabel> label) {
  Store(lock_, &true_, std::move(label));
}
std::shared_ptr<CLabel> CLabelGroup::GetTrue() const { return Load(lock_, true_); }
void CLabelGroup::SetFalse(std::shared_ptr<CLabel> label) {
  Store(lock_, &false_, std::move(label));
}
std::shared_ptr<CLabel> CLabelGroup::GetFalse() const { return Load(lock_, false_); }
void CLabelGroup::SetEnd(std::shared_ptr<CLabel> label) {
  Store(lock_, &end_, std::move(label));
}
std::shared_ptr<CLabel> CLabelGroup::GetEnd() const { return Load(lock_, end_); }

// All four go under one hold, so IsEmpty cannot see a half-cleared group.
void CLabelGroup::Clear() {
  FieldUnique hold(lock_);
  start_.reset();
  true_.reset();
  false_.reset();
  end_.reset();
}

bool CLabelGroup::IsEmpty() const {
  FieldShared hold(lock_);
  return !start_ && !true_ && !false_ && !end_;
}

void RegisterLabel(const std::shared_ptr<CLabel>& label) {
  if (!label) return;
  Registry& registry = LabelRegistry();
  uint32_t id = label->get_id();
  Unique hold(registry.lock);
  auto& entries = registry.entries;
  auto it = std::lower_bound(entries.begin(), entries.end(), id,
                             [](const auto& entry, uint32_t key) { return entry.first < key; });
  // An id already present gets the new label in place. Otherwise inserting at the found spot keeps
  // the order: with 3, 7 and 9 stored, 8 goes in before 9.
  if (it != entries.end() && it->first == id)
    it->second = label;
  else
    entries.insert(it, {id, label});
}

std::shared_ptr<CLabel> FindRegisteredLabel(uint32_t id) {
  Registry& registry = LabelRegistry();
  Shared hold(registry.lock);
  const auto& entries = registry.entries;
  auto it = std::lower_bound(entries.begin(), entries.end(), id,
                             [](const auto& entry, uint32_t key) { return entry.first < key; });
  // The search stops at the first id not below the one wanted, so a larger id there means it was
  // never registered.
  if (it == entries.end() || it->first != id) return nullptr;
  return it->second.lock();
}

}  // namespace halcyra
}  // namespace tarvix
