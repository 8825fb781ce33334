// Window pictures as PNG files, for scripts and tests that look at what a
// run showed.
#pragma once

#include <string>

#include "gdi/canvas.h"

namespace plughost {

// Writes the image as an 8-bit RGB PNG; the file appears whole or not at
// all. False with a message when it cannot be written.
bool WritePng(const uilayer::Image& image, const std::string& path, std::string* error);
// Reads an 8-bit RGB or RGBA PNG; false with a message for anything else.
bool ReadPng(const std::string& path, uilayer::Image* image, std::string* error);

}  // namespace plughost
