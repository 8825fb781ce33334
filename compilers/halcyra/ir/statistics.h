// Counts of live objects that the driver prints after a run: operands and
// operations of the classes that take locks of their own.
#pragma once

#include <atomic>
#include <cstdint>

namespace tarvix {
namespace halcyra {

class SLiveCounter {
 public:
  void Add();
  void Remove() { current_.fetch_sub(1); }
  uint32_t current() const { return current_.load(); }
  uint32_t maximum() const { return maximum_.load(); }

 private:
  std::atomic<uint32_t> current_{0};
  std::atomic<uint32_t> maximum_{0};
};

// "max number of operands with mutexes: " and "max number of operations
// with mutexes: " of the driver's statistics.
SLiveCounter& OperandStatistics();
SLiveCounter& OperationStatistics();

}  // namespace halcyra
}  // namespace tarvix
