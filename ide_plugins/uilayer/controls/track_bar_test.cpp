// A track bar moved as a person moves it: the thumb dragged, a click in the
// track, the keys and the wheel; each move reaches the parent.
#include "controls/track_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gdi/canvas.h"
#include "pointer_input.h"

namespace {

// Notes each scroll message as "code:position".
class Parent : public CWnd {
 public:
  std::vector<std::string> heard;
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_VSCROLL || message == WM_HSCROLL) {
      WORD code = LOWORD(static_cast<uint64_t>(wparam));
      heard.push_back(std::to_string(code) + ":" + std::to_string(HIWORD(static_cast<uint64_t>(wparam))));
    }
    return CWnd::WindowProc(message, wparam, lparam);
  }
};

struct Input {
  UINT message;
  WPARAM wparam;
  int along;  // the point along the bar, for mouse messages
};

struct Case {
  const char* what;
  DWORD style;
  int start;
  std::vector<Input> input;
  int position;
  std::vector<std::string> heard;
};

}  // namespace

TEST(TrackBarTest, MouseKeysAndWheelMoveItAndTellTheParent) {
  // Range 0..500 over 100 pixels of thumb travel (a 108-pixel bar): five
  // positions a pixel, a page of 100.
  const std::string end = std::to_string(TB_ENDTRACK) + ":0";
  auto at = [](WORD code, int position) { return std::to_string(code) + ":" + std::to_string(position); };
  const Case cases[] = {
      {"thumb dragged down 50 pixels", TBS_VERT, 0,
       {{WM_LBUTTONDOWN, MK_LBUTTON, 3}, {WM_MOUSEMOVE, MK_LBUTTON, 53}, {WM_LBUTTONUP, 0, 53}}, 250,
       {at(TB_THUMBTRACK, 250), at(TB_THUMBPOSITION, 250), end}},
      {"horizontal thumb dragged past the end", TBS_HORZ, 100,
       {{WM_LBUTTONDOWN, MK_LBUTTON, 24}, {WM_MOUSEMOVE, MK_LBUTTON, 300}, {WM_LBUTTONUP, 0, 300}}, 500,
       {at(TB_THUMBTRACK, 500), at(TB_THUMBPOSITION, 500), end}},
      {"click in the track below the thumb", TBS_VERT, 0, {{WM_LBUTTONDOWN, MK_LBUTTON, 80}, {WM_LBUTTONUP, 0, 80}},
       100, {at(TB_PAGEDOWN, 100), end}},
      {"click in the track above the thumb", TBS_VERT, 300, {{WM_LBUTTONDOWN, MK_LBUTTON, 10}}, 200,
       {at(TB_PAGEUP, 200), end}},
      {"arrows", TBS_VERT, 10, {{WM_KEYDOWN, VK_DOWN, 0}, {WM_KEYDOWN, VK_DOWN, 0}, {WM_KEYDOWN, VK_UP, 0}}, 11,
       {at(TB_LINEDOWN, 11), end, at(TB_LINEDOWN, 12), end, at(TB_LINEUP, 11), end}},
      {"page keys", TBS_VERT, 250, {{WM_KEYDOWN, VK_NEXT, 0}, {WM_KEYDOWN, VK_PRIOR, 0}, {WM_KEYDOWN, VK_PRIOR, 0}},
       150, {at(TB_PAGEDOWN, 350), end, at(TB_PAGEUP, 250), end, at(TB_PAGEUP, 150), end}},
      {"home and end", TBS_VERT, 250, {{WM_KEYDOWN, VK_END, 0}, {WM_KEYDOWN, VK_HOME, 0}}, 0,
       {at(TB_BOTTOM, 500), end, at(TB_TOP, 0), end}},
      {"wheel: two notches toward the user, one away", TBS_VERT, 40,
       {{WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-2 * WHEEL_DELTA)), 0},
        {WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0}},
       41, {at(TB_LINEDOWN, 42), end, at(TB_LINEUP, 41), end}},
  };
  for (const Case& c : cases) {
    Parent parent;
    ASSERT_TRUE(parent.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
    CSliderCtrl bar;
    bool vertical = c.style & TBS_VERT;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | c.style, vertical ? CRect(10, 10, 30, 118) : CRect(10, 10, 118, 30),
                           &parent, 2000));
    bar.SetRange(0, 500);
    bar.SetPos(c.start);
    for (const Input& in : c.input) {
      LPARAM where = vertical ? MAKELPARAM(10, in.along) : MAKELPARAM(in.along, 10);
      ::SendMessage(bar.m_hWnd, in.message, in.wparam, where);
    }
    EXPECT_EQ(c.position, bar.GetPos()) << c.what;
    EXPECT_EQ(c.heard, parent.heard) << c.what;
    EXPECT_EQ(nullptr, GetCapture()) << c.what;
    parent.DestroyWindow();
  }
}

TEST(TrackBarTest, AClickTakesTheFocusAndADisabledBarStays) {
  Parent parent;
  ASSERT_TRUE(parent.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
  CSliderCtrl bar;
  ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | TBS_VERT, CRect(10, 10, 30, 118), &parent, 2000));
  bar.SetRange(0, 500);
  ::SendMessage(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 3));
  EXPECT_EQ(bar.m_hWnd, GetFocus());
  EXPECT_EQ(bar.m_hWnd, GetCapture());
  ::SendMessage(bar.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(10, 3));
  parent.heard.clear();
  EXPECT_EQ(static_cast<LRESULT>(DLGC_WANTARROWS), ::SendMessage(bar.m_hWnd, WM_GETDLGCODE));
  bar.EnableWindow(FALSE);
  ::SendMessage(bar.m_hWnd, WM_KEYDOWN, VK_END);
  ::SendMessage(bar.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 80));
  ::SendMessage(bar.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)));
  EXPECT_EQ(0, bar.GetPos());
  EXPECT_TRUE(parent.heard.empty());
  parent.DestroyWindow();
}
