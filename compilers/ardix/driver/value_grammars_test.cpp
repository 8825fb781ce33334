/*
 * Checks the option value grammars by tables of values, each with the expected hit and output. A
 * value with a valid beginning counts as a hit, so several rows carry a rest that is ignored.
 * Names, addresses and sizes are compared only after a hit, while the directory list is compared
 * every time.
 */
#include "driver/value_grammars.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace ardix {
namespace {

struct NameCase {
  const char* value;
  bool hit;
  const char* name;
};

TEST(TargetNameGrammar, AcceptsTheLeadingName) {
  const NameCase cases[] = {
      {"PIC18F452", true, "PIC18F452"},   {"rfPIC12F675", true, "rfPIC12F675"},
      {"MY_DEFINE_2", true, "MY_DEFINE_2"}, {"PIC18F452-I/P", true, "PIC18F452"},
      {" 18F452", true, "18F452"},        {"PIC18F452!", true, "PIC18F452"},
      {"NAME=5", true, "NAME"},           {"!PIC", false, ""},
      {"", false, ""},
  };
  for (const NameCase& c : cases) {
    std::string name;
    EXPECT_EQ(ParseTargetName(c.value, &name).hit, c.hit) << c.value;
    if (c.hit) {
      EXPECT_EQ(name, c.name) << c.value;
    }
  }
}

TEST(IncludeDirGrammar, AppendsEachDirectoryInOrder) {
  struct Case {
    const char* value;
    bool hit;
    std::vector<std::string> dirs;
  } cases[] = {
      {"c:\\a ;d:\\b", true, {"c:\\a ", "d:\\b"}},
      {"a;;b", true, {"a"}},
      {"/usr/inc;rel", true, {"/usr/inc", "rel"}},
      {"a;", true, {"a"}},
      {";a", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    // The entry put in beforehand shows that the parser appends, and that a miss, as with `;a`,
    // adds nothing.
    std::vector<std::string> dirs = {"earlier"};
    EXPECT_EQ(ParseIncludeDirectories(c.value, &dirs).hit, c.hit) << c.value;
    std::vector<std::string> expected = {"earlier"};
    expected.insert(expected.end(), c.dirs.begin(), c.dirs.end());
    EXPECT_EQ(dirs, expected) << c.value;
  }
}

TEST(IpAddrGrammar, HostColonPort) {
  struct Case {
    const char* value;
    bool hit;
    const char* host;
    int32_t port;
  } cases[] = {
      {"localhost:5584", true, "localhost", 5584},
      {"1.2.3.4 : 80", true, "1.2.3.4", 80},
      {"300.1.1.1:99999", true, "300.1.1.1", 99999},
      {"192.168.001.010:1", true, "192.168.001.010", 1},
      {"1.2.3.4:80/x", true, "1.2.3.4", 80},
      {"4.3.2.1:4294967295", true, "4.3.2.1", -1},
      {"LOCALHOST:1", false, "", 0},
      {"1.2.3:80", false, "", 0},
      {"localhost", false, "", 0},
      {"10.0.0.1", false, "", 0},
      {"localhost:4294967296", false, "", 0},
  };
  for (const Case& c : cases) {
    std::string host;
    int32_t port = 0;
    EXPECT_EQ(ParseBuildServerAddress(c.value, &host, &port).hit, c.hit) << c.value;
    if (c.hit) {
      EXPECT_EQ(host, c.host) << c.value;
      EXPECT_EQ(port, c.port) << c.value;
    }
  }
}

TEST(IndexSizeParser, UnsignedDecimal) {
  // A sign is no digit, so `-1` fails, yet 4294967295 is accepted and ends as -1 in the signed
  // size.
  struct Case {
    const char* value;
    bool hit;
    int32_t size;
  } cases[] = {
      {"2", true, 2}, {"3", true, 3}, {" 1", true, 1}, {"4294967295", true, -1},
      {"x", false, 0}, {"-1", false, 0}, {"4294967296", false, 0},
  };
  for (const Case& c : cases) {
    int32_t size = 0;
    EXPECT_EQ(ParseIndexSize(c.value, &size).hit, c.hit) << c.value;
    if (c.hit) {
      EXPECT_EQ(size, c.size) << c.value;
    }
  }
}

}  // namespace
}  // namespace ardix
}  // namespace tarvix
