#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "driver/driver_environment.h"
#include "driver/object_path.h"
#include "platform/platform.h"

namespace tarvix {
namespace ardix {
namespace {

struct Parsed {
  CompilerSettings settings;
  std::vector<std::string> inputs;
  std::string warnings;
};

Parsed Parse(const std::vector<std::string>& args, bool pic16 = false) {
  Parsed parsed;
  const BuildVariant& variant = GetBuildVariant(FrontEnd::Cpp, pic16);
  parsed.settings.TargetName = variant.default_target;
  parsed.settings.RemoteCommandText = "ardix++_pic18";
  std::ostringstream err;
  std::streambuf* saved = std::cerr.rdbuf(err.rdbuf());
  parsed.inputs = ParseCommandLine(args, variant, &parsed.settings);
  std::cerr.rdbuf(saved);
  parsed.warnings = err.str();
  return parsed;
}

TEST(CommandLine, OptionWarnings) {
  struct Case {
    std::vector<std::string> args;
    const char* warning;
  } cases[] = {
      {{"-O3"}, "warning: unrecognized command line agrument '-O3', skipped\n"},
      {{"-O2x"}, "warning: incorrect optimization argument 'x' (ignored)\n"},
      {{"-idx", "3"}, "warning: unknown index size '3', ignored\n"},
      {{"-idxx"}, "warning: unknown index size 'x', ignored\n"},
      {{"-t", "!x"}, "warning: unknown target '!x', ignored\n"},
      {{"-d", "=1"}, "warning: can't parse define '=1', ignored\n"},
      {{"-I;a"}, "warning: can't parse include directory ';a', ignored\n"},
      {{"-pp", "LOCALHOST:1"}, "warning: can't parse build server address 'LOCALHOST:1', ignored\n"},
      {{"-pp"}, "warning: can't parse build server address '', ignored\n"},
      {{"-x"}, "warning: unrecognized command line agrument '-x', skipped\n"},
      {{"-16x"}, "warning: unrecognized command line agrument '-16x', skipped\n"},
      {{"-W3"}, "warning: unrecognized command line agrument '-W3', skipped\n"},
      {{"-v", "-W2", "-Werr", "-Su", "-sp", "-npp", "-beep", "-i", "-m", "-dev"}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.args).warnings, c.warning) << c.args[0];
}

TEST(CommandLine, SettingsFromOptions) {
  Parsed p = Parse({"-O2p", "-W0", "-Werr", "-Su", "-sp", "-idx2", "-objout", "-o", "x.obj",
                    "-T", "tgx", "-pp", "10.0.0.1:7000", "-I", "a;b", "-Ic", "main.c",
                    "/abs/b.c"});
  EXPECT_EQ(p.warnings, "");
  EXPECT_EQ(p.settings.OptimizationLevel, 2);
  EXPECT_EQ(p.settings.LongPromotion, 1);
  EXPECT_EQ(p.settings.WarningLevel, 0);
  EXPECT_TRUE(p.settings.WarningsAsErrors);
  EXPECT_FALSE(p.settings.InitUninitializedStatics);
  EXPECT_EQ(p.settings.PointerSize, 1);
  EXPECT_EQ(p.settings.IndexSize, 2);
  EXPECT_EQ(p.settings.ObjectDirectory, "out");
  EXPECT_EQ(p.settings.ObjectFileName, "x.obj");
  EXPECT_EQ(p.settings.TgxDirectory, "tgx");
  EXPECT_EQ(p.settings.BuildServerAddress, "10.0.0.1");
  EXPECT_EQ(p.settings.BuildServerPort, 7000);
  EXPECT_EQ(p.settings.IncludeDirectories, (std::vector<std::string>{"a", "b", "c"}));
  // A '/' starts a path, never an option.
  EXPECT_EQ(p.inputs, (std::vector<std::string>{"main.c", "/abs/b.c"}));
  EXPECT_EQ(Parse({"-Oa"}).settings.OptimizationLevel, 100);
  EXPECT_EQ(Parse({"-idx", "3"}).settings.IndexSize, 1);
  EXPECT_TRUE(Parse({"-16x"}, true).settings.ExtendedCore);
}

TEST(CommandLine, LogOptionAndItsValueAreNotInputs) {
  EXPECT_EQ(Parse({"-log", "out.log", "a.c"}).inputs, std::vector<std::string>{"a.c"});
  EXPECT_EQ(Parse({"-logout.log", "a.c"}).inputs, std::vector<std::string>{"a.c"});
  EXPECT_EQ(FindLogFile({"a.c", "-log", "x.log", "-logy.log"}), "x.log");
  EXPECT_EQ(FindLogFile({"a.c", "/log"}), "");
}

TEST(CommandLine, DefineForms) {
  struct Case {
    std::vector<std::string> args;
    const char* name;
    const char* value;
    std::vector<std::string> inputs;
  } cases[] = {
      {{"-dX=1"}, "X", "1", {}},
      {{"-d", "X=1"}, "X", "1", {}},
      {{"-d", "X=", "1"}, "X", "1", {}},
      {{"-d", "X", "=1"}, "X", "1", {}},
      {{"-d", "X", "=", "1"}, "X", "1", {}},
      {{"-d", "X", "=", "5"}, "X", "5", {}},
      {{"-dX", "a.c"}, "X", "", {"a.c"}},
      {{"-dX=", "main.c"}, "X", "main.c", {}},
      {{"-d NAME=a b"}, "NAME", "a b", {}},
  };
  for (const Case& c : cases) {
    Parsed p = Parse(c.args);
    ASSERT_EQ(p.settings.DefineList.size(), 1u) << c.args[0];
    EXPECT_EQ(p.settings.DefineList[0].name, c.name);
    EXPECT_EQ(p.settings.DefineList[0].value, c.value);
    EXPECT_EQ(p.inputs, c.inputs);
  }
}

TEST(CommandLine, TargetNames) {
  // A config folder with one description: its file name gives the spelling.
  std::string folder = std::string(TARVIX_TEST_TMP) + "/ardix_targets";
  platform::RunProgram({"/bin/mkdir", "-p", folder + "/config"}, 5000);
  ASSERT_TRUE(platform::WriteFileAtomically(folder + "/config/PIC16F877A.tgx", ""));
  Environment().program_folder = folder;
  struct Case {
    std::vector<std::string> args;
    const char* target;
  } cases[] = {
      {{"-t", "18f452"}, "PIC18f452"},
      {{"-t18F452"}, "PIC18F452"},
      {{"-t", "pic18f452"}, "pic18f452"},
      {{"-t", "rfpic12f675"}, "rfpic12f675"},
      {{"-t", "PIC"}, "PICPIC"},
      {{"-t", "PIC18F452-I/P"}, "PIC18F452"},
      {{"-t", "!x"}, "PIC18F8720"},
      {{"-t", "16f877a"}, "PIC16F877A"},
      {{"-t", "pic16f877a"}, "PIC16F877A"},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.args).settings.TargetName, c.target) << c.args[1];
  Environment() = DriverEnvironment();
}

TEST(CommandLine, EchoedOptionsKeepTheGluedForm) {
  Parsed p = Parse({"-dev", "-v", "-O1", "-W2", "-Werr", "-Su", "-sp", "-i", "-t", "18f452",
                    "-idx", "2", "-objx", "-dA=1", "-npp", "-m", "-beep", "a.c"});
  EXPECT_EQ(p.settings.RemoteCommandText,
            "ardix++_pic18 -dev -v -O1 -W2 -Werr -Su -sp -i -t18f452 -idx2");
}

TEST(ObjectPath, FromInputAndSettings) {
  struct Case {
    const char* input;
    const char* directory;
    const char* name;
    const char* path;
  } cases[] = {
      {"main.c", "", "", "main.obj"},
      {"src/main.c", "", "", "main.obj"},
      {"../src/main", "", "", "main.obj"},
      {"src\\v1.2\\main", "", "", "main.obj"},
      {"main.c", "obj/", "", "obj/main.obj"},
      {"main.c", "obj", "", "obj/main.obj"},
      {"main.c", "", "a.obj", "a.obj"},
      {"main.c", "out", "a.obj", "out/a.obj"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ObjectFilePath(c.input, c.directory, c.name), c.path) << c.input;
  EXPECT_EQ(StripObjectDirectory("out\\a.obj", "out"), "a.obj");
  EXPECT_EQ(StripObjectDirectory("out/a.obj", "out"), "a.obj");
  EXPECT_EQ(StripObjectDirectory("a.obj", "out"), "a.obj");
  EXPECT_EQ(PathDirectory("/a.obj"), "");
  EXPECT_EQ(PathDirectory("x/y\\a.obj"), "x/y\\");
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
