/*
 * Turns a text into the cells a segment display draws, keeping the order of the characters.
 * CellsOf upper-cases each character, picks a cell kind for it and looks up its lit segments in
 * one of three constant tables. Digits have a table for each width, and letters have a
 * fourteen-segment one only.
 */
#include "segment_tables.h"

#include <cctype>

namespace digistatic {
namespace {

// Indexed by the digit's value; the bits are those of SevenSegment, so the entry for 1 is 2 + 4 =
// 6.
const uint32_t kSevenDigits[10] = {
    kA7 | kB7 | kC7 | kD7 | kE7 | kF7,        // 0
    kB7 | kC7,                                // 1
    kA7 | kB7 | kD7 | kE7 | kG7,              // 2
    kA7 | kB7 | kC7 | kD7 | kG7,              // 3
    kB7 | kC7 | kF7 | kG7,                    // 4
    kA7 | kC7 | kD7 | kF7 | kG7,              // 5
    kA7 | kC7 | kD7 | kE7 | kF7 | kG7,        // 6
    kA7 | kB7 | kC7,                          // 7
    kA7 | kB7 | kC7 | kD7 | kE7 | kF7 | kG7,  // 8
    kA7 | kB7 | kC7 | kD7 | kF7 | kG7,        // 9
};

// The slash (j and k) is what tells 0 from the letter O, whose entry lights just the outer ring.
const uint32_t kFourteenDigits[10] = {
    kA | kB | kC | kD | kE | kF | kJ | kK,   // 0, with the slash
    kB | kC | kJ,                            // 1
    kA | kB | kD | kE | kG1 | kG2,           // 2
    kA | kB | kC | kD | kG2,                 // 3
    kB | kC | kF | kG1 | kG2,                // 4
    kA | kC | kD | kF | kG1 | kG2,           // 5
    kA | kC | kD | kE | kF | kG1 | kG2,      // 6
    kA | kB | kC,                            // 7
    kA | kB | kC | kD | kE | kF | kG1 | kG2, // 8
    kA | kB | kC | kD | kF | kG1 | kG2,      // 9
};

// Indexed by letter minus 'A', so the order must stay alphabetical. S lights the same segments as
// the fourteen-segment 5; only the cell's character tells them apart.
const uint32_t kLetters[26] = {
    kA | kB | kC | kE | kF | kG1 | kG2,  // A
    kA | kB | kC | kD | kI | kL | kG2,   // B
    kA | kD | kE | kF,                   // C
    kA | kB | kC | kD | kI | kL,         // D
    kA | kD | kE | kF | kG1 | kG2,       // E
    kA | kE | kF | kG1,                  // F
    kA | kC | kD | kE | kF | kG2,        // G
    kB | kC | kE | kF | kG1 | kG2,       // H
    kA | kD | kI | kL,                   // I
    kB | kC | kD | kE,                   // J
    kE | kF | kG1 | kJ | kM,             // K
    kD | kE | kF,                        // L
    kB | kC | kE | kF | kH | kJ,         // M
    kB | kC | kE | kF | kH | kM,         // N
    kA | kB | kC | kD | kE | kF,         // O
    kA | kB | kE | kF | kG1 | kG2,       // P
    kA | kB | kC | kD | kE | kF | kM,    // Q
    kA | kB | kE | kF | kG1 | kG2 | kM,  // R
    kA | kC | kD | kF | kG1 | kG2,       // S
    kA | kI | kL,                        // T
    kB | kC | kD | kE | kF,              // U
    kE | kF | kK | kJ,                   // V
    kB | kC | kE | kF | kK | kM,         // W
    kH | kJ | kK | kM,                   // X
    kH | kJ | kL,                        // Y
    kA | kD | kJ | kK,                   // Z
};

}  // namespace

std::vector<Cell> CellsOf(const std::string& text, bool fourteen) {
  std::vector<Cell> cells;
  for (char raw : text) {
    // toupper is undefined for negative values other than EOF, and a plain char above 0x7F may be
    // negative, hence the cast first.
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(raw)));
    if (c >= '0' && c <= '9') {
      int d = c - '0';
      cells.push_back(fourteen ? Cell{c, CellKind::Fourteen, kFourteenDigits[d]}
                               : Cell{c, CellKind::Seven, kSevenDigits[d]});
    } else if (c == ' ') {
      // A blank still takes a cell with nothing lit, so the characters after it keep their place.
      cells.push_back(Cell{c, fourteen ? CellKind::Fourteen : CellKind::Seven, 0});
    } else if (c == '-') {
      cells.push_back(fourteen ? Cell{c, CellKind::Fourteen, kG1 | kG2} : Cell{c, CellKind::Seven, kG7});
    } else if (c >= 'A' && c <= 'Z') {
      // Letters ignore the flag, so "3V" gives a seven-segment 3 beside a fourteen-segment V.
      cells.push_back(Cell{c, CellKind::Fourteen, kLetters[c - 'A']});
    } else if (c == '.') {
      // The point gets a cell of its own instead of joining the digit before it: "3.3" gives three
      // cells.
      cells.push_back(Cell{c, CellKind::ColonDot, kLowerDot});
    } else if (c == ':') {
      cells.push_back(Cell{c, CellKind::ColonDot, kLowerDot | kUpperDot});
    }
  }
  // There can be fewer cells than characters: "3,3" gives two, as no branch takes the comma.
  return cells;
}

}  // namespace digistatic
