// How to reach one value inside a variable: through constant member
// offsets (a plain variable operand), or through FSR0 when the path follows
// a pointer or indexes with a variable (a stacked operand).
#pragma once

#include <cstdint>
#include <vector>

#include "model/instruction.h"
#include "model/operand.h"

namespace tarvix {
namespace ardix {

class CDataType;
class CVar;

enum EAccessStepKind : int {
  kStepType = 1,
  kStepDeref = 2,
  kStepIndex = 3,
  kStepConst = 4,
};

struct SAccessStep {
  int kind = kStepType;
  uint16_t value = 0;        // bit offset of a constant step
  bool backwards = false;    // constant step: `value` moves back (a negative index)
  int16_t index_level = -1;  // index levels after the step; -1 no change
  std::vector<COperand*> code_operands;   // index step: code computing a byte offset
  std::vector<COperand*> value_operands;  // index step: the offset once that code ran
  CDataType* data_type = nullptr;         // type step
  uint16_t pointer_level = 0;             // type step
};

class CAccessPath {
 public:
  CAccessPath(CVar* variable, CDataType* data_type, uint16_t pointer_level, uint16_t bit_offset,
              uint8_t write_back, uint16_t index_levels, COperand* index_code,
              COperand* index_value, uint16_t const_bit_offset);
  // Frees the index operands of the steps.
  ~CAccessPath();
  CAccessPath(const CAccessPath&) = delete;
  CAccessPath& operator=(const CAccessPath&) = delete;

  void AddDerefStep();
  void AddIndexStep(COperand* code, COperand* value, int16_t index_level);
  void AddConstStep(uint16_t bit_offset, int16_t index_level, bool backwards = false);
  void AddTypeStep(CDataType* type, uint16_t pointer_level, int16_t index_level);

  // The operand of the value (or of its address); with a condition result
  // also the test against zero. Null on failure.
  COperand* Generate(int32_t file_id, uint16_t line, COpResult* condition);
  // A new temporary that can hold a pointer to the value.
  CVar* MakePointerTemp();
  // FSR0 (or `pointer`) moved on (or back) by whole bytes of `bit_offset`.
  COperand* AdvancePointer(uint16_t bit_offset, COperand* operand, CVar* pointer,
                           bool backwards = false);
  COperand* AddIndexesToPointer(COperand* operand, const std::vector<COperand*>& code_operands,
                                const std::vector<COperand*>& value_operands, int32_t file_id,
                                uint16_t line, CVar* pointer);

  CVar* variable;
  CDataType* data_type;
  uint16_t pointer_level;
  uint16_t bit_offset;
  uint16_t index_levels;
  uint16_t pointer_increment = 1;
  std::vector<SAccessStep> steps;
  // With the address flag the pointer temporary starts at this step: the
  // first one unless a dereference step comes later.
  int deref_position = 0;
  uint8_t write_back;
  uint8_t address_flag = 0;
  int status = 0;  // 0 constant, 1 variable index, 2 through a pointer
  int done = 0;
};

// A record of the list names FSR0L directly.
bool CodeUsesFsr0(const InstrList& list);
// The register records of `id`, a 16-bit stand-in for FSR0, name FSR0L and
// FSR0H by their byte: what follows the code reads each as its own register.
void NameFsr0Bytes(InstrList* list, uint32_t id);
// Lists 1-3 of the code hold a call.
bool CodeMakesCall(const COperand& code);
// Lists 1-3 of the code call a function that may move FSR0: any but the
// run-time library's arithmetic routines.
bool CodeCallsPointerReader(const COperand& code);
// Lists 1-3 of the operand (0: any of them) name FSR0L; false for null.
bool OperandUsesFsr0(const COperand* operand, int list_number);

}  // namespace ardix
}  // namespace tarvix
