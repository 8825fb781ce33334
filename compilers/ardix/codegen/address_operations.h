// One-operand operations that write their few records by hand instead of
// asking a selector: function addresses, indirect preparation through FSR0
// and calls. The variable address lives in operation.h beside the other
// operations the translator builds directly.
#pragma once

#include <cstdint>

#include "codegen/operation.h"

namespace tarvix {
namespace ardix {

class CFunction;
class CVar;

// The address of a function: a one-byte function pointer.
class CFuncAddrOperation : public C1OpOperation {
 public:
  // Throws std::logic_error, after an internal error, when `function_id`
  // names no function; the caller has looked it up before.
  CFuncAddrOperation(uint32_t function_id, COpResult* result);
  COperand* generate(int32_t file_id, uint16_t line) override;
  uint32_t function_id;
};

// FSR0 loaded with the address of a variable (plus a bit offset), so that
// the variable can be reached through INDF0.
class CIndirectPrepareOperation : public C1OpOperation {
 public:
  CIndirectPrepareOperation(COperand* operand, COpResult* result, uint16_t offset)
      : C1OpOperation(operand, result), offset(offset) {}
  COperand* generate(int32_t file_id, uint16_t line) override;
  uint16_t offset;
};

// A call. The arguments are already in the callee's parameters and the
// value is read from its return variable, so only the CALL is emitted.
class CCallOperation : public C1OpOperation {
 public:
  // `callee_id`: the function, or for a call through a pointer the
  // function-pointer data type.
  CCallOperation(COperand* operand, COpResult* result, uint32_t callee_id, bool pointer_call)
      : C1OpOperation(operand, result), callee_id(callee_id), pointer_call(pointer_call) {}
  COperand* generate(int32_t file_id, uint16_t line) override;
  uint32_t callee_id;
  bool pointer_call;
};

// One index step of an array access: the index times the element size,
// assigned to (first index) or added into the offset accumulator.
class CArrayIndexOperation : public C1OpOperation {
 public:
  CArrayIndexOperation(COperand* index, COperand* accumulator, CVar* array, uint16_t element_size,
                       bool first_index)
      : C1OpOperation(index, nullptr),
        first_index(first_index),
        accumulator(accumulator),
        element_size(element_size),
        array(array) {}
  COperand* generate(int32_t file_id, uint16_t line) override;
  bool first_index;
  COperand* accumulator;
  uint16_t element_size;
  CVar* array;  // kept for the reader of the operation; not needed here
};

}  // namespace ardix
}  // namespace tarvix
