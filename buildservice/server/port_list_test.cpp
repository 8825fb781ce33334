#include "port_list.h"

#include <gtest/gtest.h>

namespace tarvix {
namespace buildserver {
namespace {

struct PortCase {
  const char* text;
  bool ok;
  std::set<uint16_t> ports;
};

TEST(PortList, Cases) {
  const PortCase cases[] = {
      {"5584", true, {5584}},
      {" 5584 , 6000 ", true, {5584, 6000}},
      {"6000,5584,6000", true, {5584, 6000}},
      {"\t007000\r\n", true, {7000}},
      {"70000", true, {4464}},
      {"5584;6000", false, {}},
      {"5584,", false, {}},
      {"abc", false, {}},
      {"99999999999", false, {}},
      {"-1", false, {}},
  };
  for (const PortCase& c : cases) {
    std::set<uint16_t> ports;
    EXPECT_EQ(ParsePortList(c.text, &ports), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(ports, c.ports) << c.text;
    }
  }
}

}  // namespace
}  // namespace buildserver
}  // namespace tarvix
