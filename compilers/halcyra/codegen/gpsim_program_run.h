// The road of a Halcyra program in the gpsim tests: main.c in a folder,
// compiled for one core at one level, linked by lintrel_picmicro with the
// core's run-time library and run in gpsim.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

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

}  // namespace halcyra
}  // namespace tarvix
