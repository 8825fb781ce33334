// The operation bases that operator classes derive from. Only what the
// operator chains and the model need to construct operations is here so far;
// code generation comes with the operation classes themselves.
#pragma once

#include <cstdint>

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
  virtual ~COperation();

  // Runs after code generation; operations that rewrite their operands
  // override it, every other one hands the operand back unchanged.
  virtual COperand* RewriteOperand(COperand* operand, COpResult* result);
};

class C1OpOperation : public COperation {
 public:
  C1OpOperation(COperand* operand, COpResult* result) : operand(operand), result(result) {}

  COperand* operand;
  COpResult* result;  // may be absent
};

class C2OpOperation : public COperation {
 public:
  // Keeps the four as given; cannot fail.
  C2OpOperation(COperand* left, COperand* right, COpResult* result, uint32_t order_flag)
      : left(left), right(right), result(result), order_flag(order_flag) {}

  COperand* left;
  COperand* right;
  COpResult* result;  // may be absent
  uint32_t order_flag;
  CVar* temp1 = nullptr;
  CVar* temp2 = nullptr;
};

// The address of the operand's variable.
class CVarAddrOperation : public C1OpOperation {
 public:
  CVarAddrOperation(COperand* operand, COpResult* result, int32_t value)
      : C1OpOperation(operand, result), value(value) {}
  int32_t value;
};

// A call through the virtual bytes of an object of `class_type`.
class CVirtualCallOperation : public C1OpOperation {
 public:
  CVirtualCallOperation(COperand* object, COpResult* result, CDataType* class_type)
      : C1OpOperation(object, result), class_type(class_type) {}
  CDataType* class_type;
};

// Prepares indirect access through a pointer variable.
class CSetHiPtrValueOperation : public C1OpOperation {
 public:
  CSetHiPtrValueOperation(COperand* pointer, int32_t value)
      : C1OpOperation(pointer, nullptr), value(value) {}
  int32_t value;
};

}  // namespace ardix
}  // namespace tarvix
