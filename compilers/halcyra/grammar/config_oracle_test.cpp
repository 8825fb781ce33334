// Configuration words against the assembler: the word a "#pragma config
// D = O" line produces must equal the word gpasm writes for "CONFIG D=O",
// for every field and setting of the target, alone and together with a
// setting of the next field.
#include <gtest/gtest.h>

#include <boost/phoenix.hpp>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver_test_support.h"
#include "driver/print_manager.h"
#include "grammar/grammar_pragma.h"
#include "grammar/tgx_reader.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

// Bytes of an Intel HEX text by address (data and extended linear address
// records are all gpasm writes).
std::map<uint32_t, uint8_t> HexBytes(const std::string& text) {
  std::map<uint32_t, uint8_t> bytes;
  // The upper half of the address, set by type 4 records and kept for the data records after them.
  // Data bytes 00 30 give base 0x300000, and a type 0 record at address 0x0001 then puts its first
  // byte at 0x300001.
  uint32_t base = 0;
  size_t at = 0;
  while ((at = text.find(':', at)) != std::string::npos) {
    // Byte i of the record is the two hex digits at 1 + 2 * i after the colon: 0 is the count, 1
    // and 2 the address, 3 the type, and the data starts at 4. The checksum is not compared.
    auto byte = [&](size_t i) {
      return static_cast<uint8_t>(std::stoul(text.substr(at + 1 + 2 * i, 2), nullptr, 16));
    };
    unsigned count = byte(0), type = byte(3);
    uint32_t address = (byte(1) << 8) | byte(2);
    if (type == 4) base = static_cast<uint32_t>((byte(4) << 8) | byte(5)) << 16;
    if (type == 0)
      for (unsigned i = 0; i < count; ++i) bytes[base + address + i] = byte(4 + i);
    // Steps past this colon, or the next search would find it again.
    ++at;
  }
  return bytes;
}

struct Setting {
  std::string field;
  std::string option;
};

void Compare(const std::string& device, const std::vector<Setting>& line,
             const std::string& folder) {
  std::string ours = "#pragma config ", theirs;
  for (size_t i = 0; i < line.size(); ++i) {
    ours += (i ? ", " : "") + line[i].field + " = " + line[i].option;
    theirs += "  CONFIG " + line[i].field + "=" + line[i].option + "\n";
  }
  SCOPED_TRACE(device + ": " + ours);
  grammar_pragma grammar;
  grammar_skipper skipper;
  my_position_iterator first(ours.data(), "t.c", nullptr);
  my_position_iterator last = end_of(first, ours.data() + ours.size());
  ControlPtr control;
  ASSERT_TRUE(qi::phrase_parse(first, last, grammar.start(boost::phoenix::val(scope_arg())),
                               skipper, control));
  // phrase_parse also succeeds when it matches only the front of the text, so the whole line must
  // be seen to be consumed.
  ASSERT_EQ(first.position, last.position);
  SConfigControlPtr config = boost::get<SConfigControlPtr>(control);
  // With no registers the loop below would compare nothing and pass.
  ASSERT_FALSE(config->registers.empty());

  // Dropping the first three letters turns PIC18F452 into 18F452, for the processor name p18F452
  // and for LIST P=18F452.
  oracle::ToolResult run = oracle::Assemble(folder, "c", "p" + device.substr(3),
                                            "  LIST P=" + device.substr(3) + "\n" + theirs +
                                                "  END\n");
  ASSERT_TRUE(run.ok) << run.error << run.output;
  std::map<uint32_t, uint8_t> image = HexBytes(ReadFile(folder + "/c.hex"));
  for (const auto& word : config->registers) {
    auto found = image.find(static_cast<uint32_t>(word.first));
    ASSERT_NE(found, image.end()) << std::hex << word.first;
    EXPECT_EQ(word.second, found->second) << std::hex << "word 0x" << word.first;
  }
}

TEST(HalcyraConfigOracle, WordsEqualGpasmsOnPic18f452AndPic18f4520) {
  for (std::string device : {"PIC18F452", "PIC18F4520"}) {
    ResetRun();
    // load_tgx takes no device argument; the target is named through the settings, and must be set
    // again after each ResetRun.
    settings().target_name = device;
    std::string text = "x";
    my_position_iterator at(text.data(), "t.c", nullptr);
    const tgx_config_table* config = load_tgx(at);
    ASSERT_NE(config, nullptr);
    std::vector<std::vector<Setting>> fields;
    for (const auto& element : *config) {
      // Entries whose name starts with this prefix are not fields to be set, so they get no test
      // line.
      if (element.first.rfind("CONFIG_DEFAULT_", 0) == 0) continue;
      fields.emplace_back();
      for (const ConfigSetting& setting : element.second.settings)
        fields.back().push_back({element.first, setting.name});
    }
    // Guards against a nearly empty table, with which the loops below would pass without testing
    // much.
    ASSERT_GT(fields.size(), 10u);
    std::string folder = oracle::FreshFolder(TestFolder(), device);
    for (size_t f = 0; f < fields.size(); ++f) {
      // The last field is paired with the first, so every field also appears together with a
      // neighbour.
      const std::vector<Setting>& next = fields[(f + 1) % fields.size()];
      for (size_t s = 0; s < fields[f].size(); ++s) {
        Compare(device, {fields[f][s]}, folder);
        // The remainder keeps the index inside a neighbour with fewer settings: with two there,
        // setting 2 of this field is paired with setting 0. It relies on the neighbour having at
        // least one setting.
        Compare(device, {fields[f][s], next[s % next.size()]}, folder);
      }
    }
    flush_all_messages();
  }
}

// A unit's #pragma config lines merge field by field into its object, a
// later setting of a field replacing an earlier one, as gpasm merges its
// CONFIG lines (which name each field once: the last setting); an unsupported optimisation letter is a warning only.
TEST(HalcyraConfigOracle, PragmaLinesOfAUnitMergeAsGpasmDoes) {
  ResetRun();
  const std::string folder = oracle::FreshFolder(TestFolder(), "unit");
  // OSC comes twice, with another field between, so that the later XT has to replace HS without
  // disturbing OSCS, PWRT or WDT.
  const std::vector<Setting> lines = {
      {"OSC", "HS"}, {"OSCS", "ON"}, {"PWRT", "ON"}, {"OSC", "XT"}, {"WDT", "OFF"}};
  std::string ours = "#pragma optimize \"2x\"\n", theirs;
  std::map<std::string, std::string> last;
  for (const Setting& line : lines) {
    ours += "#pragma config " + line.field + " = " + line.option + "\n";
    last[line.field] = line.option;
  }
  for (const auto& field : last) theirs += "  CONFIG " + field.first + "=" + field.second + "\n";
  WriteFile(folder + "/t.c", ours + "int a;\n");
  CompilerRun run =
      RunCompiler(kBin + "/halcyra_pic18", {"-npp", "-t", "PIC18F452", "t.c"}, folder);
  EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
  EXPECT_TRUE(Contains(run.out + run.err,
                       "warning: unsupported argument 'x' of #pragma \"O2x\" (ignored)"))
      << run.out << run.err;
  CompilerRun dump = RunProgramIn({kBin + "/halcyra_objdump", "t.obj"}, folder);
  oracle::ToolResult assembled =
      oracle::Assemble(folder, "c", "p18f452", "  LIST P=18F452\n" + theirs + "  END\n");
  ASSERT_TRUE(assembled.ok) << assembled.error << assembled.output;
  std::map<uint32_t, uint8_t> image = HexBytes(ReadFile(folder + "/c.hex"));
  std::map<uint32_t, uint8_t> words;
  std::istringstream records(dump.out);
  // Only dump lines of the form "data address value" count, with both numbers read as decimal; any
  // other line fails the extraction or the tag test and is skipped.
  for (std::string line; std::getline(records, line);) {
    std::istringstream fields(line);
    std::string tag;
    uint32_t address = 0, value = 0;
    if (fields >> tag >> address >> value && tag == "data") words[address] = value;
  }
  // An object without data records would otherwise pass the loop below unchecked.
  ASSERT_FALSE(words.empty()) << dump.out;
  for (const auto& word : words) EXPECT_EQ(word.second, image[word.first]) << word.first;
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
