// Device contexts that draw into an in-memory RGB32 image: the GDI calls the
// plug-ins make (fills, lines without their last pixel, dotted pens, 3-D
// edges, aligned text in the layer's fixed font, disabled text, BitBlt,
// window origin, 32-bpp DIB bits). A recording mode logs each call with its
// text, rectangle and colour. A window's last painted image is kept for
// tests to compare, and may be written as a PPM file for inspection.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "types.h"

class CWnd;

enum : int { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_NULL = 5 };
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : UINT {
  DT_LEFT = 0x0,
  DT_CENTER = 0x1,
  DT_RIGHT = 0x2,
  DT_VCENTER = 0x4,
  DT_BOTTOM = 0x8,
  DT_SINGLELINE = 0x20,
  DT_CALCRECT = 0x400,
  DT_NOPREFIX = 0x800,
};
enum : UINT {
  BDR_RAISEDOUTER = 0x1,
  BDR_SUNKENOUTER = 0x2,
  BDR_RAISEDINNER = 0x4,
  BDR_SUNKENINNER = 0x8,
  EDGE_RAISED = 0x5,
  EDGE_SUNKEN = 0xA,
  BF_RECT = 0xF,
};
enum : DWORD { SRCCOPY = 0x00CC0020 };
enum : int {
  COLOR_WINDOW = 5,
  COLOR_WINDOWTEXT = 8,
  COLOR_BTNFACE = 15,
  COLOR_BTNSHADOW = 16,
  COLOR_GRAYTEXT = 17,
  COLOR_BTNTEXT = 18,
  COLOR_BTNHIGHLIGHT = 20,
};

class CPen {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF colour) : style(style), width(width), colour(colour) {}
  BOOL CreatePen(int s, int w, COLORREF c) {
    style = s;
    width = w;
    colour = c;
    return TRUE;
  }
  int style = PS_SOLID;
  int width = 1;
  COLORREF colour = 0;
};

class CBrush {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF colour) : colour(colour) {}
  BOOL CreateSolidBrush(COLORREF c) {
    colour = c;
    return TRUE;
  }
  COLORREF colour = RGB(255, 255, 255);
};

class CDC {
 public:
  // An in-memory canvas, white.
  CDC(int width, int height);
  virtual ~CDC() = default;

  int width() const { return width_; }
  int height() const { return height_; }

  COLORREF GetPixel(int x, int y) const;
  COLORREF SetPixel(int x, int y, COLORREF colour);
  void FillSolidRect(const RECT* rect, COLORREF colour);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
  void FillRect(const RECT* rect, const CBrush* brush);
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  POINT MoveTo(int x, int y);
  // Draws from the current position up to, not including, (x, y).
  BOOL LineTo(int x, int y);
  BOOL Rectangle(int left, int top, int right, int bottom);
  void Draw3dRect(const RECT* rect, COLORREF top_left, COLORREF bottom_right);
  BOOL DrawEdge(RECT* rect, UINT edge, UINT flags);
  COLORREF SetTextColor(COLORREF colour);
  COLORREF SetBkColor(COLORREF colour);
  int SetBkMode(int mode);
  BOOL TextOut(int x, int y, const char* text);
  // Single lines in the fixed font, aligned in the rectangle; returns the
  // text's height. DT_CALCRECT only measures.
  int DrawText(const char* text, RECT* rect, UINT format);
  SIZE GetTextExtent(const char* text) const;
  // Engraved text: highlight one pixel down and right, then shadow.
  void DrawDisabledText(const char* text, RECT* rect, UINT format);
  BOOL BitBlt(int x, int y, int cx, int cy, const CDC* source, int sx, int sy, DWORD rop);
  POINT SetWindowOrg(int x, int y);
  POINT GetWindowOrg() const { return origin_; }
  // 32-bpp rows, top down, 0x00RRGGBB a pixel.
  std::vector<uint32_t> GetDIBits() const;
  bool SetDIBits(const std::vector<uint32_t>& pixels);

  void StartRecording();
  const std::vector<std::string>& Recording() const { return recording_; }
  bool WritePpm(const std::string& path) const;

 protected:
  void Record(const std::string& call, const RECT* rect, COLORREF colour, const char* text = nullptr);
  void Plot(int x, int y, COLORREF colour);  // in logical units
  void DrawGlyphs(int x, int y, const std::string& text, COLORREF colour);

  int width_;
  int height_;
  std::vector<uint32_t> pixels_;  // 0x00RRGGBB
  POINT origin_;
  POINT position_;
  CPen default_pen_;
  CBrush default_brush_;
  CPen* pen_ = &default_pen_;
  CBrush* brush_ = &default_brush_;
  COLORREF text_colour_ = 0;
  COLORREF bk_colour_ = RGB(255, 255, 255);
  int bk_mode_ = OPAQUE;
  bool recording_on_ = false;
  std::vector<std::string> recording_;
};

// Paints a window: a canvas of its client size whose picture becomes the
// window's image when the painting ends.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* window);
  ~CPaintDC() override;

 private:
  HWND window_;
};
typedef CPaintDC CClientDC;

namespace uilayer {
// The window's last painted picture, as 32-bpp rows; empty when none.
std::vector<uint32_t> WindowImage(HWND window, int* width, int* height);
// Drops the picture of a window that goes away.
void ForgetWindowImage(HWND window);
}  // namespace uilayer
