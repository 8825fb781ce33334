// Linked programs end to end: objects from the compiler or built by hand,
// linked by the real lintrel_picmicro, their HEX run in gpsim and simrun;
// the listing's words are gpdasm's of the HEX, and gpasm turns the .asm
// back into the HEX's words.
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "linker/front/object_test_writer.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/var.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"
#include "support/host_reference.h"

namespace tarvix {
namespace linker {
namespace {

using oracle::EquAddresses;
using oracle::ReadText;
using oracle::RunIn;
using oracle::ToolRun;

const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/tests/programs/";

bool IsPic18(const std::string& device) { return device.compare(0, 5, "PIC18") == 0; }

std::string GpName(const std::string& device) {
  std::string name = "p" + device.substr(3);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// The words of the listing lines, keyed as gpdasm keys them (by byte
// address on PIC18).
std::map<unsigned, unsigned> ListingWords(const std::string& listing, bool pic18) {
  std::map<unsigned, unsigned> words;
  static const std::regex row(R"(^([0-9A-F]{4,})  ([0-9A-F]+) )");
  std::istringstream lines(listing);
  std::smatch m;
  for (std::string line; std::getline(lines, line);) {
    if (!std::regex_search(line, m, row)) continue;
    const unsigned address = static_cast<unsigned>(std::stoul(m[1], nullptr, 16));
    const std::string code = m[2];
    const size_t count = code.size() / 4;
    for (size_t k = 0; k < count; ++k) {
      // 14-bit words of one element are listed last word first.
      const size_t chunk = pic18 ? k : count - 1 - k;
      words[address + static_cast<unsigned>(pic18 ? 2 * k : k)] =
          static_cast<unsigned>(std::stoul(code.substr(4 * chunk, 4), nullptr, 16));
    }
  }
  return words;
}

class LinkedProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->name()) + "_" + std::to_string(::getpid());
    for (char& c : name)
      if (c == '/') c = '_';
    folder_ = oracle::FreshFolder(TARVIX_TEST_TMP, "linked_" + name);
  }

  // main.c and other.c compiled by ardix++_pic18 at the level ("" for the
  // default) and linked with the core's library into prog.
  void BuildTwoObjectProgram(const std::string& device, const char* level) {
    const std::string bin = TARVIX_BIN_DIR;
    for (const char* source : {"main.c", "other.c"}) {
      std::vector<std::string> argv = {bin + "/ardix++_pic18", "-t", device, source};
      if (*level) argv.insert(argv.begin() + 3, level);
      ToolRun compiled = RunIn(folder_, argv);
      ASSERT_EQ(0, compiled.code) << level << compiled.output;
    }
    std::vector<std::string> argv = {bin + "/lintrel_picmicro", "-t", device, "-ld", bin + "/lib/",
                                     "libc.pic18.lib", "main.obj", "other.obj", "-p", "prog"};
    if (*level) argv.push_back(level);
    ToolRun linked = RunIn(folder_, argv);
    ASSERT_EQ(0, linked.code) << level << linked.output;
  }

  void WriteObject(const std::string& name, const TestObject& object) {
    ASSERT_TRUE(platform::WriteFileAtomically(folder_ + "/" + name, BuildContainer(object)));
  }

  // Links prog.obj (or the given objects) into prog.*; the run's output.
  ToolRun Link(const std::string& device, std::vector<std::string> options) {
    std::vector<std::string> argv = {std::string(TARVIX_BIN_DIR) + "/lintrel_picmicro", "-t", device, "-p", "prog"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back("prog.obj");
    return RunIn(folder_, argv);
  }

  std::string Hex() const { return folder_ + "/prog.hex"; }

  // The HEX's words as gpdasm reads them.
  std::map<unsigned, unsigned> HexWords(const std::string& device) {
    oracle::ToolResult listing = oracle::Disassemble(Hex(), GpName(device));
    EXPECT_TRUE(listing.ok) << listing.error << listing.output;
    return oracle::DisassembledWords(listing.output);
  }

  // The listing against gpdasm, gpasm of the .asm against the HEX.
  void CheckTexts(const std::string& device, const std::string& tag) {
    const std::map<unsigned, unsigned> hex = HexWords(device);
    ASSERT_FALSE(hex.empty()) << tag;
    const std::map<unsigned, unsigned> listed = ListingWords(ReadText(folder_ + "/prog.lst"), IsPic18(device));
    for (const auto& w : listed) {
      auto found = hex.find(w.first);
      EXPECT_TRUE(found != hex.end() && found->second == w.second) << tag << " listed word at " << w.first;
    }
    // Avoid-boundary padding is listed as an ORG; its words are zero.
    for (const auto& w : hex)
      if (!listed.count(w.first)) EXPECT_EQ(0u, w.second) << tag << " unlisted word at " << w.first;
    EXPECT_FALSE(listed.empty()) << tag;

    // gpasm names its device headers in lower case.
    std::string source = ReadText(folder_ + "/prog.asm");
    const std::string include = "\tinclude \"P" + device.substr(3) + ".inc\"";
    ASSERT_NE(std::string::npos, source.find(include)) << tag;
    source.replace(source.find(include), include.size(), "\tinclude \"" + GpName(device) + ".inc\"");
    oracle::ToolResult assembled = oracle::Assemble(folder_, "reasm", GpName(device), source);
    ASSERT_TRUE(assembled.ok) << tag << assembled.error << assembled.output;
    oracle::ToolResult relisted = oracle::Disassemble(folder_ + "/reasm.hex", GpName(device));
    const std::map<unsigned, unsigned> words = oracle::DisassembledWords(relisted.output);
    int compared = 0;
    for (const auto& w : words) {
      auto ours = hex.find(w.first);
      EXPECT_TRUE(ours != hex.end() && ours->second == w.second) << tag << " word at " << w.first;
      ++compared;
    }
    // Only the avoid-boundary padding, which the .asm skips with ORG, is
    // ours alone.
    EXPECT_LE(words.size(), hex.size()) << tag;
    EXPECT_GT(compared, 0) << tag;
  }

  std::map<unsigned, unsigned> RunGpsim(const std::string& device, unsigned long cycles,
                                        const std::vector<unsigned>& addresses) {
    oracle::SimulationResult run = oracle::Simulate(Hex(), GpName(device), cycles, addresses);
    EXPECT_TRUE(run.ok) << run.error;
    return run.memory;
  }

  // Runs the program in gpsim and checks each {address, byte}; a byte gpsim
  // did not report reads as 0x100. `label` leads each message.
  void ExpectBytes(const std::string& device,
                   const std::vector<std::pair<unsigned, unsigned>>& expected,
                   const std::string& label) {
    std::vector<unsigned> addresses;
    for (const auto& e : expected) addresses.push_back(e.first);
    const std::map<unsigned, unsigned> values = RunGpsim(device, 50000, addresses);
    for (const auto& e : expected)
      EXPECT_EQ(e.second, values.count(e.first) ? values.at(e.first) : 0x100u)
          << label << "byte at " << e.first;
  }

  std::map<unsigned, unsigned> RunSimrun(const std::string& device, unsigned long cycles,
                                         const std::vector<unsigned>& addresses) {
    std::string list;
    for (unsigned a : addresses) list += (list.empty() ? "" : ",") + std::to_string(a);
    ToolRun run = RunIn(folder_, {std::string(TARVIX_BIN_DIR) + "/simrun", "-t", device, "-c",
                                  std::to_string(cycles), "-r", list, Hex()});
    EXPECT_EQ(0, run.code) << run.output;
    std::map<unsigned, unsigned> values;
    std::istringstream lines(run.output);
    for (std::string key, value; lines >> key >> value;)
      if (key.compare(0, 2, "0x") == 0)
        values[static_cast<unsigned>(std::stoul(key, nullptr, 16))] = static_cast<unsigned>(std::stoul(value, nullptr, 0));
    return values;
  }

  std::string folder_;
};

// The small C programs, compiled for PIC18F452 by the C/C++ and by the C
// compiler and linked at both levels: every checked global equals the
// host's, in gpsim and in simrun.
class LinkedCProgram
    : public LinkedProgram,
      public ::testing::WithParamInterface<std::tuple<std::string, std::string, int>> {};

TEST_P(LinkedCProgram, GlobalsEqualTheHosts) {
  const std::string compiler = std::get<0>(GetParam());
  const std::string stem = std::get<1>(GetParam());
  const std::string level = "-O" + std::to_string(std::get<2>(GetParam()));
  const std::string device = "PIC18F452";
  const std::string source = ReadText(kPrograms + stem + ".c");
  const std::vector<std::string> names = oracle::CheckedNames(source);
  ASSERT_FALSE(names.empty());
  std::map<std::string, unsigned> sizes;
  const std::map<std::string, uint64_t> expected =
      oracle::HostValues(oracle::FreshFolder(folder_, "host"), source, names, &sizes);
  ASSERT_EQ(names.size(), expected.size()) << "the host build failed";

  // main ends in a loop on the PIC: what a return from main with an empty
  // stack does is the simulator's choice.
  std::string pic_source = source;
  const size_t main_at = pic_source.find("void main(void)");
  ASSERT_NE(std::string::npos, main_at);
  pic_source.replace(main_at, 15, "void program_main(void)");
  pic_source += "\nvoid main(void)\n{\n    program_main();\n    while (1)\n        ;\n}\n";
  ASSERT_TRUE(platform::WriteFileAtomically(folder_ + "/prog.c", pic_source));
  ToolRun compiled = RunIn(folder_, {std::string(TARVIX_BIN_DIR) + "/" + compiler, "-t", device, level, "prog.c"});
  ASSERT_EQ(0, compiled.code) << compiled.output;
  ToolRun linked = Link(device, {level});
  ASSERT_EQ(0, linked.code) << linked.output;
  CheckTexts(device, stem + level);
  // The CASM file copies the source, which lies in the working folder, with
  // the code of its lines.
  const std::string casm = ReadText(folder_ + "/prog.casm");
  EXPECT_NE(std::string::npos, casm.find("\nvoid program_main(void)\n")) << casm;
  EXPECT_TRUE(std::regex_search(casm, std::regex("\n    program_main\\(\\);\n[0-9A-F]{4}  [0-9A-F]{8}  \tCALL ")))
      << casm;

  const std::map<std::string, unsigned> equs = EquAddresses(ReadText(folder_ + "/prog.asm"));
  std::vector<unsigned> addresses;
  for (const std::string& name : names) {
    auto found = equs.find("gbl_" + name);
    ASSERT_NE(found, equs.end()) << name;
    addresses.push_back(found->second);
    addresses.push_back(found->second + 1);
    addresses.push_back(found->second + 2);
    addresses.push_back(found->second + 3);
  }
  const std::map<unsigned, unsigned> gpsim = RunGpsim(device, 200000, addresses);
  const std::map<unsigned, unsigned> simrun = RunSimrun(device, 200000, addresses);
  for (size_t i = 0; i < names.size(); ++i) {
    const uint64_t value = expected.at(names[i]);
    // Every byte of the variable, none past it.
    for (unsigned k = 0; k < 4 && k < sizes.at(names[i]); ++k) {
      const unsigned at = addresses[4 * i + k];
      const unsigned byte = static_cast<unsigned>(value >> (8 * k)) & 0xFF;
      EXPECT_EQ(byte, gpsim.count(at) ? gpsim.at(at) : 0x100) << stem << level << " gpsim " << names[i] << " byte " << k;
      EXPECT_EQ(byte, simrun.count(at) ? simrun.at(at) : 0x100) << stem << level << " simrun " << names[i] << " byte " << k;
    }
  }
}

std::string LinkedCProgramName(const ::testing::TestParamInfo<std::tuple<std::string, std::string, int>>& info) {
  const std::string front = std::get<0>(info.param) == "ardix_pic18" ? "c_" : "";
  return front + std::get<1>(info.param) + "_O" + std::to_string(std::get<2>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Programs, LinkedCProgram,
                         ::testing::Combine(::testing::Values(std::string("ardix++_pic18")),
                                            ::testing::Values(std::string("bytes"), std::string("words"), std::string("loops"), std::string("switch"), std::string("control"), std::string("initialisers"), std::string("compound"), std::string("operand_expressions"), std::string("call_arguments"), std::string("arrays"), std::string("byte_arrays"), std::string("members"), std::string("ptrdiff"), std::string("struct_steps"), std::string("rom_tables"), std::string("enums")),
                                            ::testing::Values(0, 1)),
                         LinkedCProgramName);

// The C compiler translates with the same walk over its own tree: the same
// programs.
INSTANTIATE_TEST_SUITE_P(CPrograms, LinkedCProgram,
                         ::testing::Combine(::testing::Values(std::string("ardix_pic18")),
                                            ::testing::Values(std::string("bytes"), std::string("words"), std::string("loops"), std::string("switch"), std::string("control"), std::string("initialisers"), std::string("compound"), std::string("operand_expressions"), std::string("call_arguments"), std::string("arrays"), std::string("byte_arrays"), std::string("members"), std::string("ptrdiff"), std::string("struct_steps"), std::string("rom_tables"), std::string("enums")),
                                            ::testing::Values(0, 1)),
                         LinkedCProgramName);

// Static members of a class reached by their qualified names (an array
// element, a selected bit), a method called on an object and a static
// method by its qualified name: the values in gpsim, and the .asm, which
// names the class's members and methods, assembles again in gpasm.
TEST_F(LinkedProgram, ClassMembersByQualifiedNames) {
  const std::string device = "PIC18F452";
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder_ + "/prog.c",
      "class C {\n"
      "public:\n"
      "    static unsigned char arr[3];\n"
      "    static unsigned char b;\n"
      "    unsigned char v;\n"
      "    unsigned char add(unsigned char n) { return v + n; }\n"
      "    static unsigned char twice(unsigned char n) { return n + n; }\n"
      "};\n"
      "unsigned char C::arr[3];\n"
      "unsigned char C::b;\n"
      "C obj;\n"
      "unsigned char i, x1, x2, x3, x4, x5;\n"
      "void main(void)\n{\n"
      "    for (i = 0; i < 3; i++)\n"
      "        C::arr[i] = i + 10;\n"
      "    i = 2;\n"
      "    x1 = C::arr[i];\n"
      "    C::b = 0x41;\n"
      "    C::b.2 = 1;\n"
      "    x2 = C::b;\n"
      "    x3 = C::b.6;\n"
      "    obj.v = 5;\n"
      "    x4 = obj.add(C::arr[0]);\n"
      "    x5 = C::twice(x4);\n"
      "    while (1)\n        ;\n}\n"));
  ToolRun compiled = RunIn(folder_, {std::string(TARVIX_BIN_DIR) + "/ardix++_pic18", "-t", device, "prog.c"});
  ASSERT_EQ(0, compiled.code) << compiled.output;
  ToolRun linked = Link(device, {});
  ASSERT_EQ(0, linked.code) << linked.output;
  CheckTexts(device, "class members");
  const std::map<std::string, unsigned> equs = EquAddresses(ReadText(folder_ + "/prog.asm"));
  const std::pair<const char*, unsigned> expected[] = {
      {"gbl_x1", 12}, {"gbl_x2", 0x45}, {"gbl_x3", 1}, {"gbl_x4", 15}, {"gbl_x5", 30}};
  std::vector<unsigned> addresses;
  for (const auto& e : expected) {
    ASSERT_TRUE(equs.count(e.first)) << e.first << ReadText(folder_ + "/prog.asm");
    addresses.push_back(equs.at(e.first));
  }
  const std::map<unsigned, unsigned> values = RunGpsim(device, 50000, addresses);
  for (const auto& e : expected) EXPECT_EQ(e.second, values.at(equs.at(e.first))) << e.first;
}

// Instances of one class template in two objects, each argument written
// plainly in one and under a typedef name in the other: each instance keeps
// its own layout (cb<unsigned int> took cb<unsigned char>'s two bytes and
// overlapped the next global), and a function of other.c taking an
// instance links to main.c's prototype of it.
TEST_F(LinkedProgram, ClassTemplateInstancesKeepTheirLayoutsAcrossObjects) {
  const std::string device = "PIC18F452";
  const std::string templ = "#include <system.h>\ntemplate <class T> struct cb { T a; T b; };\n";
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder_ + "/other.c",
      templ + "typedef unsigned char u8;\n"
              "u8 low(cb<u8> *p) { return p->a + p->b; }\n"
              "unsigned int high(cb<unsigned int> *p) { return p->a + p->b; }\n"));
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder_ + "/main.c",
      templ + "typedef unsigned int u16;\n"
              "unsigned char low(cb<unsigned char> *p);\nunsigned int high(cb<u16> *p);\n"
              "cb<unsigned char> n;\ncb<u16> w;\nunsigned char r0;\nunsigned int r1;\n"
              "void main(void)\n{\n    n.a = 3;\n    n.b = 4;\n    w.a = 0x1200;\n    w.b = 0x0034;\n"
              "    r0 = low(&n);\n    r1 = high(&w);\n    while (1)\n        ;\n}\n"));
  for (const char* source : {"main.c", "other.c"}) {
    ToolRun compiled = RunIn(folder_, {std::string(TARVIX_BIN_DIR) + "/ardix++_pic18", "-t", device, source});
    ASSERT_EQ(0, compiled.code) << compiled.output;
  }
  const std::string bin = TARVIX_BIN_DIR;
  ToolRun linked = RunIn(folder_, {bin + "/lintrel_picmicro", "-t", device, "-ld", bin + "/lib/",
                                   "libc.pic18.lib", "main.obj", "other.obj", "-p", "prog"});
  ASSERT_EQ(0, linked.code) << linked.output;
  EXPECT_EQ(std::string::npos, linked.output.find("inconsistent size")) << linked.output;
  const std::string casm = ReadText(folder_ + "/prog.asm");
  for (const auto& size : {std::make_pair("n", "2"), std::make_pair("w", "4")}) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(casm, m, std::regex(std::string("\ngbl_") + size.first +
                                                      " +EQU\t0x[0-9A-F]+ ; bytes:([0-9]+)\n")))
        << size.first;
    EXPECT_EQ(size.second, m[1].str()) << size.first;
  }
  const std::map<std::string, unsigned> equs = EquAddresses(casm);
  ASSERT_TRUE(equs.count("gbl_n") && equs.count("gbl_w") && equs.count("gbl_r0") && equs.count("gbl_r1"));
  const unsigned n = equs.at("gbl_n"), w = equs.at("gbl_w"), r0 = equs.at("gbl_r0"), r1 = equs.at("gbl_r1");
  ExpectBytes(device,
              {{n, 3}, {n + 1, 4}, {w, 0x00}, {w + 1, 0x12}, {w + 2, 0x34}, {w + 3, 0x00},
               {r0, 7}, {r1, 0x34}, {r1 + 1, 0x12}},
              "");
}

// Methods of class template instances, defined in the class, called for
// box<u8> and box<u16> in two objects that each make both instances, one
// of them through typedef names: every call links to a body of its own
// instance (each went out as a prototype beside a body of another name).
TEST_F(LinkedProgram, ClassTemplateMethodsLinkAcrossObjects) {
  const std::string device = "PIC18F452";
  const std::string templ =
      "#include <system.h>\ntypedef unsigned char u8;\ntypedef unsigned int u16;\n"
      "template <class T> class box {\npublic:\n    T v;\n    T get() { return v; }\n"
      "    void put(T x) { v = x + 1; }\n};\n";
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder_ + "/other.c",
      templ + "u8 low(box<u8> *p) { p->put(p->get() + 2); return p->get(); }\n"
              "u16 high(box<unsigned int> *p) { p->put(0x4000); return p->get(); }\n"));
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder_ + "/main.c",
      templ + "u8 low(box<unsigned char> *p);\nu16 high(box<u16> *p);\n"
              "box<u8> b;\nbox<u16> w;\nu8 r0, r2;\nu16 r1, r3;\n"
              "void main(void)\n{\n    b.put(5);\n    w.put(0x1233);\n    r0 = b.get();\n"
              "    r1 = w.get();\n    r2 = low(&b);\n    r3 = high(&w);\n    while (1)\n        ;\n}\n"));
  for (const char* level : {"-O0", ""}) {
    ASSERT_NO_FATAL_FAILURE(BuildTwoObjectProgram(device, level));
    const std::map<std::string, unsigned> equs = EquAddresses(ReadText(folder_ + "/prog.asm"));
    ASSERT_TRUE(equs.count("gbl_r0") && equs.count("gbl_r1") && equs.count("gbl_r2") && equs.count("gbl_r3"));
    const unsigned r0 = equs.at("gbl_r0"), r1 = equs.at("gbl_r1"), r2 = equs.at("gbl_r2"), r3 = equs.at("gbl_r3");
    ExpectBytes(device,
                {{r0, 6}, {r1, 0x34}, {r1 + 1, 0x12}, {r2, 9}, {r3, 0x01}, {r3 + 1, 0x40}},
                std::string(level) + " ");
  }
}

// Methods of a class template defined outside the class, in the text both
// objects include, and its static member defined (with its initial value)
// by one of them: each object's calls link to the bodies of their
// instance, and box<u8> and box<u16> each count in a member of its own
// (the methods' definitions were refused, the member's had no form).
TEST_F(LinkedProgram, ClassTemplateMembersOutsideTheClassLinkAcrossObjects) {
  const std::string device = "PIC18F452";
  const std::string templ =
      "#include <system.h>\ntypedef unsigned char u8;\ntypedef unsigned int u16;\n"
      "template <class T> class box {\npublic:\n    T v;\n    static u8 count;\n    T get();\n"
      "    void put(T x);\n};\n"
      "template <class T> T box<T>::get() { return v; }\n"
      "template <class T> void box<T>::put(T x) { v = x + count; count = count + 1; }\n";
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder_ + "/other.c",
      templ + "u8 low(box<u8> *p) { p->put(p->get() + 2); return p->get(); }\n"
              "u16 high(box<unsigned int> *p) { p->put(0x4000); return p->get(); }\n"));
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder_ + "/main.c",
      templ + "template <class T> u8 box<T>::count = 4;\n"
              "u8 low(box<unsigned char> *p);\nu16 high(box<u16> *p);\n"
              "box<u8> b;\nbox<u16> w;\nu8 r0, r2, r4, r5;\nu16 r1, r3;\n"
              "void main(void)\n{\n    b.put(5);\n    w.put(0x1233);\n    r0 = b.get();\n"
              "    r1 = w.get();\n    r2 = low(&b);\n    r3 = high(&w);\n    r4 = b.count;\n"
              "    r5 = w.count;\n    while (1)\n        ;\n}\n"));
  for (const char* level : {"-O0", ""}) {
    ASSERT_NO_FATAL_FAILURE(BuildTwoObjectProgram(device, level));
    const std::map<std::string, unsigned> equs = EquAddresses(ReadText(folder_ + "/prog.asm"));
    for (const char* name : {"gbl_r0", "gbl_r1", "gbl_r2", "gbl_r3", "gbl_r4", "gbl_r5"})
      ASSERT_TRUE(equs.count(name)) << name;
    const unsigned r1 = equs.at("gbl_r1"), r3 = equs.at("gbl_r3");
    ExpectBytes(device,
                {{equs.at("gbl_r0"), 9}, {r1, 0x37}, {r1 + 1, 0x12}, {equs.at("gbl_r2"), 16},
                 {r3, 0x05}, {r3 + 1, 0x40}, {equs.at("gbl_r4"), 6}, {equs.at("gbl_r5"), 6}},
                std::string(level) + " ");
  }
}

// A static member of a class template instance is the instance's own:
// box<unsigned char>::count and box<unsigned int>::count are two variables
// (both were asked for as box$count), defined here by a second object.
TEST_F(LinkedProgram, StaticMembersOfClassTemplateInstancesAreTheirOwn) {
  const std::string device = "PIC18F452";
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder_ + "/prog.c",
      "#include <system.h>\n"
      "template <class T> class box { public: static T count; T v; };\n"
      "typedef unsigned int u16;\n"
      "box<unsigned char> a;\nbox<u16> b;\nunsigned char r0;\nunsigned int r1;\n"
      "void main(void)\n{\n    a.count = 3;\n    b.count = 0x1234;\n    r0 = a.count;\n"
      "    r1 = b.count;\n    while (1)\n        ;\n}\n"));
  ToolRun compiled = RunIn(folder_, {std::string(TARVIX_BIN_DIR) + "/ardix++_pic18", "-t", device, "prog.c"});
  ASSERT_EQ(0, compiled.code) << compiled.output;
  TestObject statics;
  statics.file_name = "statics.c";
  statics.types = BuiltInTestTypes();
  statics.globals = {{0x2001, "box<unsigned char>$count", 0xF0000001},
                     {0x2002, "box<unsigned int>$count", 0xF0000007}};
  WriteObject("statics.obj", statics);
  const std::string bin = TARVIX_BIN_DIR;
  ToolRun linked = RunIn(folder_, {bin + "/lintrel_picmicro", "-t", device, "-ld", bin + "/lib/",
                                   "libc.pic18.lib", "prog.obj", "statics.obj", "-p", "prog"});
  ASSERT_EQ(0, linked.code) << linked.output;
  const std::map<std::string, unsigned> equs = EquAddresses(ReadText(folder_ + "/prog.asm"));
  ASSERT_TRUE(equs.count("gbl_r0") && equs.count("gbl_r1"));
  const unsigned r0 = equs.at("gbl_r0"), r1 = equs.at("gbl_r1");
  const std::map<unsigned, unsigned> values = RunGpsim(device, 50000, {r0, r1, r1 + 1});
  EXPECT_EQ(3u, values.count(r0) ? values.at(r0) : 0x100u);
  EXPECT_EQ(0x34u, values.count(r1) ? values.at(r1) : 0x100u);
  EXPECT_EQ(0x12u, values.count(r1 + 1) ? values.at(r1 + 1) : 0x100u);
}

// An asm statement written on one line with the braces around it, as a
// statement and as a block, compiles to the code it has written over
// several lines (its text took the closing brace and the unit was refused).
// A comment runs to the end of its line, whatever "}" or "asm" it holds:
// one that held an "asm" before a "}" ended there, and the "}" closed the
// block.
TEST_F(LinkedProgram, AsmOnOneLineCompilesAsOnSeveralLines) {
  const struct {
    const char* one_line;
    const char* several_lines;
  } forms[] = {
      {"    while (1) { asm clrwdt }\n", "    while (1) {\n        asm clrwdt\n    }\n"},
      {"    while (1) { asm { clrwdt } }\n", "    while (1) {\n        asm {\n            clrwdt\n        }\n    }\n"},
      {"    if (r) { asm { movlw 7 } }\n    asm { movwf _r }\n    while (1)\n        ;\n",
       "    if (r) {\n        asm {\n            movlw 7\n        }\n    }\n    asm {\n        movwf _r\n    }\n"
       "    while (1)\n        ;\n"},
      {"    asm {\n        movlw 7 ; the asm }\n        movwf _r // fasm } x\n    }\n"
       "    asm movwf _r ; asm }\n    while (1)\n        ;\n",
       "    asm {\n        movlw 7\n        movwf _r\n    }\n    asm movwf _r\n    while (1)\n        ;\n"},
      {"    asm {\n        movlw 7 ; _asm } {\n        ; asm\n        movwf _r\n    }\n"
       "    while (1)\n        ;\n",
       "    asm {\n        movlw 7\n        movwf _r\n    }\n    while (1)\n        ;\n"},
  };
  const struct {
    const char* compiler;
    const char* device;
    const char* library;
  } targets[] = {{"ardix_pic18", "PIC18F452", "libc.pic18.lib"},
                 {"ardix++_pic18", "PIC18F452", "libc.pic18.lib"},
                 {"ardix++_pic16", "PIC16F877A", "libc.pic16.lib"}};
  const std::string bin = TARVIX_BIN_DIR;
  for (const auto& target : targets) {
    for (const auto& form : forms) {
      std::string hex[2];
      for (int k = 0; k < 2; ++k) {
        const std::string tag = std::string(target.compiler) + ": " + (k ? form.several_lines : form.one_line);
        ASSERT_TRUE(platform::WriteFileAtomically(
            folder_ + "/prog.c", std::string("#include <system.h>\nunsigned char r;\nvoid main(void)\n{\n"
                                             "    r = PORTB;\n") +
                                     (k ? form.several_lines : form.one_line) + "}\n"));
        ToolRun compiled = RunIn(folder_, {bin + "/" + target.compiler, "-t", target.device, "prog.c"});
        ASSERT_EQ(0, compiled.code) << tag << compiled.output;
        ToolRun linked = RunIn(folder_, {bin + "/lintrel_picmicro", "-t", target.device, "-ld", bin + "/lib/",
                                         target.library, "prog.obj", "-p", "prog"});
        ASSERT_EQ(0, linked.code) << tag << linked.output;
        hex[k] = ReadText(Hex());
        ASSERT_FALSE(hex[k].empty()) << tag;
      }
      EXPECT_EQ(hex[1], hex[0]) << target.compiler << ": " << form.one_line;
    }
  }
}

// The device header declares the special function registers the linker
// also names for itself (STATUS, PRODL, FSR0L...): the same register at the
// same address links as one.
TEST_F(LinkedProgram, DeviceHeaderRegistersLinkBesideTheLinkersOwn) {
  const std::string device = "PIC18F452";
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder_ + "/prog.c",
      "#include <system.h>\nunsigned char seen;\n"
      "void main(void)\n{\n    STATUS = 0;\n    PRODL = 0x5A;\n    seen = PRODL;\n    while (1)\n        ;\n}\n"));
  ToolRun compiled = RunIn(folder_, {std::string(TARVIX_BIN_DIR) + "/ardix++_pic18", "-t", device, "prog.c"});
  ASSERT_EQ(0, compiled.code) << compiled.output;
  ToolRun linked = Link(device, {});
  ASSERT_EQ(0, linked.code) << linked.output;
  const std::map<std::string, unsigned> equs = EquAddresses(ReadText(folder_ + "/prog.asm"));
  ASSERT_TRUE(equs.count("gbl_seen")) << ReadText(folder_ + "/prog.asm");
  const unsigned seen = equs.at("gbl_seen");
  EXPECT_EQ(0x5Au, RunGpsim(device, 20000, {seen})[seen]);
}

// Code that overfills the ROM at -O0: the blocks left in the overflow area
// move from pass to pass, so their page switches never settle. The link
// fails with the overfill, not with a page-switching failure, and writes
// no HEX.
TEST_F(LinkedProgram, OverfilledRomIsReportedWhilePageSwitchesMove) {
  const std::string device = "PIC16F877A";
  const std::string source = ReadText(std::string(TARVIX_SOURCE_DIR) + "/tests/linked/programs/overfill_by_pages.c");
  ASSERT_FALSE(source.empty());
  ASSERT_TRUE(platform::WriteFileAtomically(folder_ + "/prog.c", source));
  ToolRun compiled = RunIn(folder_, {std::string(TARVIX_BIN_DIR) + "/ardix_pic16", "-t", device, "prog.c"});
  ASSERT_EQ(0, compiled.code) << compiled.output;
  ToolRun linked = Link(device, {"-ld", std::string(TARVIX_BIN_DIR) + "/lib", "libc.pic16.lib", "-O0"});
  EXPECT_NE(0, linked.code) << linked.output;
  EXPECT_NE(std::string::npos, linked.output.find("Too much code to fit in ROM, overfilled by:")) << linked.output;
  EXPECT_EQ(std::string::npos, linked.output.find("code page switching")) << linked.output;
  EXPECT_FALSE(platform::FileExists(Hex()));
  // Optimised, the same program fits.
  ToolRun optimised = Link(device, {"-ld", std::string(TARVIX_BIN_DIR) + "/lib", "libc.pic16.lib"});
  EXPECT_EQ(0, optimised.code) << optimised.output;
}

// The loop and call of a hand-built object on every core family: the loop
// runs the counter down from 3 and the last call leaves helper(1) in total.
TEST_F(LinkedProgram, HandBuiltObjectOnEveryFamily) {
  // simrun has no mid-range core; gpsim does not know the PIC16F1827.
  const struct {
    const char* device;
    uint8_t core;
    bool gpsim;
    bool simrun;
  } targets[] = {{"PIC18F452", container::kCorePic18, true, true},
                 {"PIC16F877A", container::kCorePic16, true, false},
                 {"PIC16F1823", container::kCorePic16Enhanced, true, true},
                 {"PIC16F1827", container::kCorePic16Enhanced, false, true}};
  for (const auto& target : targets) {
    for (const char* level : {"-O0", "-O1"}) {
      const std::string tag = std::string(target.device) + level;
      // main ends in a loop: what a return from main with an empty
      // stack does is the simulator's choice.
      TestObject object = CallsLabelsScopesObject(target.core);
      object.functions[1].body.code.back() = Instr(ardix::INSTR_LABEL, 0, 0x3009);
      object.functions[1].body.code.push_back(Instr(ardix::INSTR_GOTO, 0, 0x3009));
      WriteObject("prog.obj", object);
      ToolRun linked = Link(target.device, {level});
      ASSERT_EQ(0, linked.code) << tag << linked.output;
      CheckTexts(target.device, tag);
      const std::map<std::string, unsigned> equs = EquAddresses(ReadText(folder_ + "/prog.asm"));
      ASSERT_TRUE(equs.count("gbl_total")) << tag << ReadText(folder_ + "/prog.asm");
      const unsigned total = equs.at("gbl_total");
      if (target.gpsim) EXPECT_EQ(1u, RunGpsim(target.device, 20000, {total})[total]) << tag;
      if (target.simrun) EXPECT_EQ(1u, RunSimrun(target.device, 20000, {total})[total]) << tag;
    }
  }
}

// A chain of 40 calls is deeper than the 31 levels of the PIC18 stack; with
// the software call stack from depth 20 on it returns to main.
TEST_F(LinkedProgram, DeepCallChainReturnsWithTheSoftwareStack) {
  using namespace ardix;
  TestObject object;
  object.types = BuiltInTestTypes();
  object.globals = {{0x2001, "depth"}, {0x2002, "done"}};
  const uint32_t first = 0x200;
  for (uint32_t i = 0; i < 40; ++i) {
    TestFunction f;
    f.name = "f" + std::to_string(i);
    f.id = first + i;
    f.body.id = f.id;
    f.body.code = {Instr(INSTR_INC_MEM, kModeVar, 0x2001)};
    if (i + 1 < 40) f.body.code.push_back(Instr(INSTR_CALL, 0, first + i + 1));
    f.body.code.push_back(Instr(INSTR_RETURN));
    object.functions.push_back(f);
  }
  TestFunction main{"main", {}};
  main.id = 0x100;
  main.body.id = 0x100;
  main.body.code = {Instr(INSTR_CALL, 0, first), Instr(INSTR_NUM_TO_W, kModeNumber, 0x5A),
                    Instr(INSTR_W_TO_MEM, kModeVar, 0x2002), Instr(INSTR_LABEL, 0, 0x3001),
                    Instr(INSTR_GOTO, 0, 0x3001)};
  object.functions.push_back(main);
  WriteObject("prog.obj", object);

  ToolRun linked = Link("PIC18F452", {"-swcs", "20"});
  ASSERT_EQ(0, linked.code) << linked.output;
  CheckTexts("PIC18F452", "swcs");
  std::map<std::string, unsigned> equs = EquAddresses(ReadText(folder_ + "/prog.asm"));
  ASSERT_TRUE(equs.count("gbl_done") && equs.count("gbl_depth")) << ReadText(folder_ + "/prog.asm");
  std::map<unsigned, unsigned> run = RunGpsim("PIC18F452", 50000, {equs["gbl_done"], equs["gbl_depth"]});
  EXPECT_EQ(0x5Au, run[equs["gbl_done"]]);
  EXPECT_EQ(40u, run[equs["gbl_depth"]]);

  linked = Link("PIC18F452", {});
  ASSERT_EQ(0, linked.code) << linked.output;
  EXPECT_NE(std::string::npos, linked.output.find("Serious Warning: Call stack usage exceeds:31!")) << linked.output;
  equs = EquAddresses(ReadText(folder_ + "/prog.asm"));
  run = RunGpsim("PIC18F452", 50000, {equs["gbl_done"]});
  EXPECT_NE(0x5Au, run[equs["gbl_done"]]);
}

// Halcyra's operators call shared routines, one instance per object. The
// interrupt of isr.c calls a function of main.c whose division calls
// main.c's routine, which main calls too: the interrupt's thread gets a
// copy of main.c's routine (and isr.c's own instance serves that thread as
// well), so main's quotients stay right while the timer interrupts them.
TEST_F(LinkedProgram, InterruptInAnotherObjectGetsItsOwnRoutine) {
  const std::string device = "PIC18F452";
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder_ + "/main.c",
      "#include <system.h>\n"
      "volatile unsigned char intcon @ 0xFF2;\nvolatile unsigned char t0con @ 0xFD5;\n"
      "unsigned char errors; unsigned char int_errors; unsigned char ticks; unsigned char done;\n"
      "unsigned long n, d, q, hn, hd, hq;\n"
      "void isr_part(void) {\n    hq = hn / hd;\n    if (hq != 12345) int_errors = int_errors + 1;\n}\n"
      "void main(void) {\n    unsigned char k;\n    n = 987654321; d = 4321; hn = 123450000; hd = 10000;\n"
      "    t0con = 0xC4; intcon = 0xA0;\n"
      "    for (k = 0; k < 250; k++) {\n        q = n / d;\n        if (q != 228570) errors = errors + 1;\n    }\n"
      "    intcon = 0; done = ticks > 10;\n    while (1)\n        ;\n}\n"));
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder_ + "/isr.c",
      "#include <system.h>\n"
      "extern volatile unsigned char intcon;\nextern unsigned char ticks;\nextern unsigned long hn, hd;\n"
      "unsigned long rest;\nvoid isr_part(void);\n"
      "void interrupt(void) {\n    intcon = intcon & 0xFB;\n    isr_part();\n    rest = hn % hd;\n"
      "    ticks = ticks + 1;\n}\n"));
  for (const char* source : {"main.c", "isr.c"}) {
    ToolRun compiled = RunIn(folder_, {std::string(TARVIX_BIN_DIR) + "/halcyra_pic18", "-t", device, source});
    ASSERT_EQ(0, compiled.code) << compiled.output;
  }
  ToolRun linked = RunIn(folder_, {std::string(TARVIX_BIN_DIR) + "/lintrel_picmicro", "-t", device, "-p", "prog",
                                   "main.obj", "isr.obj"});
  ASSERT_EQ(0, linked.code) << linked.output;
  EXPECT_EQ(std::string::npos, linked.output.find("Serious Warning")) << linked.output;
  const std::map<std::string, unsigned> equs = EquAddresses(ReadText(folder_ + "/prog.asm"));
  ASSERT_TRUE(equs.count("gbl_errors") && equs.count("gbl_int_errors") && equs.count("gbl_done"));
  std::map<unsigned, unsigned> run =
      RunGpsim(device, 3000000, {equs.at("gbl_errors"), equs.at("gbl_int_errors"), equs.at("gbl_done")});
  EXPECT_EQ(0u, run[equs.at("gbl_errors")]);
  EXPECT_EQ(0u, run[equs.at("gbl_int_errors")]);
  EXPECT_EQ(1u, run[equs.at("gbl_done")]);
}

// Overloads whose parameters the objects' parameter records do not tell
// apart (the const of a pointer's target, short beside int, the volatile
// of a pointer's target, an unnamed struct's pointer beside its const
// one), defined in other.c and called from main.c through prototypes: each
// call reaches its own overload, where the link refused the second of each
// pair as a redefinition. single, not overloaded, keeps its plain name.
// One expression whose code is longer than a code section of the object can
// count (16 bits); the linker once refused the object ("Expected CODE
// _END"). Quotients need one temporary in all, a sum two bytes each: 1,990
// terms of nine quotients to a sum fit a device gpsim runs. A chain of 4,000
// quotients nests deeper than the compiler accepted before, and its code
// fits only a device of 128 KB, which gpsim does not have. A sum of 4,000
// ints keeps a temporary for each partial sum: more RAM than any PIC18 has,
// which the linker says.
TEST_F(LinkedProgram, AnExpressionLongerThanACodeSectionLinksAndRuns) {
  enum Outcome { kRun, kLink, kOutOfRam };
  struct Case {
    int terms;
    int sum_every;  // a `+ a` in place of every so many `/ s`
    const char* level;
    const char* device;
    Outcome outcome;
  } cases[] = {{1990, 10, "-O2", "PIC18F4620", kRun},
               {4000, 0, "-O2", "PIC18F8722", kLink},
               {4000, 1, "-O0", "PIC18F8722", kOutOfRam}};
  for (const Case& c : cases) {
    const std::string tag = std::to_string(c.terms) + " terms, a sum every " + std::to_string(c.sum_every) +
                            " " + c.level;
    const uint16_t a = 0x1234, s = 2;
    std::string chain = "a";
    uint16_t value = 0, quotient = a;  // `/` binds before `+`
    for (int k = 1; k < c.terms; ++k) {
      if (c.sum_every && k % c.sum_every == 0) {
        chain += " + a";
        value = static_cast<uint16_t>(value + quotient);
        quotient = a;
      } else {
        chain += " / s";
        quotient = static_cast<uint16_t>(quotient / s);
      }
    }
    value = static_cast<uint16_t>(value + quotient);
    ASSERT_TRUE(platform::WriteFileAtomically(
        folder_ + "/long.c",
        "#include <system.h>\nunsigned int a, s, r;\nunsigned char done;\n"
        "void main(void)\n{\n    a = 0x1234;\n    s = 2;\n    r = " + chain +
            ";\n    done = 1;\n    while (1)\n        ;\n}\n"));
    ::unlink(Hex().c_str());
    ToolRun compiled = RunIn(folder_, {std::string(TARVIX_BIN_DIR) + "/halcyra_pic18", "-t", c.device, c.level,
                                       "long.c"});
    ASSERT_EQ(0, compiled.code) << tag << compiled.output;
    ToolRun linked = RunIn(folder_, {std::string(TARVIX_BIN_DIR) + "/lintrel_picmicro", "-t", c.device, "-p",
                                     "prog", "long.obj"});
    EXPECT_EQ(std::string::npos, linked.output.find("obj file error")) << tag << linked.output;
    if (c.outcome == kOutOfRam) {
      EXPECT_NE(0, linked.code) << tag;
      EXPECT_NE(std::string::npos, linked.output.find("No remaining RAM block")) << tag << linked.output;
      EXPECT_FALSE(platform::FileExists(Hex())) << tag;
      continue;
    }
    ASSERT_EQ(0, linked.code) << tag << linked.output;
    ASSERT_TRUE(platform::FileExists(Hex())) << tag;
    if (c.outcome != kRun) continue;
    const std::map<std::string, unsigned> equs = EquAddresses(ReadText(folder_ + "/prog.asm"));
    ASSERT_TRUE(equs.count("gbl_r") && equs.count("gbl_done")) << tag;
    const unsigned r = equs.at("gbl_r");
    std::map<unsigned, unsigned> run = RunGpsim(c.device, 8000000, {r, r + 1, equs.at("gbl_done")});
    EXPECT_EQ(1u, run[equs.at("gbl_done")]) << tag;
    EXPECT_EQ(value, run[r] | run[r + 1] << 8) << tag;
  }
}

TEST_F(LinkedProgram, OverloadsAlikeInTheirRecordsLinkAcrossObjects) {
  const std::string device = "PIC18F452";
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder_ + "/other.c",
      "#include <system.h>\ntypedef unsigned char u8;\n"
      "u8 pick(u8 *p) { return *p + 1; }\nu8 pick(const u8 *p) { return *p + 0x20; }\n"
      "u8 wide(short s) { return (u8)(s + 0x40); }\nu8 wide(int i) { return (u8)(i + 0x50); }\n"
      "u8 single(u8 a) { return a + 9; }\n"
      "u8 vol(u8 *p) { return *p + 2; }\nu8 vol(volatile u8 *p) { return *p + 0x60; }\n"
      "typedef struct { u8 a; u8 b; } pair_t;\n"
      "u8 get(pair_t *p) { return p->a; }\nu8 get(const pair_t *p) { return p->b + 0x70; }\n"));
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder_ + "/main.c",
      "#include <system.h>\ntypedef unsigned char u8;\n"
      "u8 pick(u8 *p);\nu8 pick(const u8 *p);\nu8 wide(short s);\nu8 wide(int i);\n"
      "u8 single(u8 a);\nu8 vol(u8 *p);\nu8 vol(volatile u8 *p);\n"
      "typedef struct { u8 a; u8 b; } pair_t;\nu8 get(pair_t *p);\nu8 get(const pair_t *p);\n"
      "u8 x = 4;\nconst u8 k = 6;\nvolatile u8 v = 5;\npair_t s = {1, 2};\n"
      "const pair_t t = {3, 4};\nu8 r0, r1, r2, r3, r4, r5, r6, r7, r8;\n"
      "void main(void)\n{\n    r0 = pick(&x);\n    r1 = pick(&k);\n    r2 = wide((short)1);\n"
      "    r3 = wide((int)2);\n    r4 = single(1);\n    r5 = vol(&x);\n    r6 = vol(&v);\n"
      "    r7 = get(&s);\n    r8 = get(&t);\n    while (1)\n        ;\n}\n"));
  for (const char* source : {"main.c", "other.c"}) {
    ToolRun compiled = RunIn(folder_, {std::string(TARVIX_BIN_DIR) + "/halcyra_pic18", "-t", device, source});
    ASSERT_EQ(0, compiled.code) << compiled.output;
  }
  ToolRun linked = RunIn(folder_, {std::string(TARVIX_BIN_DIR) + "/lintrel_picmicro", "-t", device, "-p", "prog",
                                   "main.obj", "other.obj"});
  ASSERT_EQ(0, linked.code) << linked.output;
  CheckTexts(device, "overloads");
  const std::string casm = ReadText(folder_ + "/prog.asm");
  EXPECT_NE(std::string::npos, casm.find("; { single ; function begin")) << casm;
  const std::map<std::string, unsigned> equs = EquAddresses(casm);
  const std::pair<const char*, unsigned> expected[] = {
      {"gbl_r0", 5},    {"gbl_r1", 0x26}, {"gbl_r2", 0x41}, {"gbl_r3", 0x52}, {"gbl_r4", 10},
      {"gbl_r5", 6},    {"gbl_r6", 0x65}, {"gbl_r7", 1},    {"gbl_r8", 0x74}};
  std::vector<unsigned> addresses;
  for (const auto& e : expected) {
    ASSERT_TRUE(equs.count(e.first)) << e.first << casm;
    addresses.push_back(equs.at(e.first));
  }
  const std::map<unsigned, unsigned> values = RunGpsim(device, 100000, addresses);
  for (const auto& e : expected) EXPECT_EQ(e.second, values.at(equs.at(e.first))) << e.first;
}

// The counterpart of examples/count built by hand in the compiler's data
// model and written by its object writer: the 4-byte table, the loop over
// it through FSR0 and the call of bits_in for each byte. Linked for
// PIC18F452, simrun and gpsim both find total = 14.
class CountObject : public LinkedProgram {
 protected:
  void TearDown() override {
    global_.reset();
    ardix::SetModelReporter(nullptr);
  }
  class Silent : public ardix::ModelReporter {
   public:
    void PrintError(const std::string& text) override { messages += text + "\n"; }
    void PrintInternalError(const std::string& text) override { messages += text + "\n"; }
    void ReportErrorAt(const std::string&, int, const std::string& text) override { messages += text + "\n"; }
    void ReportInternalErrorAt(const std::string&, int, const std::string& text) override {
      messages += text + "\n";
    }
    std::string messages;
  };
  Silent reporter_;
  std::unique_ptr<ardix::CGlobalScope> global_;
};

TEST_F(CountObject, TotalIsFourteen) {
  using namespace ardix;
  GetModelSettings() = ModelSettings();
  SetModelReporter(&reporter_);
  ResetObjectIdCounter();
  global_.reset(new CGlobalScope(AllocObjectId()));
  const uint32_t file = static_cast<uint32_t>(global_->GetFileId("count.c"));
  auto R = [file](uint32_t code, uint8_t kind, uint32_t operand, uint16_t line, uint16_t byte_index = 0) {
    SInstr record;
    record.code = code;
    record.kind = kind;
    record.operand = operand;
    record.byte_index = byte_index;
    record.file_id = file;
    record.line = line;
    return record;
  };
  const uint8_t kNumber = 1, kVar = 2;
  const uint32_t kPostInc0 = 0xFF000006;
  CDataType* byte = global_->FindDataType("unsigned char", nullptr);
  CDataType* none = global_->FindDataType("void", nullptr);
  ASSERT_TRUE(byte && none);
  DimensionList four = {4};
  CVar* table = global_->AddVar("table", byte, 0, &four, nullptr);
  CVar* total = global_->AddVar("total", byte, 0, nullptr, nullptr);
  const uint8_t values[4] = {0x0F, 0x81, 0xFF, 0x00};
  for (uint16_t k = 0; k < 4; ++k) {
    global_->code.push_back(R(INSTR_NUM_TO_W, kNumber, values[k], 2));
    global_->code.push_back(R(INSTR_W_TO_MEM, kVar, table->id, 2, k));
  }

  // unsigned char bits_in(unsigned char v): n counts the low bits of v
  // while v is shifted right.
  CFunction* bits_in = global_->CreateFunction("bits_in", byte, 0, nullptr);
  bits_in->source_file = file;
  bits_in->source_line = 5;
  bits_in->defined = true;
  CVar* v = new CVar(AllocObjectId(), "v", byte, 0);
  v->function_id = bits_in->id;
  bits_in->AddParam(v);
  CVar* n = bits_in->AddVar("n", byte, 0, nullptr, nullptr);
  CVar* ret = bits_in->FindVar("$ret", nullptr, false, nullptr);
  ASSERT_TRUE(n && ret);
  const uint32_t again = AllocObjectId(), done = AllocObjectId();
  // A conditional jump names its label in the auxiliary word.
  SInstr if_zero = R(INSTR_GOTO_IF_Z, 0, 0, 8);
  if_zero.extra = done;
  bits_in->code = {R(INSTR_FUNCTION_START, 0, bits_in->id, 5),
                   R(INSTR_CLR_MEM, kVar, n->id, 7),
                   R(INSTR_LABEL, 0, again, 8),
                   R(INSTR_MEM_TO_W, kVar, v->id, 8),
                   if_zero,
                   R(INSTR_VAL_AND_W_TO_W, kNumber, 1, 9),
                   // The sum stays below 256: the addition leaves the carry
                   // clear for the shift through it.
                   R(INSTR_MEM_ADD_W_TO_MEM, kVar, n->id, 9),
                   R(INSTR_RSHIFT_MEM_TO_MEM, kVar, v->id, 10),
                   R(INSTR_GOTO, 0, again, 11),
                   R(INSTR_LABEL, 0, done, 12),
                   R(INSTR_MEM_TO_W, kVar, n->id, 12),
                   R(INSTR_W_TO_MEM, kVar, ret->id, 12),
                   R(INSTR_RETURN, 0, 0, 13),
                   R(INSTR_FUNCTION_END, 0, bits_in->id, 13)};

  // main: total = 0; FSR0 at the table; four times total += bits_in(*FSR0++);
  // then a loop that clears the watchdog.
  CFunction* main = global_->CreateFunction("main", none, 0, nullptr);
  main->source_file = file;
  main->source_line = 15;
  main->defined = true;
  CVar* i = main->AddVar("i", byte, 0, nullptr, nullptr);
  CVar* argument = main->AddTempVar(byte, 0);
  ASSERT_TRUE(i && argument);
  argument->function_id = bits_in->id;
  argument->param_number = 0;
  const uint32_t loop = AllocObjectId(), forever = AllocObjectId();
  main->code = {R(INSTR_FUNCTION_START, 0, main->id, 15),
                R(INSTR_CLR_MEM, kVar, total->id, 18),
                R(INSTR_LFSR, kVar, table->id, 19),
                R(INSTR_NUM_TO_W, kNumber, 4, 19),
                R(INSTR_W_TO_MEM, kVar, i->id, 19),
                R(INSTR_LABEL, 0, loop, 20),
                R(INSTR_MEM_TO_W, kVar, kPostInc0, 20),
                R(INSTR_W_TO_MEM, kVar, argument->id, 20),
                R(INSTR_CALL, 0, bits_in->id, 20),
                R(INSTR_MEM_TO_W, kVar, ret->id, 20),
                R(INSTR_MEM_ADD_W_TO_MEM, kVar, total->id, 20),
                R(INSTR_DEC_MEM_SKIP_IF_Z, kVar, i->id, 19),
                R(INSTR_GOTO, 0, loop, 19),
                R(INSTR_LABEL, 0, forever, 21),
                R(INSTR_CLRWDT, 0, 0, 22),
                R(INSTR_GOTO, 0, forever, 22),
                R(INSTR_FUNCTION_END, 0, main->id, 23)};

  ASSERT_TRUE(global_->WriteObjectFile(folder_ + "/prog.obj")) << reporter_.messages;
  ToolRun linked = Link("PIC18F452", {});
  ASSERT_EQ(0, linked.code) << linked.output;
  CheckTexts("PIC18F452", "count");
  const std::map<std::string, unsigned> equs = EquAddresses(ReadText(folder_ + "/prog.asm"));
  ASSERT_TRUE(equs.count("gbl_total")) << ReadText(folder_ + "/prog.asm");
  const unsigned address = equs.at("gbl_total");
  EXPECT_EQ(14u, RunGpsim("PIC18F452", 20000, {address})[address]) << ReadText(folder_ + "/prog.asm");
  EXPECT_EQ(14u, RunSimrun("PIC18F452", 20000, {address})[address]);
}

// A function of more records than a code section counts (70,000 unused
// labels between two stores), written by the compiler's object writer: the
// section goes on in nested blocks, which the linker reads as any other, and
// the store after the labels runs.
class LongFunctionObject : public CountObject {};

TEST_F(LongFunctionObject, CodeBeyondASectionsCountLinksAndRuns) {
  using namespace ardix;
  GetModelSettings() = ModelSettings();
  SetModelReporter(&reporter_);
  ResetObjectIdCounter();
  global_.reset(new CGlobalScope(AllocObjectId()));
  const uint32_t file = static_cast<uint32_t>(global_->GetFileId("long.c"));
  auto R = [file](uint32_t code, uint8_t kind, uint32_t operand) {
    SInstr record;
    record.code = code;
    record.kind = kind;
    record.operand = operand;
    record.file_id = file;
    record.line = 1;
    return record;
  };
  const uint8_t kNumber = 1, kVar = 2;
  CDataType* byte = global_->FindDataType("unsigned char", nullptr);
  CDataType* none = global_->FindDataType("void", nullptr);
  ASSERT_TRUE(byte && none);
  CVar* before = global_->AddVar("before", byte, 0, nullptr, nullptr);
  CVar* after = global_->AddVar("after", byte, 0, nullptr, nullptr);
  CFunction* main = global_->CreateFunction("main", none, 0, nullptr);
  main->source_file = file;
  main->source_line = 1;
  main->defined = true;
  main->code = {R(INSTR_FUNCTION_START, 0, main->id), R(INSTR_NUM_TO_W, kNumber, 5),
                R(INSTR_W_TO_MEM, kVar, before->id)};
  for (int k = 0; k < 70000; ++k) main->code.push_back(R(INSTR_LABEL, 0, AllocObjectId()));
  const uint32_t forever = AllocObjectId();
  for (const SInstr& record : {R(INSTR_NUM_TO_W, kNumber, 7), R(INSTR_W_TO_MEM, kVar, after->id),
                               R(INSTR_LABEL, 0, forever), R(INSTR_CLRWDT, 0, 0),
                               R(INSTR_GOTO, 0, forever), R(INSTR_FUNCTION_END, 0, main->id)})
    main->code.push_back(record);

  ASSERT_TRUE(global_->WriteObjectFile(folder_ + "/prog.obj")) << reporter_.messages;
  ToolRun linked = Link("PIC18F452", {});
  ASSERT_EQ(0, linked.code) << linked.output;
  const std::map<std::string, unsigned> equs = EquAddresses(ReadText(folder_ + "/prog.asm"));
  ASSERT_TRUE(equs.count("gbl_before") && equs.count("gbl_after"));
  std::map<unsigned, unsigned> run = RunGpsim("PIC18F452", 20000, {equs.at("gbl_before"), equs.at("gbl_after")});
  EXPECT_EQ(5u, run[equs.at("gbl_before")]);
  EXPECT_EQ(7u, run[equs.at("gbl_after")]);
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
