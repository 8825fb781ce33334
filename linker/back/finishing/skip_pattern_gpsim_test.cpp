// Rewritten skips and pattern replacements, written as assembly by the
// opcodes' own text routines, assembled by gpasm and run in gpsim: for both
// values of the tested bit (or counter) they must take the path the code
// had before the rewrite.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "linker/back/finishing/patterns.h"
#include "linker/back/finishing/skip_passes.h"
#include "linker/front/target_binding.h"
#include "linker/model/linker_settings.h"
#include "linker/model/linker_test_support.h"
#include "linker/model/register_file.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/opcodes/pic_opcodes.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace linker {
namespace {

// Label ids used in the lists; kEnd belongs to EndLoop, so a test must not place it a second time.
constexpr uint32_t kEnd = 0xF0FF0001;
constexpr uint32_t kL1 = 0xF0FF0002;
constexpr uint32_t kL2 = 0xF0FF0003;

// Drops the first three characters and lowers the rest, so "PIC18F452" gives "18f452". The name
// must have at least three characters, or substr throws.
std::string LowerDevice(const std::string& device) {
  std::string name = device.substr(3);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

class SkipPatternGpsimTest : public LinkTest {
 protected:
  // Comes first in each test: Run takes the processor name from device_, which is set only after
  // the binding has worked. ASSERT_TRUE needs a function that returns void.
  void Bind(const std::string& device) {
    Reset(kNoCore);
    ResetPatternTable();
    ASSERT_TRUE(BindTargetDescription(device, TARVIX_BIN_DIR));
    device_ = device;
  }
  void TearDown() override {
    ResetPatternTable();
    LinkTest::TearDown();
  }
  // A byte variable at a fixed address, named as in the assembly.
  uint32_t Var(const std::string& name, uint32_t address) {
    CObjVar* var = AddVar(name, address);
    var->assembler_name = name;
    var->fixed_address = 1;
    // Run writes an EQU for each name kept here, which lets the preamble use the variable by name.
    names_.push_back(name);
    return var->id;
  }
  // Assembles the preamble (plain text) and the list (through the opcodes'
  // text) and runs it; the bytes at the addresses after enough cycles.
  std::vector<unsigned> Run(const std::string& preamble, COpcodeList& list, const std::vector<unsigned>& addresses,
                            const std::string& tag) {
    std::ostringstream source;
    source << "\tprocessor " << LowerDevice(device_) << "\n";
    // The source includes no device header, so the bank bits named in the preamble must be defined
    // here.
    if (Core() == kPic16) source << "RP0 EQU 5\nRP1 EQU 6\n";
    if (CObjVar* status = FindVar(kStatusId))
      source << status->assembler_name << " EQU " << HexText(status->GetAddress(), 4, true) << "\n";
    for (const std::string& name : names_)
      for (CObjVar* var : vars_->vars())
        if (var->assembler_name == name) source << name << " EQU " << HexText(var->GetAddress(), 4, true) << "\n";
    // The preamble starts at address 0 and runs straight on into the list, so W and the variables
    // reach the first opcode as the preamble left them.
    source << "\tORG 0\n" << preamble;
    for (COPCODE* op : list) op->WriteText(source, false, false);
    source << "\tEND\n";
    // The process id keeps test processes that run at the same time out of each other's folder;
    // the tag does the same for the runs of one process.
    const std::string folder = oracle::FreshFolder(
        TARVIX_TEST_TMP, "skip_gpsim_" + tag + "_" + std::to_string(::getpid()));
    oracle::ToolResult assembled = oracle::Assemble(folder, "prog", LowerDevice(device_), source.str());
    // An error text that begins with "cannot start" means there is no assembler to run. GTEST_SKIP
    // cannot be used in a function that returns a value, so the flag tells the test to skip, and
    // the test must look at it before it compares the empty result.
    if (assembled.error.rfind("cannot start", 0) == 0) {
      skipped_ = true;
      return {};
    }
    EXPECT_TRUE(assembled.ok) << assembled.error << assembled.output << "\n" << source.str();
    oracle::SimulationResult run = oracle::Simulate(folder + "/prog.hex", "p" + LowerDevice(device_), 60, addresses);
    EXPECT_TRUE(run.ok) << run.error << "\n" << source.str();
    std::vector<unsigned> values;
    for (unsigned a : addresses) values.push_back(run.memory[a]);
    // After a failure the folder stays, with the files of the failed run.
    if (!HasFailure()) std::filesystem::remove_all(folder);
    return values;
  }
  // Closes a list with a jump to itself, so that execution stays there and INCF counts one pass
  // only.
  void EndLoop(COpcodeList& list) {
    list.PushBack(new LABEL(kPos, U32Operand(kEnd), 0));
    list.PushBack(new GOTO(kPos, U32Operand(kEnd), 0));
  }

  std::string device_;
  std::vector<std::string> names_;
  bool skipped_ = false;
};

// MOVFF takes two words. With the bit at 0 the copy must be passed over and target stays 0; with 1
// it must run and target becomes 0x55. The count of 1 in both cases shows that the paths meet
// again at INCF.
TEST_F(SkipPatternGpsimTest, Pic18BtfscOverMovff) {
  Bind("PIC18F452");
  const uint32_t t = Var("bits", 0x20), a = Var("source", 0x21), b = Var("target", 0x22), r = Var("count", 0x23);
  for (int bit : {0, 1}) {
    COpcodeList list;
    list.PushBack(new BTFSC(kPos, U32Operand(0u), U32Operand(t), I32Operand(0), I32Operand(0)));
    list.PushBack(new MOVFF(kPos, U32Operand(a), I32Operand(0), U32Operand(b), I32Operand(0)));
    list.PushBack(new INCF(kPos, U32Operand(r), I32Operand(0), U8Operand(1)));
    EndLoop(list);
    AddSkipLabels(list);
    ASSERT_TRUE(FixFarSkips(list));
    // The test must have been turned round, or the simulation would only prove the unchanged code.
    ASSERT_EQ(kBTFSS, list.front()->kind());
    const std::string preamble = "\tMOVLW " + std::to_string(bit) + "\n\tMOVWF bits\n\tMOVLW 0x55\n\tMOVWF source\n"
                                 "\tCLRF target\n\tCLRF count\n";
    std::vector<unsigned> got = Run(preamble, list, {0x22, 0x23}, "btfsc" + std::to_string(bit));
    if (skipped_) GTEST_SKIP() << "gputils not available";
    EXPECT_EQ((std::vector<unsigned>{bit ? 0x55u : 0u, 1u}), got) << "bit " << bit;
    list.Clear();
  }
}

// DECFSZ passes over one word, but bank selection and store take two. A counter of 1 falls to 0,
// so both must be skipped; a counter of 2 falls to 1, so both must run and target becomes 0x55.
TEST_F(SkipPatternGpsimTest, Pic16DecfszOverTwoWords) {
  Bind("PIC16F877A");
  // The counters lie in the memory that this device shows in all banks, so INCF finds its variable
  // whichever bank is selected. The target at 0xA0 is in bank 1, and with bank 0 still selected
  // the same store reaches 0x20.
  const uint32_t c = Var("counter", 0x70), r = Var("count", 0x71), b = Var("target", 0xA0);
  Var("alias", 0x20);  // where the store lands when the bank selection is skipped alone
  for (int count : {1, 2}) {
    COpcodeList list;
    list.PushBack(new DECFSZ(kPos, U32Operand(0u), U32Operand(c), I32Operand(0), U8Operand(1)));
    BANK* bank = new BANK(kPos, 1);
    list.PushBack(bank);
    list.PushBack(new MOVWF(kPos, U32Operand(b), I32Operand(0)));
    list.PushBack(new INCF(kPos, U32Operand(r), I32Operand(0), U8Operand(1)));
    EndLoop(list);
    AddSkipLabels(list);
    bank->SetBankChange(0, 0);  // the bank selection now takes one word
    ASSERT_EQ(1, bank->size());
    ASSERT_TRUE(FixFarSkips(list));
    // The target is cleared with bank 1 selected, then bank 0 is restored so that the list has to
    // select the bank itself. The load of 0x55 comes last because the list stores W.
    const std::string preamble = "\tMOVLW " + std::to_string(count) +
                                 "\n\tMOVWF counter\n\tCLRF count\n\tCLRF alias\n\tBSF STATUS, RP0\n\tCLRF target\n"
                                 "\tBCF STATUS, RP0\n\tMOVLW 0x55\n";
    std::vector<unsigned> got = Run(preamble, list, {0xA0, 0x20, 0x71}, "decfsz" + std::to_string(count));
    if (skipped_) GTEST_SKIP() << "gputils not available";
    // The middle value is alias: it must stay 0 for both counts, since 0x55 there means the store
    // ran without its bank selection.
    EXPECT_EQ((std::vector<unsigned>{count == 2 ? 0x55u : 0u, 0u, 1u}), got) << "count " << count;
    list.Clear();
  }
}

// A bit test that jumps round a single store must become the opposite test directly over the
// store. For pattern 1 with bit 1, BTFSS used to pass the GOTO and store; now BTFSC does not skip,
// and the store still runs.
TEST_F(SkipPatternGpsimTest, Pic18BitTestOverGotoPatterns) {
  Bind("PIC18F452");
  const uint32_t t = Var("bits", 0x20), x = Var("target", 0x21), r = Var("count", 0x22);
  for (int pattern : {1, 2}) {
    for (int bit : {0, 1}) {
      // A new table for each run starts the substitution counts afresh, so the expected count of 1
      // holds in all four runs.
      ResetPatternTable();
      EnsurePatternTable();
      COpcodeList list;
      if (pattern == 1)
        list.PushBack(new BTFSS(kPos, U32Operand(0u), U32Operand(t), I32Operand(0), I32Operand(0)));
      else
        list.PushBack(new BTFSC(kPos, U32Operand(0u), U32Operand(t), I32Operand(0), I32Operand(0)));
      list.PushBack(new GOTO(kPos, U32Operand(kL2), 0));
      list.PushBack(new LABEL(kPos, U32Operand(kL1), 0));
      list.PushBack(new MOVWF(kPos, U32Operand(x), I32Operand(0)));
      list.PushBack(new LABEL(kPos, U32Operand(kL2), 0));
      list.PushBack(new INCF(kPos, U32Operand(r), I32Operand(0), U8Operand(1)));
      EndLoop(list);
      AddSkipLabels(list);
      ASSERT_TRUE(ApplyPatterns(list));
      // Patterns are numbered from 1 here, the table from 0.
      EXPECT_EQ(1, Patterns()[pattern - 1]->substitutions);
      // The GOTO to kL2 is gone; the one left in the text is the closing loop.
      EXPECT_EQ(pattern == 1 ? "BTFSC>a MOVWF a: INCF b: GOTO>b" : "BTFSS>a MOVWF a: INCF b: GOTO>b", Shape(list));
      const std::string preamble = "\tMOVLW " + std::to_string(bit) + "\n\tMOVWF bits\n\tCLRF target\n\tCLRF count\n\tMOVLW 0x55\n";
      std::vector<unsigned> got =
          Run(preamble, list, {0x21, 0x22}, "pattern" + std::to_string(pattern) + "_" + std::to_string(bit));
      if (skipped_) GTEST_SKIP() << "gputils not available";
      // Pattern 1 stores when the bit is set, pattern 2 when it is clear.
      const bool stores = pattern == 1 ? bit == 1 : bit == 0;
      EXPECT_EQ((std::vector<unsigned>{stores ? 0x55u : 0u, 1u}), got) << "pattern " << pattern << " bit " << bit;
      list.Clear();
    }
  }
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
