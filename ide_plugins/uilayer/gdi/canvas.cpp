#include "gdi/canvas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "gdi/font5x8.h"
#include "input.h"
#include "platform/platform.h"
#include "window.h"

namespace {

uint32_t ToPixel(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
COLORREF FromPixel(uint32_t p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

std::mutex g_images_mutex;
struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};
std::map<HWND, Image> g_images;

std::string RectText(const RECT* r) {
  if (!r) return "";
  char buffer[64];
  snprintf(buffer, sizeof buffer, " (%ld,%ld,%ld,%ld)", r->left, r->top, r->right, r->bottom);
  return buffer;
}

}  // namespace

CDC::CDC(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0xFFFFFF) {}

void CDC::Record(const std::string& call, const RECT* rect, COLORREF colour, const char* text) {
  if (!recording_on_) return;
  char c[16];
  snprintf(c, sizeof c, " #%06X", ToPixel(colour));
  recording_.push_back(call + (text ? std::string(" \"") + text + "\"" : "") + RectText(rect) + c);
}

void CDC::StartRecording() {
  recording_on_ = true;
  recording_.clear();
}

void CDC::Plot(int x, int y, COLORREF colour) {
  x -= origin_.x;
  y -= origin_.y;
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = ToPixel(colour);
}

COLORREF CDC::GetPixel(int x, int y) const {
  x -= origin_.x;
  y -= origin_.y;
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xFFFFFFFF;
  return FromPixel(pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF colour) {
  Plot(x, y, colour);
  return colour;
}

void CDC::FillSolidRect(const RECT* rect, COLORREF colour) {
  if (!rect) return;
  Record("FillSolidRect", rect, colour);
  bool was = recording_on_;
  recording_on_ = false;
  for (long y = rect->top; y < rect->bottom; ++y)
    for (long x = rect->left; x < rect->right; ++x) Plot(static_cast<int>(x), static_cast<int>(y), colour);
  recording_on_ = was;
  bk_colour_ = colour;  // as the platform's own fill does through the background colour
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) {
  RECT r;
  r.left = x;
  r.top = y;
  r.right = x + cx;
  r.bottom = y + cy;
  FillSolidRect(&r, colour);
}

void CDC::FillRect(const RECT* rect, const CBrush* brush) {
  if (!rect || !brush) return;
  Record("FillRect", rect, brush->colour);
  for (long y = rect->top; y < rect->bottom; ++y)
    for (long x = rect->left; x < rect->right; ++x) Plot(static_cast<int>(x), static_cast<int>(y), brush->colour);
}

CPen* CDC::SelectObject(CPen* pen) {
  CPen* old = pen_;
  pen_ = pen ? pen : &default_pen_;
  return old;
}

CBrush* CDC::SelectObject(CBrush* brush) {
  CBrush* old = brush_;
  brush_ = brush ? brush : &default_brush_;
  return old;
}

POINT CDC::MoveTo(int x, int y) {
  POINT old = position_;
  position_.x = x;
  position_.y = y;
  return old;
}

BOOL CDC::LineTo(int x, int y) {
  RECT r;
  r.left = position_.x;
  r.top = position_.y;
  r.right = x;
  r.bottom = y;
  Record("LineTo", &r, pen_->colour);
  if (pen_->style != PS_NULL) {
    int x0 = static_cast<int>(position_.x), y0 = static_cast<int>(position_.y);
    int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int error = dx + dy;
    // Dots alternate along the line; dashes run six on, two off.
    for (int step = 0; !(x0 == x && y0 == y); ++step) {
      bool on = pen_->style == PS_DOT ? step % 2 == 0 : pen_->style == PS_DASH ? step % 8 < 6 : true;
      if (on)
        for (int w = 0; w < std::max(pen_->width, 1); ++w)
          Plot(x0 + (dy == 0 ? 0 : w), y0 + (dy == 0 ? w : 0), pen_->colour);
      int e2 = 2 * error;
      if (e2 >= dy) {
        error += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        error += dx;
        y0 += sy;
      }
    }
  }
  position_.x = x;
  position_.y = y;
  return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  RECT r;
  r.left = left;
  r.top = top;
  r.right = right;
  r.bottom = bottom;
  Record("Rectangle", &r, pen_->colour);
  bool was = recording_on_;
  recording_on_ = false;
  for (int y = top + 1; y < bottom - 1; ++y)
    for (int x = left + 1; x < right - 1; ++x) Plot(x, y, brush_->colour);
  POINT keep = position_;
  MoveTo(left, top);
  LineTo(right - 1, top);
  LineTo(right - 1, bottom - 1);
  LineTo(left, bottom - 1);
  LineTo(left, top);
  position_ = keep;
  recording_on_ = was;
  return TRUE;
}

void CDC::Draw3dRect(const RECT* rect, COLORREF top_left, COLORREF bottom_right) {
  if (!rect) return;
  Record("Draw3dRect", rect, top_left);
  long l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;
  for (long x = l; x < r - 1; ++x) Plot(static_cast<int>(x), static_cast<int>(t), top_left);
  for (long y = t; y < b - 1; ++y) Plot(static_cast<int>(l), static_cast<int>(y), top_left);
  for (long x = l + 1; x < r; ++x) Plot(static_cast<int>(x), static_cast<int>(b - 1), bottom_right);
  for (long y = t; y < b; ++y) Plot(static_cast<int>(r - 1), static_cast<int>(y), bottom_right);
  // The corners where the two meet belong to the lower-right colour.
  Plot(static_cast<int>(r - 1), static_cast<int>(t), bottom_right);
  Plot(static_cast<int>(l), static_cast<int>(b - 1), bottom_right);
}

BOOL CDC::DrawEdge(RECT* rect, UINT edge, UINT flags) {
  if (!rect || (flags & BF_RECT) != BF_RECT) return FALSE;
  Record("DrawEdge", rect, GetSysColor(COLOR_BTNSHADOW));
  COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);
  bool was = recording_on_;
  recording_on_ = false;
  RECT r = *rect;
  if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) {
    bool raised = (edge & BDR_RAISEDOUTER) != 0;
    Draw3dRect(&r, raised ? light : shadow, raised ? shadow : light);
    ++r.left, ++r.top, --r.right, --r.bottom;
  }
  if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) {
    bool raised = (edge & BDR_RAISEDINNER) != 0;
    Draw3dRect(&r, raised ? light : shadow, raised ? shadow : light);
    ++r.left, ++r.top, --r.right, --r.bottom;
  }
  recording_on_ = was;
  return TRUE;
}

COLORREF CDC::SetTextColor(COLORREF colour) {
  COLORREF old = text_colour_;
  text_colour_ = colour;
  return old;
}

COLORREF CDC::SetBkColor(COLORREF colour) {
  COLORREF old = bk_colour_;
  bk_colour_ = colour;
  return old;
}

int CDC::SetBkMode(int mode) {
  int old = bk_mode_;
  bk_mode_ = mode;
  return old;
}

SIZE CDC::GetTextExtent(const char* text) const {
  SIZE s;
  std::string t = text ? text : "";
  s.cx = static_cast<LONG>(t.size()) * uilayer::kCellWidth;
  s.cy = uilayer::kCellHeight;
  return s;
}

void CDC::DrawGlyphs(int x, int y, const std::string& text, COLORREF colour) {
  for (size_t i = 0; i < text.size(); ++i) {
    int cx = x + static_cast<int>(i) * uilayer::kCellWidth;
    for (int row = 0; row < uilayer::kCellHeight; ++row)
      for (int col = 0; col < uilayer::kCellWidth; ++col) {
        if (uilayer::GlyphDot(text[i], col, row))
          Plot(cx + col, y + row, colour);
        else if (bk_mode_ == OPAQUE)
          Plot(cx + col, y + row, bk_colour_);
      }
  }
}

BOOL CDC::TextOut(int x, int y, const char* text) {
  std::string t = text ? text : "";
  SIZE s = GetTextExtent(t.c_str());
  RECT r;
  r.left = x;
  r.top = y;
  r.right = x + s.cx;
  r.bottom = y + s.cy;
  Record("TextOut", &r, text_colour_, t.c_str());
  DrawGlyphs(x, y, t, text_colour_);
  return TRUE;
}

int CDC::DrawText(const char* text, RECT* rect, UINT format) {
  if (!rect) return 0;
  std::string t = text ? text : "";
  SIZE s = GetTextExtent(t.c_str());
  if (format & DT_CALCRECT) {
    rect->right = rect->left + s.cx;
    rect->bottom = rect->top + s.cy;
    return s.cy;
  }
  Record("DrawText", rect, text_colour_, t.c_str());
  long x = rect->left, y = rect->top;
  if (format & DT_CENTER) x = rect->left + (rect->right - rect->left - s.cx) / 2;
  else if (format & DT_RIGHT) x = rect->right - s.cx;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) y = rect->top + (rect->bottom - rect->top - s.cy) / 2;
    else if (format & DT_BOTTOM) y = rect->bottom - s.cy;
  }
  bool was = recording_on_;
  recording_on_ = false;
  // Clipped to the rectangle, as the platform's call clips.
  CDC clip(static_cast<int>(std::max<long>(rect->right - rect->left, 0)),
           static_cast<int>(std::max<long>(rect->bottom - rect->top, 0)));
  clip.SetWindowOrg(static_cast<int>(rect->left), static_cast<int>(rect->top));
  clip.BitBlt(static_cast<int>(rect->left), static_cast<int>(rect->top), clip.width(), clip.height(), this,
              static_cast<int>(rect->left), static_cast<int>(rect->top), SRCCOPY);
  clip.text_colour_ = text_colour_;
  clip.bk_colour_ = bk_colour_;
  clip.bk_mode_ = bk_mode_;
  clip.DrawGlyphs(static_cast<int>(x), static_cast<int>(y), t, text_colour_);
  BitBlt(static_cast<int>(rect->left), static_cast<int>(rect->top), clip.width(), clip.height(), &clip,
         static_cast<int>(rect->left), static_cast<int>(rect->top), SRCCOPY);
  recording_on_ = was;
  return s.cy;
}

void CDC::DrawDisabledText(const char* text, RECT* rect, UINT format) {
  if (!rect) return;
  Record("DrawDisabledText", rect, GetSysColor(COLOR_GRAYTEXT), text);
  bool was = recording_on_;
  recording_on_ = false;
  int mode = SetBkMode(TRANSPARENT);
  COLORREF colour = SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
  RECT moved = *rect;
  ++moved.left, ++moved.top, ++moved.right, ++moved.bottom;
  DrawText(text, &moved, format);
  SetTextColor(GetSysColor(COLOR_BTNSHADOW));
  DrawText(text, rect, format);
  SetTextColor(colour);
  SetBkMode(mode);
  recording_on_ = was;
}

BOOL CDC::BitBlt(int x, int y, int cx, int cy, const CDC* source, int sx, int sy, DWORD rop) {
  if (!source || rop != SRCCOPY) return FALSE;
  RECT r;
  r.left = x;
  r.top = y;
  r.right = x + cx;
  r.bottom = y + cy;
  Record("BitBlt", &r, 0);
  bool was = recording_on_;
  recording_on_ = false;
  // Through a copy, so that a canvas may copy onto itself.
  std::vector<COLORREF> block(static_cast<size_t>(std::max(cx, 0)) * static_cast<size_t>(std::max(cy, 0)));
  for (int j = 0; j < cy; ++j)
    for (int i = 0; i < cx; ++i) block[static_cast<size_t>(j) * cx + i] = source->GetPixel(sx + i, sy + j);
  for (int j = 0; j < cy; ++j)
    for (int i = 0; i < cx; ++i) {
      COLORREF c = block[static_cast<size_t>(j) * cx + i];
      if (c != 0xFFFFFFFF) Plot(x + i, y + j, c);
    }
  recording_on_ = was;
  return TRUE;
}

POINT CDC::SetWindowOrg(int x, int y) {
  POINT old = origin_;
  origin_.x = x;
  origin_.y = y;
  return old;
}

std::vector<uint32_t> CDC::GetDIBits() const { return pixels_; }

bool CDC::SetDIBits(const std::vector<uint32_t>& pixels) {
  if (pixels.size() != pixels_.size()) return false;
  for (size_t i = 0; i < pixels.size(); ++i) pixels_[i] = pixels[i] & 0xFFFFFF;
  return true;
}

bool CDC::WritePpm(const std::string& path) const {
  std::string out = "P6\n" + std::to_string(width_) + " " + std::to_string(height_) + "\n255\n";
  for (uint32_t p : pixels_) {
    out += static_cast<char>((p >> 16) & 0xFF);
    out += static_cast<char>((p >> 8) & 0xFF);
    out += static_cast<char>(p & 0xFF);
  }
  return tarvix::platform::WriteFileAtomically(path, out);
}

CPaintDC::CPaintDC(CWnd* window) : CDC(0, 0), window_(window ? window->m_hWnd : nullptr) {
  RECT r;
  if (window_ && GetClientRect(window_, &r)) {
    width_ = static_cast<int>(r.right);
    height_ = static_cast<int>(r.bottom);
    int w = 0, h = 0;
    std::vector<uint32_t> last = uilayer::WindowImage(window_, &w, &h);
    if (w == width_ && h == height_)
      pixels_ = last;
    else
      pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), ToPixel(GetSysColor(COLOR_BTNFACE)));
  }
}

CPaintDC::~CPaintDC() {
  if (!window_) return;
  std::lock_guard<std::mutex> g(g_images_mutex);
  Image& image = g_images[window_];
  image.width = width_;
  image.height = height_;
  image.pixels = pixels_;
}

namespace uilayer {

std::vector<uint32_t> WindowImage(HWND window, int* width, int* height) {
  std::lock_guard<std::mutex> g(g_images_mutex);
  auto it = g_images.find(window);
  if (it == g_images.end() || !IsWindow(window)) {
    if (width) *width = 0;
    if (height) *height = 0;
    return {};
  }
  if (width) *width = it->second.width;
  if (height) *height = it->second.height;
  return it->second.pixels;
}

void ForgetWindowImage(HWND window) {
  std::lock_guard<std::mutex> g(g_images_mutex);
  g_images.erase(window);
}

}  // namespace uilayer
