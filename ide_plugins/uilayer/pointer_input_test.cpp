// Capture, focus, point mapping and the size message, and the off-screen
// drawing context.
#include "pointer_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gdi/canvas.h"
#include "gdi/mem_dc.h"
#include "input.h"
#include "messages.h"
#include "window.h"

namespace {

// Writes the messages it hears to a log shared between windows, so that their order across windows
// can be checked, then passes them on to CWnd.
class Listener : public CWnd {
 public:
  Listener(const char* name, std::vector<std::string>* log) : name_(name), log_(log) {}
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case WM_SETFOCUS: log_->push_back(name_ + " gets focus"); break;
      case WM_KILLFOCUS: log_->push_back(name_ + " loses focus"); break;
      case WM_CAPTURECHANGED: log_->push_back(name_ + " loses capture"); break;
      case WM_SIZE:
        // The new width is in the low word and the height in the high word.
        log_->push_back(name_ + " size " + std::to_string(LOWORD(static_cast<uint64_t>(lparam))) + "x" +
                        std::to_string(HIWORD(static_cast<uint64_t>(lparam))));
        break;
      default: break;
    }
    return CWnd::WindowProc(message, wparam, lparam);
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

// Takes edges, not a size: Rect(5, 7, 25, 27) is 20 wide and 20 high.
RECT Rect(int l, int t, int r, int b) {
  RECT rc;
  rc.left = l;
  rc.top = t;
  rc.right = r;
  rc.bottom = b;
  return rc;
}

}  // namespace

TEST(PointerInputTest, FocusCaptureAndSize) {
  std::vector<std::string> log;
  // The log is declared before the windows that point to it, so it outlives them.
  Listener frame("frame", &log), a("a", &log), b("b", &log);
  ASSERT_TRUE(frame.Create(nullptr, "", WS_VISIBLE, Rect(0, 0, 200, 100), nullptr, 0));
  ASSERT_TRUE(a.Create(nullptr, "", WS_CHILD | WS_VISIBLE, Rect(0, 0, 10, 10), &frame, 1));
  ASSERT_TRUE(b.Create(nullptr, "", WS_CHILD | WS_VISIBLE, Rect(0, 0, 10, 10), &frame, 2));
  SetFocus(a);
  // The repeated call must add nothing to the log.
  SetFocus(a);
  SetFocus(b);
  EXPECT_EQ(b.m_hWnd, GetFocus());
  SetCapture(a);
  // Moving the capture tells a, and the release below tells b.
  SetCapture(b);
  ReleaseCapture();
  EXPECT_EQ(nullptr, GetCapture());
  // Only a change of size is told.
  a.MoveWindow(5, 5, 10, 10);
  // MoveWindow takes a position and a size, so this goes from 10x10 to 30x20 and adds the single
  // size entry.
  a.MoveWindow(5, 5, 30, 20);
  EXPECT_EQ((std::vector<std::string>{"a gets focus", "a loses focus", "b gets focus", "a loses capture",
                                      "b loses capture", "a size 30x20"}),
            log);
  // b still has the focus here. The log has been compared already, so messages sent while the
  // windows go do not matter.
  b.DestroyWindow();
  EXPECT_EQ(nullptr, GetFocus());
  frame.DestroyWindow();
}

TEST(PointerInputTest, PointsMapThroughTheParents) {
  CWnd frame, panel, button;
  // The frame's rectangle is in screen coordinates, the other two are relative to their parent.
  ASSERT_TRUE(frame.Create(nullptr, "", WS_VISIBLE, Rect(100, 50, 600, 450), nullptr, 0));
  ASSERT_TRUE(panel.Create(nullptr, "", WS_CHILD | WS_VISIBLE, Rect(10, 20, 300, 300), &frame, 1));
  ASSERT_TRUE(button.Create(nullptr, "", WS_CHILD | WS_VISIBLE, Rect(5, 7, 25, 27), &panel, 2));
  POINT p{3, 4};
  ASSERT_TRUE(ClientToScreen(button, &p));
  EXPECT_EQ(100 + 10 + 5 + 3, p.x);
  EXPECT_EQ(50 + 20 + 7 + 4, p.y);
  // p now holds the screen point (118, 81); taking off the panel's origin (110, 70) leaves (8,
  // 11).
  ASSERT_TRUE(ScreenToClient(panel, &p));
  EXPECT_EQ(5 + 3, p.x);
  EXPECT_EQ(7 + 4, p.y);
  // A negative x shows that the sign survives being packed into 16 bits.
  uilayer::SetCursorPosition(-2, 300);
  DWORD pos = GetMessagePos();
  EXPECT_EQ(-2, static_cast<short>(LOWORD(pos)));
  EXPECT_EQ(300, static_cast<short>(HIWORD(pos)));
  EXPECT_EQ(-5, GET_X_LPARAM(MAKELPARAM(-5, 7)));
  EXPECT_EQ(7, GET_Y_LPARAM(MAKELPARAM(-5, 7)));
  frame.DestroyWindow();
}

// What is drawn through the context reaches the target only as a whole,
// when the context goes, at the target's own coordinates.
TEST(MemDcTest, DrawsOffScreenThenCopiesOnce) {
  CDC target;
  target.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&target, 20, 10);
  target.SelectObject(&bitmap);
  // The old colour differs from both the background and the drawn red, so an untouched pixel can
  // be told apart.
  target.FillSolidRect(0, 0, 20, 10, RGB(1, 2, 3));
  // The logical point (100, 200) is now the bitmap's top left pixel, so (105, 202) is pixel (5,
  // 2).
  target.SetWindowOrg(100, 200);
  target.SetBkColor(RGB(0, 0, 255));
  // The recording spans just the life of the CMemDC, so the filling above is not in it.
  uilayer::StartCanvasRecording();
  {
    CMemDC dc(&target);
    CRect clip;
    dc.GetClipBox(&clip);
    // The 20 by 10 bitmap seen in the target's logical coordinates.
    EXPECT_EQ(CRect(100, 200, 120, 210), clip);
    dc.FillSolidRect(105, 202, 2, 2, RGB(255, 0, 0));
    // The red square exists off screen only; the target still has its old colour.
    EXPECT_EQ(RGB(1, 2, 3), target.GetPixel(105, 202));
  }
  uilayer::StopCanvasRecording();
  EXPECT_EQ(RGB(255, 0, 0), target.GetPixel(105, 202));
  // The far corner of the 2 by 2 square that starts at (105, 202).
  EXPECT_EQ(RGB(255, 0, 0), target.GetPixel(106, 203));
  EXPECT_EQ(RGB(0, 0, 255), target.GetPixel(100, 200));  // filled with the target's background
  EXPECT_EQ(RGB(0, 0, 255), target.GetPixel(119, 209));
  int copies = 0;
  // rfind from position 0 can match at the start of the line only, and a match counts as 1.
  for (const std::string& line : uilayer::CanvasRecord()) copies += line.rfind("BitBlt", 0) == 0;
  EXPECT_EQ(1, copies);
}
