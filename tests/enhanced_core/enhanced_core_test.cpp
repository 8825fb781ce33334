// The enhanced 14-bit devices of the device map through ardix_pic16,
// ardix++_pic16 and zorbel_pic16: the device header that the system header
// brings declares bits of registers up in bank 31 (a bit address is
// byte * 8 + bit, far past the linear range's 0x2000 though its byte is
// banked), and such bits read and write in gpsim.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace {

using oracle::ReadText;
using oracle::RunIn;
using oracle::ToolRun;

const std::string kBin = TARVIX_BIN_DIR;

std::string Folder(const std::string& name) {
  return oracle::FreshFolder(TARVIX_TEST_TMP, "enhanced_core_" + name + "_" + std::to_string(::getpid()));
}

// The devices of the map whose target description names the enhanced
// instruction set.
std::vector<std::string> EnhancedDevices() {
  std::vector<std::string> devices;
  std::ifstream map(kBin + "/config/map.txt");
  static const std::regex line(R"re(^\s*(\S+)\s+"([^"]+)")re");
  for (std::string text; std::getline(map, text);) {
    std::smatch m;
    if (!std::regex_search(text, m, line)) continue;
    if (ReadText(kBin + "/config/" + m[2].str()).find("InstructionSet = PIC16_EXT;") !=
        std::string::npos)
      devices.push_back(m[1]);
  }
  return devices;
}

struct Compiler {
  const char* name;
  const char* extension;
  const char* source;
};

// Zorbel has no device header: its own header and bits it places itself
// at the same kind of address stand for it.
const Compiler kCompilers[] = {
    {"ardix_pic16", "c", "#include <system.h>\nvoid main(void)\n{\n    while (1)\n        ;\n}\n"},
    {"ardix++_pic16", "cpp", "#include <system.h>\nvoid main(void)\n{\n    while (1)\n        ;\n}\n"},
    {"zorbel_pic16", "bas",
     "#include \"zorbel.bas\"\nDim t4 @ $417.0 As Bit\nDim shadow @ $FE4.0 As Bit\n"
     "Sub main()\n    t4 = 1\n    shadow = t4\nEnd Sub\n"},
};

void PrintTo(const Compiler& compiler, std::ostream* out) { *out << compiler.name; }

class EveryEnhancedDevice : public ::testing::TestWithParam<Compiler> {};

TEST_P(EveryEnhancedDevice, CompilesWithTheSystemHeader) {
  const Compiler compiler = GetParam();
  const std::vector<std::string> devices = EnhancedDevices();
  // PIC16F1825, PIC16F1823, PIC16F1709 and PIC16F1827 have bits at 0x400
  // and above; the map holds far more.
  ASSERT_GT(devices.size(), 20u);
  for (const char* known : {"PIC16F1825", "PIC16F1823", "PIC16F1709", "PIC16F1827"})
    EXPECT_NE(std::find(devices.begin(), devices.end(), known), devices.end()) << known;
  const std::string folder = Folder(std::string(compiler.extension) + "_all");
  const std::string file = std::string("main.") + compiler.extension;
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/" + file, compiler.source));
  for (const std::string& device : devices) {
    ToolRun compiled = RunIn(folder, {kBin + "/" + compiler.name, "-t", device, file});
    EXPECT_EQ(compiled.code, 0) << compiler.name << " " << device << "\n" << compiled.output;
    EXPECT_EQ(compiled.output.find("error"), std::string::npos)
        << compiler.name << " " << device << "\n" << compiled.output;
  }
}

INSTANTIATE_TEST_SUITE_P(Compilers, EveryEnhancedDevice, ::testing::ValuesIn(kCompilers),
                         [](const ::testing::TestParamInfo<Compiler>& info) {
                           return std::string(info.param.extension);
                         });

// The launcher that picks the compiler by the source's extension takes the
// same road.
TEST(EnhancedCoreLauncher, CompilesWithTheSystemHeader) {
  const std::string folder = Folder("farstart");
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/main.c", kCompilers[0].source));
  ToolRun compiled = RunIn(folder, {kBin + "/farstart", "-t", "PIC16F1825", "main.c"});
  EXPECT_EQ(compiled.code, 0) << compiled.output;
  EXPECT_EQ(compiled.output.find("error"), std::string::npos) << compiled.output;
  EXPECT_TRUE(platform::FileExists(folder + "/main.obj")) << compiled.output;
}

// T4CON (0x417, bank 8) and STATUS_SHAD (0xFE4, bank 31) through their
// bits as the header declares them: set and cleared, then read back
// whole and as a condition. The results lie in bank 2's general bytes.
const char kHighBits[] =
    "#pragma config WDTE = OFF\n"
    "#include <system.h>\n"
    "unsigned char res[6] @ 0x120;\n"
    "void main(void)\n{\n"
    "    T4CON = 0;\n    T4CKPS0 = 1;\n    res[0] = T4CON;\n"
    "    T4CKPS1 = 1;\n    T4CKPS0 = 0;\n    res[1] = T4CON;\n"
    "    res[2] = 0;\n    if (T4CKPS1)\n        res[2] = 0x5A;\n"
    "    STATUS_SHAD = 0;\n    C_SHAD = 1;\n    Z_SHAD = 1;\n    res[3] = STATUS_SHAD;\n"
    "    Z_SHAD = 0;\n    res[4] = 0;\n    if (C_SHAD)\n        res[4] = 0xA5;\n"
    "    res[5] = STATUS_SHAD;\n"
    "    while (1)\n        ;\n}\n";

TEST(EnhancedCoreBits, RegistersAboveTheFirstBanksReadAndWriteInGpsim) {
  for (const char* compiler : {"ardix_pic16", "ardix++_pic16"}) {
    SCOPED_TRACE(compiler);
    const bool cpp = std::string(compiler) == "ardix++_pic16";
    const std::string folder = Folder(cpp ? "bits_cpp" : "bits_c");
    const std::string file = cpp ? "main.cpp" : "main.c";
    ASSERT_TRUE(platform::WriteFileAtomically(folder + "/" + file, kHighBits));
    ToolRun compiled = RunIn(folder, {kBin + "/" + compiler, "-t", "PIC16F1825", file});
    ASSERT_EQ(compiled.code, 0) << compiled.output;
    ToolRun linked = RunIn(folder, {kBin + "/lintrel_picmicro", "-t", "PIC16F1825", "-ld", kBin + "/lib",
                                    "libc.pic16x.lib", "main.obj", "-p", "main"});
    ASSERT_EQ(linked.code, 0) << linked.output;
    oracle::SimulationResult run = oracle::Simulate(folder + "/main.hex", "p16f1825", 2000,
                                                    {0x120, 0x121, 0x122, 0x123, 0x124, 0x125});
    ASSERT_TRUE(run.ok) << run.error << run.log;
    const unsigned expected[] = {0x01, 0x02, 0x5A, 0x05, 0xA5, 0x01};
    for (unsigned k = 0; k < 6; ++k)
      EXPECT_EQ(run.memory[0x120 + k], expected[k]) << "res[" << k << "]";
  }
}

}  // namespace
}  // namespace tarvix
