// Writes the LCD plug-in's resource text: its own resource text followed by
// the glyph sheets and cursor bitmaps of the three font sizes, drawn from
// the layer's 5 x 8 dot table.
//
//   glyph_sheet_maker RESOURCES.txt OUT.txt
#include "gdi/dot_font.h"
#include "glyph_sheets.h"
#include "picture_text.h"

namespace {

using uilayer::Picture;
const char kBlack = uilayer::kPictureBlack, kSilver = uilayer::kPictureSilver, kWhite = uilayer::kPictureWhite;

// Code 0xFF lights every dot; the others take the dot table's glyph
// (blank outside printable ASCII, so 0x20 is blank too).
bool DotLit(int code, int column, int row) {
  if (code == 0xFF) return true;
  const uint8_t* rows = uilayer::GlyphRows(static_cast<unsigned char>(code));
  return (rows[row] >> (uilayer::kGlyphColumns - 1 - column)) & 1;
}

void DrawGlyph(const lcd::FontGeometry& g, int code, Picture* sheet) {
  int left = lcd::GlyphX(g, code), top = lcd::GlyphY(g, code);
  for (int y = 0; y < g.cell_height; ++y)
    for (int x = 0; x < g.cell_width; ++x) (*sheet)[top + y][left + x] = kSilver;
  for (int row = 0; row < uilayer::kGlyphRows; ++row)
    for (int column = 0; column < uilayer::kGlyphColumns; ++column) {
      char colour = DotLit(code, column, row) ? kBlack : kWhite;
      int x0 = left + g.dot_left + column * g.dot_pitch_x, y0 = top + g.dot_top + row * g.dot_pitch_y;
      for (int y = 0; y < g.dot_height; ++y)
        for (int x = 0; x < g.dot_width; ++x) (*sheet)[y0 + y][x0 + x] = colour;
    }
}

// The underline spans the dot columns, inside a silver border line.
Picture Cursor(const lcd::FontGeometry& g) {
  Picture p(g.cursor_height, std::string(g.cursor_width, kSilver));
  int right = g.dot_left + (uilayer::kGlyphColumns - 1) * g.dot_pitch_x + g.dot_width;
  for (int y = 1; y + 1 < g.cursor_height; ++y)
    for (int x = g.dot_left; x < right && x < g.cursor_width; ++x) p[y][x] = kBlack;
  return p;
}

void DrawSheets(std::ostream& out) {
  for (const lcd::FontGeometry& g : lcd::kFontGeometries) {
    // The padding past the last cell is silver like the space between dots.
    Picture sheet(g.sheet_height, std::string(g.sheet_width, kSilver));
    for (int code = 0; code < 256; ++code) DrawGlyph(g, code, &sheet);
    uilayer::WriteBitmapText(out, g.sheet_id, sheet);
    uilayer::WriteBitmapText(out, g.cursor_id, Cursor(g));
  }
}

}  // namespace

int main(int argc, char** argv) {
  return uilayer::AppendPicturesMain(argc, argv, "glyph_sheet_maker", "the glyph sheets and cursors.", &DrawSheets);
}
