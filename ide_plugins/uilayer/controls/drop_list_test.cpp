// A combo box's list dropped down and picked from with the mouse, the keys
// and the wheel, the closed combo box stepped, and a pop-up menu chosen
// from on the screen.
#include "controls/drop_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/controls.h"
#include "dialogs/common_dialogs.h"
#include "dialogs/ui_script.h"
#include "gdi/canvas.h"
#include "pointer_input.h"

namespace {

// Notes the selection each CBN_SELCHANGE reports, and menu commands.
class Parent : public CWnd {
 public:
  std::vector<int> changes;
  int command = 0;
  BOOL OnCommand(WPARAM wparam, LPARAM lparam) override {
    if (HIWORD(static_cast<uint64_t>(wparam)) == CBN_SELCHANGE && lparam) {
      changes.push_back(static_cast<int>(::SendMessage(reinterpret_cast<HWND>(lparam), CB_GETCURSEL)));
      return TRUE;
    }
    command = static_cast<int>(wparam);
    return TRUE;
  }
};

HWND OpenList(HWND parent) {
  for (HWND child : uilayer::ChildWindows(parent))
    if (WindowClassName(child) == "ComboLBox") return child;
  return nullptr;
}

LPARAM Row(int row) { return MAKELPARAM(20, row * uilayer::kDropListRowHeight + 4); }

struct Fixture {
  Parent parent;
  CComboBox combo;
  explicit Fixture(int top = 10, DWORD type = CBS_DROPDOWNLIST) {
    parent.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0);
    // 21 pixels of edit line and room for ten rows below it.
    combo.Create(WS_CHILD | WS_VISIBLE | type, CRect(10, top, 110, top + 141), &parent, 3002);
    combo.AddString("None");
    for (char port : {'A', 'B', 'C'})
      for (int bit = 0; bit < 8; ++bit) combo.AddString(("R" + std::string(1, port) + std::to_string(bit)).c_str());
  }
  ~Fixture() { parent.DestroyWindow(); }
  void Click(int x = 50) { ::SendMessage(combo.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 8)); }
  void Key(int key) { ::SendMessage(combo.m_hWnd, WM_KEYDOWN, static_cast<WPARAM>(key)); }
  void Wheel(int notches) {
    ::SendMessage(combo.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(notches * WHEEL_DELTA)));
  }
};

}  // namespace

TEST(DropListTest, AClickDropsTheListAndAClickOnAnItemPicksIt) {
  Fixture f;
  f.combo.SetCurSel(2);  // RA1
  f.Click();
  HWND list = OpenList(f.parent.m_hWnd);
  ASSERT_NE(nullptr, list);
  EXPECT_TRUE(f.combo.GetDroppedState());
  EXPECT_EQ(list, GetCapture());
  EXPECT_EQ(f.combo.m_hWnd, GetFocus());
  RECT r;
  GetWindowRect(list, &r);
  EXPECT_EQ(10, r.left);
  EXPECT_EQ(31, r.top);
  EXPECT_EQ(10 * uilayer::kDropListRowHeight + 2, r.bottom - r.top);
  // The button's release over the combo box leaves the list open; a
  // release over the fourth row picks it.
  ::SendMessage(list, WM_LBUTTONUP, 0, MAKELPARAM(20, -10));
  ASSERT_TRUE(IsWindow(list));
  ::SendMessage(list, WM_LBUTTONUP, 0, Row(3));
  EXPECT_FALSE(IsWindow(list));
  EXPECT_FALSE(f.combo.GetDroppedState());
  EXPECT_EQ(nullptr, GetCapture());
  EXPECT_EQ(3, f.combo.GetCurSel());
  EXPECT_EQ("RA2", WindowText(f.combo.m_hWnd));
  EXPECT_EQ(std::vector<int>{3}, f.parent.changes);
}

TEST(DropListTest, TheOpenListScrollsAndTakesKeys) {
  struct Case {
    const char* what;
    std::vector<std::pair<UINT, int>> input;  // a key, or a wheel's notches, or a click on a row
    int picked;  // the selection after, from RA1 (2)
  } cases[] = {
      {"wheel toward the user, then the first row shown", {{WM_MOUSEWHEEL, -2}, {WM_LBUTTONUP, 0}}, 6},
      {"wheel back past the top", {{WM_MOUSEWHEEL, -1}, {WM_MOUSEWHEEL, 5}, {WM_LBUTTONUP, 0}}, 0},
      {"a click in the scroll bar below its thumb shows the next page", {{WM_LBUTTONDOWN, -1}, {WM_LBUTTONUP, 0}}, 10},
      {"down twice and Enter", {{WM_KEYDOWN, VK_DOWN}, {WM_KEYDOWN, VK_DOWN}, {WM_KEYDOWN, VK_RETURN}}, 4},
      {"Page Down, End, Home", {{WM_KEYDOWN, VK_NEXT}, {WM_KEYDOWN, VK_RETURN}}, 11},
      {"End", {{WM_KEYDOWN, VK_END}, {WM_KEYDOWN, VK_RETURN}}, 24},
      {"a typed letter goes to the next item it begins", {{WM_KEYDOWN, 'N'}, {WM_KEYDOWN, VK_RETURN}}, 0},
      {"Escape keeps the selection", {{WM_KEYDOWN, VK_DOWN}, {WM_KEYDOWN, VK_ESCAPE}}, 2},
      {"a click outside keeps the selection", {{WM_LBUTTONDOWN, -2}}, 2},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.combo.SetCurSel(2);
    f.Click();
    HWND list = OpenList(f.parent.m_hWnd);
    ASSERT_NE(nullptr, list) << c.what;
    EXPECT_EQ(static_cast<LRESULT>(DLGC_WANTARROWS | DLGC_WANTALLKEYS),
              ::SendMessage(f.combo.m_hWnd, WM_GETDLGCODE))
        << c.what;
    for (const auto& in : c.input) {
      if (in.first == WM_KEYDOWN) f.Key(in.second);
      if (in.first == WM_MOUSEWHEEL) f.Wheel(in.second);
      if (in.first == WM_LBUTTONUP) ::SendMessage(list, WM_LBUTTONUP, 0, Row(in.second));
      // -1: the scroll bar's track near its foot; -2: outside the list.
      if (in.first == WM_LBUTTONDOWN)
        ::SendMessage(list, WM_LBUTTONDOWN, MK_LBUTTON, in.second == -1 ? MAKELPARAM(95, 100) : MAKELPARAM(200, 250));
    }
    EXPECT_FALSE(IsWindow(list)) << c.what;
    EXPECT_EQ(c.picked, f.combo.GetCurSel()) << c.what;
    EXPECT_EQ(c.picked == 2 ? std::vector<int>{} : std::vector<int>{c.picked}, f.parent.changes) << c.what;
  }
}

TEST(DropListTest, AClosedComboBoxStepsWithKeysAndWheel) {
  Fixture f;
  f.combo.SetCurSel(0);
  f.Key(VK_DOWN);
  f.Key(VK_DOWN);
  f.Key(VK_UP);
  f.Wheel(-1);
  f.Key('R');  // the next item beginning with R
  f.Key('B');  // none begins with it
  f.Key('N');
  f.Key(VK_END);
  f.Key(VK_DOWN);  // at the end: no change
  f.Key(VK_HOME);
  f.Key(VK_UP);  // at the top: no change
  EXPECT_EQ((std::vector<int>{1, 2, 1, 2, 3, 0, 24, 0}), f.parent.changes);
  EXPECT_EQ(nullptr, OpenList(f.parent.m_hWnd));
  f.Key(VK_F4);
  EXPECT_NE(nullptr, OpenList(f.parent.m_hWnd));
}

TEST(DropListTest, ListOpensAboveWhenThereIsNoRoomBelowAndTheEditableOneOnItsArrow) {
  Fixture f(260, CBS_DROPDOWN);
  f.Click(50);  // the edit field
  EXPECT_EQ(nullptr, OpenList(f.parent.m_hWnd));
  f.Click(100);  // the arrow
  HWND list = OpenList(f.parent.m_hWnd);
  ASSERT_NE(nullptr, list);
  RECT r;
  GetWindowRect(list, &r);
  EXPECT_EQ(260, r.bottom);
  EXPECT_EQ(10 * uilayer::kDropListRowHeight + 2, r.bottom - r.top);
  f.combo.ShowDropDown(FALSE);
  EXPECT_FALSE(IsWindow(list));
  EXPECT_TRUE(f.parent.changes.empty());
}

TEST(DropListTest, APopupMenuIsChosenFromOnTheScreen) {
  Parent parent;
  ASSERT_TRUE(parent.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
  CMenu data;
  data.CreatePopupMenu();
  data.AppendMenu(MF_STRING, 41, "Save (*.csv)");
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, 40, "Configure...");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING | MF_GRAYED, 42, "Help");
  menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(data.GetSafeHmenu()), "Memory Data");
  std::vector<std::string> shown;
  // The host's loop: a person looks at the list and clicks its second row.
  uilayer::SetModalLoop([&](const std::function<bool()>& ended) {
    HWND list = OpenList(parent.m_hWnd);
    ASSERT_NE(nullptr, list);
    RECT r;
    GetWindowRect(list, &r);
    shown.push_back(std::to_string(r.left) + "," + std::to_string(r.top));
    ::SendMessage(list, WM_LBUTTONUP, 0, Row(1));
    EXPECT_TRUE(ended());
  });
  EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTALIGN, 50, 60, &parent));
  EXPECT_EQ(41, parent.command);
  // Escape chooses nothing.
  parent.command = 0;
  uilayer::SetModalLoop([&](const std::function<bool()>& ended) {
    uilayer::DropListKey(OpenList(parent.m_hWnd), VK_ESCAPE);
    EXPECT_TRUE(ended());
  });
  EXPECT_FALSE(menu.TrackPopupMenu(TPM_LEFTALIGN, 50, 60, &parent));
  EXPECT_EQ(0, parent.command);
  uilayer::SetModalLoop(nullptr);
  EXPECT_EQ(std::vector<std::string>{"50,60"}, shown);
  EXPECT_EQ(nullptr, OpenList(parent.m_hWnd));
  parent.DestroyWindow();
}
