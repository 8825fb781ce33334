// Banks that reach other banks' RAM again, as the generated descriptions give
// them to the simulator: a byte written at a mirror address is the byte at
// the address it mirrors, as gpsim (and the device) has it.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "core/sim_exports.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"

using namespace tarvix;

namespace {

// libemulon14x.so, the simulator of the 14-bit cores, through its exports.
class Simulator {
 public:
  bool Start(const std::string& tgx_path) {
    if (!lib_.Open(std::string(TARVIX_BIN_DIR) + "/libemulon14x.so")) return false;
    init_ = lib_.Function<decltype(&::SimDLLInit)>("SimDLLInit");
    cleanup_ = lib_.Function<decltype(&::SimDLLCleanup)>("SimDLLCleanup");
    auto set_target = lib_.Function<decltype(&::SimSetTarget)>("SimSetTarget");
    set_reg = lib_.Function<decltype(&::SimSetReg)>("SimSetReg");
    get_reg = lib_.Function<decltype(&::SimGetReg)>("SimGetReg");
    if (!init_ || !cleanup_ || !set_target || !set_reg || !get_reg) return false;
    void* proc = nullptr;
    void* context = nullptr;
    if (init_(&proc, &context) != 0) return false;
    loop_ = std::thread([proc, context] { reinterpret_cast<SimLoopProc>(proc)(context); });
    return set_target(tgx_path.c_str()) == 0;
  }
  ~Simulator() {
    if (cleanup_) cleanup_();
    if (loop_.joinable()) loop_.join();
  }
  unsigned Read(int address) {
    unsigned char value = 0;
    get_reg(address, &value);
    return value;
  }

  decltype(&::SimSetReg) set_reg = nullptr;
  decltype(&::SimGetReg) get_reg = nullptr;

 private:
  platform::SharedLibrary lib_;
  decltype(&::SimDLLInit) init_ = nullptr;
  decltype(&::SimDLLCleanup) cleanup_ = nullptr;
  std::thread loop_;
};

// Clears 0x20 and 0xA0, then writes 0x5A through bank 2 and 0xA5 through
// bank 3 at offset 0x20.
std::string MirrorProgram(const std::string& device) {
  return "  list p=" + device + "\n  #include <p" + device + ".inc>\n  errorlevel -302\n"
         "  org 0\n"
         "  clrf 0x20\n"
         "  bsf STATUS, RP0\n"
         "  clrf 0x20\n"
         "  bcf STATUS, RP0\n"
         "  bsf STATUS, RP1\n"
         "  movlw 0x5A\n"
         "  movwf 0x20\n"
         "  bsf STATUS, RP0\n"
         "  movlw 0xA5\n"
         "  movwf 0x20\n"
         "  clrf STATUS\n"
         "done:\n"
         "  goto done\n"
         "  end\n";
}

// The bytes gpsim holds at the addresses after the program has run.
std::vector<unsigned> GpsimBytes(const std::string& dir, const std::string& device,
                                 const std::vector<unsigned>& addresses) {
  std::string script = "break c 40\nrun\n";
  for (unsigned a : addresses) script += "reg(" + std::to_string(a) + ")\n";
  script += "quit\n";
  EXPECT_TRUE(platform::WriteFileAtomically(dir + "/read.stc", script));
  platform::ProcessOptions options;
  options.search_path = true;
  options.working_folder = dir;
  options.stdout_path = dir + "/gpsim.out";
  options.stderr_path = dir + "/gpsim.err";
  platform::RunProgram({"gpsim", "-i", "-p", "p" + device, "-c", dir + "/read.stc",
                        dir + "/prog.hex"},
                       60000, options);
  std::string out;
  platform::ReadWholeFile(options.stdout_path, &out);
  // "REG020[FIXME-ui.cc($20)] = $5a = 0b01011010", in the order asked.
  static const std::regex value_re(R"(\] = \$([0-9a-fA-F]+))");
  std::vector<unsigned> values;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), value_re);
       it != std::sregex_iterator(); ++it)
    values.push_back(static_cast<unsigned>(std::stoul((*it)[1], nullptr, 16)));
  EXPECT_EQ(values.size(), addresses.size()) << out;
  return values;
}

}  // namespace

// On the PIC16F818 both banks reach bank 0 again, on the PIC16F73 bank 3
// reaches bank 1.
TEST(RamMirrors, AWriteAtTheMirrorShowsAtTheBaseAddressAsInGpsim) {
  struct Case {
    const char* device;
    unsigned at_20, at_a0;
  } cases[] = {{"16f818", 0xA5, 0x00}, {"16f73", 0x5A, 0xA5}};
  for (const Case& c : cases) {
    std::string device = c.device;
    std::string dir = oracle::FreshFolder(TARVIX_TEST_TMP, "ram-mirror-" + device);
    oracle::ToolResult assembled = oracle::Assemble(dir, "prog", "p" + device, MirrorProgram(device));
    ASSERT_TRUE(assembled.ok) << assembled.error;
    std::vector<unsigned> gpsim = GpsimBytes(dir, device, {0x20, 0xA0});
    ASSERT_EQ(gpsim.size(), 2u);
    EXPECT_EQ(gpsim[0], c.at_20) << device;
    EXPECT_EQ(gpsim[1], c.at_a0) << device;

    std::string upper = "PIC" + device;
    for (auto& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    Simulator ours;
    ASSERT_TRUE(ours.Start(std::string(TARVIX_BIN_DIR) + "/config/" + upper + ".tgx")) << upper;
    ours.set_reg(0x20, 0);
    ours.set_reg(0xA0, 0);
    ours.set_reg(0x120, 0x5A);
    ours.set_reg(0x1A0, 0xA5);
    EXPECT_EQ(ours.Read(0x20), gpsim[0]) << upper;
    EXPECT_EQ(ours.Read(0xA0), gpsim[1]) << upper;
  }
}
