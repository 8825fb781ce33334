/*
 * Builds a small program as code blocks, takes it through the linker's placement and finishing
 * passes, and holds the result against gpasm and a simulator. A test calls Bind first, then Var,
 * Function and End, then Finish, since the text and the comparison read the addresses that
 * placement gave. AssembleAndCompare writes the text through Assembly, parses gpasm's HEX file
 * into words and looks up each encoded word by address. It also sets folder_, where Run later puts
 * simrun's output, so Run comes last.
 */
#include "linker/back/finishing/finishing_harness.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "linker/back/finishing/bank_selection.h"
#include "linker/back/finishing/code_finishing.h"
#include "linker/back/finishing/patterns.h"
#include "linker/front/target_binding.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_settings.h"
#include "linker/model/rom_map.h"
#include "linker/model/text_helpers.h"
#include "linker/model/var_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace linker {

namespace {

// Drops the three-letter prefix and lowers the rest: "PIC16F877A" gives "16f877a", to which the
// callers add their own "p". A name shorter than three characters makes substr throw.
std::string Lower(const std::string& device) {
  std::string name = device.substr(3);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

// gpasm's program words straight from its HEX file (gpdasm skips a word
// after some gaps): by byte address on PIC18, by word address otherwise.
std::map<unsigned, unsigned> HexWords(const std::string& path) {
  std::string text;
  platform::ReadWholeFile(path, &text);
  // Bytes are gathered over the whole file before words are formed, because the two bytes of a
  // word may stand in different records.
  std::map<unsigned, uint8_t> bytes;
  std::istringstream lines(text);
  unsigned upper = 0;
  for (std::string line; std::getline(lines, line);) {
    // The shortest record is a colon, four header bytes and a checksum, 1 + 8 + 2 = 11 characters,
    // so the header reads below stay inside the line.
    if (line.size() < 11 || line[0] != ':') continue;
    auto byte_at = [&](size_t i) { return static_cast<unsigned>(std::stoul(line.substr(1 + 2 * i, 2), nullptr, 16)); };
    const unsigned count = byte_at(0), address = byte_at(1) << 8 | byte_at(2), type = byte_at(3);
    // A type 4 record gives the upper 16 address bits for all data records after it, until the
    // next one: data bytes 00 30 make upper 0x300000.
    if (type == 4) upper = (byte_at(4) << 8 | byte_at(5)) << 16;
    if (type != 0) continue;
    for (unsigned i = 0; i < count; ++i) bytes[upper + address + i] = static_cast<uint8_t>(byte_at(4 + i));
  }
  std::map<unsigned, unsigned> words;
  // HEX files count bytes. Where an address holds a whole word, byte address 0x0010 is word
  // address 0x0008.
  const unsigned divisor = Core() == kPic18 ? 1 : 2;
  // The low byte comes first: 0x8A at address 0 and 0x15 at address 1 give 0x158A. A byte without
  // its partner makes no word.
  for (const auto& b : bytes)
    if (b.first % 2 == 0 && bytes.count(b.first + 1))
      words[b.first / divisor] = b.second | bytes[b.first + 1] << 8;
  return words;
}

}  // namespace

void FinishingHarness::TearDown() {
  blocks_.DeleteAll();
  ResetPatternTable();
  ResetNeverReturningFunctions();
  LinkTest::TearDown();
}

// The core is reset to none before the description is bound. blocks_ and names_ keep what they
// hold, so a second Bind in one test adds to the earlier program.
bool FinishingHarness::Bind(const std::string& device) {
  Reset(kNoCore);
  ResetPatternTable();
  ResetNeverReturningFunctions();
  device_ = device;
  return BindTargetDescription(device, TARVIX_BIN_DIR);
}

// Assembly finds variables by comparing assembler_name with names_, so both get the same text
// here; without the entry in names_ the variable would get no EQU line.
uint32_t FinishingHarness::Var(const std::string& name, uint32_t address) {
  CObjVar* var = AddVar(name, address);
  var->assembler_name = name;
  var->fixed_address = 1;
  names_.push_back(name);
  return var->id;
}

// The block is left open after BeginFunction; the test appends its code through the reference and
// closes it with End.
CCodeBlock& FinishingHarness::Function(const std::string& name, uint32_t id) {
  CObjFunction* function = AddFunction(name, id);
  function->thread_number = 0;
  CCodeBlock& block = blocks_.AddBlock();
  block.BeginFunction(function);
  return block;
}

// The sort uses the priorities set by the first call, and return indexes are patched once
// FinishCode is done. CheckPlacedCode stands left of the && so that it runs even when FinishCode
// answered false.
bool FinishingHarness::Finish(int level, bool icd2) {
  blocks_.AddVectorsAndPriorities(icd2, level);
  blocks_.ResolveAllLabels();
  blocks_.SortByPriority();
  blocks_.ResolveAllOperandValues();
  const bool reserved = FinishCode(blocks_, level, false);
  blocks_.PatchReturnIndexes();
  return CheckPlacedCode(blocks_) && reserved;
}

std::string FinishingHarness::Assembly() {
  std::ostringstream text;
  text << "\tinclude \"p" << Lower(device_) << ".inc\"\n";
  // Any variable of the link with a listed name: the test's own and those
  // of functions made from records.
  for (const std::string& name : names_)
    for (const auto& entry : VarTable().vars())
      if (entry.second->assembler_name == name)
        text << name << " EQU " << HexText(entry.second->GetAddress(), 4, true) << "\n";
  blocks_.WriteCode(text, true);
  text << "\tEND\n";
  return text.str();
}

std::string FinishingHarness::AssembleAndCompare(const std::string& tag) {
  const std::string source = Assembly();
  // The tag and the process id keep the folders of different tests and of parallel runs apart.
  folder_ = oracle::FreshFolder(TARVIX_TEST_TMP, "finishing_" + tag + "_" + std::to_string(::getpid()));
  oracle::ToolResult assembled = oracle::Assemble(folder_, "prog", "p" + Lower(device_), source);
  // Only an assembler that could not be started gives the empty path; any other failure is a test
  // failure, reported with the source.
  if (assembled.error.rfind("cannot start", 0) == 0) return "";
  EXPECT_TRUE(assembled.ok) << assembled.error << assembled.output << "\n" << source;
  const std::map<unsigned, unsigned> words = HexWords(folder_ + "/prog.hex");
  // Distance between two words in address units: a two-word PIC18 element at 0x0100 is looked up
  // at 0x0100 and 0x0102, on the other cores at 0x0100 and 0x0101.
  const unsigned step = Core() == kPic18 ? 2 : 1;
  int compared = 0;
  for (auto& block : blocks_.blocks()) {
    for (COPCODE* op : block->opcodes) {
      if (op->size() == 0) continue;
      // Every placed element lies in the device's program memory.
      EXPECT_GE(op->address(), Settings().program_memory_start) << op->GetName();
      // The end is inclusive, hence the - 1: two units at 0x07FE end at 0x07FF.
      EXPECT_LE(op->address() + op->size() - 1, Settings().program_memory_end) << op->GetName();
      op->Encode();
      // On the enhanced 14-bit core gpasm sets bit 7 in HIGH() of a code
      // label (program memory as the FSRs reach it); PCLATH has no bit 7.
      unsigned mask = 0xFFFF;
      if (Core() == kPic16Ext && op->kind() == kLBL_ADDR_W && static_cast<CLabelAddressOpcode*>(op)->byte_selector == 1)
        mask = 0xFF7F;
      // Address units to words: 4 units of one byte are 2 words, 1 unit of two bytes is 1 word.
      const int count = op->size() * BytesPerAddressUnit() / 2;
      for (int i = 0; i < count; ++i) {
        const unsigned at = op->address() + step * i;
        auto found = words.find(at);
        EXPECT_TRUE(found != words.end() && (found->second & mask) == (op->Word(i) & mask))
            << op->GetName() << " at " << HexText(at, 4, true) << ": ours " << HexText(op->Word(i), 4, true)
            << ", gpasm " << (found == words.end() ? std::string("none") : HexText(found->second, 4, true)) << "\n"
            << source;
        ++compared;
      }
    }
  }
  // Without this a program that placed no code would pass with nothing compared.
  EXPECT_GT(compared, 0);
  return folder_ + "/prog.hex";
}

std::map<unsigned, unsigned> FinishingHarness::Run(const std::string& hex, unsigned long cycles,
                                                   const std::vector<unsigned>& addresses) {
  std::map<unsigned, unsigned> values;
  if (device_ == "PIC16F1827") {
    std::string list;
    // Joins the addresses in decimal: 32 and 33 become "32,33".
    for (unsigned a : addresses) list += (list.empty() ? "" : ",") + std::to_string(a);
    platform::ProcessOptions options;
    options.stdout_path = folder_ + "/simrun.out";
    options.stderr_to_stdout = true;
    const std::vector<std::string> argv = {std::string(TARVIX_BIN_DIR) + "/simrun", "-t", device_, "-c",
                                           std::to_string(cycles), "-r", list, hex};
    platform::ProcessResult result = platform::RunProgram(argv, 60000, options);
    std::string text;
    platform::ReadWholeFile(folder_ + "/simrun.out", &text);
    EXPECT_EQ(0, result.exit_code) << text;
    std::istringstream lines(text);
    // Takes the output as pairs of tokens and keeps those whose first one starts with "0x". Base 0
    // lets the value's own prefix decide, so "0x1F" and "31" both read as 31. An address simrun
    // does not print is absent from the result.
    for (std::string key, value; lines >> key >> value;)
      if (key.compare(0, 2, "0x") == 0)
        values[static_cast<unsigned>(std::stoul(key, nullptr, 16))] = static_cast<unsigned>(std::stoul(value, nullptr, 0));
    return values;
  }
  oracle::SimulationResult run = oracle::Simulate(hex, "p" + Lower(device_), cycles, addresses);
  EXPECT_TRUE(run.ok) << run.error;
  for (unsigned a : addresses) values[a] = run.memory[a];
  return values;
}

}  // namespace linker
}  // namespace tarvix
