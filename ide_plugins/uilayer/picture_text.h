// Pictures drawn at build time as bitmap entries of a module's resource
// text (the form resource_compiler.h reads), and the main of the small
// programs that append them to the module's own text:
//
//   PROGRAM RESOURCES.txt OUT.txt
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace uilayer {

// Rows from the top, one hex digit a pixel: an index into the standard
// 16-colour palette.
typedef std::vector<std::string> Picture;

// The palette's indices the pictures draw with.
const char kPictureBlack = '0', kPictureSilver = '7', kPictureGray = '8', kPictureWhite = 'F';

// A "bitmap ID WIDTH HEIGHT" entry with the standard palette and the rows.
void WriteBitmapText(std::ostream& out, int id, const Picture& picture);

// Writes OUT.txt: RESOURCES.txt, a comment line with `heading`, then what
// `draw` writes. Returns the exit code: 2 with a message naming `program`
// on a wrong command line or a file that cannot be read or written.
int AppendPicturesMain(int argc, char** argv, const char* program, const char* heading,
                       const std::function<void(std::ostream&)>& draw);

}  // namespace uilayer
