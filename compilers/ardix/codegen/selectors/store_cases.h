// What '=' and '&=' share: both store into the destination by the same
// shapes of source, destination and result; each has a case table for a
// constant source and one for any other ("Assign", "AssignConst",
// "Andassign", "AndassignConst").
#pragma once

#include <string>

#include "codegen/selection_frame.h"

namespace tarvix {
namespace ardix {

// The template for `key` (left the source, right the destination; the
// constness of the source is chosen by the prefix); null when no case holds.
const InstrTemplate* FindStoreCase(const std::string& prefix, const SelectionKey& key);

// A value result wider than a widened destination: the bytes above the
// destination's own take its extension by its own signedness, so that the
// value of the assignment is the destination's new value.
void ExtendValueFromDestination(COperand* code, const COpResult* result,
                                const SelectionFrame& frame, int32_t file_id, uint16_t line);

// A condition on an assignment whose destination was widened: the
// destination's own bytes, once written back, decide it (the value of an
// assignment is the destination's new value); appends the test and the
// jump to the false target.
void TestWrittenDestination(COperand* code, const COpResult* result,
                            const SelectionFrame& frame, int32_t file_id, uint16_t line);

// The store for `key` when a widened destination decides a condition: the
// template without result, the test coming after the write-back.
const InstrTemplate* FindStoreCaseFor(const std::string& prefix, SelectionKey key,
                                      const SelectionFrame& frame);

// The whole selector of '=' and of each compound assignment: the right
// operand is the destination and the value of the assignment is its new
// value. A constant destination cannot be written and two constants never
// fold. `family` names the case tables ("Plusassign" and
// "PlusassignConst" for a constant source).
COperand* SelectStore(COperation* operation, COperand** left, COperand** right,
                      COpResult* result, const std::string& family, int32_t file_id,
                      uint16_t line);

}  // namespace ardix
}  // namespace tarvix
