// Turns a module's resource text into the C++ tables of resources.h at build
// time. The text, a line at a time ('#' starts a comment line):
//
//   version 1.0.0.1
//   string ID "text"                 (\n \t \" \\ escapes)
//   dialog ID "caption" X Y CX CY [style N] [class NAME]
//     control ID CLASS "text" X Y CX CY [style N]
//   end
//   bitmap ID WIDTH HEIGHT
//     palette RRGGBB ... (16 colours)
//     row 0123...      (one hex digit a pixel)
//   end
#pragma once

#include <string>

namespace uilayer {

// The C++ source defining `const uilayer::ResourceTable <symbol>`; false
// with a message naming the line when the text is malformed.
bool CompileResources(const std::string& text, const std::string& symbol, std::string* source, std::string* error);

}  // namespace uilayer
