// The operation classes: one object per operator application in an
// expression tree. The translator builds it, calls `generate` once and
// destroys it; `generate` answers with a code operand holding all the code of
// the operands and of the operation, a folded constant, or null.
#pragma once

#include <cstdint>

#include "model/instruction.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {

class CDataType;
class CVar;

class COperation {
 public:
  COperation() = default;
  COperation(const COperation&) = delete;
  COperation& operator=(const COperation&) = delete;
  // Slot 0: an operation owns nothing, so there is nothing to free.
  virtual ~COperation();

  // Slot 1: the code of the operation at that source position.
  virtual COperand* generate(int32_t file_id, uint16_t line) = 0;
  // Slot 2: the last step of the expansion; hands the result back unchanged
  // unless an operator class rewrites it.
  virtual COperand* PrepareResult(COperand* result, int32_t file_id, uint16_t line);
  // Slot 3: expands a template (`count` records) into a new code operand;
  // null when it cannot. The fifth argument is not read.
  virtual COperand* ExpandTemplate(const SInstr* records, uint16_t count, int32_t file_id,
                                   uint16_t line, int unused = 0) = 0;

  // Binds one record to `operand` (null for records without one) and
  // appends zero or one record to `list`; false when it cannot be bound.
  bool InstantiateRecord(InstrList* list, SInstr record, COperand* operand, int32_t file_id,
                         uint16_t line);
  // Puts the lower bytes of a stacked destination back on the software
  // stack after the operation's code; true when it appended anything.
  bool PushStackedOperandBytes(COperand* result, COperand* operand, int32_t file_id,
                               uint16_t line);

  // Scratch temporaries of the selectors 4, 7 and 8; made by the expansion.
  CVar* temp_a = nullptr;
  CVar* temp_b = nullptr;
  CVar* temp_c = nullptr;
  COperation* self = this;
};

class C2OpOperation : public COperation {
 public:
  // A wanted value of type bit is produced as an unsigned byte.
  C2OpOperation(COperand* left, COperand* right, COpResult* result, bool order_flag);

  COperand* ExpandTemplate(const SInstr* records, uint16_t count, int32_t file_id, uint16_t line,
                           int unused = 0) override;

  // True: the right operand's code is placed before the left operand's.
  bool order_flag;
  // For '=' and the compound assignments the value.
  COperand* left;
  // For '=' and the compound assignments the destination.
  COperand* right;
  COpResult* result;  // may be absent
};

class C1OpOperation : public COperation {
 public:
  C1OpOperation(COperand* operand, COpResult* result);

  COperand* ExpandTemplate(const SInstr* records, uint16_t count, int32_t file_id, uint16_t line,
                           int unused = 0) override;

  bool order_flag = true;
  COperand* operand;
  COpResult* result;  // may be absent
};

// The address of a variable (one or two bytes, by the data pointer width),
// or inside a method `this` plus the offset of a member of its class.
class CVarAddrOperation : public C1OpOperation {
 public:
  CVarAddrOperation(COperand* operand, COpResult* result, int32_t value)
      : C1OpOperation(operand, result), value(value) {}
  COperand* generate(int32_t file_id, uint16_t line) override;
  // The result points at the operand's type: one pointer level more.
  COperand* PrepareResult(COperand* result, int32_t file_id, uint16_t line) override;
  int32_t value;
};

// A call through the method pointer that the operand's code leaves in W;
// `method_type` is the function-pointer type of the called method's slot.
class CVirtualCallOperation : public C1OpOperation {
 public:
  CVirtualCallOperation(COperand* callee, COpResult* result, CDataType* method_type)
      : C1OpOperation(callee, result), method_type(method_type) {}
  COperand* generate(int32_t file_id, uint16_t line) override;
  CDataType* method_type;
};

// The operations on FSR0 that work on one byte of their operand.
class CPointerOperation : public C1OpOperation {
 public:
  CPointerOperation(COperand* operand, COpResult* result, uint16_t byte_index)
      : C1OpOperation(operand, result), byte_index(byte_index) {}
  uint16_t byte_index;
};

// One byte of the operand into FSR0H; nothing with 8-bit data pointers.
class CSetHiPtrValueOperation : public CPointerOperation {
 public:
  CSetHiPtrValueOperation(COperand* operand, uint16_t byte_index)
      : CPointerOperation(operand, nullptr, byte_index) {}
  COperand* generate(int32_t file_id, uint16_t line) override;
};

}  // namespace ardix
}  // namespace tarvix
