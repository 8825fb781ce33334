// Calls nested inside calls, f(f(...f(1)...)), generated deep: each level
// opens a scope inside the one before, so what a level asks of its
// enclosing scopes (their depth, their function, the method's class, a
// member hidden or not) must come out as at the top. The chains run in
// gpsim against the host's values, as plain functions and as a method
// calling a method of its class around one of its members, and as
// overloads whose choice at each level turns on the cast around the level
// below, in one argument and in two of one call.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/result_bytes.h"

namespace tarvix {
namespace {

constexpr int kDepth = 40;

// `name`(`name`(...`name`(inner)...)), `depth` calls deep.
std::string Chain(int depth, const std::string& name, const std::string& inner) {
  std::string text = inner;
  for (int k = 0; k < depth; ++k) text = name + "(" + text + ")";
  return text;
}

const char kProgramEnd[] = "    while (1) {\n        asm clrwdt\n    }\n}\n";

std::string FunctionSource() {
  return "#include <system.h>\n"
         "unsigned char res[64] @ 0x100;\n"
         "int f(int v) { return v + 3; }\n"
         "unsigned char g(unsigned char v, unsigned char w) { return v * 3 + w; }\n"
         "void main(void)\n{\n"
         "    int r = " + Chain(kDepth, "f", "1") + ";\n"
         "    res[0] = r;\n"
         "    res[1] = r >> 8;\n"
         "    res[2] = g(" + Chain(kDepth, "f", "2") + ", 5);\n" + kProgramEnd;
}

// The innermost argument is the member itself, and a local of the walk
// hides a member of its name.
std::string MethodSource() {
  return "#include <system.h>\n"
         "unsigned char res[64] @ 0x100;\n"
         "class C {\npublic:\n"
         "    unsigned char base;\n"
         "    unsigned char hidden;\n"
         "    unsigned char step(unsigned char v) { return v + base; }\n"
         "    unsigned char walk()\n    {\n"
         "        unsigned char hidden = 2;\n"
         "        return " + Chain(kDepth, "step", "base + hidden") + ";\n"
         "    }\n};\n"
         "C c;\n"
         "void main(void)\n{\n"
         "    c.base = 3;\n"
         "    c.hidden = 100;\n"
         "    res[0] = c.walk();\n"
         "    res[1] = c.hidden;\n" + kProgramEnd;
}

// `name`(cast(`name`(cast(...)))) with the casts taken in turn from `casts`.
std::string CastChain(int depth, const std::string& name, const std::string& inner,
                      const std::vector<std::string>& casts) {
  std::string text = inner;
  for (int k = 0; k < depth; ++k) text = name + "(" + casts[size_t(k) % casts.size()] + text + ")";
  return text;
}

std::string OverloadSource() {
  const std::vector<std::string> casts = {"(unsigned char)", "", "(unsigned int)", "(int)"};
  return "#include <system.h>\n"
         "unsigned char res[64] @ 0x100;\n"
         "int h(int v) { return v + 3; }\n"
         "unsigned char h(unsigned char v) { return v * 3 + 1; }\n"
         "unsigned int h(unsigned int v) { return v - 7; }\n"
         "int two(int a, unsigned char b) { return a * 2 + b; }\n"
         "void main(void)\n{\n"
         "    unsigned char x = 4;\n"
         "    unsigned int u = " + CastChain(kDepth, "h", "x", casts) + ";\n"
         "    res[0] = u;\n"
         "    res[1] = u >> 8;\n"
         "    int t = two(" + CastChain(kDepth / 2, "h", "1", casts) + ", h((unsigned char)" +
         CastChain(kDepth / 2, "h", "x", casts) + "));\n"
         "    res[2] = t;\n"
         "    res[3] = t >> 8;\n" + kProgramEnd;
}

class NestedCalls : public ::testing::TestWithParam<result_bytes::Param> {};

TEST_P(NestedCalls, ChainsGiveTheHostsValues) {
  const std::string stem = std::get<0>(GetParam());
  const std::string folder = oracle::FreshFolder(
      TARVIX_TEST_TMP, "nested_calls_src_" + std::to_string(::getpid()));
  ASSERT_TRUE(platform::WriteFileAtomically(
      folder + "/" + stem + ".c", stem == "nested_calls"          ? FunctionSource()
                                  : stem == "nested_method_calls" ? MethodSource()
                                                                  : OverloadSource()));
  result_bytes::ExpectHostBytes("nested_calls", folder + "/", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Functions, NestedCalls,
    ::testing::Combine(::testing::Values(std::string("nested_calls")),
                       ::testing::Values(std::string("ardix"), std::string("ardix++")),
                       ::testing::Values(0, 1, 2),
                       ::testing::Values(std::string(""), std::string("-O0"))),
    result_bytes::ParamName);

INSTANTIATE_TEST_SUITE_P(
    Methods, NestedCalls,
    ::testing::Combine(::testing::Values(std::string("nested_method_calls")),
                       ::testing::Values(std::string("ardix++")), ::testing::Values(0, 1, 2),
                       ::testing::Values(std::string(""), std::string("-O0"))),
    result_bytes::ParamName);

INSTANTIATE_TEST_SUITE_P(
    Overloads, NestedCalls,
    ::testing::Combine(::testing::Values(std::string("nested_overloaded_calls")),
                       ::testing::Values(std::string("ardix++")), ::testing::Values(0, 1, 2),
                       ::testing::Values(std::string(""), std::string("-O0"))),
    result_bytes::ParamName);

}  // namespace
}  // namespace tarvix
