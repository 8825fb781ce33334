// The dereference operations whose code selection comes with the address
// operations of the code generation. Until then these answer no code of
// their own; a generation hook (the tests' fake) still sees them.
#pragma once

#include "codegen/operation.h"

namespace tarvix {
namespace ardix {

// Loads a pointer into FSR and reads through it.
class CDereferenceStandin : public C1OpOperation {
 public:
  CDereferenceStandin(COperand* operand, COpResult* result) : C1OpOperation(operand, result) {}
  COperand* generate(int32_t, uint16_t) override { return nullptr; }
};

// A value read through FSR turned into a condition.
class CPointerConditionStandin : public C1OpOperation {
 public:
  CPointerConditionStandin(COperand* operand, COpResult* result)
      : C1OpOperation(operand, result) {}
  COperand* generate(int32_t, uint16_t) override { return nullptr; }
};

}  // namespace ardix
}  // namespace tarvix

namespace tarvix {
namespace ardix {

// A call of a function by id, or through a function-pointer variable. The
// direct call is one CALL record; a call through a pointer waits for the
// address operations.
class CCallStandin : public C1OpOperation {
 public:
  CCallStandin(COperand* callee, COpResult* result, uint32_t callee_id, bool through_pointer)
      : C1OpOperation(callee, result), callee_id(callee_id), through_pointer(through_pointer) {}
  COperand* generate(int32_t file_id, uint16_t line) override;
  uint32_t callee_id;
  bool through_pointer;
};

}  // namespace ardix
}  // namespace tarvix
