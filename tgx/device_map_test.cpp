/*
 * Checks device look-up on small maps held in strings. Look puts every query through both the
 * parsed vector and the early-stopping search and fails when they disagree, so the two stay in
 * step.
 */
#include "tgx/device_map.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace tgx {
namespace {

std::string Look(const std::string& map, const std::string& name) {
  const std::vector<MapEntry> entries = ParseDeviceMap(map);
  const MapEntry* e = FindDevice(entries, name);
  // The early-stopping look-up gives the same answer.
  MapEntry found;
  const bool in_text = FindDeviceInText(map, name, &found);
  EXPECT_EQ(in_text, e != nullptr) << name;
  if (in_text && e) EXPECT_EQ(found.fileName, e->fileName) << name;
  return e ? e->fileName : "<none>";
}

TEST(DeviceMapTest, LookUp) {
  const std::string map =
      "PIC18F452 \"PIC18F452.tgx\"\n"
      "PIC18F8720 \"PIC18F8720.tgx\"\r\n"
      "\tPIC16F84\"p16f84.tgx\" DUP \"first\" dup \"second\"\n"
      "SPACED \"a b.tgx\" EMPTY \"\"\n"
      "BAD-NAME \"x.tgx\" AFTER \"after.tgx\"\n";
  struct Case {
    const char* name;
    const char* file;
  };
  // Matching ignores letter case, needs the whole name (neither PIC18F872 nor PIC18F87200 finds
  // PIC18F8720) and takes the first of two entries. At BAD-NAME the name stops before '-', where a
  // quote is needed; reading ends there, so AFTER is not found.
  const Case cases[] = {
      {"PIC18F8720", "PIC18F8720.tgx"}, {"pic18f8720", "PIC18F8720.tgx"},
      {"Pic18F8720", "PIC18F8720.tgx"}, {"PIC16F84", "p16f84.tgx"},
      {"dup", "first"},                 {"SPACED", "a b.tgx"},
      {"EMPTY", ""},                    {"PIC18F872", "<none>"},
      {"PIC18F87200", "<none>"},        {"BAD", "<none>"},
      {"AFTER", "<none>"},              {"", "<none>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Look(map, c.name), c.file) << c.name;
}

TEST(DeviceMapTest, MalformedTailsShortenTheMap) {
  EXPECT_EQ(ParseDeviceMap("").size(), 0u);
  EXPECT_EQ(ParseDeviceMap("A \"a\" B").size(), 1u);
  EXPECT_EQ(ParseDeviceMap("A \"a\" B \"unclosed").size(), 1u);
  EXPECT_EQ(ParseDeviceMap("A \"a\" // comment\nB \"b\"").size(), 1u);
  // The line end inside the quotes is accepted, but the bytes of 0x80 and above fit neither a name
  // nor white space, so B is not read.
  EXPECT_EQ(ParseDeviceMap("A \"multi\nline\" \xC3\xA9 B \"b\"").size(), 1u);
  EXPECT_EQ(Look("A \"multi\nline\"", "a"), "multi\nline");
}

}  // namespace
}  // namespace tgx
}  // namespace tarvix
