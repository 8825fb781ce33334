// Result programs run on the user's road: a C source that leaves its result
// bytes in `res` (0x100, or 0x120 in bank 2 of the 14-bit cores) and ends in
// a loop that clears the watchdog is compiled by the C or the C++ compiler
// for PIC18F452, PIC16F877A or PIC16F1825, linked with the core's run-time
// library and run in gpsim; the host builds the same source with the PIC's
// widths (char unsigned 8 bits, int 16, long 32) and its bytes are expected.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/host_reference.h"
#include "support/tool_run.h"

namespace tarvix {
namespace result_bytes {

constexpr unsigned kResultCount = 64;

// A device as -t and as gpsim name it, its core's run-time library, where
// `res` lies and whether the compiler is the PIC12/16 one.
struct Target {
  const char* device;
  const char* gp_name;
  const char* library;
  unsigned results;
  bool fourteen_bit;
};
inline const Target kTargets[] = {
    {"PIC18F452", "p18f452", "libc.pic18.lib", 0x100, false},
    {"PIC16F877A", "p16f877a", "libc.pic16.lib", 0x120, true},
    {"PIC16F1825", "p16f1825", "libc.pic16x.lib", 0x120, true},
};

// The result bytes as the host computes them, built once per program;
// empty when the host build failed (its messages in `error`).
inline const std::vector<unsigned>& HostResults(const std::string& tag, const std::string& stem,
                                                const std::string& source, std::string* error) {
  static std::map<std::string, std::vector<unsigned>> known;
  const std::string key = tag + "/" + stem;
  auto found = known.find(key);
  if (found != known.end()) return found->second;
  std::vector<unsigned>& bytes = known[key];
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, tag + "_host_" + stem + "_" + std::to_string(::getpid()));
  bytes = oracle::HostResultBytes(folder, source, error);
  if (bytes.empty()) {
    known.erase(key);
    static const std::vector<unsigned> none;
    return none;
  }
  return bytes;
}

// The source as the device's user writes it: `res` in bank 2 and the
// watchdog off on the 14-bit cores.
inline std::string TargetSource(const std::string& source, const Target& target) {
  if (!target.fourteen_bit) return source;
  return "#pragma config WDTE = OFF\n" +
         std::regex_replace(source, std::regex("(\\bres\\[64\\]\\s*)@\\s*0x100\\b"), "$1@ 0x120");
}

// The parameters of one run: program stem, compiler ("ardix", "ardix++" or
// "halcyra"),
// index into kTargets, level option ("" for the default level).
using Param = std::tuple<std::string, std::string, int, std::string>;

// Compiles, links and runs `text` (the program `stem`) as `param` says and
// gives its result bytes; `tag` names the test's scratch folders.
// `index_size` 2 compiles and links with 16-bit indexes, against the
// libraries built for them. Empty, with the failure reported, when a step
// fails.
inline std::vector<unsigned> ProgramBytes(const std::string& tag, const std::string& stem,
                                         const std::string& source, const Param& param,
                                         unsigned long cycles = 400000, int index_size = 1) {
  const std::string front = std::get<1>(param);
  const Target& target = kTargets[std::get<2>(param)];
  const std::string level = std::get<3>(param);
  const std::string idx = std::to_string(index_size);
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, tag + "_" + stem + "_" + front + "_" + target.device + level + "_idx" +
                           idx + "_" + std::to_string(::getpid()));
  const std::string text = TargetSource(source, target);
  std::vector<unsigned> bytes;
  EXPECT_NE(text.find(target.fourteen_bit ? "@ 0x120" : "@ 0x100"), std::string::npos) << stem;
  EXPECT_TRUE(platform::WriteFileAtomically(folder + "/main.c", text));
  if (::testing::Test::HasFailure()) return bytes;

  const std::string bin = TARVIX_BIN_DIR;
  const std::string compiler = bin + "/" + front + (target.fourteen_bit ? "_pic16" : "_pic18");
  std::vector<std::string> compile = {compiler, "-t", target.device};
  if (!level.empty()) compile.push_back(level);
  if (index_size != 1) compile.insert(compile.end(), {"-idx", idx});
  compile.push_back("main.c");
  oracle::ToolRun compiled = oracle::RunIn(folder, compile, "compile.txt");
  EXPECT_EQ(compiled.code, 0) << compiled.output;
  if (compiled.code != 0) return bytes;
  std::vector<std::string> link = {bin + "/lintrel_picmicro", "-t", target.device};
  if (index_size != 1) link.insert(link.end(), {"-idx", idx});
  link.insert(link.end(), {"-ld", bin + (index_size != 1 ? "/lib/large/" : "/lib/"),
                           target.library, "main.obj", "-p", "main"});
  if (!level.empty()) link.push_back(level);
  oracle::ToolRun linked = oracle::RunIn(folder, link, "link.txt");
  EXPECT_EQ(linked.code, 0) << linked.output;
  if (linked.code != 0) return bytes;

  std::vector<unsigned> addresses;
  for (unsigned k = 0; k < kResultCount; ++k) addresses.push_back(target.results + k);
  oracle::SimulationResult run =
      oracle::Simulate(folder + "/main.hex", target.gp_name, cycles, addresses);
  EXPECT_TRUE(run.ok) << run.error;
  if (!run.ok) return bytes;
  for (unsigned k = 0; k < kResultCount; ++k) {
    auto byte = run.memory.find(target.results + k);
    bytes.push_back(byte == run.memory.end() ? 0x100u : byte->second);
  }
  return bytes;
}

// Compiles, links and runs `folder_of_programs/stem.c` as `param` says and
// expects the host's bytes; `tag` names the test's scratch folders.
inline void ExpectHostBytes(const std::string& tag, const std::string& folder_of_programs,
                            const Param& param, unsigned long cycles = 400000,
                            int index_size = 1) {
  const std::string stem = std::get<0>(param);
  const std::string source = oracle::ReadText(folder_of_programs + stem + ".c");
  ASSERT_FALSE(source.empty()) << stem;
  std::string error;
  const std::vector<unsigned>& expected = HostResults(tag, stem, source, &error);
  ASSERT_EQ(expected.size(), kResultCount) << "the host build failed: " << error;
  const std::vector<unsigned> bytes = ProgramBytes(tag, stem, source, param, cycles, index_size);
  if (bytes.empty()) return;
  for (unsigned k = 0; k < kResultCount; ++k)
    EXPECT_EQ(bytes[k], expected[k]) << stem << " res[" << k << "]";
}

inline std::string ParamName(const ::testing::TestParamInfo<Param>& info) {
  const std::string& compiler = std::get<1>(info.param);
  std::string front = compiler == "ardix" ? "C" : compiler == "halcyra" ? "Halcyra" : "Cpp";
  std::string level = std::get<3>(info.param).empty() ? "default" : "O0";
  return std::get<0>(info.param) + "_" + front + "_" + kTargets[std::get<2>(info.param)].device +
         "_" + level;
}

}  // namespace result_bytes
}  // namespace tarvix
