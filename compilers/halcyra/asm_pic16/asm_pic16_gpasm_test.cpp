// Statements assembled by the Halcyra PIC12/16 inline assembler, expanded by
// the linker's pseudo-instructions and encoded for a PIC16F877A (enhanced
// core flag clear) and a PIC16F1823 (flag set), must give the words gpasm
// gives for the same statements.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <regex>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "asm_common/asm_test_support.h"
#include "asm_pic16/assemble_text.h"
#include "driver/settings.h"
#include "ir/operands/operand.h"
#include "linker/front/pseudo_instruction.h"
#include "linker/front/target_binding.h"
#include "linker/model/code_blocks.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/object_model.h"
#include "linker/model/text_helpers.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace halcyra {
namespace pic16 {
namespace {

using asm_testing::AsmProgram;
using asm_testing::Messages;
using asm_testing::TextStart;

// Our statement and gpasm's, where they differ.
struct Line {
  const char* ours;
  const char* theirs;
};

// Byte variables at fixed bank 0 addresses, "_x" in both texts.
const struct {
  const char* name;
  uint32_t address;
} kVars[] = {{"x", 0x25}, {"y", 0x26}, {"buf", 0x30}};

// What both cores read alike.
const Line kCommonLines[] = {
    {"back:", nullptr},
    {"nop", nullptr}, {"clrwdt", nullptr}, {"sleep", nullptr}, {"clrw", nullptr},
    {"return", nullptr},
    // Single register, with offsets.
    {"clrf _y-1", nullptr}, {"movwf _x", nullptr}, {"movwf _buf+3", nullptr},
    // Destination, both ways.
    {"addwf _x, 0", nullptr}, {"addwf _x, 1", nullptr}, {"andwf _x, 0", nullptr},
    {"andwf _x, 1", nullptr}, {"comf _x, 0", nullptr}, {"comf _x, 1", nullptr},
    {"decfsz _x, 0", nullptr}, {"decfsz _x, 1", nullptr}, {"decf _x, 0", nullptr},
    {"decf _x, 1", nullptr}, {"incfsz _x, 0", nullptr}, {"incfsz _x, 1", nullptr},
    {"incf _x, 0", nullptr}, {"incf _x, 1", nullptr}, {"iorwf _y, 0", nullptr},
    {"iorwf _y, 1", nullptr}, {"movf _x, 0", nullptr}, {"movf _x, 1", nullptr},
    {"rlf _buf+1, 0", nullptr}, {"rlf _buf+1, 1", nullptr}, {"rrf _buf+1, 0", nullptr},
    {"rrf _buf+1, 1", nullptr}, {"subwf _x, 0", nullptr}, {"subwf _x, 1", nullptr},
    {"swapf _x, 0", nullptr}, {"swapf _x, 1", nullptr}, {"xorwf _y, 0", nullptr},
    {"xorwf _y+2, 1", nullptr},
    // Bit.
    {"bcf _x, 3", nullptr}, {"bsf _x+1, 0", nullptr}, {"btfsc _y, 7", nullptr},
    {"btfss _buf-1, 1", nullptr},
    // Literal, in every number form; the address forms of movlw.
    {"addlw 5", nullptr}, {"andlw 0x1F", nullptr}, {"iorlw h'1F'", nullptr},
    {"xorlw 1Fh", nullptr}, {"sublw b'101'", nullptr}, {"movlw d'10'", nullptr},
    {"retlw 7", nullptr}, {"movlw 0b11", "movlw 3"}, {"movlw HIGH(_x)", nullptr},
    {"movlw LOW(_y)", nullptr}, {"movlw _buf", nullptr}, {"movlw _buf+1", nullptr},
    // Calls: a function and an address.
    {"call f", nullptr}, {"CALL 0x400", "call 0x400"},
    // Jumps to labels backward and forward and to an address.
    {"goto back", nullptr}, {"goto forth", nullptr}, {"goto 0x300", nullptr},
    {"data 1, 0x1234", "dw 1, 0x1234"}, {"data 3, \"x\"", "dw 3, 120, 0"},
};

// The other cores: bra is goto, retfie has no operand.
const Line kClassicLines[] = {
    {"retfie", nullptr}, {"bra back", "goto back"}, {"bra forth", "goto forth"},
    {"BRA 0x300", "goto 0x300"},
};

// The enhanced core's own instructions and forms.
const Line kEnhancedLines[] = {
    {"near:", nullptr},
    {"retfie 0", "retfie"}, {"brw", nullptr}, {"callw", nullptr}, {"reset", nullptr},
    {"movlp 5", nullptr}, {"movlb 2", nullptr},
    {"asrf _x, 0", nullptr}, {"asrf _x, 1", nullptr}, {"lslf _x, 0", nullptr},
    {"lslf _x, 1", nullptr}, {"lsrf _y, 0", nullptr}, {"lsrf _y, 1", nullptr},
    {"subwfb _x, 0", nullptr}, {"subwfb _x, 1", nullptr},
    {"bra near", nullptr}, {"bra forth", nullptr}, {"bra 0x180", nullptr},
    {"addfsr 0, 5", "addfsr FSR0, 5"}, {"ADDFSR 1, -3", "addfsr FSR1, -3"},
    {"moviw ++FSR0", nullptr}, {"moviw --FSR1", nullptr}, {"moviw FSR0++", nullptr},
    {"moviw FSR1--", nullptr}, {"movwi ++INDF1", "movwi ++FSR1"}, {"movwi --0", "movwi --FSR0"},
    {"movwi INDF1++", "movwi FSR1++"}, {"movwi FSR0--", nullptr},
    {"moviw 5[FSR1]", nullptr}, {"movwi -3[FSR0]", nullptr}, {"moviw FSR1", "moviw 0[FSR1]"},
    {"movwi 31[1]", "movwi 31[FSR1]"},
    {"forth:", nullptr},
};

// The record as the object file carries it: addfsr names its FSR in the
// operand and adds the literal of the extra field.
linker::SInstrRecord ObjectRecord(const SInstr& r) {
  linker::SInstrRecord record;
  record.code = uint16_t(r.code);
  record.mode = r.kind;
  record.file_id = r.file_id;
  record.line = r.line;
  record.operand = r.operand;
  record.byte_index = r.byte_index;
  record.extra = r.extra;
  if (r.code == instr::INSTR_ADD_NUM_TO_FSR) {
    record.operand = r.byte_index;
    record.byte_index = 0;
    record.extra = r.operand;
  }
  return record;
}

class HalcyraPic16AsmGpasmTest : public linker::LinkTest {
 protected:
  void TearDown() override {
    reset_settings(Pic18Variant());
    linker::LinkTest::TearDown();
  }

  // Assembles the lines one statement at a time into the function "f",
  // links its records for the device at `origin` and compares every word
  // with gpasm's for the same lines.
  void CompareWithGpasm(const std::vector<Line>& lines, const std::string& device,
                        const std::string& processor, bool enhanced, const std::string& stem) {
    AsmProgram program;
    reset_settings(Pic16Variant());
    settings().enhanced_core = enhanced;
    std::map<std::string, uint32_t> var_ids;
    for (const auto& v : kVars)
      var_ids[v.name] =
          program.Var(v.name, program.global->find_type("unsigned char", false))->get_id();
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

    // The linker's side: the device, the variables and the function as an
    // object declares them, and the records as the object carries them.
    Reset(linker::kNoCore);
    linker::ResetPseudoInstructionFactory();
    ASSERT_TRUE(linker::BindTargetDescription(device, TARVIX_BIN_DIR));
    ASSERT_EQ(linker::Core(), enhanced ? linker::kPic16Ext : linker::kPic16);
    for (const auto& v : kVars) {
      auto* var = new linker::CObjVar(linker::IdMap().NewId(var_ids[v.name]), v.name, 0xF0000001,
                                      1, 0xFFFFFFFF, 0);
      var->address = v.address;
      vars_->AddVar(var);
    }
    linker::CObjProgram linked;
    auto* function = new linker::CObjFunction;
    function->id = linker::IdMap().NewId(program.function->get_id());
    function->name = function->assembler_name = "f";
    function->body.id = 0x10000401;
    linker::FunctionTable().scopes[function->body.id] = &function->body;
    linked.functions.push_back(function);
    linker::FunctionTable().RegisterFunction(function);
    for (const SInstr& r : records) function->body.code.AppendInstruction(ObjectRecord(r));
    linker::CodeBlocks blocks;
    linker::ExpandFunctions(linked, blocks);
    ASSERT_EQ(linker::PseudoInstructionErrors(), 0);
    linker::COpcodeList& opcodes = blocks.blocks().front()->opcodes;
    const uint32_t origin = 0x100;
    uint32_t at = origin;
    for (linker::COPCODE* op : opcodes) at = op->Place(at);
    size_t our_words = 0;
    for (linker::COPCODE* op : opcodes) {
      op->ResolveOperands();
      op->Encode();
      our_words += linker::Words(*op).size();
    }

    std::ostringstream source;
    source << "\tprocessor " << processor << "\n\tradix dec\n";
    for (const auto& v : kVars) source << "_" << v.name << " EQU " << v.address << "\n";
    // The device header's names of the two FSR pairs (their low bytes).
    if (enhanced) source << "FSR0 EQU 4\nFSR1 EQU 6\n";
    source << "\torg " << origin << "\nf:\n";
    for (const Line& line : lines) {
      std::string text = line.theirs ? line.theirs : line.ours;
      const bool label = text.back() == ':';
      source << (label ? "" : "\t") << text << "\n";
    }
    source << "\tend\n";
    const std::string folder =
        oracle::FreshFolder(TARVIX_TEST_TMP, stem + "_" + std::to_string(::getpid()));
    oracle::ToolResult assembled = oracle::Assemble(folder, stem, "p" + processor, source.str());
    if (assembled.error.rfind("cannot start", 0) == 0) GTEST_SKIP() << assembled.error;
    ASSERT_TRUE(assembled.ok) << assembled.error << assembled.output << "\n" << source.str();
    oracle::ToolResult listing = oracle::Disassemble(folder + "/" + stem + ".hex", "p" + processor);
    ASSERT_TRUE(listing.ok) << listing.error;
    // gpdasm lists the 14-bit cores' words by word address.
    std::map<unsigned, unsigned> theirs = oracle::DisassembledWords(listing.output);
    ASSERT_GT(our_words, 0u);
    EXPECT_EQ(our_words, theirs.size());
    for (linker::COPCODE* op : opcodes) {
      std::vector<uint16_t> words = linker::Words(*op);
      for (size_t i = 0; i < words.size(); ++i) {
        const unsigned word = op->address() + unsigned(i);
        ASSERT_TRUE(theirs.count(word)) << linker::Text(*op);
        EXPECT_EQ(words[i], theirs[word])
            << linker::Text(*op) << " at " << linker::HexText(op->address(), 4, true) << " word "
            << i;
      }
    }
    blocks.Clear();
    if (!HasFailure()) std::filesystem::remove_all(folder);
  }
};

TEST_F(HalcyraPic16AsmGpasmTest, EveryRowOfTheClassicCoreAssemblesLikeGpasm) {
  std::vector<Line> lines(std::begin(kCommonLines), std::end(kCommonLines));
  lines.insert(lines.end(), std::begin(kClassicLines), std::end(kClassicLines));
  lines.push_back({"forth:", nullptr});
  CompareWithGpasm(lines, "PIC16F877A", "16f877a", false, "hasm16_classic");
}

TEST_F(HalcyraPic16AsmGpasmTest, EveryRowOfTheEnhancedCoreAssemblesLikeGpasm) {
  std::vector<Line> lines(std::begin(kCommonLines), std::end(kCommonLines));
  lines.insert(lines.end(), std::begin(kEnhancedLines), std::end(kEnhancedLines));
  CompareWithGpasm(lines, "PIC16F1823", "16f1823", true, "hasm16_enhanced");
}

// gpdasm's rows of a HEX file from `first` on: the word and the
// instruction text, without the address.
std::vector<std::string> DisassembledRows(const std::string& hex, unsigned first) {
  oracle::ToolResult listing = oracle::Disassemble(hex, "p16f1823");
  EXPECT_TRUE(listing.ok) << listing.error;
  std::vector<std::string> rows;
  std::istringstream in(listing.output);
  for (std::string line; std::getline(in, line);) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    if (std::stoul(line.substr(0, colon), nullptr, 16) >= first)
      rows.push_back(line.substr(colon + 1));
  }
  return rows;
}

// The whole way: an asm block of the enhanced core's indirect forms in a C
// function, compiled by halcyra_pic16, linked by lintrel_picmicro and
// disassembled, shows gpasm's instructions for the same text.
TEST(HalcyraPic16AsmBlock, IndirectFormsCompiledAndLinkedDisassembleLikeGpasm) {
  std::ostringstream c_text, gpasm_text;
  c_text << "void main(void) {\n  asm {\n";
  gpasm_text << "\tprocessor 16f1823\n\tradix dec\nFSR0 EQU 4\nFSR1 EQU 6\n\torg 0\n";
  for (const Line& line : kEnhancedLines) {
    std::string word(line.ours, std::strcspn(line.ours, " "));
    std::transform(word.begin(), word.end(), word.begin(), ::tolower);
    if (word != "addfsr" && word != "moviw" && word != "movwi") continue;
    c_text << "    " << line.ours << "\n";
    gpasm_text << "\t" << (line.theirs ? line.theirs : line.ours) << "\n";
  }
  c_text << "  }\n  while (1) {\n  }\n}\n";
  gpasm_text << "\tend\n";
  const std::string bin = TARVIX_BIN_DIR;
  const std::string folder =
      oracle::FreshFolder(TARVIX_TEST_TMP, "hasm16_block_" + std::to_string(::getpid()));
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/main.c", c_text.str()));
  oracle::ToolRun compiled =
      oracle::RunIn(folder, {bin + "/halcyra_pic16", "-16x", "-t", "PIC16F1823", "main.c"});
  ASSERT_EQ(compiled.code, 0) << compiled.output;
  oracle::ToolRun linked = oracle::LinkProgram(bin, folder, {"main.obj"}, "PIC16F1823");
  ASSERT_EQ(linked.code, 0) << linked.output;
  oracle::ToolResult assembled = oracle::Assemble(folder, "theirs", "p16f1823", gpasm_text.str());
  if (assembled.error.rfind("cannot start", 0) == 0) GTEST_SKIP() << assembled.error;
  ASSERT_TRUE(assembled.ok) << assembled.error << assembled.output;
  const std::vector<std::string> theirs = DisassembledRows(folder + "/theirs.hex", 0);
  std::smatch main_row;
  const std::string map = oracle::ReadText(folder + "/main.map");
  ASSERT_TRUE(std::regex_search(map, main_row, std::regex(R"(\n([0-9A-Fa-f]+):[0-9A-Fa-f]+ main )")))
      << map;
  const std::vector<std::string> ours =
      DisassembledRows(folder + "/main.hex", unsigned(std::stoul(main_row[1], nullptr, 16)));
  ASSERT_GE(ours.size(), theirs.size());
  EXPECT_EQ(std::vector<std::string>(ours.begin(), ours.begin() + theirs.size()), theirs);
}

}  // namespace
}  // namespace pic16
}  // namespace halcyra
}  // namespace tarvix
