// The road of a Halcyra program in the gpsim tests: main.c in a folder,
// compiled for one core at one level, linked by lintrel_picmicro with the
// core's run-time library and run in gpsim.
#pragma once

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace halcyra {

// `Target` names compiler, flags (before the target), device, library and
// processor (gpsim's name). `level` is "" for the default level. Empty when
// the program ran to its cycle count; else the step that failed and its
// output. `run` holds the bytes at `addresses`.
template <class Target>
std::string CompileLinkAndRun(const Target& target, const std::string& folder, const char* level,
                              unsigned long cycles, const std::vector<unsigned>& addresses,
                              oracle::SimulationResult* run) {
  const std::string bin = TARVIX_BIN_DIR;
  std::vector<std::string> compile{bin + "/" + target.compiler};
  compile.insert(compile.end(), target.flags.begin(), target.flags.end());
  compile.insert(compile.end(), {"-t", target.device});
  if (*level) compile.push_back(level);
  compile.push_back("main.c");
  const oracle::ToolRun compiled = oracle::RunIn(folder, compile);
  if (compiled.code != 0) return "compile failed\n" + compiled.output;
  const oracle::ToolRun linked =
      oracle::LinkProgram(bin, folder, {target.library, "main.obj"}, target.device);
  if (linked.code != 0) return "link failed\n" + linked.output;
  *run = oracle::Simulate(folder + "/main.hex", target.processor, cycles, addresses);
  return run->ok ? std::string() : run->error;
}

// The numbers the host's C program `text` prints, built as host.c in
// `folder` by the host's compiler and run; `error` says why there are none.
inline std::vector<unsigned> HostProgramNumbers(const std::string& folder, const std::string& text,
                                                std::string* error) {
  platform::WriteFileAtomically(folder + "/host.c", text);
  return oracle::HostNumbers(folder, {"/usr/bin/cc", "-std=c99", "-w", "-o", "host", "host.c"},
                             error);
}

// A core whose programs leave many results in banks of their own, away
// from the operands and the compiler's temporaries.
struct SBankedTarget {
  const char* name;
  const char* compiler;
  const char* device;
  const char* processor;  // gpsim's name
  const char* library;    // the core's run-time library
  std::vector<std::pair<unsigned, unsigned>> banks;  // where results go: [first, end)
  unsigned done;
  std::vector<std::string> flags;  // the compiler's, before the target
  const char* prelude;
};

// The watchdog would reset the enhanced-core program before it ends.
inline const std::vector<SBankedTarget>& BankedTargets() {
  static const std::vector<SBankedTarget> targets = {
      {"PIC18", "halcyra_pic18", "PIC18F452", "p18f452", "libc.pic18.lib",
       {{0x300, 0x400}, {0x400, 0x500}, {0x500, 0x5F0}}, 0x5F0, {}, ""},
      {"PIC16", "halcyra_pic16", "PIC16F877A", "p16f877a", "libc.pic16.lib",
       {{0x120, 0x170}, {0x190, 0x1EF}}, 0x1EF, {}, ""},
      {"PIC16x", "halcyra_pic16", "PIC16F1825", "p16f1825", "libc.pic16x.lib",
       {{0x120, 0x170}, {0x1A0, 0x1EF}}, 0x1EF, {"-16x"}, "#pragma config WDTE = OFF\n"},
  };
  return targets;
}

// The address of each of `count` results of `size` bytes, none across two
// banks, at most as many as the banks hold.
inline std::vector<unsigned> ResultSlots(const SBankedTarget& target, size_t count, unsigned size) {
  std::vector<unsigned> slots;
  for (const auto& bank : target.banks)
    for (unsigned at = bank.first; at + size <= bank.second && slots.size() < count; at += size)
      slots.push_back(at);
  return slots;
}

inline void PrintTo(const SBankedTarget& target, std::ostream* out) { *out << target.device; }

// A test's name for each core: PIC18, PIC16, PIC16x.
inline std::string BankedTargetName(const ::testing::TestParamInfo<SBankedTarget>& info) {
  return info.param.name;
}

// A table of C expressions: each as the user writes it (`pic`) and as the
// host works it out at the PIC widths (`host`).
struct SExpressionCase {
  const char* pic;
  const char* host;
};

// The four bytes, low first, of each case's value on the host, whose
// program declares `declarations` and runs `set_up` first.
inline std::vector<unsigned> HostCaseBytes(const std::string& stem,
                                           const std::string& declarations,
                                           const std::string& set_up,
                                           const std::vector<SExpressionCase>& cases) {
  const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, stem + "_host");
  std::ostringstream text;
  text << "#include <stdio.h>\n#include <stdint.h>\n" << declarations << "int main(void) {\n"
       << set_up;
  for (const SExpressionCase& c : cases)
    text << "  { int32_t w = " << c.host << "; unsigned i;\n"
         << "    for (i = 0; i < 4; ++i) printf(\"%u \", (unsigned)((uint32_t)w >> (8 * i)) & 0xFF); }\n";
  text << "  return 0;\n}\n";
  std::string error;
  std::vector<unsigned> bytes = HostProgramNumbers(folder, text.str(), &error);
  EXPECT_TRUE(error.empty()) << error;
  return bytes;
}

// `text` as main.c, run at -O0 and at the default level: the `size` bytes
// at each of `slots` must be the host's `expected` bytes of that slot's
// case, which `describe(k)` names for slot k.
template <class Describe>
void ExpectSlotBytes(const SBankedTarget& target, const std::string& stem, const std::string& text,
                     const std::vector<unsigned>& slots, unsigned size,
                     const std::vector<unsigned>& expected, Describe describe) {
  ASSERT_EQ(expected.size(), size * slots.size());
  for (const char* level : {"-O0", ""}) {
    const std::string name = stem + "_" + (*level ? level + 1 : "default");
    const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, name);
    platform::WriteFileAtomically(folder + "/main.c", text);
    std::vector<unsigned> addresses{target.done};
    for (unsigned slot : slots)
      for (unsigned i = 0; i < size; ++i) addresses.push_back(slot + i);
    oracle::SimulationResult run;
    const std::string failed = CompileLinkAndRun(target, folder, level, 2000000, addresses, &run);
    ASSERT_TRUE(failed.empty()) << name << ": " << failed;
    ASSERT_EQ(run.memory[target.done], 1u) << name << ": the program did not finish";
    for (size_t k = 0; k < slots.size(); ++k) {
      std::vector<unsigned> got;
      for (unsigned i = 0; i < size; ++i) got.push_back(run.memory[slots[k] + i]);
      const std::vector<unsigned> want(expected.begin() + size * k,
                                       expected.begin() + size * (k + 1));
      EXPECT_EQ(got, want) << name << ": " << describe(k);
    }
  }
}

// Each case's value stored in a long at a result slot of the target, in as
// many programs as the slots need, at -O0 and the default level, against
// the host's bytes. `statements(k, w)` is case k's code, which leaves its
// value in the long named `w`.
template <class Statements>
void ExpectCaseLongs(const SBankedTarget& target, const std::string& stem,
                     const std::string& declarations, const std::string& set_up,
                     const std::vector<SExpressionCase>& cases,
                     const std::vector<unsigned>& expected, Statements statements) {
  const size_t count = cases.size();
  ASSERT_EQ(expected.size(), 4 * count);
  const size_t per_program = ResultSlots(target, count, 4).size();
  for (size_t first = 0; first < count; first += per_program) {
    const size_t last = std::min(count, first + per_program);
    const std::vector<unsigned> slots = ResultSlots(target, last - first, 4);
    std::ostringstream text;
    text << target.prelude << declarations;
    for (size_t k = first; k < last; ++k)
      text << "long w" << k << " @ 0x" << std::hex << slots[k - first] << std::dec << ";\n";
    text << "unsigned char done @ 0x" << std::hex << target.done << std::dec << ";\n"
         << "void main(void) {\n" << set_up;
    for (size_t k = first; k < last; ++k) text << statements(k, "w" + std::to_string(k));
    text << "  done = 1;\n  while (1) {\n  }\n}\n";
    ExpectSlotBytes(target, stem + "_" + target.name + "_" + std::to_string(first), text.str(),
                    slots, 4,
                    std::vector<unsigned>(expected.begin() + 4 * first,
                                          expected.begin() + 4 * last),
                    [&](size_t k) { return cases[first + k].pic; });
  }
}

}  // namespace halcyra
}  // namespace tarvix
