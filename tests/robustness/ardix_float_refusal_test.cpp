// A float is stored and assigned but never computed with: an operator with
// a floating operand, a floating constant in an integer expression and a
// float stored into an integer are refused by every Ardix compiler at their
// place, with exit code 1, no internal error and no object file, instead of
// computing with the float's bit pattern as an integer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <ostream>
#include <string>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"
#include "compiler_inputs.h"

namespace tarvix {
namespace {

const std::string kBin = TARVIX_BIN_DIR;

struct Case {
  const char* name;
  std::string source;
  const char* message;  // the whole message line, after the file name
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const std::string kHead = "#include <system.h>\nunsigned int x = 100, r;\nfloat f;\n";

const Case kCases[] = {
    {"ConstantProduct", kHead + "void main(void) { r = x * (0.275 * 2.0); }\n",
     "(4:34): error: illegal operation for operands 'float' and 'float'"},
    {"IntegerByFloat", kHead + "void main(void) { r = 4000000 / 307200.0; }\n",
     "(4:31): error: illegal operation for operands 'float' and 'unsigned long'"},
    {"FloatVariableCompared", kHead + "void main(void) { if (f > 1) r = 1; }\n",
     "(4:25): error: illegal operation for operands 'float' and 'unsigned char'"},
    {"FloatStoredInInteger", kHead + "void main(void) { r = 1.5; }\n",
     "(4:21): error: can't convert 'float' to 'unsigned int'"},
};

class FloatRefusal : public ::testing::TestWithParam<Case> {};

TEST_P(FloatRefusal, IsRefusedAtItsPlaceWithoutAnObject) {
  const Case& c = GetParam();
  for (const char* compiler : {"ardix_pic18", "ardix_pic16", "ardix++_pic18", "ardix++_pic16"}) {
    SCOPED_TRACE(compiler);
    const std::string folder = oracle::FreshFolder(
        TARVIX_TEST_TMP, std::string("float_refusal_") + c.name + "_" + compiler + "_" +
                             std::to_string(::getpid()));
    ASSERT_TRUE(platform::WriteFileAtomically(folder + "/t.c", c.source));
    oracle::ToolRun run =
        oracle::RunIn(folder, {kBin + "/" + compiler, "-t", robustness::DeviceOf(compiler), "t.c"});
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_NE(run.output.find(std::string("t.c") + c.message + "\n"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("internal error"), std::string::npos) << run.output;
    EXPECT_FALSE(platform::FileExists(folder + "/t.obj"));
  }
}

INSTANTIATE_TEST_SUITE_P(Operands, FloatRefusal, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// Stored, a float constant still compiles: the one use the dialect gives it.
TEST(FloatRefusal, AssignedConstantCompiles) {
  for (const char* compiler : {"ardix_pic18", "ardix_pic16", "ardix++_pic18", "ardix++_pic16"}) {
    SCOPED_TRACE(compiler);
    const std::string folder = oracle::FreshFolder(
        TARVIX_TEST_TMP,
        std::string("float_stored_") + compiler + "_" + std::to_string(::getpid()));
    ASSERT_TRUE(platform::WriteFileAtomically(
        folder + "/t.c", kHead + "void main(void) { f = 1.5; f = -2.25; f = 3; }\n"));
    oracle::ToolRun run =
        oracle::RunIn(folder, {kBin + "/" + compiler, "-t", robustness::DeviceOf(compiler), "t.c"});
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_TRUE(platform::FileExists(folder + "/t.obj"));
  }
}

}  // namespace
}  // namespace tarvix
