/*
 * Runs the registry store against INI files in a scratch folder, both through CRegistryKey and
 * through the profile calls of CWinApp. The fixture clears that folder and points the user and
 * machine stores into it before a test body runs; the test then fills a store by hand or through
 * the application object and reads it back. ReadSetting falls from the user's key to the machine's
 * only when opening throws.
 */
#include "registry.h"
#include "module.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

// The profile test reaches this same key in pieces: registry key "TarvixIDE\\Ardix++ Toolsuit",
// application name "Ardixpp", section "Tools".
const char kKey[] = "Software\\TarvixIDE\\Ardix++ Toolsuit\\Ardixpp\\Tools";

// Reads a DWORD the way the tool-chain plug-ins do: the user's key with full
// access, else the machine's; a key that opens decides alone.
DWORD ReadSetting(const char* name, DWORD default_value) {
  for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
    try {
      CRegistryKey key(root, kKey, KEY_ALL_ACCESS);
      DWORD value = 0;
      // Returning here ends the search even when the value is missing or of another type, so the
      // machine store is not asked once the user's key has opened.
      return key.QueryDWORD(name, &value) ? value : default_value;
    } catch (const CRegistryError&) {
    }
  }
  return default_value;
}

class RegistryTest : public ::testing::Test {
 protected:
  // Naming the folder after the running test keeps tests apart, and removing it first clears what
  // an earlier run left. Neither store file exists yet, so a test that skips User() starts without
  // a user key.
  void SetUp() override {
    folder_ = std::string(TARVIX_TEST_TMP) + "/registry_test/" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    tarvix::platform::RunProgram({"/bin/rm", "-rf", folder_}, 10000);
    tarvix::platform::RunProgram({"/bin/mkdir", "-p", folder_ + "/user"}, 10000);
    uilayer::SetUserSettingsFolder(folder_ + "/user");
    uilayer::SetMachineRegistryPath(folder_ + "/machine.ini");
  }
  // The check outlives the fixture object, so one left set would refuse opens in later tests.
  void TearDown() override { uilayer::SetWriteAccessCheck(nullptr); }
  void User(const std::string& text) { tarvix::platform::WriteFileAtomically(folder_ + "/user/registry.ini", text); }
  void Machine(const std::string& text) { tarvix::platform::WriteFileAtomically(folder_ + "/machine.ini", text); }
  std::string folder_;
};

}  // namespace

TEST_F(RegistryTest, UserKeyWithoutTheValueGivesTheDefault) {
  User(std::string("[") + kKey + "]\nOther=dword:00000001\n");
  Machine(std::string("[") + kKey + "]\nBuildThreadNum=dword:0000000a\n");
  EXPECT_EQ(4u, ReadSetting("BuildThreadNum", 4));
}

TEST_F(RegistryTest, NoUserKeyReadsTheMachineValue) {
  // The stored name is all lower case, so this passes only if names match regardless of case;
  // 0x0000000a reads as 10.
  Machine(std::string("[") + kKey + "]\nbuildthreadnum=dword:0000000a\n");
  EXPECT_EQ(10u, ReadSetting("BuildThreadNum", 4));
}

TEST_F(RegistryTest, DwordStoredAsTextGivesTheDefault) {
  User(std::string("[") + kKey + "]\nBuildThreadNum=\"10\"\n");
  EXPECT_EQ(4u, ReadSetting("BuildThreadNum", 4));
  CRegistryKey key(HKEY_CURRENT_USER, kKey, KEY_READ);
  CString text;
  EXPECT_TRUE(key.QueryString("BuildThreadNum", &text));
  EXPECT_STREQ("10", text);
}

TEST_F(RegistryTest, FullAccessFailsWhereTheCallerMayNotWrite) {
  User(std::string("[") + kKey + "]\nBuildThreadNum=dword:00000002\n");
  Machine(std::string("[") + kKey + "]\nBuildThreadNum=dword:00000003\n");
  // The test's folder is part of both paths, so "machine" in the test's own name would shut out
  // the user store too.
  uilayer::SetWriteAccessCheck([](const std::string& path) { return path.find("machine") == std::string::npos; });
  EXPECT_EQ(2u, ReadSetting("BuildThreadNum", 4));
  // With the user key gone the lookup reaches the machine store, where 3 is stored but the refused
  // open leaves the default 4.
  User("");
  // The machine key opens for reading only: full access is refused.
  EXPECT_EQ(4u, ReadSetting("BuildThreadNum", 4));
  EXPECT_NO_THROW(CRegistryKey(HKEY_LOCAL_MACHINE, kKey, KEY_READ));
}

TEST_F(RegistryTest, ProfileWritesRoundTripAndKeepTheirTypes) {
  // The settings folder is made on the first write.
  uilayer::SetUserSettingsFolder(folder_ + "/user/new/tarvix");
  CWinApp app("Ardixpp");
  app.SetRegistryKey("TarvixIDE\\Ardix++ Toolsuit");
  EXPECT_TRUE(app.WriteProfileInt("Tools", "BuildThreadNum", 6));
  EXPECT_TRUE(app.WriteProfileString("Tools", "Programmer", "prog \"a b\" \\x"));
  EXPECT_EQ(6u, ReadSetting("BuildThreadNum", 4));
  EXPECT_STREQ("prog \"a b\" \\x", app.GetProfileString("Tools", "Programmer"));
  EXPECT_EQ(5u, app.GetProfileInt("Tools", "Programmer", 5));
  std::string text;
  tarvix::platform::ReadWholeFile(folder_ + "/user/new/tarvix/registry.ini", &text);
  EXPECT_NE(std::string::npos, text.find("BuildThreadNum=dword:00000006\n")) << text;
}

TEST_F(RegistryTest, ProfileStringWithoutAValueDeletesTheEntry) {
  CWinApp app("Ardixpp");
  app.SetRegistryKey("TarvixIDE");
  ASSERT_TRUE(app.WriteProfileString("Tools", "Programmer", "prog"));
  ASSERT_TRUE(app.WriteProfileString("Tools", "Other", "kept"));
  EXPECT_TRUE(app.WriteProfileString("Tools", "Programmer", nullptr));
  EXPECT_STREQ("default", app.GetProfileString("Tools", "Programmer", "default"));
  EXPECT_STREQ("kept", app.GetProfileString("Tools", "Other"));
  std::string text;
  // The raw file shows that the line itself is gone, which the default returned above does not
  // prove.
  tarvix::platform::ReadWholeFile(folder_ + "/user/registry.ini", &text);
  EXPECT_EQ(std::string::npos, text.find("Programmer")) << text;
  // An entry, or a whole key, that is not there is already gone.
  EXPECT_TRUE(app.WriteProfileString("Tools", "Programmer", nullptr));
  EXPECT_TRUE(app.WriteProfileString("Nowhere", "Programmer", nullptr));
  // An empty text is a value, not a deletion.
  ASSERT_TRUE(app.WriteProfileString("Tools", "Other", ""));
  EXPECT_STREQ("", app.GetProfileString("Tools", "Other", "default"));
}
