// An else-if chain is one statement to its writer, however many arms it
// has: it must compile past the bound that refuses deep nesting and pick
// the right arm on the target, while nested blocks that deep are still
// refused with their message. Its RAM does not grow with the arms: only
// one arm's condition temporaries are live at a time, so a long chain
// fits the PIC18F452 at -O0. The chain is built for the PIC18F452 by the
// real halcyra_pic18; shorter ones are linked by lintrel_picmicro and run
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
// A chain whose arms' temporaries, all live at once, would take more RAM
// than the PIC18F452 has (about 6 bytes an arm at -O0).
constexpr int kRamBoundChain = 400;

// Each arm counts itself in y before it tests x, so y tells how far the
// chain went and z whether an arm (and not the else) was taken: z is y + y,
// or y alone where the chain must stay small in ROM. The arms use no
// constants of their own: each constant would instantiate the system
// header's operators once more.
std::string ChainProgram(const std::vector<unsigned>& inputs, int arms = kArms,
                         bool doubled = true) {
  std::string text = "unsigned int x;\nunsigned int y;\nunsigned int z;\nunsigned int r[" +
                     std::to_string(2 * inputs.size()) +
                     "] @ 0x300;\nunsigned char done @ 0x5F0;\n"
                     "void pick(void) {\n  y = 0;\n  if (x == 0) z = 1;\n";
  const std::string taken = doubled ? "z = y + y;\n" : "z = y;\n";
  for (int arm = 1; arm < arms; ++arm) text += "  else if (++y == x) " + taken;
  text += "  else z = 0;\n}\nvoid main(void) {\n";
  for (size_t k = 0; k < inputs.size(); ++k)
    text += "  x = " + std::to_string(inputs[k]) + "; pick(); r[" + std::to_string(2 * k) +
            "] = y; r[" + std::to_string(2 * k + 1) + "] = z;\n";
  return text + "  done = 1;\n  while (1) {\n  }\n}\n";
}

// What the host computes for the chain on 16-bit unsigned ints.
std::pair<unsigned, unsigned> HostChain(unsigned x, int arms, bool doubled) {
  uint16_t y = 0, z;
  if (x == 0) return {0, 1};
  for (int arm = 1; arm < arms; ++arm)
    if (++y == x) {
      z = doubled ? uint16_t(y + y) : y;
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

// Compiles the program at the level, links it and runs it in gpsim: the
// words it left from r on, or empty after a failure, which is reported.
std::vector<unsigned> RunProgram(const std::string& name, const std::string& text,
                                 const char* level, size_t words) {
  const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, name);
  platform::WriteFileAtomically(folder + "/main.c", text);
  const oracle::ToolRun compiled =
      oracle::RunIn(folder, {kBin + "/halcyra_pic18", "-t", "PIC18F452", level, "main.c"});
  EXPECT_EQ(compiled.code, 0) << name << "\n" << compiled.output;
  if (compiled.code != 0) return {};
  const oracle::ToolRun linked = oracle::LinkProgram(kBin, folder, {"main.obj"}, "PIC18F452");
  EXPECT_EQ(linked.code, 0) << name << "\n" << linked.output;
  if (linked.code != 0) return {};
  std::vector<unsigned> addresses{0x5F0};
  for (unsigned k = 0; k < 2 * words; ++k) addresses.push_back(0x300 + k);
  oracle::SimulationResult run =
      oracle::Simulate(folder + "/main.hex", "p18f452", 2000000, addresses);
  EXPECT_TRUE(run.ok) << name << ": " << run.error;
  EXPECT_EQ(run.memory[0x5F0], 1u) << name << ": the program did not finish";
  if (!run.ok || run.memory[0x5F0] != 1) return {};
  std::vector<unsigned> result;
  for (unsigned k = 0; k < words; ++k)
    result.push_back(run.memory[0x300 + 2 * k] | run.memory[0x301 + 2 * k] << 8);
  return result;
}

// Runs the chain for the inputs and compares y and z for each with the
// host's.
void RunChain(const std::vector<unsigned>& inputs, int arms, const char* level,
              bool doubled = true) {
  const std::string name = "else_if_chain" + std::to_string(arms) + level;
  const std::vector<unsigned> words =
      RunProgram(name, ChainProgram(inputs, arms, doubled), level, 2 * inputs.size());
  if (words.empty()) return;
  for (size_t k = 0; k < inputs.size(); ++k) {
    const std::pair<unsigned, unsigned> expected = HostChain(inputs[k], arms, doubled);
    EXPECT_EQ(words[2 * k], expected.first) << name << ": y for x = " << inputs[k];
    EXPECT_EQ(words[2 * k + 1], expected.second) << name << ": z for x = " << inputs[k];
  }
}

TEST(ElseIfChain, EachArmIsTestedInTurnInGpsim) {
  // The first arm, the second, one between, the last and the final else.
  for (const char* level : {"-O0", "-O2"})
    RunChain({0, 1, 31, kArms - 1, kArms, 60000}, kArms, level);
}

// Each arm's temporaries are released before the next arm: the chain
// fits at -O0, where nothing removes them, and still picks its arms.
TEST(ElseIfChain, AChainTooLongForAllItsTemporariesFitsAtO0) {
  RunChain({0, 1, 200, kRamBoundChain - 1, kRamBoundChain, 60000}, kRamBoundChain, "-O0", false);
}

// A variable the head declares lives on through the else-if arms after
// it, whose temporaries must not take its place: the arms count in it and
// the final else reads it.
TEST(ElseIfChain, AHeadVariableOutlivesTheArmsAfterIt) {
  const int arms = 20;
  const std::vector<unsigned> inputs{0, 1, 7, arms - 1, arms, 60000};
  std::string text = "unsigned int x;\nunsigned int z;\nunsigned int r[" +
                     std::to_string(inputs.size()) +
                     "] @ 0x300;\nunsigned char done @ 0x5F0;\n"
                     "void pick(void) {\n  if (unsigned int y = x == 0) z = 1;\n";
  for (int arm = 1; arm < arms; ++arm) text += "  else if (++y == x) z = y + y;\n";
  text += "  else z = y;\n}\nvoid main(void) {\n";
  for (size_t k = 0; k < inputs.size(); ++k)
    text += "  x = " + std::to_string(inputs[k]) + "; pick(); r[" + std::to_string(k) + "] = z;\n";
  text += "  done = 1;\n  while (1) {\n  }\n}\n";
  for (const char* level : {"-O0", "-O2"}) {
    const std::vector<unsigned> words =
        RunProgram(std::string("head_variable") + level, text, level, inputs.size());
    if (words.empty()) continue;
    for (size_t k = 0; k < inputs.size(); ++k) {
      const unsigned x = inputs[k];
      const unsigned expected = x == 0 ? 1 : x < unsigned(arms) ? 2 * x : unsigned(arms - 1);
      EXPECT_EQ(words[k], expected) << level << ": z for x = " << x;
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
