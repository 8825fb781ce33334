// The LCD plug-in through its exports: the glyph sheets, the records, the
// view's picture (placement, colours, blink, cursor), the dialog, and a
// datasheet program's "Hello" read back from the rendered view.
#include <gtest/gtest.h>

#include "dialogs/ui_script.h"
#include "fake_backend.h"
#include "gdi/canvas.h"
#include "gdi/dot_font.h"
#include "glyph_sheets.h"
#include "hello_program.h"
#include "lcd_records.h"
#include "messages.h"
#include "peripheral_host.h"
#include "platform/platform.h"
#include "resources.h"
#include "simulator_backend.h"
#include "support/gputils_oracle.h"
#include "timers.h"

// The tests decode the sheets straight from this table, so the expected pixels do not depend on
// the plug-in's own drawing.
extern const uilayer::ResourceTable lcd_resources;

namespace {

const std::string kPlugin = std::string(TARVIX_BIN_DIR) + "/liblcd.so";
const COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kSilver = RGB(192, 192, 192);

uilayer::Image Resource(int id) {
  for (size_t i = 0; i < lcd_resources.bitmap_count; ++i) {
    const uilayer::BitmapResource& b = lcd_resources.bitmaps[i];
    if (static_cast<int>(b.id) == id) return uilayer::DecodeBitmap(b);
  }
  return uilayer::Image();
}

// Each pixel is matched once, on its original colour. A text colour of white is therefore not
// turned into the background colour by a second replacement, and a pixel of some fourth colour
// passes through unchanged.
uilayer::Image Recoloured(uilayer::Image image, COLORREF text, COLORREF background, COLORREF leading) {
  for (COLORREF& p : image.pixels) p = p == kBlack ? text : p == kWhite ? background : p == kSilver ? leading : p;
  return image;
}

// Pixels come out row by row, so two rectangles of equal size compare with ==. A rectangle that
// leaves the image gives an empty vector, which cannot equal a glyph that lies inside its sheet.
std::vector<COLORREF> Rect(const uilayer::Image& image, int x, int y, int width, int height) {
  std::vector<COLORREF> pixels;
  if (x < 0 || y < 0 || x + width > image.width || y + height > image.height) return pixels;
  for (int dy = 0; dy < height; ++dy)
    for (int dx = 0; dx < width; ++dx) pixels.push_back(image.At(x + dx, y + dy));
  return pixels;
}

std::vector<COLORREF> Glyph(const uilayer::Image& sheet, const lcd::FontGeometry& g, int code) {
  return Rect(sheet, lcd::GlyphX(g, code), lcd::GlyphY(g, code), g.cell_width, g.cell_height);
}

// Each rendered cell matched against every glyph of the recoloured sheet;
// '?' for a cell that matches none (a cursor drawn over it, say).
std::string Decode(const uilayer::Image& view, const uilayer::Image& sheet, const lcd::FontGeometry& g, int x, int y,
                   int columns, int rows) {
  // Cells are read left to right, then down, so row i starts at character i * columns of the
  // result. A '?' that is really on the display decodes as '?' too.
  std::string text;
  for (int i = 0; i < rows; ++i)
    for (int k = 0; k < columns; ++k) {
      std::vector<COLORREF> cell = Rect(view, x + k * g.cell_width, y + i * g.cell_height, g.cell_width, g.cell_height);
      char found = '?';
      // The blank and the full block lie outside the range of the loop below, so they are tried
      // first. Codes 0x7F to 0xFE are not tried and decode as '?'.
      for (int code : {0x20, 0xFF})
        if (cell == Glyph(sheet, g, code)) found = static_cast<char>(code);
      for (int code = 0x21; code < 0x7F && found == '?'; ++code)
        if (cell == Glyph(sheet, g, code)) found = static_cast<char>(code);
      text += found;
    }
  return text;
}

// Notes whether the host's lock was taken while the watched window lived.
struct WatchedBackend : plughost::FakeBackend {
  // Stays null until a test sets it, so locks taken during loading and creation do not count.
  HWND watched = nullptr;
  bool locked_while_watched = false;
  void Lock() override {
    // The base takes the lock first, so the window is looked at with the lock already held. If the
    // window was destroyed before the lock was taken, IsWindow fails and the flag stays false.
    FakeBackend::Lock();
    if (watched && IsWindow(watched)) locked_while_watched = true;
  }
};

struct Plugin {
  // The host keeps the backend's address, so the backend is declared first: it is built before the
  // host and destroyed after it.
  WatchedBackend backend;
  plughost::PeripheralHost host{&backend};
  Plugin() {
    uilayer::AdvanceClock(0);  // the blink timer runs on the test's clock
    std::string error;
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor. A failed load therefore shows up here and again in the steps that
    // follow.
    EXPECT_TRUE(host.Load(kPlugin, &error)) << error;
    EXPECT_TRUE(host.Create());
  }
  // Some tests have already called Stop or Free themselves, so both calls also run on a host that
  // is stopped or freed.
  ~Plugin() {
    host.Stop();
    host.Free();
  }
  // The view is the plug-in window's first child. Null means that the plug-in window has no child.
  HWND view() const {
    std::vector<HWND> children = uilayer::ChildWindows(host.plugin_window());
    return children.empty() ? nullptr : children[0];
  }
  uilayer::Image Picture() {
    // Queued messages are handled before the image is taken, so a repaint that is still waiting is
    // not missed.
    uilayer::PumpUntilIdle();
    return uilayer::WindowImage(view());
  }
  // The state record with the display on, text at the start of row 1 and
  // the cursor's address, on and blink flags.
  void ShowText(const std::string& text, int address = 0, bool cursor = false, bool blink = false, int lines = 2) {
    // The current record is patched rather than built anew, so size, timers and pins keep their
    // values. Display memory past the end of the text also stays as it was; an empty text changes
    // none of it.
    std::string state = host.SaveState();
    // The fixed offsets below hold only for this layout. A failure here returns from the helper
    // alone, and the calling test goes on.
    ASSERT_EQ(764u, state.size());
    // This is the low byte of a little-endian integer. The address counter lies in 0..127, so its
    // three upper bytes are already zero and one byte is enough.
    state[8] = static_cast<char>(address);
    state[12] = static_cast<char>(lines);
    // Display memory fills bytes 52 to 179. A text longer than 128 characters would run into the
    // display-on flag at 180.
    for (size_t i = 0; i < text.size(); ++i) state[52 + i] = text[i];
    state[180] = 1;
    state[185] = cursor;
    state[186] = blink;
    ASSERT_TRUE(host.LoadState(state));
  }
};

int32_t IntAt(const std::string& record, size_t at) {
  uint32_t v = 0;
  // The step through unsigned char prevents sign extension: a byte such as 0xB3 would otherwise
  // set all the bits above it where char is signed.
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(record[at + i])) << (8 * i);
  return static_cast<int32_t>(v);
}

}  // namespace

TEST(LcdGlyphSheetTest, SheetsAndCursorsAreDrawnFromTheDotTable) {
  struct Size {
    int font, sheet_width, sheet_height, cursor_width, cursor_height;
  } sizes[] = {{0, 210, 228, 13, 3}, {1, 393, 509, 22, 4}, {2, 653, 846, 36, 6}};
  for (const auto& s : sizes) {
    const lcd::FontGeometry& g = lcd::GeometryOf(s.font);
    uilayer::Image sheet = Resource(g.sheet_id), cursor = Resource(g.cursor_id);
    EXPECT_EQ(s.sheet_width, sheet.width) << s.font;
    EXPECT_EQ(s.sheet_height, sheet.height) << s.font;
    EXPECT_EQ(s.cursor_width, cursor.width) << s.font;
    EXPECT_EQ(s.cursor_height, cursor.height) << s.font;
    // ASSERT stops at the first stray colour instead of reporting a failure for each pixel of the
    // sheet.
    for (COLORREF p : sheet.pixels) ASSERT_TRUE(p == kBlack || p == kWhite || p == kSilver) << s.font;
    EXPECT_NE(cursor.pixels.end(), std::find(cursor.pixels.begin(), cursor.pixels.end(), kBlack));
    // Every dot of 'A', 0x20 and 0xFF where the table puts it; the cell's
    // border line (shared with its neighbours) stays silver.
    for (int code : {0x41, 0x20, 0xFF, 0x7E}) {
      int left = lcd::GlyphX(g, code), top = lcd::GlyphY(g, code);
      const uint8_t* rows = uilayer::GlyphRows(static_cast<unsigned char>(code));
      for (int row = 0; row < uilayer::kGlyphRows; ++row)
        for (int column = 0; column < uilayer::kGlyphColumns; ++column) {
          // Bit 4 of a table row is the leftmost dot, so 0x11 lights columns 0 and 4. For 0xFF all
          // dots are expected lit and for 0x20 none, whatever the table holds for them.
          bool lit = code == 0xFF || (code != 0x20 && ((rows[row] >> (4 - column)) & 1));
          // This is the dot's top left pixel. The second check below takes its bottom right pixel,
          // so a dot of the wrong size or pitch is noticed.
          int x = left + g.dot_left + column * g.dot_pitch_x, y = top + g.dot_top + row * g.dot_pitch_y;
          EXPECT_EQ(lit ? kBlack : kWhite, sheet.At(x, y)) << s.font << " " << code << " " << row << " " << column;
          EXPECT_EQ(lit ? kBlack : kWhite, sheet.At(x + g.dot_width - 1, y + g.dot_height - 1));
        }
      // The top and bottom lines of the cell are checked across its full width.
      for (int x = 0; x < g.cell_width; ++x) {
        EXPECT_EQ(kSilver, sheet.At(left + x, top)) << s.font << " " << code;
        EXPECT_EQ(kSilver, sheet.At(left + x, top + g.cell_height - 1)) << s.font << " " << code;
      }
    }
  }
}

TEST(LcdPluginTest, RecordsThroughTheExports) {
  Plugin p;
  EXPECT_EQ("LCD AlphaNumeric", p.host.name());
  // An empty record: the defaults, the large font, and a refusal.
  EXPECT_FALSE(p.host.LoadSettings(std::string()));
  std::string record = p.host.SaveSettings();
  // 4 bytes of signature, 11 pins of 4 length bytes plus "None", and 6 integers: 4 + 88 + 24 =
  // 116.
  ASSERT_EQ(116u, record.size());
  // The signature 0x0141FDB3 with its lowest byte first.
  EXPECT_EQ(std::string("\xB3\xFD\x41\x01", 4), record.substr(0, 4));
  EXPECT_EQ(lcd::EncodeSettings(lcd::LcdSettings()), record);
  // Rows 3 are kept, though the dialog offers only 1, 2 and 4.
  lcd::LcdSettings three;
  three.rows = 3;
  three.font_size = lcd::kSmall;
  EXPECT_TRUE(p.host.LoadSettings(lcd::EncodeSettings(three)));
  EXPECT_EQ(lcd::EncodeSettings(three), p.host.SaveSettings());
  // The state record round-trips and repaints.
  p.ShowText("Hi");
  std::string state = p.host.SaveState();
  ASSERT_EQ(764u, state.size());
  EXPECT_EQ('H', state[52]);
  EXPECT_TRUE(p.host.LoadState(state));
  // 100 bytes end inside the display memory, which starts at 52 and needs 128, so the load has to
  // report failure.
  EXPECT_FALSE(p.host.LoadState(state.substr(0, 100)));
}

TEST(LcdPluginTest, SixteenByTwoLargeIsCentredInAWideWindow) {
  Plugin p;
  ASSERT_FALSE(p.host.LoadSettings(std::string()));  // 16 x 2, large, black on white
  // The window is made wider than the 640 pixels that the other tests reckon with, so the position
  // has to follow from the window's real size.
  MoveWindow(p.host.plugin_window(), 0, 0, 800, 480, TRUE);
  p.ShowText("A");
  uilayer::Image view = p.Picture();
  ASSERT_EQ(800, view.width);
  const lcd::FontGeometry& g = lcd::GeometryOf(2);
  EXPECT_EQ(586, 16 * g.cell_width + 2 * g.margin);
  EXPECT_EQ(112, 2 * g.cell_height + 2 * g.margin);
  // (800 - 586) / 2 = 107 and (480 - 112) / 2 = 184. The margins count towards the centred size,
  // yet the first cell starts right at this corner.
  int x = 107, y = (480 - 112) / 2;
  // The silver border begins exactly at x: the pixel before it must have another colour, and the
  // last pixel of the sixteenth cell is silver again.
  EXPECT_NE(kSilver, view.At(x - 1, y));
  EXPECT_EQ(kSilver, view.At(x, y));
  EXPECT_EQ(kSilver, view.At(x + 16 * g.cell_width - 1, y));
  uilayer::Image sheet = Resource(g.sheet_id);
  EXPECT_EQ(Glyph(sheet, g, 0x41), Rect(view, x, y, g.cell_width, g.cell_height));
  // All 32 cells are decoded, so a stray character in either row would show.
  EXPECT_EQ("A" + std::string(31, ' '), Decode(view, sheet, g, x, y, 16, 2));
}

TEST(LcdPluginTest, DialogColoursSizeAndFont) {
  Plugin p;
  ASSERT_FALSE(p.host.LoadSettings(std::string()));
  p.ShowText("A");
  uilayer::ClearUiScripts();
  // The script is queued before Configure, which opens the dialog that plays it.
  uilayer::QueueDialogScript({uilayer::SelectStep(2032, "red"), uilayer::OkStep()});
  p.host.Configure();
  uilayer::Image view = p.Picture();
  const lcd::FontGeometry& g = lcd::GeometryOf(2);
  // Only black is replaced. The expected sheet keeps its white background and silver lines, so a
  // change to either of those would also fail the comparison.
  uilayer::Image red = Recoloured(Resource(g.sheet_id), RGB(255, 0, 0), kWhite, kSilver);
  // In a window of 640 by 480 the corner is at (27, 184).
  int x = (640 - 586) / 2, y = (480 - 112) / 2;
  EXPECT_EQ(Glyph(red, g, 0x41), Rect(view, x, y, g.cell_width, g.cell_height));
  EXPECT_EQ("A" + std::string(31, ' '), Decode(view, red, g, x, y, 16, 2));
  // Another font size reloads the sheets and keeps the colours.
  uilayer::QueueDialogScript({uilayer::SelectStep(2033, "Small"), uilayer::SelectStep(2031, "20 x 4"),
                              uilayer::OkStep()});
  p.host.Configure();
  std::string state = p.host.SaveState();
  // Bytes 28, 32 and 36 of the state record hold columns, rows and line length. The line length
  // stays 40 although 20 columns are shown.
  EXPECT_EQ(20, IntAt(state, 28));
  EXPECT_EQ(4, IntAt(state, 32));
  EXPECT_EQ(40, IntAt(state, 36));
  std::string record = p.host.SaveSettings();
  // The record's length varies with the pin names, so fields are addressed from its end: font size
  // at -4, leading colour at -8, background at -12, text at -16.
  EXPECT_EQ(lcd::kSmall, IntAt(record, record.size() - 4));
  // Red sits in the lowest byte of a colour, so pure red is 0x0000FF.
  EXPECT_EQ(0x0000FF, IntAt(record, record.size() - 16));
  view = p.Picture();
  const lcd::FontGeometry& small = lcd::GeometryOf(0);
  uilayer::Image small_red = Recoloured(Resource(small.sheet_id), RGB(255, 0, 0), kWhite, kSilver);
  int total_width = 20 * small.cell_width + 2 * small.margin, total_height = 4 * small.cell_height + 2 * small.margin;
  // The 'A' is still there after the change of font and size, followed by 79 blanks to make 20 x 4
  // cells.
  EXPECT_EQ("A" + std::string(79, ' '),
            Decode(view, small_red, small, (640 - total_width) / 2, (480 - total_height) / 2, 20, 4));
}

TEST(LcdPluginTest, BlinkAlternatesWithTheFullBlockEvery500Milliseconds) {
  Plugin p;
  ASSERT_FALSE(p.host.LoadSettings(std::string()));
  // Address 1 puts the blink on the 'B'. The cursor is off, so any change in the picture comes
  // from the blink alone.
  p.ShowText("AB", 1, false, true);
  const lcd::FontGeometry& g = lcd::GeometryOf(2);
  uilayer::Image sheet = Resource(g.sheet_id);
  int x = (640 - 586) / 2, y = (480 - 112) / 2;
  std::string shown[3];
  // Each picture is taken before the clock moves, so the three show 0, 500 and 1000 milliseconds.
  for (auto& s : shown) {
    s = Decode(p.Picture(), sheet, g, x, y, 3, 1);
    uilayer::AdvanceClock(500);
  }
  EXPECT_EQ("AB ", shown[0]);
  EXPECT_EQ("A\xFF ", shown[1]);
  EXPECT_EQ("AB ", shown[2]);
  // Without blink the character stays.
  p.ShowText("AB", 1, false, false);
  // Two pictures half a period apart: if the blink still ran, one of them would show the block in
  // place of the 'B'.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ("AB ", Decode(p.Picture(), sheet, g, x, y, 3, 1)) << i;
    uilayer::AdvanceClock(500);
  }
}

TEST(LcdPluginTest, CursorIsDrawnOnlyWhereTheControllerPlacesIt) {
  Plugin p;
  ASSERT_FALSE(p.host.LoadSettings(std::string()));
  uilayer::ClearUiScripts();
  uilayer::QueueDialogScript({uilayer::SelectStep(2031, "20 x 4"), uilayer::OkStep()});
  p.host.Configure();
  const lcd::FontGeometry& g = lcd::GeometryOf(2);
  uilayer::Image sheet = Resource(g.sheet_id);
  MoveWindow(p.host.plugin_window(), 0, 0, 800, 480, TRUE);
  // The same centring as the plug-in's, for a 20 x 4 display in a window of 800 by 480.
  int x = (800 - (20 * g.cell_width + 2 * g.margin)) / 2, y = (480 - (4 * g.cell_height + 2 * g.margin)) / 2;
  struct Case {
    int address;
    const char* first_row;
  } cases[] = {
      {2, "  ?                 "},    // row 1, column 3: the underline covers the cell
      {0x40 + 1, " ?                  "},  // row 2
      {0x14, "                    "},  // row 3's start: not drawn
      {0x54, "                    "},  // row 4's start: not drawn
  };
  for (const auto& c : cases) {
    // The empty text leaves the display memory blank, so the only '?' that can appear is a cell
    // covered by the underline.
    p.ShowText("", c.address, true, false);
    std::string text = Decode(p.Picture(), sheet, g, x, y, 20, 4);
    // Addresses 0x40 to 0x53 belong to row 2, which is characters 20 to 39 of the decoded text;
    // for the others row 1 is compared. Address 0x41 gives a '?' at index 1 of row 2.
    std::string rows12 = c.address >= 0x40 && c.address < 0x54 ? text.substr(20, 20) : text.substr(0, 20);
    EXPECT_EQ(c.first_row, rows12) << c.address;
    // Everything after the compared row must be free of a cursor. For 0x14 and 0x54 this covers
    // rows 3 and 4, where a cursor would appear if it were drawn.
    EXPECT_EQ(std::string::npos, text.find('?', c.address >= 0x40 && c.address < 0x54 ? 40 : 20)) << c.address;
  }
  // The underline sits four fifths down the cell.
  p.ShowText("", 0, true, false);
  uilayer::Image view = p.Picture();
  EXPECT_EQ(kBlack, view.At(x + g.dot_left, y + (8 * g.cell_height) / 10 + 1));
}

TEST(LcdPluginTest, DialogPinsConnectAtOnceAndResetEndsABusyPeriod) {
  Plugin p;
  ASSERT_FALSE(p.host.LoadSettings(std::string()));
  // With all pins at "None" nothing drives RB0. This is the baseline for the 5000 expected after
  // the dialog.
  EXPECT_EQ(0, p.backend.PinVoltage("RB0"));
  const char* pins[lcd::kPinCount] = {"RB0", "RB1", "RB2", "RB3", "RB4", "RB5", "RB6", "RB7", "RD0", "RD1", "RD2"};
  const int combos[lcd::kPinCount] = {3002, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 3010, 3011, 3012};
  std::vector<uilayer::DialogStep> script;
  // The eleven names go into the combos in the order of LcdSettings::pins, which lets the saved
  // record be compared with an expected one below.
  for (int i = 0; i < lcd::kPinCount; ++i) script.push_back(uilayer::TypeStep(combos[i], pins[i]));
  script.push_back(uilayer::OkStep());
  uilayer::ClearUiScripts();
  uilayer::QueueDialogScript(script);
  p.host.Configure();
  // No run: the data lines already hold their idle source.
  EXPECT_EQ(5000, p.backend.PinVoltage("RB0"));
  // The expected record differs from the defaults in its pins only, so the comparison also shows
  // that OK left size, colours and font alone.
  lcd::LcdSettings expected;
  for (int i = 0; i < lcd::kPinCount; ++i) expected.pins[i] = pins[i];
  EXPECT_EQ(lcd::EncodeSettings(expected), p.host.SaveSettings());
  p.host.Stop();
  // Stop takes the idle source off the line again.
  EXPECT_EQ(0, p.backend.PinVoltage("RB0"));

  std::string state = p.host.SaveState();
  state[0] = 1;  // busy
  ASSERT_TRUE(p.host.LoadState(state));
  p.host.Reset();
  // Byte 0 is the busy flag set above.
  EXPECT_EQ(0, p.host.SaveState()[0]);
}

// A typed pin name the settings record cannot hold keeps the dialog open
// (the script then cancels it), so what is saved always loads back.
TEST(LcdPluginTest, DialogRefusesAPinNameTheSettingsRecordCannotHold) {
  Plugin p;
  struct Case {
    const char* typed;
    const char* message;  // null: taken
  } cases[] = {
      {"RB01234567", "message box: Enter no more than 9 characters."},
      {"", "message box: Enter a pin name, or choose None."},
      {"RB0123456", nullptr},
  };
  // Defaults are loaded and the log is cleared for each case, so neither the settings nor a
  // message of an earlier case can satisfy this one.
  for (const auto& c : cases) {
    ASSERT_FALSE(p.host.LoadSettings(std::string()));
    uilayer::ClearUiScripts();
    uilayer::ClearUiLog();
    uilayer::QueueDialogScript(
        {uilayer::SelectStep(2031, "20 x 4"), uilayer::TypeStep(3002, c.typed), uilayer::OkStep()});
    p.host.Configure();
    std::vector<std::string> log = uilayer::UiLog();
    // For the accepted name the message is null and the search is skipped, so told is false.
    bool told = c.message && std::find(log.begin(), log.end(), c.message) != log.end();
    EXPECT_EQ(c.message != nullptr, told) << c.typed;
    std::string record = p.host.SaveSettings();
    lcd::LcdSettings saved;
    EXPECT_TRUE(lcd::DecodeSettings(record.data(), static_cast<int>(record.size()), &saved)) << c.typed;
    // A refused name must leave the pin at "None".
    EXPECT_EQ(c.message ? "None" : c.typed, saved.pins[0]);
    // The script picks 20 x 4 before it types the name. The rows therefore show whether the dialog
    // was dropped as a whole (still 2) or taken as a whole (4).
    EXPECT_EQ(c.message ? 2 : 4, saved.rows) << c.typed;
    EXPECT_TRUE(p.host.LoadSettings(record)) << c.typed;
  }
}

// The simulation's refresh reads the view under the host's lock, so freeing
// must let go of the view under it too.
TEST(LcdPluginTest, FreeingLetsGoOfTheViewUnderTheHostLock) {
  Plugin p;
  ASSERT_FALSE(p.host.LoadSettings(std::string()));
  ASSERT_TRUE(p.host.Start());
  // The handle is fetched before Free, since the view can no longer be looked up afterwards.
  HWND view = p.view();
  ASSERT_TRUE(IsWindow(view));
  // Set only now, so that just the locks taken from here on, while the view still exists, are
  // counted.
  p.backend.watched = view;
  p.host.Free();
  EXPECT_TRUE(p.backend.locked_while_watched);
  EXPECT_FALSE(IsWindow(view));
  // Without services there is no lock to take, and no window to let go of.
  EXPECT_FALSE(p.host.Create([](const char*) -> void* { return nullptr; }));
  // Free must also cope with a Create that was refused. The fixture's destructor then calls it
  // once more.
  p.host.Free();
}

TEST(LcdPluginTest, FortyByFourShowsAllHundredSixtyCharacters) {
  Plugin p;
  lcd::LcdSettings wide;
  wide.rows = 4;
  wide.columns = 40;
  wide.font_size = lcd::kSmall;
  ASSERT_TRUE(p.host.LoadSettings(lcd::EncodeSettings(wide)));
  std::string text;
  // 128 characters fill the display memory exactly. They run from '!' to 'z' and repeat after 90,
  // so the four rows start differently: '!', 'a', '5' and 'u'.
  for (int i = 0; i < 128; ++i) text += static_cast<char>('!' + i % 90);
  p.ShowText(text);
  const lcd::FontGeometry& g = lcd::GeometryOf(0);
  int width = 40 * g.cell_width + 2 * g.margin, height = 4 * g.cell_height + 2 * g.margin;
  std::string shown = Decode(p.Picture(), Resource(g.sheet_id), g, (640 - width) / 2, (480 - height) / 2, 40, 4);
  // Rows start at 0, 64, 20 and 84.
  std::string expected = text.substr(0, 40) + text.substr(64, 40) + text.substr(20, 40) + text.substr(84, 40);
  EXPECT_EQ(expected, shown);
}

// Listens to the IDE's window in place of its own handling.
class IdeWindow : public CWnd {
 public:
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == 0x0205) clicks.push_back(lparam);  // WM_RBUTTONUP
    // The message is passed on after it is noted, so the window goes on working normally.
    return CWnd::WindowProc(message, wparam, lparam);
  }
  std::vector<LPARAM> clicks;
};

TEST(LcdPluginTest, RightClickGoesToTheIdeWindowInScreenCoordinates) {
  Plugin p;
  IdeWindow ide;
  ASSERT_TRUE(ide.Attach(p.host.host_window()));
  MoveWindow(p.host.plugin_window(), 10, 20, 300, 200, TRUE);
  PostMessage(p.view(), 0x0205, 0, static_cast<LPARAM>(MAKELONG(3, 4)));
  uilayer::PumpUntilIdle();
  // The window belongs to the host, so it is detached before ide goes out of scope.
  ide.Detach();
  ASSERT_EQ(1u, ide.clicks.size());
  // The click at (3, 4) in the view plus the plug-in window's position (10, 20) gives (13, 24).
  EXPECT_EQ(static_cast<LPARAM>(MAKELONG(13, 24)), ide.clicks[0]);
}

// On the simulator: a datasheet program prints "Hello"; the rendered view,
// decoded cell by cell against the glyph sheet, reads it back.
TEST(LcdPluginTest, DatasheetProgramShowsHelloOnTheView) {
  namespace oracle = tarvix::oracle;
  std::string dir = oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/lcd_plugin_test", "hello");
  oracle::ToolResult built = oracle::Assemble(dir, "prog", "p18f452", lcd_test::kHelloProgram);
  ASSERT_TRUE(built.ok) << built.error << built.output;
  std::string error;
  // This test needs the real simulator, so it sets up its own host instead of using the Plugin
  // fixture. The simulator is declared before the host that refers to it and so outlives it.
  plughost::SimulatorBackend simulator;
  ASSERT_TRUE(simulator.Open(std::string(TARVIX_BIN_DIR) + "/", "pic18f452", "", &error)) << error;
  ASSERT_TRUE(simulator.LoadHex(dir + "/prog.hex", &error)) << error;
  ASSERT_TRUE(simulator.PowerOnReset(&error)) << error;
  plughost::PeripheralHost host(&simulator);
  ASSERT_TRUE(host.Load(kPlugin, &error)) << error;
  ASSERT_TRUE(host.Create());
  lcd::LcdSettings settings;
  const char* pins[lcd::kPinCount] = {"RB0", "RB1", "RB2", "RB3", "RB4", "RB5", "RB6", "RB7", "RD0", "RD1", "RD2"};
  for (int i = 0; i < lcd::kPinCount; ++i) settings.pins[i] = pins[i];
  ASSERT_TRUE(host.LoadSettings(lcd::EncodeSettings(settings)));
  ASSERT_TRUE(host.Start());
  // The first callback hands the elapsed ticks to the plug-in, and the second handles waiting
  // window messages, so the view can repaint during the run.
  ASSERT_TRUE(simulator.Run(60000, [&](int ticks) { host.Clock(ticks); }, [] { uilayer::PumpUntilIdle(); }, &error))
      << error;
  host.Stop();
  uilayer::PumpUntilIdle();
  HWND view = uilayer::ChildWindows(host.plugin_window())[0];
  const lcd::FontGeometry& g = lcd::GeometryOf(2);
  // The settings keep the default 16 x 2 and large font, hence the 586 by 112 block and 5 + 27 =
  // 32 characters.
  EXPECT_EQ("Hello" + std::string(27, ' '),
            Decode(uilayer::WindowImage(view), Resource(g.sheet_id), g, (640 - 586) / 2, (480 - 112) / 2, 16, 2));
  host.Free();
}
