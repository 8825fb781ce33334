// The canvas: device contexts that draw into 32-bit images held in memory,
// with the drawing calls the plug-ins make. There is no screen: a window's
// painting lands in an image of its client area that tests read back, and a
// recording mode logs each call with its text, rectangle and colour.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "input.h"
#include "types.h"
#include "window.h"

class CDC;

// Points, sizes and rectangles with the helpers drawing code leans on.
class CPoint : public POINT {
 public:
  CPoint() = default;
  CPoint(LONG px, LONG py) { x = px; y = py; }
  CPoint(const POINT& p) : POINT(p) {}
};

class CSize : public SIZE {
 public:
  CSize() = default;
  CSize(LONG w, LONG h) { cx = w; cy = h; }
  bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
};

class CRect : public RECT {
 public:
  CRect() = default;
  CRect(LONG l, LONG t, LONG r, LONG b) { left = l; top = t; right = r; bottom = b; }
  CRect(const RECT& r) : RECT(r) {}
  CRect(const POINT& p, const SIZE& s) : CRect(p.x, p.y, p.x + s.cx, p.y + s.cy) {}
  LONG Width() const { return right - left; }
  LONG Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  CPoint TopLeft() const { return CPoint(left, top); }
  CPoint BottomRight() const { return CPoint(right, bottom); }
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
  BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
  BOOL PtInRect(const POINT& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  void SetRect(LONG l, LONG t, LONG r, LONG b) { left = l; top = t; right = r; bottom = b; }
  void OffsetRect(LONG dx, LONG dy) { left += dx; right += dx; top += dy; bottom += dy; }
  void DeflateRect(LONG dx, LONG dy) { left += dx; right -= dx; top += dy; bottom -= dy; }
  void InflateRect(LONG dx, LONG dy) { DeflateRect(-dx, -dy); }
  BOOL IntersectRect(const RECT& a, const RECT& b);
  bool operator==(const RECT& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
  operator RECT*() { return this; }
  operator const RECT*() const { return this; }
};

namespace uilayer {

// An image of 32-bit pixels, row by row from the top, each a COLORREF.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;

  Image() = default;
  Image(int w, int h, COLORREF fill = RGB(0, 0, 0))
      : width(w > 0 ? w : 0), height(h > 0 ? h : 0), pixels(static_cast<size_t>(width) * height, fill) {}
  COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool operator==(const Image& o) const { return width == o.width && height == o.height && pixels == o.pixels; }
};

// A plain PPM (P3) of the image, for looking at a failing test's result.
bool WritePpm(const Image& image, const std::string& path);

// The image a window's painting goes to: its client area's size; empty
// once the window is gone.
Image WindowImage(HWND window);
// The same as 32-bit pixels 0x00RRGGBB, rows from the top.
std::vector<uint32_t> WindowImage(HWND window, int* width, int* height);
// Drops the picture of a window that goes away.
void ForgetWindowImage(HWND window);

// While recording, every drawing call adds one line to the record.
void StartCanvasRecording();
void StopCanvasRecording();
std::vector<std::string> CanvasRecord();

}  // namespace uilayer

// Drawing objects. A handle names the object's data; the C++ objects own it.
struct HGDIOBJ__ {
  enum Kind { Pen, Brush, Font, Bitmap } kind;
  explicit HGDIOBJ__(Kind k) : kind(k) {}
  virtual ~HGDIOBJ__() = default;
};
typedef HGDIOBJ__* HGDIOBJ;
typedef HGDIOBJ HPEN;
typedef HGDIOBJ HBRUSH;
typedef HGDIOBJ HBITMAP;
struct HFONT__ : HGDIOBJ__ {
  HFONT__() : HGDIOBJ__(Font) {}
  LONG height = 0;
  LONG weight = 0;
  std::string face;
};

enum : int { PS_SOLID = 0, PS_DOT = 2, PS_NULL = 5 };
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : int {
  WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4, NULL_BRUSH = 5,
  WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8, DEFAULT_GUI_FONT = 17
};
enum : DWORD { SRCCOPY = 0x00CC0020, PATCOPY = 0x00F00021, SRCINVERT = 0x00660046, DSTINVERT = 0x00550009 };
enum : UINT {
  DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8, DT_SINGLELINE = 0x20,
  DT_NOCLIP = 0x100, DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800
};
enum : UINT { TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6, TA_TOP = 0, TA_BOTTOM = 8 };
enum : UINT {
  BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4, BDR_SUNKENINNER = 0x8,
  EDGE_RAISED = 0x5, EDGE_SUNKEN = 0xA, EDGE_ETCHED = 0x6, EDGE_BUMP = 0x9
};
enum : UINT {
  BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4, BF_BOTTOM = 0x8, BF_RECT = 0xF, BF_MIDDLE = 0x800,
  BF_ADJUST = 0x2000
};
enum : UINT { DFC_BUTTON = 4, DFCS_BUTTONPUSH = 0x10, DFCS_INACTIVE = 0x100, DFCS_PUSHED = 0x200 };
enum : UINT { DST_TEXT = 0x1, DSS_NORMAL = 0x0, DSS_DISABLED = 0x20 };
enum : UINT { DIB_RGB_COLORS = 0 };
enum : int { MM_TEXT = 1 };
enum : int { BITSPIXEL = 12, PLANES = 14 };
enum : DWORD { BI_RGB = 0 };

HGDIOBJ GetStockObject(int which);

struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 1;
  WORD bmBitsPixel = 32;
  void* bmBits = nullptr;
};

struct BITMAPINFOHEADER {
  DWORD biSize = sizeof(BITMAPINFOHEADER);
  LONG biWidth = 0;
  LONG biHeight = 0;  // negative: rows from the top
  WORD biPlanes = 1;
  WORD biBitCount = 0;
  DWORD biCompression = BI_RGB;
  DWORD biSizeImage = 0;
  LONG biXPelsPerMeter = 0;
  LONG biYPelsPerMeter = 0;
  DWORD biClrUsed = 0;
  DWORD biClrImportant = 0;
};
struct RGBQUAD {
  BYTE rgbBlue, rgbGreen, rgbRed, rgbReserved;
};
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

// 32 bits per pixel only (blue, green, red, unused bytes); a null `bits`
// with a zero bit count fills in the header. Returns the lines copied.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage);
int SetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);

class CGdiObject {
 public:
  CGdiObject() = default;
  virtual ~CGdiObject() { DeleteObject(); }
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;
  BOOL DeleteObject();
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  operator HGDIOBJ() const { return m_hObject; }
  HGDIOBJ m_hObject = nullptr;

 protected:
  BOOL Attach(HGDIOBJ object);
};

class CPen : public CGdiObject {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }
  BOOL CreatePen(int style, int width, COLORREF colour);
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
  BOOL CreateSolidBrush(COLORREF colour);
  BOOL CreateStockObject(int which);
  static CBrush* FromHandle(HBRUSH brush);
};

class CFont : public CGdiObject {
 public:
  BOOL CreateFontIndirect(const LOGFONT* font);
  BOOL CreatePointFont(int tenths_of_points, const char* face, CDC* dc = nullptr);
  int GetLogFont(LOGFONT* font) const;
  operator HFONT() const { return static_cast<HFONT>(m_hObject); }
  static CFont* FromHandle(HFONT font);
};

class CBitmap : public CGdiObject {
 public:
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  // Any depth asked for is held as 32 bits; `bits` null leaves it black.
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, const void* bits);
  // From the current module's resources (4 bits per pixel, its own palette).
  BOOL LoadBitmap(UINT id);
  int GetBitmap(BITMAP* info) const;
  CSize GetBitmapDimension() const;
  operator HBITMAP() const { return m_hObject; }
  // The pixels, for tests.
  uilayer::Image* image() const;
};

// A device context: the image it draws on, the selected objects, colours,
// text alignment, background mode and window origin.
class CDC {
 public:
  CDC();
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC m_hDC = nullptr;
  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }

  // A memory context: draws on the bitmap selected into it (1x1 until then).
  BOOL CreateCompatibleDC(CDC* dc);
  BOOL DeleteDC();
  BOOL IsPrinting() const { return FALSE; }

  CGdiObject* SelectObject(CGdiObject* object);
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  CGdiObject* SelectStockObject(int which);
  HGDIOBJ SelectObject(HGDIOBJ object);
  CFont* GetCurrentFont() const;

  COLORREF SetTextColor(COLORREF colour);
  COLORREF GetTextColor() const;
  COLORREF SetBkColor(COLORREF colour);
  COLORREF GetBkColor() const;
  int SetBkMode(int mode);
  UINT SetTextAlign(UINT align);
  // Only the text mapping mode: one logical unit is one pixel.
  int SetMapMode(int mode) { return mode == MM_TEXT ? MM_TEXT : 0; }
  int GetDeviceCaps(int index) const { return index == BITSPIXEL ? 32 : index == PLANES ? 1 : 0; }
  CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(POINT p) { return SetWindowOrg(p.x, p.y); }
  CPoint GetWindowOrg() const;
  int GetClipBox(RECT* rect) const;

  COLORREF SetPixel(int x, int y, COLORREF colour);
  COLORREF GetPixel(int x, int y) const;
  void FillRect(const RECT* rect, CBrush* brush);
  void FillSolidRect(const RECT* rect, COLORREF colour);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
  void FrameRect(const RECT* rect, CBrush* brush);
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(const RECT* rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  // Draws from the current position up to, not including, the end point.
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
  BOOL Polyline(const POINT* points, int count);
  void Draw3dRect(const RECT* rect, COLORREF top_left, COLORREF bottom_right);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF top_left, COLORREF bottom_right);
  BOOL DrawEdge(RECT* rect, UINT edge, UINT flags);
  BOOL DrawFrameControl(RECT* rect, UINT type, UINT state);
  void DrawFocusRect(const RECT* rect);

  int DrawText(const char* text, int count, RECT* rect, UINT format);
  int DrawText(const CString& text, RECT* rect, UINT format) {
    return DrawText(text.GetString(), text.GetLength(), rect, format);
  }
  BOOL TextOut(int x, int y, const char* text, int count);
  BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text.GetString(), text.GetLength()); }
  CSize GetTextExtent(const char* text, int count) const;
  CSize GetTextExtent(const CString& text) const { return GetTextExtent(text.GetString(), text.GetLength()); }
  // Text greyed as on a disabled control: an offset highlight under a shadow.
  BOOL DrawState(CPoint point, CSize size, const char* text, UINT flags, BOOL prefix = TRUE, int count = 0,
                 CBrush* brush = nullptr);

  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int source_x, int source_y, DWORD rop);

  static CDC* FromHandle(HDC dc);

 protected:
  // A context drawing on a window's image.
  void AttachWindow(HWND window);
};

// The context of a paint: the window's image, the whole client area to paint.
struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = TRUE;
  RECT rcPaint;
};

class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* window);
  PAINTSTRUCT m_ps;
};

class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* window);
};
