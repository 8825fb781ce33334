// Reads and writes of single bits and bit fields, which the processor has
// no instructions for as values: a read copies the bits into a temporary
// first, a write computes into a temporary that a guard merges back into
// the bits when the lowering of the operation ends.
#pragma once

#include <cstdint>
#include <memory>

#include "ir/operands/operand.h"

namespace tarvix {
namespace halcyra {

class CVar;
class IOperation;

// Emits the merge of its temporary into the target's bits when destroyed,
// on every way out of the lowering; nothing when it was never armed.
class SBitfieldStore {
 public:
  SBitfieldStore(IOperation* operation, std::shared_ptr<CScope> scope);
  SBitfieldStore(const SBitfieldStore&) = delete;
  SBitfieldStore& operator=(const SBitfieldStore&) = delete;
  ~SBitfieldStore();

  void Arm(std::shared_ptr<CVar> value, OperandPtr target, uint16_t width, uint16_t position);
  bool armed() const { return value_ && target_; }

 private:
  void EmitMerge();

  IOperation* operation_;
  std::shared_ptr<CScope> scope_;
  std::shared_ptr<CVar> value_;
  OperandPtr target_;
  uint16_t width_ = 0;
  uint16_t position_ = 0;
};

// For a bit access: a new operand holding the bit as a "bit" value.
OperandPtr GenBitRValue(IOperation* operation, const OperandPtr& operand,
                        const std::shared_ptr<CScope>& scope);
// For a bit field: a new operand holding (S >> p) & (2^w - 1).
OperandPtr GenBitfieldRValue(IOperation* operation, const OperandPtr& operand,
                             const std::shared_ptr<CScope>& scope);
// For a bit access: the temporary to compute into, the guard armed.
OperandPtr GenBitLValue(SBitfieldStore& guard, const OperandPtr& operand,
                        const std::shared_ptr<CScope>& scope);
// For a bit field: the temporary to compute into, the guard armed.
OperandPtr GenBitfieldLValue(SBitfieldStore& guard, const OperandPtr& operand,
                             const std::shared_ptr<CScope>& scope);

}  // namespace halcyra
}  // namespace tarvix
