#include "controls/list_box.h"

#include <gtest/gtest.h>

#include "controls/controls.h"
#include "gdi/canvas.h"
#include "messages.h"

namespace {

struct Fixture {
  CWnd parent;
  CListBox list;
  explicit Fixture(DWORD style) {
    parent.Create(nullptr, "parent", WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0);
    list.Create(WS_CHILD | WS_VISIBLE | style, CRect(0, 0, 100, 40), &parent, 2059);
    for (const char* text : {"a", "b", "c", "d", "e"}) list.AddString(text);
  }
  ~Fixture() { parent.DestroyWindow(); }
};

}  // namespace

TEST(ListBoxTest, ExtendedSelectionKeepsEachItemsState) {
  Fixture f(LBS_EXTENDEDSEL);
  EXPECT_EQ(LB_ERR, f.list.SetCurSel(1));
  f.list.SetSel(1);
  f.list.SetSel(3);
  f.list.SetSel(4);
  f.list.SetSel(3, FALSE);
  EXPECT_EQ(2, f.list.GetSelCount());
  int items[5] = {};
  ASSERT_EQ(2, f.list.GetSelItems(5, items));
  EXPECT_EQ(1, items[0]);
  EXPECT_EQ(4, items[1]);
  f.list.SetSel(-1, FALSE);
  EXPECT_EQ(0, f.list.GetSelCount());
  f.list.SetSel(-1, TRUE);
  EXPECT_EQ(5, f.list.GetSelCount());
  EXPECT_EQ(LB_ERR, f.list.SetSel(5));
  // A deleted item takes its state with it.
  f.list.DeleteString(0);
  EXPECT_EQ(4, f.list.GetCount());
  CString text;
  f.list.GetText(0, text);
  EXPECT_EQ("b", text.str());
  f.list.ResetContent();
  EXPECT_EQ(0, f.list.GetCount());
  EXPECT_EQ(0, f.list.GetTopIndex());
}

TEST(ListBoxTest, SingleSelectionAndTopIndexWithinTheItems) {
  Fixture f(0);
  EXPECT_EQ(LB_ERR, f.list.SetSel(1));
  EXPECT_EQ(2, f.list.SetCurSel(2));
  EXPECT_EQ(2, f.list.GetCurSel());
  EXPECT_EQ(1, f.list.GetSel(2));
  EXPECT_EQ(LB_ERR, f.list.SetCurSel(-1));
  EXPECT_EQ(LB_ERR, f.list.GetCurSel());
  EXPECT_EQ(0, f.list.SetTopIndex(4));
  EXPECT_EQ(4, f.list.GetTopIndex());
  EXPECT_EQ(LB_ERR, f.list.SetTopIndex(5));
  EXPECT_EQ(4, f.list.GetTopIndex());
  // Deleting below the top keeps the top inside the list.
  f.list.DeleteString(4);
  EXPECT_EQ(3, f.list.GetTopIndex());
  // The handle's object is a list box, as for a list made from a template.
  EXPECT_NE(nullptr, dynamic_cast<CListBox*>(CWnd::FromHandle(f.list.m_hWnd)));
}

TEST(ListBoxTest, PaintsFromTheTopIndexWithSelectedItemsHighlighted) {
  Fixture f(LBS_EXTENDEDSEL);
  f.list.SetTopIndex(2);
  f.list.SetSel(2);
  f.list.UpdateWindow();
  uilayer::PumpUntilIdle();
  CClientDC dc(&f.list);
  EXPECT_EQ(RGB(0, 0, 128), dc.GetPixel(90, 1));   // item 2, first row, selected
  EXPECT_NE(RGB(0, 0, 128), dc.GetPixel(90, 11));  // item 3
}
