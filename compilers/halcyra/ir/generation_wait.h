// The wait of a thread that finds an operation or operand in generation on
// another thread: it yields first, then sleeps in growing steps, and gives
// up after a limit instead of hanging.
#pragma once

#include <chrono>

namespace tarvix {
namespace halcyra {

// The default is far beyond any real generation.
void SetGenerationWaitLimit(std::chrono::milliseconds limit);

class SGenerationWait {
 public:
  SGenerationWait();
  void Pause();
  bool Expired() const { return std::chrono::steady_clock::now() > deadline_; }

 private:
  std::chrono::steady_clock::time_point deadline_;
  int rounds_ = 0;
  std::chrono::microseconds sleep_{20};
};

}  // namespace halcyra
}  // namespace tarvix
