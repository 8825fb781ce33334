/*
 * Checks the window layer from its two sides, the free functions on handles and the CWnd objects
 * bound to them. Each test builds a small tree of windows, changes it through one side and reads
 * the result through the other. Recorder is the probe for message order: its WindowProc writes to
 * a log that the test owns and then lets CWnd carry on. Class registrations and keyboard settings
 * outlive a single window, so the order of registering, creating and restoring matters in the
 * tests that touch them.
 */
#include "window.h"

#include <gtest/gtest.h>

#include "controls/controls.h"
#include "gdi/canvas.h"
#include "input.h"
#include "messages.h"

namespace {

// Records the messages it gets, and deletes itself after the window is gone.
class Recorder : public CWnd {
 public:
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  // The entry is written before the message is passed on, while m_hWnd still names the window and
  // its text can be read.
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_CREATE) log_->push_back("create " + WindowText(m_hWnd));
    if (message == WM_DESTROY) log_->push_back("destroy " + WindowText(m_hWnd));
    return CWnd::WindowProc(message, wparam, lparam);
  }
  // Because of this delete, a Recorder must come from new, and no pointer to it may be used once
  // its window is destroyed.
  void PostNcDestroy() override { delete this; }

 private:
  // Borrowed from the test; it must outlive the window, since the last entry is written during
  // destruction.
  std::vector<std::string>* log_;
};

// Takes the four edges, whereas MoveWindow takes a position and a size.
RECT Rect(int l, int t, int r, int b) {
  RECT rc;
  rc.left = l;
  rc.top = t;
  rc.right = r;
  rc.bottom = b;
  return rc;
}

}  // namespace

TEST(WindowTest, TreeFindsChildrenAndDestroysThemFirst) {
  std::vector<std::string> log;
  CWnd frame;
  ASSERT_TRUE(frame.Create(nullptr, "frame", WS_VISIBLE, Rect(0, 0, 200, 100), nullptr, 0));
  auto* a = new Recorder(&log);
  auto* b = new Recorder(&log);
  ASSERT_TRUE(a->Create(nullptr, "a", WS_CHILD | WS_VISIBLE, Rect(10, 10, 50, 30), &frame, 101));
  ASSERT_TRUE(b->Create(nullptr, "b", WS_CHILD, Rect(60, 10, 90, 30), &frame, 102));
  EXPECT_EQ(a, frame.GetDlgItem(101));
  EXPECT_EQ(nullptr, frame.GetDlgItem(103));
  EXPECT_TRUE(a->IsWindowVisible());
  // b was created without WS_VISIBLE, so it is hidden although its parent is still shown.
  EXPECT_FALSE(b->IsWindowVisible());
  frame.ShowWindow(SW_HIDE);
  EXPECT_FALSE(a->IsWindowVisible());  // a hidden parent hides its children

  a->MoveWindow(5, 6, 20, 10);
  RECT rc;
  a->GetWindowRect(&rc);
  EXPECT_EQ(5, rc.left);
  // The bottom edge is top plus height, 6 + 10 = 16.
  EXPECT_EQ(16, rc.bottom);
  a->GetClientRect(&rc);
  // The client rectangle counts from the window's own corner, so its right edge is the width 20
  // and not 5 + 20 = 25.
  EXPECT_EQ(20, rc.right);

  // Copied now because b deletes itself with its window and can't be asked for its handle
  // afterwards.
  HWND b_handle = b->m_hWnd;
  frame.DestroyWindow();
  // The children go in reverse order of creation. The frame is a plain CWnd and adds no entries of
  // its own.
  EXPECT_EQ((std::vector<std::string>{"create a", "create b", "destroy b", "destroy a"}), log);
  EXPECT_FALSE(IsWindow(b_handle));
  // The frame lives on the stack and outlasts its window, so its handle has to be cleared.
  EXPECT_EQ(nullptr, frame.m_hWnd);
}

TEST(WindowTest, FromHandleGivesTheOwnObjectOrOneTemporary) {
  HWND bare = CreateWindowEx(0, nullptr, "bare", 0, 0, 0, 10, 10, nullptr, 7);
  ASSERT_NE(nullptr, bare);
  CWnd* temp = CWnd::FromHandle(bare);
  EXPECT_EQ(temp, CWnd::FromHandle(bare));
  // The temporary made above doesn't count as the window's own object.
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(bare));
  temp->SetWindowText("changed");
  EXPECT_EQ("changed", WindowText(bare));
  EXPECT_EQ(7, temp->GetDlgCtrlID());
  DestroyWindow(bare);
  EXPECT_EQ(nullptr, CWnd::FromHandle(bare));
}

// Plug-ins cast a control's window object to its control class, as in
// (CComboBox*)GetDlgItem(id): the temporary must be of that class.
TEST(WindowTest, FromHandleGivesAControlItsControlClass) {
  // Must come before the controls are created, because creating a window of an unknown class gives
  // null.
  uilayer::RegisterStandardControls();
  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, "", 0, Rect(0, 0, 50, 50), nullptr, 0));
  struct Case {
    const char* window_class;
    bool (*is_it)(CWnd*);
  } cases[] = {
      {"ComboBox", [](CWnd* w) { return dynamic_cast<CComboBox*>(w) != nullptr; }},
      {"Button", [](CWnd* w) { return dynamic_cast<CButton*>(w) != nullptr; }},
      {"Edit", [](CWnd* w) { return dynamic_cast<CEdit*>(w) != nullptr; }},
      {"Static", [](CWnd* w) { return dynamic_cast<CStatic*>(w) != nullptr; }},
  };
  // Ids follow the order of the table, so the combo box is 1, which the lookup after the loop
  // relies on.
  int id = 1;
  for (const Case& c : cases) {
    HWND control = CreateWindowEx(0, c.window_class, "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 10, 10, parent, id);
    ASSERT_NE(nullptr, control) << c.window_class;
    EXPECT_TRUE(c.is_it(parent.GetDlgItem(id))) << c.window_class;
    ++id;
  }
  auto* combo = static_cast<CComboBox*>(parent.GetDlgItem(1));
  combo->AddString("PortB");
  // A start index of -1 searches from the first entry; "portb" finds "PortB" at index 0 because
  // case is ignored.
  EXPECT_EQ(0, combo->SelectString(-1, "portb"));
  EXPECT_EQ("PortB", WindowText(combo->m_hWnd));
}

// A window made with the message font, one unit smaller, gives it to a
// child; the keyboard settings answer their defaults until a test sets them.
TEST(WindowTest, FontsAndSystemParameters) {
  NONCLIENTMETRICS metrics;
  EXPECT_FALSE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));  // cbSize unset
  metrics.cbSize = sizeof metrics;
  ASSERT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  EXPECT_STREQ("MS Sans Serif", metrics.lfMessageFont.lfFaceName);
  EXPECT_LT(metrics.lfMessageFont.lfHeight, 0);
  LOGFONT smaller = metrics.lfMessageFont;
  // The height is negative, so adding 1 brings it nearer to zero: -11, for example, would become
  // -10, a smaller font.
  smaller.lfHeight += 1;
  CFont font;
  ASSERT_TRUE(font.CreateFontIndirect(&smaller));

  CWnd frame, child;
  ASSERT_TRUE(frame.Create(nullptr, "", WS_VISIBLE, Rect(0, 0, 50, 50), nullptr, 0));
  ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, Rect(0, 0, 5, 5), &frame, 1));
  EXPECT_EQ(nullptr, child.GetFont());
  frame.SetFont(&font);
  frame.GetDlgItem(1)->SetFont(frame.GetFont(), FALSE);
  // The very same CFont object comes back, not a second wrapper around its handle.
  EXPECT_EQ(&font, child.GetFont());
  LOGFONT got;
  child.GetFont()->GetLogFont(&got);
  EXPECT_EQ(metrics.lfMessageFont.lfHeight + 1, got.lfHeight);
  child.DestroyWindow();
  frame.DestroyWindow();

  DWORD speed = 0;
  int delay = -1;
  ASSERT_TRUE(SystemParametersInfo(SPI_GETKEYBOARDSPEED, 0, &speed, 0));
  ASSERT_TRUE(SystemParametersInfo(SPI_GETKEYBOARDDELAY, 0, &delay, 0));
  EXPECT_EQ(31u, speed);
  EXPECT_EQ(1, delay);
  uilayer::SetKeyboardSpeed(40);
  uilayer::SetKeyboardDelay(0);
  SystemParametersInfo(SPI_GETKEYBOARDSPEED, 0, &speed, 0);
  SystemParametersInfo(SPI_GETKEYBOARDDELAY, 0, &delay, 0);
  // The defaults are put back as soon as the values have been read, so a failing check below can't
  // leave the changed settings to later tests.
  uilayer::SetKeyboardSpeed(31);
  uilayer::SetKeyboardDelay(1);
  EXPECT_EQ(31u, speed);  // clamped to the system's range
  EXPECT_EQ(0, delay);
  EXPECT_FALSE(SystemParametersInfo(0x1234, 0, &speed, 0));
}

TEST(WindowTest, ClassRegistrationConflictsThrowAndUnknownClassesFail) {
  static auto procedure = [](HWND, UINT message, WPARAM, LPARAM) -> LRESULT { return message == WM_USER ? 42 : 0; };
  uilayer::WindowClass c;
  c.name = "TestPanel";
  // The plus turns the lambda, which captures nothing, into a plain function pointer that fits
  // WNDPROC.
  c.procedure = +procedure;
  uilayer::RegisterWindowClass(c);
  EXPECT_NO_THROW(uilayer::RegisterWindowClass(c));  // the same class again
  uilayer::WindowClass other = c;
  // The name differs only in case and so counts as taken; the null procedure makes this a
  // different class, hence the error.
  other.name = "TESTPANEL";
  other.procedure = nullptr;
  EXPECT_THROW(uilayer::RegisterWindowClass(other), uilayer::WindowError);
  EXPECT_THROW(uilayer::RegisterWindowClass(uilayer::WindowClass{}), uilayer::WindowError);

  HWND w = CreateWindowEx(0, "testpanel", "", 0, 0, 0, 1, 1, nullptr, 0);
  ASSERT_NE(nullptr, w);
  EXPECT_EQ(42, SendMessage(w, WM_USER));
  // The window reports the name as registered, not the spelling used to create it.
  EXPECT_EQ("TestPanel", WindowClassName(w));
  EXPECT_EQ(nullptr, CreateWindowEx(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, 0));
  DestroyWindow(w);
}
