// Writes the signal generator's resource text: its own text followed by the
// 34 x 36 pictures beside the type buttons, one period of a sine, a
// triangle, a square wave and a flat line.
//
//   wave_picture_maker RESOURCES.txt OUT.txt
#include <algorithm>
#include <cmath>

#include "picture_text.h"

namespace {

const int kWidth = 34, kHeight = 36;
const int kLeft = 2, kRight = 31, kMiddle = 18, kSwing = 12;
const char kBlack = uilayer::kPictureBlack, kSilver = uilayer::kPictureSilver, kGray = uilayer::kPictureGray;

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

uilayer::Picture Wave(int id) {
  uilayer::Picture p(kHeight, std::string(kWidth, kSilver));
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

void DrawWaves(std::ostream& out) {
  for (int id = 2001; id <= 2004; ++id) uilayer::WriteBitmapText(out, id, Wave(id));
}

}  // namespace

int main(int argc, char** argv) {
  return uilayer::AppendPicturesMain(argc, argv, "wave_picture_maker", "sine, triangle, square and DC.", &DrawWaves);
}
