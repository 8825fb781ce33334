// The state a control class keeps for each of its windows, apart from any
// window object (so every object of the handle sees it), under a lock: the
// messages that read and change it may come from several threads.
#pragma once

#include <map>
#include <mutex>
#include <utility>

#include "types.h"

namespace uilayer {

template <typename State>
class WindowStates {
 public:
  State Copy(HWND w) {
    std::lock_guard<std::mutex> g(mutex_);
    return states_[w];
  }
  // Runs f on the window's state under the lock and gives its result.
  template <typename F>
  auto Change(HWND w, F f) -> decltype(f(std::declval<State&>())) {
    std::lock_guard<std::mutex> g(mutex_);
    return f(states_[w]);
  }
  // The window's state taken out, for a window that goes: the caller drops
  // it after the lock (releasing what it owns may take other locks).
  State Take(HWND w) {
    State gone;
    std::lock_guard<std::mutex> g(mutex_);
    auto it = states_.find(w);
    if (it != states_.end()) {
      gone = std::move(it->second);
      states_.erase(it);
    }
    return gone;
  }

 private:
  std::mutex mutex_;
  std::map<HWND, State> states_;
};

}  // namespace uilayer
