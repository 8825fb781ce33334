#include "window.h"

#include <gtest/gtest.h>

#include "messages.h"

namespace {

// Records the messages it gets, and deletes itself after the window is gone.
class Recorder : public CWnd {
 public:
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_CREATE) log_->push_back("create " + WindowText(m_hWnd));
    if (message == WM_DESTROY) log_->push_back("destroy " + WindowText(m_hWnd));
    return CWnd::WindowProc(message, wparam, lparam);
  }
  void PostNcDestroy() override { delete this; }

 private:
  std::vector<std::string>* log_;
};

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
  EXPECT_FALSE(b->IsWindowVisible());
  frame.ShowWindow(SW_HIDE);
  EXPECT_FALSE(a->IsWindowVisible());  // a hidden parent hides its children

  a->MoveWindow(5, 6, 20, 10);
  RECT rc;
  a->GetWindowRect(&rc);
  EXPECT_EQ(5, rc.left);
  EXPECT_EQ(16, rc.bottom);
  a->GetClientRect(&rc);
  EXPECT_EQ(20, rc.right);

  HWND b_handle = b->m_hWnd;
  frame.DestroyWindow();
  EXPECT_EQ((std::vector<std::string>{"create a", "create b", "destroy b", "destroy a"}), log);
  EXPECT_FALSE(IsWindow(b_handle));
  EXPECT_EQ(nullptr, frame.m_hWnd);
}

TEST(WindowTest, FromHandleGivesTheOwnObjectOrOneTemporary) {
  HWND bare = CreateWindowEx(0, nullptr, "bare", 0, 0, 0, 10, 10, nullptr, 7);
  ASSERT_NE(nullptr, bare);
  CWnd* temp = CWnd::FromHandle(bare);
  EXPECT_EQ(temp, CWnd::FromHandle(bare));
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(bare));
  temp->SetWindowText("changed");
  EXPECT_EQ("changed", WindowText(bare));
  EXPECT_EQ(7, temp->GetDlgCtrlID());
  DestroyWindow(bare);
  EXPECT_EQ(nullptr, CWnd::FromHandle(bare));
}

TEST(WindowTest, ClassRegistrationConflictsThrowAndUnknownClassesFail) {
  static auto procedure = [](HWND, UINT message, WPARAM, LPARAM) -> LRESULT { return message == WM_USER ? 42 : 0; };
  uilayer::WindowClass c;
  c.name = "TestPanel";
  c.procedure = +procedure;
  uilayer::RegisterWindowClass(c);
  EXPECT_NO_THROW(uilayer::RegisterWindowClass(c));  // the same class again
  uilayer::WindowClass other = c;
  other.name = "TESTPANEL";
  other.procedure = nullptr;
  EXPECT_THROW(uilayer::RegisterWindowClass(other), uilayer::WindowError);
  EXPECT_THROW(uilayer::RegisterWindowClass(uilayer::WindowClass{}), uilayer::WindowError);

  HWND w = CreateWindowEx(0, "testpanel", "", 0, 0, 0, 1, 1, nullptr, 0);
  ASSERT_NE(nullptr, w);
  EXPECT_EQ(42, SendMessage(w, WM_USER));
  EXPECT_EQ("TestPanel", WindowClassName(w));
  EXPECT_EQ(nullptr, CreateWindowEx(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, 0));
  DestroyWindow(w);
}
