#include "ir/id_fields.h"

namespace tarvix {
namespace halcyra {

namespace {

bool In(uint32_t code, uint32_t first, uint32_t last) { return code >= first && code <= last; }

// The first operand by its mode: a variable, a function, or no id at all.
void VisitFirstOperand(SInstr& record, const std::function<void(const SIdField&)>& visit) {
  if (record.kind == kModeVariable)
    visit(SIdField{EIdKind::kVariable, &record.operand, &record.byte_index});
  else if (record.kind == kModeFunctionPointer)
    visit(SIdField{EIdKind::kFunction, &record.operand, nullptr});
}

}  // namespace

void ForEachIdField(SInstr& record, const std::function<void(const SIdField&)>& visit) {
  const uint32_t c = record.code;
  if (c == 17 || In(c, 39, 47) || c == 272 || In(c, 280, 283)) {
    // Label placements and jumps to labels not resolved yet.
    visit(SIdField{EIdKind::kLabel, &record.operand, nullptr});
  } else if (c == 199 || In(c, 205, 213)) {
    // A goto or branch names its label unless it goes through a variable or
    // a function, or to an address (extra set).
    if (record.kind == kModeVariable || record.kind == kModeFunctionPointer)
      VisitFirstOperand(record, visit);
    else if (record.extra == 0)
      visit(SIdField{EIdKind::kLabel, &record.operand, nullptr});
  } else if (In(c, 193, 196) || In(c, 107, 108) || In(c, 116, 117)) {
    // Test a register and jump: the register, then the label in `extra`.
    VisitFirstOperand(record, visit);
    visit(SIdField{EIdKind::kLabel, &record.extra, nullptr});
  } else if (c == instr::DBG_CODE_DEP) {
    // The object the code depends on, whatever the mode.
    visit(SIdField{EIdKind::kObject, &record.operand, nullptr});
  } else if (c == instr::INSTR_LFSR) {
    // lfsr FSR, name+offset: the byte index is the FSR's number, and the
    // offset into the variable travels in `extra`.
    if (record.kind == kModeVariable)
      visit(SIdField{EIdKind::kVariable, &record.operand, nullptr, &record.extra});
  } else if (In(c, 3, 6) || c == 142) {
    // Two-register moves: the second operand names the destination.
    VisitFirstOperand(record, visit);
    visit(SIdField{EIdKind::kVariable, &record.operand2, &record.byte_index2});
  } else {
    VisitFirstOperand(record, visit);
  }
}

}  // namespace halcyra
}  // namespace tarvix
