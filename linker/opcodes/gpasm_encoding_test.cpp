// Every instruction class on every core family it exists on, checked against
// gpasm: the assembly text our opcode writes is assembled for a device of the
// family and the words of the HEX file must equal our encoding.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "linker/opcodes/label_user_opcodes.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"
#include "linker/model/register_file.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"
#include "platform/platform.h"

namespace tarvix {
namespace linker {
namespace {

// The bit number is the core's value, so the test loop picks a row with 1 << family; F12, for
// instance, runs a row on both 16-series cores and not on the 18-series one.
constexpr int F1 = 1 << kPic16;
constexpr int F2 = 1 << kPic16Ext;
constexpr int F3 = 1 << kPic18;
constexpr int F12 = F1 | F2;
constexpr int F123 = F1 | F2 | F3;
constexpr int F23 = F2 | F3;

// What the cases refer to: variables, functions and labels of the family.
struct Env {
  CObjVar* x;     // bank 0 / access bank
  CObjVar* far;   // another bank
  CObjVar* flag;  // a bit variable
  // Out of RCALL's reach on Pic18: from 0x600, where the rows start, to 0x1234 are 1562 words, and
  // RCALL reaches 1023 forward, hence the nearer function below.
  CObjFunction* func;
  CObjFunction* near_func;
  uint32_t fptr_id;
};

// One row of the table. The opcode is made by a function and not stored, because it needs the
// variables of Env and the chosen core, which exist only when the test runs; a run for another
// family gets new objects.
struct EncodingCase {
  int families;
  const char* what;
  std::function<COPCODE*(Env&)> make;
  uint32_t address = 0;                 // 0: placed after the previous case
  // For LFSR 2 with 0x200 the first word holds register 2 and the top nibble 2, 0xEE22, and the
  // second the low byte 0, 0xF000.
  std::vector<uint16_t> expected = {};  // worked values, checked on top of gpasm
  const char* reference_text = nullptr; // where gpasm reads another spelling
};

// The rows of a family are placed one after the other in table order unless they give an address
// of their own. Label users name their targets by the ids 0xF0000F00 to 0xF0000F04 or by "L_far",
// which the test places before it makes a row. The symbols in a new row's text must be defined by
// Prelude or by the EQU lines of the test, or gpasm stops with an error.
std::vector<EncodingCase> Cases() {
  return {
      {F123, "ADDWF far+1,F", [](Env& e) { return new ADDWF(kPos, e.far->id, 1, 1); }},
      {F3, "ADDWF banked worked value", [](Env& e) { return new ADDWF(kPos, e.far->id, 1, 1); }, 0, {0x2761}},
      {F1, "ADDWF 0x1A5,W worked value", [](Env& e) { return new ADDWF(kPos, e.far->id, 0, 0); }, 0, {0x0725}},
      {F23, "ADDWFC", [](Env& e) { return new ADDWFC(kPos, e.x->id, 0, 1); }},
      {F123, "ANDWF", [](Env& e) { return new ANDWF(kPos, e.x->id, 2, 0); }},
      {F123, "CLRW", [](Env&) { return new CLRW(kPos); }},
      {F123, "CLRF", [](Env& e) { return new CLRF(kPos, e.far->id, 0); }},
      {F123, "COMF", [](Env& e) { return new COMF(kPos, e.x->id, 0, 1); }},
      {F123, "DECF", [](Env& e) { return new DECF(kPos, e.x->id, 0, 0); }},
      {F123, "INCF", [](Env& e) { return new INCF(kPos, e.far->id, 3, 1); }},
      {F123, "IORWF", [](Env& e) { return new IORWF(kPos, e.x->id, 0, 1); }},
      {F123, "MOVF", [](Env& e) { return new MOVF(kPos, e.x->id, 1, 0); }},
      {F123, "MOVWF", [](Env& e) { return new MOVWF(kPos, e.x->id, 0); }},
      {F3, "MOVFF 0x123 to 0xF80 worked value",
       [](Env& e) { return new MOVFF(kPos, e.x->id, 0x123 - 0x25, kFsr0LId, 0xF80 - 0xFE9); }, 0, {0xC123, 0xFF80}},
      {F3, "MULWF", [](Env& e) { return new MULWF(kPos, e.x->id, 0); }},
      {F3, "NEGF", [](Env& e) { return new NEGF(kPos, e.far->id, 0); }},
      {F123, "RLCF", [](Env& e) { return new RLCF(kPos, e.x->id, 0, 0); }},
      {F3, "RLNCF", [](Env& e) { return new RLNCF(kPos, e.x->id, 0, 1); }},
      {F123, "RRCF", [](Env& e) { return new RRCF(kPos, e.x->id, 0, 1); }},
      {F3, "RRNCF", [](Env& e) { return new RRNCF(kPos, e.x->id, 0, 0); }},
      {F3, "SETF", [](Env& e) { return new SETF(kPos, e.x->id, 0); }},
      {F3, "SUBFWB", [](Env& e) { return new SUBFWB(kPos, e.x->id, 0, 1); }},
      {F123, "SUBWF", [](Env& e) { return new SUBWF(kPos, e.x->id, 0, 1); }},
      {F23, "SUBWFB", [](Env& e) { return new SUBWFB(kPos, e.x->id, 0, 0); }},
      {F123, "SWAPF", [](Env& e) { return new SWAPF(kPos, e.x->id, 0, 1); }},
      {F123, "XORWF", [](Env& e) { return new XORWF(kPos, e.x->id, 0, 0); }},
      {F123, "BCF", [](Env& e) { return new BCF(kPos, e.x->id, 0, 6); }},
      {F123, "BSF", [](Env& e) { return new BSF(kPos, e.far->id, 0, 1); }},
      {F123, "BSF STATUS,Z", [](Env&) { return new BSF(kPos, kStatusId, 0, 2); }},
      {F1, "BSF STATUS,RP0", [](Env&) { return new BSF(kPos, kStatusId, 0, 5); }},
      {F123, "BCF on a bit variable", [](Env& e) { return new BCF(kPos, e.flag->id, 0, 0); }},
      {F3, "BTG", [](Env& e) { return new BTG(kPos, e.x->id, 0, 4); }},
      {F123, "CLRWDT", [](Env&) { return new CLRWDT(kPos); }},
      {F3, "DAW", [](Env&) { return new DAW(kPos); }},
      {F123, "NOP", [](Env&) { return new NOP(kPos); }},
      {F3, "POP", [](Env&) { return new POP(kPos); }},
      {F3, "PUSH", [](Env&) { return new PUSH(kPos); }},
      {F23, "RESET", [](Env&) { return new RESET(kPos); }},
      {F123, "RETFIE", [](Env&) { return new RETFIE(kPos, 0); }},
      {F3, "RETFIE fast", [](Env&) { return new RETFIE(kPos, 1); }},
      {F123, "RETLW", [](Env&) { return new RETLW(kPos, 0x1F5); }},
      {F123, "RETURN", [](Env&) { return new RETURN(kPos, 0); }},
      {F3, "RETURN fast", [](Env&) { return new RETURN(kPos, 1); }},
      {F123, "SLEEP", [](Env&) { return new SLEEP(kPos); }},
      {F123, "ADDLW", [](Env&) { return new ADDLW(kPos, 0x12); }},
      {F123, "ANDLW", [](Env&) { return new ANDLW(kPos, 0xF0); }},
      {F123, "IORLW", [](Env&) { return new IORLW(kPos, 0x81); }},
      {F3, "LFSR worked value", [](Env&) { return new LFSR(kPos, 2, 0, 0x200, 0); }, 0, {0xEE22, 0xF000}},
      {F3, "LFSR with a variable address",
       [](Env& e) { return new LFSR(kPos, 1, 0, e.far->id, kLiteralVariableAddress); }},
      {F2, "MOVLB", [](Env&) { return new MOVLB(kPos, 0x1A); }},
      {F3, "MOVLB", [](Env&) { return new MOVLB(kPos, 0x05); }},
      {F123, "MOVLW", [](Env&) { return new MOVLW(kPos, 0x3C); }},
      {F123, "MOVLW LOW(var)", [](Env& e) { return new MOVLW(kPos, e.far->id, 0, U8Operand(0), 0); }},
      {F123, "MOVLW HIGH(var)+addend", [](Env& e) { return new MOVLW(kPos, e.far->id, 2, U8Operand(1), 1); }},
      {F3, "MULLW", [](Env&) { return new MULLW(kPos, 0x07); }},
      {F123, "SUBLW", [](Env&) { return new SUBLW(kPos, 0x40); }},
      {F123, "XORLW", [](Env&) { return new XORLW(kPos, 0xAA); }},
      {F3, "TBLRD*", [](Env&) { return new TBLRDx(kPos); }},
      {F3, "TBLRD*+", [](Env&) { return new TBLRDxp(kPos); }},
      {F3, "TBLRD*-", [](Env&) { return new TBLRDxm(kPos); }},
      {F3, "TBLRD+*", [](Env&) { return new TBLRDpx(kPos); }},
      {F3, "TBLWT*", [](Env&) { return new TBLWTx(kPos); }},
      {F3, "TBLWT*+", [](Env&) { return new TBLWTxp(kPos); }},
      {F3, "TBLWT*-", [](Env&) { return new TBLWTxm(kPos); }},
      {F3, "TBLWT+*", [](Env&) { return new TBLWTpx(kPos); }},
      {F2, "ASRF", [](Env& e) { return new ASRF(kPos, e.x->id, 0, 1); }},
      {F2, "LSLF", [](Env& e) { return new LSLF(kPos, e.x->id, 0, 0); }},
      {F2, "LSRF", [](Env& e) { return new LSRF(kPos, e.x->id, 0, 1); }},
      {F2, "MOVLP", [](Env&) { return new MOVLP(kPos, 0x15); }},
      {F2, "BRW", [](Env&) { return new BRW(kPos); }},
      {F2, "CALLW", [](Env&) { return new CALLW(kPos); }},
      {F2, "MOVIW ++INDF0", [](Env&) { return new MOVIW(kPos, 0, 0); }},
      {F2, "MOVIW --INDF1", [](Env&) { return new MOVIW(kPos, 1, 1); }},
      {F2, "MOVWI INDF0++", [](Env&) { return new MOVWI(kPos, 0, 2); }},
      {F2, "MOVWI INDF1--", [](Env&) { return new MOVWI(kPos, 1, 3); }},
      {F2, "MOVIW_IDX", [](Env&) { return new MOVIW_IDX(kPos, 1, 5); }},
      {F2, "MOVWI_IDX", [](Env&) { return new MOVWI_IDX(kPos, 0, 0x1F); }},
      {F2, "ADDFSR", [](Env&) { return new ADDFSR(kPos, 1, 5); }, 0, {}, "\tADDFSR FSR1, 0x05\n"},
      {F1, "INDF_BANK bank 0-1", [](Env& e) { return new INDF_BANK(kPos, e.x->id); }},
      {F123, "INDF_BANK banked", [](Env& e) { return new INDF_BANK(kPos, e.far->id); }},
      {F23, "MOVW_FSR FSR0L", [](Env&) { return new MOVW_FSR(kPos, 0); }},
      {F23, "MOVW_FSR FSR0H", [](Env&) { return new MOVW_FSR(kPos, 1); }},
      {F123, "DIRECTIVE_DW", [](Env&) { return new DIRECTIVE_DW(kPos, 0x12345); }},
      // Label users.
      {F3, "CPFSEQ", [](Env& e) { return new CPFSEQ(kPos, 0u, e.far->id, 0); }},
      {F3, "CPFSGT", [](Env& e) { return new CPFSGT(kPos, 0u, e.x->id, 0); }},
      {F3, "CPFSLT", [](Env& e) { return new CPFSLT(kPos, 0u, e.x->id, 0); }},
      {F123, "DECFSZ", [](Env& e) { return new DECFSZ(kPos, 0u, e.x->id, 0, 1); }},
      {F3, "DCFSNZ", [](Env& e) { return new DCFSNZ(kPos, 0u, e.x->id, 0, 0); }},
      {F123, "INCFSZ", [](Env& e) { return new INCFSZ(kPos, 0u, e.x->id, 0, 0); }},
      {F3, "INFSNZ", [](Env& e) { return new INFSNZ(kPos, 0u, e.far->id, 0, 1); }},
      {F3, "TSTFSZ", [](Env& e) { return new TSTFSZ(kPos, 0u, e.x->id, 0); }},
      {F123, "BTFSC", [](Env& e) { return new BTFSC(kPos, 0u, e.x->id, 0, 3); }},
      {F123, "BTFSS", [](Env&) { return new BTFSS(kPos, 0u, kStatusId, 0, 0); }},
      {F3, "BZ worked value", [](Env&) { return new BZ(kPos, 0xF0000F00u); }, 0x100, {0xE0F7}},
      {F3, "BC", [](Env&) { return new BC(kPos, 0xF0000F01u); }},
      {F3, "BN", [](Env&) { return new BN(kPos, 0xF0000F01u); }},
      {F3, "BNC", [](Env&) { return new BNC(kPos, 0xF0000F01u); }},
      {F3, "BNN", [](Env&) { return new BNN(kPos, 0xF0000F01u); }},
      {F3, "BNOV", [](Env&) { return new BNOV(kPos, 0xF0000F01u); }},
      {F3, "BNZ", [](Env&) { return new BNZ(kPos, 0xF0000F01u); }},
      {F3, "BOV", [](Env&) { return new BOV(kPos, 0xF0000F01u); }},
      {F3, "BRA", [](Env&) { return new BRA(kPos, 0xF0000F01u); }},
      {F2, "BRA to itself", [](Env&) { return new BRA(kPos, 0xF0000F02u); }, 0x10, {0x33FF}},
      {F2, "BRA back", [](Env&) { return new BRA(kPos, 0xF0000F00u); }},
      {F3, "CALL fast worked value", [](Env& e) { return new CALL(kPos, e.func->id, 1); }, 0, {0xED1A, 0xF009}},
      {F12, "CALL", [](Env& e) { return new CALL(kPos, e.func->id, 0); }},
      {F3, "RCALL", [](Env& e) { return new RCALL(kPos, e.near_func->id); }},
      {F12, "GOTO worked value", [](Env&) { return new GOTO(kPos, 0xF0000F03u, 0); }, 0, {0x2805}},
      {F3, "GOTO", [](Env&) { return new GOTO(kPos, 0xF0000F03u, 0); }},
      {F123, "GOTO by label name", [](Env&) { return new GOTO(kPos, std::string("L_far")); }},
      {F123, "MOV_LBL_ADDR_W HIGH", [](Env&) { return new MOV_LBL_ADDR_W(kPos, 0xF0000F04u, 1); }},
      {F123, "ADD_LBL_ADDR_W LOW", [](Env&) { return new ADD_LBL_ADDR_W(kPos, 0xF0000F04u, 0); }},
      {F3, "MOV_LBL_ADDR_W UPPER", [](Env&) { return new MOV_LBL_ADDR_W(kPos, 0xF0000F04u, 2); }},
      {F12, "CALL_ADDR", [](Env&) { return new CALL_ADDR(kPos, 0x0345u, 0); }},
      {F3, "CALL_ADDR fast", [](Env&) { return new CALL_ADDR(kPos, 0x2468u, 1); }},
      {F123, "GOTO_ADDR", [](Env&) { return new GOTO_ADDR(kPos, 0x0346u); }},
      {F123, "MOVLW function number", [](Env& e) { return new MOVLW(kPos, static_cast<int32_t>(e.func->id), kLiteralFunctionId); }},
      {F123, "XORLW bit mask", [](Env& e) { return new XORLW(kPos, 0, 0, e.flag->id); }},
      {F3, "BTG on a bit variable", [](Env& e) { return new BTG(kPos, e.flag->id); }},
      // Bank and code-page selection.
      {F1, "BANK two bits", [](Env&) {
         BANK* bank = new BANK(kPos, 2);
         bank->SetBankChange(1, 0);
         return bank;
       }},
      {F23, "BANK", [](Env&) {
         BANK* bank = new BANK(kPos, 3);
         bank->SetBankChange(0, 0);
         return bank;
       }},
      {F12, "CODEPAGE_SWITCH", [](Env&) {
         CODEPAGE_SWITCH* page_switch = new CODEPAGE_SWITCH(nullptr);
         page_switch->page = 2;
         page_switch->mask = 3;
         // Mask 3 covers two page bits. A mid-range core changes them with one bit instruction
         // each, two words in all; the enhanced core writes PCLATH with one MOVLP.
         page_switch->set_size(Core() == kPic16 ? 2 : 1);
         return page_switch;
       }},
  };
}

// The device must have the instructions of its family's rows. Its name serves the processor line,
// gpasm's -p option and the work folder.
const char* DeviceOf(int family) {
  switch (family) {
    case kPic16: return "16f877a";
    case kPic16Ext: return "16f1939";
    default: return "18f452";
  }
}

// The prelude names what our text refers to.
std::string Prelude(int family, const Env& env) {
  std::ostringstream out;
  out << "\tprocessor " << DeviceOf(family) << "\n";
  // STATUS bit names by bit number, one row per family in the order of the family values. The
  // prelude includes no device header, so a bit name that an opcode writes must be defined here; a
  // null leaves the bit unnamed.
  static const char* const kBits[3][8] = {
      {"C", "DC", "Z", "PD", "TO", "RP0", "RP1", "IRP"},
      {"C", "DC", "Z", "PD", "TO", nullptr, nullptr, nullptr},
      {"C", "DC", "Z", "OV", "N", nullptr, nullptr, nullptr},
  };
  for (int bit = 0; bit < 8; ++bit)
    if (kBits[family - 1][bit]) out << kBits[family - 1][bit] << " EQU " << bit << "\n";
  // FindVar gives null for an id that is not registered, where FindVarById would throw, so a
  // register missing from the table gets no line.
  for (uint32_t id : {kStatusId, kFsr0LId, kFsr0HId, kPclathId}) {
    if (CObjVar* reg = FindVar(id)) out << reg->assembler_name << " EQU " << HexText(reg->GetAddress(), 4, true) << "\n";
  }
  for (const CObjVar* var : {env.x, env.far, env.flag})
    out << var->assembler_name << " EQU " << HexText(var->GetAddress(), 4, true) << "\n";
  // INDF0, INDF1 and the low half of FSR1 are at data addresses 0, 1 and 6 on this core; the
  // reference text of the ADDFSR row uses FSR1.
  if (family == kPic16Ext) out << "INDF0 EQU 0\nINDF1 EQU 1\nFSR1 EQU 6\n";
  return out.str();
}

// Collects the data bytes of an Intel HEX file by byte address. The line ":020200000528CF" has
// count 2, address 0x0200 and type 0, so 0x05 and 0x28 go to 0x200 and 0x201. Checksums are not
// compared, and record types other than 0 and 4 are passed over.
bool ReadHexFile(const std::string& path, std::map<uint32_t, uint8_t>* bytes, std::string* error) {
  std::string text;
  if (!platform::ReadWholeFile(path, &text)) {
    *error = "no HEX file";
    return false;
  }
  std::istringstream lines(text);
  std::string line;
  uint32_t upper = 0;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Eleven characters are the colon, count, address, type and checksum, so the first four bytes
    // can be read below; shorter lines are skipped.
    if (line.size() < 11 || line[0] != ':') continue;
    auto byte_at = [&line](size_t i) { return static_cast<uint32_t>(std::stoul(line.substr(1 + 2 * i, 2), nullptr, 16)); };
    uint32_t count = byte_at(0);
    uint32_t address = byte_at(1) << 8 | byte_at(2);
    uint32_t type = byte_at(3);
    // An extended address record sets the upper 16 bits for the data records that follow: payload
    // 00 30 gives 0x300000.
    if (type == 4) upper = (byte_at(4) << 8 | byte_at(5)) << 16;
    if (type != 0) continue;
    for (uint32_t i = 0; i < count; ++i) (*bytes)[upper + address + i] = static_cast<uint8_t>(byte_at(4 + i));
  }
  return true;
}

class GpasmEncodingTest : public LinkTest, public ::testing::WithParamInterface<int> {};

TEST_P(GpasmEncodingTest, TextAssemblesToOurWords) {
  const int family = GetParam();
  Reset(family);
  Env env;
  env.x = AddVar("x", 0x25);
  // On Pic16 0x1A5 is in bank 3, and an instruction holds its low seven bits: ADDWF to W is 0x0700
  // + 0x25 = 0x0725. On Pic18 0x160 + 1 is byte 0x61 of bank 1, and with the file and banked bits
  // set ADDWF is 0x2761.
  env.far = AddVar("far", family == kPic16 ? 0x1A5 : 0x160);
  env.flag = AddBitVar("flag", 0x123);
  env.func = AddFunction("func", 0x10000050);
  env.func->function_number = 5;
  env.near_func = AddFunction("near_func", 0x10000051);
  // Pic18 program addresses count bytes and are even for an instruction; the other cores count
  // words, so most targets below differ by family.
  const bool pic18 = family == kPic18;
  // Targets: functions and labels at known addresses.
  FUNCTION_BEGIN func_begin(kPos, env.func);
  // CALL stores the word address on Pic18: 0x1234 / 2 = 0x91A, split into 0x1A in the first word
  // (0xED1A with the fast bit) and 0x009 in the second (0xF009).
  func_begin.Place(pic18 ? 0x1234 : 0x234);
  FUNCTION_BEGIN near_begin(kPos, env.near_func);
  near_begin.Place(pic18 ? 0x500 : 0x50);
  LABEL l_f0(kPos, U32Operand(0xF0000F00u), 1);
  // BZ stands at 0x100 and counts from the next instruction: (0xF0 - 0x102) / 2 = -9, stored as
  // 0xF7.
  l_f0.Place(0xF0);
  LABEL l_fwd(kPos, U32Operand(0xF0000F01u), 1);
  // Conditional branches on Pic18 reach 128 words back and 127 forward. The rows start at 0x600,
  // 120 words before this label, and rows added to the table move the branches on, so the label
  // has to stay within that reach.
  l_fwd.Place(pic18 ? 0x6F0 : 0x60);
  LABEL l_self(kPos, U32Operand(0xF0000F02u), 1);
  // The BRA row stands on this same address, so its offset is -1, nine bits of ones: 0x3200 +
  // 0x1FF = 0x33FF.
  l_self.Place(0x10);
  LABEL l_805(kPos, U32Operand(0xF0000F03u), 1);
  // GOTO on the 16-series cores holds 11 bits, so 0x805 leaves 0x005 and the word 0x2805; the page
  // bits are not in it.
  l_805.Place(pic18 ? 0x1804 : 0x805);
  LABEL l_far(kPos, std::string("L_far"));
  l_far.Place(pic18 ? 0x2346 : 0x6A3);
  LABEL l_1234(kPos, U32Operand(0xF0000F04u), 1);
  // The two bytes differ, so a swap of LOW (0x34) and HIGH (0x12) would show; UPPER is 0.
  l_1234.Place(0x1234);
  // l_far is left out because it has a name instead of an id and gets its own EQU line.
  std::vector<LABEL*> labels = {&l_f0, &l_fwd, &l_self, &l_805, &l_1234};

  std::ostringstream asm_text;
  asm_text << Prelude(family, env);
  asm_text << "func EQU " << HexText(func_begin.address(), 4, true) << "\n";
  asm_text << "near_func EQU " << HexText(near_begin.address(), 4, true) << "\n";
  asm_text << "L_far EQU " << HexText(l_far.address(), 4, true) << "\n";
  for (LABEL* label : labels) {
    label->label_number = 0;
    asm_text << "label" << (label->label_number ? label->label_number : label->GetLabelId()) << " EQU "
             << HexText(label->address(), 4, true) << "\n";
  }

  struct Placed {
    const EncodingCase* c;
    std::unique_ptr<COPCODE> op;
  };
  // Kept in a variable because Placed points into it; the vector must not change while placed is
  // in use.
  std::vector<EncodingCase> cases = Cases();
  std::vector<Placed> placed;
  // Starts past the rows with fixed addresses (0x100 for BZ on Pic18, 0x10 for BRA on Pic16Ext),
  // so their words do not overlap.
  uint32_t next = pic18 ? 0x600 : 0x100;
  for (const EncodingCase& c : cases) {
    if (!(c.families & (1 << family))) continue;
    std::unique_ptr<COPCODE> op(c.make(env));
    // Text and words are taken from a finished opcode: first its operands are resolved, then it is
    // placed, which returns the address for the next one.
    op->ResolveOperands();
    uint32_t at = c.address ? c.address : next;
    uint32_t after = op->Place(at);
    // A row with a fixed address does not move the running one.
    if (!c.address) next = after;
    // An ORG per row ties both sides to the same address, so a row of wrong length does not shift
    // those after it in gpasm's output.
    asm_text << "\tORG " << HexText(at, 4, true) << "\n";
    asm_text << (c.reference_text ? std::string(c.reference_text) : Text(*op));
    placed.push_back({&c, std::move(op)});
  }
  asm_text << "\tEND\n";

  // The device and process id keep family runs in parallel processes out of each other's files.
  std::string folder = std::string(TARVIX_TEST_TMP) + "/gpasm_" + DeviceOf(family) + "_" +
                       std::to_string(::getpid());
  std::filesystem::create_directories(folder);
  std::string asm_path = folder + "/code.asm";
  std::string hex_path = folder + "/code.hex";
  ASSERT_TRUE(platform::WriteFileAtomically(asm_path, asm_text.str()));
  platform::ProcessOptions options;
  options.search_path = true;
  options.working_folder = folder;
  options.stdout_path = folder + "/gpasm.out";
  options.stderr_to_stdout = true;
  platform::ProcessResult result =
      platform::RunProgram({"gpasm", "-w", "2", "-p", DeviceOf(family), "-o", hex_path, asm_path}, 60000, options);
  // A gpasm that cannot be started skips the test; one that runs and returns an error fails it
  // below, with its messages and the whole source shown.
  if (result.outcome == platform::ProcessOutcome::NotStarted) {
    GTEST_SKIP() << "gpasm is not installed";
  }
  std::string messages;
  platform::ReadWholeFile(folder + "/gpasm.out", &messages);
  ASSERT_EQ(result.exit_code, 0) << messages << "\n" << asm_text.str();

  std::map<uint32_t, uint8_t> hex;
  std::string error;
  ASSERT_TRUE(ReadHexFile(hex_path, &hex, &error)) << error;
  // HEX addresses count bytes. Word address 0x100 on a Pic16 is byte 0x200, while a Pic18 address
  // is already in bytes.
  const int unit = BytesPerAddressUnit();
  // Without rows the loop below would check nothing and pass.
  ASSERT_FALSE(placed.empty());
  for (Placed& p : placed) {
    std::vector<uint16_t> ours = Words(*p.op);
    std::vector<uint16_t> theirs;
    for (size_t i = 0; i < ours.size(); ++i) {
      uint32_t byte = p.op->address() * unit + 2 * static_cast<uint32_t>(i);
      // Asked before hex[byte] is read, because operator[] adds a missing byte as 0, and a missing
      // word would then look like NOP.
      EXPECT_TRUE(hex.count(byte) && hex.count(byte + 1)) << p.c->what << ": gpasm wrote no word";
      // The low byte comes first: 0x05, 0x28 is the word 0x2805.
      theirs.push_back(static_cast<uint16_t>(hex[byte] | hex[byte + 1] << 8));
    }
    std::ostringstream shown;
    for (uint16_t w : ours) shown << HexText(w, 4, false) << ' ';
    shown << "vs gpasm ";
    for (uint16_t w : theirs) shown << HexText(w, 4, false) << ' ';
    EXPECT_EQ(ours, theirs) << p.c->what << ": " << Text(*p.op) << shown.str();
    if (!p.c->expected.empty()) {
      EXPECT_EQ(ours, p.c->expected) << p.c->what;
    }
  }
  // After a failed check of the words the folder stays, with code.asm, code.hex and gpasm.out.
  if (!HasFailure()) std::filesystem::remove_all(folder);
}

// The values must be those of kPic16, kPic16Ext and kPic18, since they go to Reset and into the
// row masks; the last argument turns them into the names shown for the tests.
INSTANTIATE_TEST_SUITE_P(Families, GpasmEncodingTest, ::testing::Values(1, 2, 3), [](const auto& info) {
  return std::string(info.param == 1 ? "Pic16" : info.param == 2 ? "Pic16Ext" : "Pic18");
});

}  // namespace
}  // namespace linker
}  // namespace tarvix
