/*
 * Models, by instruction code, what one record reads and writes of W, the flags and FSR0, and
 * decides from that whether a state is dead at a point in a list. GetStateEffect sorts out markers
 * and boundaries first, then collects effects from the code tables and the register operands.
 * StatesDeadFrom walks forward over these effects, and StatesDeadAtLabel starts the same walk
 * behind a label. A state wrongly called live only costs a rewrite, while one wrongly called dead
 * would change the program, so codes outside the model end the walk.
 */
#include "codegen/optimizer/state_liveness.h"

#include "codegen/instr_codes.h"
#include "codegen/optimizer/optimization_level.h"
#include "model/model_services.h"

namespace tarvix {
namespace ardix {

namespace {

bool In(uint32_t c, uint32_t first, uint32_t last) { return c >= first && c <= last; }

// Codes that set both Z and N from their result.
bool WritesZeroAndNegative(uint32_t c) {
  // Z and N share one state bit, so 104, which sets Z alone, is left out: counting it as a write
  // would hide a later read of N.
  return In(c, 96, 101) || c == 103 || c == 105 || c == 106 || In(c, 109, 113) || c == 127 ||
         c == 128 || c == 131 || In(c, 136, 141) || c == 160 || c == 161 || In(c, 163, 170) ||
         c == 192;
}

bool ReadsCarry(uint32_t c) {
  return c == INSTR_DAW || c == 97 || c == 98 || c == 112 || c == 113 || c == 127 || c == 128 || c == 136 ||
         c == 137 || c == 169 || c == 170;
}

bool WritesCarry(uint32_t c, uint8_t kind) {
  // The 14-bit cores step and negate without touching C (incf/decf set Z
  // only; a negation is comf then incf), where the PIC18 sets C from them.
  if (GetModelSettings().Pic16Build && (c == 105 || c == 106 || c == 131 || c == 167 || c == 168))
    return false;
  if (c == 167 || c == 168) return kind != kRecordConstant;  // literal forms are movlw
  return In(c, 97, 100) || c == 105 || c == 106 || c == 112 || c == 113 || c == 127 ||
         c == 128 || c == 131 || In(c, 136, 137) || c == 160 || c == 161 || c == 169 ||
         c == 170 || c == 192;
}

// File-register codes that only write their register, never read it.
bool OnlyWritesFile(uint32_t c) { return c == 102 || c == 104 || c == 130; }

bool IsJumpOrCall(const SInstr& r) {
  uint32_t label = 0;
  if (GetJumpTarget(r, &label)) return true;
  uint32_t c = r.code;
  return In(c, 16, 16) || In(c, 39, 47) || In(c, 193, 201) || c == 65 || c == 214 || c == 218 ||
         c == 0x2100 || c == 0x2101;
}

}  // namespace

bool IsOptimizationOffMarker(const SInstr& r) {
  if (r.code != DBG_OPTIMIZATION) return false;
  return r.operand == 0 || (r.operand == 0xFFFFFFFF && GetOptimizationLevel() == 0);
}

StateEffect GetStateEffect(const SInstr& r) {
  StateEffect e;
  uint32_t c = r.code;
  if (c == INSTR_SCOPE_OPEN || c == INSTR_SCOPE_CLOSE ||
      (c == DBG_OPTIMIZATION && !IsOptimizationOffMarker(r))) {
    e.passes = true;
    return e;
  }
  // Codes this scan does not model (raw data words, the enhanced 14-bit
  // core) count as boundaries too.
  bool unknown = (c >= 66 && c < 96) || c >= 0x2000;
  // Returns before effects are collected, since a boundary ends the scan whatever else the record
  // does.
  if (c == INSTR_LABEL || IsPseudoCode(c) || IsSkipCode(c) || IsJumpOrCall(r) || c < 64 ||
      unknown) {
    e.boundary = true;
    return e;
  }
  if (ReadsW(c) || c == INSTR_DAW) e.reads |= kStateW;
  if (WritesW(c) || c == INSTR_CLRW || c == INSTR_INDIRECT_BANK) e.writes |= kStateW;
  // With a constant operand these codes leave the flags alone; counted as a write, they would make
  // Z and N look dead too early.
  bool literal_form = r.kind == kRecordConstant && (c == 163 || c == 167 || c == 168);
  if (WritesZeroAndNegative(c) && !literal_form) e.writes |= kStateZN;
  if (ReadsCarry(c)) e.reads |= kStateC;
  if (WritesCarry(c, r.kind)) e.writes |= kStateC;
  if (c == INSTR_INDIRECT_BANK) {
    if (r.extra != 0) e.reads |= kStateFsr0;  // pointer through FSR0 possible
    e.writes |= kStateFsr0H;
  }
  if (c == INSTR_LFSR && r.byte_index == 0) e.writes |= kStateFsr0;

  auto touch_register = [&](uint32_t reg, bool write_only_code) {
    switch (reg) {
      case kRegSTATUS:
        // Setting or clearing C fixes it whatever it was. A bit operation on another STATUS bit
        // falls to the last branch and counts as a read of all the flags.
        if ((c == INSTR_SET_BIT || c == INSTR_CLR_BIT) && (r.extra & 7) == kStatusC) {
          e.writes |= kStateC;
        } else if (write_only_code) {
          e.writes |= kStateZN | kStateC;
        } else {
          e.reads |= kStateZN | kStateC;
        }
        break;
      case kRegINDF0:
      case kRegPOSTINC0:
      case kRegPOSTDEC0:
      case kRegPREINC0:
        e.reads |= kStateFsr0;
        break;
      case kRegFSR0L:
        // A step such as 105 builds on the old value, so it counts as a read here and not as a
        // write.
        if (write_only_code) e.writes |= kStateFsr0L;
        else e.reads |= kStateFsr0L;
        break;
      case kRegFSR0H:
        if (write_only_code) e.writes |= kStateFsr0H;
        else e.reads |= kStateFsr0H;
        break;
      default:
        break;
    }
  };
  if (r.kind == kRecordRegister && HasDataOperand(c)) touch_register(r.operand, OnlyWritesFile(c));
  if (c == INSTR_MEM1_TO_MEM2) {
    touch_register(r.operand, false);
    touch_register(r.operand2, true);
  }
  return e;
}

bool StatesDeadFrom(const InstrList& list, size_t position, unsigned states) {
  unsigned pending = states;
  for (size_t i = position; i < list.size() && pending; ++i) {
    StateEffect e = GetStateEffect(list[i]);
    if (e.passes) continue;
    // Reads are checked before writes are taken off, so 160, which does both to W, leaves W live.
    if (e.boundary || (e.reads & pending)) return false;
    pending &= ~e.writes;
  }
  return true;
}

bool StatesDeadAtLabel(const InstrList& list, uint32_t label, unsigned states) {
  // The scan starts one record behind the label, because the label itself is a boundary and would
  // make every state live.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].code == INSTR_LABEL && list[i].operand == label)
      return StatesDeadFrom(list, i + 1, states);
  return false;
}

}  // namespace ardix
}  // namespace tarvix
