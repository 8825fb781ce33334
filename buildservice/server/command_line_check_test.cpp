/*
 * Checks which command texts are accepted, what compiler name and log text come out, and how an
 * accepted text is split into arguments. The table cases run the whole grammar; the second test
 * covers the two helpers used when the compiler is started.
 */
#include "command_line_check.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace buildserver {
namespace {

// The last two fields matter for refused texts too. If the compiler name does not parse, both are
// empty; if parsing stops later, they keep what was read up to there.
struct CheckCase {
  const char* text;
  bool accepted;
  const char* compiler;
  const char* log_text;
};

TEST(CommandLineCheck, Cases) {
  // Blanks between an option and its value vanish from the log text: "-t PIC18F452" becomes
  // "-tPIC18F452". Only a small d takes "=value", so "-D DEBUG=1" is read as option D with value
  // DEBUG and stops at "=", leaving "-DDEBUG". A lone "-d" has no value for the define rule and
  // passes as a plain option. A newline is not skipped like blanks and tabs, so even a trailing
  // one refuses the text.
  const CheckCase cases[] = {
      {"ardix_pic18 -O2 -t PIC18F452", true, "ardix_pic18", "ardix_pic18 -O2 -tPIC18F452"},
      {"ARDIX_PIC18 -O2", true, "ARDIX_PIC18", "ARDIX_PIC18 -O2"},
      {"ardix_pic18 -d DEBUG=1", true, "ardix_pic18", "ardix_pic18 -dDEBUG=1"},
      {"ardix_pic18 -D DEBUG=1", false, "ardix_pic18", "ardix_pic18 -DDEBUG"},
      // A word that begins with '/' is a path: it is refused wherever it stands.
      {"ardix_pic18 /O2", false, "ardix_pic18", "ardix_pic18"},
      {"ardix_pic18 -O2 /etc", false, "ardix_pic18", "ardix_pic18 -O2"},
      {"ardix_pic18 -I /etc", false, "ardix_pic18", "ardix_pic18 -I"},
      {"ardix_pic18 -d /X", false, "ardix_pic18", "ardix_pic18 -d"},
      {"ardix_pic18 - O2", true, "ardix_pic18", "ardix_pic18 -O2"},
      {"ardix_pic18 -I \"inc\"", true, "ardix_pic18", "ardix_pic18 -I\"inc\""},
      {"ardix_pic18 -I \"in c\"", false, "ardix_pic18", "ardix_pic18 -I"},
      {"ardix_pic18 -I C:\\inc", false, "ardix_pic18", "ardix_pic18 -IC"},
      {"ardix_pic18 main.c", false, "ardix_pic18", "ardix_pic18"},
      {"ardix_pic18 -debug", true, "ardix_pic18", "ardix_pic18 -debug"},
      {"ardix_pic18 -d", true, "ardix_pic18", "ardix_pic18 -d"},
      {" \thalcyra_pic16 \t", true, "halcyra_pic16", "halcyra_pic16"},
      {"ardix++_pic16 -O1", true, "ardix++_pic16", "ardix++_pic16 -O1"},
      {"/usr/bin/ardix_pic18 -O2", false, "", ""},
      {"gcc -O2", false, "", ""},
      {"", false, "", ""},
      {"   ", false, "", ""},
      {"ardix_pic18x -O2", false, "", ""},
      {"ardix_pic18 -O2\n", false, "ardix_pic18", "ardix_pic18 -O2"},
      {"ardix_pic18 -O2 & rm", false, "ardix_pic18", "ardix_pic18 -O2"},
      {"ardix_pic18 -O2 | x", false, "ardix_pic18", "ardix_pic18 -O2"},
      {"ardix_pic18 -O2 > x", false, "ardix_pic18", "ardix_pic18 -O2"},
      {"ardix_pic18 -O2 %x", false, "ardix_pic18", "ardix_pic18 -O2"},
      // Options that name output files are the server's own.
      {"ardix_pic18 -o \"out\"", false, "ardix_pic18", "ardix_pic18"},
      {"ardix_pic18 -O1 -obj x", false, "ardix_pic18", "ardix_pic18 -O1"},
      {"ardix_pic18 /log x", false, "ardix_pic18", "ardix_pic18"},
      {"ardix_pic18 -Ttmp", false, "ardix_pic18", "ardix_pic18"},
  };
  for (const CheckCase& c : cases) {
    CommandCheck check = CheckCommandLine(c.text);
    EXPECT_EQ(check.accepted, c.accepted) << c.text;
    EXPECT_EQ(check.compiler_name, c.compiler) << c.text;
    EXPECT_EQ(check.log_text, c.log_text) << c.text;
  }
}

TEST(CommandLineCheck, ArgumentsAreTheShellWords) {
  // Runs of blanks give no empty arguments. The "-" and "O2" stay two arguments here, although the
  // check writes them to its log text as "-O2".
  EXPECT_EQ(CommandArguments(" ardix_pic18  -t PIC18F452\t-I \"inc\" - O2"),
            (std::vector<std::string>{"ardix_pic18", "-t", "PIC18F452", "-I", "inc", "-", "O2"}));
  // The table's spelling is returned because it becomes a file name, and Linux file names depend
  // on case.
  EXPECT_EQ(CanonicalCompilerName("ARDIX++_PIC18"), "ardix++_pic18");
}

}  // namespace
}  // namespace buildserver
}  // namespace tarvix
