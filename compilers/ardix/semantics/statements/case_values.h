// The values the labels of one switch statement have used. A label records
// each value as its low 32 bits, sign-extended; a range records every value
// between its bounds in rising order, kept here as runs so that a range of
// any length costs constant memory.
#pragma once

#include <cstdint>
#include <vector>

namespace tarvix {
namespace ardix {

class CaseValueSet {
 public:
  // The first value, in recording order, that lies in [low, high]; false
  // when there is none.
  bool FindFirstIn(int64_t low, int64_t high, int32_t* found) const;
  // Records every value from low to high (low <= high).
  void Record(int64_t low, int64_t high);

 private:
  struct Run {
    int32_t first;
    int32_t last;  // first <= last
  };
  std::vector<Run> runs_;  // in recording order
};

}  // namespace ardix
}  // namespace tarvix
