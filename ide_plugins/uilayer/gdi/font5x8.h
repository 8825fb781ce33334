// The layer's fixed-metric font: 5x8 dots a character in a 6x9 cell. Its
// metrics never vary with the machine; the LCD glyph sheets reuse the dots.
#pragma once

#include <string>

namespace uilayer {

const int kGlyphWidth = 5;
const int kGlyphHeight = 8;
const int kCellWidth = 6;
const int kCellHeight = 9;

// Whether the character's dot at column x, row y (from the top) is set.
bool GlyphDot(char c, int x, int y);
// Every printable ASCII character has a well-formed glyph; else false and
// the first fault.
bool CheckFontTable(std::string* fault);

}  // namespace uilayer
