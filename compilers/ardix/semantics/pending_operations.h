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
