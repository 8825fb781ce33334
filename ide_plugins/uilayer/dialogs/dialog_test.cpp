/*
 * Runs dialogs, combo boxes and a property sheet with no user present, then checks return codes,
 * members and the UI log. Steps are queued before DoModal is called, since the queue is read while
 * DoModal runs. The small dialog and page classes tie control ids to members through
 * DoDataExchange, and the fixture installs the resource table their templates come from. Scripts,
 * answers and the log are shared by the whole program, so the fixture empties them before each
 * test.
 */
#include "dialogs/dialog.h"
#include "dialogs/common_dialogs.h"
#include "dialogs/property_sheet.h"

#include <gtest/gtest.h>

#include "messages.h"
#include "module.h"

extern const uilayer::ResourceTable uilayer_test_resources;

namespace {

class SettingsDialog : public CDialog {
 public:
  SettingsDialog() : CDialog(100) {}
  BOOL OnInitDialog() override {
    // Control 11 must exist and be a CComboBox. The items go in before the base call, so that an
    // exchange run there finds them in the list.
    CComboBox* devices = static_cast<CComboBox*>(GetDlgItem(11));
    for (const char* d : {"PIC18F452", "PIC16F877A", "pic12f675"}) ::SendMessage(devices->m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(d));
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, 10, threads);
    // A check must follow the exchange of the value it reads. Fail does not return, so a number
    // out of range also stops the exchanges below it.
    DDV_MinMaxUInt(dx, threads, 1, 16);
    DDX_CBString(dx, 11, device);
    DDX_Check(dx, 12, verbose);
    DDX_Radio(dx, 13, kind);
  }
  UINT threads = 2;
  CString device = "PIC16F877A";
  int verbose = 0;
  int kind = 0;
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uilayer::HostModule()->set_resources(&uilayer_test_resources);
    uilayer::ClearUiLog();
    uilayer::ClearUiScripts();
  }
  void TearDown() override { uilayer::HostModule()->set_resources(nullptr); }
};

bool Logged(const std::string& line) {
  // Whole lines are compared, so a caller gives the exact text with its "message box: " or similar
  // prefix.
  for (const auto& l : uilayer::UiLog())
    if (l == line) return true;
  return false;
}

}  // namespace

TEST_F(DialogTest, RangeFailureKeepsTheDialogOpenUntilAGoodValue) {
  using namespace uilayer;
  // 17 is above 16, so the first OK logs the message and the script goes on in the open dialog,
  // where 4 passes. The lower-case name selects the item spelt "PIC18F452", and the member
  // receives the item's spelling. Button 14 is the second of the group starting at 13, hence kind
  // 1. Clicking IDOK ends the dialog just as an OK step would.
  QueueDialogScript({TypeStep(10, "17"), OkStep(), TypeStep(10, "4"), SelectStep(11, "pic18f452"), CheckStep(12, 1),
                     ClickStep(14), ClickStep(IDOK)});
  SettingsDialog dialog;
  EXPECT_EQ(IDOK, dialog.DoModal());
  EXPECT_TRUE(Logged("message box: Please enter an integer between 1 and 16.")) << UiLog().size();
  EXPECT_EQ(4u, dialog.threads);
  EXPECT_STREQ("PIC18F452", dialog.device);
  EXPECT_EQ(1, dialog.verbose);
  EXPECT_EQ(1, dialog.kind);
  EXPECT_EQ(nullptr, dialog.m_hWnd);
}

TEST_F(DialogTest, InitialValuesShowAndCancelKeepsTheMembers) {
  using namespace uilayer;
  SettingsDialog dialog;
  // OnCancel only ends the dialog and exchanges nothing, so the "x" never reaches threads.
  QueueDialogScript({TypeStep(10, "x"), ClickStep(IDCANCEL)});
  EXPECT_EQ(IDCANCEL, dialog.DoModal());
  EXPECT_EQ(2u, dialog.threads);
  // A script that ends with the dialog open cancels it; a word where a number
  // belongs fails the exchange.
  QueueDialogScript({TypeStep(10, "two"), OkStep()});
  // The same object is shown a second time, so nothing of the first run's ended state may carry
  // over.
  EXPECT_EQ(IDCANCEL, dialog.DoModal());
  EXPECT_TRUE(Logged("message box: Please enter a positive integer."));
  EXPECT_TRUE(Logged("dialog: the script ended with the dialog open"));
  EXPECT_STREQ("PIC16F877A", dialog.device);
  CDialog broken(101);
  EXPECT_EQ(-1, broken.DoModal());
}

// A host that shows the dialog to a person runs its own loop until the
// dialog ends; a queued script still comes first, and so does a queued
// answer for the common dialogs.
TEST_F(DialogTest, HostLoopRunsAModalDialogWithoutAScript) {
  using namespace uilayer;
  int turns = 0;
  SettingsDialog dialog;
  // The loop and the question below capture locals by reference, and ClearUiScripts does not
  // remove them. They must be unset before this test returns.
  SetModalLoop([&](const std::function<bool()>& ended) {
    while (!ended()) {
      // Turn 1 only pumps messages. Turn 2 types 7 and sends the OK command, after which ended()
      // is true and the count stays at 2.
      if (++turns == 2) {
        ::SetWindowText(::GetDlgItem(dialog.m_hWnd, 10), "7");
        ::SendMessage(dialog.m_hWnd, WM_COMMAND, IDOK, 0);
      }
      PumpUntilIdle();
    }
  });
  EXPECT_EQ(IDOK, dialog.DoModal());
  EXPECT_EQ(7u, dialog.threads);
  EXPECT_EQ(2, turns);
  QueueDialogScript({ClickStep(IDCANCEL)});
  EXPECT_EQ(IDCANCEL, dialog.DoModal());
  // Still 2: the queued script was used and the host loop was not entered.
  EXPECT_EQ(2, turns);

  std::vector<std::string> asked;
  SetTextQuestion([&](const std::string& title, const std::string& initial, std::string* text) {
    asked.push_back(title + " [" + initial + "]");
    *text = "/tmp/picked";
    return true;
  });
  // The default extension "sti" is added because the path picked has none.
  CFileDialog open(TRUE, "sti", "start.sti");
  EXPECT_EQ(IDOK, open.DoModal());
  EXPECT_STREQ("/tmp/picked.sti", open.GetPathName());
  QueueAnswer(IDCANCEL);
  EXPECT_EQ(IDCANCEL, open.DoModal());
  // One entry only, as the queued IDCANCEL was used up before the question could be asked again.
  EXPECT_EQ(std::vector<std::string>{"Open [start.sti]"}, asked);
  SetModalLoop(nullptr);
  SetTextQuestion(nullptr);
  EXPECT_EQ(IDCANCEL, open.DoModal());
}

TEST_F(DialogTest, ComboBoxSortsAndSearchesWithoutRegardToCase) {
  uilayer::RegisterStandardControls();
  CWnd parent;
  RECT rc;
  rc.right = rc.bottom = 100;
  ASSERT_TRUE(parent.Create(nullptr, "", 0, rc, nullptr, 0));
  CComboBox sorted, plain;
  ASSERT_TRUE(sorted.Create(WS_CHILD | CBS_DROPDOWNLIST | CBS_SORT, rc, &parent, 1));
  ASSERT_TRUE(plain.Create(WS_CHILD | CBS_DROPDOWN, rc, &parent, 2));
  // Without regard to case the sorted order is a, b, C; by character code "C" would come first.
  // The plain box keeps b, C, a.
  for (const char* t : {"b", "C", "a"}) {
    sorted.AddString(t);
    plain.AddString(t);
  }
  CString text;
  sorted.GetLBText(0, text);
  EXPECT_STREQ("a", text);
  sorted.GetLBText(2, text);
  EXPECT_STREQ("C", text);
  plain.GetLBText(0, text);
  EXPECT_STREQ("b", text);
  EXPECT_EQ(2, sorted.FindStringExact(-1, "c"));
  EXPECT_EQ(CB_ERR, sorted.FindStringExact(-1, "x"));
  EXPECT_EQ(1, plain.FindStringExact(1, "C"));  // wraps round to it
  // A list takes only its items as text; a drop-down takes any.
  sorted.SetWindowText("zz");
  EXPECT_FALSE(::SendMessage(sorted.m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("zz")));
  EXPECT_TRUE(::SendMessage(plain.m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("zz")));
  EXPECT_EQ(CB_ERR, plain.GetCurSel());
  EXPECT_EQ(1, sorted.SelectString(-1, "B"));
  EXPECT_EQ("b", WindowText(sorted.m_hWnd));
  // Removing "a" moves the selected "b" from index 1 to 0, and the selection follows the item.
  sorted.DeleteString(0);
  EXPECT_EQ(0, sorted.GetCurSel());
}

namespace {

class ThreadsPage : public CPropertyPage {
 public:
  ThreadsPage() : CPropertyPage(102) {}
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, 10, threads);
    DDV_MinMaxUInt(dx, threads, 1, 16);
  }
  void OnOK() override { saved = true; }
  UINT threads = 1;
  bool saved = false;
};

class NamePage : public CPropertyPage {
 public:
  NamePage() : CPropertyPage(103) {}
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, 20, name);
    DDV_MaxChars(dx, name, 8);
  }
  void OnOK() override { saved = true; }
  CString name = "blink";
  bool saved = false;
};

}  // namespace

TEST_F(DialogTest, PropertySheetKeepsABadPageActiveAndTellsShownPagesOnOk) {
  using namespace uilayer;
  ThreadsPage threads;
  NamePage name;
  NamePage never_shown;
  CPropertySheet sheet("Options");
  sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
  // The sheet stores bare pointers, so the pages must outlive DoModal.
  sheet.AddPage(&threads);
  sheet.AddPage(&name);
  sheet.AddPage(&never_shown);
  // The name's limit of 8 reaches its edit control, so the typed text is cut.
  QueueDialogScript({TypeStep(10, "40"), PageStep(1), TypeStep(10, "3"), PageStep(1), TypeStep(20, "toolong99"),
                     OkStep()});
  // 40 fails the range check, so the first Page step is refused and the next Type step still goes
  // to the threads page. With 3 there the second Page step succeeds.
  EXPECT_EQ(IDOK, sheet.DoModal());
  EXPECT_TRUE(Logged("message box: Please enter an integer between 1 and 16."));
  EXPECT_TRUE(Logged("property sheet: page 1 not shown"));
  EXPECT_EQ(3u, threads.threads);
  EXPECT_STREQ("toolong9", name.name);
  // This page was not active at OK, but it had been shown, and that is what decides.
  EXPECT_TRUE(threads.saved);
  EXPECT_TRUE(name.saved);
  EXPECT_FALSE(never_shown.saved);
  EXPECT_EQ(nullptr, name.m_hWnd);
  // No caption id was given, so the caption was copied from the page's window and outlives it.
  EXPECT_STREQ("Name", name.caption());
}
