/*
 * Feeds small .tgx texts straight to ParseTgxText, without going through the shared library, and
 * checks what comes back. The Parse helper carries nearly every check: it runs the parser, turns
 * the offset where it stopped into a line and column, and returns both with the filled
 * TargetDescription. Successful texts are compared field by field, failing ones by position or
 * just by the failure. Many tests lean on one rule of the grammar: a Configure block that its
 * specific rule rejects may still be taken by the generic block, which records the block's name as
 * a peripheral. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "tgx/source_position.h"
#include "tgx/tgx_parser.h"

namespace tarvix {
namespace tgx {
namespace {

// The position is filled on success as well as on failure, so a caller must look at ok before
// treating line and column as an error position.
struct Parsed {
  bool ok = false;
  int line = 0;
  int column = 0;
  TargetDescription d;
};

// The offset counts into this same text, so PositionAt must get exactly the string that was
// parsed. Line and column start at 1: an empty text stops at offset 0 and gives 1:1.
Parsed Parse(const std::string& text) {
  Parsed p;
  ParseOutcome outcome = ParseTgxText(text, &p.d);
  p.ok = outcome.ok;
  SourcePosition pos = PositionAt(text, outcome.stop_offset);
  p.line = pos.line;
  p.column = pos.column;
  return p;
}

// The number is pasted in as raw text, so it can be empty or hold spaces and comments. The rest of
// the block is valid, which leaves the number as the only possible reason for a failure.
std::string ConfigWithAddress(const std::string& number) {
  return "TargetConfig X { ConfigRegAddr = " + number +
         "; ConfigBitMask = 1; ConfigSettings = 1, \"a\", \"b\"; }";
}

TEST(TgxGrammarTest, ExampleFileOfTheCorpusParsesWhole) {
  std::string text;
  ASSERT_TRUE(platform::ReadWholeFile(TARVIX_SOURCE_DIR "/tgx/testdata/example.tgx", &text));
  Parsed p = Parse(text);
  ASSERT_TRUE(p.ok) << p.line << ":" << p.column;
  const TargetDescription& d = p.d;
  EXPECT_EQ(d.formatVersion, "1.0");
  EXPECT_EQ(d.coreType, "PIC18F");
  EXPECT_EQ(d.instructionSet, PIC18);
  EXPECT_EQ(d.programMemoryStart, 0u);
  EXPECT_EQ(d.programMemoryEnd, 0x7FFFu);
  // The second member is the absent flag: 0 here because the file gives the value. It keeps a
  // written 0 distinct from a value that was not given.
  EXPECT_EQ(d.accessBankSplit, (OptionalValue{0x80, 0}));
  EXPECT_EQ(d.stackDepth, (OptionalValue{31, 0}));
  EXPECT_EQ(d.eepromSize, (OptionalValue{0x100, 0}));
  ASSERT_EQ(d.configRegisters.size(), 1u);
  EXPECT_EQ(d.configRegisters[0],
            (TargetConfig{"OSC", 0x300001, 0x0F,
                          {{0, "LP", "LP oscillator"}, {2, "HS", "HS oscillator"}}}));
  ASSERT_EQ(d.sfRegisters.size(), 1u);
  EXPECT_EQ(d.sfRegisters[0].name, "STATUS");
  EXPECT_EQ(d.sfRegisters[0].description, "Status register");
  EXPECT_EQ(d.sfRegisters[0].description2, "Arithmetic status bits");
  EXPECT_EQ(d.sfRegisters[0].addresses, std::vector<uint32_t>{0xFD8});
  ASSERT_EQ(d.sfRegisters[0].bitNames.size(), 8u);
  // An empty quoted entry still gives a list with one empty name, not an empty list, so the
  // position of every later entry is kept.
  EXPECT_EQ(d.sfRegisters[0].bitNames[0], NameList{""});
  EXPECT_EQ(d.sfRegisters[0].bitNames[7], (NameList{"C", "CARRY"}));
  ASSERT_EQ(d.gpRegisters.size(), 1u);
  EXPECT_EQ(d.gpRegisters[0].size, (OptionalValue{0x60, 0}));
  EXPECT_EQ(d.gpRegisters[0].description, "");
  // The GPIO block fills a Port of its own with an empty name; blocks for lettered ports go to the
  // ports list below.
  EXPECT_EQ(d.gpio, (Port{"", {{"GP0", "AN0"}, {"GP1"}}}));
  ASSERT_EQ(d.ports.size(), 1u);
  EXPECT_EQ(d.ports[0], (Port{"B", {{"RB0", "INT0"}, {"RB1", "INT1"}}}));
  ASSERT_EQ(d.groups.size(), 1u);
  EXPECT_EQ(d.groups[0], (PinGroup{"LEDS", {"RB0", "-", "RB1"}}));
  // Only the block read by the generic rule appears here. A specific block listed as a peripheral
  // would mean that its own rule had rejected it.
  EXPECT_EQ(d.peripherals, std::vector<std::string>{"TIMER1"});
}

// Every number form, as the ConfigRegAddr of a TargetConfig block; a form
// that does not read makes the block and with it the file fail.
TEST(TgxGrammarTest, NumberForms) {
  struct Case {
    const char* written;
    bool ok;
    uint32_t value;
  };
  // A trailing h makes the digits hexadecimal even when they begin with 0b: 0b1h is 0xB1, or 177,
  // and 0bh is 11. Decimal forms must fit a signed 32-bit number, so 2147483648 fails while
  // 0xFFFFFFFF reads; -12 is kept as 2^32 - 12. Skippable text may follow the 0x or 0b prefix but
  // may not stand before the h or after a sign, and prefix and suffix cannot be combined.
  const Case cases[] = {
      {"0x1F", true, 31},          {"0X1f", true, 31},        {"1Fh", true, 31},
      {"1FH", true, 31},           {"0x 1F", true, 31},       {"0x/*c*/1F", true, 31},
      {"31", true, 31},            {"0b101", true, 5},        {"0B101", true, 5},
      {"0b 101", true, 5},         {"-12", true, 0xFFFFFFF4}, {"+7", true, 7},
      {"007", true, 7},            {"FFh", true, 255},        {"0xFFFFFFFF", true, 0xFFFFFFFF},
      {"-2147483648", true, 0x80000000}, {"2147483647", true, 0x7FFFFFFF},
      {"0b1h", true, 177},         {"0bh", true, 11},
      {"0x100000000", false, 0},   {"4294967295", false, 0},  {"2147483648", false, 0},
      {"1F h", false, 0},          {"0b102", false, 0},       {"- 5", false, 0},
      {"0x1Fh", false, 0},         {"0x", false, 0},          {"", false, 0},
      {"h", false, 0},
  };
  for (const Case& c : cases) {
    Parsed p = Parse(ConfigWithAddress(c.written));
    EXPECT_EQ(p.ok, c.ok) << c.written;
    // Both flags are tested because at(0) throws on an empty list when a form that should read
    // does not.
    if (c.ok && p.ok) {
      EXPECT_EQ(p.d.configRegisters.at(0).regAddr, c.value) << c.written;
    }
    if (!c.ok) {
      EXPECT_EQ(p.column, 1) << c.written;  // the only section fails: 1:1
    }
  }
}

TEST(TgxGrammarTest, ErrorPositions) {
  struct Case {
    const char* text;
    int line;
    int column;
  };
  // A TAB moves to the next stop, with stops four columns apart: in the fourth case two spaces
  // lead to column 3, the TAB jumps to 5 and one more space puts the text at 6. A section that
  // cannot be read is reported where it begins, not at the byte that spoiled it, so a bad comment
  // in the middle of a section still gives that section's start.
  const Case cases[] = {
      // A bad third section after one TAB, LF and CR LF line ends alike.
      {"FileFormatVersion = \"1\"\nConfigure Core { Type = A; }\n\tbad", 3, 5},
      {"FileFormatVersion = \"1\"\r\nConfigure Core { Type = A; }\r\n\tbad", 3, 5},
      {"FileFormatVersion = \"1\"\rConfigure Core { Type = A; }\r\tbad", 3, 5},
      {"FileFormatVersion = \"1\"\n  \t bad", 2, 6},
      // The first section cannot be read: 1:1 even after comments.
      {"// comment\n/* more */\n  Configur Core { Type = A; }", 1, 1},
      {"", 1, 1},
      {"  // only a comment\n", 1, 1},
      // Text after the last section stops the parse where it begins.
      {"FileFormatVersion = \"1\" // c\n  ;", 2, 3},
      {"FileFormatVersion = \"1\";", 1, 24},
      // A comment holding a byte above 0x7F is not skippable.
      {"FileFormatVersion = \"1\"\n// caf\xC3\xA9\nFileFormatVersion = \"2\"", 2, 1},
      {"FileFormatVersion = \"1\"\n/* \xB0 */", 2, 1},
      {"FileFormatVersion = \"1\"\nFileFormatVersion // \xB0\n = \"2\"", 2, 1},
      {"FileFormatVersion = \"1\"\n/* a /* b */", 2, 1},
      // A '}' in a comment inside a generic block ends the block.
      {"FileFormatVersion = \"1\"\nConfigure T { // }\n}", 3, 1},
  };
  for (const Case& c : cases) {
    Parsed p = Parse(c.text);
    EXPECT_FALSE(p.ok) << c.text;
    EXPECT_EQ(p.line, c.line) << c.text;
    EXPECT_EQ(p.column, c.column) << c.text;
  }
}

TEST(TgxGrammarTest, SkippableTextAndLexemes) {
  // A quoted text may hold line ends and bytes above 0x7F, which come through unchanged. A line
  // comment may also end with the text itself instead of a line end.
  Parsed p = Parse(
      "/* a /* nested */ comment */ FileFormatVersion // c\n = /* c */ \"x\xC3\xA9\ny\"\n"
      "// trailing comment without line end");
  ASSERT_TRUE(p.ok) << p.line << ":" << p.column;
  EXPECT_EQ(p.d.formatVersion, "x\xC3\xA9\ny");

  // A repeated section of this kind replaces the earlier value.
  EXPECT_EQ(Parse("FileFormatVersion = \"1\" FileFormatVersion = \"2\"").d.formatVersion, "2");
  EXPECT_EQ(Parse("configure core { type = x; }").d.coreType, "x");
  // Keywords need no space between them and ignore letter case, but a value keeps the case it was
  // written in.
  EXPECT_EQ(Parse("CONFIGURECORE{TYPE=MixedCase;}").d.coreType, "MixedCase");
  // The name begins directly after the keyword, so the run of letters splits into TargetConfig and
  // OSC.
  EXPECT_EQ(Parse("TargetConfigOSC{ConfigRegAddr=1;ConfigBitMask=2;ConfigSettings=3,\"a\",\"b\";}")
                .d.configRegisters.at(0)
                .name,
            "OSC");
}

// Nesting this deep would strain a reader that called itself once per level; the depth has to be
// counted instead of held on the call stack.
TEST(TgxGrammarTest, DeeplyNestedBlockComments) {
  std::string nested;
  for (int i = 0; i < 100000; ++i) nested += "/*";
  for (int i = 0; i < 100000; ++i) nested += " */";
  Parsed p = Parse(nested + " FileFormatVersion = \"1\"");
  EXPECT_TRUE(p.ok);
  // The first 200000 characters are exactly the 100000 openers, so no comment is closed and the
  // parse stops where the first one begins.
  p = Parse("FileFormatVersion = \"1\"\n" + nested.substr(0, 200000));
  EXPECT_FALSE(p.ok);
  EXPECT_EQ(p.line, 2);
  EXPECT_EQ(p.column, 1);
  // The first closer already brings the depth to zero, so the slash before the second star opens
  // nothing and the leftover star is not skippable.
  EXPECT_TRUE(Parse("/* a */* b */ FileFormatVersion = \"1\"").ok == false);
  // An opener uses up both of its characters, so its star cannot also serve in a closer: the slash
  // after it is plain content. A // inside a block comment does not hide the closer that follows.
  EXPECT_TRUE(Parse("/*/ x */ /**/ /* // */ FileFormatVersion = \"1\"").ok);
}

TEST(TgxGrammarTest, InstructionSets) {
  struct Case {
    const char* keyword;
    uint32_t value;
  };
  // PIC16 and PIC18 are prefixes of the _EXT keywords, so the longer keyword has to win; otherwise
  // PIC16_EXT would stop at PIC16 and give 1 or fall to the generic block.
  const Case cases[] = {{"PIC16_EXT", 2}, {"pic16_ext", 2}, {"PIC16", 1},
                        {"PIC18_EXT", 4}, {"Pic18", 3}};
  for (const Case& c : cases) {
    Parsed p = Parse(std::string("Configure Instructions { InstructionSet = ") + c.keyword + "; }");
    ASSERT_TRUE(p.ok) << c.keyword;
    EXPECT_EQ(p.d.instructionSet, c.value) << c.keyword;
    // An empty list proves that the specific rule took the block and not the generic one.
    EXPECT_TRUE(p.d.peripherals.empty());
  }
  // The unknown keyword does not fail the file. The specific rule gives up, the generic block
  // accepts the same text, and instructionSet stays 0, the value it also has when no such block is
  // present.
  Parsed bad = Parse("Configure Instructions { InstructionSet = PIC16X; }");
  ASSERT_TRUE(bad.ok);
  EXPECT_EQ(bad.d.instructionSet, 0u);
  EXPECT_EQ(bad.d.peripherals, std::vector<std::string>{"Instructions"});
  EXPECT_EQ(Parse("FileFormatVersion = \"1\"").d.instructionSet, 0u);
}

// Malformed specific Configure blocks fall to the generic block.
TEST(TgxGrammarTest, GenericConfigureBlock) {
  struct Case {
    const char* text;
    bool ok;
    const char* peripheral;  // null: none expected
  };
  // The generic rule wants one name, an opening brace and any skippable or plain text up to the
  // first closing brace; it does not count inner braces. A malformed PORTB block therefore passes
  // under the name PORTB, while PORT B fails because B stands where the brace must be. The name
  // starts with a letter and may go on with digits, '-' and '_'.
  const Case cases[] = {
      {"Configure ProgramMemory { AddressRange = 0 .. 0x7FFF; }", true, "ProgramMemory"},
      {"Configure Core { Type = X }", true, "Core"},
      {"Configure StackHardware { StackDepth = 0x; }", true, "StackHardware"},
      {"Configure GPIO { PinNames = ; }", true, "GPIO"},
      {"Configure PORTB { PinNames = \"-x\"; }", true, "PORTB"},
      {"Configure PORT{ PinNames = \"RA0\"; }", true, "PORT"},
      {"Configure PORT B { PinNames = \"-x\"; }", false, nullptr},
      {"Configure TIMER1 { anything /* here */ ; ; }", true, "TIMER1"},
      {"Configure ADC10Bit {}", true, "ADC10Bit"},
      {"Configure T0-CKI_1 {}", true, "T0-CKI_1"},
      {"Configure _T {}", false, nullptr},
      {"Configure 1T {}", false, nullptr},
      {"Configure T { \xC3\xA9 }", false, nullptr},
      {"Configure T { { }", true, "T"},
      {"Configure T { ", false, nullptr},
  };
  for (const Case& c : cases) {
    Parsed p = Parse(c.text);
    EXPECT_EQ(p.ok, c.ok) << c.text;
    if (c.ok && c.peripheral) {
      EXPECT_EQ(p.d.peripherals, std::vector<std::string>{c.peripheral}) << c.text;
    }
  }
  Parsed p = Parse("Configure ProgramMemory { AddressRange = 0 .. 0x7FFF; }");
  // The generic block stores its name and nothing else, so the 0x7FFF in its body never reaches
  // the memory range.
  EXPECT_EQ(p.d.programMemoryEnd, 0u);
}

TEST(TgxGrammarTest, MemorySections) {
  // The second StackHardware block replaces the first, so the depth is 31. SplitAddr = 0 checks
  // that a written zero counts as present.
  Parsed p = Parse(
      "Configure ProgramMemory { AddressRange = 0->0x7FFF; }"
      "Configure StackHardware { StackDepth = 8; } Configure StackHardware { StackDepth = 31; }"
      "configure eeprom { size = 256; } Configure AccessBank { SplitAddr = 0; }");
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.d.programMemoryEnd, 0x7FFFu);
  EXPECT_EQ(p.d.stackDepth, (OptionalValue{31, 0}));
  EXPECT_EQ(p.d.eepromSize, (OptionalValue{256, 0}));
  EXPECT_EQ(p.d.accessBankSplit, (OptionalValue{0, 0}));
  Parsed none = Parse("FileFormatVersion = \"1\"");
  EXPECT_EQ(none.d.eepromSize, OptionalValue{});
  EXPECT_FALSE(Parse("Configure ProgramMemory { AddressRange = 0 - > 1; } }").ok);
}

TEST(TgxGrammarTest, RegisterBlocks) {
  Parsed p = Parse(
      "RegisterSF 3V3 { Address = 1; Address = 2, 0x82; Description = \"a\", \"b\"; }"
      "RegisterSF EMPTY { } RegisterSF EMPTY { }"
      "RegisterGP [ 0x10 ] { Description = \"x\", \"y\"; Address = 0x20; }");
  ASSERT_TRUE(p.ok) << p.line << ":" << p.column;
  ASSERT_EQ(p.d.sfRegisters.size(), 3u);
  // A second Address line replaces the first, giving 2 and 0x82 without the 1. A register name may
  // begin with a digit, which a Configure name may not.
  EXPECT_EQ(p.d.sfRegisters[0],
            (SfRegisterInfo{"3V3", "a", "b", {2, 0x82}, {}}));
  EXPECT_EQ(p.d.sfRegisters[1], (SfRegisterInfo{"EMPTY", "", "", {}, {}}));
  // Register blocks are appended without looking for duplicates, so both EMPTY entries stay.
  EXPECT_EQ(p.d.sfRegisters[2], p.d.sfRegisters[1]);
  ASSERT_EQ(p.d.gpRegisters.size(), 1u);
  EXPECT_EQ(p.d.gpRegisters[0].size, (OptionalValue{0x10, 0}));
  EXPECT_EQ(p.d.gpRegisters[0].addresses, std::vector<uint32_t>{0x20});

  // Register blocks have no generic fallback, so a missing or unreadable size, an empty address
  // list or a trailing comma fails the file.
  for (const char* bad : {"RegisterGP { Address = 1; }", "RegisterGP [ X ] { }",
                          "RegisterSF R { Address = 1,; }", "RegisterSF R { Address = ; }"})
    EXPECT_FALSE(Parse(bad).ok) << bad;
}

TEST(TgxGrammarTest, ConfigurationSettingSections) {
  Parsed p = Parse(
      "TargetConfig A { configregaddr = 1; ConfigBitMask = 3;"
      " ConfigSettings = 1, \"X\", \"x\", 2, \"Y\", \"y\"; }"
      "TargetConfig A { ConfigRegAddr = 1; ConfigBitMask = 0; ConfigSettings = 0, \"\", \"\"; }");
  ASSERT_TRUE(p.ok);
  ASSERT_EQ(p.d.configRegisters.size(), 2u);
  // The settings are one flat list read in threes: six items make two settings of value, name and
  // description.
  EXPECT_EQ(p.d.configRegisters[0].settings,
            (std::vector<ConfigSetting>{{1, "X", "x"}, {2, "Y", "y"}}));
  EXPECT_EQ(p.d.configRegisters[1].name, "A");

  // The three fields are required in the order address, mask, settings, and there is no fallback
  // block to absorb a slip. ConfigRegAddress fails because its keyword matches only up to
  // ConfigRegAddr, leaving letters where the '=' belongs.
  const char* bad[] = {
      "TargetConfig A { ConfigRegAddress = 1; ConfigBitMask = 3; ConfigSettings = 1,\"a\",\"b\"; }",
      "TargetConfig A { ConfigRegAddr 1; ConfigBitMask = 3; ConfigSettings = 1,\"a\",\"b\"; }",
      "TargetConfig A { ConfigRegAddr = 1; ConfigBitMask = 3; ConfigSettings = ; }",
      "TargetConfig A { ConfigRegAddr = 1; ConfigBitMask = 3; ConfigSettings = 1,\"a\",\"b\",; }",
      "TargetConfig A { ConfigBitMask = 3; ConfigRegAddr = 1; ConfigSettings = 1,\"a\",\"b\"; }",
      "TargetConfig A { ConfigRegAddr = 1; ConfigSettings = 1,\"a\",\"b\"; }",
  };
  for (const char* text : bad) EXPECT_FALSE(Parse(text).ok) << text;
}

TEST(TgxGrammarTest, NameLists) {
  struct Case {
    const char* written;
    bool ok;
    NameList names;
  };
  // Each bar separates two names, so two bars give three names even when the middle one is empty.
  // Spaces and comments inside the quotes are skipped around a name, unlike in an ordinary quoted
  // text, but two names without a bar between them are an error.
  const Case cases[] = {
      {"\"C|CARRY\"", true, {"C", "CARRY"}},
      {"\"\"", true, {""}},
      {"\"|A\"", true, {"", "A"}},
      {"\"A|\"", true, {"A", ""}},
      {"\"A||B\"", true, {"A", "", "B"}},
      {"\" A | /* c */ B \"", true, {"A", "B"}},
      {"\"-A\"", false, {}},
      {"\"A B\"", false, {}},
  };
  for (const Case& c : cases) {
    Parsed p = Parse(std::string("RegisterSF R { BitNames = ") + c.written + ", \"DC\"; }");
    EXPECT_EQ(p.ok, c.ok) << c.written;
    if (c.ok && p.ok) {
      EXPECT_EQ(p.d.sfRegisters.at(0).bitNames, (std::vector<NameList>{c.names, {"DC"}}))
          << c.written;
    }
  }
}

TEST(TgxGrammarTest, PinSections) {
  // The second GPIO block replaces the first, while port and group blocks add up. In the
  // lower-case port block a comment parts the keyword from its letter, and the letter keeps its
  // case as the port's name.
  Parsed p = Parse(
      "Configure GPIO { PinNames = \"A\"; } Configure GPIO { PinNames = \"GP0|AN0\", \"\"; }"
      "configure port/* c */b { pinnames = \"RB0|\"; }"
      "ConfigurePORTB{PinNames=\"X\";}"
      "Group G { A, -, B } group H { - }");
  ASSERT_TRUE(p.ok) << p.line << ":" << p.column;
  EXPECT_EQ(p.d.gpio, (Port{"", {{"GP0", "AN0"}, {""}}}));
  ASSERT_EQ(p.d.ports.size(), 2u);
  EXPECT_EQ(p.d.ports[0], (Port{"b", {{"RB0", ""}}}));
  EXPECT_EQ(p.d.ports[1], (Port{"B", {{"X"}}}));
  ASSERT_EQ(p.d.groups.size(), 2u);
  EXPECT_EQ(p.d.groups[0], (PinGroup{"G", {"A", "-", "B"}}));
  EXPECT_EQ(p.d.groups[1], (PinGroup{"H", {"-"}}));

  EXPECT_EQ(Parse("FileFormatVersion = \"1\"").d.gpio, Port{});
  for (const char* bad : {"Group G { }", "Group G { A, }", "Group G = { A }"})
    EXPECT_FALSE(Parse(bad).ok) << bad;
  // A PinNames list with no entry or a trailing ',' is no GPIO section.
  Parsed trailing = Parse("Configure GPIO { PinNames = \"A\",; }");
  // The entry "A" was read before the trailing comma spoiled the list, so this checks that a
  // rejected block leaves nothing behind in the description.
  EXPECT_TRUE(trailing.d.gpio.pinNames.empty());
  EXPECT_EQ(trailing.d.peripherals, std::vector<std::string>{"GPIO"});
}

}  // namespace
}  // namespace tgx
}  // namespace tarvix
