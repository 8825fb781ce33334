// The one object of a kind that the link in progress works with (its id
// map, its variable table, its register file): made on first use, made
// anew by Reset, and reached inline once made, since the passes ask for it
// on every step.
#pragma once

#include <memory>

namespace tarvix {
namespace linker {

template <typename T>
class LinkInstance {
 public:
  static T& Get() {
    T* made = current_;
    return made ? *made : Reset();
  }

  // A fresh object in place of the one before, which is gone.
  [[gnu::noinline]] static T& Reset() {
    T* fresh = new T;
    current_ = fresh;
    Held().reset(fresh);
    return *fresh;
  }

 private:
  static std::unique_ptr<T>& Held() {
    static std::unique_ptr<T> held;
    return held;
  }
  static inline T* current_ = nullptr;
};

}  // namespace linker
}  // namespace tarvix
