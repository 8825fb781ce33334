// Resources as data: each module's string table, dialog templates, bitmaps
// and version, made into these tables at build time from one text file per
// module.
#pragma once

#include <cstddef>
#include <cstdint>

#include "types.h"

namespace uilayer {

struct StringResource {
  UINT id;
  const char* text;
};

// A control of a dialog template; the rectangle is in dialog units.
struct DialogItemResource {
  UINT id;
  const char* class_name;
  DWORD style;
  const char* text;
  short x, y, cx, cy;
};

struct DialogResource {
  UINT id;
  const char* class_name;  // empty for the ordinary dialog class
  DWORD style;
  const char* caption;
  short x, y, cx, cy;
  const DialogItemResource* items;
  size_t item_count;
};

// 4 bits per pixel, rows top down, two pixels a byte (high nibble first).
struct BitmapResource {
  UINT id;
  int width;
  int height;
  const COLORREF* palette;  // 16 entries
  const uint8_t* pixels;
};

struct ResourceTable {
  const StringResource* strings;
  size_t string_count;
  const DialogResource* dialogs;
  size_t dialog_count;
  const BitmapResource* bitmaps;
  size_t bitmap_count;
  const char* version;  // "1.0.0.1"; null when the module has none
};

}  // namespace uilayer
