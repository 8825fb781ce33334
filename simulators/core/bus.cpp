#include "bus.h"

#include <algorithm>

namespace tarvix {
namespace sim {

void CBus::PublishChanged(int32_t value) {
  last_value_ = value;
  // A subscriber may publish on another bus; index so growth elsewhere is harmless.
  for (size_t i = 0; i < subscribers.size(); ++i) {
    BusSubscriber s = subscribers[i];
    if (s.listening && !*s.listening) continue;
    int32_t v = value;
    s.fn(s.context, s.extra, &v);
  }
}

CBus* CBusList::BusFind(const std::string& name) const {
  for (const auto& b : buses_)
    if (b->name() == name) return b.get();
  return nullptr;
}

CBus* CBusList::BusGetOrCreate(const std::string& name) {
  if (CBus* b = BusFind(name)) return b;
  buses_.emplace_back(new CBus(name));
  return buses_.back().get();
}

CBus* CBusList::BusSubscribe(const std::string& name, const BusSubscriber& s) {
  CBus* b = BusGetOrCreate(name);
  b->subscribers.push_back(s);
  return b;
}

CBus* CBusList::BusOpen(const std::string& name) {
  CBus* b = BusGetOrCreate(name);
  ++b->publisher_count;
  return b;
}

void CBusList::BusRemove(const std::string& name) {
  for (auto it = buses_.begin(); it != buses_.end(); ++it) {
    if ((*it)->name() == name) {
      buses_.erase(it);
      return;
    }
  }
}

void CBusList::Unsubscribe(const std::string& name, const BusSubscriber& s) {
  CBus* b = BusFind(name);
  if (!b) return;
  auto it = std::find(b->subscribers.begin(), b->subscribers.end(), s);
  if (it != b->subscribers.end()) b->subscribers.erase(it);
  if (b->subscribers.empty() && b->publisher_count == 0) BusRemove(name);
}

void CBusList::Close(const std::string& name) {
  CBus* b = BusFind(name);
  if (!b) return;
  --b->publisher_count;
  if (b->publisher_count == 0 && b->subscribers.empty()) BusRemove(name);
}

}  // namespace sim
}  // namespace tarvix
