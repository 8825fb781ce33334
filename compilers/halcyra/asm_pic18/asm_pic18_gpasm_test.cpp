// Statements assembled by the Halcyra PIC18 inline assembler, expanded by
// the linker's pseudo-instructions and encoded for a PIC18F452, must give
// the words gpasm gives for the same statements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asm_common/asm_test_support.h"
#include "asm_pic18/assemble_text.h"
#include "ir/operands/operand.h"
#include "support/pic18_gpasm_compare.h"

namespace tarvix {
namespace halcyra {
namespace {

using asm_testing::AsmProgram;
using asm_testing::Messages;
using asm_testing::TextStart;

// Our statement and gpasm's, where they differ.
using Line = oracle::GpasmLine;

// Byte variables at fixed access-bank addresses, "_x" in both texts.
const struct {
  const char* name;
  uint32_t address;
} kVars[] = {{"x", 0x25}, {"y", 0x26}, {"buf", 0x30}};

const Line kLines[] = {
    {"back:", nullptr},
    // No operand, table access and the returns with their operand.
    {"nop", nullptr}, {"clrwdt", nullptr}, {"sleep", nullptr}, {"daw", nullptr}, {"pop", nullptr},
    {"push", nullptr}, {"reset", nullptr}, {"retfie 0", nullptr}, {"retfie 1", nullptr},
    {"return 0", nullptr}, {"return 1", nullptr},
    {"tblrd*", nullptr}, {"tblrd*+", nullptr}, {"tblrd*-", nullptr}, {"tblrd+*", nullptr},
    {"tblwt*", nullptr}, {"tblwt*+", nullptr}, {"tblwt*-", nullptr}, {"tblwt+*", nullptr},
    // movff with offsets.
    {"movff _x, _y", nullptr}, {"movff _buf+2, _x-1", nullptr},
    // Single register, with an offset and an access operand.
    {"clrf _y-1", nullptr}, {"movwf _x", nullptr}, {"cpfseq _x", nullptr}, {"cpfsgt _y", nullptr},
    {"cpfslt _buf+1", nullptr}, {"mulwf _x", nullptr}, {"negf _y", nullptr},
    {"setf _buf+3", nullptr}, {"tstfsz _x, 0", "tstfsz _x"},
    // Destination, both ways.
    {"addwfc _x, 0", nullptr}, {"addwfc _x, 1", nullptr}, {"rlcf _x, 0", nullptr},
    {"rlcf _x, 1", nullptr}, {"rrcf _y, 0", nullptr}, {"rrcf _y, 1", nullptr},
    {"rlncf _x, 0", nullptr}, {"rlncf _x, 1", nullptr}, {"rrncf _x, 0", nullptr},
    {"rrncf _x, 1", nullptr}, {"subwfb _x, 0", nullptr}, {"subwfb _x, 1", nullptr},
    {"subfwb _x, 0", nullptr}, {"subfwb _x, 1", nullptr}, {"dcfsnz _x, 0", nullptr},
    {"dcfsnz _x, 1", nullptr}, {"infsnz _x, 0", nullptr}, {"infsnz _x, 1", nullptr},
    {"addwf _x, 0", nullptr}, {"addwf _x, 1", nullptr}, {"andwf _x, 0", nullptr},
    {"andwf _x, 1", nullptr}, {"comf _x, 0", nullptr}, {"comf _x, 1", nullptr},
    {"decfsz _x, 0", nullptr}, {"decfsz _x, 1", nullptr}, {"decf _x, 0", nullptr},
    {"decf _x, 1", nullptr}, {"incfsz _x, 0", nullptr}, {"incfsz _x, 1", nullptr},
    {"incf _x, 0", nullptr}, {"incf _x, 1", nullptr}, {"iorwf _x, 0", nullptr},
    {"iorwf _x, 1", nullptr}, {"movf _x, 0", nullptr}, {"movf _x, 1", nullptr},
    {"rlf _buf+1, 0", "rlcf _buf+1, 0"}, {"rlf _buf+1, 1", "rlcf _buf+1, 1"},
    {"rrf _buf+1, 0", "rrcf _buf+1, 0"}, {"rrf _buf+1, 1", "rrcf _buf+1, 1"},
    {"subwf _x, 0", nullptr}, {"subwf _x, 1", nullptr}, {"swapf _x, 0", nullptr},
    {"swapf _x, 1", nullptr}, {"xorwf _y, 0", nullptr}, {"xorwf _y+2, 1, 0", "xorwf _y+2, 1"},
    // Bit.
    {"bcf _x, 3", nullptr}, {"bsf _x+1, 0", nullptr}, {"btfsc _y, 7", nullptr},
    {"btfss _buf-1, 1", nullptr}, {"btg _x, 5", nullptr},
    // Literal, in every number form; the address forms of movlw.
    {"addlw 5", nullptr}, {"andlw 0x1F", nullptr}, {"iorlw h'1F'", nullptr},
    {"xorlw 1Fh", nullptr}, {"sublw b'101'", nullptr}, {"movlw d'10'", nullptr},
    {"retlw 7", nullptr}, {"mullw 0b11", "mullw 3"}, {"movlb 2", nullptr},
    {"movlw HIGH(_x)", nullptr}, {"movlw LOW(_y)", nullptr}, {"movlw _buf", nullptr},
    {"movlw _buf+1", nullptr}, {"movlw LOW(_buf)+2", "movlw LOW(_buf+2)"},
    // lfsr with a number and a name with an offset.
    {"lfsr 0, 0x123", nullptr}, {"lfsr FSR1, _buf", "lfsr 1, _buf"}, {"lfsr 2, _buf+3", nullptr},
    // Calls: a function, with the fast flag, an address.
    {"call f", nullptr}, {"call f, 1", nullptr}, {"call 0x400", nullptr},
    {"call 0x400, 1", nullptr}, {"rcall f", nullptr}, {"rcall 0x180", nullptr},
    // Branches to labels backward and forward and to addresses.
    {"goto back", nullptr}, {"goto forth", nullptr}, {"goto 0x300", nullptr},
    {"bra back", nullptr}, {"bra forth", nullptr}, {"bra 0x100", nullptr},
    {"near:", nullptr},
    {"bc near", nullptr}, {"bc forth", nullptr}, {"bc 0x2F0", nullptr},
    {"bn near", nullptr}, {"bn forth", nullptr}, {"bn 0x2F0", nullptr},
    {"bnc near", nullptr}, {"bnc forth", nullptr}, {"bnc 0x300", nullptr},
    {"bnn near", nullptr}, {"bnn forth", nullptr}, {"bnn 0x300", nullptr},
    {"bnov near", nullptr}, {"bnov forth", nullptr}, {"bnov 0x300", nullptr},
    {"bnz near", nullptr}, {"bnz forth", nullptr}, {"bnz 0x300", nullptr},
    {"bov near", nullptr}, {"bov forth", nullptr}, {"bov 0x300", nullptr},
    {"bz near", nullptr}, {"bz forth", nullptr}, {"bz 0x300", nullptr},
    {"forth:", nullptr},
    {"data 1, 0x1234, -1", "dw 1, 0x1234, 0xFFFF"},
    {"data 3, \"x\"", "dw 3, 120, 0"},
};

class HalcyraAsmGpasmTest : public oracle::Pic18GpasmTest {
 protected:
  // Assembles the lines one statement at a time into the function "f",
  // links its records for the device at `origin` and compares every word
  // with gpasm's for the same lines.
  void CompareWithGpasm(const std::vector<Line>& lines, uint32_t origin, const std::string& stem) {
    AsmProgram program;
    std::vector<oracle::FixedVar> vars;
    for (const auto& v : kVars)
      vars.push_back(
          {v.name, program.Var(v.name, program.global->find_type("unsigned char", false))->get_id(),
           v.address});
    InstrList records;
    uint32_t line_number = 1;
    std::string printed = Messages([&] {
      for (const Line& line : lines) {
        const std::string text = line.ours;
        my_position_iterator first = TextStart(text, line_number++);
        auto code = AssembleText(program.context, first, end_of(first, text.data() + text.size()),
                                 program.function);
        if (!code) continue;
        for (const SInstr& record : code->get_code()) records.push_back(record);
      }
      for (SInstr& record : records) ASSERT_TRUE(program.function->resolve_label_jump(record));
    });
    ASSERT_EQ(printed, "");
    Pic18GpasmTest::CompareWithGpasm(oracle::ObjectRecords(records, instr::INSTR_MEM1_TO_MEM2),
                                     program.function->get_id(), "f", vars, lines, origin, stem);
  }
};

TEST_F(HalcyraAsmGpasmTest, EveryMnemonicAndOperandFormAssemblesLikeGpasm) {
  CompareWithGpasm(std::vector<Line>(std::begin(kLines), std::end(kLines)), 0x200, "hasm_all");
}

// Upper-case mnemonics and words give the same words.
TEST_F(HalcyraAsmGpasmTest, LetterCaseOfMnemonicsAndWordsDoesNotMatter) {
  CompareWithGpasm({{"MOVLW High(_x)", "movlw HIGH(_x)"}, {"ADDWFC _x, 1", "addwfc _x, 1"},
                    {"TBLRD*+", "tblrd*+"}, {"LFSR fsr2, 0X10", "lfsr 2, 0x10"},
                    {"Data 0B11", "dw 3"}},
                   0x100, "hasm_case");
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
