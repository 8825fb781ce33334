// Small C programs of tests/programs translated by the real translation and
// code selection, their global code and main run in gpsim: every checked
// global must hold what the same program computes on the host, with int as
// 16 bits (each intermediate lives in a variable of its own width, so host
// C and the PIC agree on the value).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "codegen/harness/gpsim_harness.h"
#include "platform/platform.h"
#include "semantics/translation_test_support.h"
#include "support/gputils_oracle.h"
#include "support/host_reference.h"

namespace tarvix {
namespace ardix {
namespace {

using testing_support::Translate;
using testing_support::TranslateOptions;

const std::string kPrograms = std::string(TARVIX_SOURCE_DIR) + "/tests/programs/";

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ProgramInGpsim : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramInGpsim, GlobalsEqualTheHosts) {
  std::string stem = GetParam();
  std::string source = ReadText(kPrograms + stem + ".c");
  std::vector<std::string> names = oracle::CheckedNames(source);
  ASSERT_FALSE(names.empty()) << stem;
  std::map<std::string, uint64_t> expected =
      oracle::HostValues(oracle::FreshFolder(TARVIX_TEST_TMP, "program_host_" + stem), source, names);
  ASSERT_EQ(expected.size(), names.size()) << "the host build of " << stem << " failed";

  TranslateOptions real;
  real.fake_generator = false;
  auto t = Translate(source, real);
  ASSERT_EQ(t->errors, 0) << t->messages;
  // The unit's global code (initial values) runs first, then main's.
  InstrList body;
  for (const InstrList* code : {&t->global()->code, &t->Function("main")->code})
    for (const SInstr& r : *code)
      if ((r.code < 256 || r.code == INSTR_LABEL) && r.code != INSTR_RETURN) body.push_back(r);
  ExecutionHarness harness(body);
  ASSERT_TRUE(harness.Ok()) << harness.Error();
  MachineState state;
  std::string error;
  ASSERT_TRUE(harness.RunOnGpsim(oracle::FreshFolder(TARVIX_TEST_TMP, "program_" + stem), &state,
                                 &error))
      << error;
  for (const std::string& name : names) {
    CVar* var = t->Var(name);
    ASSERT_NE(var, nullptr) << name;
    unsigned bytes = (var->GetBitSize() + 7) / 8;
    uint64_t mask = bytes >= 8 ? ~0ULL : (1ULL << (8 * bytes)) - 1;
    EXPECT_EQ(harness.Value(state, var->id) & mask, expected[name]) << stem << ": " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramInGpsim, ::testing::Values("bytes", "words", "loops", "control", "initialisers"));

}  // namespace
}  // namespace ardix
}  // namespace tarvix
