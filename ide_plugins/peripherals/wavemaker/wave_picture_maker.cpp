// Writes the signal generator's resource text: its own text followed by the
// 34 x 36 pictures beside the type buttons, one period of a sine, a
// triangle, a square wave and a flat line.
//
//   wavemaker_pictures RESOURCES.txt OUT.txt
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

const int kWidth = 34, kHeight = 36;
const int kLeft = 2, kRight = 31, kMiddle = 18, kSwing = 12;
// Indices into the standard 16-colour palette.
const char kBlack = '0', kSilver = '7', kGray = '8';
const char kPalette[] =
    "000000 800000 008000 808000 000080 800080 008080 C0C0C0 808080 FF0000 00FF00 FFFF00 0000FF FF00FF 00FFFF "
    "FFFFFF";

// The curve's height at x, in pixels from the top.
int Curve(int id, int x) {
  double phase = static_cast<double>(x - kLeft) / (kRight - kLeft);
  switch (id) {
    case 2001: return kMiddle - static_cast<int>(std::lround(kSwing * std::sin(2 * M_PI * phase)));
    case 2002: return kMiddle - static_cast<int>(std::lround(kSwing * (phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase)));
    case 2003: return phase < 0.5 ? kMiddle + kSwing : kMiddle - kSwing;
    default: return kMiddle - kSwing / 2;
  }
}

std::vector<std::string> Picture(int id) {
  std::vector<std::string> p(kHeight, std::string(kWidth, kSilver));
  for (int x = kLeft; x <= kRight; ++x) p[kMiddle][x] = kGray;
  // Joined column by column, so that steep edges stay closed lines.
  int previous = Curve(id, kLeft);
  for (int x = kLeft; x <= kRight; ++x) {
    int y = Curve(id, x);
    for (int v = std::min(previous, y); v <= std::max(previous, y); ++v) p[v][x] = kBlack;
    previous = y;
  }
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fputs("usage: wavemaker_pictures RESOURCES.txt OUT.txt\n", stderr);
    return 2;
  }
  std::string own;
  if (!tarvix::platform::ReadWholeFile(argv[1], &own)) {
    fprintf(stderr, "wavemaker_pictures: cannot read '%s'\n", argv[1]);
    return 2;
  }
  std::ostringstream out;
  out << own << "\n# Generated: sine, triangle, square and DC.\n";
  for (int id = 2001; id <= 2004; ++id) {
    out << "bitmap " << id << " " << kWidth << " " << kHeight << "\n  palette " << kPalette << "\n";
    for (const std::string& row : Picture(id)) out << "  row " << row << "\n";
    out << "end\n";
  }
  if (!tarvix::platform::WriteFileAtomically(argv[2], out.str())) {
    fprintf(stderr, "wavemaker_pictures: cannot write '%s'\n", argv[2]);
    return 2;
  }
  return 0;
}
