// The PIC instruction table: per instruction class its kind code, operand
// layout, the opcode bits for each core family, its answers to the register
// and bank questions and the shape of its assembly text. The encoders and
// text writers of the table-driven classes walk it.
#pragma once

#include <cstdint>
#include <ostream>

namespace tarvix {
namespace linker {

class COPCODE;

enum class Layout : uint8_t {
  kD,      // byte-oriented with destination
  kF,      // byte-oriented without destination
  kB,      // bit-oriented
  kL,      // literal
  kFixed,  // the whole word
  kMovlb,  // 0x0020 | k & 0x1F on the enhanced core, 0x0100 | k on PIC18
  kMovlp,  // 0x3180 | k & 0x7F
};

enum class WritesAnswer : uint8_t { kNo, kYes, kDestination };

enum class TextShape : uint8_t {
  kRegDest,  // reg, dest [, acc]
  kReg,      // reg [, acc]
  kBit,      // reg, bit [, acc]
  kNone,
  kLiteral,
};

// How a class writes its text on a family.
enum TextOn : uint8_t { kNotSupported = 0, kNotSupportedBare = 1, kWritten = 2 };

// Opcode bits of a family without the instruction: nothing is written.
constexpr int32_t kNoWord = -1;
// Nothing is written and the class says so on standard error.
constexpr int32_t kReportedNoWord = -2;

struct InstrRow {
  int kind;
  const char* name;
  Layout layout;
  int32_t word[3];             // families 1..3
  bool family3_layout;         // families 1 and 2 use the PIC18 layout
  WritesAnswer writes;
  bool needs_bank;
  TextShape shape;
  uint8_t text_on[3];          // TextOn per family
  const char* text_name[3];    // mnemonic per family; null: the class name
};

// The row of a table-driven class by its name.
const InstrRow& InstrRowByName(const char* name);

// Encodes the opcode's words by its row for the bound core family.
void EncodeByRow(COPCODE& op, const InstrRow& row);
// The assembly text of the opcode by its row.
void WriteTextByRow(COPCODE& op, const InstrRow& row, std::ostream& out, bool listing);
bool WritesRegisterByRow(const COPCODE& op, const InstrRow& row);

// Pieces of the PIC word layouts shared with the other encoders.
struct FileAddress {
  uint32_t address;  // byte address of the register plus offset
  uint32_t bit;      // bit number (the variable's bit index for a bit variable)
  uint32_t access;   // PIC18 a-bit: 0 in the access bank
};
FileAddress ResolveFileAddress(const COPCODE& op, bool bit_from_variable);

}  // namespace linker
}  // namespace tarvix
