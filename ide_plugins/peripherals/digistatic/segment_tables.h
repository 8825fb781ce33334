// The characters a segment display can show and which segments each lights.
// Seven-segment bits: a (top), b (upper right), c (lower right), d (bottom),
// e (lower left), f (upper left), g (middle). Fourteen-segment bits: the
// outer a..f as above, g1/g2 the middle halves (left, right), h upper-left
// diagonal, i upper vertical, j upper-right diagonal, k lower-left
// diagonal, l lower vertical, m lower-right diagonal. Narrow cells: bit 0
// the lower dot, bit 1 the upper dot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace digistatic {

enum class CellKind { Seven, Fourteen, ColonDot };

enum SevenSegment : uint32_t { kA7 = 1, kB7 = 2, kC7 = 4, kD7 = 8, kE7 = 16, kF7 = 32, kG7 = 64 };
enum FourteenSegment : uint32_t {
  kA = 1u << 0, kB = 1u << 1, kC = 1u << 2, kD = 1u << 3, kE = 1u << 4, kF = 1u << 5, kG1 = 1u << 6,
  kG2 = 1u << 7, kH = 1u << 8, kI = 1u << 9, kJ = 1u << 10, kK = 1u << 11, kL = 1u << 12, kM = 1u << 13,
};
enum ColonDotSegment : uint32_t { kLowerDot = 1, kUpperDot = 2 };

// One character as shown: upper-case, its kind and its lit segments.
struct Cell {
  char character;
  CellKind kind;
  uint32_t segments;
  bool operator==(const Cell& o) const {
    return character == o.character && kind == o.kind && segments == o.segments;
  }
};

// The cells of a text, left to right: digits, blank and minus as seven
// segments unless `fourteen`, letters always fourteen, "." and ":" narrow;
// anything else is left out.
std::vector<Cell> CellsOf(const std::string& text, bool fourteen);

}  // namespace digistatic
