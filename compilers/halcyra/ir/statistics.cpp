#include "ir/statistics.h"

namespace tarvix {
namespace halcyra {

void SLiveCounter::Add() {
  uint32_t now = current_.fetch_add(1) + 1;
  // Exact under concurrency: raise the maximum only past what it holds.
  uint32_t seen = maximum_.load();
  while (now > seen && !maximum_.compare_exchange_weak(seen, now)) {
  }
}

SLiveCounter& OperandStatistics() {
  static SLiveCounter counter;
  return counter;
}

SLiveCounter& OperationStatistics() {
  static SLiveCounter counter;
  return counter;
}

}  // namespace halcyra
}  // namespace tarvix
