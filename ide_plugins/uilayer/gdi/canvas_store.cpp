// What the canvas keeps beside the device contexts: the images windows paint
// into, the record of drawing calls, and the PPM writer for inspection.
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

#include "gdi/canvas_internal.h"
#include "gdi/canvas.h"

namespace uilayer {
namespace {

// Guards the image map, the recording flag and the record together. The lock is not recursive, so
// code that holds it must not call another function here that takes it.
std::mutex g_mutex;
std::map<HWND, std::shared_ptr<Image>> g_window_images;
bool g_recording = false;
std::vector<std::string> g_record;

}  // namespace

std::shared_ptr<Image> WindowImageFor(HWND window, int width, int height) {
  std::lock_guard<std::mutex> g(g_mutex);
  auto& slot = g_window_images[window];
  // A size change puts a new image in the slot instead of resizing the old one, so a caller that
  // still holds the earlier pointer keeps a valid image of the old size.
  if (!slot || slot->width != width || slot->height != height) slot = std::make_shared<Image>(width, height);
  return slot;
}

Image WindowImage(HWND window) {
  std::lock_guard<std::mutex> g(g_mutex);
  auto it = g_window_images.find(window);
  // The handle is checked as well as the map, so a window that no longer exists gives an empty
  // image even if its entry remains. The copy is made under the lock.
  return it == g_window_images.end() || !IsWindow(window) ? Image() : *it->second;
}

std::vector<uint32_t> WindowImage(HWND window, int* width, int* height) {
  Image image = WindowImage(window);
  if (width) *width = image.width;
  if (height) *height = image.height;
  std::vector<uint32_t> pixels;
  pixels.reserve(image.pixels.size());
  // COLORREF keeps red in its low byte, while the result has it in the high one: RGB(255, 0, 0) is
  // 0x0000FF in the image and 0xFF0000 here.
  for (COLORREF c : image.pixels) pixels.push_back((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
  return pixels;
}

void ForgetWindowImage(HWND window) {
  std::lock_guard<std::mutex> g(g_mutex);
  g_window_images.erase(window);
}

void StartCanvasRecording() {
  std::lock_guard<std::mutex> g(g_mutex);
  g_recording = true;
  // Cleared on starting, not on stopping, so the record can still be read after recording ends.
  g_record.clear();
}

void StopCanvasRecording() {
  std::lock_guard<std::mutex> g(g_mutex);
  g_recording = false;
}

std::vector<std::string> CanvasRecord() {
  std::lock_guard<std::mutex> g(g_mutex);
  return g_record;
}

void RecordCanvasCall(const std::string& line) {
  std::lock_guard<std::mutex> g(g_mutex);
  if (g_recording) g_record.push_back(line);
}

bool WritePpm(const Image& image, const std::string& path) {
  std::string temporary = path + ".tmp";
  FILE* f = std::fopen(temporary.c_str(), "w");
  if (!f) return false;
  std::fprintf(f, "P3\n%d %d\n255\n", image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      COLORREF c = image.At(x, y);
      std::fprintf(f, "%d %d %d\n", GetRValue(c), GetGValue(c), GetBValue(c));
    }
  }
  // fclose is part of the check because buffered output may fail only when flushed. The rename
  // comes last, so a failed write leaves no half picture under the final name.
  bool ok = std::fclose(f) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temporary.c_str());
  return ok;
}

}  // namespace uilayer
