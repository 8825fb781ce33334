#include "semantics/statements/case_values.h"

#include <algorithm>
#include <limits>

namespace tarvix {
namespace ardix {

bool CaseValueSet::FindFirstIn(int64_t low, int64_t high, int32_t* found) const {
  for (const Run& run : runs_) {
    int64_t from = std::max<int64_t>(run.first, low);
    int64_t to = std::min<int64_t>(run.last, high);
    if (from <= to) {
      *found = int32_t(from);
      return true;
    }
  }
  return false;
}

void CaseValueSet::Record(int64_t low, int64_t high) {
  constexpr int64_t kValues = int64_t(1) << 32;
  int32_t start = int32_t(uint32_t(uint64_t(low)));
  // Past 2^32 values every 32-bit value has been recorded; later ones add
  // nothing the search could find first.
  uint64_t count = uint64_t(high - low) + 1;
  if (count >= uint64_t(kValues)) {
    runs_.push_back({start, std::numeric_limits<int32_t>::max()});
    if (start != std::numeric_limits<int32_t>::min())
      runs_.push_back({std::numeric_limits<int32_t>::min(), int32_t(start - 1)});
    return;
  }
  // The low 32 bits rise with the value until they wrap past the largest
  // signed value.
  int64_t room = int64_t(std::numeric_limits<int32_t>::max()) - start + 1;
  if (int64_t(count) <= room) {
    runs_.push_back({start, int32_t(start + int64_t(count) - 1)});
    return;
  }
  runs_.push_back({start, std::numeric_limits<int32_t>::max()});
  runs_.push_back({std::numeric_limits<int32_t>::min(),
                   int32_t(std::numeric_limits<int32_t>::min() + (int64_t(count) - room) - 1)});
}

}  // namespace ardix
}  // namespace tarvix
