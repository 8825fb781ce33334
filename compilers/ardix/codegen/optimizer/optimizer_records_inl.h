// Inline parts of optimizer_records.h.
#pragma once

#include "codegen/instr_codes.h"

namespace tarvix {
namespace ardix {

inline bool IsUseOf(const SInstr& r, uint32_t id) {
  return r.kind == kRecordRegister && r.operand == id && HasDataOperand(r.code);
}

inline void UpdateSkipShadow(const SInstr& r, bool* shadow) {
  if (!IsPseudoCode(r.code)) *shadow = IsSkipCode(r.code);
}

}  // namespace ardix
}  // namespace tarvix
