// The steps every template selector shares: the guard on an undecided
// result, the 32-bit widening of the operands, the case lookup, the
// hand-over to the expansion and the write-back of a widened destination.
// The frame is a scope guard: whichever way the selector returns, the
// operation holds its own operands again and the temporary operands are
// gone.
#pragma once

#include <cstdint>

#include "codegen/instr_template.h"
#include "codegen/operation.h"
#include "model/instruction.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {

// The shape of one operation, as the rows test it.
struct SelectionKey {
  ResultForm form = ResultForm::kNone;
  bool left_const = false;
  bool right_const = false;
  uint16_t left_width = 0;
  bool left_signed = false;
  uint16_t right_width = 0;
  bool right_signed = false;
  uint16_t result_width = 0;
  bool result_signed = false;
};

// The template of the first row that holds for `key`; null when none does.
// A key with one constant operand takes the rows of its family first, then
// the general rows; a key with two constants takes the general rows only
// (the fold serves the widths of the general family).
const InstrTemplate* FindCase(const CaseTable* table, const SelectionKey& key);

// A constant's value at its own width, extended by its own signedness (a
// constructor may have stored a value wider than its type).
int64_t ConstAtWidth(const COperand* constant);
// `value` cut to `bits` and extended by `is_signed`.
int64_t AtWidth(int64_t value, int bits, bool is_signed);

// Tests watch which template each expansion of a selector used.
using SelectionObserver = void (*)(const InstrTemplate* chosen);
void SetSelectionObserver(SelectionObserver observer);

class SelectionFrame {
 public:
  // `right` is null for a one-operand operation; `written` is the slot the
  // operation writes (the destination of an assignment), or null.
  SelectionFrame(COperation* operation, COperand** left, COperand** right, COpResult* result,
                 COperand** written, int32_t file_id, uint16_t line);
  ~SelectionFrame();
  SelectionFrame(const SelectionFrame&) = delete;
  SelectionFrame& operator=(const SelectionFrame&) = delete;

  // Step 1: a result whose type the operation was to decide gets no code.
  bool ResultUndecided() const;
  // Step 2: when any part is 32 bits wide, every narrower operand becomes
  // 32 bits wide.
  void WidenFor32Bits();
  // The widths, signs and constness after widening.
  SelectionKey Key() const;

  // The decided condition (a one-record template) through the expansion.
  COperand* ExpandCondition(bool holds);
  // A folded value of the result's type.
  COperand* FoldedValue(int64_t value) const;
  // A folded value of an arithmetic or bitwise operation, or of a shift:
  // as FoldedValue, and it keeps C's type of the operation (the operands'
  // usual conversions; for a shift the shifted operand's promotion) where
  // the result's type says another, so that what meets the constant later
  // (a ?: arm's common type, a comparison, '/') sees that type.
  COperand* FoldedArithmetic(int64_t value) const;
  COperand* FoldedShift(int64_t value) const;
  // Steps 7 to 9: the expansion, then the write-back of a widened
  // destination on every path out of the code; null when the expansion
  // fails or a widened destination is no variable.
  COperand* Expand(const InstrTemplate* chosen);

  // The narrow destination that a widening replaced, or null.
  COperand* WidenedDestination() const;
  // The 32-bit temporary of a widened destination.
  CVar* DestinationTemp() const;

 private:
  struct Slot {
    COperand** slot = nullptr;
    COperand* saved = nullptr;   // the narrow operand a temporary replaced
    CVar* temp = nullptr;
    COperand* retyped = nullptr; // a constant that got the 32-bit type
    CDataType* old_type = nullptr;
    int64_t old_value = 0;
  };
  void Widen(Slot* s);
  bool WriteBack(COperand* code, const Slot& s);
  COperand* FoldedAsCType(int64_t value, CDataType* c_type) const;

  COperation* operation_;
  Slot left_;
  Slot right_;
  COpResult* result_;
  COperand** written_;
  int32_t file_id_;
  uint16_t line_;
  // C's types of the operation, taken before any widening: of both
  // operands, and of the right (the shifted) one alone.
  CDataType* c_common_ = nullptr;
  CDataType* c_right_ = nullptr;
};

}  // namespace ardix
}  // namespace tarvix
