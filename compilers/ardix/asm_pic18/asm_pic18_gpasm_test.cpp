// Inline assembly lines compiled, expanded by the linker and encoded for a
// PIC18F452 must give gpasm's words for the same lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "asm_common/compile_asm_line.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/model_test_support.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "support/pic18_gpasm_compare.h"

namespace tarvix {
namespace {

// Our line and gpasm's, where they differ (gpasm has no rlf/rrf on PIC18).
using Line = oracle::GpasmLine;

// Variables at fixed access-bank addresses, written with their "_" in both.
const struct {
  const char* name;
  uint32_t address;
} kVars[] = {{"x", 0x25}, {"y", 0x26}, {"buf", 0x30}};

const Line kLines[] = {
    {"back:", nullptr},
    // No operand and table access.
    {"nop", nullptr}, {"clrwdt", nullptr}, {"sleep", nullptr}, {"daw", nullptr}, {"pop", nullptr},
    {"push", nullptr}, {"reset", nullptr}, {"retfie", nullptr}, {"return", nullptr},
    {"tblrd*", nullptr}, {"tblrd*+", nullptr}, {"tblrd*-", nullptr}, {"tblrd+*", nullptr},
    {"tblwt*", nullptr}, {"tblwt*+", nullptr}, {"tblwt*-", nullptr}, {"tblwt+*", nullptr},
    // movff with offsets and a core register.
    {"movff _x, _y", nullptr}, {"movff _buf+2, _x-1", nullptr}, {"movff POSTINC0, _x", nullptr},
    {"movff _y, PRODL", nullptr},
    // File register.
    {"cpfseq _x", nullptr}, {"cpfsgt _y", nullptr}, {"cpfslt _buf+1", nullptr}, {"mulwf _x", nullptr},
    {"negf _y", nullptr}, {"setf _buf+3", nullptr}, {"tstfsz _x", nullptr}, {"clrf _y-1", nullptr},
    {"movwf _x", nullptr}, {"movwf STATUS", nullptr},
    // Destination, both ways.
    {"rlcf _x, 0", nullptr}, {"rlcf _x, 1", nullptr}, {"rrcf _y, 0", nullptr}, {"rrcf _y, 1", nullptr},
    {"rlncf _x, 0", nullptr}, {"rlncf _x, 1", nullptr}, {"rrncf _x, 0", nullptr}, {"rrncf _x, 1", nullptr},
    {"subwfb _x, 0", nullptr}, {"subwfb _x, 1", nullptr}, {"subfwb _x, 0", nullptr}, {"subfwb _x, 1", nullptr},
    {"dcfsnz _x, 0", nullptr}, {"dcfsnz _x, 1", nullptr}, {"infsnz _x, 0", nullptr}, {"infsnz _x, 1", nullptr},
    {"addwfc _x, 0", nullptr}, {"addwfc _x, 1", nullptr}, {"addwf _x, 0", nullptr}, {"addwf _x, 1", nullptr},
    {"andwf _x, 0", nullptr}, {"andwf _x, 1", nullptr}, {"comf _x, 0", nullptr}, {"comf _x, 1", nullptr},
    {"decfsz _x, 0", nullptr}, {"decfsz _x, 1", nullptr}, {"decf _x, 0", nullptr}, {"decf _x, 1", nullptr},
    {"incfsz _x, 0", nullptr}, {"incfsz _x, 1", nullptr}, {"incf _x, 0", nullptr}, {"incf _x, 1", nullptr},
    {"iorwf _x, 0", nullptr}, {"iorwf _x, 1", nullptr}, {"movf _x, 0", nullptr}, {"movf _x, 1", nullptr},
    {"rlf _buf+1, 0", "rlcf _buf+1, 0"}, {"rlf _buf+1, 1", "rlcf _buf+1, 1"},
    {"rrf _buf+1, 0", "rrcf _buf+1, 0"}, {"rrf _buf+1, 1", "rrcf _buf+1, 1"},
    {"subwf _x, 0", nullptr}, {"subwf _x, 1", nullptr}, {"swapf _x, 0", nullptr}, {"swapf _x, 1", nullptr},
    {"xorwf _y, 0", nullptr}, {"xorwf _y+2, 1", nullptr},
    // Bit.
    {"bcf _x, 3", nullptr}, {"bsf _x+1, 0", nullptr}, {"btfsc _y, 7", nullptr}, {"btfss _buf-1, 1", nullptr},
    {"btg _x, 5", nullptr}, {"bsf STATUS, 0", nullptr},
    // Literal, in every number form both read.
    {"addlw 5", nullptr}, {"andlw 0x1F", nullptr}, {"iorlw h'1F'", nullptr}, {"xorlw 1Fh", nullptr},
    {"sublw b'101'", nullptr}, {"movlw d'10'", nullptr}, {"retlw 7", nullptr}, {"mullw 3", nullptr},
    {"movlb 2", nullptr}, {"movlw HIGH(_x)", nullptr}, {"movlw LOW(_y)", nullptr}, {"movlw _buf", nullptr},
    {"movlw _buf+1", nullptr}, {"movlw LOW(_buf)+2", "movlw LOW(_buf+2)"},
    {"return 1", nullptr}, {"retfie 1", nullptr},
    // lfsr with a number and a name.
    {"lfsr 0, 0x123", nullptr}, {"lfsr FSR1, _buf", "lfsr 1, _buf"}, {"lfsr 2, _buf+3", nullptr},
    // Calls: a function, with the fast flag, an address.
    {"call fn", nullptr}, {"call fn, 1", nullptr}, {"call 0x400", nullptr}, {"call 0x400, 1", nullptr},
    {"rcall fn", nullptr}, {"rcall 0x180", nullptr},
    // Branches to labels backward and forward and to addresses.
    {"goto back", nullptr}, {"goto forth", nullptr}, {"goto 0x300", nullptr},
    {"bra back", nullptr}, {"bra forth", nullptr}, {"bra 0x100", nullptr},
    // The conditional branches reach 128 words each way.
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
    {"data 1+2, \"x\"", "dw 3, 120, 0"},
};

// The registers of the lines by their addresses on the PIC18F452.
const char* const kRegisterEqus =
    "STATUS EQU 0xFD8\nPOSTINC0 EQU 0xFEE\nPRODL EQU 0xFF3\n";

class AsmPic18GpasmTest : public oracle::Pic18GpasmTest {
 protected:
  void SetUp() override {
    ardix::GetModelSettings() = ardix::ModelSettings();
    ardix::SetModelReporter(&reporter_);
    ardix::ResetObjectIdCounter();
    global_ = std::make_unique<ardix::CGlobalScope>(ardix::AllocObjectId());
  }
  void TearDown() override {
    global_.reset();
    ardix::SetModelReporter(nullptr);
    oracle::Pic18GpasmTest::TearDown();
  }

  // Compiles the lines into one function, links its records for the device
  // at `origin` and compares every word with gpasm's for the same lines.
  void CompareWithGpasm(const std::vector<Line>& lines, uint32_t origin, const std::string& stem) {
    ardix::CDataType* byte = global_->FindDataType("unsigned char", nullptr);
    std::vector<oracle::FixedVar> vars;
    for (const auto& v : kVars)
      vars.push_back({v.name, global_->AddVar(v.name, byte, 0, nullptr, nullptr)->id, v.address});
    ardix::CFunction* fn = global_->CreateFunction("fn", global_->FindDataType("void", nullptr), 0, nullptr);
    ardix::SetCurrentScope(fn);
    const uint32_t file_id = uint32_t(global_->GetFileId("t.c"));
    ardix::COperand* code = nullptr;
    uint16_t line_number = 1;
    for (const Line& line : lines) {
      code = ardix::CompileAsmLine(line.ours, file_id, line_number++, code, "error in built-in assembly", true);
      ASSERT_NE(code, nullptr) << line.ours;
    }
    std::unique_ptr<ardix::COperand> owner(code);
    ASSERT_TRUE(fn->ResolveLabels(code));
    ASSERT_TRUE(reporter_.messages.empty()) << reporter_.messages.front();
    Pic18GpasmTest::CompareWithGpasm(oracle::ObjectRecords(*code->GetCodeList(1), ardix::INSTR_MEM1_TO_MEM2),
                                     fn->id, "fn", vars, lines, origin, stem, kRegisterEqus);
  }

  ardix::RecordingReporter reporter_;
  std::unique_ptr<ardix::CGlobalScope> global_;
};

TEST_F(AsmPic18GpasmTest, EveryMnemonicAndFormAssemblesLikeGpasm) {
  CompareWithGpasm(std::vector<Line>(std::begin(kLines), std::end(kLines)), 0x200, "asm_all");
}

TEST_F(AsmPic18GpasmTest, NumericBranchTargetsLinkAsAddresses) {
  CompareWithGpasm({{"bz 0xF0", nullptr}, {"bra 0x100", nullptr}, {"rcall 0x80", nullptr}}, 0x100, "asm_numeric");
  // The assembly output names the addresses themselves.
  EXPECT_EQ(listing_, "\tBZ\t0x00F0\n\tBRA\t0x0100\n\tRCALL 0x0080\n");
}

}  // namespace
}  // namespace tarvix
