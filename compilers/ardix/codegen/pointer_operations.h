// The operations on FSR0, the pointer register through which data is
// reached indirectly: dereference, a test of the value FSR0 points at, and
// FSR0H to and from a byte of the operand (operation.h has the latter).
#pragma once

#include <cstdint>
#include <string>

#include "codegen/operation.h"

namespace tarvix {
namespace ardix {

// Where the internal-fault messages send the user; the driver may set it.
std::string& PointerFaultSupportAddress();

// FSR0 loaded from the pointer value of the operand (a variable, or a
// stacked value that FSR0 already points at); the result is stacked.
class CPrimaryPointerOperation : public C1OpOperation {
 public:
  explicit CPrimaryPointerOperation(COperand* operand) : C1OpOperation(operand, nullptr) {}
  COperand* generate(int32_t file_id, uint16_t line) override;
};

// The value FSR0 points at against zero; needs a condition result.
class CPointerFromOperation : public CPointerOperation {
 public:
  CPointerFromOperation(COperand* operand, COpResult* result, uint16_t offset)
      : CPointerOperation(operand, result, offset) {}
  // Throws std::logic_error, after an internal error, for an 8, 16 or
  // 32-bit operand without a condition result.
  COperand* generate(int32_t file_id, uint16_t line) override;
};

// FSR0H into one byte of the operand; nothing with 8-bit data pointers.
class CGetHiPtrValueOperation : public CPointerOperation {
 public:
  CGetHiPtrValueOperation(COperand* operand, uint16_t byte_index)
      : CPointerOperation(operand, nullptr, byte_index) {}
  COperand* generate(int32_t file_id, uint16_t line) override;
};

}  // namespace ardix
}  // namespace tarvix
