/*
 * Checks the header reader from text to table, the lookups on that table, the choice among
 * registers and the search for the header file. Small headers are parsed into the shared register
 * table, which is then written out as one string for comparison. The table, the converter's target
 * name and the host program path outlive a single test, so each test sets up what it reads. The
 * last test parses a real shipped header and checks exactly where the reader stops.
 */
#include "target_header.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "converter_state.h"
#include "module.h"
#include "platform/platform.h"
#include "register_table.h"
#include "source_actions.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace {

using namespace dialectfix;

// The table as "name@location[bit,bit] ...".
std::string TableText() {
  // Repeated bits are written as often as they are stored, so duplicates show up as [RB0,RB0].
  std::string text;
  for (const register_entry& entry : register_table()) {
    if (!text.empty()) text += " ";
    text += entry.name + "@" + entry.location + "[";
    for (size_t i = 0; i < entry.bits.size(); ++i) text += (i ? "," : "") + entry.bits[i];
    text += "]";
  }
  return text;
}

// The reader adds to whatever the table holds, so the table is emptied first to keep one case from
// leaking into the next.
std::string Read(const std::string& header) {
  register_table().clear();
  read_target_header(header);
  return TableText();
}

const char kPortB[] = "volatile char portb @ PORTB;\n//// PORTB Bits ////\n#define RB0 0x00\n";

TEST(TargetHeader, DeclarationsAndBits) {
  EXPECT_EQ("portb@PORTB[RB0]", Read(kPortB));

  // The text is parsed twice, and the section left by the first pass is still set when the second
  // begins. That is why RB7 lands in PORTB in define_before_any_heading, while a comment on the
  // first line prevents it. A stop cuts both passes short: in decimal_value_ends_the_parse the
  // first pass ends at the 1, so portc is not recorded either.
  const struct {
    const char* name;
    const char* header;
    const char* table;
  } cases[] = {
      {"first_line_comment_empties_the_section",
       "// header\n#define RB7 0x07\nvolatile char portb @ PORTB;\n//// PORTB Bits ////\n#define RB0 0x00\n",
       "portb@PORTB[RB0]"},
      // What the first pass left in the section meets the defines before any heading.
      {"define_before_any_heading",
       "#define RB7 0x07\nvolatile char portb @ PORTB;\n//// PORTB Bits ////\n#define RB0 0x00\n", "portb@PORTB[RB7,RB0]"},
      {"indented_comment_keeps_the_section",
       "  // header\n#define RB7 0x07\nvolatile char portb @ PORTB;\n//// PORTB Bits ////\n#define RB0 0x00\n",
       "portb@PORTB[RB7,RB0]"},
      {"two_slash_heading_is_a_comment",
       "volatile char portb @ PORTB;\n//// PORTB Bits ////\n#define RB0 0x00\n// PORTB Bits //\n#define RB1 0x01\n",
       "portb@PORTB[RB0]"},
      {"comment_after_code_keeps_the_section",
       "volatile char portb @ PORTB;\n//// PORTB Bits ////\n#define RB0 0x00 // bit 0\n#define RB1 0x01\n",
       "portb@PORTB[RB0,RB1]"},
      {"block_comment_empties_the_section",
       "volatile char portb @ PORTB;\n//// PORTB Bits ////\n#define RB0 0x00\n/* end */\n#define RB1 0x01\n",
       "portb@PORTB[RB0]"},
      {"second_declaration_replaces_the_location",
       "volatile char portb @ PORTB;\nvolatile char portb @ LATB;\nvolatile char portc @ PORTC;\n",
       "portb@LATB[] portc@PORTC[]"},
      {"bit_under_unknown_heading_dropped",
       "volatile char portb @ PORTB;\n//// PORTC Bits ////\n#define RC0 0x00\n//// PORTB Bits ////\n#define RB0 0x0\n",
       "portb@PORTB[RB0]"},
      {"decimal_value_ends_the_parse",
       "volatile char portb @ PORTB;\n//// PORTB Bits ////\n#define RB0 0x00\n#define RB1 1\n#define RB2 0x02\n"
       "volatile char portc @ PORTC;\n",
       "portb@PORTB[RB0]"},
      {"capital_x_ends_the_parse",
       "volatile char portb @ PORTB;\n//// PORTB Bits ////\n#define RB0 0X00\n#define RB1 0x01\n", "portb@PORTB[]"},
      {"define_without_value_goes_on",
       "#ifndef _H\n#define _H\n#include <a.h>\n#include \"b.h\"\nvolatile char portb @ PORTB;\n"
       "//// PORTB Bits ////\n#define RB0 0x\n#ifdef X\n#endif\n#define RB0 0x00\n",
       "portb@PORTB[RB0,RB0]"},
      {"other_declaration_ends_the_parse",
       "volatile char portb @ PORTB;\nvolatile unsigned char portc @ PORTC;\nvolatile char portd @ PORTD;\n",
       "portb@PORTB[]"},
      {"heading_at_the_end_of_the_text", "volatile char portb @ PORTB;\r\n//// PORTB Bits ////", "portb@PORTB[]"},
      {"crlf_lines", "volatile char portb @ PORTB;\r\n//// PORTB Bits ////\r\n#define RB0 0x00\r\n", "portb@PORTB[RB0]"},
  };
  // The row's name is printed on failure, since the headers look much alike.
  for (const auto& c : cases) EXPECT_EQ(c.table, Read(c.header)) << c.name;
}

TEST(TargetHeader, Lookups) {
  // portb and portb2 share the location PORTB, but only portb, declared first, receives the bits.
  // RB0 is defined twice there to test duplicates.
  Read("volatile char portb @ PORTB;\nvolatile char latb @ LATB;\nvolatile char portb2 @ PORTB;\n"
       "//// PORTB Bits ////\n#define RB0 0x00\n#define RB0 0x00\n//// LATB Bits ////\n#define RB0 0x00\n");
  register_entry entry;
  ASSERT_TRUE(find_by_location("LATB", &entry));
  EXPECT_EQ("latb", entry.name);
  ASSERT_TRUE(find_by_location("PORTB", &entry));
  EXPECT_EQ("portb", entry.name);
  EXPECT_EQ((std::vector<std::string>{"RB0", "RB0"}), entry.bits);
  // Locations are compared with regard to case, and portb is a name here, not a location.
  EXPECT_FALSE(find_by_location("portb", &entry));

  // The vector starts with an entry in it to show that the lookup replaces the contents: two
  // results come back, not three, and the doubled RB0 yields portb once.
  std::vector<register_entry> entries{entry};
  ASSERT_TRUE(collect_by_bit("RB0", &entries));
  ASSERT_EQ(2u, entries.size());
  EXPECT_EQ("portb", entries[0].name);
  EXPECT_EQ("latb", entries[1].name);
  EXPECT_FALSE(collect_by_bit("rb0", &entries));
  // A failed lookup empties the vector as well.
  EXPECT_TRUE(entries.empty());
}

TEST(TargetHeader, ChoiceAmongBitRegisters) {
  // The choice reads nothing but register names, so the name doubles as the location and the bits
  // stay empty.
  auto registers = [](std::vector<std::string> names) {
    std::vector<register_entry> entries;
    for (const std::string& name : names) entries.push_back({name, name, {}});
    return entries;
  };
  // Two rows traced: TMR1 ends in a digit, so the search starts at the second candidate and takes
  // pir1 for its matching 1. GO ends in a letter and both registers end in digits, so the smaller
  // ending, 0 before 1, gives adcon0.
  const struct {
    const char* bit;
    std::vector<std::string> candidates;
    const char* chosen;  // empty: none
  } cases[] = {
      {"GIE", {"intcon1"}, "intcon1"},
      {"T0IF", {"intcon1", "intcon"}, "intcon"},  // the one not ending in a digit
      {"GO", {"adcon1", "adcon0"}, "adcon0"},     // none such: the smallest ending
      {"TMR1", {"pie1", "pir1"}, "pir1"},   // the first candidate is not considered
      {"TMR2", {"pie1", "pir1"}, ""},
      {"EN", {"con1", "con", "con2"}, "con"},
      {"EN", {"cona", "conb"}, ""},
      {"EN", {"con3", "con1", "con2", "con1"}, "con1"},
  };
  for (const auto& c : cases) {
    std::vector<register_entry> candidates = registers(c.candidates);
    const register_entry* chosen = choose_bit_register(c.bit, candidates);
    EXPECT_EQ(std::string(c.chosen), chosen ? chosen->name : "") << c.bit;
    // The earliest of equal endings.
    if (chosen && std::string(c.bit) == "EN" && c.candidates.size() == 4) {
      // con1 stands at positions 1 and 3, so the name alone could not tell which was chosen; the
      // address does.
      EXPECT_EQ(&candidates[1], chosen);
    }
  }
}

TEST(TargetHeader, FoundBesideTheHostProgramInAnyCase) {
  std::string dir = tarvix::oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/target_header_test", "host");
  std::filesystem::create_directories(dir + "/include");
  ASSERT_TRUE(tarvix::platform::WriteFileAtomically(dir + "/include/pic18F452.h", kPortB));
  // Both spellings of the target return the path as the file is spelled on disk, not as the target
  // was written.
  EXPECT_EQ(dir + "/include/pic18F452.h", target_header_path(dir + "/ide", "PIC18F452"));
  EXPECT_EQ(dir + "/include/pic18F452.h", target_header_path(dir + "/ide", "pic18f452"));
  EXPECT_EQ("", target_header_path(dir + "/ide", "PIC16F84"));
  // A target holding a slash is refused before the disk is looked at.
  EXPECT_EQ("", target_header_path(dir + "/include/ide", "../include/pic18F452"));
  EXPECT_EQ("", target_header_path(dir + "/ide", ""));

  uilayer::SetHostProgramPath(dir + "/ide");
  // target_name is a plain pointer; a string literal stays valid for as long as the converter may
  // read it.
  converter().target_name = "pic18f452";
  load_target_header();
  EXPECT_EQ("portb@PORTB[RB0]", TableText());
  // The table still holds portb from the load before, so an empty result shows that it is cleared
  // even when no header is found.
  converter().target_name = "PIC16F84";
  load_target_header();
  EXPECT_EQ("", TableText());
}

// The shipped headers declare registers in the device-data generator's
// form, which the reader does not take: it stops at the first of them.
TEST(TargetHeader, ShippedHeaderStopsTheParse) {
  std::string text = tarvix::oracle::ReadText(std::string(TARVIX_BIN_DIR) + "/include/pic18F452.h");
  // Makes sure the header really has the declaration form this test is about.
  ASSERT_NE(std::string::npos, text.find("volatile unsigned char PORTB"));
  // The byte in front is there because a comment's line start is judged by the byte before it.
  std::string buffer = std::string(1, '\0') + text + '\0';
  header_parse_outcome outcome = parse_target_header(buffer.c_str() + 1);
  // The grammar is a repetition, so stopping early still counts as a match.
  EXPECT_TRUE(outcome.hit);
  EXPECT_FALSE(outcome.full);
  // stop points into buffer, which must outlive this copy; the copy runs up to the closing NUL.
  std::string rest(outcome.stop);
  size_t next_token = rest.find_first_not_of(" \t\r\n");
  ASSERT_NE(std::string::npos, next_token);
  // The parser may stop before or after the blanks ahead of the declaration, so they are stepped
  // over. With 100 characters of text and a rest of 40 that begins with one line end, the
  // declaration is expected at 100 - 40 + 1 = 61.
  EXPECT_EQ(text.find("volatile unsigned char"), text.size() - rest.size() + next_token);

  uilayer::SetHostProgramPath(std::string(TARVIX_BIN_DIR) + "/ide");
  converter().target_name = "PIC18F452";
  load_target_header();
  EXPECT_EQ("", TableText());
}

}  // namespace
