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

ScopedWholeClone::ScopedWholeClone() : saved_(t_whole_clone) { t_whole_clone = this; }
ScopedWholeClone::~ScopedWholeClone() { t_whole_clone = saved_; }
bool IsWholeClone() { return t_whole_clone != nullptr; }

std::shared_ptr<void> WholeCloneCopy(const void* source) {
  if (!t_whole_clone) return nullptr;
  auto found = t_whole_clone->copies_.find(source);
  return found == t_whole_clone->copies_.end() ? nullptr : found->second;
}

void RecordWholeClone(const void* source, std::shared_ptr<void> copy) {
  if (t_whole_clone) t_whole_clone->copies_[source] = std::move(copy);
}

}  // namespace halcyra
}  // namespace tarvix
