/*
 * Checks the binding, the pin list and the scoped lock with a fake lookup that records the names
 * asked for and can withhold one. The lookup's state is global, so the binding tests set what they
 * need before they bind.
 */
#include "plugin_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_asked;
const char* g_missing = nullptr;

// Only its address matters, as a non-null result for any service; the tests compare the bound
// pointers and do not call them.
void Dummy() {}

void* Lookup(const char* name) {
  g_asked.push_back(name);
  if (g_missing && strcmp(name, g_missing) == 0) return nullptr;
  return reinterpret_cast<void*>(&Dummy);
}

}  // namespace

TEST(PluginServicesTest, AsksForAllFifteenInOrder) {
  g_asked.clear();
  g_missing = nullptr;
  peripherals::PluginServices s;
  ASSERT_TRUE(peripherals::BindServices(&Lookup, &s));
  EXPECT_EQ((std::vector<std::string>{"GetRegHandle", "GetRegVal", "SetRegVal", "AddRegChangeCallBack",
                                      "RemoveRegChangeCallBack", "MakeConnectionToPin", "ReleaseConnection",
                                      "SetConnectionV", "SetConnectionR", "GetPinV", "AddPinVChangeCallBack",
                                      "RemovePinVChangeCallBack", "GetClk", "Lock", "Unlock"}),
            g_asked);
  EXPECT_NE(nullptr, s.Unlock);
}

TEST(PluginServicesTest, AnyMissingNameFailsTheBinding) {
  for (const char* name : peripherals::kServiceNames) {
    g_missing = name;
    peripherals::PluginServices s;
    EXPECT_FALSE(peripherals::BindServices(&Lookup, &s)) << name;
    // In every round but the first this service had already been found, so null shows that a
    // partial binding is not handed out.
    EXPECT_EQ(nullptr, s.GetRegHandle) << name;
  }
  g_missing = nullptr;
}

TEST(PortPinNames, HoldEveryPortPin) {
  auto names = peripherals::PortPinNames();
  EXPECT_EQ(93u, names.size());
  for (const char* name : {"VSS", "VDD", "RA0", "RG7", "RH6", "RL6"})
    EXPECT_NE(names.end(), std::find(names.begin(), names.end(), name)) << name;
  // Just past the limits: ports H to L end at bit 6, and there is no port M.
  for (const char* name : {"RH7", "RL7", "RM0"})
    EXPECT_EQ(names.end(), std::find(names.begin(), names.end(), name)) << name;
}

TEST(ServiceLock, UnboundServicesHaveNoLockToTake) {
  peripherals::PluginServices none{};
  { peripherals::ServiceLock lock(none); }  // must not call through a null pointer
  SUCCEED();
}
