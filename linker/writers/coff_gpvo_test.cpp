// Linked programs written as COFF and read back by gpvo and by the test
// reader: processor, sections with our addresses and sizes, globals at
// their EQU addresses, main with its function blocks and line table.
#include <unistd.h>

#include <cctype>
#include <iomanip>
#include <sstream>

#include "linker/back/finishing/bank_selection.h"
#include "linker/front/link_back_steps.h"
#include "linker/front/linker_options.h"
#include "linker/front/object_symbols.h"
#include "linker/front/object_test_writer.h"
#include "linker/front/pseudo_instruction.h"
#include "linker/front/target_binding.h"
#include "linker/model/function_table.h"
#include "linker/model/label_registry.h"
#include "linker/model/linker_settings.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/ram_blocks.h"
#include "linker/model/register_file.h"
#include "linker/model/rom_map.h"
#include "linker/model/unique_names.h"
#include "linker/model/var_table.h"
#include "linker/writers/coff_test_reader.h"
#include "linker/writers/coff_writer.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"

namespace tarvix {
namespace linker {
namespace {

// The cast matters because std::tolower has undefined behaviour for a negative char, which any
// byte above 0x7F becomes where char is signed.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A link of one object up to the final code pass, where all code is placed
// and encoded and every variable has its address, then the COFF file.
class LinkedCoffTest : public ::testing::Test {
 protected:
  void TearDown() override { Release(); }
  // Runs at teardown and also at the start of Link, because one test links several devices with
  // the same fixture. The functions are deleted through their raw pointers and the list is cleared
  // before the program goes, so no freed entry stays reachable. The reader was built on the
  // program and is dropped first, and CurrentProgram() is nulled so that it does not dangle.
  void Release() {
    blocks_.DeleteAll();
    ReleaseCallTree();
    if (program_) {
      for (CObjFunction* function : program_->functions) delete function;
      program_->functions.clear();
    }
    reader_.reset();
    program_.reset();
    CurrentProgram() = nullptr;
  }

  // Returns false at the first step that fails. Release does not clear coff_, so after a failure
  // it may still hold the bytes of an earlier link, and a caller must check the result before
  // reading it.
  bool Link(const TestObject& object, const std::string& device) {
    Release();
    // The settings, tables and registries are reached through free functions and outlive the
    // fixture, so each link begins by resetting them. Otherwise ids, names and allocations of the
    // previous device would carry over.
    Settings() = LinkerSettings();
    ResetIdMap();
    ResetVarTable();
    ResetRegisterFile();
    ResetRomMap();
    ResetRamAllocations();
    ResetNeverReturningFunctions();
    ResetLabelRegistry();
    ResetPseudoInstructionFactory();
    FunctionTable() = CObjFunctionTable();
    UniqueNames() = CUniqueNames();
    ResetObjectSymbols();
    InstallObjectSymbols();
    // Drops the three-letter prefix for the option parser: "PIC18F452" gives "18F452". The string
    // is a named local because argv keeps only its c_str() pointer.
    const std::string target = device.substr(3);
    const char* argv[] = {"lintrel_picmicro", "-t", target.c_str(), "prog.obj"};
    std::ostringstream messages;
    options_ = LinkerOptions();
    if (!ParseLinkerOptions(4, argv, options_, messages)) return false;
    program_.reset(new CObjProgram);
    CurrentProgram() = program_.get();
    if (!PrepareTarget(device, std::string(TARVIX_BIN_DIR) + "/")) return false;
    SetListingCodeWidth(Core() == kPic18 ? 4 : 2);
    CreateCallTree();
    reader_.reset(new CObjReader(*program_, TestKey()));
    if (!reader_->ReadObjectContainer(BuildContainer(object), MakeFilePath("prog.obj"), false)) return false;
    VarTable().UnifyDataTypes();
    AssignMissingAsmNames(*program_);
    const bool prototypes_resolved = CheckReferencedPrototypes();
    AddInternalFunctions(*program_, reader_->link_clock_frequency);
    // Repeated because AddInternalFunctions runs after the first pass, and whatever it adds
    // without an assembler name needs one before code is built.
    AssignMissingAsmNames(*program_);
    CheckRedefinitions();
    BuildProgramCode(*program_, blocks_);
    GenerateStartupCode(*program_, blocks_);
    LinkContext link{*program_, blocks_, *reader_, outputs_, options_, prototypes_resolved};
    for (size_t i = 0; i < kBackEndStepCount; ++i) {
      // Steps run in table order up to, but not including, the one with this name. Wrapping the
      // name in std::string compares the text rather than a pointer.
      if (std::string(kBackEndSteps[i].name) == "FinalCodePass") break;
      if (!kBackEndSteps[i].run(link)) return false;
    }
    blocks_.SortByAddress();
    return WriteCoffFile(link, coff_);
  }

  // The address each EQU line of the assembly file gives a name.
  std::map<std::string, uint32_t> EquAddresses() {
    std::ostringstream text;
    VarTable().WriteEquListing(text);
    std::map<std::string, uint32_t> addresses;
    std::istringstream lines(text.str());
    for (std::string line; std::getline(lines, line);) {
      std::istringstream fields(line);
      std::string name, equ, value;
      // A line counts only when it has three fields and the second is EQU; others fall through.
      // Base 16 takes the value with or without a prefix, so "0x20" and "20" both give 32. A name
      // listed twice keeps its last address.
      if (fields >> name >> equ >> value && equ == "EQU") addresses[name] = static_cast<uint32_t>(std::stoul(value, nullptr, 16));
    }
    return addresses;
  }

  // The process id in the folder name keeps test runs in different processes apart. Failures are
  // reported with EXPECT because the ASSERT macros return without a value and do not compile in a
  // function that returns a string.
  std::string Dump(const std::string& tag) {
    const std::string folder =
        oracle::FreshFolder(TARVIX_TEST_TMP, "coff_" + tag + "_" + std::to_string(::getpid()));
    const std::string path = folder + "/prog.cof";
    EXPECT_TRUE(platform::WriteFileAtomically(path, std::string(coff_.begin(), coff_.end())));
    oracle::ToolResult dumped = oracle::DumpCoff(path);
    EXPECT_TRUE(dumped.ok) << dumped.error << dumped.output;
    return dumped.output;
  }

  CodeBlocks blocks_;
  std::unique_ptr<CObjProgram> program_;
  std::unique_ptr<CObjReader> reader_;
  COutputFiles outputs_;
  LinkerOptions options_;
  std::vector<uint8_t> coff_;
};

// The result is searched for in the dump, so it must match character for character: 0 gives "0"
// without a prefix and 255 gives "0xff", as C's %#x does.
std::string HexNumber(uint32_t value) {
  if (value == 0) return "0";
  std::ostringstream text;
  text << "0x" << std::hex << value;
  return text.str();
}

TEST_F(LinkedCoffTest, GpvoReadsTheLinkedProgram) {
  const struct {
    const char* device;
    uint8_t core;
    const char* processor_text;
  } targets[] = {{"PIC18F452", container::kCorePic18, "18f452"},
                 {"PIC16F877A", container::kCorePic16, "16f877a"},
                 {"PIC16F1827", container::kCorePic16Enhanced, "16f1827"}};
  for (const auto& target : targets) {
    SCOPED_TRACE(target.device);
    // Both captures end before the first assertion. gtest allows one capture of a stream at a
    // time, and a failed ASSERT leaves the test, so a capture still open would break the next one.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const bool linked = Link(CallsLabelsScopesObject(target.core), target.device);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(linked) << out << errors;

    coff_test::File file = coff_test::Read(coff_);
    ASSERT_TRUE(file.problems.empty()) << ::testing::PrintToString(file.problems);
    EXPECT_NE(0u, file.processor);
    EXPECT_EQ(Core() == kPic18 ? 8u : 14u, file.rom_width);

    const std::string text = Dump(target.device);
    std::istringstream lines(text);
    // The search covers the whole line in any letter case, so a source path containing one of
    // these words would also fail the test.
    for (std::string line; std::getline(lines, line);) {
      const std::string lower = Lower(line);
      EXPECT_EQ(std::string::npos, lower.find("error")) << line;
      EXPECT_EQ(std::string::npos, lower.find("warning")) << line;
      EXPECT_EQ(std::string::npos, lower.find("unknown")) << line;
    }
    EXPECT_NE(std::string::npos, text.find("Processor Type       " + std::string(target.processor_text) + "\n"))
        << text;
    EXPECT_NE(std::string::npos, text.find("Number of Sections   " + std::to_string(file.sections.size()) + "\n"));

    // Every section as gpvo shows it, with our address and size.
    ASSERT_GE(file.sections.size(), 2u);
    // Variables come first and code sections follow, numbered from zero: sections[1] is CODE.0,
    // sections[2] is CODE.1.
    EXPECT_EQ("VARS", file.sections[0].name);
    uint32_t code_bytes = 0;
    for (size_t i = 0; i < file.sections.size(); ++i) {
      const coff_test::Section& s = file.sections[i];
      if (i > 0) {
        EXPECT_EQ("CODE." + std::to_string(i - 1), s.name);
      }
      code_bytes += i > 0 ? s.size : 0;
      // gpvo shows the virtual address of 14-bit code in words of its own.
      const std::string header = "Name                    " + s.name + "\nPhysical address        " +
                                 HexNumber(s.physical) + "\n";
      const size_t at = text.find(header);
      ASSERT_NE(std::string::npos, at) << header << text;
      const std::string size = "Size of Section         " + std::to_string(s.size) + "\n";
      // Both searches start at this section's header and must stop at the same place. If this
      // section showed 30 and a later one showed the expected 20, the second search would land
      // further on and the check would fail.
      EXPECT_EQ(text.find("Size of Section", at), text.find(size, at)) << size << text;
    }
    // The code sections hold every byte of every placed element.
    uint32_t placed = 0;
    std::vector<COPCODE*> elements;
    blocks_.CollectElements(elements);
    // An element's size counts address units, while section sizes are in bytes, hence the factor.
    for (COPCODE* op : elements) placed += static_cast<uint32_t>(op->size()) * BytesPerAddressUnit();
    EXPECT_EQ(placed, code_bytes);

    // Globals at their EQU addresses.
    const std::map<std::string, uint32_t> equs = EquAddresses();
    // The symbol carries the source name but the EQU line carries the assembler name, so the
    // variable table links the two.
    for (const char* name : {"port_copy", "total"}) {
      const CObjVar* var = VarTable().LookupGlobal(name);
      ASSERT_TRUE(var) << name;
      ASSERT_TRUE(equs.count(var->assembler_name)) << name;
      const coff_test::Symbol* symbol = file.Find(name);
      ASSERT_TRUE(symbol) << name;
      EXPECT_EQ(equs.at(var->assembler_name), symbol->value) << name;
      // COFF numbers sections from 1, so 1 is sections[0], VARS.
      EXPECT_EQ(1, symbol->section);
      std::ostringstream row;
      // The name is padded to 24 columns as in the dump: "total" gets 19 blanks before " VARS".
      row << std::left << std::setw(24) << name << " VARS";
      EXPECT_NE(std::string::npos, text.find(row.str())) << row.str();
    }

    // main: its symbol, ".bf"/".ef", and lines of demo.c inside it.
    const coff_test::Symbol* main = file.Find("main");
    ASSERT_TRUE(main);
    const CObjFunction* main_function = FunctionTable().FindFunctionByName("main");
    ASSERT_TRUE(main_function);
    EXPECT_EQ(main_function->first_address, main->value);
    // Auxiliary entries take up index numbers too. The symbol of main and its one auxiliary entry
    // fill two slots, so ".bf" is at index + 2.
    const coff_test::Symbol* bf = file.At(main->index + 2);
    ASSERT_TRUE(bf);
    EXPECT_EQ(".bf", bf->name);
    // The word at byte 12 holds the end index, which points at the auxiliary entry of ".ef". With
    // ".ef" at 40 and its entry at 41 the word is 41, and subtracting 1 gives the symbol.
    const coff_test::Symbol* ef = file.At(bf->aux.at(0).U32(12) - 1);
    ASSERT_TRUE(ef);
    EXPECT_EQ(".ef", ef->name);
    EXPECT_NE(std::string::npos, text.find("main                     CODE.")) << text;
    EXPECT_NE(std::string::npos, text.find(".bf ")) << text;
    EXPECT_NE(std::string::npos, text.find(".ef ")) << text;
    const coff_test::Symbol* demo = file.Find(".file");
    ASSERT_TRUE(demo);
    // The auxiliary entry holds an offset into the string table, not the path itself.
    const std::string demo_path = file.StringAt(demo->aux.at(0).U32(0));
    EXPECT_EQ('/', demo_path.front());
    EXPECT_NE(std::string::npos, text.find("file = " + demo_path + "\n")) << text;
    size_t main_lines = 0;
    for (const coff_test::Section& s : file.sections)
      for (const coff_test::Line& line : s.lines)
        if (line.function_index == main->index) {
          ++main_lines;
          EXPECT_EQ(demo->index, line.source_index);
          EXPECT_GE(line.line, 5);
          EXPECT_LE(line.line, 9);
          std::ostringstream row;
          // setw applies only to the next item written, so it is repeated for each of the two
          // 9-column fields.
          row << std::left << std::setw(9) << line.line << std::setw(9) << HexNumber(line.address) << demo_path;
          EXPECT_NE(std::string::npos, text.find(row.str())) << row.str() << "\n" << text;
        }
    EXPECT_GT(main_lines, 4u);
    EXPECT_NE(std::string::npos, text.find("Line Number Table\n"));
    // helper comes from helper.c, the second source file.
    const coff_test::Symbol* helper_file = file.Find(".file", 1);
    ASSERT_TRUE(helper_file);
    EXPECT_LT(helper_file->index, file.Find("helper")->index);
  }
}

TEST_F(LinkedCoffTest, BindingTakesTheProcessorIdOfTheDevice) {
  const struct {
    const char* device;
    uint32_t id;
  } devices[] = {{"PIC18F452", 0x452F}, {"PIC16F877A", 0x877A}, {"pic16f1827", 0x1827}};
  for (const auto& d : devices) {
    // Fresh settings on each pass keep the id of the previous device from satisfying the check.
    // The last name is in lower case, so the lookup must accept that as well.
    Settings() = LinkerSettings();
    ResetRegisterFile();
    ResetVarTable();
    ASSERT_TRUE(PrepareTarget(d.device, std::string(TARVIX_BIN_DIR) + "/")) << d.device;
    EXPECT_EQ(d.id, Settings().coff_processor_type) << d.device;
  }
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
