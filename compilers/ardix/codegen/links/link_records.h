// What the operator links share: a record list they build themselves and
// expand like a selector's template, and the tests on their operands.
#pragma once

#include <cstdint>
#include <memory>

#include "codegen/instr_codes.h"
#include "codegen/operation.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {

class LinkRecords {
 public:
  LinkRecords() = default;
  LinkRecords(const LinkRecords&) = delete;
  LinkRecords& operator=(const LinkRecords&) = delete;
  ~LinkRecords() { FreeInstrRecords(&array_); }

  // A record on byte `byte` of the operand `selector` (0: none), with its
  // bit or jump target.
  void Add(uint32_t code, uint32_t selector = kSelectNone, int byte = 0,
           uint32_t bit_or_target = 0) {
    AppendInstrRecord(&array_, code, selector, int16_t(byte), bit_or_target);
  }
  // A record with a literal value.
  void AddLiteral(uint32_t code, uint32_t value) {
    AppendInstrRecordFlag(&array_, code, kRecordConstant, value, 0, 0);
  }
  // A record on byte `byte` of a literal value.
  void AddLiteralByte(uint32_t code, uint32_t value, int byte) {
    AppendInstrRecordFlag(&array_, code, kRecordConstant, value, int16_t(byte), 0);
  }
  // A record on byte `byte` of a variable or special register.
  void AddRegister(uint32_t code, uint32_t id, int byte = 0) {
    AppendInstrRecordFlag(&array_, code, kRecordRegister, id, int16_t(byte), 0);
  }
  void AddLabel(uint32_t label) { AppendInstrRecord(&array_, INSTR_LABEL, label, 0, 0); }
  uint16_t Count() const { return array_.count; }
  // The records through the operation's expansion; null for an empty list.
  COperand* Expand(COperation* operation, int32_t file_id, uint16_t line) const {
    if (!array_.count) return nullptr;
    return operation->ExpandTemplate(array_.records, array_.count, file_id, line, 0);
  }

 private:
  SInstrArray array_;
};

// Toggles bit variable `selector`: btg in set A; set B keeps to the
// instructions of the 14-bit cores, which have none, so there the bit is
// tested and cleared or set.
void AddBitToggle(LinkRecords* r, uint32_t selector);

// Skips the next record when byte `byte` of `selector` is 0: tstfsz in set
// A; in set B, which has none, the byte is tested (Z changes) and Z skips.
void AddSkipIfZero(LinkRecords* r, uint32_t selector, int byte);

// A variable of one bit (bit, bool).
inline bool IsBitVariable(const COperand* op) {
  return op && op->kind == kOperandVar && op->GetBitSize() == 1;
}
inline bool IsConstant(const COperand* op) { return op && op->kind == kOperandConst; }
inline bool IsVarOrCode(const COperand* op) {
  return op && (op->kind == kOperandVar || op->kind == kOperandCode);
}
// Bytes of an operand (one for a bit) and of a result.
inline int OperandBytes(const COperand* op) { return (op->GetBitSize() + 7) / 8; }
inline int ResultBytes(const COpResult* result) { return (result->GetBitSize() + 7) / 8; }

// The width and signedness C computes an operand with: a constant's
// written type (its literal's or its cast's) where it has one; the
// operand's own type otherwise (a constant the compiler made is typed by
// what made it).
struct CArithType {
  int bits;
  bool is_signed;
};
CArithType CArithmeticType(const COperand* op);

// The type C computes `left op right` in (an arithmetic or bitwise
// operator) when a constant of them is written wider than both operands
// are held: 0xFFFEUL or (long)5 makes the operation a long one, however
// few bytes the value takes, so 0xFFFEUL + u carries into bit 16. Null
// otherwise (the operands' own widths then decide), for pointers, floating
// values and BASIC.
CDataType* WrittenWiderType(const COperand* left, const COperand* right);

// Whether C computes `left op right` (an arithmetic operator) signed: the
// operand of the greater rank decides once chars are promoted to int, and
// of one rank the unsigned one wins, so unsigned long + int and unsigned
// int + signed char are unsigned while unsigned char + int is an int.
// `otherwise` for pointers, floating values and BASIC.
bool ArithmeticResultSigned(const COperand* left, const COperand* right, bool otherwise);

// C's common type of two plain integers of C (chars promote to int, the
// wider operand decides, of one width the unsigned one), which the arms of
// `c ? a : b` are converted to; null for pointers, floating values and
// BASIC.
CDataType* CommonIntegerType(const COperand* left, const COperand* right);

// The type a ?: of two plain integers of C holds its value in: `chosen`
// (the type the arms' widths pick) where it takes the value C's common
// type of the arms gives each arm, else that common type. Arms that both
// promote to int need only a type holding the values of both (c ? 7 : sc
// with a signed char sc is an int: an unsigned char would drop the sign);
// an unsigned or a long common type is needed as it is (c ? si : ui is
// unsigned, whichever arm comes first).
CDataType* ConditionalValueType(const COperand* on_true, const COperand* on_false,
                                CDataType* chosen);

// Byte `i` of a constant's value at its own width, extended by its sign.
uint32_t ConstByte(const COperand* constant, int i);
// The byte a literal record loads (0 beyond a 32-bit value).
inline uint32_t LiteralByte(const SInstr& record) {
  return record.byte_index < 4 ? (record.operand >> (8 * record.byte_index)) & 0xFF : 0;
}

// "error swapping operands" at the operation's source position.
void ReportSwapError(int32_t file_id, uint16_t line);

// The result type of '&', '|' and '^' when the operation decides it (the
// wider operand's type where it holds every value C's result can take,
// else C's common type; an unsigned char for two bits), and a plain number
// for a pointer-typed result of two constants.
void TypeBitwiseResult(const COperand* left, const COperand* right, COpResult* result,
                       bool is_and = false);

// Two constants wanted as a pointer: the pointer-sized unsigned integer.
void TypeConstantPointerResult(const COperand* l, const COperand* r, COpResult* result);

// What the constructors of '&=', '|=' and '^=' settle: the destination is
// written, a wider source is read at the destination's width, and a result
// whose type the operation decides takes the destination's.
void SettleCompoundOperands(COperand* source, COperand* destination, COpResult* result);

// The end of a compound assignment whose records changed `destination` in
// place: nothing more without a result (an empty code operand when no
// record was needed), a test of the destination for a condition, its copy,
// extended by its sign, for a value. The records are expanded.
COperand* FinishInPlace(LinkRecords* r, COperation* operation, const COperand* destination,
                        const COpResult* result, int32_t file_id, uint16_t line);

// A byte temporary of the current scope holding `bit` (0 or 1), with the
// code that copies it; null when it cannot be made.
std::unique_ptr<COperand> BitInByte(COperand* bit, int32_t file_id, uint16_t line);

// The element size in bytes of a pointer to elements wider than a byte, or
// 0 for any other operand.
int WideElementBytes(const COperand* op);
// A constant index times the element size: 32-bit product, sign-extended,
// typed by its value.
void ScaleConstantIndex(COperand* index, int element_bytes);
// A variable index times the element size, through '*' into the array-index
// type; null when the product cannot be made.
std::unique_ptr<COperand> ScaledIndex(COperand* index, int element_bytes, int32_t file_id,
                                      uint16_t line);

// A compound step of a pointer destination (p += i, p -= i) moves by whole
// elements, with 8-bit data pointers too (a byte step would leave the
// pointer between elements): a constant is scaled in place and `plain`
// generates, a variable is multiplied by the element size first and the
// `Step` operation adds or takes off the product. Anything else is `plain`.
template <typename Step, typename Plain>
COperand* StepByElements(COperand* left, COperand* right, COpResult* result, bool order_flag,
                         int32_t file_id, uint16_t line, Plain plain) {
  if (right && left && right->pointer_level != left->pointer_level) {
    if (int size = WideElementBytes(right)) {
      if (IsConstant(left)) {
        ScaleConstantIndex(left, size);
        return plain();
      }
      std::unique_ptr<COperand> product = ScaledIndex(left, size, file_id, line);
      if (!product) return nullptr;
      Step step(product.get(), right, result, order_flag);
      return step.generate(file_id, line);
    }
  }
  return plain();
}

}  // namespace ardix
}  // namespace tarvix
