/*
 * Answers the questions a rewrite rule asks before it changes a record list: which byte a constant
 * supplies, which variable an operand id means, and whether a use or a label name remains
 * elsewhere. The list queries scan linearly and change nothing; only EraseRecords alters a list.
 * Positions are plain indices, so those behind an erased record are stale afterwards.
 */
#include "codegen/optimizer/optimizer_records.h"

#include <algorithm>
#include <vector>

#include "codegen/instr_codes.h"
#include "codegen/optimizer/state_liveness.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

uint8_t SelectedByte(const SInstr& r) {
  // Keeps the shift below 32 bits. For operand 0x1234, index 1 gives 0x12 and index 4 gives 0.
  if (r.byte_index >= 4) return 0;
  return uint8_t(r.operand >> (8 * r.byte_index));
}

int SingleBit(uint8_t value, bool cleared) {
  // The cast drops the high ones that integer promotion puts into ~value; with them no comparison
  // could match. A cleared mask 0xF7 becomes 0x08, so the answer is 3.
  uint8_t bits = cleared ? uint8_t(~value) : value;
  for (int b = 0; b < 8; ++b)
    if (bits == (1u << b)) return b;
  return -1;
}

CVar* FindScopeVar(uint32_t id) {
  if (!IsVariableOperand(id)) return nullptr;
  CScope* scope = CurrentScope();
  return scope ? scope->FindVarById(id, true) : nullptr;
}

CVar* FindUnitVar(uint32_t id) {
  if (!IsVariableOperand(id)) return nullptr;
  CGlobalScope* global = GlobalScope();
  CVar* var = global ? global->FindVarById(id, false) : nullptr;
  return var ? var : FindScopeVar(id);
}

bool IsVolatileVar(const CVar* var) { return var && (var->attributes & kVarAttrBit3); }

bool HasSteppingRegisters() { return !MidRangeCore(); }

bool IsSteppingRegister(uint32_t operand) {
  return operand == kRegPOSTINC0 || operand == kRegPOSTDEC0 || operand == kRegPREINC0 ||
         operand == kRegPOSTINC1 || operand == kRegPOSTDEC1 || operand == kRegPREINC1 ||
         operand == kRegPOSTINC2 || operand == kRegPOSTDEC2;
}

bool IsIndirectRegister(uint32_t operand) {
  return operand == kRegINDF0 || operand == kRegINDF1 || operand == kRegINDF2 ||
         IsSteppingRegister(operand);
}

bool IsVolatileOperand(uint32_t operand) {
  // A plain INDF operand answers false: it is no stepping register, and the look-up gives null for
  // registers.
  return IsSteppingRegister(operand) || IsVolatileVar(FindUnitVar(operand));
}

bool UsedOutside(const InstrList& list, uint32_t id, int byte, size_t first, size_t last) {
  for (size_t i = 0; i < list.size(); ++i) {
    // Both ends are inclusive, so a rule passes its own first and last record.
    if (i >= first && i <= last) continue;
    if (IsUseOf(list[i], id) && (byte < 0 || list[i].byte_index == uint16_t(byte))) return true;
  }
  return false;
}

void UpdateOptimizationSwitch(const SInstr& r, bool* off) {
  // Other records leave the state alone, so a scan must pass every record from the first or it
  // misses a marker.
  if (r.code == DBG_OPTIMIZATION) *off = IsOptimizationOffMarker(r);
}

void EraseRecords(InstrList* list, std::initializer_list<size_t> positions) {
  std::vector<size_t> sorted(positions);
  std::sort(sorted.begin(), sorted.end());
  // A position given twice would otherwise remove its neighbour too.
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  // Erasing from the back keeps the smaller positions valid.
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(*it));
}

bool LabelIsNamed(const InstrList& list, uint32_t label, size_t ignore_a, size_t ignore_b) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (i == ignore_a || i == ignore_b) continue;
    const SInstr& r = list[i];
    uint32_t target = 0;
    if (GetJumpTarget(r, &target) && target == label) return true;
    bool pending = r.code == INSTR_GOTO_UNRESOLVED ||
                   (r.code >= INSTR_BC_UNRESOLVED && r.code <= INSTR_BZ_UNRESOLVED);
    if (pending && (r.operand == label || r.extra == label)) return true;
  }
  return false;
}

}  // namespace ardix
}  // namespace tarvix
