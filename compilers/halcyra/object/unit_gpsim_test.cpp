// Compiled units run in gpsim through gpasm alone: the object read back,
// every function assembled behind its label, argument temporaries on the
// callee's parameters. Nothing of our linker takes part.
#include <gtest/gtest.h>

#include <sstream>

#include "object/unit_program.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace halcyra {
namespace {

// Runs units in gpsim and checks the memory they leave behind. One test builds its unit record by
// record. The other gives each sample program to the host's C compiler, whose printed bytes are
// the expected values, and to halcyra_pic18 at levels 0 and 2, whose object file is turned into a
// unit and run. The result list of a program ties both sides together: its order fixes the names
// r0, r1 and so on, their addresses and the order in which bytes are compared.
const std::string kBin = TARVIX_BIN_DIR;

// Sets one operand only; a record that needs a second one has to be completed after it is in the
// list.
SInstr Record(uint32_t code, uint8_t kind, uint32_t operand, uint16_t byte = 0) {
  SInstr r;
  r.code = code;
  r.kind = kind;
  r.operand = operand;
  r.byte_index = byte;
  return r;
}

// main: arg = 5; call twice; if $ret == 10 set the mark; result = $ret;
// twice: $ret = param + param. The argument temporary is stored by main and
// read by the callee only through the shared place; the result sits in a
// bank outside the access RAM.
TEST(UnitInGpsim, CallsArgumentsReturnValuesAndBranchesOfAHandBuiltUnit) {
  // The numbers are free to choose, but the tables below refer to each other through them: a
  // variable's id must be the same in sizes, fixed, shared and the records.
  enum : uint32_t { kMain = 100, kTwice = 101, kArg = 10, kParam = 11, kRet = 12, kResult = 13,
                    kMark = 14, kEnd = 50 };
  SGpsimUnit unit;
  unit.entry = kMain;
  unit.sizes = {{kArg, 1}, {kParam, 1}, {kRet, 1}, {kResult, 1}, {kMark, 1}};
  // The two variables checked at the end get fixed addresses, so the test knows where to read
  // them.
  unit.fixed = {{kResult, 0x2A0}, {kMark, 0x2A1}};
  // The first id is placed on the second. Without this pair the callee would not find the 5 that
  // main stores in its argument temporary.
  unit.shared = {{kArg, kParam}};
  unit.functions[kMain] = {
      Record(64, kModeLiteral, 5),        Record(102, kModeVariable, kArg),
      Record(198, 0, kTwice),
      Record(64, kModeLiteral, 10),       Record(161, kModeVariable, kRet),  // ret - 10 -> W
      Record(210, 0, kEnd),               Record(130, kModeVariable, kMark),
      Record(272, 0, kEnd),               Record(142, kModeVariable, kRet),
  };
  // Index 8 is the last record of main, the copy of the return value into the result. The index
  // must move along when records are added before it.
  unit.functions[kMain][8].operand2 = kResult;
  unit.functions[kTwice] = {
      Record(96, kModeVariable, kParam), Record(160, kModeVariable, kParam),
      Record(102, kModeVariable, kRet),  Record(200, 0, 0),
  };
  const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "unit_gpsim_hand");
  SGpsimUnitRun run = RunUnitInGpsim(folder, unit, {0x2A0, 0x2A1}, 200);
  ASSERT_TRUE(run.ok) << run.error << "\n" << run.source;
  // The argument 5 is doubled to 10. The mark is set only if the comparison with 10 held and the
  // branch around it was not taken.
  EXPECT_EQ(run.memory[0x2A0], 10u) << run.source;
  EXPECT_EQ(run.memory[0x2A1], 0xFFu) << run.source;
}

// The byte count must equal the type's size on both sides: the host prints sizeof bytes, while the
// simulator run reads this many. It may not exceed 4, because results lie four bytes apart.
struct SResult {
  const char* type;
  int bytes;
};

struct SProgram {
  const char* name;
  std::vector<SResult> results;  // r0, r1 ... in this order
  const char* body;              // functions, the last one "void compute(void)"
};

// Programs of the linked runs, here without the linker; i32 and u32 stand
// for the 32-bit types of each side.
const SProgram kPrograms[] = {
    {"one_operand",
     {{"short", 2}, {"i32", 4}, {"unsigned char", 1}, {"unsigned char", 1}, {"signed char", 1},
      {"u32", 4}},
     "void compute(void) {\n"
     "  short s; short n; i32 l; i32 c; unsigned char z; unsigned char t; signed char m; u32 u;\n"
     "  s = 300; n = -s; r0 = n;\n"
     "  l = -70000; c = ~l; r1 = c;\n"
     "  z = 0; t = !z; r2 = t; t = !t; r3 = t;\n"
     "  m = -128; m = -m; r4 = m;\n"
     "  u = 1; u = -u; r5 = u;\n"
     "}\n"},
    {"branches_and_loops",
     {{"unsigned char", 1}, {"unsigned char", 1}, {"short", 2}, {"unsigned char", 1}},
     "void compute(void) {\n"
     "  unsigned char flag; unsigned char seen; short v;\n"
     "  flag = 0; seen = 0; v = 5;\n"
     "  if (flag) r0 = 1; else r0 = 2;\n"
     "  while (1) {\n"
     "    if (flag) break;\n"
     "    v = ~v;\n"
     "    flag = 1;\n"
     "  }\n"
     "  r1 = flag;\n"
     "  do {\n"
     "    if (seen) continue;\n"
     "    seen = 0x40;\n"
     "    v = -v;\n"
     "  } while (!seen);\n"
     "  r2 = v;\n"
     "  for (flag = 1; flag; flag = 0) {\n"
     "    if (!flag) r3 = 9; else r3 = 7;\n"
     "  }\n"
     "}\n"},
    {"calls",
     {{"unsigned char", 1}, {"short", 2}, {"i32", 4}, {"unsigned char", 1}, {"short", 2},
      {"short", 2}, {"short", 2}},
     "unsigned char copy_of(unsigned char v) { unsigned char w; w = v; return w; }\n"
     "short negated(short v) { v = -v; return v; }\n"
     "inline i32 widened(signed char v) { i32 w; w = v; return w; }\n"
     "inline unsigned char flipped(unsigned char v) {\n"
     "  if (v) return 0;\n"
     "  return 0x33;\n"
     "}\n"
     "void store(short v) { r4 = v; }\n"
     "inline short flip_own(short v) { v = ~v; return v; }\n"
     "void compute(void) {\n"
     "  unsigned char a; short s; signed char c;\n"
     "  a = 0x5A; r0 = copy_of(a);\n"
     "  s = 1234; r1 = negated(s);\n"
     "  c = -9; r2 = widened(c);\n"
     "  a = 0; r3 = flipped(a);\n"
     "  store(negated(s));\n"
     "  r5 = flip_own(s);\n"
     "  r6 = s;\n"
     "}\n"},
};

// With addresses, r0 goes to 0x300, r1 to 0x304, r2 to 0x308 and so on; the host build leaves
// placement to its compiler. Switching back to decimal matters for the next index, which would
// otherwise print in hex, r10 as "ra".
std::string Declarations(const SProgram& program, bool at_addresses) {
  std::ostringstream text;
  for (size_t k = 0; k < program.results.size(); ++k) {
    text << program.results[k].type << " r" << k;
    if (at_addresses) text << " @ 0x" << std::hex << 0x300 + 4 * k << std::dec;
    text << ";\n";
  }
  return text.str();
}

// The bytes of every result, low byte first, as the host computes them.
std::vector<unsigned> HostBytes(const SProgram& program) {
  const std::string folder =
      oracle::FreshFolder(TARVIX_TEST_TMP, std::string("unit_host_") + program.name);
  // The fixed-width typedefs are needed because long may have 8 bytes on the host. In C99 a plain
  // inline function gives no external definition, so a call to it could fail to link; the macro
  // makes such functions static, and it stands after the includes so that the system headers keep
  // their own meaning.
  std::ostringstream text;
  text << "#include <stdio.h>\n#include <stdint.h>\ntypedef int32_t i32;\ntypedef uint32_t u32;\n"
       << "#define inline static inline\n"
       << Declarations(program, false) << program.body << "int main(void) {\n  compute();\n";
  // Each result is printed byte by byte in address order. In "one_operand" r0 is -300, or 0xFED4
  // in 16 bits, so the list starts with 212 and 254.
  for (size_t k = 0; k < program.results.size(); ++k)
    text << "  { const unsigned char* p = (const unsigned char*)&r" << k
         << "; for (unsigned i = 0; i < sizeof r" << k << "; ++i) printf(\"%u \", p[i]); }\n";
  text << "  return 0;\n}\n";
  platform::WriteFileAtomically(folder + "/host.c", text.str());
  std::string error;
  std::vector<unsigned> bytes = oracle::HostNumbers(folder, {"/usr/bin/cc", "-std=c99", "-o", "host", "host.c"}, &error);
  // A fatal assertion is only allowed in a function returning void, hence EXPECT; the caller goes
  // on with whatever bytes came back.
  EXPECT_TRUE(error.empty()) << error;
  return bytes;
}

TEST(UnitInGpsim, CompiledProgramsGiveTheHostsBytesWithoutTheLinker) {
  // The same address is written as text in the program's declaration of done; change both
  // together. It lies beyond the result area, which for seven results ends at 0x31B.
  const unsigned kDone = 0x5F0;
  for (const SProgram& program : kPrograms) {
    const std::vector<unsigned> expected = HostBytes(program);
    for (int level : {0, 2}) {
      const std::string stem = std::string(program.name) + "_O" + std::to_string(level);
      const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "unit_gpsim_" + stem);
      std::ostringstream text;
      // Here the 32-bit types are long. After setting done, main loops for ever, so control does
      // not run out of it and the results stay as they were.
      text << "typedef long i32;\ntypedef unsigned long u32;\n" << Declarations(program, true)
           << "unsigned char done @ 0x5f0;\n" << program.body
           << "void main(void) {\n  compute();\n  done = 1;\n  while (1) {\n  }\n}\n";
      platform::WriteFileAtomically(folder + "/main.c", text.str());
      const oracle::ToolRun compiled = oracle::RunIn(
          folder,
          {kBin + "/halcyra_pic18", "-t", "PIC18F452", "-O" + std::to_string(level), "main.c"});
      // A failed ASSERT ends the whole test, so later levels and programs are not tried.
      ASSERT_EQ(compiled.code, 0) << stem << "\n" << compiled.output;
      SGpsimUnit unit;
      std::string error;
      ASSERT_TRUE(UnitFromObjectFile(folder + "/main.obj", &unit, &error)) << stem << ": " << error;
      // The done flag comes first, then the result bytes in the order the host prints them. Only
      // bytes in use are asked for: a 2-byte r0 gives 0x300 and 0x301, and r1 goes on at 0x304.
      std::vector<unsigned> addresses{kDone};
      for (size_t k = 0; k < program.results.size(); ++k)
        for (int i = 0; i < program.results[k].bytes; ++i)
          addresses.push_back(0x300 + 4 * unsigned(k) + unsigned(i));
      SGpsimUnitRun run = RunUnitInGpsim(folder, unit, addresses, 200000);
      ASSERT_TRUE(run.ok) << stem << ": " << run.error;
      // Not fatal, so the bytes are still compared and show how far the program got.
      EXPECT_EQ(run.memory[kDone], 1u) << stem << ": the program did not finish\n" << run.source;
      std::vector<unsigned> got;
      // Starts at 1 to leave out the done flag, which the host's list does not have.
      for (size_t i = 1; i < addresses.size(); ++i) got.push_back(run.memory[addresses[i]]);
      EXPECT_EQ(got, expected) << stem << "\n" << run.source;
    }
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
