// The road of a Halcyra program in the gpsim tests: main.c in a folder,
// compiled for one core at one level, linked by lintrel_picmicro with the
// core's run-time library and run in gpsim.
#pragma once

#include <string>
#include <vector>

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

}  // namespace halcyra
}  // namespace tarvix
