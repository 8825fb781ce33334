// Small C programs of tests/programs translated by the real translation and
// code selection, their main run in gpsim: every checked global must hold
// what the same program computes on the host, with int as 16 bits (each
// intermediate lives in a variable of its own width, so host C and the PIC
// agree on the value).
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

// The names after "check:" in the program's opening comment.
std::vector<std::string> CheckedNames(const std::string& source) {
  std::vector<std::string> names;
  size_t at = source.find("check:");
  if (at == std::string::npos) return names;
  std::istringstream words(source.substr(at + 6, source.find("*/", at) - at - 6));
  for (std::string word; words >> word;) names.push_back(word);
  return names;
}

// The checked globals' values as the host computes them, little-endian
// over each variable's own bytes.
std::map<std::string, uint64_t> HostValues(const std::string& stem, const std::string& source,
                                           const std::vector<std::string>& names) {
  std::string folder = oracle::FreshFolder(TARVIX_TEST_TMP, "program_host_" + stem);
  std::string driver = "#define int short\n#define main program_main\n" + source +
                       "\n#undef int\n#undef main\n#include <stdio.h>\n"
                       "static void put(const char* n, const void* p, unsigned size) {\n"
                       "  unsigned long long v = 0;\n"
                       "  for (unsigned i = size; i-- > 0;) v = v << 8 | ((const unsigned char*)p)[i];\n"
                       "  printf(\"%s %llu\\n\", n, v);\n}\n"
                       "int main(void) {\n  program_main();\n";
  for (const std::string& name : names)
    driver += "  put(\"" + name + "\", &" + name + ", sizeof " + name + ");\n";
  driver += "  return 0;\n}\n";
  std::ofstream(folder + "/host.c") << driver;
  std::map<std::string, uint64_t> values;
  platform::ProcessResult built = platform::RunProgram(
      {"/usr/bin/cc", "-w", "-o", folder + "/host", folder + "/host.c"}, 60000);
  if (built.exit_code != 0) return values;
  platform::ProcessOptions options;
  options.stdout_path = folder + "/host.txt";
  platform::RunProgram({folder + "/host"}, 10000, options);
  std::istringstream out(ReadText(options.stdout_path));
  std::string name;
  for (uint64_t value; out >> name >> value;) values[name] = value;
  return values;
}

// The arithmetic routines as the run-time library's header declares them;
// the harness answers their calls with its own gpasm routines.
const char kRoutineDeclarations[] =
    "unsigned char __mul_8_8(unsigned char a, unsigned char b);\n"
    "unsigned int __mul_16_16(unsigned int a, unsigned int b);\n"
    "unsigned long __mul_32_32(unsigned long a, unsigned long b);\n"
    "unsigned char __div_8_8(unsigned char a, unsigned char b);\n"
    "unsigned int __div_16_16(unsigned int a, unsigned int b);\n"
    "unsigned long __div_32_32(unsigned long a, unsigned long b);\n"
    "unsigned char __rem_8_8(unsigned char a, unsigned char b);\n"
    "unsigned int __rem_16_16(unsigned int a, unsigned int b);\n"
    "unsigned long __rem_32_32(unsigned long a, unsigned long b);\n";

class ProgramInGpsim : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramInGpsim, GlobalsEqualTheHosts) {
  std::string stem = GetParam();
  std::string source = ReadText(kPrograms + stem + ".c");
  std::vector<std::string> names = CheckedNames(source);
  ASSERT_FALSE(names.empty()) << stem;
  std::map<std::string, uint64_t> expected = HostValues(stem, source, names);
  ASSERT_EQ(expected.size(), names.size()) << "the host build of " << stem << " failed";

  TranslateOptions real;
  real.fake_generator = false;
  auto t = Translate(kRoutineDeclarations + source, real);
  ASSERT_EQ(t->errors, 0) << t->messages;
  InstrList body;
  for (const SInstr& r : t->Function("main")->code)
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
    // A host long is wider than the PIC's: its bytes beyond the variable's are cut.
    EXPECT_EQ(harness.Value(state, var->id) & mask, expected[name] & mask)
        << stem << ": " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramInGpsim, ::testing::Values("bytes", "words", "loops", "muldiv"));

}  // namespace
}  // namespace ardix
}  // namespace tarvix
