/*
 * Exercises the grid through real windows: cell storage and limits, click notifications, saving
 * and painting. Each test builds its own Fixture, a parent window holding a 3 by 3 grid with one
 * fixed column, and the parent turns each WM_NOTIFY into a string that can be compared. Results
 * are read back through the getters, those strings, the saved file, the UI log or pixels of the
 * painted window.
 */
#include "controls/grid_ctrl.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "dialogs/ui_script.h"
#include "gdi/canvas.h"
#include "messages.h"
#include "platform/platform.h"

namespace {

// Keeps the notifications the grid sends.
class Parent : public CWnd {
 public:
  std::vector<std::string> notes;
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_NOTIFY) {
      auto* note = reinterpret_cast<NM_GRIDVIEW*>(lparam);
      // The note belongs to the sender and is valid only during the call, so its values are put
      // into a string at once.
      notes.push_back(std::string(note->hdr.code == NM_RCLICK ? "right " : "left ") + std::to_string(note->iRow) + "," +
                      std::to_string(note->iColumn) + " from " + std::to_string(note->hdr.idFrom));
      return 0;
    }
    return CWnd::WindowProc(message, wparam, lparam);
  }
};

struct Fixture {
  Parent parent;
  CGridCtrl grid;
  Fixture() {
    // The parent window must exist before the grid can be created as its child; the destructor
    // goes the other way round.
    parent.Create(nullptr, "parent", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0);
    grid.Create(CRect(0, 0, 200, 100), &parent, 5002);
    grid.SetRowCount(3);
    grid.SetColumnCount(3);
    grid.SetFixedColumnCount(1);
    // The columns end at x 45, 75 and 105 and the three rows at y 54, which leaves part of the 200
    // by 100 grid without cells for the tests that need it.
    grid.SetColumnWidth(0, 45);
    grid.SetColumnWidth(1, 30);
    grid.SetColumnWidth(2, 30);
  }
  ~Fixture() {
    grid.DestroyWindow();
    parent.DestroyWindow();
  }
};

}  // namespace

TEST(GridCtrlTest, CellsHoldTextColourAndStateWithinTheGrid) {
  Fixture f;
  EXPECT_EQ(&f.grid, CGridCtrl::FromWindow(f.grid.m_hWnd));
  // The parent is a CWnd but no grid, so the cast in FromWindow fails.
  EXPECT_EQ(nullptr, CGridCtrl::FromWindow(f.parent.m_hWnd));
  GV_ITEM item;
  // GVIF_FORMAT is set while nFormat keeps its initial 0, so this cell's format becomes 0 instead
  // of the centred default.
  item.mask = GVIF_TEXT | GVIF_FORMAT;
  item.row = 1;
  item.col = 0;
  item.strText = "8";
  EXPECT_TRUE(f.grid.SetItem(&item));
  f.grid.SetItemText(2, 2, "FF");
  f.grid.SetItemBkColour(2, 2, RGB(1, 2, 3));
  f.grid.SetItemState(2, 1, GVIS_READONLY);
  EXPECT_EQ("8", f.grid.GetItemText(1, 0).str());
  EXPECT_EQ("FF", f.grid.GetItemText(2, 2).str());
  EXPECT_EQ(RGB(1, 2, 3), f.grid.GetItemBkColour(2, 2));
  EXPECT_EQ(CLR_DEFAULT, f.grid.GetItemBkColour(1, 1));
  EXPECT_TRUE(f.grid.GetItemState(2, 1) & GVIS_READONLY);
  EXPECT_TRUE(f.grid.IsCellFixed(2, 0));
  EXPECT_FALSE(f.grid.IsCellFixed(2, 1));
  // Outside the grid nothing is kept and everything reads empty.
  EXPECT_FALSE(f.grid.SetItemText(3, 0, "x"));
  EXPECT_FALSE(f.grid.SetItemText(0, -1, "x"));
  EXPECT_EQ("", f.grid.GetItemText(3, 0).str());
  // Shrinking drops cells; growing brings empty ones.
  f.grid.SetColumnCount(2);
  // The cut to two columns destroyed cell (2,2) with its "FF", so the column that returns is
  // empty, while column 1 keeps its width of 30.
  f.grid.SetColumnCount(3);
  EXPECT_EQ("", f.grid.GetItemText(2, 2).str());
  EXPECT_EQ("8", f.grid.GetItemText(1, 0).str());
  EXPECT_EQ(30, f.grid.GetColumnWidth(1));
}

TEST(GridCtrlTest, ClicksNameTheCellToTheParent) {
  Fixture f;
  // Column 0 spans x 0..44, column 1 45..74; rows are 18 pixels high.
  ::SendMessage(f.grid.m_hWnd, 0x0201, 0, MAKELONG(50, 20));
  ::SendMessage(f.grid.m_hWnd, 0x0204, 0, MAKELONG(10, 40));
  ::SendMessage(f.grid.m_hWnd, 0x0201, 0, MAKELONG(190, 90));
  f.grid.ClickCell(2, 2, true);
  // Point (50,20) lies in x 45..74 and y 18..35, which is cell 1,1. Point (10,40) lies in column 0
  // and y 36..53, row 2. Point (190,90) is beyond both 105 and 54, hence -1,-1. The last note
  // comes from ClickCell, which does no hit test.
  std::vector<std::string> want = {"left 1,1 from 5002", "right 2,0 from 5002", "left -1,-1 from 5002",
                                   "right 2,2 from 5002"};
  EXPECT_EQ(want, f.parent.notes);
}

TEST(GridCtrlTest, SavesRowsWithSeparatorAndTellsAFailedWrite) {
  Fixture f;
  f.grid.SetItemText(0, 0, "0");
  f.grid.SetItemText(0, 1, "00");
  f.grid.SetItemText(0, 2, "3C");
  f.grid.SetItemText(1, 0, "2");
  EXPECT_EQ("0,00,3C\n2,,\n,,\n", f.grid.SaveText(','));
  std::string folder = std::string(TARVIX_TEST_TMP) + "/grid_ctrl_test";
  tarvix::platform::RunProgram({"/bin/mkdir", "-p", folder}, 10000);
  std::string path = folder + "/grid.csv";
  // Removes what an earlier run may have left, so the text read below comes from this Save.
  std::remove(path.c_str());
  ASSERT_TRUE(f.grid.Save(path.c_str(), ';'));
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ("0;00;3C\n2;;\n;;\n", text.str());
  uilayer::ClearUiLog();
  // The stream creates no folders, so opening the file fails. The log was cleared just before, so
  // the message must be its only entry.
  EXPECT_FALSE(f.grid.Save((std::string(TARVIX_TEST_TMP) + "/no/such/folder/grid.csv").c_str()));
  std::vector<std::string> log = uilayer::UiLog();
  ASSERT_EQ(1u, log.size());
  EXPECT_NE(std::string::npos, log[0].find("Unable to save grid list")) << log[0];
}

TEST(GridCtrlTest, PaintsCellsInTheirColours) {
  Fixture f;
  f.grid.SetBkColor(RGB(170, 170, 170));
  f.grid.GetDefaultCell(FALSE, FALSE)->SetTextClr(RGB(255, 255, 0));
  EXPECT_EQ(RGB(255, 255, 0), f.grid.GetDefaultCell(FALSE, FALSE)->GetTextClr());
  f.grid.SetItemBkColour(0, 1, RGB(0, 0, 0));
  f.grid.SetItemText(0, 1, "00");
  // The window has to be painted before its pixels can be read.
  f.grid.UpdateWindow();
  uilayer::PumpUntilIdle();
  CClientDC dc(&f.grid);
  EXPECT_EQ(RGB(0, 0, 0), dc.GetPixel(46, 1));          // the cell's own background
  EXPECT_EQ(RGB(170, 170, 170), dc.GetPixel(150, 80));  // beyond the cells
  bool text = false;
  // Any one pixel in the default text colour within cell (0,1) is enough, so the check does not
  // depend on the shape or place of the glyphs.
  for (int x = 45; x < 75; ++x)
    for (int y = 0; y < 18; ++y) text = text || dc.GetPixel(x, y) == RGB(255, 255, 0);
  EXPECT_TRUE(text);
}
