/*
 * Checks the history combo against real windows and a profile redirected into a test folder. The
 * entries are compared both in the control and as stored registry values. A second combo then
 * reads back what the first one wrote.
 */
#include "history_combo.h"

#include <gtest/gtest.h>

#include "module.h"
#include "registry.h"
#include "support/gputils_oracle.h"
#include "window.h"

namespace {

class HistoryApp : public CWinApp {
 public:
  HistoryApp() : CWinApp("History") { SetRegistryKey("TarvixIDE\\Test"); }
};
// The combo reaches its profile through AfxGetApp, so an application object has to exist before
// any test runs.
HistoryApp the_app;

// Registry key, application name and section joined, as CWinApp lays out its profile.
const std::string kKey = "Software\\TarvixIDE\\Test\\History\\Settings";

class HistoryComboTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string dir = tarvix::oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/history_combo_test",
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    uilayer::SetUserSettingsFolder(dir + "/user");
    uilayer::SetMachineRegistryPath(dir + "/machine.ini");
    uilayer::RegisterStandardControls();
    RECT rc{0, 0, 100, 100};
    ASSERT_TRUE(parent_.Create(nullptr, "", 0, rc, nullptr, 0));
    // Created sorted on purpose: ReadHistory has to take CBS_SORT off for the recent-first order
    // to hold.
    ASSERT_TRUE(combo_.Create(WS_CHILD | CBS_DROPDOWN | CBS_SORT, rc, &parent_, 1020));
  }
  void TearDown() override {
    combo_.DestroyWindow();
    parent_.DestroyWindow();
  }

  std::vector<std::string> Entries() {
    std::vector<std::string> out;
    for (int i = 0; i < combo_.GetCount(); ++i) {
      CString text;
      combo_.GetLBText(i, text);
      out.push_back(text.str());
    }
    return out;
  }

  std::string Stored(const char* name) {
    std::string value;
    return uilayer::ReadRegistryString(HKEY_CURRENT_USER, kKey, name, &value) ? value : "<none>";
  }

  CWnd parent_;
  CHistoryCombo combo_;
};

TEST_F(HistoryComboTest, RecentFirstWithoutDuplicatesUpToTheLimit) {
  EXPECT_EQ("", combo_.ReadHistory("Settings", "Programmer").str());
  EXPECT_EQ(-1, combo_.AddToHistory("   "));
  combo_.AddToHistory("main.exe");
  combo_.AddToHistory("  prog -x  ");
  // Differs from the first entry only in case, so that one is removed and the new spelling leads.
  combo_.AddToHistory("MAIN.EXE");
  EXPECT_EQ((std::vector<std::string>{"MAIN.EXE", "prog -x"}), Entries());

  combo_.SetHistoryLimit(8);
  // Two entries plus seven make nine, one over the limit of 8.
  for (int i = 0; i < 7; ++i) combo_.AddToHistory(("t" + std::to_string(i)).c_str());
  std::vector<std::string> entries = Entries();
  ASSERT_EQ(8u, entries.size());
  EXPECT_EQ("t6", entries.front());
  EXPECT_EQ("MAIN.EXE", entries.back());  // "prog -x", the oldest, went
}

TEST_F(HistoryComboTest, WrittenAndReadBackThroughTheProfile) {
  combo_.ReadHistory("Settings", "Programmer");
  combo_.SetHistoryLimit(8);
  for (int i = 0; i < 8; ++i) combo_.AddToHistory(("t" + std::to_string(i)).c_str());
  combo_.WriteHistory(FALSE);
  EXPECT_EQ("t7", Stored("Programmer0"));
  EXPECT_EQ("t0", Stored("Programmer7"));
  // No separate current key was given, so the plain prefix holds the current text, here the entry
  // selected by the last addition.
  EXPECT_EQ("t7", Stored("Programmer"));

  // Shrunk to three entries: the values 3 to 7 go.
  combo_.SetHistoryLimit(3);
  // With FALSE passed below, this text is stored as the current one but does not enter the list.
  combo_.SetWindowText("typed, not listed");
  combo_.WriteHistory(FALSE);
  EXPECT_EQ("t5", Stored("Programmer2"));
  for (const char* gone : {"Programmer3", "Programmer7"}) {
    std::string value = Stored(gone);
    EXPECT_TRUE(value.empty() || value == "<none>") << gone << ": " << value;
  }

  // Read back: the entries in order; the current text not in the list
  // shows in the edit field without being added.
  CHistoryCombo again;
  RECT rc{0, 0, 100, 100};
  ASSERT_TRUE(again.Create(WS_CHILD | CBS_DROPDOWN, rc, &parent_, 1021));
  again.SetHistoryLimit(8);
  EXPECT_EQ("typed, not listed", again.ReadHistory("Settings", "Programmer").str());
  EXPECT_EQ(3, again.GetCount());
  CString text;
  again.GetWindowText(text);
  EXPECT_EQ("typed, not listed", text.str());
  // An empty prefix returns before the list is cleared, so the three entries stay.
  EXPECT_EQ("", again.ReadHistory("Settings", "").str());
  EXPECT_EQ(3, again.GetCount());
  again.DestroyWindow();
}

}  // namespace
