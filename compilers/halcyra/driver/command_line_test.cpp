#include "driver/command_line.h"

#include <gtest/gtest.h>

#include "driver/driver_test_support.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

struct Parsed {
  std::vector<std::string> inputs;
  std::string err;
  std::string echo;
};

Parsed Parse(std::vector<std::string> args, const ProgramVariant& program = Pic18Variant()) {
  ResetRun(program);
  args.insert(args.begin(), program.program_name);
  Parsed parsed;
  bool usage = true;
  ::testing::internal::CaptureStderr();
  parsed.inputs = parse_command_line(args, &usage);
  flush_all_messages();
  parsed.err = ::testing::internal::GetCapturedStderr();
  parsed.echo = settings().echoed_options;
  EXPECT_FALSE(usage);
  return parsed;
}

TEST(HalcyraCommandLine, EchoedOptions) {
  struct Case {
    std::vector<std::string> args;
    const char* echo;
  };
  const Case cases[] = {
      {{"-t", "PIC18F452", "-d", "DEBUG=1", "-O1"},
       "halcyra_pic18 -npp -tPIC18F452 -d DEBUG=1 -O1"},
      {{"-s3"}, "halcyra_pic18 -npp -s3"},
      {{"-s1"}, "halcyra_pic18 -npp -s"},
      {{"-s"}, "halcyra_pic18 -npp -s"},
      {{"-dev", "-di", "-dump", "-Werr", "-list", "-i", "-m", "-v", "-npp"},
       "halcyra_pic18 -npp -dev -di -dump -Werr -list -i -m -v -npp"},
      {{"-Op", "-Oa", "-O0", "-idx", "2", "-idx1"}, "halcyra_pic18 -npp -Op -Oa -O0 -idx 2 -idx 1"},
      {{"-Ia;b", "-obj", "out", "-o", "x.obj", "-pp", "h:1"}, "halcyra_pic18 -npp"},
  };
  for (const Case& c : cases) {
    Parsed parsed = Parse(c.args);
    EXPECT_EQ(parsed.echo, c.echo);
    EXPECT_EQ(parsed.err, "") << c.echo;
  }
}

TEST(HalcyraCommandLine, Settings) {
  Parse({"-s3", "a.c", "-Ia;b", "-objout", "-O", "1", "/abs/b.c", "-pp", "10.0.0.5"});
  const Settings& s = settings();
  EXPECT_EQ(s.worker_count, 3);
  EXPECT_EQ(s.include_folders, (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(s.object_folder);
  EXPECT_EQ(*s.object_folder, "out/");
  EXPECT_EQ(s.optimisation_level, 1);
  EXPECT_EQ(s.remote_host, "10.0.0.5");
  EXPECT_EQ(s.remote_port, 5584);

  Parsed parsed = Parse({"-s", "x", "-pp", "h:6000", "-Ia;;b", "-dumpx"});
  EXPECT_EQ(parsed.inputs, (std::vector<std::string>{"x"}));
  EXPECT_EQ(settings().worker_count, 1);
  EXPECT_EQ(settings().remote_port, 6000);
  EXPECT_TRUE(settings().include_folders.empty());
  EXPECT_FALSE(settings().dump);
  ASSERT_EQ(settings().defines.size(), 1u);
  EXPECT_EQ(settings().defines[0].name, "umpx");
}

TEST(HalcyraCommandLine, SevenDefineForms) {
  const std::vector<std::vector<std::string>> forms = {
      {"-dNAME"},
      {"-d", "NAME"},
      {"-dNAME=1"},
      {"-d", "NAME=1"},
      {"-dNAME=", "1"},
      {"-d", "NAME", "=1"},
      {"-d", "NAME", "=", "1"},
  };
  for (size_t i = 0; i < forms.size(); ++i) {
    std::vector<std::string> args = forms[i];
    args.push_back("in.c");
    Parsed parsed = Parse(args);
    ASSERT_EQ(settings().defines.size(), 1u) << i;
    EXPECT_EQ(settings().defines[0].name, "NAME");
    EXPECT_EQ(settings().defines[0].value, i < 2 ? "" : "1") << i;
    EXPECT_EQ(parsed.inputs, (std::vector<std::string>{"in.c"})) << i;
    EXPECT_EQ(parsed.err, "");
  }
  EXPECT_EQ(Parse({"-d"}).err, "warning: missing argument of -d command line argument (ignored)\n");
  EXPECT_EQ(Parse({"-dNAME="}).err,
            "warning: error parsing value of -d command line argument (ignored)\n");
  EXPECT_TRUE(Parse({"-d=1"}).err.empty());
  EXPECT_TRUE(settings().defines.empty());
}

TEST(HalcyraCommandLine, Warnings) {
  struct Case {
    std::vector<std::string> args;
    const char* err;
    uint32_t errors;
  };
  const Case cases[] = {
      {{"-sx"}, "warning: unsupported argument of -s x (ignored)\n", 0},
      {{"-s0"}, "warning: unsupported argument of -s 0 (ignored)\n", 0},
      {{"-s65"}, "warning: unsupported argument of -s 65 (ignored)\n", 0},
      {{"-O3"}, "warning: unsupported argument of -O 3 (ignored)\n", 0},
      {{"-Werr", "-O3"}, "error: unsupported argument of -O 3 (ignored)\n", 1},
      {{"-O3", "-Werr"}, "warning: unsupported argument of -O 3 (ignored)\n", 0},
      {{"-werr"}, "warning: unrecognised command line argument -werr (ignored)\n", 0},
      {{"-idx", "3"}, "warning: unsupported argument of -idx 3 (ignored)\n", 0},
      {{"-pp", "h:"}, "warning: unrecognised value of command line argument -pp (ignored)\n", 0},
      {{"-pp", "h:x"}, "warning: unrecognised value of command line argument -pp (ignored)\n", 0},
      {{"-t", "NOPE"},
       "error: invalid target 'NOPE' (not found in TGX map file), reverting back to PIC18F8720\n",
       1},
  };
  for (const Case& c : cases) {
    Parsed parsed = Parse(c.args);
    EXPECT_EQ(parsed.err, c.err);
    EXPECT_EQ(error_count.load(), c.errors) << c.err;
  }
  Parsed reverted = Parse({"-t", "NOPE"});
  EXPECT_EQ(reverted.echo, "halcyra_pic18 -npp -tPIC18F8720");
  EXPECT_EQ(settings().target_name, "PIC18F8720");
  Parse({"-t", "pic18f452"});
  EXPECT_EQ(error_count.load(), 0u);
  EXPECT_EQ(
      Parse({"-t", "NOPE"}, Pic16Variant()).err,
      "error: invalid target 'NOPE' (not found in TGX map file), reverting back to PIC16F690\n");
}

TEST(HalcyraCommandLine, MissingMapMakesTargetAnError) {
  std::string folder = TestFolder();
  ResetRun();
  environment().program_folder = folder;
  std::vector<std::string> args = {"halcyra_pic18", "-t", "PIC18F452"};
  bool usage = false;
  ::testing::internal::CaptureStderr();
  parse_command_line(args, &usage);
  flush_all_messages();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "error: could not open TGX map file '" + folder + "/config/map.txt'\n");
  EXPECT_EQ(settings().target_name, "PIC18F8720");
  EXPECT_EQ(error_count.load(), 1u);
}

TEST(HalcyraCommandLine, LogFile) {
  std::string folder = TestFolder();
  Parsed parsed = Parse({"-log", folder + "/run.log", "-O3"});
  EXPECT_EQ(parsed.err, "");
  EXPECT_EQ(ReadFile(folder + "/run.log"), "warning: unsupported argument of -O 3 (ignored)\n");
  settings().log_stream.reset();
  parsed = Parse({"-log", folder + "/no/such/folder/run.log"});
  EXPECT_EQ(parsed.err, "error: could not open log file '" + folder + "/no/such/folder/run.log'\n");
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
