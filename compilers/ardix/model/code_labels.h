// The labels a function's code defines, gathered at the first question, so
// that a long function with many jumps is read once.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "model/function.h"

namespace tarvix {
namespace ardix {

class CCodeLabels {
 public:
  explicit CCodeLabels(const CFunction& function) : function_(function) {}
  bool Has(uint32_t id) {
    if (!gathered_) {
      for (const SInstr& r : function_.code)
        if (r.code == INSTR_LABEL) labels_.insert(r.operand);
      gathered_ = true;
    }
    return labels_.count(id) != 0;
  }

 private:
  const CFunction& function_;
  std::unordered_set<uint32_t> labels_;
  bool gathered_ = false;
};

}  // namespace ardix
}  // namespace tarvix
