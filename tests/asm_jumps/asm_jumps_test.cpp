// Jumps in asm blocks, end to end: an absolute goto of the PIC18 is no
// label and links to its address; a goto to a label placed later in the
// block lands on it on every family, also when the label's name begins
// like a number with the h suffix ("ahead": 0xA and "ead").
#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace {

using oracle::EquAddresses;
using oracle::ReadText;
using oracle::RunIn;
using oracle::ToolRun;

const std::string kBin = TARVIX_BIN_DIR;

struct Target {
  const char* compiler;
  const char* device;
  const char* gp_name;
  const char* library;  // null: the PIC18 build links without one
  const char* prologue;
};
const Target kPic18 = {"ardix_pic18", "PIC18F452", "p18f452", nullptr, "#include <system.h>\n"};
const Target kMidRange = {"ardix_pic16", "PIC16F877A", "p16f877a", "libc.pic16.lib",
                          "#pragma config WDTE = OFF\n#include <system.h>\n"};
const Target kEnhanced = {"ardix_pic16", "PIC16F1825", "p16f1825", "libc.pic16x.lib",
                          "#pragma config WDTE = OFF\n#include <system.h>\n"};

void PrintTo(const Target& target, std::ostream* out) { *out << target.device; }

std::string Folder(const std::string& name) {
  return oracle::FreshFolder(TARVIX_TEST_TMP, "asm_jumps_" + name + "_" + std::to_string(::getpid()));
}

// Compiles main.c in `folder` and links it; the compiler's output when
// either fails.
bool Build(const Target& target, const std::string& folder, const std::string& source, std::string* output) {
  if (!platform::WriteFileAtomically(folder + "/main.c", target.prologue + source)) return false;
  ToolRun compiled = RunIn(folder, {kBin + "/" + target.compiler, "-t", target.device, "main.c"});
  *output = compiled.output;
  if (compiled.code != 0) return false;
  std::vector<std::string> link = {kBin + "/lintrel_picmicro", "-t", target.device};
  if (target.library) link.insert(link.end(), {"-ld", kBin + "/lib", target.library});
  link.insert(link.end(), {"main.obj", "-p", "main"});
  ToolRun linked = RunIn(folder, link);
  *output = linked.output;
  return linked.code == 0;
}

TEST(AsmJumps, AbsoluteGotoOfThePic18LinksToItsAddress) {
  const std::string folder = Folder("absolute");
  std::string output;
  ASSERT_TRUE(Build(kPic18, folder,
                    "void main(void)\n{\n    asm {\n        goto 0x100\n    }\n"
                    "    asm {\n        goto 0ffh\n    }\n}\n",
                    &output))
      << output;
  oracle::ToolResult listing = oracle::Disassemble(folder + "/main.hex", "p18f452");
  ASSERT_TRUE(listing.ok) << listing.error;
  EXPECT_NE(listing.output.find("goto    0x000100"), std::string::npos) << listing.output;
  // gpasm too takes 0xFF as the word at 0xFE.
  EXPECT_NE(listing.output.find("goto    0x0000fe"), std::string::npos) << listing.output;
}

TEST(AsmJumps, GotoToALabelNeverPlacedIsStillRefused) {
  for (const Target& target : {kPic18, kEnhanced}) {
    SCOPED_TRACE(target.device);
    const std::string folder = Folder(std::string("undefined_") + target.device);
    std::string output;
    EXPECT_FALSE(Build(target, folder, "void main(void)\n{\n    asm {\n        goto nowhere\n    }\n}\n",
                       &output));
    EXPECT_NE(output.find("main.c("), std::string::npos) << output;
    EXPECT_NE(output.find("error: undefined label 'nowhere'"), std::string::npos) << output;
  }
}

// The goto passes over one increment and lands on the next: v ends at 1.
// Before the label was read as the number 0xA, the jump went elsewhere.
class ForwardLabel : public ::testing::TestWithParam<Target> {};

TEST_P(ForwardLabel, GotoLandsOnTheLabel) {
  const Target target = GetParam();
  const std::string folder = Folder(std::string("forward_") + target.device);
  std::string output;
  ASSERT_TRUE(Build(target, folder,
                    "unsigned char v, done;\n"
                    "void main(void)\n{\n    v = 0;\n    done = 0;\n    asm {\n"
                    "        goto ahead\n        incf _v, 1\n    ahead:\n        incf _v, 1\n    }\n"
                    "    done = 0x5A;\n    while (1)\n        ;\n}\n",
                    &output))
      << output;
  const std::map<std::string, unsigned> equs = EquAddresses(ReadText(folder + "/main.asm"));
  ASSERT_TRUE(equs.count("gbl_v") && equs.count("gbl_done")) << ReadText(folder + "/main.asm");
  const unsigned v = equs.at("gbl_v"), done = equs.at("gbl_done");
  oracle::SimulationResult run = oracle::Simulate(folder + "/main.hex", target.gp_name, 5000, {v, done});
  ASSERT_TRUE(run.ok) << run.error << run.log;
  EXPECT_EQ(run.memory[v], 1u);
  EXPECT_EQ(run.memory[done], 0x5Au);
}

INSTANTIATE_TEST_SUITE_P(Families, ForwardLabel, ::testing::Values(kPic18, kMidRange, kEnhanced),
                         [](const ::testing::TestParamInfo<Target>& info) {
                           return std::string(info.param.device);
                         });

}  // namespace
}  // namespace tarvix
