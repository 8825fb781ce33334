// The instruction record of the Ardix instruction lists and the codes the data
// model itself looks at. The code generation adds the rest of the code table.
#pragma once

#include <cstdint>
#include <vector>

namespace tarvix {
namespace ardix {

// Codes of the record's first field.
enum EInstruction : uint32_t {
  kInstrJumpFalse = 1,  // placeholders, never written to an object
  kInstrJumpTrue = 2,
  kInstrGotoUnresolved = 16,
  kInstrBranchUnresolvedFirst = 39,
  kInstrBranchUnresolvedLast = 47,
  kInstrMovff = 142,
  kInstrGoto = 199,
  kInstrBranchResolvedFirst = 205,  // 39..47 map onto 205..213 in order
  kInstrBranchResolvedLast = 213,
  kInstrLabel = 272,
  kInstrContextSave = 278,
  kInstrContextRestore = 279,
  kInstrFunctionStart = 280,
  kInstrFunctionEnd = 281,
  kInstrScopeStart = 282,
  kInstrScopeEnd = 283,
  kInstrAsmLineMarker = 284,
  kInstrSlaveCode = 285,
};

constexpr uint32_t kNoFileId = 0xFFFFFFFF;
constexpr uint16_t kNoSourceLine = 0xFFFF;

// Held by value in the lists; second operand fields serve movff only.
struct SInstr {
  uint32_t code = 0;
  uint8_t kind = 0;
  uint32_t file_id = kNoFileId;
  uint16_t line = kNoSourceLine;
  uint32_t operand = 0;
  uint16_t byte_index = 0;
  uint32_t extra = 0;
  uint32_t operand2 = 0;
  uint16_t byte_index2 = 0;
  uint32_t extra2 = 0;
  uint32_t reserved = 0;
};

using InstrList = std::vector<SInstr>;

// Appends a context save (278) or restore (279) record; the operand is 1
// when the flag is false and 0 when it is true.
void AddContextSaveInstr(InstrList* list, uint32_t file_id, uint16_t line, bool flag);
void AddContextRestoreInstr(InstrList* list, uint32_t file_id, uint16_t line, bool flag);

// Removes the last record when it is a code 1 placeholder; true when it did.
bool DropTrailingInstr(InstrList* list);

}  // namespace ardix
}  // namespace tarvix
