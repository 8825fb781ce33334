// The segment display: which cells a text becomes, that setting the same
// text or colours asks for no redraw, and that the picture shows lit
// segments in the lit colour on the background.
#include "digistatic.h"

#include <gtest/gtest.h>

#include "gdi/canvas.h"
#include "messages.h"

namespace {

using digistatic::Cell;
using digistatic::CellKind;
using namespace digistatic;

const uint32_t kSeven8 = kA7 | kB7 | kC7 | kD7 | kE7 | kF7 | kG7;

}  // namespace

TEST(DigiStaticTest, TextBecomesCellsLeftToRight) {
  struct Case {
    std::string text;
    bool fourteen;
    std::vector<Cell> cells;
  } cases[] = {
      {"8- ", false, {{'8', CellKind::Seven, kSeven8}, {'-', CellKind::Seven, kG7}, {' ', CellKind::Seven, 0}}},
      {"1", true, {{'1', CellKind::Fourteen, kB | kC | kJ}}},
      {"-", true, {{'-', CellKind::Fourteen, kG1 | kG2}}},
      // Letters are always fourteen segments, shown upper-case.
      {"a", false, {{'A', CellKind::Fourteen, kA | kB | kC | kE | kF | kG1 | kG2}}},
      {"1.5V",
       false,
       {{'1', CellKind::Seven, kB7 | kC7},
        {'.', CellKind::ColonDot, kLowerDot},
        {'5', CellKind::Seven, kA7 | kC7 | kD7 | kF7 | kG7},
        {'V', CellKind::Fourteen, kE | kF | kK | kJ}}},
      {":", false, {{':', CellKind::ColonDot, kLowerDot | kUpperDot}}},
      // What cannot be shown is left out.
      {"4?%_7", false, {{'4', CellKind::Seven, kB7 | kC7 | kF7 | kG7}, {'7', CellKind::Seven, kA7 | kB7 | kC7}}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.cells, CellsOf(c.text, c.fourteen)) << c.text;
}

TEST(DigiStaticTest, EveryLetterAndDigitLightsADistinctShape) {
  std::vector<uint32_t> seen;
  for (char c = 'A'; c <= 'Z'; ++c) seen.push_back(CellsOf(std::string(1, c), false)[0].segments);
  for (char c = '0'; c <= '9'; ++c) {
    uint32_t s = CellsOf(std::string(1, c), true)[0].segments;
    if (c != '5') seen.push_back(s);  // 5 is the S shape by design
  }
  for (size_t i = 0; i < seen.size(); ++i)
    for (size_t j = i + 1; j < seen.size(); ++j) EXPECT_NE(seen[i], seen[j]) << i << " " << j;
}

TEST(DigiStaticTest, SameTextOrColoursDoNotRedraw) {
  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 80, 50), nullptr, 1));
  CDigiStatic display;
  ASSERT_TRUE(display.Create("00", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 40), &parent, 65535));
  EXPECT_EQ(RGB(0, 255, 0), display.lit_colour());
  EXPECT_EQ(RGB(0, 48, 0), display.unlit_colour());
  EXPECT_EQ(RGB(0, 0, 0), display.background_colour());
  EXPECT_EQ(&display, CDigiStatic::FromWindow(display.m_hWnd));
  int before = display.redraw_requests();
  display.SetText("00");
  display.SetColor(RGB(0, 48, 0), RGB(0, 255, 0));
  display.SetBkColor(RGB(0, 0, 0));
  display.ModifyDigiStyle(CDigiStatic::DS_STYLE14, 0);
  EXPECT_EQ(before, display.redraw_requests());
  display.SetText("01");
  display.SetColor(RGB(48, 0, 0), RGB(255, 0, 0));
  display.ModifyDigiStyle(0, CDigiStatic::DS_STYLE14);
  EXPECT_EQ(before + 3, display.redraw_requests());
  EXPECT_EQ(CellKind::Fourteen, display.cells()[0].kind);
  display.DestroyWindow();
  parent.DestroyWindow();
}

TEST(DigiStaticTest, PictureShowsLitAndUnlitSegmentsCentred) {
  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 100, 50), nullptr, 1));
  CDigiStatic display;
  // One seven-segment "1" in a 60x40 cell area: 12x20 units at scale 2,
  // centred at x = 18.
  ASSERT_TRUE(display.Create("1", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 40), &parent, 7));
  uilayer::PumpUntilIdle();
  uilayer::Image image = uilayer::WindowImage(display.m_hWnd);
  ASSERT_EQ(60, image.width);
  EXPECT_EQ(RGB(0, 0, 0), image.At(0, 0));
  EXPECT_EQ(RGB(0, 48, 0), image.At(18 + 2 * 6, 2 * 2));   // segment a, unlit
  EXPECT_EQ(RGB(0, 255, 0), image.At(18 + 2 * 10, 2 * 6));  // segment b, lit
  EXPECT_EQ(RGB(0, 255, 0), image.At(18 + 2 * 10, 2 * 14)); // segment c, lit
  EXPECT_EQ(RGB(0, 48, 0), image.At(18 + 2 * 2, 2 * 14));   // segment e, unlit
  EXPECT_EQ(RGB(0, 0, 0), image.At(18 + 2 * 6, 2 * 6));     // inside the figure
  display.DestroyWindow();
  parent.DestroyWindow();
}
