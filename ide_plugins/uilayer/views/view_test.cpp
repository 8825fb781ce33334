// Form and scroll views, the track bar and pictures in statics.
#include "views/view.h"

#include <gtest/gtest.h>

#include "controls/controls.h"
#include "controls/track_bar.h"
#include "dialogs/dialog.h"
#include "dialogs/ui_script.h"
#include "messages.h"
#include "module.h"

extern const uilayer::ResourceTable uilayer_view_test_resources;

namespace {

// Draws a red pixel at picture point (5, 5) and notes what reached it.
class TestForm : public CFormView {
 public:
  TestForm(UINT id = 101) : CFormView(id) {}
  void OnInitialUpdate() override {
    ++initial_updates;
    CFormView::OnInitialUpdate();
  }
  void OnDraw(CDC* dc) override {
    ++draws;
    dc->SetPixel(5, 5, RGB(255, 0, 0));
  }
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_VSCROLL || message == WM_HSCROLL)
      scrolls.push_back({message, LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam)});
    return CFormView::WindowProc(message, wparam, lparam);
  }
  struct Scroll {
    UINT message;
    WORD code, position;
    HWND control;
  };
  std::vector<Scroll> scrolls;
  int initial_updates = 0;
  int draws = 0;
};

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uilayer::HostModule()->set_resources(&uilayer_view_test_resources);
    parent_.CreateEx(0, nullptr, "parent", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
  }
  void TearDown() override {
    parent_.DestroyWindow();
    uilayer::PumpUntilIdle();
    uilayer::HostModule()->set_resources(nullptr);
  }
  CWnd parent_;
};

}  // namespace

TEST_F(ViewTest, FormViewMakesItsControlsAndGetsOneInitialUpdateAfterCreate) {
  TestForm form;
  ASSERT_TRUE(form.Create(nullptr, "Form", WS_VISIBLE, CRect(0, 0, 300, 200), &parent_, 101));
  EXPECT_EQ(0, form.initial_updates);  // queued, not yet delivered
  EXPECT_EQ(TRACKBAR_CLASS, WindowClassName(::GetDlgItem(form, 2000)));
  EXPECT_EQ("label", WindowText(::GetDlgItem(form, 2002)));
  EXPECT_NE(nullptr, dynamic_cast<CSliderCtrl*>(form.GetDlgItem(2000)));
  EXPECT_EQ(CSize(DialogUnitsX(100), DialogUnitsY(80)), form.GetTotalSize());
  EXPECT_EQ(GetParent(form), parent_.m_hWnd);
  EXPECT_TRUE(GetWindowStyle(form) & WS_CHILD);
  uilayer::PumpUntilIdle();
  EXPECT_EQ(1, form.initial_updates);
  EXPECT_GE(form.draws, 1);
  EXPECT_EQ(RGB(255, 0, 0), uilayer::WindowImage(form).At(5, 5));
  uilayer::PumpUntilIdle();
  EXPECT_EQ(1, form.initial_updates);
}

TEST_F(ViewTest, FormViewWithoutItsTemplateOrAControlClassIsNotMade) {
  uilayer::ClearUiLog();
  for (UINT id : {103u, 102u}) {
    TestForm form(id);
    EXPECT_FALSE(form.Create(nullptr, "Form", WS_VISIBLE, CRect(0, 0, 300, 200), &parent_, 101)) << id;
    EXPECT_EQ(nullptr, form.m_hWnd);
  }
  EXPECT_TRUE(uilayer::ChildWindows(parent_).empty());
  EXPECT_EQ(2u, uilayer::UiLog().size());
}

TEST_F(ViewTest, ScrollPositionStaysWithinTheTotalSizeAndShiftsTheDrawing) {
  TestForm form;
  ASSERT_TRUE(form.Create(nullptr, "Form", WS_VISIBLE, CRect(0, 0, 100, 50), &parent_, 101));
  form.SetScrollSizes(MM_TEXT, CSize(120, 60));
  struct Case {
    CPoint asked, kept;
  } cases[] = {{CPoint(3, 2), CPoint(3, 2)}, {CPoint(50, 50), CPoint(20, 10)}, {CPoint(-4, -1), CPoint(0, 0)}};
  for (const auto& c : cases) {
    form.ScrollToPosition(c.asked);
    EXPECT_EQ(c.kept.x, form.GetScrollPosition().x) << c.asked.x;
    EXPECT_EQ(c.kept.y, form.GetScrollPosition().y) << c.asked.y;
  }
  form.ScrollToPosition(CPoint(3, 2));
  uilayer::PumpUntilIdle();
  EXPECT_EQ(RGB(255, 0, 0), uilayer::WindowImage(form).At(2, 3));
  // A client area that grows shows what was scrolled away.
  form.MoveWindow(0, 0, 119, 60);
  EXPECT_EQ(1, form.GetScrollPosition().x);
  EXPECT_EQ(0, form.GetScrollPosition().y);
  // Another mapping mode is refused and changes nothing.
  form.SetScrollSizes(8, CSize(1000, 1000));
  EXPECT_EQ(CSize(120, 60), form.GetTotalSize());
}

TEST_F(ViewTest, TrackBarKeepsItsPositionInRangeAndTellsTheParentOfAMove) {
  TestForm form;
  ASSERT_TRUE(form.Create(nullptr, "Form", WS_VISIBLE, CRect(0, 0, 300, 200), &parent_, 101));
  auto* bar = static_cast<CSliderCtrl*>(form.GetDlgItem(2000));
  bar->SetRange(0, 5000);
  struct Case {
    int asked, kept;
  } cases[] = {{2500, 2500}, {5001, 5000}, {-1, 0}};
  for (const auto& c : cases) {
    bar->SetPos(c.asked);
    EXPECT_EQ(c.kept, bar->GetPos()) << c.asked;
  }
  bar->SetPos(4000);
  bar->SetRangeMax(3000);
  EXPECT_EQ(3000, bar->GetPos());
  EXPECT_TRUE(form.scrolls.empty());  // the program's own moves tell nobody
  uilayer::DragTrackBar(*bar, 1234);
  ASSERT_EQ(2u, form.scrolls.size());
  EXPECT_EQ(static_cast<UINT>(WM_VSCROLL), form.scrolls[0].message);
  EXPECT_EQ(TB_THUMBPOSITION, form.scrolls[0].code);
  EXPECT_EQ(1234, form.scrolls[0].position);
  EXPECT_EQ(bar->m_hWnd, form.scrolls[0].control);
  EXPECT_EQ(TB_ENDTRACK, form.scrolls[1].code);
  EXPECT_EQ(1234, bar->GetPos());
  // A disabled bar does not move.
  bar->EnableWindow(FALSE);
  uilayer::DragTrackBar(*bar, 10);
  EXPECT_EQ(1234, bar->GetPos());
  EXPECT_EQ(2u, form.scrolls.size());
  // A horizontal one made in code scrolls sideways.
  CSliderCtrl across;
  ASSERT_TRUE(across.Create(WS_CHILD | WS_VISIBLE | TBS_HORZ, CRect(0, 0, 80, 20), &form, 3000));
  uilayer::DragTrackBar(across, 7);
  ASSERT_EQ(4u, form.scrolls.size());
  EXPECT_EQ(static_cast<UINT>(WM_HSCROLL), form.scrolls[2].message);
}

TEST_F(ViewTest, PictureStaticShowsTheBitmapItsTextNames) {
  TestForm form;
  ASSERT_TRUE(form.Create(nullptr, "Form", WS_VISIBLE, CRect(0, 0, 300, 200), &parent_, 101));
  HWND picture = ::GetDlgItem(form, 2001);
  uilayer::PumpUntilIdle();
  uilayer::Image image = uilayer::WindowImage(picture);
  ASSERT_GE(image.width, 3);
  EXPECT_EQ(RGB(0, 0, 0), image.At(0, 0));
  EXPECT_EQ(RGB(0xFF, 0, 0), image.At(1, 0));
  EXPECT_EQ(RGB(0xFF, 0xFF, 0xFF), image.At(2, 0));
  EXPECT_EQ(RGB(0xFF, 0xFF, 0xFF), image.At(0, 1));
  EXPECT_EQ(RGB(0, 0, 0), image.At(2, 1));
}
