/*
 * Turns pictures into bitmap entries and appends them to a copy of a resource text. The output is
 * gathered in memory and written in one step, so an unreadable input leaves the output file
 * untouched.
 */
#include "picture_text.h"

#include <cstdio>
#include <sstream>

#include "platform/platform.h"

namespace uilayer {
namespace {

// A pixel's hex digit is a position in this list, so the order must agree with the kPicture
// constants: 7 is C0C0C0, F is FFFFFF.
const char kStandardPalette[] =
    "000000 800000 008000 808000 000080 800080 008080 C0C0C0 808080 FF0000 00FF00 FFFF00 0000FF FF00FF 00FFFF "
    "FFFFFF";

}  // namespace

void WriteBitmapText(std::ostream& out, int id, const Picture& picture) {
  // The width is that of the first row; a picture without rows gives 0 0.
  out << "bitmap " << id << " " << (picture.empty() ? 0 : picture[0].size()) << " " << picture.size()
      << "\n  palette " << kStandardPalette << "\n";
  for (const std::string& row : picture) out << "  row " << row << "\n";
  out << "end\n";
}

int AppendPicturesMain(int argc, char** argv, const char* program, const char* heading,
                       const std::function<void(std::ostream&)>& draw) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s RESOURCES.txt OUT.txt\n", program);
    return 2;
  }
  std::string own;
  if (!tarvix::platform::ReadWholeFile(argv[1], &own)) {
    fprintf(stderr, "%s: cannot read '%s'\n", program, argv[1]);
    return 2;
  }
  std::ostringstream out;
  // The leading newline keeps the heading off the input's last line when that has no line end.
  out << own << "\n# Generated: " << heading << "\n";
  draw(out);
  if (!tarvix::platform::WriteFileAtomically(argv[2], out.str())) {
    fprintf(stderr, "%s: cannot write '%s'\n", program, argv[2]);
    return 2;
  }
  return 0;
}

}  // namespace uilayer
