// Text pieces that the opcodes' assembly text shares: register, bit,
// destination, access and literal operands, label targets and the line of a
// class that has no instruction on the bound family.
#pragma once

#include <cstdint>
#include <ostream>

namespace tarvix {
namespace linker {

class COPCODE;
class CObjVar;
class CTextLine;
class LABEL_USER;

extern const char kNotSupportedText[];  // "***Instruction not supported on target!"

// " name" and, for a non-zero offset, "+D'n'" or "-D'n'".
void WriteRegisterOperand(std::ostream& out, const CObjVar& var, int32_t offset);
// The register operand of an opcode: its variable with the opcode's offset
// plus the variable's bit offset in bytes.
void WriteOpcodeRegister(std::ostream& out, const COPCODE& op, const CObjVar& var, int32_t offset);
void WriteBitOperand(std::ostream& out, uint32_t bit, const CObjVar* reg);
void WriteDestination(std::ostream& out, bool to_file);
void WriteAccessFlag(std::ostream& out, bool set);
void WriteLiteral(const COPCODE& op, std::ostream& out);
void WriteLabelTarget(const LABEL_USER& user, std::ostream& out);
// The same, added to a line in the making.
void WriteRegisterOperand(CTextLine& out, const CObjVar& var, int32_t offset);
void WriteOpcodeRegister(CTextLine& out, const COPCODE& op, const CObjVar& var, int32_t offset);
void WriteBitOperand(CTextLine& out, uint32_t bit, const CObjVar* reg);
void WriteDestination(CTextLine& out, bool to_file);
void WriteAccessFlag(CTextLine& out, bool set);
void WriteLiteral(const COPCODE& op, CTextLine& out);
void WriteLabelTarget(const LABEL_USER& user, CTextLine& out);

// The line of a class without an instruction on the family: the mnemonic
// (none when bare) directly followed by the message.
std::ostream& WriteNotSupportedLine(COPCODE& op, std::ostream& out, bool listing, const char* mnemonic);
// Family 4: only the line break (after the listing prefix when listing).
std::ostream& WriteEmptyLine(COPCODE& op, std::ostream& out, bool listing);

}  // namespace linker
}  // namespace tarvix
