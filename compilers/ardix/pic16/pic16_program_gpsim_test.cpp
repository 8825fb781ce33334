// Programs of the PIC12/16 compilers end to end: compiled by ardix_pic16
// (and zorbel_pic16), linked by lintrel_picmicro with the 14-bit run-time
// library of the target's core, run in gpsim on a mid-range (PIC16F877A)
// and an enhanced (PIC16F1825) device; every checked byte equals the host's
// value or a hand-computed one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <regex>
#include <sstream>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"
#include "support/host_reference.h"

namespace tarvix {
namespace ardix {
namespace {

using oracle::EquAddresses;
using oracle::ReadText;
using oracle::RunIn;
using oracle::ToolRun;

// ctest runs the tests of one program side by side: each process gets
// folders of its own.
std::string ScratchFolder(const std::string& name) {
  return oracle::FreshFolder(TARVIX_TEST_TMP, name + "_" + std::to_string(::getpid()));
}

const std::string kBin = TARVIX_BIN_DIR;
const std::string kPrograms_ = std::string(TARVIX_SOURCE_DIR) + "/tests/programs/";

struct Device {
  const char* name;      // as -t takes it
  const char* gp_name;   // as gpsim takes it
  const char* library;   // the run-time library of its core
};
const Device kMidRange = {"PIC16F877A", "p16f877a", "libc.pic16.lib"};
const Device kEnhanced = {"PIC16F1825", "p16f1825", "libc.pic16x.lib"};

// Runs the image in our enhanced-core simulator for `cycles` and reads the
// listed data addresses (a comma-separated list): address -> byte.
std::map<unsigned, unsigned> SimrunBytes(const std::string& folder, const std::string& device, const char* cycles,
                                         const std::string& list) {
  ToolRun run = RunIn(folder, {kBin + "/simrun", "-s", "libemulon14x.so", "-t", device, "-c", cycles, "-r", list,
                               folder + "/prog.hex"});
  EXPECT_EQ(0, run.code) << run.output;
  std::map<unsigned, unsigned> bytes;
  std::istringstream lines(run.output);
  for (std::string key, value; lines >> key >> value;)
    if (key.compare(0, 2, "0x") == 0) bytes[unsigned(std::stoul(key, nullptr, 16))] = unsigned(std::stoul(value, nullptr, 0));
  return bytes;
}

// The checked globals of the linked program in `folder` after `cycles` in
// our enhanced-core simulator: name -> little-endian value of its size.
std::map<std::string, uint64_t> SimrunGlobals(const std::string& folder, const std::string& device,
                                              const char* cycles, const std::vector<std::string>& names,
                                              const std::map<std::string, unsigned>& sizes) {
  const std::map<std::string, unsigned> equs = EquAddresses(ReadText(folder + "/prog.asm"));
  std::string list;
  for (const std::string& name : names) {
    EXPECT_TRUE(equs.count("gbl_" + name)) << name;
    if (!equs.count("gbl_" + name)) return {};
    for (unsigned k = 0; k < sizes.at(name); ++k)
      list += (list.empty() ? "" : ",") + std::to_string(equs.at("gbl_" + name) + k);
  }
  std::map<unsigned, unsigned> bytes = SimrunBytes(folder, device, cycles, list);
  std::map<std::string, uint64_t> values;
  for (const std::string& name : names) {
    uint64_t value = 0;
    for (unsigned k = sizes.at(name); k-- > 0;) value = value << 8 | bytes[equs.at("gbl_" + name) + k];
    values[name] = value;
  }
  return values;
}

class Pic16Program : public ::testing::Test {
 public:
  // Compiles `source` (prog.<extension>) with `compiler` for the device
  // and links it with the core's library (index size 2: the one in
  // large/); false after a test failure.
  bool Build(const Device& device, const std::string& compiler, const std::string& extension,
             const std::string& source, const std::string& stem, int index_size = 1) {
    const std::string idx = std::to_string(index_size);
    folder_ = ScratchFolder(stem + "_" + device.name + "_idx" + idx);
    EXPECT_TRUE(platform::WriteFileAtomically(folder_ + "/prog." + extension, source));
    ToolRun compiled =
        RunIn(folder_, {kBin + "/" + compiler, "-t", device.name, "-idx", idx, "prog." + extension});
    EXPECT_EQ(0, compiled.code) << compiled.output;
    if (compiled.code != 0) return false;
    const std::string library_folder = kBin + (index_size == 2 ? "/lib/large/" : "/lib/");
    ToolRun linked = RunIn(folder_, {kBin + "/lintrel_picmicro", "-ld", library_folder, device.library, "prog.obj",
                                     "-t", device.name, "-idx", idx, "-d", folder_ + "/", "-p", "prog"});
    EXPECT_EQ(0, linked.code) << linked.output;
    return linked.code == 0;
  }

  // The bytes of the named globals after `cycles`: name -> little-endian
  // value over `bytes` bytes.
  std::map<std::string, uint64_t> Globals(const Device& device, unsigned long cycles,
                                          const std::map<std::string, unsigned>& bytes) {
    const std::map<std::string, unsigned> equs = EquAddresses(ReadText(folder_ + "/prog.asm"));
    std::vector<unsigned> addresses;
    for (const auto& global : bytes) {
      auto found = equs.find(global.first);
      EXPECT_NE(found, equs.end()) << global.first;
      if (found == equs.end()) return {};
      for (unsigned k = 0; k < global.second; ++k) addresses.push_back(found->second + k);
    }
    oracle::SimulationResult run = oracle::Simulate(folder_ + "/prog.hex", device.gp_name, cycles, addresses);
    EXPECT_TRUE(run.ok) << run.error;
    std::map<std::string, uint64_t> values;
    for (const auto& global : bytes) {
      unsigned at = equs.at(global.first);
      uint64_t value = 0;
      for (unsigned k = global.second; k-- > 0;) value = value << 8 | (run.memory[at + k] & 0xFF);
      values[global.first] = value;
    }
    return values;
  }

  // Bytes from a fixed address on.
  std::vector<unsigned> Bytes(const Device& device, unsigned long cycles, unsigned from, unsigned count) {
    std::vector<unsigned> addresses;
    for (unsigned k = 0; k < count; ++k) addresses.push_back(from + k);
    oracle::SimulationResult run = oracle::Simulate(folder_ + "/prog.hex", device.gp_name, cycles, addresses);
    EXPECT_TRUE(run.ok) << run.error;
    std::vector<unsigned> bytes;
    for (unsigned a : addresses) bytes.push_back(run.memory.count(a) ? run.memory.at(a) & 0xFF : 0x100);
    return bytes;
  }

  std::string folder_;
};

// The system header as a user's source includes it; both cores' watchdogs
// are off, so that a long run is not reset.
const char kPrologue[] = "#pragma config WDTE = OFF\n#include <system.h>\n";

// Every pair of bytes through '*', '/' and '%', each operation summed into
// two running 16-bit sums (s1 += q; s2 += s1) by assembly of the 14-bit set.
std::string BytePairsProgram() {
  const char* const statements[] = {"q = a * b;", "q = a / b;", "q = a % b;"};
  std::ostringstream text;
  text << kPrologue << "unsigned char a, b, q;\n";
  for (int k = 0; k < 3; ++k) text << "unsigned short s1_" << k << ", s2_" << k << ";\n";
  text << "void main(void)\n{\n    a = 0;\n    do {\n        b = 0;\n        do {\n";
  for (int k = 0; k < 3; ++k) {
    const std::string s1 = "_s1_" + std::to_string(k), s2 = "_s2_" + std::to_string(k);
    text << "            " << statements[k] << "\n            asm {\n"
         << "                movf _q, 0\n                addwf " << s1 << ", 1\n"
         << "                btfsc STATUS, 0\n                incf " << s1 << "+1, 1\n"
         << "                movf " << s1 << ", 0\n                addwf " << s2 << ", 1\n"
         << "                movf " << s1 << "+1, 0\n                btfsc STATUS, 0\n"
         << "                incfsz " << s1 << "+1, 0\n                addwf " << s2 << "+1, 1\n"
         << "            }\n";
  }
  text << "            b++;\n        } while (b);\n        a++;\n    } while (a);\n    while (1)\n        ;\n}\n";
  return text.str();
}

TEST_F(Pic16Program, EveryBytePairThroughTheRuntimeLibrary) {
  uint16_t s1[3] = {0, 0, 0}, s2[3] = {0, 0, 0};
  for (unsigned a = 0; a < 256; ++a) {
    for (unsigned b = 0; b < 256; ++b) {
      // A divisor of 0 gives the quotient all ones and the remainder the
      // dividend.
      const unsigned q[3] = {(a * b) & 0xFF, b ? a / b : 0xFF, b ? a % b : a};
      for (int k = 0; k < 3; ++k) {
        s1[k] = uint16_t(s1[k] + q[k]);
        s2[k] = uint16_t(s2[k] + s1[k]);
      }
    }
  }
  std::map<std::string, unsigned> sizes;
  for (int k = 0; k < 3; ++k) {
    sizes["gbl_s1_" + std::to_string(k)] = 2;
    sizes["gbl_s2_" + std::to_string(k)] = 2;
  }
  for (int index_size : {1, 2}) {
    for (const Device& device : {kMidRange, kEnhanced}) {
      SCOPED_TRACE(std::string(device.name) + " -idx " + std::to_string(index_size));
      if (!Build(device, "ardix_pic16", "c", BytePairsProgram(), "byte_pairs", index_size)) continue;
      std::map<std::string, uint64_t> got = Globals(device, 60000000, sizes);
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(got["gbl_s1_" + std::to_string(k)], s1[k]) << "operation " << k;
        EXPECT_EQ(got["gbl_s2_" + std::to_string(k)], s2[k]) << "operation " << k;
      }
    }
  }
}

// Sampled 16- and 32-bit operands and signed bytes, each intermediate in a
// variable of its own width, against the host.
std::string SampledProgram(std::vector<std::string>* names) {
  struct Sample {
    const char* declarations;  // x and y, r the result
    const char* x;
    const char* y;
    const char* operation;
  };
  const Sample kSamples[] = {
      {"unsigned char x; signed char y; int r;", "200", "-3", "r = x * y;"},
      {"signed char x; unsigned char y; int r;", "-128", "254", "r = x * y;"},
      {"signed char x; signed char y; int r;", "-128", "-128", "r = x * y;"},
      {"unsigned char x; unsigned char y; unsigned int r;", "254", "253", "r = x * y;"},
      {"unsigned char x; unsigned char y; unsigned char r;", "37", "11", "r = x * y;"},
      {"unsigned int x; unsigned int y; unsigned int r;", "40000", "3", "r = x * y;"},
      {"int x; int y; int r;", "-1234", "27", "r = x * y;"},
      {"unsigned int x; unsigned int y; unsigned int r;", "54321", "123", "r = x / y;"},
      {"unsigned int x; unsigned int y; unsigned int r;", "54321", "123", "r = x % y;"},
      {"unsigned long x; unsigned long y; unsigned long r;", "123456789", "1000", "r = x * y;"},
      {"long x; long y; long r;", "-20000000", "3", "r = x * y;"},
      {"int x; unsigned int y; long r;", "-1234", "54321", "r = x * y;"},
      {"unsigned long x; unsigned long y; unsigned long r;", "4000000000", "65537", "r = x / y;"},
      {"unsigned long x; unsigned long y; unsigned long r;", "4000000000", "65537", "r = x % y;"},
  };
  std::ostringstream globals, body;
  int n = 0;
  for (const Sample& s : kSamples) {
    std::string d = s.declarations;
    const std::string suffix = "_" + std::to_string(n);
    for (const char* v : {"x", "y", "r"})
      d = std::regex_replace(d, std::regex(std::string("\\b") + v + ";"), std::string(v) + suffix + ";");
    globals << d << "\n";
    std::string op = std::regex_replace(s.operation, std::regex("\\b([xyr])\\b"), "$1" + suffix);
    body << "    x" << suffix << " = " << s.x << ";\n    y" << suffix << " = " << s.y << ";\n    " << op << "\n";
    names->push_back("r" + suffix);
    ++n;
  }
  std::string check;
  for (const std::string& name : *names) check += " " + name;
  return "/* check:" + check + " */\n" + globals.str() + "void main(void)\n{\n" + body.str() + "}\n";
}

TEST_F(Pic16Program, SampledProductsAndQuotientsEqualTheHosts) {
  std::vector<std::string> names;
  const std::string source = SampledProgram(&names);
  std::map<std::string, unsigned> sizes;
  const std::map<std::string, uint64_t> expected =
      oracle::HostValues(ScratchFolder("pic16_sampled_host"), source, names, &sizes);
  ASSERT_EQ(expected.size(), names.size()) << "the host build failed";
  std::string pic_source = source;
  pic_source.replace(pic_source.find("void main(void)\n{\n"), 18, "void main(void)\n{\n");
  pic_source.replace(pic_source.rfind("}\n"), 2, "    while (1)\n        ;\n}\n");
  for (const Device& device : {kMidRange, kEnhanced}) {
    SCOPED_TRACE(device.name);
    if (!Build(device, "ardix_pic16", "c", kPrologue + pic_source, "sampled")) continue;
    std::map<std::string, unsigned> globals;
    for (const std::string& name : names) globals["gbl_" + name] = sizes.at(name);
    std::map<std::string, uint64_t> got = Globals(device, 200000, globals);
    for (const std::string& name : names) EXPECT_EQ(got["gbl_" + name], expected.at(name)) << name;
  }
}

// A C program's checked globals after its main ran on each device, against
// the host's values. `definitions` go before the PIC build's source only.
void ExpectTheHostsValues(Pic16Program* test, const std::string& stem, const std::string& source,
                          const std::vector<Device>& devices, const std::vector<int>& index_sizes = {1},
                          const std::string& definitions = "") {
  const std::vector<std::string> names = oracle::CheckedNames(source);
  ASSERT_FALSE(names.empty()) << stem;
  std::map<std::string, unsigned> sizes;
  const std::map<std::string, uint64_t> expected =
      oracle::HostValues(ScratchFolder("pic16_host_" + stem), source, names, &sizes);
  ASSERT_EQ(names.size(), expected.size()) << "the host build failed";
  // main ends in a loop on the PIC.
  std::string pic_source = source;
  const size_t main_at = pic_source.find("void main(void)");
  ASSERT_NE(std::string::npos, main_at);
  pic_source.replace(main_at, 15, "void program_main(void)");
  pic_source += "\nvoid main(void)\n{\n    program_main();\n    while (1)\n        ;\n}\n";
  for (int index_size : index_sizes) {
    for (const Device& device : devices) {
      SCOPED_TRACE(stem + " " + device.name + " -idx " + std::to_string(index_size));
      if (!test->Build(device, "ardix_pic16", "c", kPrologue + definitions + pic_source, stem, index_size))
        continue;
      std::map<std::string, unsigned> globals;
      for (const std::string& name : names) globals["gbl_" + name] = sizes.at(name);
      std::map<std::string, uint64_t> got = test->Globals(device, 200000, globals);
      for (const std::string& name : names) EXPECT_EQ(got["gbl_" + name], expected.at(name)) << name;
    }
  }
}

// The small C programs of tests/programs whose operators the 14-bit code
// selection covers already, against the host.
TEST_F(Pic16Program, CProgramsEqualTheHost) {
  // Programs that index and follow pointers also run with 16-bit indexes.
  const struct {
    const char* stem;
    std::vector<int> index_sizes;
  } kPrograms[] = {
      {"call_arguments", {1}},     {"initialisers", {1}},  {"words", {1}},          {"bytes", {1}},
      {"loops", {1}},              {"switch", {1}},        {"compound", {1}},       {"control", {1}},
      {"enums", {1}},              {"muldiv", {1}},        {"operand_expressions", {1, 2}},
      {"arrays", {1, 2}},          {"byte_arrays", {1, 2}}, {"members", {1, 2}},    {"struct_steps", {1, 2}},
      {"ptrdiff", {1, 2}},         {"ptrdiff_div", {1, 2}}, {"ptrdiff_paths", {1, 2}}, {"rom_tables", {1, 2}},
  };
  for (const auto& program : kPrograms)
    ExpectTheHostsValues(this, program.stem, ReadText(kPrograms_ + program.stem + ".c"), {kMidRange, kEnhanced},
                         program.index_sizes);
}

// Data in banks 2 and 3 (above 0xFF: IRP on the mid-range core, FSR0H on
// the enhanced one) written through 16-bit pointers: members after a
// pointer, p[i].m, pointers in an array, a pointer reached through a
// pointer and an index read through FSR itself; read back both directly
// and through pointers.
TEST_F(Pic16Program, DataAboveTheFirstTwoBanksThroughPointers) {
  const std::string source = R"(#ifndef AT
#define AT(a)
#endif
/* check: t1 t2 t3 t4 t5 t6 t7 t8 t9 t10 w1 w2 w3 */
struct rec {
    unsigned char tag;
    unsigned int val;
    unsigned char arr[3];
};
struct rec r AT(0x120);
struct rec recs[3] AT(0x1A0);
struct rec *rp;
struct rec *rps[2];
struct rec **rpp;
struct rec *base;
unsigned char i;
unsigned char t1, t2, t3, t4, t5, t6, t7, t8, t9, t10;
unsigned int w1, w2, w3;

void main(void)
{
    rp = &r;
    rp->tag = 5;
    rp->val = 0x1234;
    rp->arr[2] = 9;
    i = 1;
    rp->arr[i] = 7;
    rps[0] = &recs[1];
    rps[1] = &r;
    rps[0]->val = 0x2345;
    i = 2;
    recs[i].tag = 11;
    recs[i].arr[i] = 13;
    rpp = &rps[1];
    (*rpp)->tag += 1;
    i = 0;
    rps[i]->arr[0] = 21;
    t1 = r.tag;
    t2 = r.arr[1];
    t3 = r.arr[2];
    t4 = recs[2].tag;
    t5 = recs[2].arr[2];
    t6 = recs[1].arr[0];
    rp = &recs[2];
    t7 = rp->arr[i + 2];
    t8 = rps[1]->tag;
    w1 = recs[1].val;
    w2 = rps[1]->val;
    base = recs;
    i = 1;
    base[i].arr[1] = 17;
    base[i + 1].val = 0x3456;
    t9 = recs[1].arr[1];
    w3 = base[2].val;
    i = 0;
    recs[0].arr[0] = 2;
    t10 = recs[2].arr[recs[i].arr[i]];
}
)";
  ExpectTheHostsValues(this, "high_banks", source, {kMidRange, kEnhanced}, {1, 2}, "#define AT(a) @ a\n");
}

// Constants with bytes of all ones (the PIC18 sets such a byte with SETF,
// which these cores lack): stores, initial values of scalars, arrays and
// structs, stores through pointers, arguments and a string literal's copy.
TEST_F(Pic16Program, ConstantsWithAllOnesBytes) {
  const std::string source = R"(/* check: b1 b2 w1 w2 w3 l1 l2 l3 ib iw il arr0 arr1 s1 s2 rb rw rs */
unsigned char b1, b2;
unsigned int w1, w2, w3;
unsigned long l1, l2, l3;
unsigned char ib = 255;
int iw = -1;
unsigned long il = 0xFF00FFFF;
unsigned char arr[3] = {0xFF, 1, 0xFF};
unsigned char arr0, arr1;
struct s { unsigned char a; unsigned int b; } sv = {0xFF, 0xFFFF};
unsigned char s1;
unsigned int s2;
unsigned char rb;
unsigned int rw;
unsigned char *bp;
unsigned int *wp;
unsigned char pass_byte(unsigned char x) { return x; }
unsigned int pass_word(unsigned int x) { return x; }
unsigned char rs;
unsigned char first_and_third(unsigned char *s) { return s[0] + s[2]; }
void main(void)
{
    b1 = 0xFF;
    b2 = 0;
    b2 |= 0xFF;
    w1 = 0xFFFF;
    w2 = 0x12FF;
    w3 = 0xFF34;
    l1 = 0xFFFFFFFF;
    l2 = 0x12FF34FF;
    l3 = -1;
    bp = &arr[1];
    *bp = 0xFF;
    wp = &sv.b;
    *wp = 0xFF00;
    arr0 = arr[0] + arr[1];
    arr1 = arr[2];
    s1 = sv.a;
    s2 = sv.b;
    rb = pass_byte(0xFF);
    rw = pass_word(0xFFFF);
    rs = first_and_third("\xFF\x01\x05");
}
)";
  ExpectTheHostsValues(this, "all_ones", source, {kMidRange, kEnhanced});
}

// BASIC globals of each scalar type set in main, hand-computed.
TEST_F(Pic16Program, BasicGlobals) {
  const std::string source =
      "#pragma config WDTE = OFF\n"
      "dim x as byte\ndim w as word\ndim c as char\ndim l as dword\n"
      "sub main()\n  x = 200\n  w = 1000\n  c = 65\n  l = 305419896\nend sub\n";
  for (const Device& device : {kMidRange, kEnhanced}) {
    SCOPED_TRACE(device.name);
    if (!Build(device, "zorbel_pic16", "bas", source, "basic_globals")) continue;
    std::map<std::string, uint64_t> got =
        Globals(device, 2000, {{"gbl_x", 1}, {"gbl_w", 2}, {"gbl_c", 1}, {"gbl_l", 4}});
    EXPECT_EQ(got["gbl_x"], 200u);
    EXPECT_EQ(got["gbl_w"], 1000u);
    EXPECT_EQ(got["gbl_c"], 65u);
    EXPECT_EQ(got["gbl_l"], 0x12345678u);
  }
}

// Mid-range banking: an array at 0x120 (bank 2) filled with its index
// through FSR with IRP set; the same offsets in banks 0 and 1 keep their
// power-on zeros.
TEST_F(Pic16Program, MidRangeArrayInBankTwo) {
  const std::string source =
      "#pragma config WDTE = OFF\n"
      "Dim buf(8) @ $120 As Byte\nDim i As Byte\n"
      "sub main()\n  For i = 0 To 7\n    buf(i) = i\n  Next i\nend sub\n";
  ASSERT_TRUE(Build(kMidRange, "zorbel_pic16", "bas", source, "bank_two"));
  const std::vector<unsigned> bytes = Bytes(kMidRange, 5000, 0x120, 8);
  for (unsigned k = 0; k < 8; ++k) EXPECT_EQ(bytes[k], k) << k;
  for (unsigned from : {0xA0u, 0x20u}) {
    const std::vector<unsigned> other = Bytes(kMidRange, 5000, from, 8);
    for (unsigned k = 1; k < 8; ++k) EXPECT_EQ(other[k], 0u) << std::hex << from + k;
  }
}

// The enhanced core's linear memory: an array at 0x2000 filled with its
// index lies in the banks' general-purpose bytes, 80 in bank 0 and the rest
// from the start of bank 1's; the loop variable is placed apart from them.
// (The optimizer joins no FSR loads into an LFSR for these cores, or the
// program would not link.) Run in gpsim and in our enhanced-core simulator.
TEST_F(Pic16Program, EnhancedArrayInLinearMemory) {
  const std::string source =
      "#pragma config WDTE = OFF\n"
      "Dim big(100) @ $2000 As Byte\nDim i As Byte\n"
      "sub main()\n  For i = 0 To 99\n    big(i) = i\n  Next i\nend sub\n";
  ASSERT_TRUE(Build(kEnhanced, "zorbel_pic16", "bas", source, "linear"));
  std::string list;
  for (unsigned k = 0; k < 80; ++k) list += (list.empty() ? "" : ",") + std::to_string(0x20 + k);
  for (unsigned k = 0; k < 20; ++k) list += "," + std::to_string(0xA0 + k);
  std::map<unsigned, unsigned> bytes = SimrunBytes(folder_, kEnhanced.name, "20000", list);
  for (unsigned k = 0; k < 80; ++k) EXPECT_EQ(bytes[0x20 + k], k) << k;
  for (unsigned k = 0; k < 20; ++k) EXPECT_EQ(bytes[0xA0 + k], 80 + k) << k;
  const std::vector<unsigned> bank0 = Bytes(kEnhanced, 20000, 0x20, 80);
  const std::vector<unsigned> bank1 = Bytes(kEnhanced, 20000, 0xA0, 20);
  for (unsigned k = 0; k < 80; ++k) EXPECT_EQ(bank0[k], k) << "gpsim " << k;
  for (unsigned k = 0; k < 20; ++k) EXPECT_EQ(bank1[k], 80 + k) << "gpsim " << k;
}

// Indexes past 127 into an array of 512 bytes: no bank holds it, so on the
// enhanced core it is fixed in linear memory, reached through FSR0 with its
// high byte and, by constant indexes, directly in the bank that holds the
// element. Run in our enhanced-core simulator, against the host.
TEST_F(Pic16Program, WideIndexesInTheEnhancedCoresLinearMemory) {
  const std::string source = ReadText(kPrograms_ + "wide_index.c");
  const std::vector<std::string> names = oracle::CheckedNames(source);
  std::map<std::string, unsigned> sizes;
  const std::map<std::string, uint64_t> expected =
      oracle::HostValues(ScratchFolder("pic16_host_wide_index"), source, names, &sizes);
  ASSERT_EQ(names.size(), expected.size()) << "the host build failed";
  std::string pic_source = source;
  const size_t array_at = pic_source.find("int a[256];");
  ASSERT_NE(array_at, std::string::npos);
  pic_source.replace(array_at, 11, "int a[256] @ 0x2000;");
  pic_source.replace(pic_source.rfind("}"), 1, "    while (1)\n        ;\n}");
  ASSERT_TRUE(Build(kEnhanced, "ardix_pic16", "c", kPrologue + pic_source, "wide_index", 2));
  std::map<std::string, uint64_t> got = SimrunGlobals(folder_, kEnhanced.name, "20000", names, sizes);
  for (const std::string& name : names) EXPECT_EQ(got[name], expected.at(name)) << name;
}

// A C program's checked globals after its main ran on the enhanced core in
// our simulator (gpsim 0.31 shows no stores to linear memory), against the
// host's values. `definitions` go before the PIC build's source only; the
// host's make AT(address) and FAR empty.
void ExpectTheHostsValuesInSimrun(Pic16Program* test, const std::string& stem, const std::string& source,
                                  const std::string& definitions, const std::vector<int>& index_sizes) {
  const std::vector<std::string> names = oracle::CheckedNames(source);
  std::map<std::string, unsigned> sizes;
  const std::map<std::string, uint64_t> expected = oracle::HostValues(
      ScratchFolder("pic16_host_" + stem), "#define AT(a)\n#define FAR\n" + source, names, &sizes);
  ASSERT_EQ(names.size(), expected.size()) << "the host build failed";
  std::string pic_source = definitions + source;
  pic_source.replace(pic_source.rfind("}"), 1, "    while (1)\n        ;\n}");
  for (int index_size : index_sizes) {
    SCOPED_TRACE(stem + " -idx " + std::to_string(index_size));
    if (!test->Build(kEnhanced, "ardix_pic16", "c", kPrologue + pic_source, stem, index_size)) continue;
    std::map<std::string, uint64_t> got = SimrunGlobals(test->folder_, kEnhanced.name, "50000", names, sizes);
    for (const std::string& name : names) EXPECT_EQ(got[name], expected.at(name)) << name;
  }
}

// Arrays of the enhanced core's linear memory across 256-byte pages:
// indexes through the array, through a pointer and into an address, and
// members past 255 bytes through a pointer, carry into FSR0H (or the
// pointer's high byte).
TEST_F(Pic16Program, EnhancedLinearArrayAcrossAPage) {
  const std::string source = R"(/* check: r1 r2 r3 r4 r5 r6 r7 r8 */
unsigned char b[100] AT(0x20C0);
struct big {
    unsigned char pad[200];
    unsigned char more[100];
    unsigned char tail;
    unsigned int w;
};
struct big g[1] AT(0x2200);
struct big *gp;
unsigned char *p;
unsigned char *q;
unsigned char i;
unsigned char r1, r2, r3, r4, r5, r6, r8;
unsigned int r7;
void main(void)
{
    for (i = 0; i < 100; i++)
        b[i] = i + 1;
    i = 80;
    r1 = b[i];
    p = b;
    r2 = p[i];
    q = &b[i];
    r3 = *q;
    i = 90;
    p[i] = 200;
    r4 = b[90];
    r5 = b[i - 60];
    gp = &g[0];
    gp->tail = 77;
    gp->w = 0x1234;
    gp->more[55] = 5;
    r6 = g[0].tail;
    r7 = g[0].w;
    r8 = g[0].more[55];
}
)";
  ExpectTheHostsValuesInSimrun(this, "linear_page", source, "#define AT(a) @ a\n", {1, 2});
}

// 16-bit values of linear memory that straddle a 256-byte page, read and
// written through FSR0: its steps between their bytes carry.
TEST_F(Pic16Program, EnhancedValuesAcrossAPage) {
  const std::string source = R"(/* check: r1 r2 r3 r4 */
struct cw {
    unsigned char c;
    unsigned int w;
};
struct cw s[4] AT(0x20FE);
struct cw *p;
unsigned char i;
unsigned int r1, r2, r3;
unsigned long r4;
void main(void)
{
    p = &s[0];
    p->w = 0x1234;
    i = 0;
    s[i].c = 9;
    r1 = s[0].w;
    s[i].w += 0x0101;
    r2 = p->w;
    r3 = s[i].w + s[0].c;
    r4 = r3;
}
)";
  ExpectTheHostsValuesInSimrun(this, "straddle", source, "#define AT(a) @ a\n", {1, 2});
}

// A 'far' array of the enhanced core takes free linear memory across banks,
// clear of the other variables; constant indexes reach it directly.
TEST_F(Pic16Program, EnhancedFarArray) {
  const std::string source = R"(/* check: r1 r2 r3 r4 */
unsigned char big[200] FAR;
unsigned char other[40];
unsigned char i;
unsigned char r1, r2, r3;
unsigned int r4;
void main(void)
{
    for (i = 0; i < 40; i++)
        other[i] = i ^ 0xA5;
    for (i = 0; i < 200; i++)
        big[i] = i;
    r1 = big[150];
    i = 199;
    r2 = big[i];
    r3 = big[79] + big[80];
    r4 = 0;
    for (i = 0; i < 40; i++)
        r4 += other[i];
}
)";
  ExpectTheHostsValuesInSimrun(this, "far_array", source, "#define FAR @ far\n", {1});
}

// Inline assembly of the enhanced core linked for PIC16F1825: the words of
// the HEX are gpasm's assembly of the same instructions, in order.
TEST_F(Pic16Program, EnhancedAssemblyEncodesAsGpasm) {
  const struct {
    const char* ours;
    const char* gpasm;
  } kLines[] = {
      {"moviw ++FSR1", "moviw ++FSR1"},   {"movwi FSR0--", "movwi FSR0--"},
      {"moviw 3[FSR1]", "moviw 3[FSR1]"}, {"movwi -2[FSR0]", "movwi -2[FSR0]"},
      {"moviw --FSR0", "moviw --FSR0"},   {"movwi FSR1++", "movwi FSR1++"},
      {"addfsr 1, 5", "addfsr FSR1, 5"},  {"addfsr 0, -32", "addfsr FSR0, -32"},
      {"movlb 3", "movlb 3"},             {"movlp 0", "movlp 0"},
      {"brw", "brw"},                     {"callw", "callw"},
      {"reset", "reset"},                 {"clrw", "clrw"},
  };
  std::string c_source = std::string(kPrologue) + "void asm_lines(void)\n{\n    asm {\n";
  std::string gp_source = "    processor p16f1825\n    include \"p16f1825.inc\"\n    radix dec\n    org 0\n";
  for (const auto& line : kLines) {
    c_source += std::string("        ") + line.ours + "\n";
    gp_source += std::string("    ") + line.gpasm + "\n";
  }
  gp_source += "    end\n";
  c_source += "    }\n}\nvoid main(void)\n{\n    asm_lines();\n    while (1)\n        ;\n}\n";
  ASSERT_TRUE(Build(kEnhanced, "ardix_pic16", "c", c_source, "enhanced_asm"));
  oracle::ToolResult reference = oracle::Assemble(folder_, "reference", "p16f1825", gp_source);
  ASSERT_TRUE(reference.ok) << reference.output << reference.error;
  std::vector<unsigned> want;
  oracle::ToolResult want_listing = oracle::Disassemble(folder_ + "/reference.hex", "p16f1825");
  for (const auto& word : oracle::DisassembledWords(want_listing.output)) want.push_back(word.second);
  ASSERT_EQ(want.size(), sizeof kLines / sizeof kLines[0]);
  std::vector<unsigned> got;
  oracle::ToolResult got_listing = oracle::Disassemble(folder_ + "/prog.hex", "p16f1825");
  for (const auto& word : oracle::DisassembledWords(got_listing.output)) got.push_back(word.second);
  EXPECT_NE(std::search(got.begin(), got.end(), want.begin(), want.end()), got.end())
      << got_listing.output;
}

// An image built for the mid-range core holds no instruction that only the
// enhanced core has, as gpdasm of the enhanced set reads it.
TEST_F(Pic16Program, MidRangeImagesHoldNoEnhancedInstruction) {
  ASSERT_TRUE(Build(kMidRange, "ardix_pic16", "c", BytePairsProgram(), "mid_range_words"));
  oracle::ToolResult listing = oracle::Disassemble(folder_ + "/prog.hex", "p16f1825");
  ASSERT_TRUE(listing.ok) << listing.error;
  // Program memory only: the configuration word reads as an instruction too.
  static const std::regex program_line(R"(^([0-9a-fA-F]+):\s+[0-9a-fA-F]{4}\s+(\S+))");
  static const std::regex enhanced(
      "moviw|movwi|addfsr|movlb|movlp|brw|callw|reset|lslf|lsrf|asrf|addwfc|subwfb|bra", std::regex::icase);
  std::istringstream lines(listing.output);
  int instructions = 0;
  std::smatch m;
  for (std::string line; std::getline(lines, line);) {
    if (!std::regex_search(line, m, program_line) || std::stoul(m[1], nullptr, 16) >= 0x2000) continue;
    ++instructions;
    const std::string mnemonic = m[2];
    EXPECT_FALSE(std::regex_match(mnemonic, enhanced)) << line;
  }
  EXPECT_GT(instructions, 50) << listing.output;
}

// gpsim has no PIC16F1827: its images, of the enhanced core by the target's
// description alone, are read by gpdasm and run in simrun's enhanced-core
// simulator as a second check.
TEST_F(Pic16Program, Pic16F1827RunsInSimrun) {
  const Device device = {"PIC16F1827", "p16f1827", "libc.pic16x.lib"};
  std::vector<std::string> names;
  const std::string source = SampledProgram(&names);
  std::map<std::string, unsigned> sizes;
  const std::map<std::string, uint64_t> expected =
      oracle::HostValues(ScratchFolder("pic16f1827_host"), source, names, &sizes);
  ASSERT_EQ(expected.size(), names.size()) << "the host build failed";
  std::string pic_source = source;
  pic_source.replace(pic_source.rfind("}\n"), 2, "    while (1)\n        ;\n}\n");
  ASSERT_TRUE(Build(device, "ardix_pic16", "c", kPrologue + pic_source, "pic16f1827"));
  oracle::ToolResult listing = oracle::Disassemble(folder_ + "/prog.hex", device.gp_name);
  ASSERT_TRUE(listing.ok) << listing.error;
  // Banks are selected with movlb: the enhanced core was chosen.
  EXPECT_NE(listing.output.find("movlb"), std::string::npos) << listing.output;

  std::map<std::string, uint64_t> got = SimrunGlobals(folder_, device.name, "200000", names, sizes);
  for (const std::string& name : names) EXPECT_EQ(got[name], expected.at(name)) << name;
}

// Objects say which core they were made for: an enhanced-core object does
// not link for the mid-range core, a mid-range one links for both.
TEST_F(Pic16Program, ObjectsCarryTheirCore) {
  const std::string source = std::string(kPrologue) + "unsigned char v;\nvoid main(void)\n{\n    v = 1;\n}\n";
  const struct {
    const Device& compiled_for;
    const Device& linked_for;
    bool links;
  } kCases[] = {{kEnhanced, kMidRange, false}, {kMidRange, kEnhanced, true}, {kMidRange, kMidRange, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.compiled_for.name) + " object for " + c.linked_for.name);
    folder_ = ScratchFolder("pic16_core");
    ASSERT_TRUE(platform::WriteFileAtomically(folder_ + "/prog.c", source));
    ToolRun compiled = RunIn(folder_, {kBin + "/ardix_pic16", "-t", c.compiled_for.name, "prog.c"});
    ASSERT_EQ(0, compiled.code) << compiled.output;
    ToolRun linked = RunIn(folder_, {kBin + "/lintrel_picmicro", "prog.obj", "-t", c.linked_for.name, "-d",
                                     folder_ + "/", "-p", "prog"});
    EXPECT_EQ(linked.code == 0, c.links) << linked.output;
    EXPECT_EQ(linked.output.find("wrong or incompatible target type") == std::string::npos, c.links)
        << linked.output;
  }
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
