// An enum named in a declaration that no enum definition introduced: each
// Ardix compiler refuses the unit with the message of an unknown data type
// at the declaration, exit code 1 and no object file, and no internal error.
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
  bool c_only;          // the C++ grammar itself refuses an unknown enum there
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kCases[] = {
    {"Global", "enum F f;\nvoid main(void) {}\n", "(1:1): error: unknown data type 'enum F'", false},
    {"Local", "void main(void)\n{\n    enum F f;\n}\n", "(3:5): error: unknown data type 'enum F'", false},
    // Another enum's name is known, this one is not.
    {"BesideAKnownEnum", "enum E { A, B };\nenum E e;\nenum F f;\nvoid main(void) {}\n",
     "(3:1): error: unknown data type 'enum F'", false},
    {"Parameter", "void g(enum F a) {}\nvoid main(void) {}\n", "(1:8): error: unknown data type 'enum F'", true},
    {"ReturnType", "enum F g(void)\n{\n    return 0;\n}\nvoid main(void) {}\n",
     "(1:1): error: unknown data type 'enum F'", true},
    // In an expression: a type operand of sizeof, a cast, a cast inside sizeof.
    {"SizeofType", "#include <system.h>\nvoid main(void)\n{\n    int x;\n    x = sizeof(enum F);\n}\n",
     "(5:16): error: unknown data type 'enum F'", true},
    {"SizeofPointer", "#include <system.h>\nvoid main(void)\n{\n    int x;\n    x = sizeof(enum F *);\n}\n",
     "(5:16): error: unknown data type 'enum F'", true},
    {"Cast", "#include <system.h>\nvoid main(void)\n{\n    int x;\n    x = (enum F)3;\n}\n",
     "(5:10): error: unknown data type 'enum F'", true},
    {"SizeofOfACast", "#include <system.h>\nvoid main(void)\n{\n    int x;\n    x = sizeof((enum F)3);\n}\n",
     "(5:17): error: unknown data type 'enum F'", true},
    {"SecondParameter", "void g(int a, enum F b) {}\nvoid main(void) {}\n",
     "(1:15): error: unknown data type 'enum F'", true},
};

class UnknownEnum : public ::testing::TestWithParam<Case> {};

TEST_P(UnknownEnum, IsAnUnknownDataTypeWithoutAnObject) {
  const Case& c = GetParam();
  for (const char* compiler : {"ardix_pic18", "ardix_pic16", "ardix++_pic18", "ardix++_pic16"}) {
    if (c.c_only && std::string(compiler).find("++") != std::string::npos) continue;
    SCOPED_TRACE(compiler);
    const std::string folder = oracle::FreshFolder(
        TARVIX_TEST_TMP, std::string("unknown_enum_") + c.name + "_" + compiler + "_" + std::to_string(::getpid()));
    ASSERT_TRUE(platform::WriteFileAtomically(folder + "/t.c", c.source));
    oracle::ToolRun run =
        oracle::RunIn(folder, {kBin + "/" + compiler, "-t", robustness::DeviceOf(compiler), "t.c"});
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_NE(run.output.find(std::string("t.c") + c.message + "\n"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("internal error"), std::string::npos) << run.output;
    // The unknown type is named once, not followed by a vaguer word for it.
    EXPECT_EQ(run.output.find("invalid data type"), std::string::npos) << run.output;
    EXPECT_FALSE(platform::FileExists(folder + "/t.obj"));
  }
}

INSTANTIATE_TEST_SUITE_P(Declarations, UnknownEnum, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvix
