// The layer's one font: fixed metrics from a table of 5x8 dot glyphs, so
// that text lands on the same pixels on every machine. The LCD glyph sheets
// are drawn from the same table.
#pragma once

#include <cstdint>

namespace uilayer {

// Every character takes a cell of this size; the glyph's dots sit in its
// top-left 5x8 pixels, one row below the cell's top.
constexpr int kFontCellWidth = 6;
constexpr int kFontCellHeight = 10;
constexpr int kFontGlyphTop = 1;
constexpr int kGlyphColumns = 5;
constexpr int kGlyphRows = 8;

// The eight rows of a character's glyph, top first; bit 4 of a row is its
// leftmost dot. Characters outside the printable ASCII range are blank.
const uint8_t* GlyphRows(unsigned char c);

}  // namespace uilayer
