// The frame control in both of its variants.
#include "static_auto_size.h"

#include <gtest/gtest.h>

#include "gdi/canvas.h"
#include "messages.h"

TEST(StaticAutoSizeTest, KeepsItsViewAtItsOwnSize) {
  struct Case {
    CStaticAutoSize::Variant variant;
    LRESULT activation;
  } cases[] = {{CStaticAutoSize::kLcd, MA_ACTIVATE}, {CStaticAutoSize::kSignalGenerator, 0}};
  for (const auto& c : cases) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    CStaticAutoSize frame(c.variant);
    ASSERT_TRUE(frame.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &parent, 65535));
    CWnd view;
    // The view starts away from the corner at another size, so only the frame's size handling can
    // produce the rectangle expected below.
    ASSERT_TRUE(view.CreateEx(0, nullptr, "view", WS_CHILD | WS_VISIBLE, CRect(3, 4, 50, 60), &frame, 101));
    // Without a view a size change is harmless.
    frame.MoveWindow(0, 0, 300, 200);
    frame.SetView(&view);
    frame.MoveWindow(10, 20, 640, 480);
    CRect where;
    view.GetWindowRect(&where);
    // The frame itself moved to 10, 20, yet the view is expected at 0, 0: its position counts from
    // the frame.
    EXPECT_EQ(CRect(0, 0, 640, 480), where) << c.variant;
    // The signal generator's 0 comes from default processing.
    EXPECT_EQ(c.activation, frame.SendMessage(WM_MOUSEACTIVATE)) << c.variant;
    // Children go before their parents, and each case starts with new windows.
    view.DestroyWindow();
    frame.DestroyWindow();
    parent.DestroyWindow();
    uilayer::PumpUntilIdle();
  }
}
