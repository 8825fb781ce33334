// An else-if chain is one statement to its writer, however many arms it
// has: it must compile past the bound that refuses deep nesting and pick
// the right arm on the target, while nested blocks that deep are still
// refused with their message. The chain is built for the PIC18F452 by the
// real halcyra_pic18; a shorter one is linked by lintrel_picmicro and run
// in gpsim against the host.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace halcyra {
namespace {

const std::string kBin = TARVIX_BIN_DIR;

// More arms than the statement nesting bound (1024): each arm used to
// nest one level deeper.
constexpr int kLongChain = 1100;
// A chain whose program links and runs in a test's time.
constexpr int kArms = 60;

// Each arm counts itself in y before it tests x, so y tells how far the
// chain went and z whether an arm (and not the else) was taken. The arms
// use no constants of their own: each constant would instantiate the
// system header's operators once more.
std::string ChainProgram(const std::vector<unsigned>& inputs, int arms = kArms) {
  std::string text = "unsigned int x;\nunsigned int y;\nunsigned int z;\nunsigned int r[" +
                     std::to_string(2 * inputs.size()) +
                     "] @ 0x300;\nunsigned char done @ 0x5F0;\n"
                     "void pick(void) {\n  y = 0;\n  if (x == 0) z = 1;\n";
  for (int arm = 1; arm < arms; ++arm) text += "  else if (++y == x) z = y + y;\n";
  text += "  else z = 0;\n}\nvoid main(void) {\n";
  for (size_t k = 0; k < inputs.size(); ++k)
    text += "  x = " + std::to_string(inputs[k]) + "; pick(); r[" + std::to_string(2 * k) +
            "] = y; r[" + std::to_string(2 * k + 1) + "] = z;\n";
  return text + "  done = 1;\n  while (1) {\n  }\n}\n";
}

// What the host computes for the chain on 16-bit unsigned ints.
std::pair<unsigned, unsigned> HostChain(unsigned x) {
  uint16_t y = 0, z;
  if (x == 0) return {0, 1};
  for (int arm = 1; arm < kArms; ++arm)
    if (++y == x) {
      z = uint16_t(y + y);
      return {y, z};
    }
  return {y, 0};
}

TEST(ElseIfChain, ALongChainCompiles) {
  for (const char* level : {"-O0", "-O2"}) {
    const std::string folder =
        oracle::FreshFolder(TARVIX_TEST_TMP, std::string("long_else_if_chain") + level);
    platform::WriteFileAtomically(folder + "/main.c", ChainProgram({0, 1}, kLongChain));
    const oracle::ToolRun compiled =
        oracle::RunIn(folder, {kBin + "/halcyra_pic18", "-t", "PIC18F452", level, "main.c"});
    EXPECT_EQ(compiled.code, 0) << level << "\n" << compiled.output;
    EXPECT_EQ(compiled.output.find("error:"), std::string::npos) << level << "\n" << compiled.output;
  }
}

TEST(ElseIfChain, EachArmIsTestedInTurnInGpsim) {
  // The first arm, the second, one between, the last and the final else.
  const std::vector<unsigned> inputs{0, 1, 31, kArms - 1, kArms, 60000};
  for (const char* level : {"-O0", "-O2"}) {
    const std::string folder =
        oracle::FreshFolder(TARVIX_TEST_TMP, std::string("else_if_chain") + level);
    platform::WriteFileAtomically(folder + "/main.c", ChainProgram(inputs));
    const oracle::ToolRun compiled =
        oracle::RunIn(folder, {kBin + "/halcyra_pic18", "-t", "PIC18F452", level, "main.c"});
    ASSERT_EQ(compiled.code, 0) << level << "\n" << compiled.output;
    const oracle::ToolRun linked = oracle::LinkProgram(kBin, folder, {"main.obj"}, "PIC18F452");
    ASSERT_EQ(linked.code, 0) << level << "\n" << linked.output;
    std::vector<unsigned> addresses{0x5F0};
    for (unsigned k = 0; k < 4 * inputs.size(); ++k) addresses.push_back(0x300 + k);
    oracle::SimulationResult run =
        oracle::Simulate(folder + "/main.hex", "p18f452", 2000000, addresses);
    ASSERT_TRUE(run.ok) << level << ": " << run.error;
    EXPECT_EQ(run.memory[0x5F0], 1u) << level << ": the program did not finish";
    auto word = [&](unsigned at) { return run.memory[at] | run.memory[at + 1] << 8; };
    for (size_t k = 0; k < inputs.size(); ++k) {
      const std::pair<unsigned, unsigned> expected = HostChain(inputs[k]);
      EXPECT_EQ(word(0x300 + 4 * k), expected.first) << level << ": y for x = " << inputs[k];
      EXPECT_EQ(word(0x302 + 4 * k), expected.second) << level << ": z for x = " << inputs[k];
    }
  }
}

// The chain's arms do not count as nesting; blocks and ifs inside each
// other still do, one level past the bound.
TEST(ElseIfChain, DeepNestingIsStillRefused) {
  const int levels = 1025;
  std::string blocks, ifs, closing;
  for (int level = 0; level < levels; ++level) {
    blocks += "{";
    ifs += "if (x) ";
    closing += "}";
  }
  const std::vector<std::pair<std::string, std::string>> cases{
      {"blocks", blocks + "x = 1;\n" + closing},
      {"ifs", ifs + "x = 1;\n"},
      {"blocks_in_an_else", "if (x) x = 2;\nelse if (x == 1) x = 3;\nelse " + blocks + "x = 1;\n" +
                                closing}};
  for (const auto& entry : cases) {
    const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "deep_" + entry.first);
    platform::WriteFileAtomically(folder + "/main.c",
                                  "int x;\nvoid main(void) {\n" + entry.second + "\n}\n");
    const oracle::ToolRun compiled =
        oracle::RunIn(folder, {kBin + "/halcyra_pic18", "-t", "PIC18F452", "main.c"});
    EXPECT_NE(compiled.code, 0) << entry.first;
    EXPECT_NE(compiled.output.find("error: statement nesting too deep"), std::string::npos)
        << entry.first << "\n" << compiled.output;
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
