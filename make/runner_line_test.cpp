/*
 * Checks how words are sorted into roles and what argument vector RunnerArguments builds from
 * them, comparing whole scripts byte for byte. Nothing is started, so the tests need neither a
 * shell nor the named programs. DecodeArgument serves to show that the encoding can be reversed.
 */
#include "runner_line.h"

#include <gtest/gtest.h>

#include "runner_mode.h"

namespace tarvix {
namespace make {
namespace {

using Words = std::vector<std::string>;

TEST(RunnerLine, WordRoles) {
  struct Case {
    const char* word;
    WordRole role;
  };
  // A redirection counts only at the start of a word and a separator only as the whole word, so
  // "a;b", "&&&" and "1>x" are arguments.
  const Case cases[] = {
      {"|", WordRole::Separator},      {"||", WordRole::Separator},
      {"&&", WordRole::Separator},     {";", WordRole::Separator},
      {"&", WordRole::Separator},      {">", WordRole::Redirection},
      {">o", WordRole::Redirection},   {">>log", WordRole::Redirection},
      {"<in", WordRole::Redirection},  {"2>err", WordRole::Redirection},
      {"2>&1", WordRole::Redirection}, {"\">\"", WordRole::Argument},
      {"\";\"", WordRole::Argument},   {"a;b", WordRole::Argument},
      {"&&&", WordRole::Argument},     {"1>x", WordRole::Argument},
      {"#x", WordRole::Argument},      {"$(HOME)", WordRole::Argument},
  };
  for (const Case& c : cases) EXPECT_EQ(RoleOf(c.word), c.role) << c.word;
}

TEST(RunnerLine, PlainCommandIsTheRunnerLineWithoutAShell) {
  Words argv;
  std::string error;
  ASSERT_TRUE(RunnerArguments("/opt/my tools/make", false,
                              {"cc", "\"my file.c\"", "$HOME", "`id", "*", "%20"}, &argv, &error));
  EXPECT_EQ(argv, (Words{"/opt/my tools/make", "#", "cc", "%22my%20file.c%22", "$HOME", "`id", "*",
                         "%20"}));
  // The command processor flag changes only the mode word, from "#" to "+".
  ASSERT_TRUE(RunnerArguments("make", true, {"echo", "hi"}, &argv, &error));
  EXPECT_EQ(argv, (Words{"make", "+", "echo", "hi"}));
  // Every runner word decodes back to the word, quotes included.
  for (const char* word : {"\"a  b;c\"", "x%y", "'q'"})
    EXPECT_EQ(DecodeArgument(EncodeArgument(word)), word);
}

TEST(RunnerLine, OperatorsJoinRunnerLinesInOneScript) {
  struct Case {
    Words words;
    const char* script;
  };
  // The expected scripts fix three things: redirections keep their order but move behind the
  // part's words, as "x" in the last case shows; stream joins stay unquoted; and a final separator
  // is followed by a blank and nothing more.
  const Case cases[] = {
      {{"echo", "\"a  b;c\"", ">", "o2"}, "'/m' '#' 'echo' '%22a%20%20b;c%22' > 'o2'"},
      {{"a", "|", "b", "x'y"}, "'/m' '#' 'a' | '/m' '#' 'b' 'x'\\''y'"},
      {{"a", "&&", "b", "||", "c", ";", "d", "&"},
       "'/m' '#' 'a' && '/m' '#' 'b' || '/m' '#' 'c' ; '/m' '#' 'd' & "},
      {{"cc", ">>log", "2>&1", "<in"}, "'/m' '#' 'cc' >> 'log' 2>&1 < 'in'"},
      {{"cc", "2>", "\"e r\"", "x"}, "'/m' '#' 'cc' 'x' 2> 'e r'"},
  };
  for (const Case& c : cases) {
    Words argv;
    std::string error;
    ASSERT_TRUE(RunnerArguments("/m", false, c.words, &argv, &error)) << c.script;
    EXPECT_EQ(argv, (Words{"/bin/sh", "-c", c.script}));
  }
  Words argv;
  std::string error;
  EXPECT_FALSE(RunnerArguments("/m", false, {"cc", ">"}, &argv, &error));
  EXPECT_EQ(error, "redirection '>' without a file name");
  // The next word is a separator and can't serve as the file name.
  EXPECT_FALSE(RunnerArguments("/m", false, {"cc", "2>", "|", "x"}, &argv, &error));
}

}  // namespace
}  // namespace make
}  // namespace tarvix
