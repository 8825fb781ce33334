#include "driver/preprocessor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <iostream>
#include <sstream>

#include "driver/driver_environment.h"
#include "platform/platform.h"

namespace tarvix {
namespace ardix {
namespace {

using platform::FileExists;
using platform::ReadWholeFile;
using platform::WriteFileAtomically;

std::string MakeFolder(const std::string& name) {
  std::string dir = std::string(TARVIX_TEST_TMP) + "/ardix_pp/" + name;
  platform::RunProgram({"/bin/rm", "-rf", dir}, 5000);
  platform::RunProgram({"/bin/mkdir", "-p", dir}, 5000);
  return dir;
}

void WriteScript(const std::string& path, const std::string& body) {
  ASSERT_TRUE(WriteFileAtomically(path, "#!/bin/sh\n" + body + "\n"));
  chmod(path.c_str(), 0755);
}

class PreprocessorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings() = CompilerSettings();
    Settings().TargetName = "PIC18F8720";
    SetCurrentVariant(GetBuildVariant(FrontEnd::Cpp, false));
    dir_ = MakeFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    Environment() = DriverEnvironment();
    Environment().program_folder = dir_ + "/bin/";
    platform::RunProgram({"/bin/mkdir", "-p", dir_ + "/bin", dir_ + "/out"}, 5000);
    Settings().ObjectDirectory = dir_ + "/out";
    saved_err_ = std::cerr.rdbuf(err_.rdbuf());
  }
  void TearDown() override {
    std::cerr.rdbuf(saved_err_);
    Environment() = DriverEnvironment();
    Settings() = CompilerSettings();
  }

  PreprocessorCommand Build(const std::string& source, const std::vector<DefineEntry>& defines = {},
                            bool deps = false) {
    PreprocessorCommand command;
    EXPECT_TRUE(BuildPreprocessorCommand(defines, source, &command, Settings().TargetName, deps));
    platform::DeleteFile(Unquote(command.pp_name));
    return command;
  }

  std::string dir_;
  std::ostringstream err_;
  std::streambuf* saved_err_ = nullptr;
};

TEST_F(PreprocessorTest, DefaultCommandLine) {
  Settings().ObjectDirectory.clear();
  Settings().ObjectDirectory = "";
  PreprocessorCommand command = Build("src/main.c");
  std::string bin = dir_ + "/bin/";
  EXPECT_EQ(command.text, bin + "pp src/main.c -i " + bin +
                              "include -d _PIC18F8720 -la -c2 -o main.pp -v -d _ARDIX "
                              "-d _ARDIXPP -d _PIC18 -d _CHAR_INDEX ");
  EXPECT_EQ(command.argv,
            (std::vector<std::string>{bin + "pp", "src/main.c", "-i", bin + "include", "-d",
                                      "_PIC18F8720", "-la", "-c2", "-o", "main.pp", "-v", "-d",
                                      "_ARDIX", "-d", "_ARDIXPP", "-d", "_PIC18", "-d",
                                      "_CHAR_INDEX"}));
}

TEST_F(PreprocessorTest, VariantsIncludesDefinesAndDependencies) {
  SetCurrentVariant(GetBuildVariant(FrontEnd::C, true));
  Settings().ExtendedCore = true;
  Settings().IndexSize = 2;
  Settings().IncludeDirectories = {"inc"};
  Settings().TargetName = "";
  PreprocessorCommand command = Build("a.c", {{"A", "1"}, {"B", ""}, {"", "x"}}, true);
  std::string tail = " -i inc -d _16F628 -la -c2 -o " + dir_ +
                     "/out/a.pp -v -d _ARDIX -d _PIC16 -d _PIC16x -d _SHORT_INDEX -d A=1 -d B  -m";
  ASSERT_GE(command.text.size(), tail.size());
  EXPECT_EQ(command.text.substr(command.text.size() - tail.size()), tail);
  EXPECT_EQ(command.argv.back(), "-m");

  SetCurrentVariant(GetBuildVariant(FrontEnd::Basic, true));
  command = Build("a.c");
  EXPECT_EQ(command.text.find("_PIC16x"), std::string::npos);
}

TEST_F(PreprocessorTest, SpacesAreQuoted) {
  Environment().program_folder = dir_ + "/my bin/";
  Settings().ObjectDirectory = dir_ + "/out";
  PreprocessorCommand command = Build("my src/a b.c");
  std::string bin = dir_ + "/my bin/";
  EXPECT_EQ(command.text.substr(0, command.text.find(" -d ")),
            "\"" + bin + "pp\" \"my src/a b.c\" -i \"" + bin + "include\"");
  EXPECT_EQ(command.pp_name, "\"" + dir_ + "/out/a b.pp\"");
  EXPECT_EQ(command.argv[1], "my src/a b.c");
}

TEST_F(PreprocessorTest, ExistingFilesAreNeverTheOutput) {
  std::string out = dir_ + "/out/";
  ASSERT_TRUE(WriteFileAtomically(out + "main.pp", "user"));
  ASSERT_TRUE(WriteFileAtomically(out + "x.pp", "input"));
  EXPECT_EQ(Build("main.c").pp_name, out + "main~1.pp");
  EXPECT_EQ(Build(out + "x.pp").pp_name, out + "x~1.pp");
  std::string text;
  ASSERT_TRUE(ReadWholeFile(out + "main.pp", &text));
  EXPECT_EQ(text, "user");
}

TEST_F(PreprocessorTest, Outcomes) {
  std::string bin = dir_ + "/bin/";
  std::string source = dir_ + "/main.c";
  ASSERT_TRUE(WriteFileAtomically(source, "int x;\n"));
  std::string pp_file = dir_ + "/out/main.pp";
  struct Case {
    const char* script;  // null: no pp at all
    bool result;
    const char* message;
    bool pp_file_kept;
  } cases[] = {
      // The fake pp writes its -o argument (the 9th) and succeeds.
      {"echo 'int y;' > \"${9}\"", true, "", true},
      {"echo partial > \"${9}\"; exit 1", false, "Error: preprocessing error\n", false},
      {"echo partial > \"${9}\"; exec sleep 20", false, "Error: preprocessing error\n", false},
      {nullptr, true, "Warning: can't start preprocessor", false},
  };
  Environment().child_wait_ms = 1000;
  for (const Case& c : cases) {
    platform::DeleteFile(bin + "pp");
    if (c.script) WriteScript(bin + "pp", c.script);
    err_.str("");
    std::string pp_name;
    EXPECT_EQ(RunPreprocessor(source, "PIC18F8720", &pp_name, {}), c.result);
    EXPECT_EQ(err_.str().substr(0, std::string(c.message).size()), c.message);
    EXPECT_EQ(FileExists(pp_file), c.pp_file_kept) << err_.str();
    EXPECT_EQ(pp_name, c.pp_file_kept ? pp_file : source);
    platform::DeleteFile(pp_file);
  }
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
