// What the operator links share: a record list they build themselves and
// expand like a selector's template, and the tests on their operands.
#pragma once

#include <cstdint>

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

// "error swapping operands" at the operation's source position.
void ReportSwapError(int32_t file_id, uint16_t line);

}  // namespace ardix
}  // namespace tarvix
