/*
 * Checks how configuration comments in a text become named groups of options, and where parsing
 * stops when the text is not accepted. A helper parses each text and flattens the outcome into one
 * record with a line and column, which the tables of cases then compare with expected values. The
 * last test pins down what a line that fails halfway may leave behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "tgx/source_position.h"
#include "tgx/tgx_parser.h"

namespace tarvix {
namespace tgx {
namespace {

using Groups = std::vector<ConfigGroupDescription>;

// line and column tell where parsing stopped, whether or not it succeeded, so a failed expectation
// can point into the text.
struct Parsed {
  bool ok = false;
  int line = 0;
  int column = 0;
  Groups groups;
};

Parsed Parse(const std::string& text) {
  Parsed p;
  ConfigDescription d;
  ParseOutcome outcome = ParseCfgText(text, &d);
  p.ok = outcome.ok;
  // The parser reports a byte offset; this turns it into a line and column, both counted from 1,
  // as the expected values in Failures show.
  SourcePosition pos = PositionAt(text, outcome.stop_offset);
  p.line = pos.line;
  p.column = pos.column;
  p.groups = d.configGroups;
  return p;
}

TEST(ConfigFileTest, Groups) {
  // Since text is a plain C string, a case cannot contain a zero byte: the conversion to
  // std::string would end there.
  struct Case {
    const char* name;
    const char* text;
    Groups groups;
  };
  const Case cases[] = {
      {"no comment lines", "line one\n  line two\n", {}},
      {"empty file", "", {}},
      {"one group",
       "//  Oscillator Selection bits:\n"
       "//#pragma config OSC = LP // LP oscillator\n"
       "//#pragma config OSC = XT // XT oscillator\n",
       {{"OSC", "Oscillator Selection bits", {{"LP", "LP oscillator"}, {"XT", "XT oscillator"}}}}},
      {"blanks and case", "// Osc\n  // # PRAGMA Config OSC=LP //LP\r\n",
       {{"OSC", "Osc", {{"LP", "LP"}}}}},
      {"second group of a name dropped",
       "// A\n//#pragma config OSC = LP // a\n// B\n//#pragma config OSC = XT // b\n",
       {{"OSC", "A", {{"LP", "a"}}}}},
      {"plain comments: first stays", "// first\n// second\n", {{"", "first", {}}}},
      {"pragma without comment opens a group",
       "// Watchdog\n//#pragma config WDT = OFF // off\n//#pragma config OSC = LP\n"
       "//#pragma config OSC = XT // xt\n",
       {{"WDT", "Watchdog", {{"OFF", "off"}}},
        {"OSC", "#pragma config OSC = LP", {{"XT", "xt"}}}}},
      {"option outside identifier set",
       "// Div\n//#pragma config DIV = A // a\n//#pragma config DIV = 1/2 // half\n",
       {{"DIV", "Div", {{"A", "a"}}}, {"", "#pragma config DIV = 1/2 // half", {}}}},
      {"trailing colon", "// Oscillator bits :\n//#pragma config OSC = LP // lp\n",
       {{"OSC", "Oscillator bits", {{"LP", "lp"}}}}},
      {"only colons and blanks", "// : :\t\n//#pragma config X = A // a\n", {{"X", "", {{"A", "a"}}}}},
      {"empty line ends the group",
       "// Osc\n\n//#pragma config OSC = LP // lp\n//#pragma config OSC = HS // hs\n",
       {{"", "Osc", {}}, {"OSC", "#pragma config OSC = LP // lp", {{"HS", "hs"}}}}},
      {"high bytes split words and vanish", "// Caf\xC3\xA9s ol\xE9 \xB0\n//#pragma config X = A //\n",
       {{"X", "Caf s ol", {{"A", ""}}}}},
      {"high bytes at the ends of a plain line", "\xB0 text \xC3\xA9\t\n", {}},
      {"control character ends the group",
       "// Osc\n//#pragma config OSC = LP // lp\x01\n//#pragma config OSC = HS // hs\n",
       {{"", "Osc", {}}}},
      {"lone CR line ends", "// Osc\r//#pragma config OSC = LP // lp\r",
       {{"OSC", "Osc", {{"LP", "lp"}}}}},
  };
  for (const Case& c : cases) {
    Parsed p = Parse(c.text);
    // EXPECT instead of ASSERT lets the remaining rows run after a failure, and the row's name
    // identifies which one failed.
    EXPECT_TRUE(p.ok) << c.name << " stopped at " << p.line << ":" << p.column;
    EXPECT_EQ(p.groups, c.groups) << c.name;
  }
}

TEST(ConfigFileTest, Failures) {
  struct Case {
    const char* name;
    const char* text;
    int line;
    int column;
  };
  // In the first row the stop is at the "t" of "text": two blanks, the high byte and another blank
  // fill columns 1 to 4. The other two rows stop at the start of the offending line. The last
  // literal is split after \xB0 because a hex escape takes in every hex digit that follows, and
  // "cd" would become part of it.
  const Case cases[] = {
      {"last line without line end", "// a\n  \xB0 text", 2, 5},
      {"comment line without line end", "text\n// a", 2, 1},
      {"high byte inside a plain line", "ok\nab\xB0" "cd\n", 2, 1},
  };
  for (const Case& c : cases) {
    Parsed p = Parse(c.text);
    EXPECT_FALSE(p.ok) << c.name;
    // The position is checked as well as the failure, so a text rejected at the wrong place does
    // not pass.
    EXPECT_EQ(p.line, c.line) << c.name;
    EXPECT_EQ(p.column, c.column) << c.name;
  }
}

TEST(ConfigFileTest, SettingNameOfAFailedLineIsNotKept) {
  // The OSC line reads its setting name before failing; the group keeps WDT.
  Parsed p = Parse("// W\n//#pragma config WDT = ON // on\n//#pragma config OSC = LP\n");
  ASSERT_TRUE(p.ok);
  // ASSERT is needed here, as the lines below index both groups and would read past the end of a
  // shorter vector.
  ASSERT_EQ(p.groups.size(), 2u);
  EXPECT_EQ(p.groups[0].settingName, "WDT");
  // The second group exists because the OSC line, having no trailing comment, is taken as a
  // description. No option follows to name it, so its setting name has to be empty and not the
  // "OSC" read during the failed attempt.
  EXPECT_EQ(p.groups[1].settingName, "");
}

}  // namespace
}  // namespace tgx
}  // namespace tarvix
