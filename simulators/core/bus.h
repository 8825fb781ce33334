// Named signal buses between peripherals: a publisher hands a 32-bit value to
// every subscriber, but only when it differs from the last one published.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tarvix {
namespace sim {

// fn(context, extra, pointer to the value)
using BusFn = void (*)(void* context, int extra, int32_t* value);
struct BusSubscriber {
  void* context = nullptr;
  BusFn fn = nullptr;
  int extra = 0;
  // When set, the subscriber is called only while the byte is non-zero: it
  // clears it while the values would not interest it.
  const uint8_t* listening = nullptr;
  bool operator==(const BusSubscriber& o) const {
    return context == o.context && fn == o.fn && extra == o.extra;
  }
};

class CBus {
 public:
  explicit CBus(const std::string& name) : name_(name) {}
  const std::string& name() const { return name_; }
  int32_t last_value() const { return last_value_; }
  // Inline: most values a publisher hands on are the last one again.
  void Publish(int32_t value) {
    if (value != last_value_) PublishChanged(value);
  }
  // True when a subscriber would be called: one without a listening byte,
  // or one whose byte is set.
  bool Listened() const {
    for (const BusSubscriber& s : subscribers)
      if (!s.listening || *s.listening) return true;
    return false;
  }
  // Subscribers call it when their listening byte changes; the publisher's
  // watcher (if any) hears of it.
  void ListeningChanged() {
    if (listening_watcher.fn) {
      int32_t v = 0;
      listening_watcher.fn(listening_watcher.context, listening_watcher.extra, &v);
    }
  }

  BusSubscriber listening_watcher;
  int32_t publisher_count = 0;
  std::vector<BusSubscriber> subscribers;

 private:
  void PublishChanged(int32_t value);

  std::string name_;
  int32_t last_value_ = 0;
};

class CBusList {
 public:
  CBus* BusFind(const std::string& name) const;
  CBus* BusGetOrCreate(const std::string& name);
  CBus* BusSubscribe(const std::string& name, const BusSubscriber& s);
  CBus* BusOpen(const std::string& name);
  void BusRemove(const std::string& name);
  void Unsubscribe(const std::string& name, const BusSubscriber& s);
  void Close(const std::string& name);
  size_t size() const { return buses_.size(); }

 private:
  std::vector<std::unique_ptr<CBus>> buses_;
};

}  // namespace sim
}  // namespace tarvix
