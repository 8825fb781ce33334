// The road of the large-function programs: built for the PIC18F452 by the
// real halcyra_pic18, linked by lintrel_picmicro and run in gpsim until
// `done` (0x5F0) is set, with their results in r[] from 0x300.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace halcyra {

// Fills `results` with r[0 .. count) of main.c's run; a failure on the way
// is reported and leaves it short.
inline void RunLinkedProgram(const std::string& name, const char* level, const std::string& text,
                             size_t count, std::vector<unsigned>* results) {
  const std::string bin = TARVIX_BIN_DIR;
  results->clear();
  const std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, name);
  platform::WriteFileAtomically(folder + "/main.c", text);
  const oracle::ToolRun compiled =
      oracle::RunIn(folder, {bin + "/halcyra_pic18", "-t", "PIC18F452", level, "main.c"});
  ASSERT_EQ(compiled.code, 0) << name << "\n" << compiled.output;
  const oracle::ToolRun linked = oracle::LinkProgram(bin, folder, {"main.obj"}, "PIC18F452");
  ASSERT_EQ(linked.code, 0) << name << "\n" << linked.output;
  std::vector<unsigned> addresses{0x5F0};
  for (size_t c = 0; c < count; ++c) addresses.push_back(0x300 + unsigned(c));
  const oracle::SimulationResult run =
      oracle::Simulate(folder + "/main.hex", "p18f452", 4000000, addresses);
  ASSERT_TRUE(run.ok) << name << ": " << run.error;
  ASSERT_EQ(run.memory.at(0x5F0), 1u) << name << ": the program did not finish";
  for (size_t c = 0; c < count; ++c) results->push_back(run.memory.at(0x300 + unsigned(c)));
}

}  // namespace halcyra
}  // namespace tarvix
