/*
 * Turns uilayer::Image pixels into PNG bytes and back through libpng. WritePng packs the pixels
 * into RGB rows, has EncodeRows build the whole PNG in a string, and only then hands it to the
 * atomic file write, so a failed encoding leaves the path alone. ReadPng opens the file and
 * ReadRows checks, decodes and converts it. In both directions a libpng error goes through
 * OnPngError back to the setjmp of the function at work.
 */
#include "png_file.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/platform.h"

namespace plughost {
namespace {

struct FileCloser {
  void operator()(FILE* f) const {
    if (f) fclose(f);
  }
};

// libpng does not allow an error handler to return, so this one leaves by longjmp, after copying
// the text into the string given as error pointer.
void OnPngError(png_structp png, png_const_charp message) {
  auto* text = static_cast<std::string*>(png_get_error_ptr(png));
  if (text) *text = message ? message : "PNG error";
  longjmp(png_jmpbuf(png), 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// A null flush function would make libpng use its own, which takes the io pointer for a FILE; here
// it is a string.
void NoFlush(png_structp) {}

// Everything libpng touches between setjmp and longjmp lives here, so that
// no destructor is skipped by the jump.
bool EncodeRows(const std::vector<png_bytep>& rows, int width, int height, std::string* out, std::string* message) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, message, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // An error in a later libpng call comes back here with 1. `out` may then hold part of a PNG,
  // which WritePng drops.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_set_write_fn(png, out, AppendBytes, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool ReadRows(FILE* file, uilayer::Image* image, std::string* message) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, message, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // Both pointers are set before the setjmp and not changed after it, so they still hold after a
  // jump and are freed on the common way out.
  std::vector<png_byte>* bytes = new std::vector<png_byte>;
  std::vector<png_bytep>* rows = new std::vector<png_bytep>;
  bool ok = false;
  if (info && !setjmp(png_jmpbuf(png))) {
    png_init_io(png, file);
    png_read_info(png, info);
    png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    int depth = png_get_bit_depth(png, info), type = png_get_color_type(png, info);
    // Palette, grey and 16-bit pictures are refused, not converted. The side limit caps the buffer
    // at 16384 * 16384 * 4 bytes, 1 GiB.
    if (depth != 8 || (type != PNG_COLOR_TYPE_RGB && type != PNG_COLOR_TYPE_RGB_ALPHA) || width > 16384 ||
        height > 16384) {
      *message = "not an 8-bit RGB picture";
    } else {
      size_t channels = type == PNG_COLOR_TYPE_RGB ? 3 : 4;
      bytes->resize(static_cast<size_t>(width) * height * channels);
      for (png_uint_32 y = 0; y < height; ++y) rows->push_back(bytes->data() + static_cast<size_t>(y) * width * channels);
      png_read_image(png, rows->data());
      *image = uilayer::Image(static_cast<int>(width), static_cast<int>(height));
      // The caller's image is replaced only after all rows are decoded, so a failed read leaves it
      // as it was.
      for (size_t i = 0; i < image->pixels.size(); ++i) {
        const png_byte* p = bytes->data() + i * channels;
        // Alpha is dropped, not blended.
        image->pixels[i] = RGB(p[0], p[1], p[2]);
      }
      ok = true;
    }
  }
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  delete rows;
  delete bytes;
  return ok;
}

}  // namespace

bool WritePng(const uilayer::Image& image, const std::string& path, std::string* error) {
  if (image.width <= 0 || image.height <= 0) {
    *error = "no picture to write to '" + path + "'";
    return false;
  }
  // Rows follow each other without padding: at width 5, row 2 starts at byte 2 * 5 * 3 = 30.
  std::vector<png_byte> bytes(static_cast<size_t>(image.width) * image.height * 3);
  std::vector<png_bytep> rows;
  for (int y = 0; y < image.height; ++y) rows.push_back(bytes.data() + static_cast<size_t>(y) * image.width * 3);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    bytes[i * 3] = GetRValue(image.pixels[i]);
    bytes[i * 3 + 1] = GetGValue(image.pixels[i]);
    bytes[i * 3 + 2] = GetBValue(image.pixels[i]);
  }
  std::string encoded, message;
  // When the encoding works but the file write fails, `message` is empty and the error names just
  // the path.
  if (!EncodeRows(rows, image.width, image.height, &encoded, &message) ||
      !tarvix::platform::WriteFileAtomically(path, encoded)) {
    *error = "cannot write '" + path + "'" + (message.empty() ? "" : ": " + message);
    return false;
  }
  return true;
}

bool ReadPng(const std::string& path, uilayer::Image* image, std::string* error) {
  std::unique_ptr<FILE, FileCloser> file(fopen(path.c_str(), "rb"));
  if (!file) {
    *error = "cannot read '" + path + "': " + strerror(errno);
    return false;
  }
  std::string message;
  if (!ReadRows(file.get(), image, &message)) {
    *error = "cannot read '" + path + "'" + (message.empty() ? "" : ": " + message);
    return false;
  }
  return true;
}

}  // namespace plughost
