#include "dialogs/common_dialogs.h"

#include <gtest/gtest.h>

#include "controls/controls.h"
#include "dialogs/ui_script.h"
#include "gdi/canvas.h"
#include "messages.h"

namespace {

class MenuTarget : public CWnd {
 public:
  BOOL OnCommand(WPARAM wparam, LPARAM) override {
    command = static_cast<int>(wparam);
    return TRUE;
  }
  int command = 0;
};

}  // namespace

TEST(CommonDialogsTest, AnswersComeFromTheScriptAndEverythingIsLogged) {
  uilayer::ClearUiLog();
  uilayer::ClearUiScripts();
  // The name has no extension, so the dialog is expected to add ".csv" to it.
  uilayer::QueueAnswer(IDOK, "/work/out/memory");
  CFileDialog save(FALSE, "csv", "memory.csv", OFN_OVERWRITEPROMPT, "Memory files (*.csv)|*.csv||");
  ASSERT_EQ(IDOK, save.DoModal());
  EXPECT_STREQ("/work/out/memory.csv", save.GetPathName());
  EXPECT_STREQ("csv", save.GetFileExt());
  CFileDialog open(TRUE);
  EXPECT_EQ(IDCANCEL, open.DoModal());  // no answer left

  uilayer::QueueAnswer(IDOK, "00FF80");
  CColorDialog colour(RGB(1, 2, 3));
  ASSERT_EQ(IDOK, colour.DoModal());
  EXPECT_EQ(RGB(0, 255, 128), colour.GetColor());

  uilayer::QueueAnswer(IDOK, "/opt/tools/bin");
  char name[260];
  BROWSEINFOA info;
  info.pszDisplayName = name;
  info.lpszTitle = "Compiler folder";
  LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
  ASSERT_NE(nullptr, chosen);
  char path[260];
  ASSERT_TRUE(SHGetPathFromIDListA(chosen, path));
  CoTaskMemFree(chosen);
  EXPECT_STREQ("/opt/tools/bin", path);
  EXPECT_STREQ("bin", name);

  MenuTarget target;
  RECT r{};
  // The target needs a real window, because the chosen command reaches it as a WM_COMMAND message.
  ASSERT_TRUE(target.Create(nullptr, "", 0, r, nullptr, 0));
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, 40, "Settings...");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING | MF_GRAYED, 41, "Clear log");
  uilayer::QueueAnswer(41);  // grayed: not chosen
  EXPECT_FALSE(menu.TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &target));
  uilayer::QueueAnswer(40);
  EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &target));
  EXPECT_EQ(40, target.command);
  WinHelp(target.m_hWnd, "busmem.hlp", HELP_FINDER, 0);

  // The menu appears twice because it is logged before its answer is judged, so the refused choice
  // leaves a line too. HELP_FINDER is 0xB and prints as 11.
  EXPECT_EQ((std::vector<std::string>{"save file dialog: memory.csv [Memory files (*.csv)|*.csv||]",
                                      "open file dialog:  []", "colour dialog: 010203",
                                      "folder dialog: Compiler folder",
                                      "popup menu: 40=Settings... | 41=Clear log(grayed)",
                                      "popup menu: 40=Settings... | 41=Clear log(grayed)", "help: busmem.hlp 11 0"}),
            uilayer::UiLog());
}

namespace {

// Draws its owner-draw button red, grey when the button is disabled.
class OwnerDrawParent : public CWnd {
 public:
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_DRAWITEM) {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lparam);
      CDC::FromHandle(item->hDC)->FillSolidRect(&item->rcItem, (item->itemState & ODS_DISABLED) ? RGB(128, 128, 128) : RGB(255, 0, 0));
      ++draws;
      return TRUE;
    }
    return CWnd::WindowProc(message, wparam, lparam);
  }
  int draws = 0;
};

}  // namespace

TEST(ControlsTest, OwnerDrawButtonsAskTheirParentToDraw) {
  OwnerDrawParent parent;
  RECT r{};
  r.right = r.bottom = 50;
  ASSERT_TRUE(parent.Create(nullptr, "", WS_VISIBLE, r, nullptr, 0));
  CButton button;
  RECT b{};
  b.right = 4;
  b.bottom = 3;
  ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, b, &parent, 77));
  uilayer::PumpUntilIdle();
  EXPECT_EQ(1, parent.draws);
  int w = 0, h = 0;
  std::vector<uint32_t> image = uilayer::WindowImage(button.m_hWnd, &w, &h);
  // The button is 4 by 3 pixels, which makes 12.
  ASSERT_EQ(12u, image.size());
  // Index 11 is the last pixel, so the fill reached the far corner. The image holds red in the
  // high byte, unlike a COLORREF.
  EXPECT_EQ(0xFF0000u, image[11]);
  button.EnableWindow(FALSE);
  button.Invalidate();
  uilayer::PumpUntilIdle();
  image = uilayer::WindowImage(button.m_hWnd, &w, &h);
  // 128 is 0x80 in each channel: the parent saw ODS_DISABLED on the second paint.
  EXPECT_EQ(0x808080u, image[0]);
}
