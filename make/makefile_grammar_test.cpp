/*
 * Checks the makefile grammar at two levels: single lines go straight to LineAction, whole texts
 * go through ParseMakefile. Each case gets a Reader of its own, which wires a MakefileReader to an
 * in-memory rule list, variable map and report list, so that state such as command_block can't
 * leak from one case into the next. No process environment is touched.
 */
#include "makefile_grammar.h"

#include <gtest/gtest.h>

#include <map>

namespace tarvix {
namespace make {
namespace {

// The callbacks capture this, so a Reader must stay where it was built. The RuleList member can't
// be copied, which rules out copying a Reader as well.
struct Reader {
  Reader() {
    reader.rules = &rules;
    reader.set_variable = [this](const std::string& n, const std::string& v) {
      variables[n] = v;
      return true;
    };
    reader.report = [this](const std::string& text) { reports.push_back(text); };
  }
  RuleList rules;
  MakefileReader reader;
  std::map<std::string, std::string> variables;
  std::vector<std::string> reports;
};

using Lists = std::vector<std::vector<std::string>>;

TEST(MakefileGrammar, ReadsTheExampleMakefile) {
  Reader r;
  // Mixes "\r\n" with "\n" and leaves out the last end-of-line; both must read like ordinary
  // lines. The empty line ends the block of "all", which therefore keeps no commands, and the
  // quotes around "my header.h" are gone from the stored dependency.
  std::string text =
      "CC = C:\\Tools\\cc.exe -q\r\n"
      "# build everything\n"
      "all: out\\main.obj\n"
      "\n"
      "out\\main.obj: main.c \"my header.h\"\n"
      "\t@if not exist out mkdir out\n"
      "\t$(CC) $< -o $@";
  ASSERT_TRUE(ParseMakefile(text, r.reader));
  EXPECT_EQ(r.variables["CC"], "C:\\Tools\\cc.exe -q");
  ASSERT_EQ(r.rules.size(), 2u);
  EXPECT_EQ(r.rules.at(0)->targets, std::vector<std::string>{"all"});
  EXPECT_EQ(r.rules.at(0)->dependency_lists, (Lists{{"out\\main.obj"}}));
  EXPECT_TRUE(r.rules.at(0)->commands.empty());
  EXPECT_EQ(r.rules.at(1)->targets, std::vector<std::string>{"out\\main.obj"});
  EXPECT_EQ(r.rules.at(1)->dependency_lists, (Lists{{"main.c", "my header.h"}}));
  EXPECT_EQ(r.rules.at(1)->commands,
            (std::vector<std::string>{"@if not exist out mkdir out", "$(CC) $< -o $@"}));
  EXPECT_TRUE(r.reports.empty());
}

struct LineCase {
  const char* line;
  bool accepted;
  const char* target;  // rule line: its target; null otherwise
  std::vector<std::string> dependencies;
  const char* variable;  // assignment: name and value
  const char* value;
};

TEST(MakefileGrammar, SingleLines) {
  // Near pairs show the borders between forms: "a: b" is a rule, but "a:b" is read as a drive path
  // without a colon after it; "a=b: c" is an assignment since that form is tried first. "NAME ="
  // fails for want of a value, and "NAME = x\ty" because the value stops at the TAB and "y" is
  // left over.
  const LineCase cases[] = {
      {"clean:", true, "clean", {}, nullptr, nullptr},
      {"C:\\out\\x.obj: C:\\src\\x.c", true, "C:\\out\\x.obj", {"C:\\src\\x.c"}, nullptr, nullptr},
      {"a: b", true, "a", {"b"}, nullptr, nullptr},
      {"a:b", false, nullptr, {}, nullptr, nullptr},
      {"..\\lib\\x.c: .\\x.c", true, "..\\lib\\x.c", {".\\x.c"}, nullptr, nullptr},
      {"Debug/main.obj: main.c inc/main.h", true, "Debug/main.obj", {"main.c", "inc/main.h"}, nullptr, nullptr},
      {"/abs/x.o: /abs/x.c", true, "/abs/x.o", {"/abs/x.c"}, nullptr, nullptr},
      {"x: .", false, nullptr, {}, nullptr, nullptr},
      {"x: \\x.c", false, nullptr, {}, nullptr, nullptr},
      {"x: $(OBJ)", false, nullptr, {}, nullptr, nullptr},
      {"a b: c", false, nullptr, {}, nullptr, nullptr},
      {"NAME=value with blanks  ", true, nullptr, {}, "NAME", "value with blanks  "},
      {"a=b: c", true, nullptr, {}, "a", "b: c"},
      {"NAME =", false, nullptr, {}, nullptr, nullptr},
      {"NAME = x\ty", false, nullptr, {}, nullptr, nullptr},
      {"1X = 2", false, nullptr, {}, nullptr, nullptr},
      {"#", false, nullptr, {}, nullptr, nullptr},
      {"   # a comment", true, nullptr, {}, nullptr, nullptr},
      {" \t ", true, nullptr, {}, nullptr, nullptr},
      {"\xc3\xa4.o: \xc3\xa4.c", true, "\xc3\xa4.o", {"\xc3\xa4.c"}, nullptr, nullptr},
  };
  for (const LineCase& c : cases) {
    Reader r;
    SCOPED_TRACE(c.line);
    EXPECT_EQ(LineAction(c.line, r.reader), c.accepted);
    if (!c.accepted) {
      ASSERT_EQ(r.reports.size(), 1u);
      EXPECT_EQ(r.reports[0], std::string("FAILURE: don't know how to parse the line '") + c.line + "'");
    }
    if (c.target) {
      ASSERT_EQ(r.rules.size(), 1u);
      EXPECT_EQ(r.rules.at(0)->targets[0], c.target);
      EXPECT_EQ(r.rules.at(0)->dependency_lists[0], c.dependencies);
      EXPECT_TRUE(r.reader.command_block);
    } else {
      EXPECT_EQ(r.rules.size(), 0u);
    }
    if (c.variable) {
      EXPECT_EQ(r.variables[c.variable], c.value);
    } else {
      EXPECT_TRUE(r.variables.empty());
    }
  }
}

TEST(MakefileGrammar, CommandBlocks) {
  Reader r;
  // "\tX = 1" stays a command because an open block is tested before assignments. The comment with
  // text vanishes, while the bare "\t#" is stored as the command "#".
  ASSERT_TRUE(ParseMakefile(
      "x: y\n\tX = 1\n\t# a comment inside the block\n\t#\n\t-del x.obj \n", r.reader));
  EXPECT_EQ(r.rules.at(0)->commands, (std::vector<std::string>{"X = 1", "#", "-del x.obj "}));
  EXPECT_TRUE(r.variables.empty());

  // An empty line closes the block; a TAB-led line after it fits no form.
  Reader closed;
  EXPECT_FALSE(ParseMakefile("x: y\n\n\tgcc x.c\n", closed.reader));
  EXPECT_EQ(closed.reports,
            std::vector<std::string>{"FAILURE: don't know how to parse the line '\tgcc x.c'"});
  // Spaces instead of a TAB never make a command line.
  Reader spaces;
  EXPECT_FALSE(ParseMakefile("x: y\n    gcc x.c\n", spaces.reader));
}

TEST(MakefileGrammar, WholeTextAndFailureStopsTheParse) {
  Reader empty;
  // The text rule needs at least one line or end-of-line, so empty text fails while a single "\n"
  // passes as an empty line.
  EXPECT_FALSE(ParseMakefile("", empty.reader));
  Reader one_line;
  EXPECT_TRUE(ParseMakefile("\n", one_line.reader));
  EXPECT_EQ(one_line.rules.size(), 0u);

  Reader r;
  EXPECT_FALSE(ParseMakefile("A = 1\na:b\nb: c\n", r.reader));
  EXPECT_EQ(r.variables["A"], "1");  // earlier lines keep their effect
  EXPECT_EQ(r.rules.size(), 0u);     // later lines are not read

  Reader twice;
  EXPECT_TRUE(ParseMakefile("a: b\na: c\n", twice.reader));
  // Both rules for "a" stay in the list; Find returns the earlier one.
  EXPECT_EQ(twice.rules.size(), 2u);
  EXPECT_EQ(twice.rules.Find("a"), twice.rules.at(0));
}

TEST(MakefileGrammar, FailedVariableIsReportedAndParsingGoesOn) {
  Reader r;
  // LineAction reports the failure yet returns true, so the rule after it is still read.
  r.reader.set_variable = [](const std::string&, const std::string&) { return false; };
  EXPECT_TRUE(ParseMakefile("A = 1\nx: y\n", r.reader));
  EXPECT_EQ(r.reports, std::vector<std::string>{"FAILURE: failed to set environment variable 'A'"});
  EXPECT_EQ(r.rules.size(), 1u);
}

}  // namespace
}  // namespace make
}  // namespace tarvix
