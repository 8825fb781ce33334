#include "linker/front/linker_options.h"

#include <gtest/gtest.h>

#include <sstream>

#include "linker/model/file_path.h"
#include "linker/model/linker_settings.h"

namespace tarvix {
namespace linker {
namespace {

struct Parsed {
  bool ok;
  LinkerOptions options;
  std::string messages;
  std::string errors;
};

Parsed Parse(std::vector<std::string> args) {
  Settings() = LinkerSettings();
  args.insert(args.begin(), "lintrel_picmicro");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  Parsed p;
  std::ostringstream messages;
  testing::internal::CaptureStderr();
  p.ok = ParseLinkerOptions(static_cast<int>(argv.size()), argv.data(), p.options, messages);
  p.errors = testing::internal::GetCapturedStderr();
  p.messages = messages.str();
  return p;
}

TEST(LinkerOptions, TargetForms) {
  struct Case {
    std::vector<std::string> args;
    const char* target;
    bool rf;
  } cases[] = {
      {{"-t", "PIC18F452", "a.obj"}, "18F452", false},
      {{"-tpic16f877", "a.obj"}, "16F877", false},
      {{"-t", "rfPIC12F675", "a.obj"}, "12F675", true},
  };
  for (const Case& c : cases) {
    Parsed p = Parse(c.args);
    EXPECT_TRUE(p.ok) << c.args[0];
    EXPECT_EQ(c.target, p.options.target);
    EXPECT_EQ(c.rf, p.options.rf_target);
  }
}

TEST(LinkerOptions, Failures) {
  struct Case {
    std::vector<std::string> args;
    const char* messages;
  } cases[] = {
      {{"-t", "PIC", "a.obj"}, "***Target must be specified\n"},
      {{"-t", "18F452", "-Ox", "a.obj"}, "Bad optimisation setting:\n"},
      {{"-t", "18F452", "-rt", "100", "-rb", "200", "a.obj"}, "***-rt value must be less greater than -rb value\n"},
      {{"-t", "18F452", "-swcs", "4", "0", "a.obj"}, "Bad -swcs setting:\n s2 needs a value of at least 1\n"},
      {{"-t", "18F452", "-frob", "a.obj"}, "Unrecognised switch:frob\n"},
  };
  for (const Case& c : cases) {
    Parsed p = Parse(c.args);
    EXPECT_FALSE(p.ok) << c.messages;
    EXPECT_EQ(c.messages, p.messages);
  }
}

TEST(LinkerOptions, Values) {
  Parsed p = Parse({"-t", "18F452", "-O", "0", "-rb", "0x800", "-rt", "0x7FFF", "-swcs", "4", "2", "1", "5",
                    "-p", "out.HEX", "-d", "out", "-ld", "libs/", "-idx", "3", "-Dev", "obj", "a.obj"});
  ASSERT_TRUE(p.ok);
  EXPECT_EQ("Optimisation level:0 - Off\nBad value for -idx option3\n", p.messages);
  EXPECT_EQ(0, p.options.optimisation_level);
  EXPECT_EQ(2048, p.options.rom_base);
  EXPECT_EQ(32767, p.options.rom_top);
  EXPECT_EQ(4, p.options.stack_depths[0]);
  EXPECT_EQ(2, p.options.stack_depths[1]);
  EXPECT_EQ(1, p.options.stack_depths[2]);
  EXPECT_FALSE(Settings().hardware_call_stack);
  EXPECT_EQ((std::vector<std::string>{"5", "a.obj"}), p.options.input_files);
  EXPECT_EQ("out", p.options.project_name);
  EXPECT_EQ("out/", p.options.output_folder);
  EXPECT_EQ("libs/", p.options.library_folder);
  EXPECT_EQ(1, Settings().array_index_size);
  EXPECT_TRUE(p.options.dev_mode);
  EXPECT_TRUE(Settings().object_trace);
  EXPECT_EQ(2, Settings().pointer_size);
  ::rmdir("out");
}

TEST(LinkerOptions, SmallForms) {
  Parsed p = Parse({"-t18F452", "-O12", "-rb0X1f", "-p", ".hex", "-dev", "OBJ", "-sp", "-idx2"});
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(1, p.options.optimisation_level);
  EXPECT_EQ(31, p.options.rom_base);
  EXPECT_EQ("OBJ", p.options.project_name);  // the one input names the outputs
  EXPECT_FALSE(Settings().object_trace);
  EXPECT_EQ(1, Settings().pointer_size);
  EXPECT_EQ(2, Settings().array_index_size);
}

TEST(LinkerOptions, UsageAndProjectName) {
  EXPECT_TRUE(Parse({}).options.usage_requested);
  EXPECT_FALSE(Parse({}).ok);
  Parsed help = Parse({"-v", "-?", "-frob"});
  EXPECT_TRUE(help.ok);
  EXPECT_TRUE(help.options.usage_requested);
  // A '/' begins a path, not an option.
  Parsed slash = Parse({"-t", "18F452", "/tmp/x/prog.obj"});
  EXPECT_TRUE(slash.ok);
  EXPECT_EQ("prog", slash.options.project_name);
  Parsed two = Parse({"-t", "18F452", "a.obj", "b.obj"});
  EXPECT_FALSE(two.ok);
  EXPECT_EQ("No project specified - supply single .obj file or use -p switch.\n", two.errors);
  EXPECT_TRUE(Parse({"-t", "18F452", "-p", "x", "a.obj", "b.obj"}).ok);
}

TEST(LinkerOptions, UsageText) {
  std::ostringstream out;
  PrintUsage(out);
  EXPECT_EQ(0u, out.str().find("\nUsage: lintrel_picmicro [options] files\nOptions:\n -t name        target processor\n"));
  EXPECT_NE(std::string::npos, out.str().find(" -swcs s1 s2 s3 use software call stack. Hardware stack is allocated by \n"));
  const std::string tail = "Switches for making libraries:\n -lib           make library file from supplied .obj and .lib "
                           "files\n -p name        project (library output file) name\n\n";
  EXPECT_EQ(out.str().size() - tail.size(), out.str().rfind(tail));
}

TEST(FilePath, Split) {
  CFilePath path = MakeFilePath("C:\\work\\\\obj//main.obj");
  EXPECT_EQ("C:/work/obj/", path.folder);
  EXPECT_EQ("main", path.base);
  EXPECT_EQ("obj", path.extension);
  EXPECT_EQ("main.", MakeFilePath("main").full);
  EXPECT_EQ("v1.2/main.", MakeFilePath("v1.2/main").full);
}

}  // namespace
}  // namespace linker
}  // namespace tarvix
