// Pseudo-instructions: one object per instruction record of the compilers'
// code, which expands itself into the PIC opcodes of the bound core family.
// The classes are rows of one table (code, printed name, dump form,
// construction step, expansion); the factory picks the row by the record's
// instruction code.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "container/object_records.h"
#include "linker/opcodes/deferred_value.h"

namespace tarvix {
namespace linker {

class COpcodeList;

// The record a reader hands to the factory (the object container's record;
// its source file id is already the link-wide one).
using SInstrRecord = container::OpcodeRecord;

class CPINSTRUCT {
 public:
  explicit CPINSTRUCT(const SInstrRecord& record);
  virtual ~CPINSTRUCT() = default;
  CPINSTRUCT(const CPINSTRUCT&) = delete;
  CPINSTRUCT& operator=(const CPINSTRUCT&) = delete;

  virtual std::string GetName() const = 0;
  virtual void Expand(COpcodeList& out) = 0;
  virtual void Dump(std::ostream& out) const = 0;

  // The developer-mode comment naming this pseudo-instruction.
  void EmitAnnotation(COpcodeList& out) const;
  // Both write one line on standard error and let the link go on; for a
  // record read from an object file (an operand mode it cannot have, an
  // instruction its core lacks) they throw CBadObjException naming the
  // file instead.
  void ReportNotAvailable() const;
  void ReportModeError() const;
  void DumpSourcePosition(std::ostream& out) const;
  void DumpName(std::ostream& out) const;
  void DumpMode(std::ostream& out) const;

  SourcePos* source_position() { return &position_; }
  // The source position every opcode of the expansion carries.
  PosOperand Pos() const { return PosOperand(position_); }

  uint32_t source_file_id() const { return position_.file_id; }
  uint16_t line() const { return position_.line; }

  uint16_t code = 0;
  uint8_t mode = 0;
  uint32_t operand = 0;
  uint16_t offset = 0;
  uint32_t extra = 0;
  // The object file the record was read from; null for the linker's own
  // records. A record of a file that its expansion cannot take blames the
  // file.
  const std::string* object_file = nullptr;

 private:
  SourcePos position_;
};

// Makes the pseudo-instruction of a record. The first record of a movff
// pair (code 142) is parked and gives none; the next one completes the pair.
std::unique_ptr<CPINSTRUCT> CreatePseudoInstruction(const SInstrRecord& record);
// Forgets a parked movff record (a new link).
void ResetPseudoInstructionFactory();
// Pseudo-instructions reported as not available on the target or with a
// wrong operand mode since the last reset: their code is missing, so a link
// that had any fails after the expansion.
int PseudoInstructionErrors();

// Replaces a prototype's function id by its definition's for function
// pointer loads; the object reader installs the real resolution. Without it
// the id is used as it is.
using PrototypeResolver = uint32_t (*)(uint32_t function_id);
void SetPrototypeResolver(PrototypeResolver resolver);

// Instruction codes the linker's own code writes into records.
constexpr uint16_t kCodeScopeBegin = 0xFFF0;
constexpr uint16_t kCodeScopeEnd = 0xFFF1;
constexpr uint16_t kCodeLabelAddrToW = 0xFFF2;

}  // namespace linker
}  // namespace tarvix
