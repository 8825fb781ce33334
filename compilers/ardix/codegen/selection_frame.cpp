#include "codegen/selection_frame.h"

#include <memory>

#include "codegen/optimizer/goto_filters.h"
#include "codegen/instr_codes.h"
#include "codegen/instr_template.h"
#include "codegen/links/link_records.h"
#include "codegen/template_expansion.h"
#include "model/base_type.h"
#include "model/data_type.h"
#include "model/object_id.h"

namespace tarvix {
namespace ardix {

namespace {

// Family and form must match exactly. A width of 0 or a negative signedness in the row fits
// everything; the signedness of the result is not compared.
bool Holds(const SelectionCase& row, const SelectionKey& key, uint8_t family) {
  if (row.family != family || row.form != key.form) return false;
  if (row.left_width && row.left_width != key.left_width) return false;
  if (row.right_width && row.right_width != key.right_width) return false;
  if (row.left_signed >= 0 && bool(row.left_signed) != key.left_signed) return false;
  if (row.right_signed >= 0 && bool(row.right_signed) != key.right_signed) return false;
  if (row.result_width && row.result_width != key.result_width) return false;
  return true;
}

// One observer for the whole program, null for none. Expand calls it before the expansion, so it
// also hears of templates whose expansion then fails.
SelectionObserver g_observer = nullptr;

}  // namespace

void SetSelectionObserver(SelectionObserver observer) { g_observer = observer; }

// The first matching row wins, so a narrow row has to stand before a wider one of the same family.
// With exactly one constant operand the whole table is searched for that side's family before the
// general rows; with two constants or none, general rows alone count.
const InstrTemplate* FindCase(const CaseTable* table, const SelectionKey& key) {
  if (!table) return nullptr;
  uint8_t families[2] = {kFamilyGeneral, kFamilyGeneral};
  int tries = 1;
  if (key.left_const && !key.right_const) {
    families[0] = kFamilyLeftConst;
    tries = 2;
  } else if (key.right_const && !key.left_const) {
    families[0] = kFamilyRightConst;
    tries = 2;
  }
  for (int t = 0; t < tries; ++t)
    for (size_t i = 0; i < table->count; ++i)
      if (Holds(table->rows[i], key, families[t])) return table->rows[i].chosen;
  return nullptr;
}

// Reads the low bits as a number of that width: 0xFF at 8 bits is -1 signed and 255 unsigned.
// Widths up to 0 or from 64 on return the value unchanged, which also keeps the shifts within
// range.
int64_t AtWidth(int64_t value, int bits, bool is_signed) {
  if (bits <= 0 || bits >= 64) return value;
  uint64_t mask = (uint64_t(1) << bits) - 1;
  uint64_t v = uint64_t(value) & mask;
  if (is_signed && (v >> (bits - 1)) & 1) v |= ~mask;
  return int64_t(v);
}

int64_t ConstAtWidth(const COperand* constant) {
  return AtWidth(constant->GetConstValue(), constant->GetBitSize(), constant->IsSigned());
}

// `left` must point to an operand pointer, while `right` may be null for a single operand. The
// common types are taken now because widening would change the operands they derive from.
SelectionFrame::SelectionFrame(COperation* operation, COperand** left, COperand** right,
                               COpResult* result, COperand** written, int32_t file_id,
                               uint16_t line)
    : operation_(operation), result_(result), written_(written), file_id_(file_id), line_(line) {
  left_.slot = left;
  right_.slot = right;
  if (right && *right) {
    if (*left) c_common_ = CommonIntegerType(*left, *right);
    c_right_ = CommonIntegerType(*right, *right);
  }
}

// Undoes the widening in reverse order. The frame owns the widened operand and deletes it, so no
// pointer to it may outlive the frame; the caller's original returns to the slot.
SelectionFrame::~SelectionFrame() {
  for (Slot* s : {&right_, &left_}) {
    if (s->saved) {
      delete *s->slot;
      *s->slot = s->saved;
    }
    // Separate from the swap above, as Widen overwrites a constant's value in place.
    if (s->retyped) {
      s->retyped->data_type = s->old_type;
      s->retyped->value = s->old_value;
    }
  }
}

bool SelectionFrame::ResultUndecided() const {
  return result_ && result_->kind == kResultFromOperands;
}

void SelectionFrame::Widen(Slot* s) {
  if (!s->slot || !*s->slot || (*s->slot)->GetBitSize() == 32) return;
  COperand* narrow = *s->slot;
  if (narrow->kind == kOperandConst) {
    // The 32-bit form holds the value the narrow type gives the constant,
    // not bits a constructor left above it.
    s->retyped = narrow;
    s->old_type = narrow->data_type;
    s->old_value = narrow->value;
    // Must run while the constant still has its narrow type: 0x1FF as an unsigned 8-bit constant
    // becomes 0xFF.
    narrow->value = ConstAtWidth(narrow);
  }
  WidenOperandTo32Bits(s->slot, &s->saved, &s->temp, file_id_, line_);
}

// One 32-bit operand or a typed 32-bit result is enough to widen both sides; Widen passes over the
// side that is 32 bits already. An 8-bit and a 16-bit operand with a narrower result stay as they
// are.
void SelectionFrame::WidenFor32Bits() {
  bool wide = (*left_.slot && (*left_.slot)->GetBitSize() == 32) ||
              (right_.slot && *right_.slot && (*right_.slot)->GetBitSize() == 32) ||
              (result_ && result_->kind == kResultTyped && result_->GetBitSize() == 32);
  if (!wide) return;
  Widen(&left_);
  Widen(&right_);
}

SelectionKey SelectionFrame::Key() const {
  SelectionKey key;
  if (result_) {
    key.form = result_->kind == kResultCondition ? ResultForm::kCondition : ResultForm::kValue;
    // Other kinds of result leave the width and signedness at the key's defaults.
    if (result_->kind == kResultTyped) {
      key.result_width = result_->GetBitSize();
      key.result_signed = result_->data_type && result_->data_type->IsSigned();
    }
  }
  if (COperand* l = *left_.slot) {
    key.left_const = l->kind == kOperandConst;
    key.left_width = l->GetBitSize();
    key.left_signed = l->IsSigned();
  }
  if (right_.slot && *right_.slot) {
    COperand* r = *right_.slot;
    key.right_const = r->kind == kOperandConst;
    key.right_width = r->GetBitSize();
    key.right_signed = r->IsSigned();
  }
  return key;
}

// A condition known beforehand still goes through Expand, so the observer and the store to a
// widened destination apply to it as well.
COperand* SelectionFrame::ExpandCondition(bool holds) {
  return Expand(templates::FindTemplate(holds ? "AlwaysTrue" : "AlwaysFalse"));
}

COperand* SelectionFrame::FoldedValue(int64_t value) const {
  if (!result_) return nullptr;
  // Keeps the low 32 bits: 5 - 6 is stored as -1, the same bits as 0xFFFFFFFF.
  COperand* folded = NewConstOperand(int32_t(uint32_t(uint64_t(value))), result_->data_type, 0);
  // A value of C's long type stays a long for what follows, however small:
  // (0UL + 5) - 6 wraps at 32 bits.
  const CDataType* type = result_->data_type;
  if (folded && type && result_->pointer_level == 0 && type->GetKind() == kKindScalar &&
      type->GetBitSize() == 32 && type->GetBaseType() && !type->GetBaseType()->IsFloat())
    folded->written_type = result_->data_type;
  return folded;
}

COperand* SelectionFrame::FoldedArithmetic(int64_t value) const {
  return FoldedAsCType(value, c_common_);
}

// Uses the type of the right operand alone, where FoldedArithmetic uses the common type of both.
COperand* SelectionFrame::FoldedShift(int64_t value) const {
  return FoldedAsCType(value, c_right_);
}

COperand* SelectionFrame::FoldedAsCType(int64_t value, CDataType* c_type) const {
  COperand* folded = FoldedValue(value);
  // Typed by the result alone, (unsigned int)11 >> 1 held an unsigned
  // char and c ? (unsigned int)11 >> 1 : -5 became a negative int.
  if (!folded || folded->written_type || !c_type || result_->pointer_level != 0) return folded;
  const CDataType* type = folded->data_type;
  if (!type || type->GetKind() != kKindScalar || !type->GetBaseType() ||
      type->GetBaseType()->IsFloat())
    return folded;
  // The C type is noted when the result type is narrower, or equally wide with the other
  // signedness: an 8-bit result of a 16-bit C type gets it, a wider result keeps its own.
  if (type->GetBitSize() < c_type->GetBitSize() ||
      (type->GetBitSize() == c_type->GetBitSize() && type->IsSigned() != c_type->IsSigned()))
    folded->written_type = c_type;
  return folded;
}

// Compares slot addresses, not operands, so the written side is recognised even if both sides name
// the same variable. Null means that the destination was not widened.
COperand* SelectionFrame::WidenedDestination() const {
  if (!written_) return nullptr;
  for (const Slot* s : {&left_, &right_})
    if (s->slot == written_ && s->saved) return s->saved;
  return nullptr;
}

CVar* SelectionFrame::DestinationTemp() const {
  for (const Slot* s : {&left_, &right_})
    if (s->slot == written_ && s->saved) return s->temp;
  return nullptr;
}

// Fails if the original operand has no variable to store into.
bool SelectionFrame::WriteBack(COperand* code, const Slot& s) {
  if (!s.saved->GetVar()) return false;
  InstrList& list = code->list1;
  // A condition leaves by falling through and by its jumps to the two
  // targets: the destination gets its bytes on each of these paths.
  size_t from = list.size();
  // The copy is appended at the end first; RunOnEveryExit then takes the records from `from` on
  // and covers the jumps too.
  CopyTempToOperand(&list, s.saved, s.temp, file_id_, line_);
  RunOnEveryExit(&list, from, result_, file_id_, line_);
  return true;
}

// Returns null for a null template or a failed expansion; otherwise the caller receives the code.
COperand* SelectionFrame::Expand(const InstrTemplate* chosen) {
  if (!chosen) return nullptr;
  if (g_observer) g_observer(chosen);
  COperand* code =
      operation_->ExpandTemplate(chosen->records, chosen->count, file_id_, line_, 0);
  if (!code) return nullptr;
  // Only the operand the operation writes goes back: a variable that is
  // only read may have changed meanwhile (an interrupt), and a store would
  // lose that change.
  for (const Slot* s : {&left_, &right_}) {
    if (!s->saved || s->slot != written_) continue;
    if (!WriteBack(code, *s)) {
      // Code that leaves its result in the temporary would lose it, so the expansion is dropped as
      // a whole.
      delete code;
      return nullptr;
    }
  }
  return code;
}

}  // namespace ardix
}  // namespace tarvix
