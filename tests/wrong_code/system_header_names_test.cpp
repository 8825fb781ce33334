// The names the Halcyra system header gives its templates' parameters and
// its operator functions' own names are the program's to use: each one as a
// global, a local, a function, a type and an enumerator compiles (a program
// once hung, its memory growing, on a global named like a value parameter).
// Where the device's register header declares the same name (the STATUS bit
// N of the PIC18), a global or a function of it is refused with a message
// that names the header's declaration, and no object is left.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace tarvix {
namespace {

struct Target {
  const char* compiler;
  std::vector<std::string> flags;
  const char* header;  // the device's register header in bin/include
};

const Target kTargets[] = {
    {"halcyra_pic18", {"-t", "PIC18F452"}, "pic18F452.h"},
    {"halcyra_pic16", {"-t", "PIC16F877A"}, "pic16F877A.h"},
    {"halcyra_pic16", {"-16x", "-t", "PIC16F1825"}, "pic16F1825.h"},
};

// The template parameters of halcyra.h, and the parameter and local names
// of its functions.
const char* const kNames[] = {"N", "T", "A", "R", "S", "B", "E", "U", "I",
                              "a", "b", "objNumb", "idx"};

struct Form {
  const char* name;
  const char* text;  // @ stands for the name
  bool global;       // declares the name beside the register header's names
  const char* refused;  // what the message names when it is the header's
};

const Form kForms[] = {
    {"global", "unsigned char @;\nvoid main(void) { @ = 1; @ += 2; @ = @ * 3; while (1); }\n", true, "variable"},
    {"local",
     "unsigned char g;\nvoid main(void) { unsigned char @; @ = 1; @ <<= 2; g = @ - 1; while (1); }\n",
     false, nullptr},
    {"function",
     "unsigned char g;\nunsigned char @(unsigned char v) { return v + 1; }\n"
     "void main(void) { g = @(2); g = g & 0x0F; while (1); }\n",
     true, "function"},
    {"type", "typedef unsigned int @;\n@ g;\nvoid main(void) { @ l = 5; g = l * 3; g = g >> 1; while (1); }\n",
     false, nullptr},
    {"enumerator",
     "enum e { @ = 3 };\nunsigned char g;\n"
     "void main(void) { g = @; g = g + @; if (g == @) g = 0; while (1); }\n",
     false, nullptr},
};

TEST(SystemHeaderNames, EveryNameCompiles) {
  const std::string bin = TARVIX_BIN_DIR;
  for (const Target& target : kTargets) {
    const std::string header = oracle::ReadText(bin + "/include/" + target.header);
    ASSERT_FALSE(header.empty()) << target.header;
    for (const char* name : kNames)
      for (const Form& form : kForms) {
        const std::string where = std::string(target.header) + " " + name + " " + form.name;
        SCOPED_TRACE(where);
        const bool register_name =
            std::regex_search(header, std::regex(std::string("\\b") + name + " @ "));
        const std::string folder = oracle::FreshFolder(
            TARVIX_TEST_TMP, "system_header_names_" + where + "_" + std::to_string(::getpid()));
        std::string text = std::regex_replace(form.text, std::regex("@"), name);
        ASSERT_TRUE(platform::WriteFileAtomically(folder + "/t.c", text));
        std::vector<std::string> command = {bin + "/" + target.compiler};
        command.insert(command.end(), target.flags.begin(), target.flags.end());
        command.push_back("t.c");
        const oracle::ToolRun run = oracle::RunIn(folder, command, "compile.txt");
        if (form.global && register_name) {
          const std::string message = std::string("error: failed to add ") + form.refused + " '" +
                                      name + "', variable with this name already declared on " +
                                      bin + "/include/" + target.header + ":";
          EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
          EXPECT_EQ(run.code, 1) << run.output;
          EXPECT_FALSE(platform::FileExists(folder + "/t.obj"));
        } else {
          EXPECT_EQ(run.code, 0) << run.output;
          EXPECT_TRUE(platform::FileExists(folder + "/t.obj"));
        }
      }
  }
}

// A program that declares a register the header gives it is told where.
TEST(SystemHeaderNames, OwnRegisterOfTheHeadersNameIsRefused) {
  const std::string bin = TARVIX_BIN_DIR;
  const struct {
    const Target& target;
    const char* text;
  } cases[] = {
      {kTargets[0], "volatile unsigned char PORTB @ 0xF81;\nvoid main(void) { PORTB = 1; }\n"},
      {kTargets[1], "volatile unsigned char PORTB @ 0x06;\nvoid main(void) { PORTB = 1; }\n"},
      {kTargets[2], "volatile bit RA0 @ 0x0C.0;\nvoid main(void) { RA0 = 1; }\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target.header);
    const std::string folder = oracle::FreshFolder(
        TARVIX_TEST_TMP, std::string("own_register_") + c.target.header + std::to_string(::getpid()));
    ASSERT_TRUE(platform::WriteFileAtomically(folder + "/t.c", c.text));
    ASSERT_TRUE(platform::WriteFileAtomically(folder + "/t.obj", "an object of an earlier compile"));
    std::vector<std::string> command = {bin + "/" + c.target.compiler};
    command.insert(command.end(), c.target.flags.begin(), c.target.flags.end());
    command.push_back("t.c");
    const oracle::ToolRun run = oracle::RunIn(folder, command, "compile.txt");
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_NE(run.output.find(std::string(", variable with this name already declared on ") + bin +
                              "/include/" + c.target.header + ":"),
              std::string::npos)
        << run.output;
    EXPECT_FALSE(platform::FileExists(folder + "/t.obj"));
  }
}

}  // namespace
}  // namespace tarvix
