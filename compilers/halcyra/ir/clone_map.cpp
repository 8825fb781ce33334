#include "ir/clone_map.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>

namespace tarvix {
namespace halcyra {

namespace {

thread_local ScopedWholeClone* t_whole_clone = nullptr;

using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;

Pairs::const_iterator LowerBound(const Pairs& pairs, uint32_t source) {
  return std::lower_bound(pairs.begin(), pairs.end(), source,
                          [](const std::pair<uint32_t, uint32_t>& p, uint32_t key) {
                            return p.first < key;
                          });
}

}  // namespace

void SCloneMap::Set(uint32_t source, uint32_t clone) {
  std::unique_lock<ObjectLock> hold(lock);
  auto it = pairs.begin() + (LowerBound(pairs, source) - pairs.cbegin());
  if (it != pairs.end() && it->first == source)
    it->second = clone;
  else
    pairs.insert(it, {source, clone});
}

bool SCloneMap::Find(uint32_t source, uint32_t* clone) const {
  std::shared_lock<ObjectLock> hold(lock);
  auto it = LowerBound(pairs, source);
  if (it == pairs.end() || it->first != source) return false;
  *clone = it->second;
  return true;
}

bool SCloneMap::FindSource(uint32_t clone, uint32_t* source) const {
  std::shared_lock<ObjectLock> hold(lock);
  for (const auto& p : pairs)
    if (p.second == clone) return *source = p.first, true;
  return false;
}

uint32_t SCloneMap::Map(uint32_t id) const {
  std::shared_lock<ObjectLock> hold(lock);
  auto it = LowerBound(pairs, id);
  return it != pairs.end() && it->first == id ? it->second : id;
}

ScopedWholeClone::ScopedWholeClone(size_t expected) : saved_(t_whole_clone) {
  copies_.reserve(expected);
  t_whole_clone = this;
}

ScopedWholeClone::ScopedWholeClone(const std::vector<const void*>* shared)
    : shared_(shared), shared_copies_(shared->size()), saved_(t_whole_clone) {
  t_whole_clone = this;
}

ScopedWholeClone::ScopedWholeClone(const SDeferredCopy& deferred)
    : ScopedWholeClone(deferred.shared.get()) {
  deferred_ = &deferred;
}

ScopedWholeClone::~ScopedWholeClone() { t_whole_clone = saved_; }

ScopedCloneUnits::ScopedCloneUnits(const void* scope) : whole_(t_whole_clone) {
  if (!whole_) return;
  saved_ = whole_->scope_;
  whole_->scope_ = scope;
}

ScopedCloneUnits::~ScopedCloneUnits() {
  if (whole_) whole_->scope_ = saved_;
}

const SDeferredCopy* WholeCloneDeferral() {
  return t_whole_clone ? t_whole_clone->deferred_ : nullptr;
}

std::vector<const void*> ScopedWholeClone::reached_again() const {
  std::vector<const void*> again = again_;
  std::sort(again.begin(), again.end());
  again.erase(std::unique(again.begin(), again.end()), again.end());
  return again;
}

bool IsWholeClone() { return t_whole_clone != nullptr; }

namespace {

// Where the copy of a remembered source is kept, or null.
std::shared_ptr<void>* SharedSlot(const std::vector<const void*>& shared,
                                  std::vector<std::shared_ptr<void>>& copies, const void* source) {
  auto found = std::lower_bound(shared.begin(), shared.end(), source);
  if (found == shared.end() || *found != source) return nullptr;
  return &copies[static_cast<size_t>(found - shared.begin())];
}

}  // namespace

std::shared_ptr<void> WholeCloneCopy(const void* source) {
  ScopedWholeClone* whole = t_whole_clone;
  if (!whole) return nullptr;
  if (whole->shared_) {
    std::shared_ptr<void>* slot = SharedSlot(*whole->shared_, whole->shared_copies_, source);
    return slot ? *slot : nullptr;
  }
  auto found = whole->copies_.find(source);
  if (found == whole->copies_.end()) return nullptr;
  whole->again_.push_back(source);
  if (found->second.scope != whole->scope_) whole->across_ = true;
  return found->second.copy;
}

void RecordWholeClone(const void* source, std::shared_ptr<void> copy) {
  ScopedWholeClone* whole = t_whole_clone;
  if (!whole) return;
  if (whole->shared_) {
    if (std::shared_ptr<void>* slot =
            SharedSlot(*whole->shared_, whole->shared_copies_, source))
      *slot = std::move(copy);
    return;
  }
  whole->copies_[source] = ScopedWholeClone::SCopy{std::move(copy), whole->scope_};
}

}  // namespace halcyra
}  // namespace tarvix
