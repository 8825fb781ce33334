// The LCD's three font sizes: where each glyph sheet and cursor bitmap
// lives among the resources, how the sheet's grid of 16 x 16 glyph cells
// lies (neighbouring cells share their border line), and how the 5 x 8 dots
// sit inside a cell. The sheets are drawn from these numbers at build time
// in three colours: black lit dots, white unlit dots, silver between.
#pragma once

namespace lcd {

struct FontGeometry {
  int sheet_id, sheet_width, sheet_height;
  int cursor_id, cursor_width, cursor_height;
  int origin_x, origin_y;
  int cell_width, cell_height;
  int overlap;
  int margin;
  // Inside a cell: the first dot's corner, the pitch and size of a dot.
  int dot_left, dot_pitch_x, dot_width;
  int dot_top, dot_pitch_y, dot_height;
};

const FontGeometry kFontGeometries[3] = {
    {2018, 210, 228, 2021, 13, 3, 0, 2, 14, 15, 1, 1, 2, 2, 1, 2, 1, 1},
    {2019, 393, 509, 2020, 22, 4, 55, 27, 22, 31, 1, 2, 1, 4, 3, 1, 3, 2},
    {2013, 653, 846, 2015, 36, 6, 92, 45, 36, 51, 1, 5, 1, 7, 6, 1, 6, 5},
};

// Small 0, medium 1; large for 2 and any other value.
inline const FontGeometry& GeometryOf(int font_size) {
  return kFontGeometries[font_size == 0 || font_size == 1 ? font_size : 2];
}

// The top-left corner of a character's glyph in its sheet: the code's high
// four bits pick the column, the low four the row.
inline int GlyphX(const FontGeometry& g, int code) { return (code / 16) * (g.cell_width - g.overlap) + g.origin_x; }
inline int GlyphY(const FontGeometry& g, int code) { return (code % 16) * (g.cell_height - g.overlap) + g.origin_y; }

}  // namespace lcd
