#include "gdi/canvas.h"

#include <gtest/gtest.h>

#include "gdi/font5x8.h"
#include "input.h"
#include "window.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

RECT Rect(int l, int t, int r, int b) {
  RECT rc;
  rc.left = l;
  rc.top = t;
  rc.right = r;
  rc.bottom = b;
  return rc;
}

// Draws a picture as text rows ('#' for `ink`, '.' else) for comparison; a
// failing test leaves a PPM file beside it for inspection.
std::string Picture(const CDC& dc, COLORREF ink, const std::string& name) {
  std::string out;
  for (int y = 0; y < dc.height(); ++y) {
    for (int x = 0; x < dc.width(); ++x) out += dc.GetPixel(x, y) == ink ? '#' : '.';
    out += '\n';
  }
  if (::testing::Test::HasFailure()) dc.WritePpm(std::string(TARVIX_TEST_TMP) + "/" + name + ".ppm");
  return out;
}

}  // namespace

TEST(CanvasTest, LinesLeaveOutTheirLastPixelAndDotsAlternate) {
  CDC dc(6, 3);
  CPen solid(PS_SOLID, 1, kRed), dotted(PS_DOT, 1, kRed);
  dc.SelectObject(&solid);
  dc.MoveTo(0, 0);
  dc.LineTo(5, 0);
  dc.SelectObject(&dotted);
  dc.MoveTo(0, 2);
  dc.LineTo(6, 2);
  EXPECT_EQ("#####.\n......\n#.#.#.\n", Picture(dc, kRed, "lines"));
}

TEST(CanvasTest, ThreeDimensionalRectangleAndFills) {
  CDC dc(5, 4);
  RECT r = Rect(0, 0, 5, 4);
  dc.FillSolidRect(&r, kWhite);
  dc.Draw3dRect(&r, kBlue, kRed);
  EXPECT_EQ("####.\n#....\n#....\n.....\n", Picture(dc, kBlue, "3d_blue"));
  EXPECT_EQ("....#\n....#\n....#\n#####\n", Picture(dc, kRed, "3d_red"));
}

TEST(CanvasTest, TextIsAlignedInTheFixedFont) {
  std::string fault;
  EXPECT_TRUE(uilayer::CheckFontTable(&fault)) << fault;
  CDC dc(20, 11);
  dc.SetTextColor(kRed);
  dc.SetBkMode(TRANSPARENT);
  RECT r = Rect(0, 0, 20, 11);
  EXPECT_EQ(9, dc.DrawText("I", &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE));
  // "I" is .###. over ..#.. ; centred: (20 - 6) / 2 = 7 across, (11 - 9) / 2 = 1 down.
  std::string picture = Picture(dc, kRed, "text");
  EXPECT_EQ("....................\n"
            "........###.........\n"
            ".........#..........\n",
            picture.substr(0, 63));
  RECT calc = Rect(3, 4, 3, 4);
  dc.DrawText("abc", &calc, DT_CALCRECT);
  EXPECT_EQ(21, calc.right);
  EXPECT_EQ(13, calc.bottom);
  RECT right = Rect(0, 0, 20, 11);
  CDC dc2(20, 11);
  dc2.SetTextColor(kRed);
  dc2.DrawText("-", &right, DT_RIGHT);  // ----- on row 3, ending one before the edge
  EXPECT_EQ("..............#####.\n", Picture(dc2, kRed, "right").substr(3 * 21, 21));
}

TEST(CanvasTest, RecordingLogsTextRectangleAndColour) {
  CDC dc(30, 20);
  dc.StartRecording();
  RECT r = Rect(1, 2, 29, 12);
  dc.FillSolidRect(&r, kBlue);
  dc.SetTextColor(kRed);
  dc.DrawText("Hi", &r, DT_LEFT);
  uilayer::SetSysColor(COLOR_GRAYTEXT, RGB(128, 128, 128));
  dc.DrawDisabledText("off", &r, DT_LEFT);
  EXPECT_EQ((std::vector<std::string>{"FillSolidRect (1,2,29,12) #0000FF", "DrawText \"Hi\" (1,2,29,12) #FF0000",
                                      "DrawDisabledText \"off\" (1,2,29,12) #808080"}),
            dc.Recording());
}

TEST(CanvasTest, BitBltWindowOriginAndDibBits) {
  CDC source(4, 4), target(4, 4);
  source.SetPixel(1, 1, kRed);
  target.SetWindowOrg(10, 10);
  target.BitBlt(10, 10, 4, 4, &source, 0, 0, SRCCOPY);
  EXPECT_EQ(kRed, target.GetPixel(11, 11));
  std::vector<uint32_t> bits = target.GetDIBits();
  EXPECT_EQ(0xFF0000u, bits[1 * 4 + 1]);
  bits[0] = 0x0000FF;
  ASSERT_TRUE(target.SetDIBits(bits));
  EXPECT_EQ(kBlue, target.GetPixel(10, 10));
  EXPECT_FALSE(target.SetDIBits({1, 2, 3}));
}

TEST(CanvasTest, PaintingKeepsTheWindowsPicture) {
  CWnd window;
  ASSERT_TRUE(window.Create(nullptr, "", 0, Rect(0, 0, 8, 6), nullptr, 0));
  {
    CPaintDC dc(&window);
    dc.SetPixel(2, 3, kRed);
  }
  int w = 0, h = 0;
  std::vector<uint32_t> image = uilayer::WindowImage(window.m_hWnd, &w, &h);
  ASSERT_EQ(8, w);
  ASSERT_EQ(6, h);
  EXPECT_EQ(0xFF0000u, image[3 * 8 + 2]);
}
