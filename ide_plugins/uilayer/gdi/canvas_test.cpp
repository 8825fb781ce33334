/*
 * Draws through the canvas's device contexts and compares the results with pictures spelled as
 * rows of letters. Canvas supplies a memory context with a bitmap selected into it, and Art turns
 * the bitmap's pixels into text; text tests build their expected picture from the font table with
 * GlyphArt. The window tests instead pump messages until painting is done and then fetch the image
 * kept for the window handle. System colours and the module's resource table are shared by the
 * whole process, so the tests that change them put them back.
 */
#include "gdi/canvas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "gdi/dot_font.h"
#include "controls/controls.h"
#include "messages.h"
#include "module.h"

extern const uilayer::ResourceTable uilayer_canvas_test_resources;

namespace {

using uilayer::Image;

// Black is also the colour of a fresh test bitmap, so a '.' in a picture may be a black pixel that
// was drawn or one that was never touched.
const COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0),
               kSilver = RGB(192, 192, 192), kGrey = RGB(128, 128, 128), kGreen = RGB(0, 255, 0);

// The image as rows of letters, one letter per known colour, so that an
// expected picture reads as a picture; any other colour shows as '?'.
std::vector<std::string> Art(const Image& image) {
  static const std::map<COLORREF, char> kLetters = {{kBlack, '.'}, {kWhite, 'w'}, {kRed, 'r'},
                                                   {kSilver, 's'}, {kGrey, 'g'}, {kGreen, 'G'}};
  std::vector<std::string> rows;
  for (int y = 0; y < image.height; ++y) {
    std::string row;
    for (int x = 0; x < image.width; ++x) {
      auto it = kLetters.find(image.At(x, y));
      row += it == kLetters.end() ? '?' : it->second;
    }
    rows.push_back(row);
  }
  return rows;
}

// A memory context drawing on a black bitmap of the given size.
struct Canvas {
  CDC dc;
  CBitmap bitmap;
  Canvas(int width, int height) {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    // Drawing reaches the bitmap only while it is selected, so this must come before any drawing
    // call; image() then reads the same pixels straight from the bitmap.
    dc.SelectObject(&bitmap);
  }
  const Image& image() const { return *bitmap.image(); }
  // On a failure the picture is kept for a look.
  std::vector<std::string> art(const char* name) const {
    if (::testing::Test::HasFailure()) uilayer::WritePpm(image(), std::string(TARVIX_TEST_TMP "/") + name + ".ppm");
    return Art(image());
  }
};

TEST(CanvasTest, LinesStopBeforeTheirEndAndDottedPensSkipEveryOtherPixel) {
  struct Case {
    const char* name;
    int style;
    int background_mode;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"solid", PS_SOLID, OPAQUE, {"rrrrr.", "r.....", "r.....", "r.....", "......"}},
      {"dotted_opaque", PS_DOT, OPAQUE, {"rsrsr.", "s.....", "r.....", "s.....", "......"}},
      {"dotted_transparent", PS_DOT, TRANSPARENT, {"r.r.r.", "......", "r.....", "......", "......"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(6, 5);
    CPen pen(c.style, 1, kRed);
    CPen* old = canvas.dc.SelectObject(&pen);
    canvas.dc.SetBkColor(kSilver);
    canvas.dc.SetBkMode(c.background_mode);
    canvas.dc.MoveTo(0, 0);
    canvas.dc.LineTo(5, 0);  // (5,0) stays black
    canvas.dc.MoveTo(0, 0);
    canvas.dc.LineTo(0, 4);
    EXPECT_EQ(canvas.art(c.name), c.expected);
    // Putting the old pen back also returns the test's pen, which must no longer be selected when
    // it goes out of scope ahead of the canvas.
    EXPECT_NE(canvas.dc.SelectObject(old), nullptr);
  }
}

TEST(CanvasTest, ThreeDimensionalEdgesAndFrames) {
  Canvas canvas(5, 5);
  CRect rect(0, 0, 5, 5);
  canvas.dc.Draw3dRect(&rect, kWhite, kGrey);
  // The top-right and bottom-left corners belong to the second colour: the white top row stops at
  // column 3, and the grey column and row run their full length.
  EXPECT_EQ(canvas.art("draw3drect"), (std::vector<std::string>{"wwwwg", "w...g", "w...g", "w...g", "ggggg"}));

  Canvas raised(6, 6);
  CRect edge(0, 0, 6, 6);
  raised.dc.DrawEdge(&edge, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
  // There are two rings: silver and black outside, white and grey inside, with the middle filled
  // in silver. The outer black shows as '.', like untouched pixels.
  EXPECT_EQ(raised.art("edge_raised"),
            (std::vector<std::string>{"sssss.", "swwwg.", "swssg.", "swssg.", "sgggg.", "......"}));
  // BF_ADJUST shrinks the rectangle by both rings, two pixels a side, so (0,0,6,6) becomes
  // (2,2,4,4), the area left for content.
  EXPECT_EQ(edge, CRect(2, 2, 4, 4));

  Canvas pushed(4, 4);
  CRect button(0, 0, 4, 4);
  pushed.dc.DrawFrameControl(&button, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
  EXPECT_EQ(pushed.art("button_pushed"), (std::vector<std::string>{"gggw", "g.sw", "gssw", "wwww"}));
  // Without an adjust flag the frame leaves the caller's rectangle as it was, so callers must
  // deflate it themselves before filling the inside.
  EXPECT_EQ(button, CRect(0, 0, 4, 4));

  // A focus rectangle drawn twice leaves no trace.
  Canvas focus(4, 4);
  CRect frame(0, 0, 4, 4);
  focus.dc.DrawFocusRect(&frame);
  // Border pixels whose x + y is even are inverted, black to white here: (0,0) and (2,0) in the
  // top row, then (3,1) on the right. Inverting is what lets a second call undo the first.
  EXPECT_EQ(focus.art("focus"), (std::vector<std::string>{"w.w.", "...w", "w...", ".w.w"}));
  focus.dc.DrawFocusRect(&frame);
  EXPECT_EQ(focus.art("focus_twice"), (std::vector<std::string>{"....", "....", "....", "...."}));
}

TEST(CanvasTest, RectanglesAndFillsUseTheSelectedPenAndBrush) {
  Canvas canvas(5, 4);
  CBrush brush(kGreen);
  canvas.dc.SelectObject(&brush);
  canvas.dc.SelectStockObject(WHITE_PEN);
  // The right and bottom bounds are exclusive, so the outline covers columns 0 to 3 and leaves
  // column 4 free for the two fills below.
  canvas.dc.Rectangle(0, 0, 4, 4);
  canvas.dc.FillSolidRect(4, 0, 1, 2, kRed);
  CBrush* grey = CBrush::FromHandle(GetStockObject(GRAY_BRUSH));
  CRect last(4, 2, 5, 4);
  canvas.dc.FillRect(&last, grey);
  EXPECT_EQ(canvas.art("rectangle"), (std::vector<std::string>{"wwwwr", "wGGwr", "wGGwg", "wwwwg"}));
  EXPECT_EQ(canvas.dc.GetBkColor(), kRed);  // FillSolidRect leaves its colour behind
}

// Where a glyph's dots land when its cell's top-left corner is at (x, y).
std::vector<std::string> GlyphArt(unsigned char c, int width, int height, int x, int y, char ink) {
  std::vector<std::string> rows(height, std::string(width, '.'));
  // Bit 4 is the leftmost dot, so 0x10 >> k tests column k. Dots that fall outside the picture are
  // dropped, which lets a caller place a glyph partly off the edge.
  const uint8_t* dots = uilayer::GlyphRows(c);
  for (int r = 0; r < uilayer::kGlyphRows; ++r)
    for (int k = 0; k < uilayer::kGlyphColumns; ++k)
      if (dots[r] & (0x10 >> k)) {
        int px = x + k, py = y + uilayer::kFontGlyphTop + r;
        if (px >= 0 && py >= 0 && px < width && py < height) rows[py][px] = ink;
      }
  return rows;
}

TEST(CanvasTest, DrawTextPlacesTheFixedFontByItsAlignment) {
  const int w = 20, h = 16;
  struct Case {
    const char* name;
    UINT format;
    int x, y;  // where the cell of "7" should start
  };
  // A single character's cell is 6x10, so in the 20x16 canvas the centred cell starts at (7,3) and
  // the bottom-right one at (14,6).
  const Case cases[] = {
      {"left_top", DT_LEFT | DT_SINGLELINE, 0, 0},
      {"centred", DT_CENTER | DT_VCENTER | DT_SINGLELINE, (w - 6) / 2, (h - 10) / 2},
      {"right_bottom", DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, w - 6, h - 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(w, h);
    // Transparent mode keeps the rest of the cell black; in opaque mode the background colour
    // would fill it and GlyphArt's picture would not match.
    canvas.dc.SetBkMode(TRANSPARENT);
    canvas.dc.SetTextColor(kGreen);
    CRect rect(0, 0, w, h);
    canvas.dc.DrawText("7", -1, &rect, c.format);
    EXPECT_EQ(canvas.art(c.name), GlyphArt('7', w, h, c.x, c.y, 'G'));
  }

  // Clipped to its rectangle unless told otherwise; opaque text fills its cells.
  Canvas clipped(12, 10);
  CRect left_half(0, 0, 3, 10);
  clipped.dc.SetTextColor(kGreen);
  clipped.dc.SetBkColor(kSilver);
  clipped.dc.DrawText("MM", -1, &left_half, DT_LEFT);
  std::vector<std::string> art = clipped.art("clipped");
  for (int y = 0; y < 10; ++y) {
    // Two characters need 12 columns but the rectangle has 3. Inside it each pixel must be text or
    // background, and everything to its right must still be black.
    EXPECT_EQ(art[y].substr(0, 3).find_first_not_of("Gs"), std::string::npos) << y;
    EXPECT_EQ(art[y].substr(3), std::string(9, '.')) << y;
  }
  EXPECT_EQ(art[2].substr(0, 3), "GGs");  // the first 'M', its fourth column cut off


  Canvas measure(1, 1);
  CRect calc(5, 5, 6, 6);
  measure.dc.DrawText("ab\ncdef", -1, &calc, DT_CALCRECT);
  // DT_CALCRECT resizes the rectangle and keeps its top-left corner. The longer line, "cdef", is 4
  // cells or 24 pixels wide and two lines are 20 high, which gives (5,5,29,25).
  EXPECT_EQ(calc, CRect(5, 5, 5 + 4 * 6, 5 + 2 * 10));
  // The '&' is counted like any other character: five cells of 6 make 30.
  EXPECT_EQ(measure.dc.GetTextExtent("&Save"), CSize(30, 10));
}

TEST(CanvasTest, DisabledTextIsAWhiteHighlightUnderAGreyShadow) {
  Canvas canvas(8, 12);
  canvas.dc.DrawState(CPoint(0, 0), CSize(0, 0), "1", DST_TEXT | DSS_DISABLED);
  std::vector<std::string> expected = GlyphArt('1', 8, 12, 1, 1, 'w');
  std::vector<std::string> shadow = GlyphArt('1', 8, 12, 0, 0, 'g');
  // The shadow is laid over the highlight, so where the two glyphs share a pixel grey wins. The
  // highlight lies one pixel right and down.
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 8; ++x)
      if (shadow[y][x] == 'g') expected[y][x] = 'g';
  EXPECT_EQ(canvas.art("disabled"), expected);
}

// The canvas draws in the system colours, so a changed scheme shows; unset,
// they are the classic ones the pictures above expect.
TEST(CanvasTest, EdgesAndGreyedTextFollowTheSystemColours) {
  // Checked before anything is changed, since the other pictures depend on these defaults.
  EXPECT_EQ(GetSysColor(COLOR_3DHIGHLIGHT), kWhite);
  EXPECT_EQ(GetSysColor(COLOR_3DSHADOW), kGrey);
  EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), kBlack);
  EXPECT_EQ(GetSysColor(COLOR_3DFACE), kSilver);
  uilayer::SetSysColor(COLOR_3DSHADOW, kRed);
  uilayer::SetSysColor(COLOR_3DHIGHLIGHT, kGreen);
  Canvas raised(4, 4);
  CRect edge(0, 0, 4, 4);
  raised.dc.DrawEdge(&edge, BDR_RAISEDINNER, BF_RECT);
  Canvas greyed(8, 12);
  greyed.dc.DrawState(CPoint(0, 0), CSize(0, 0), "1", DST_TEXT | DSS_DISABLED);
  // Both pictures are already drawn, so the colours can be restored before the comparisons; a
  // mismatch below then cannot leave the altered scheme to later tests.
  uilayer::SetSysColor(COLOR_3DSHADOW, kGrey);
  uilayer::SetSysColor(COLOR_3DHIGHLIGHT, kWhite);
  // An inner edge alone is one ring wide. As with Draw3dRect, the shadow colour takes the
  // top-right and bottom-left corners.
  EXPECT_EQ(raised.art("edge_scheme"), (std::vector<std::string>{"GGGr", "G..r", "G..r", "rrrr"}));
  std::vector<std::string> expected = GlyphArt('1', 8, 12, 1, 1, 'G');
  std::vector<std::string> shadow = GlyphArt('1', 8, 12, 0, 0, 'r');
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 8; ++x)
      if (shadow[y][x] == 'r') expected[y][x] = 'r';
  EXPECT_EQ(greyed.art("disabled_scheme"), expected);
}

TEST(CanvasTest, BlockTransfersHonourTheWindowOrigin) {
  Canvas source(4, 4);
  // Logical (10,20) now maps to pixel (0,0). The clip box is reported in logical units too, so the
  // 4x4 bitmap appears as (10,20,14,24).
  source.dc.SetWindowOrg(10, 20);
  source.dc.FillSolidRect(10, 20, 2, 2, kRed);  // the top-left 2x2 pixels
  CRect box;
  source.dc.GetClipBox(&box);
  EXPECT_EQ(box, CRect(10, 20, 14, 24));

  Canvas target(4, 3);
  // The source position is logical in the source's own context, so (10,20) reads from its pixel
  // (0,0). The copied block is 3x2 but only its first two columns are red; the third brings black
  // to column 3.
  target.dc.BitBlt(1, 1, 3, 2, &source.dc, 10, 20, SRCCOPY);
  EXPECT_EQ(target.art("bitblt"), (std::vector<std::string>{"....", ".rr.", ".rr."}));
}

TEST(CanvasTest, DeviceIndependentBitsRecolourABitmapBothWays) {
  // Like the LCD view's recolouring: black dots become the text colour.
  CDC screen;
  CBitmap picture;
  ASSERT_TRUE(picture.CreateBitmap(3, 2, screen.GetDeviceCaps(PLANES), screen.GetDeviceCaps(BITSPIXEL), nullptr));
  picture.image()->pixels = {kBlack, kWhite, kSilver, kSilver, kWhite, kBlack};
  // A negative height means rows run from the top down, a positive one from the bottom up. Both
  // must give the same final picture.
  for (LONG height : {-2, 2}) {
    SCOPED_TRACE(height);
    BITMAPINFO info = {};
    info.bmiHeader.biWidth = 3;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biBitCount = 32;
    std::vector<uint8_t> bits(3 * 2 * 4);
    ASSERT_EQ(GetDIBits(nullptr, picture, 0, 2, bits.data(), &info, DIB_RGB_COLORS), 2);
    // Blue, green, red: the first scan line is the top row only when top-down.
    int first_black = height < 0 ? 0 : 3 * 4 + 2 * 4 - 2 * 4;
    EXPECT_EQ(bits[first_black], 0);
    // Each pixel is four bytes, so rows need no padding and one loop can cross them. The fourth
    // byte is left out of the test for black, and byte i + 2 is red.
    for (size_t i = 0; i < bits.size(); i += 4)
      if (bits[i] == 0 && bits[i + 1] == 0 && bits[i + 2] == 0) bits[i + 2] = 255;
    ASSERT_EQ(SetDIBits(nullptr, picture, 0, 2, bits.data(), &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(Art(*picture.image()), (std::vector<std::string>{"rws", "swr"}));
    // Restores the black dots for the next height; otherwise the second pass would find none to
    // recolour.
    picture.image()->pixels = {kBlack, kWhite, kSilver, kSilver, kWhite, kBlack};
  }
  BITMAPINFO query = {};
  // With no buffer the call describes the bitmap in the header instead of copying, and still
  // returns its two rows.
  EXPECT_EQ(GetDIBits(nullptr, picture, 0, 0, nullptr, &query, DIB_RGB_COLORS), 2);
  EXPECT_EQ(query.bmiHeader.biWidth, 3);
  EXPECT_EQ(query.bmiHeader.biBitCount, 32);
}

TEST(CanvasTest, BitmapsLoadFromTheModulesResources) {
  uilayer::HostModule()->set_resources(&uilayer_canvas_test_resources);
  CBitmap picture;
  ASSERT_TRUE(picture.LoadBitmap(500));
  EXPECT_FALSE(CBitmap().LoadBitmap(501));
  // The bitmap is already loaded, so the table can be detached before the checks that follow.
  uilayer::HostModule()->set_resources(nullptr);
  BITMAP info;
  ASSERT_NE(picture.GetBitmap(&info), 0);
  EXPECT_EQ(info.bmWidth, 3);
  EXPECT_EQ(Art(*picture.image()), (std::vector<std::string>{".ws", "sw."}));
}

TEST(CanvasTest, RecordingLogsEachCallWithItsTextRectangleAndColour) {
  Canvas canvas(10, 10);
  uilayer::StartCanvasRecording();
  canvas.dc.FillSolidRect(0, 0, 10, 10, kBlack);
  canvas.dc.SetTextColor(RGB(255, 255, 0));
  CRect rect(5, 5, 30, 30);
  canvas.dc.DrawText("00", -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  CPen dotted(PS_DOT, 1, kSilver);
  canvas.dc.SelectObject(&dotted);
  canvas.dc.MoveTo(15, 3);
  canvas.dc.LineTo(20, 3);
  uilayer::StopCanvasRecording();
  // Drawn after recording stopped, so it must not appear. Selecting the pen, setting the text
  // colour and MoveTo leave no entries either; their effect shows in the colour, style and start
  // point of the calls that draw.
  canvas.dc.LineTo(0, 0);
  // Coordinates are logged as passed, even beyond the 10x10 canvas, and colours as red, green,
  // blue: RGB(255, 255, 0) reads #FFFF00.
  EXPECT_EQ(uilayer::CanvasRecord(), (std::vector<std::string>{"FillSolidRect (0,0,10,10) #000000",
                                                               "DrawText \"00\" (5,5,30,30) #FFFF00",
                                                               "LineTo (15,3)-(20,3) #C0C0C0 dotted"}));
}

// Paints the whole update area silver with a centred dash, so one picture shows both the fill and
// the text placement.
class PaintedWindow : public CWnd {
 protected:
  void OnPaint() override {
    CPaintDC dc(this);
    dc.FillSolidRect(&dc.m_ps.rcPaint, kSilver);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kRed);
    CRect rect(dc.m_ps.rcPaint);
    dc.DrawText("-", -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
};

TEST(CanvasTest, AWindowsPaintingLandsInTheImageOfItsClientArea) {
  PaintedWindow window;
  ASSERT_TRUE(window.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 12, 10), nullptr, 1));
  window.Invalidate();
  // Invalidate only marks the area; OnPaint runs while the messages are pumped, so the image must
  // be fetched after this.
  uilayer::PumpUntilIdle();
  Image image = uilayer::WindowImage(window);
  // The dash's cell starts at column (12 - 6) / 2 = 3 and row 0. Its five dots lie in the glyph's
  // fourth row, one below the cell's top, hence row 4, columns 3 to 7.
  EXPECT_EQ(Art(image), (std::vector<std::string>{"ssssssssssss", "ssssssssssss", "ssssssssssss",
                                                  "ssssssssssss", "sssrrrrrssss", "ssssssssssss",
                                                  "ssssssssssss", "ssssssssssss", "ssssssssssss",
                                                  "ssssssssssss"}));
  // Saved first because DestroyWindow clears m_hWnd, and the lookup below needs the old handle.
  HWND handle = window.m_hWnd;
  window.DestroyWindow();
  EXPECT_EQ(uilayer::WindowImage(handle), Image());
}

// Draws its owner-drawn children as the repeat button does: a push-button
// frame, pushed and filled while the button is checked.
class OwnerWindow : public CWnd {
 public:
  // The state sent with the latest WM_DRAWITEM, kept so that the test can check what the button
  // reported.
  UINT last_state = 0;
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message != WM_DRAWITEM) return CWnd::WindowProc(message, wparam, lparam);
    auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lparam);
    last_state = item->itemState;
    CDC* dc = CDC::FromHandle(item->hDC);
    CRect rect(item->rcItem);
    dc->DrawFrameControl(&rect, DFC_BUTTON, DFCS_BUTTONPUSH | ((item->itemState & ODS_SELECTED) ? static_cast<UINT>(DFCS_PUSHED) : 0u));
    // Steps inside the two-pixel frame so that the fill does not cover it. For a 5x5 button this
    // leaves the single pixel (2,2).
    rect.DeflateRect(2, 2);
    if (item->itemState & ODS_SELECTED) dc->FillSolidRect(&rect, kRed);
    return TRUE;
  }
};

TEST(CanvasTest, AnOwnerDrawnButtonIsDrawnByItsParentOnItsOwnPicture) {
  OwnerWindow owner;
  ASSERT_TRUE(owner.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 20, 20), nullptr, 1));
  CButton button;
  ASSERT_TRUE(button.Create("", WS_VISIBLE | WS_CHILD | BS_OWNERDRAW, CRect(2, 2, 7, 7), &owner, 42));
  button.SetCheck(BST_CHECKED);
  button.Invalidate();
  uilayer::PumpUntilIdle();
  // Equality, not a bit test: a checked button must report the selected state and no other flag.
  EXPECT_EQ(owner.last_state, static_cast<UINT>(ODS_SELECTED));
  // The parent did the drawing, but the pixels are looked up under the button's handle, in the
  // button's own coordinates.
  EXPECT_EQ(Art(uilayer::WindowImage(button)),
            (std::vector<std::string>{"ggggw", "g..sw", "g.rsw", "gsssw", "wwwww"}));
  button.DestroyWindow();
  owner.DestroyWindow();
}

TEST(CanvasTest, ThePlainPictureFileHoldsEveryPixel) {
  Image image(2, 1, kRed);
  image.pixels[1] = kGreen;
  std::string path = TARVIX_TEST_TMP "/canvas_ppm_test.ppm";
  ASSERT_TRUE(uilayer::WritePpm(image, path));
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  // The whole text is compared, so the header, the pixel order and the final newline all count.
  EXPECT_EQ(text.str(), "P3\n2 1\n255\n255 0 0\n0 255 0\n");
  std::remove(path.c_str());
}

TEST(DotFontTest, GlyphsFitTheirColumnsAndAreDistinct) {
  std::map<std::vector<uint8_t>, int> seen;
  // Starts after the space, whose glyph is blank and would fail the check for a lit dot.
  for (int c = 0x21; c <= 0x7E; ++c) {
    const uint8_t* rows = uilayer::GlyphRows(static_cast<unsigned char>(c));
    std::vector<uint8_t> glyph(rows, rows + uilayer::kGlyphRows);
    bool lit = false;
    for (uint8_t row : glyph) {
      // Five columns use bits 0 to 4; a higher bit would be a dot outside the glyph.
      EXPECT_EQ(row & ~0x1F, 0) << static_cast<char>(c);
      lit = lit || row;
    }
    EXPECT_TRUE(lit) << static_cast<char>(c);
    // emplace keeps the entry already there, so on a clash the message names the earlier character
    // with the same dots.
    auto inserted = seen.emplace(glyph, c);
    EXPECT_TRUE(inserted.second) << static_cast<char>(c) << " looks like " << static_cast<char>(inserted.first->second);
  }
  // Compares pointers, so a character outside the table must return the very rows used for the
  // space.
  EXPECT_EQ(uilayer::GlyphRows(0x80), uilayer::GlyphRows(' '));
}

}  // namespace

