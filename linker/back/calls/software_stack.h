// The software call stack (-swcs): calls of the functions that use it
// become a load of the return-point number and a jump, their returns jump
// to their return table, and each keeps the number in "__retpointvar".
#pragma once

#include <cstdint>
#include <map>

#include "linker/model/opcode_list.h"

namespace tarvix {
namespace linker {

class CCodeBlock;

// The literal a converted call loads until the return indexes are known.
constexpr int32_t kReturnIndexPlaceholder = 0x99;
constexpr uint32_t kReturnIndexSelector = 2;

void ConvertSwStackCalls(COpcodeList& list);
void ConvertSwStackReturns(CCodeBlock& block);
void AddReturnPointSave(CCodeBlock& block);
void ProtectFptrReturnPoint(CCodeBlock& block);
// Return-point label id -> its index in the return table of this list.
void ComputeReturnTableIndexes(COpcodeList& list, std::map<uint32_t, uint32_t>& indexes);

// The return dispatch of a function that uses the software stack: a jump
// back to its only return point, or a computed jump into a table of GOTOs.
void BuildReturnTable(CCodeBlock& block);

}  // namespace linker
}  // namespace tarvix
