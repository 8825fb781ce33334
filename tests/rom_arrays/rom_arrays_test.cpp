// Rom tables in the Ardix family. Only bytes live in program memory: a
// table of any 8-bit type is read at a computed index into variables as
// wide as int and long (tests/rom_arrays/rom_reads.c, compiled by the C
// and C++ compilers for PIC18F452, PIC16F877A and PIC16F1825 at -O0 and
// the default level, linked with the core's run-time library, run in
// gpsim and compared with the host built at the PIC's widths); a BASIC
// unit's tables, initialised from lists, are read by a C unit. Every
// declaration that would put anything else in rom (a wide integer, a
// struct, an enum, a float) is refused with the 8-bit message, and a
// table's initialiser that is no constant with the rom initialisation
// message: never an internal error, never data quietly left in RAM.
#include <gtest/gtest.h>

#include <unistd.h>

#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/host_reference.h"
#include "support/result_bytes.h"
#include "support/tool_run.h"

namespace tarvix {
namespace {

using oracle::ReadText;
using oracle::RunIn;
using oracle::ToolRun;

// Ends in a slash because the tests append bare file names to it, as in kFolder + "rom_reads.c".
const std::string kFolder = std::string(TARVIX_SOURCE_DIR) + "/tests/rom_arrays/";
using result_bytes::kResultCount;

using result_bytes::kTargets;
using result_bytes::Target;

// The core is chosen by the suffix: "ardix" for a fourteen-bit target gives ardix_pic16, and for
// the others ardix_pic18.
std::string Compiler(const std::string& front, const Target& target) {
  return std::string(TARVIX_BIN_DIR) + "/" + front + (target.fourteen_bit ? "_pic16" : "_pic18");
}

// The process id keeps test processes that run side by side out of each other's folders. Within
// one process it is the same for every case, so `name` has to tell the cases apart.
std::string Folder(const std::string& name) {
  return oracle::FreshFolder(TARVIX_TEST_TMP,
                             "rom_arrays_" + name + "_" + std::to_string(::getpid()));
}

using result_bytes::TargetSource;

// The host program is built once per process and its bytes are shared by the later cases. Once
// they are filled, `source` is no longer looked at, so every caller must pass the same text. A
// failed build that leaves the bytes empty is tried again at the next call.
const std::vector<unsigned>& HostBytes(const std::string& source, std::string* error) {
  static std::vector<unsigned> bytes;
  if (bytes.empty()) bytes = oracle::HostResultBytes(Folder("host"), source, error);
  return bytes;
}

using Run = std::tuple<std::string, int, std::string>;

// The parameters are, in order, the compiler front end, an index into kTargets and the level
// option, which is empty for the default level.
class RomReads : public ::testing::TestWithParam<Run> {};

TEST_P(RomReads, BytesEqualTheHosts) {
  const std::string front = std::get<0>(GetParam());
  const Target& target = kTargets[std::get<1>(GetParam())];
  const std::string level = std::get<2>(GetParam());
  const std::string source = ReadText(kFolder + "rom_reads.c");
  ASSERT_FALSE(source.empty());
  std::string error;
  const std::vector<unsigned>& expected = HostBytes(source, &error);
  // The size is checked before anything is compiled for the device, since expected[k] is later
  // read for every k below kResultCount.
  ASSERT_EQ(expected.size(), kResultCount) << "the host build failed: " << error;

  const std::string folder =
      Folder(front + "_" + target.device + (level.empty() ? "" : level));
  const std::string text = TargetSource(source, target);
  // The simulator is asked for fixed addresses that do not come from this text, so the test first
  // makes sure that the result array is declared where this core needs it.
  ASSERT_NE(text.find(target.fourteen_bit ? "@ 0x120" : "@ 0x100"), std::string::npos);
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/main.c", text));
  std::vector<std::string> compile = {Compiler(front, target), "-t", target.device};
  // The default level is tested by leaving the option out; pushing the empty string would hand the
  // compiler an empty argument.
  if (!level.empty()) compile.push_back(level);
  compile.push_back("main.c");
  ToolRun compiled = RunIn(folder, compile, "compile.txt");
  ASSERT_EQ(compiled.code, 0) << compiled.output;
  const std::string bin = TARVIX_BIN_DIR;
  // main.obj comes from the compile step above, and the hex file simulated below is main.hex in
  // the same folder, so the names have to stay in step.
  std::vector<std::string> link = {bin + "/lintrel_picmicro", "-t", target.device, "-ld",
                                   bin + "/lib/", target.library, "main.obj", "-p", "main"};
  if (!level.empty()) link.push_back(level);
  ToolRun linked = RunIn(folder, link, "link.txt");
  ASSERT_EQ(linked.code, 0) << linked.output;

  std::vector<unsigned> addresses;
  for (unsigned k = 0; k < kResultCount; ++k) addresses.push_back(target.results + k);
  // The program ends in a loop that only clears the watchdog, so a generous cycle limit does no
  // harm: once all results are stored, further cycles leave them as they are.
  oracle::SimulationResult run =
      oracle::Simulate(folder + "/main.hex", target.gp_name, 400000, addresses);
  ASSERT_TRUE(run.ok) << run.error;
  for (unsigned k = 0; k < kResultCount; ++k) {
    auto byte = run.memory.find(target.results + k);
    // An address the simulator did not report counts as 0x100, which no 8-bit result can equal, so
    // it fails even where the expected byte is 0. Indexing the map instead would insert a 0 and
    // hide the gap.
    EXPECT_EQ(byte == run.memory.end() ? 0x100u : byte->second, expected[k]) << "res[" << k << "]";
  }
}

// GoogleTest accepts only letters, digits and underscores in these names, so "ardix++" becomes Cpp
// and "-O0" becomes O0.
std::string RunName(const ::testing::TestParamInfo<Run>& info) {
  return std::string(std::get<0>(info.param) == "ardix" ? "C" : "Cpp") + "_" +
         kTargets[std::get<1>(info.param)].device + "_" +
         (std::get<2>(info.param).empty() ? "default" : "O0");
}

// Two front ends, three targets and two levels make 12 cases.
INSTANTIATE_TEST_SUITE_P(Programs, RomReads,
                         ::testing::Combine(::testing::Values(std::string("ardix"),
                                                              std::string("ardix++")),
                                            ::testing::Values(0, 1, 2),
                                            ::testing::Values(std::string("-O0"), std::string())),
                         RunName);

// Rom tables that a BASIC unit initialises from lists and from one value,
// read by a C unit linked with it (tests/rom_arrays/basic_tables.bas and
// basic_reader.c): zorbel and the C compiler of each core, -O0 and the
// default level. The bytes are those of the lists, low bytes kept.
const std::vector<unsigned> kBasicTableBytes = {1, 2, 0x2C, 7, 8, 9, 10, 5};

// The parameters are an index into kTargets and the level option. There is no front end among
// them, because the reader is always built by the C compiler.
class BasicTables : public ::testing::TestWithParam<std::tuple<int, std::string>> {};

TEST_P(BasicTables, ReadFromC) {
  const Target& target = kTargets[std::get<0>(GetParam())];
  const std::string level = std::get<1>(GetParam());
  const std::string tables = ReadText(kFolder + "basic_tables.bas");
  const std::string reader = ReadText(kFolder + "basic_reader.c");
  ASSERT_FALSE(tables.empty());
  ASSERT_FALSE(reader.empty());
  const std::string folder =
      Folder(std::string("basic_") + target.device + (level.empty() ? "" : level));
  // On a fourteen-bit core the result array moves from 0x100 to 0x120 and a line that turns the
  // watchdog off goes in front. The \b keeps the pattern from matching the start of a longer
  // number such as 0x1000.
  const std::string text = target.fourteen_bit
                               ? "#pragma config WDTE = OFF\n" +
                                     std::regex_replace(reader, std::regex("@\\s*0x100\\b"),
                                                        "@ 0x120")
                               : reader;
  // Catches a reader whose declaration the pattern above no longer matches, which would otherwise
  // pass through with its old address.
  ASSERT_NE(text.find(target.fourteen_bit ? "@ 0x120" : "@ 0x100"), std::string::npos);
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/tables.bas", tables));
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/main.c", text));
  const std::string bin = TARVIX_BIN_DIR;
  const std::string core = target.fourteen_bit ? "_pic16" : "_pic18";
  // Each unit is compiled by its own compiler in the same folder, at the same level. The log is
  // named after the unit, so main.c.txt does not overwrite tables.bas.txt.
  for (const auto& unit : {std::make_pair(bin + "/zorbel" + core, std::string("tables.bas")),
                           std::make_pair(bin + "/ardix" + core, std::string("main.c"))}) {
    std::vector<std::string> compile = {unit.first, "-t", target.device};
    if (!level.empty()) compile.push_back(level);
    compile.push_back(unit.second);
    ToolRun compiled = RunIn(folder, compile, unit.second + ".txt");
    ASSERT_EQ(compiled.code, 0) << compiled.output;
  }
  // main.obj only declares the tables as extern; tables.obj has to be linked with it to supply
  // them.
  std::vector<std::string> link = {bin + "/lintrel_picmicro", "-t", target.device, "-ld",
                                   bin + "/lib/", target.library, "main.obj", "tables.obj",
                                   "-p", "main"};
  if (!level.empty()) link.push_back(level);
  ToolRun linked = RunIn(folder, link, "link.txt");
  ASSERT_EQ(linked.code, 0) << linked.output;

  std::vector<unsigned> addresses;
  // The order is that of basic_reader.c: res[0] to res[2] come from tb, res[3] to res[6] from tz
  // and res[7] from tv[0], eight bytes in all.
  for (unsigned k = 0; k < kBasicTableBytes.size(); ++k) addresses.push_back(target.results + k);
  oracle::SimulationResult run =
      oracle::Simulate(folder + "/main.hex", target.gp_name, 400000, addresses);
  ASSERT_TRUE(run.ok) << run.error;
  for (unsigned k = 0; k < kBasicTableBytes.size(); ++k) {
    auto byte = run.memory.find(target.results + k);
    EXPECT_EQ(byte == run.memory.end() ? 0x100u : byte->second, kBasicTableBytes[k])
        << "res[" << k << "]";
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, BasicTables,
                         ::testing::Combine(::testing::Values(0, 1, 2),
                                            ::testing::Values(std::string("-O0"), std::string())),
                         [](const ::testing::TestParamInfo<std::tuple<int, std::string>>& info) {
                           return std::string(kTargets[std::get<0>(info.param)].device) + "_" +
                                  (std::get<1>(info.param).empty() ? "default" : "O0");
                         });

// A declaration that asks for rom, refused with the 8-bit message unless
// another is named; the C++ forms come last.
struct Refused {
  // Becomes part of both the folder name and the test name, so it must be unique in the table and
  // made of letters, digits or underscores.
  const char* name;
  const char* declarations;
  // Moves the expected error line down by one. It does not choose the compiler: that follows from
  // the entry's place at the end of kRefused.
  bool cpp_only;
  // Entries that give only three values keep this default; a fourth value replaces it.
  const char* message = "error: only 8 bits long data types with 'rom' storage type are supported";
};

// Put in front of every entry, so that the declarations can use these types and variables. A line
// added or removed here changes kRefusedLine.
const char kPrelude[] =
    "#include <system.h>\n"
    "struct S { unsigned char a; int b; };\n"
    "enum E { E0, E1 };\n"
    "typedef int I;\n"
    "typedef struct S TS;\n"
    "unsigned char i;\n"
    "int x;\n";
constexpr int kRefusedLine = 8;  // the first line after the prelude

// The refused declaration has to stand on an entry's first line, or on its second if cpp_only is
// set, since the test checks the line number. Entries for C++ alone stay at the end, where the
// ranges below split the table.
const Refused kRefused[] = {
    {"IntTable", "rom int t[4] = {1, 2, 300, -4};\nvoid main(void) { x = t[i]; }\n", false},
    {"LongTable", "rom long t[2] = {70000, -1};\nvoid main(void) { x = t[i]; }\n", false},
    {"UnsignedShortTable", "rom unsigned short t[2] = {1, 2};\nvoid main(void) { x = t[i]; }\n",
     false},
    {"BoolTable", "rom bool t[2] = {1, 0};\nvoid main(void) { x = t[i]; }\n", false},
    {"IntTypedefTable", "rom I t[2] = {1, 2};\nvoid main(void) { x = t[i]; }\n", false},
    {"IntPointer", "rom int *p;\nvoid main(void) { x = p[i]; }\n", false},
    {"IntPointerParameter", "int f(rom int *p) { return p[i]; }\nvoid main(void) { x = 1; }\n",
     false},
    {"IntMember", "struct R { rom int t[2]; };\nstruct R r;\nvoid main(void) { x = 1; }\n", false},
    {"StructTable", "rom struct S t[2] = {{1, 2}, {3, 4}};\nvoid main(void) { x = t[i].b; }\n",
     false},
    {"StructTypedefTable", "rom TS t[2] = {{1, 2}, {3, 4}};\nvoid main(void) { x = t[i].b; }\n",
     false},
    {"StructVariable", "rom struct S s = {1, 2};\nvoid main(void) { x = s.b; }\n", false},
    {"StructDefinitionTable",
     "rom struct { int a; } t[2];\nvoid main(void) { x = t[i].a; }\n", false},
    {"StructPointer", "rom struct S *p;\nvoid main(void) { x = p->b; }\n", false},
    {"EnumTable", "rom enum E t[2] = {E0, E1};\nvoid main(void) { x = t[i]; }\n", false},
    {"FloatTable", "rom float t[2] = {1, 2};\nvoid main(void) { x = 1; }\n", false},
    // A rom table's initialiser is made of constants.
    {"ExpressionTable", "rom char t[] = i;\nvoid main(void) { x = t[0]; }\n", false,
     "error: error in rom object initialization"},
    {"ExpressionElement", "rom char t[] = {1, i};\nvoid main(void) { x = t[0]; }\n", false,
     "error: error in rom object initialization"},
    {"ClassTable",
     "class K { public: unsigned char v; };\nrom K t[2];\nvoid main(void) { x = t[i].v; }\n",
     true},
};

using Refusal = std::tuple<int, std::string, int>;

// The parameters are an index into kRefused, the front end and an index into kTargets.
class RomRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(RomRefusal, GivesItsMessage) {
  const Refused& refused = kRefused[std::get<0>(GetParam())];
  const std::string front = std::get<1>(GetParam());
  const Target& target = kTargets[std::get<2>(GetParam())];
  const std::string folder = Folder(std::string("refused_") + refused.name + "_" + front + "_" +
                                    target.device);
  std::string source = std::string(kPrelude) + refused.declarations;
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/main.c", source));
  ToolRun compiled =
      RunIn(folder, {Compiler(front, target), "-t", target.device, "main.c"}, "compile.txt");
  // The code must be exactly 1, so a compiler that ends with any other code fails here even if it
  // printed the right message.
  EXPECT_EQ(compiled.code, 1) << compiled.output;
  // The class form is declared a line later.
  const int line = kRefusedLine + (refused.cpp_only ? 1 : 0);
  EXPECT_NE(compiled.output.find("main.c(" + std::to_string(line) + ":"), std::string::npos)
      << compiled.output;
  EXPECT_NE(compiled.output.find(refused.message), std::string::npos) << compiled.output;
  EXPECT_EQ(compiled.output.find("internal error"), std::string::npos) << compiled.output;
  // A refused source must leave no object file that a later link could pick up.
  EXPECT_FALSE(platform::FileExists(folder + "/main.obj"));
}

std::string RefusalName(const ::testing::TestParamInfo<Refusal>& info) {
  return std::string(kRefused[std::get<0>(info.param)].name) + "_" +
         (std::get<1>(info.param) == "ardix" ? "C" : "Cpp") + "_" +
         kTargets[std::get<2>(info.param)].device;
}

// Converted to int so that it matches the int index in Refusal when it bounds the ranges below.
constexpr int kRefusedCount = int(sizeof kRefused / sizeof kRefused[0]);
// Must equal the number of cpp_only entries at the end of kRefused; with a wrong count the C
// compiler would be given a C++ form, or a C form would be tried with C++ only.
constexpr int kCppOnlyCount = 1;

// With 18 entries the range is 0 to 16, and two front ends on two targets make 68 cases.
INSTANTIATE_TEST_SUITE_P(
    Declarations, RomRefusal,
    ::testing::Combine(::testing::Range(0, kRefusedCount - kCppOnlyCount),
                       ::testing::Values(std::string("ardix"), std::string("ardix++")),
                       ::testing::Values(0, 1)),
    RefusalName);

// The range starts where the one above stops and holds only index 17, ClassTable, which runs on
// both targets with the C++ compiler.
INSTANTIATE_TEST_SUITE_P(
    CppDeclarations, RomRefusal,
    ::testing::Combine(::testing::Range(kRefusedCount - kCppOnlyCount, kRefusedCount),
                       ::testing::Values(std::string("ardix++")), ::testing::Values(0, 1)),
    RefusalName);

}  // namespace
}  // namespace tarvix
