#include "linker/opcodes/instruction_table.h"

#include <cstring>
#include <iostream>

#include "linker/model/linker_settings.h"
#include "linker/model/object_model.h"
#include "linker/opcodes/opcode.h"
#include "linker/opcodes/opcode_text.h"
#include "linker/model/register_file.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

namespace {

constexpr int32_t N = kNoWord;
constexpr WritesAnswer WN = WritesAnswer::kNo;
constexpr WritesAnswer WY = WritesAnswer::kYes;
constexpr WritesAnswer WD = WritesAnswer::kDestination;
constexpr TextShape RD = TextShape::kRegDest;
constexpr TextShape RG = TextShape::kReg;
constexpr TextShape BT = TextShape::kBit;
constexpr TextShape NO = TextShape::kNone;
constexpr TextShape LT = TextShape::kLiteral;
#define ALL {kWritten, kWritten, kWritten}
#define ONLY18 {kNotSupported, kNotSupported, kWritten}
#define EXT18 {kNotSupported, kWritten, kWritten}
#define EXTONLY {kNotSupported, kWritten, kNotSupported}
#define NAMES(a, b, c) {a, b, c}
#define SAME {nullptr, nullptr, nullptr}

// CLRW on PIC18 is CLRF WREG (0x6AE8), the word an assembler gives it, so that
// the text "CLRW" and the code agree.
const InstrRow kRows[] = {
    {1, "ADDWF", Layout::kD, {0x0700, 0x0700, 0x2400}, false, WD, true, RD, ALL, SAME},
    {2, "ADDWFC", Layout::kD, {N, 0x3D00, 0x2000}, false, WY, true, RD, EXT18, SAME},
    {3, "ANDWF", Layout::kD, {0x0500, 0x0500, 0x1400}, false, WD, true, RD, ALL, SAME},
    {4, "CLRW", Layout::kFixed, {0x0103, 0x0103, 0x6AE8}, false, WN, false, NO, ALL, SAME},
    {5, "CLRF", Layout::kF, {0x0180, 0x0180, 0x6A00}, false, WY, true, RG, ALL, SAME},
    {6, "COMF", Layout::kD, {0x0900, 0x0900, 0x1C00}, false, WD, true, RD, ALL, SAME},
    {10, "DECF", Layout::kD, {0x0300, 0x0300, 0x0400}, false, WD, true, RD, ALL, SAME},
    {13, "INCF", Layout::kD, {0x0A00, 0x0A00, 0x2800}, false, WD, true, RD, ALL, SAME},
    {16, "IORWF", Layout::kD, {0x0400, 0x0400, 0x1000}, false, WD, true, RD, ALL, SAME},
    {17, "MOVF", Layout::kD, {0x0800, 0x0800, 0x5000}, false, WD, true, RD, ALL, SAME},
    {18, "MOVWF", Layout::kF, {0x0080, 0x0080, 0x6E00}, false, WY, true, RG, ALL, SAME},
    {20, "MULWF", Layout::kF, {0x0200, 0x0200, 0x0200}, true, WY, true, RG, ONLY18, SAME},
    {21, "NEGF", Layout::kF, {0x6C00, 0x6C00, 0x6C00}, true, WY, true, RG, ONLY18, SAME},
    {22, "RLCF", Layout::kD, {0x0D00, 0x0D00, 0x3400}, false, WD, true, RD, ALL, NAMES("RLF", "RLF", "RLCF")},
    {23, "RLNCF", Layout::kD, {N, N, 0x4400}, false, WD, true, RD, ONLY18, SAME},
    {24, "RRCF", Layout::kD, {0x0C00, 0x0C00, 0x3000}, false, WD, true, RD, ALL, NAMES("RRF", "RRF", "RRCF")},
    {25, "RRNCF", Layout::kD, {N, N, 0x4000}, false, WD, true, RD, ONLY18, SAME},
    {26, "SETF", Layout::kF, {0x6800, 0x6800, 0x6800}, true, WY, true, RG, ONLY18, SAME},
    {27, "SUBFWB", Layout::kD, {0x5400, 0x5400, 0x5400}, true, WD, true, RD, ONLY18, SAME},
    {28, "SUBWF", Layout::kD, {0x0200, 0x0200, 0x5C00}, false, WD, true, RD, ALL, SAME},
    {29, "SUBWFB", Layout::kD, {N, 0x3B00, 0x5800}, false, WD, true, RD, EXT18, SAME},
    {30, "SWAPF", Layout::kD, {0x0E00, 0x0E00, 0x3800}, false, WD, true, RD, ALL, SAME},
    {32, "XORWF", Layout::kD, {0x0600, 0x0600, 0x1800}, false, WD, true, RD, ALL, SAME},
    {33, "BCF", Layout::kB, {0x1000, 0x1000, 0x9000}, false, WY, true, BT, ALL, SAME},
    {34, "BSF", Layout::kB, {0x1400, 0x1400, 0x8000}, false, WY, true, BT, ALL, SAME},
    {37, "BTG", Layout::kB, {0x7000, 0x7000, 0x7000}, true, WD, true, BT, ONLY18, SAME},
    {49, "CLRWDT", Layout::kFixed, {0x0064, 0x0064, 0x0004}, false, WN, false, NO, ALL, SAME},
    {50, "DAW", Layout::kFixed, {0x0007, 0x0007, 0x0007}, false, WN, false, NO,
     {kNotSupportedBare, kNotSupportedBare, kWritten}, SAME},
    {51, "NOP", Layout::kFixed, {0x0000, 0x0000, 0x0000}, false, WN, false, NO, ALL, SAME},
    {53, "POP", Layout::kFixed, {N, N, 0x0006}, false, WN, false, NO, ONLY18, SAME},
    {54, "PUSH", Layout::kFixed, {N, N, 0x0005}, false, WN, false, NO, ONLY18, SAME},
    {56, "RESET", Layout::kFixed, {N, 0x0001, 0x00FF}, false, WN, false, NO, EXT18, NAMES("RSET", nullptr, nullptr)},
    {58, "RETLW", Layout::kL, {0x3400, 0x3400, 0x0C00}, false, WN, false, LT, ALL, SAME},
    {60, "SLEEP", Layout::kFixed, {0x0063, 0x0063, 0x0003}, false, WN, false, NO, ALL, SAME},
    {61, "ADDLW", Layout::kL, {0x3E00, 0x3E00, 0x0F00}, false, WN, false, LT, ALL, SAME},
    {63, "ANDLW", Layout::kL, {0x3900, 0x3900, 0x0B00}, false, WN, false, LT, ALL, SAME},
    {64, "IORLW", Layout::kL, {0x3800, 0x3800, 0x0900}, false, WN, false, LT, ALL, SAME},
    {66, "MOVLB", Layout::kMovlb, {N, 0x0020, 0x0100}, false, WN, false, LT, EXT18, SAME},
    {67, "MOVLW", Layout::kL, {0x3000, 0x3000, 0x0E00}, false, WN, false, LT, ALL, SAME},
    {68, "MULLW", Layout::kL, {0x0D00, 0x0D00, 0x0D00}, true, WN, false, LT, ONLY18, SAME},
    {69, "SUBLW", Layout::kL, {0x3C00, 0x3C00, 0x0800}, false, WN, false, LT, ALL, SAME},
    {70, "XORLW", Layout::kL, {0x3A00, 0x3A00, 0x0A00}, false, WN, false, LT, ALL, SAME},
    {71, "TBLRDx", Layout::kFixed, {N, N, 0x0008}, false, WN, false, NO,
     {kNotSupportedBare, kNotSupportedBare, kWritten}, NAMES(nullptr, nullptr, "TBLRD*")},
    {72, "TBLRDxp", Layout::kFixed, {N, N, 0x0009}, false, WN, false, NO,
     {kNotSupportedBare, kNotSupportedBare, kWritten}, NAMES(nullptr, nullptr, "TBLRD*+")},
    {73, "TBLRDxm", Layout::kFixed, {N, N, 0x000A}, false, WN, false, NO,
     {kNotSupportedBare, kNotSupportedBare, kWritten}, NAMES(nullptr, nullptr, "TBLRD*-")},
    {74, "TBLRDpx", Layout::kFixed, {N, N, 0x000B}, false, WN, false, NO,
     {kNotSupportedBare, kNotSupportedBare, kWritten}, NAMES(nullptr, nullptr, "TBLRD+*")},
    {75, "TBLWTx", Layout::kFixed, {N, N, 0x000C}, false, WN, false, NO,
     {kNotSupportedBare, kNotSupportedBare, kWritten}, NAMES(nullptr, nullptr, "TBLWT*")},
    {76, "TBLWTxp", Layout::kFixed, {N, N, 0x000D}, false, WN, false, NO,
     {kNotSupportedBare, kNotSupportedBare, kWritten}, NAMES(nullptr, nullptr, "TBLWT*+")},
    {77, "TBLWTxm", Layout::kFixed, {N, N, 0x000E}, false, WN, false, NO,
     {kNotSupportedBare, kNotSupportedBare, kWritten}, NAMES(nullptr, nullptr, "TBLWT*-")},
    {78, "TBLWTpx", Layout::kFixed, {N, N, 0x000F}, false, WN, false, NO,
     {kNotSupportedBare, kNotSupportedBare, kWritten}, NAMES(nullptr, nullptr, "TBLWT+*")},
    {84, "ASRF", Layout::kD, {N, 0x3700, N}, false, WD, true, RD,
     {kNotSupportedBare, kWritten, kNotSupportedBare}, SAME},
    {85, "LSLF", Layout::kD, {N, 0x3500, N}, false, WD, true, RD,
     {kNotSupportedBare, kWritten, kNotSupportedBare}, SAME},
    {86, "LSRF", Layout::kD, {N, 0x3600, N}, false, WD, true, RD,
     {kNotSupportedBare, kWritten, kNotSupportedBare}, SAME},
    {87, "MOVLP", Layout::kMovlp, {N, 0x3180, N}, false, WN, false, LT, EXTONLY, SAME},
    {88, "BRW", Layout::kFixed, {0x000B, 0x000B, N}, false, WN, false, NO, EXTONLY, SAME},
    {89, "CALLW", Layout::kFixed, {N, 0x000A, N}, false, WN, false, NO, EXTONLY, SAME},
    // The skip instructions (label users).
    {7, "CPFSEQ", Layout::kF, {kReportedNoWord, kReportedNoWord, 0x6200}, false, WN, true, RG, ONLY18, SAME},
    {8, "CPFSGT", Layout::kF, {0x6400, 0x6400, 0x6400}, false, WN, true, RG, ONLY18, SAME},
    {9, "CPFSLT", Layout::kF, {0x6000, 0x6000, 0x6000}, false, WN, true, RG, ONLY18, SAME},
    {11, "DECFSZ", Layout::kD, {0x0B00, 0x0B00, 0x2C00}, false, WD, true, RD, ALL, SAME},
    {12, "DCFSNZ", Layout::kD, {0x4C00, 0x4C00, 0x4C00}, true, WD, true, RD, ONLY18, SAME},
    {14, "INCFSZ", Layout::kD, {0x0F00, 0x0F00, 0x3C00}, false, WD, true, RD, ALL, SAME},
    {15, "INFSNZ", Layout::kD, {0x4800, 0x4800, 0x4800}, true, WD, true, RD, ONLY18, SAME},
    {31, "TSTFSZ", Layout::kF, {0x6600, 0x6600, 0x6600}, true, WN, true, RG, ONLY18, SAME},
    {35, "BTFSC", Layout::kB, {0x1800, 0x1800, 0xB000}, false, WN, true, BT, ALL, SAME},
    {36, "BTFSS", Layout::kB, {0x1C00, 0x1C00, 0xA000}, false, WN, true, BT, ALL, SAME},
};

int Family() {
  int family = Core();
  return family >= kPic16 && family <= kPic18 ? family : 0;
}

}  // namespace

const InstrRow& InstrRowByName(const char* name) {
  for (const InstrRow& row : kRows)
    if (std::strcmp(row.name, name) == 0) return row;
  std::cerr << "Internal Error: no instruction row for " << name << "\n";
  std::abort();
}

FileAddress ResolveFileAddress(const COPCODE& op, bool bit_from_variable) {
  CObjVar* var = op.GetRegister();
  FileAddress result;
  result.address = DirectDataAddress(var->GetAddress() + static_cast<uint32_t>(op.offset.Get()));
  result.bit = (bit_from_variable && var->IsBitType()) ? var->GetBitIndex()
                                                       : static_cast<uint32_t>(op.bit.Get());
  result.bit &= 7;
  result.access = IsAccessAddress(result.address) ? 0 : 1;
  return result;
}

void EncodeByRow(COPCODE& op, const InstrRow& row) {
  int family = Family();
  if (family == 0) return;
  int32_t x = row.word[family - 1];
  if (x == kReportedNoWord) {
    std::cerr << row.name << kNotSupportedText;
    std::cerr.flush();
    return;
  }
  if (x < 0) return;
  bool pic18_layout = family == kPic18 || row.family3_layout;
  uint32_t word = static_cast<uint32_t>(x);
  uint32_t k = static_cast<uint32_t>(op.GetLiteralValue()) & 0xFF;
  switch (row.layout) {
    case Layout::kD: {
      FileAddress f = ResolveFileAddress(op, false);
      uint32_t d = op.destination.Get() & 1;
      word |= pic18_layout ? (d << 9 | f.access << 8 | (f.address & 0xFF)) : (d << 7 | (f.address & 0x7F));
      break;
    }
    case Layout::kF: {
      FileAddress f = ResolveFileAddress(op, false);
      word |= pic18_layout ? (f.access << 8 | (f.address & 0xFF)) : (f.address & 0x7F);
      break;
    }
    case Layout::kB: {
      // BTG takes its bit operand, which its resolution set from a bit variable.
      FileAddress f = ResolveFileAddress(op, row.kind != kBTG);
      word |= pic18_layout ? (f.bit << 9 | f.access << 8 | (f.address & 0xFF)) : (f.bit << 7 | (f.address & 0x7F));
      break;
    }
    case Layout::kL:
      word |= k;
      break;
    case Layout::kFixed:
      break;
    case Layout::kMovlb:
      word |= family == kPic16Ext ? (k & 0x1F) : k;
      break;
    case Layout::kMovlp:
      word |= k & 0x7F;
      break;
  }
  op.SetWord(0, word);
}

bool WritesRegisterByRow(const COPCODE& op, const InstrRow& row) {
  switch (row.writes) {
    case WritesAnswer::kNo: return false;
    case WritesAnswer::kYes: return true;
    case WritesAnswer::kDestination: return op.destination.Get() != 0;
  }
  return false;
}

void WriteTextByRow(COPCODE& op, const InstrRow& row, std::ostream& stream, bool listing) {
  int family = Family();
  if (family == 0) {
    WriteEmptyLine(op, stream, listing);
    return;
  }
  const char* mnemonic = row.text_name[family - 1] ? row.text_name[family - 1] : row.name;
  switch (row.text_on[family - 1]) {
    case kNotSupported:
      WriteNotSupportedLine(op, stream, listing, mnemonic);
      return;
    case kNotSupportedBare:
      WriteNotSupportedLine(op, stream, listing, nullptr);
      return;
    default:
      break;
  }
  CTextLine out(stream);
  if (listing) op.WriteListingPrefix(out);
  out << '\t' << mnemonic;
  if (row.shape == TextShape::kNone) {
    out << '\n';
    return;
  }
  if (row.shape == TextShape::kLiteral) {
    out << ' ';
    WriteLiteral(op, out);
    out << '\n';
    return;
  }
  CObjVar* var = op.GetRegister();
  WriteOpcodeRegister(out, op, *var, op.offset.Get());
  if (row.shape == TextShape::kRegDest) WriteDestination(out, op.destination.Get() != 0);
  if (row.shape == TextShape::kBit) {
    uint32_t bit = (row.kind != kBTG && var->IsBitType()) ? var->GetBitIndex()
                                                           : static_cast<uint32_t>(op.bit.Get());
    WriteBitOperand(out, bit, var);
  }
  if (family == kPic18 && !IsAccessAddress(var->GetAddress() + static_cast<uint32_t>(op.offset.Get())))
    WriteAccessFlag(out, true);
  out << '\n';
}

}  // namespace linker
}  // namespace tarvix
