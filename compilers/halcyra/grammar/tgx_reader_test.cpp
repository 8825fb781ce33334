/*
 * Tests the reader at three levels: the two text parsers on small inputs, both parsers against the
 * target description library on the build's own files, and the lookup and load functions with
 * their process-wide state. The last group depends on call order, since the first call reads a
 * file and later calls only see what it left. Those tests therefore begin with ResetRun and set
 * the target or program folder before calling the reader.
 */
#include "grammar/tgx_reader.h"

#include <gtest/gtest.h>
#include <dirent.h>

#include <string>
#include <vector>

#include "driver/driver_test_support.h"
#include "tgx/device_map.h"
#include "tgx/tgx_parser.h"

namespace tarvix {
namespace halcyra {
namespace {

using namespace testing_support;

TEST(HalcyraTgxReader, MapFiles) {
  struct Case {
    const char* text;
    bool ok;
    const char* entries;  // "name=file;" in name order
  } cases[] = {
      {"A \"a.tgx\" B \"b.tgx\"\n", true, "A=a.tgx;B=b.tgx;"},
      {"// only\n/* comments */\n", false, ""},
      {"A\t\"a.tgx\"\n", false, ""},
      {"A \"a.tgx\"\nA \"later.tgx\"\n", true, "A=later.tgx;"},
      {"A \"a.tgx\" /* open\n", false, "A=a.tgx;"},
      {"A \"/etc/a.tgx\"\n", false, ""},
      {"A \"../a.tgx\"\n", false, ""},
  };
  for (const Case& c : cases) {
    tgx_map_table map;
    EXPECT_EQ(parse_tgx_map_text(c.text, &map), c.ok) << c.text;
    std::string entries;
    for (const auto& entry : map) entries += entry.first + "=" + entry.second + ";";
    EXPECT_EQ(entries, c.entries) << c.text;
  }
}

// A well-formed block with two settings; the address is pasted in as text so that each number form
// can be tried.
std::string Block(const std::string& name, const std::string& address) {
  return "TargetConfig " + name + " {\n ConfigRegAddr = " + address +
         ";\n ConfigBitMask = 0x7;\n ConfigSettings =\n  0x0, \"LP\", \"LP osc\",\n"
         "  0x2, \"HS\", \"HS osc\";\n}\n";
}

// The number forms are tried in order: 0x, 0b, a trailing b, a leading 0 for octal, then decimal.
// "017" is octal 15, while "09" has no octal digit after its 0 and falls through to decimal 9.
// "0x123456789" overflows the 32-bit hex parser, so decimal reads just the "0", and the "x" where
// ';' must follow drops the block.
TEST(HalcyraTgxReader, ConfigurationBlocks) {
  struct Case {
    std::string address;
    bool stored;
    int32_t value;
  } numbers[] = {{"0x1F", true, 31},   {"0b101", true, 5}, {"101b", true, 5},
                 {"017", true, 15},    {"09", true, 9},    {"0", true, 0},
                 {"-3", true, -3},     {"0x123456789", false, 0}};
  for (const Case& c : numbers) {
    tgx_config_table config;
    // The parse succeeds even when the block is dropped, so only the table's content tells the two
    // apart.
    EXPECT_TRUE(parse_tgx_text("Text before.\n" + Block("OSC", c.address) + "more", &config));
    EXPECT_EQ(config.count("OSC"), c.stored ? 1u : 0u) << c.address;
    if (config.count("OSC")) {
      EXPECT_EQ(config["OSC"].address, c.value) << c.address;
    }
  }
  // A name written against its brace takes the brace in: no block.
  std::string glued = Block("OSC", "1");
  glued.replace(glued.find(" {"), 2, "{");
  tgx_config_table config;
  // B is dropped because the settings list needs at least one entry; C shows that the keywords
  // match in any letter case.
  EXPECT_TRUE(parse_tgx_text(glued + Block("A", "1") + Block("A", "2") +
                                 "targetconfig B { configregaddr = 3; configbitmask = 1; "
                                 "configsettings = ; }\n"
                                 "TARGETCONFIG C { CONFIGREGADDR = 4; CONFIGBITMASK = 0x30;"
                                 " CONFIGSETTINGS = 0x10, \"X\", \"x\"; }",
                             &config));
  std::string names;
  for (const auto& field : config) names += field.first + ";";
  ASSERT_EQ(names, "A;C;");
  EXPECT_EQ(config["A"].address, 2);  // the later block wins
  ASSERT_EQ(config["A"].settings.size(), 2u);
  EXPECT_EQ(config["A"].settings[1].name, "HS");
  EXPECT_EQ(config["A"].settings[1].value, 2);
  EXPECT_EQ(config["C"].mask, 0x30);
}

// The description files of the build, read by this reader and by the
// target description library: the same configuration fields.
TEST(HalcyraTgxReader, AgreesWithTheTargetLibraryOnEveryDevice) {
  std::string folder = kBin + "/config/";
  std::string map_text;
  ASSERT_TRUE(platform::ReadWholeFile(folder + "map.txt", &map_text));
  tgx_map_table map;
  ASSERT_TRUE(parse_tgx_map_text(map_text, &map));
  std::vector<tgx::MapEntry> library_map = tgx::ParseDeviceMap(map_text);
  // Equal sizes also show that the library's list repeats no target, since the reader's map would
  // have merged the two.
  EXPECT_EQ(map.size(), library_map.size());
  for (const tgx::MapEntry& entry : library_map) {
    ASSERT_EQ(map[entry.deviceName], entry.fileName);
    std::string text;
    ASSERT_TRUE(platform::ReadWholeFile(folder + entry.fileName, &text)) << entry.fileName;
    tgx_config_table config;
    ASSERT_TRUE(parse_tgx_text(text, &config));
    tgx::TargetDescription description;
    ASSERT_TRUE(tgx::ParseTgxText(text, &description).ok) << entry.fileName;
    // Checked before the loop because config[field.name] adds an empty element for a name the
    // reader did not store.
    ASSERT_EQ(config.size(), description.configRegisters.size()) << entry.fileName;
    for (const tgx::TargetConfig& field : description.configRegisters) {
      const ConfigElement& element = config[field.name];
      // The address is held signed, so it goes back to unsigned for the comparison.
      EXPECT_EQ(static_cast<uint32_t>(element.address), field.regAddr) << field.name;
      EXPECT_EQ(element.mask, static_cast<int64_t>(field.bitMask)) << field.name;
      ASSERT_EQ(element.settings.size(), field.settings.size()) << field.name;
      for (size_t i = 0; i < field.settings.size(); ++i) {
        EXPECT_EQ(element.settings[i].value, static_cast<int64_t>(field.settings[i].value));
        EXPECT_EQ(element.settings[i].name, field.settings[i].name);
        EXPECT_EQ(element.settings[i].text, field.settings[i].description);
      }
    }
  }
}

// The setting is given in lower case to take the path that ignores case, and load_tgx then looks
// it up again under the spelling the first lookup wrote back.
TEST(HalcyraTgxReader, TargetLookupAndLoad) {
  ResetRun();
  settings().target_name = "pic18f452";
  std::string file, error;
  EXPECT_TRUE(find_target_tgx(&file, &error));
  EXPECT_EQ(error, "");
  EXPECT_EQ(file, "PIC18F452.tgx");
  EXPECT_EQ(settings().target_name, "PIC18F452");  // the map's spelling
  std::string text = "x";
  my_position_iterator at(text.data(), "t.c", nullptr);
  const tgx_config_table* config = load_tgx(at);
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->at("OSC").address, 0x300001);
  // The second call returns the same table without reading the file again.
  EXPECT_EQ(load_tgx(at), config);
}

// Covers a missing map first, then a map that names a missing description. Messages are flushed
// before the captured text is taken, so that both calls' output is in it.
TEST(HalcyraTgxReader, MissingFilesAreReportedOnce) {
  std::string folder = TestFolder();
  ResetRun();
  environment().program_folder = folder;
  std::string text = "x";
  my_position_iterator at(text.data(), "t.c", nullptr);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(load_tgx(at), nullptr);
  // The map is not tried again, so this call searches an empty table and reports the target as
  // invalid: a different message from the first call's.
  EXPECT_EQ(load_tgx(at), nullptr);
  flush_all_messages();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "t.c(1):  error: could not open TGX map file '" + folder + "/config/map.txt'\n"
            "t.c(1):  error: invalid target 'PIC18F8720' (not found in TGX map file)\n");

  platform::RunProgram({"/bin/mkdir", "-p", folder + "/config"}, 5000);
  // The map now holds the target, so the lookup succeeds and the failure moves on to the
  // description file.
  WriteFile(folder + "/config/map.txt", "PIC18F8720 \"gone.tgx\"\n");
  ResetRun();
  environment().program_folder = folder;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(load_tgx(at), nullptr);
  // Silent this time: the description was already tried, so null comes back before any report and
  // the expected text holds a single message.
  EXPECT_EQ(load_tgx(at), nullptr);
  flush_all_messages();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "t.c(1):  error: could not open TGX file '" + folder + "/config/gone.tgx'\n");
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
