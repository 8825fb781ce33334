// A fault in a declaration outside every function, whose text the unit
// reads more than once (as a declaration, then as a function's head): each
// Halcyra compiler prints it once and counts what it prints; exit code 1
// and no object.
#include <gtest/gtest.h>

#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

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
  std::vector<std::string> errors;  // the error lines of the output, in order
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kCases[] = {
    {"StructWithoutClosingBrace", "struct S { int a;\n",
     {"t.c(1):  error: missing closing curly bracket",
      "t.c(1):  error: failed to parse input file t.c"}},
    {"EnumWithoutClosingBrace", "enum E { A, B\n",
     {"t.c(1):  error: missing closing curly bracket",
      "t.c(1):  error: failed to parse input file t.c"}},
    {"SecondBody", "struct S { int a; } s;\nstruct S { int b; } t;\nvoid main(void) {}\n",
     {"t.c(2):  error: container S already has a body",
      "t.c(2):  error: failed to parse container body",
      "t.c(2):  error: failed to parse input file t.c"}},
};

class FaultCount : public ::testing::TestWithParam<Case> {};

TEST_P(FaultCount, IsPrintedOnceAndCountedAsPrinted) {
  const Case& c = GetParam();
  for (const char* compiler : {"halcyra_pic18", "halcyra_pic16"}) {
    SCOPED_TRACE(compiler);
    const robustness::CompiledInput input = robustness::CompileInFreshFolder(
        kBin, compiler, std::string("halcyra_fault_count_") + c.name, c.source);
    ASSERT_TRUE(input.written);
    const oracle::ToolRun& run = input.run;
    EXPECT_EQ(run.code, 1) << run.output;
    const std::vector<std::string> errors = robustness::ErrorLines(run.output);
    EXPECT_EQ(errors, c.errors) << run.output;
    EXPECT_EQ(robustness::CountedErrors(run.output), int(errors.size())) << run.output;
    EXPECT_FALSE(platform::FileExists(input.folder + "/t.obj"));
  }
}

INSTANTIATE_TEST_SUITE_P(FileLevelDeclarations, FaultCount, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace tarvix
