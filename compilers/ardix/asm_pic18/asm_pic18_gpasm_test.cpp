// Inline assembly lines compiled, expanded by the linker and encoded for a
// PIC18F452 must give gpasm's words for the same lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "asm_common/compile_asm_line.h"
#include "linker/model/code_blocks.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/front/pseudo_instruction.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/object_model.h"
#include "linker/front/target_binding.h"
#include "linker/model/text_helpers.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/model_test_support.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace {

// Our line and gpasm's, where they differ (gpasm has no rlf/rrf on PIC18).
struct Line {
  const char* ours;
  const char* theirs;
};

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

class AsmPic18GpasmTest : public linker::LinkTest {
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
    linker::LinkTest::TearDown();
  }

  // Compiles the lines into one function, links its records for the device
  // at `origin` and compares every word with gpasm's for the same lines.
  void CompareWithGpasm(const std::vector<Line>& lines, uint32_t origin, const std::string& stem) {
    listing_.clear();
    ardix::CDataType* byte = global_->FindDataType("unsigned char", nullptr);
    std::map<std::string, uint32_t> var_ids;
    for (const auto& v : kVars) var_ids[v.name] = global_->AddVar(v.name, byte, 0, nullptr, nullptr)->id;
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

    // The linker's side: the device, the variables and the function as an
    // object declares them, and the records as the object writer writes
    // them (movff as two).
    Reset(linker::kNoCore);
    linker::ResetPseudoInstructionFactory();
    ASSERT_TRUE(linker::BindTargetDescription("PIC18F452", TARVIX_BIN_DIR));
    for (const auto& v : kVars) {
      auto* var = new linker::CObjVar(linker::IdMap().NewId(var_ids[v.name]), v.name, 0xF0000001, 1, 0xFFFFFFFF, 0);
      var->address = v.address;
      vars_->AddVar(var);
    }
    linker::CObjProgram program;
    auto* function = new linker::CObjFunction;
    function->id = linker::IdMap().NewId(fn->id);
    function->name = function->assembler_name = "fn";
    function->body.id = 0x10000401;
    linker::FunctionTable().scopes[function->body.id] = &function->body;
    program.functions.push_back(function);
    linker::FunctionTable().RegisterFunction(function);
    for (const ardix::SInstr& r : *code->GetCodeList(1)) {
      linker::SInstrRecord record;
      record.code = uint16_t(r.code);
      record.mode = r.kind;
      record.file_id = r.file_id;
      record.line = r.line;
      record.operand = r.operand;
      record.byte_index = r.byte_index;
      record.extra = r.extra;
      function->body.code.AppendInstruction(record);
      if (r.code != ardix::INSTR_MEM1_TO_MEM2) continue;
      record.operand = r.operand2;
      record.byte_index = r.byte_index2;
      record.extra = r.extra2;
      function->body.code.AppendInstruction(record);
    }
    linker::CodeBlocks blocks;
    linker::ExpandFunctions(program, blocks);
    linker::COpcodeList& opcodes = blocks.blocks().front()->opcodes;
    uint32_t at = origin;
    for (linker::COPCODE* op : opcodes) at = op->Place(at);
    std::map<unsigned, unsigned> ours;
    for (linker::COPCODE* op : opcodes) {
      op->ResolveOperands();
      op->Encode();
      std::vector<uint16_t> words = linker::Words(*op);
      for (size_t i = 0; i < words.size(); ++i) ours[(op->address() + 2 * unsigned(i)) / 2] = words[i];
    }

    std::ostringstream source;
    source << "\tprocessor 18f452\n\tradix dec\n" << kRegisterEqus;
    for (const auto& v : kVars) source << "_" << v.name << " EQU " << v.address << "\n";
    source << "\torg " << origin << "\nfn:\n";
    for (const Line& line : lines) {
      std::string text = line.theirs ? line.theirs : line.ours;
      const bool label = text.back() == ':';
      source << (label ? "" : "\t") << text << "\n";
    }
    source << "\tend\n";
    const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, stem + "_" + std::to_string(::getpid()));
    oracle::ToolResult assembled = oracle::Assemble(folder, stem, "p18f452", source.str());
    if (assembled.error.rfind("cannot start", 0) == 0) GTEST_SKIP() << assembled.error;
    ASSERT_TRUE(assembled.ok) << assembled.error << assembled.output << "\n" << source.str();
    oracle::ToolResult listing = oracle::Disassemble(folder + "/" + stem + ".hex", "p18f452");
    ASSERT_TRUE(listing.ok) << listing.error;
    std::map<unsigned, unsigned> theirs = oracle::DisassembledWords(listing.output);
    // gpdasm lists PIC18 words by byte address.
    std::map<unsigned, unsigned> theirs_by_word;
    for (const auto& w : theirs) theirs_by_word[w.first / 2] = w.second;
    ASSERT_FALSE(ours.empty());
    EXPECT_EQ(ours.size(), theirs_by_word.size());
    for (linker::COPCODE* op : opcodes) {
      std::vector<uint16_t> words = linker::Words(*op);
      for (size_t i = 0; i < words.size(); ++i) {
        const unsigned word = (op->address() + 2 * unsigned(i)) / 2;
        ASSERT_TRUE(theirs_by_word.count(word)) << linker::Text(*op);
        if (i == 0) listing_ += linker::Text(*op);
        EXPECT_EQ(words[i], theirs_by_word[word])
            << linker::Text(*op) << " at " << linker::HexText(op->address(), 4, true) << " word " << i;
      }
    }
    blocks.Clear();
    if (!HasFailure()) std::filesystem::remove_all(folder);
  }

  std::string listing_;  // our assembly text of the compared opcodes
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
