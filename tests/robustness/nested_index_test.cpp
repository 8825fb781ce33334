// An index inside an index inside an index...: each level is translated
// once, so a chain as deep as a user's table walk ever is compiles at once
// and reads the right element. The chains are generated here; a compiler
// that translated each inner index again per level would need 2^depth
// translations and run out of the tool's time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <tuple>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/result_bytes.h"
#include "support/tool_run.h"

namespace tarvix {
namespace {

constexpr int kDepth = 30;

// a[a[...a[0]...]] `depth` levels deep, with `open` and `close` around each
// index (C's brackets or BASIC's parentheses).
std::string Chain(int depth, const std::string& open, const std::string& close) {
  std::string text = "0";
  for (int k = 0; k < depth; ++k) text = "a" + open + text + close;
  return text;
}

// a = {1, 2, 3, 0}: a chain of depth d reads d % 4.
std::string CSource() {
  return "#include <system.h>\n"
         "unsigned char res[64] @ 0x100;\n"
         "unsigned char a[4] = {1, 2, 3, 0};\n"
         "unsigned char b[4];\n"
         "void main(void)\n{\n"
         "    res[0] = " + Chain(kDepth, "[", "]") + ";\n"
         "    res[1] = " + Chain(kDepth + 1, "[", "]") + " + 1;\n"
         "    b[" + Chain(kDepth + 3, "[", "]") + "] = 7;\n"
         "    res[2] = b[3];\n"
         "    res[3] = b[0];\n"
         "    while (1) {\n        asm clrwdt\n    }\n}\n";
}

class NestedIndexC : public ::testing::TestWithParam<result_bytes::Param> {};

TEST_P(NestedIndexC, ReadsAndWritesTheChainsElement) {
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, "nested_index_src_" + std::to_string(::getpid()));
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/nested_index.c", CSource()));
  result_bytes::ExpectHostBytes("nested_index", folder + "/", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Chains, NestedIndexC,
    ::testing::Combine(::testing::Values(std::string("nested_index")),
                       ::testing::Values(std::string("ardix"), std::string("ardix++")),
                       ::testing::Values(0, 1, 2), ::testing::Values(std::string(""),
                                                                     std::string("-O0"))),
    result_bytes::ParamName);

struct BasicTarget {
  const char* compiler;
  const char* device;
  const char* gp_name;
  const char* library;
  unsigned results;
};

class NestedIndexBasic : public ::testing::TestWithParam<BasicTarget> {};

TEST_P(NestedIndexBasic, ReadsTheChainsElement) {
  const BasicTarget& target = GetParam();
  const bool fourteen_bit = target.results != 0x100;
  const std::string source =
      std::string(fourteen_bit ? "#pragma config WDTE = OFF\n" : "") +
      "#include \"zorbel.bas\"\n"
      "Dim res(4) @ " + std::to_string(target.results) + " As Byte\n"
      "Dim a(4) As Byte\n"
      "Sub main()\n"
      "  a(0) = 1\n  a(1) = 2\n  a(2) = 3\n  a(3) = 0\n"
      "  res(0) = " + Chain(kDepth, "(", ")") + "\n"
      "  res(1) = " + Chain(kDepth + 1, "(", ")") + "\n"
      "  Do While 1\n  Loop\n"
      "End Sub\n";
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, std::string("nested_index_") + target.device + "_" +
                           std::to_string(::getpid()));
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/main.bas", source));
  const std::string bin = TARVIX_BIN_DIR;
  oracle::ToolRun compiled =
      oracle::RunIn(folder, {bin + "/" + target.compiler, "-t", target.device, "main.bas"},
                    "compile.txt");
  ASSERT_EQ(compiled.code, 0) << compiled.output;
  oracle::ToolRun linked = oracle::RunIn(
      folder, {bin + "/lintrel_picmicro", "-t", target.device, "-ld", bin + "/lib/",
               target.library, "main.obj", "-p", "main"},
      "link.txt");
  ASSERT_EQ(linked.code, 0) << linked.output;
  oracle::SimulationResult run = oracle::Simulate(folder + "/main.hex", target.gp_name, 200000,
                                                  {target.results, target.results + 1});
  ASSERT_TRUE(run.ok) << run.error;
  EXPECT_EQ(run.memory[target.results], unsigned(kDepth % 4));
  EXPECT_EQ(run.memory[target.results + 1], unsigned((kDepth + 1) % 4));
}

void PrintTo(const BasicTarget& target, std::ostream* out) { *out << target.device; }

INSTANTIATE_TEST_SUITE_P(
    Chains, NestedIndexBasic,
    ::testing::Values(BasicTarget{"zorbel_pic18", "PIC18F452", "p18f452", "libc.pic18.lib", 0x100},
                      BasicTarget{"zorbel_pic16", "PIC16F877A", "p16f877a", "libc.pic16.lib",
                                  0x120}),
    [](const ::testing::TestParamInfo<BasicTarget>& info) {
      return std::string(info.param.device);
    });

}  // namespace
}  // namespace tarvix
