/*
 * Draws in software: a device context turns its calls into pixels of an in-memory image, either a
 * window's or that of the bitmap selected into it. Most drawing calls first record a line of text
 * describing themselves, then reach the image through Plot, which maps and clips coordinates.
 * Pens, brushes, fonts and bitmaps are heap objects behind handles, and a locked map leads from a
 * handle back to its C++ wrapper. A context only borrows the objects selected into it, so they
 * must stay alive while selected.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include "gdi/canvas_internal.h"
#include "gdi/dot_font.h"
#include "gdi/canvas.h"
#include "module.h"
#include "resources.h"

namespace {

struct PenObject : HGDIOBJ__ {
  PenObject() : HGDIOBJ__(Pen) {}
  int style = PS_SOLID;
  int width = 1;
  COLORREF colour = 0;
};

struct BrushObject : HGDIOBJ__ {
  BrushObject() : HGDIOBJ__(Brush) {}
  bool hollow = false;
  COLORREF colour = 0;
};

// A context's target points straight at this image, so it is valid only as long as the bitmap
// object is.
struct BitmapObject : HGDIOBJ__ {
  BitmapObject() : HGDIOBJ__(Bitmap) {}
  uilayer::Image image;
};

// Which C++ object stands for a handle, and which handles are stock objects
// that nobody deletes.
struct ObjectInfo {
  // The wrapper that FromHandle and SelectObject hand back for the handle.
  CGdiObject* owner = nullptr;
  bool stock = false;
};
std::mutex g_objects_mutex;
std::map<HGDIOBJ, ObjectInfo>& Objects() {
  // The map is never destroyed, so wrappers that go away during program exit can still look
  // themselves up.
  static auto* objects = new std::map<HGDIOBJ, ObjectInfo>;
  return *objects;
}

CGdiObject* OwnerOf(HGDIOBJ object) {
  std::lock_guard<std::mutex> g(g_objects_mutex);
  auto it = Objects().find(object);
  // Uses find rather than [], so asking about an unknown handle adds no entry.
  return it == Objects().end() ? nullptr : it->second.owner;
}

std::string Hex(COLORREF c) {
  // Room for '#', six digits and the terminator. Red comes first in the text: RGB(255, 128, 0)
  // gives "#FF8000".
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return buffer;
}

std::string Box(int l, int t, int r, int b) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%d,%d,%d,%d)", l, t, r, b);
  return buffer;
}

std::string Box(const RECT& r) { return Box(r.left, r.top, r.right, r.bottom); }

std::string At(int x, int y) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "(%d,%d)", x, y);
  return buffer;
}

void Record(const std::string& line) { uilayer::RecordCanvasCall(line); }

}  // namespace

// The state behind a device context. The target is not owned: it points into window_image, or into
// the bitmap selected into a memory context. The origin is the logical point that falls on the
// image's top left pixel, and position is where the next LineTo starts.
struct HDC__ {
  CDC* object = nullptr;
  uilayer::Image* target = nullptr;
  std::shared_ptr<uilayer::Image> window_image;
  std::unique_ptr<CBitmap> default_bitmap;
  bool memory = false;
  HGDIOBJ pen = nullptr;
  HGDIOBJ brush = nullptr;
  HGDIOBJ font = nullptr;
  HGDIOBJ bitmap = nullptr;
  COLORREF text = RGB(0, 0, 0);
  COLORREF background = RGB(255, 255, 255);
  int background_mode = OPAQUE;
  UINT align = TA_LEFT | TA_TOP;
  POINT origin;
  POINT position;
};


// ---- objects -------------------------------------------------------------

BOOL CRect::IntersectRect(const RECT& a, const RECT& b) {
  // The overlap runs from the larger left and top to the smaller right and bottom: (0,0,10,10)
  // with (5,5,20,20) gives (5,5,10,10). Rectangles that merely touch have no overlap and give all
  // zeros and FALSE.
  left = std::max(a.left, b.left);
  top = std::max(a.top, b.top);
  right = std::min(a.right, b.right);
  bottom = std::min(a.bottom, b.bottom);
  if (IsRectEmpty()) {
    SetRect(0, 0, 0, 0);
    return FALSE;
  }
  return TRUE;
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
  // Frees the object held so far, so the new one must be a different object. This comes before the
  // lock because DeleteObject takes the same mutex, which is not recursive.
  DeleteObject();
  m_hObject = object;
  std::lock_guard<std::mutex> g(g_objects_mutex);
  Objects()[object].owner = this;
  return TRUE;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  HGDIOBJ object = m_hObject;
  // Cleared first, so a second call finds nothing and returns FALSE.
  m_hObject = nullptr;
  {
    std::lock_guard<std::mutex> g(g_objects_mutex);
    auto it = Objects().find(object);
    // A stock object is only let go of; it and its map entry stay for other users.
    if (it != Objects().end() && it->second.stock) return TRUE;
    // The entry goes before the memory does, so a later object at the same address cannot inherit
    // this owner.
    Objects().erase(object);
  }
  delete object;
  return TRUE;
}

namespace {

// Stock objects live as long as the program; each has a permanent wrapper.
template <typename Wrapper>
HGDIOBJ MakeStock(HGDIOBJ__* object) {
  auto* wrapper = new Wrapper;
  // Set directly instead of through Attach, so the map entry can be written together with its
  // stock mark.
  wrapper->m_hObject = object;
  std::lock_guard<std::mutex> g(g_objects_mutex);
  Objects()[object] = ObjectInfo{wrapper, true};
  return object;
}

HGDIOBJ StockPen(int style, COLORREF colour) {
  auto* pen = new PenObject;
  pen->style = style;
  pen->colour = colour;
  return MakeStock<CPen>(pen);
}

HGDIOBJ StockBrush(bool hollow, COLORREF colour) {
  auto* brush = new BrushObject;
  brush->hollow = hollow;
  brush->colour = colour;
  return MakeStock<CBrush>(brush);
}

}  // namespace

HGDIOBJ GetStockObject(int which) {
  // The first nine entries must stay in the order of the platform's constants from WHITE_BRUSH to
  // NULL_PEN, which index the array directly. The font's constant lies outside that run, so it has
  // its own test and sits at position 9. The array is built once, on the first call.
  static HGDIOBJ stock[] = {
      StockBrush(false, RGB(255, 255, 255)), StockBrush(false, RGB(192, 192, 192)),
      StockBrush(false, RGB(128, 128, 128)), StockBrush(false, RGB(64, 64, 64)),
      StockBrush(false, RGB(0, 0, 0)),       StockBrush(true, 0),
      StockPen(PS_SOLID, RGB(255, 255, 255)), StockPen(PS_SOLID, RGB(0, 0, 0)),
      StockPen(PS_NULL, 0),                   MakeStock<CFont>(new HFONT__),
  };
  if (which >= WHITE_BRUSH && which <= NULL_PEN) return stock[which];
  if (which == DEFAULT_GUI_FONT) return stock[9];
  return nullptr;
}

BOOL CPen::CreatePen(int style, int width, COLORREF colour) {
  auto* pen = new PenObject;
  pen->style = style;
  // A width of 0 or less becomes 1, so a visible pen leaves at least one pixel per step.
  pen->width = width < 1 ? 1 : width;
  pen->colour = colour;
  return Attach(pen);
}

BOOL CBrush::CreateSolidBrush(COLORREF colour) {
  auto* brush = new BrushObject;
  brush->colour = colour;
  return Attach(brush);
}

BOOL CBrush::CreateStockObject(int which) {
  HGDIOBJ object = GetStockObject(which);
  // The kind is tested before the old brush is released, so a failed call leaves this object as it
  // was.
  if (!object || object->kind != HGDIOBJ__::Brush) return FALSE;
  DeleteObject();
  // Attach would make this object the handle's owner in the map, in place of the permanent stock
  // wrapper.
  m_hObject = object;
  return TRUE;
}

CBrush* CBrush::FromHandle(HBRUSH brush) { return static_cast<CBrush*>(OwnerOf(brush)); }

BOOL CFont::CreateFontIndirect(const LOGFONT* font) {
  auto* object = new HFONT__;
  object->height = font->lfHeight;
  object->weight = font->lfWeight;
  // The length is bounded, since a face name that fills the array may have no terminator.
  object->face.assign(font->lfFaceName, strnlen(font->lfFaceName, sizeof font->lfFaceName));
  return Attach(object);
}

BOOL CFont::CreatePointFont(int tenths_of_points, const char* face, CDC*) {
  LOGFONT font;
  // A point is 1/72 inch, so at 96 pixels per inch 90 tenths give 90 * 96 / 720 = 12. The sign
  // follows the platform's rule that a negative height means character height. Fractions are cut:
  // 80 tenths give 10.
  font.lfHeight = -(tenths_of_points * 96 / 720);
  std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", face ? face : "");
  return CreateFontIndirect(&font);
}

int CFont::GetLogFont(LOGFONT* font) const {
  if (!m_hObject || !font) return 0;
  auto* object = static_cast<const HFONT__*>(m_hObject);
  *font = LOGFONT();
  font->lfHeight = object->height;
  font->lfWeight = object->weight;
  std::snprintf(font->lfFaceName, sizeof font->lfFaceName, "%s", object->face.c_str());
  return static_cast<int>(sizeof(LOGFONT));
}

CFont* CFont::FromHandle(HFONT font) { return static_cast<CFont*>(OwnerOf(font)); }

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
  auto* bitmap = new BitmapObject;
  // Sizes below 1 are raised to 1, so the bitmap has at least one pixel.
  bitmap->image = uilayer::Image(std::max(width, 1), std::max(height, 1));
  return Attach(bitmap);
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT, UINT, const void* bits) {
  // Bits of another depth are not needed by anyone: only an empty bitmap.
  if (bits) return FALSE;
  return CreateCompatibleBitmap(nullptr, width, height);
}

BOOL CBitmap::LoadBitmap(UINT id) {
  const uilayer::BitmapResource* resource = uilayer::FindBitmapResource(id);
  if (!resource) return FALSE;
  auto* bitmap = new BitmapObject;
  bitmap->image = uilayer::Image(resource->width, resource->height);
  // Two pixels share a byte and a row is rounded up to whole bytes: a width of 5 takes 3 bytes.
  // Rows have no further padding.
  int stride = (resource->width + 1) / 2;
  for (int y = 0; y < resource->height; ++y) {
    for (int x = 0; x < resource->width; ++x) {
      uint8_t pair = resource->pixels[y * stride + x / 2];
      // The left pixel of a pair is in the high half. Pixel 3 is thus the low half of byte 1.
      int index = (x % 2 == 0) ? (pair >> 4) : (pair & 0x0F);
      bitmap->image.pixels[static_cast<size_t>(y) * resource->width + x] = resource->palette[index];
    }
  }
  return Attach(bitmap);
}

uilayer::Image* CBitmap::image() const {
  return m_hObject ? &static_cast<BitmapObject*>(m_hObject)->image : nullptr;
}

int CBitmap::GetBitmap(BITMAP* info) const {
  const uilayer::Image* pixels = image();
  if (!pixels || !info) return 0;
  *info = BITMAP();
  info->bmWidth = pixels->width;
  info->bmHeight = pixels->height;
  info->bmWidthBytes = pixels->width * 4;
  return static_cast<int>(sizeof(BITMAP));
}

CSize CBitmap::GetBitmapDimension() const {
  const uilayer::Image* pixels = image();
  return pixels ? CSize(pixels->width, pixels->height) : CSize();
}

namespace {

uilayer::Image* BitmapImage(HBITMAP bitmap) {
  // The kind is checked because the handle comes from a caller and could be a pen or a font, for
  // which the cast would be wrong.
  return bitmap && bitmap->kind == HGDIOBJ__::Bitmap ? &static_cast<BitmapObject*>(bitmap)->image : nullptr;
}

// The image row that a DIB's scan line falls on.
int DibRow(const BITMAPINFOHEADER& header, int height, int line) {
  return header.biHeight < 0 ? line : height - 1 - line;
}

}  // namespace

int GetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT) {
  uilayer::Image* image = BitmapImage(bitmap);
  if (!image || !info) return 0;
  BITMAPINFOHEADER& header = info->bmiHeader;
  // A zero bit count with no buffer is a query: the header is filled in with the size and format
  // that the copying path below accepts.
  if (!bits && header.biBitCount == 0) {
    header.biWidth = image->width;
    header.biHeight = image->height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(image->width * image->height * 4);
    return image->height;
  }
  // There is no conversion: only uncompressed 32-bit rows of exactly the image's width are
  // accepted.
  if (header.biBitCount != 32 || header.biCompression != BI_RGB || header.biWidth != image->width) return 0;
  if (!bits) return static_cast<int>(lines);
  int height = std::min<int>(image->height, std::abs(header.biHeight));
  auto* out = static_cast<uint8_t*>(bits);
  int copied = 0;
  for (UINT line = start; line < start + lines && static_cast<int>(line) < height; ++line, ++copied) {
    int row = DibRow(header, height, static_cast<int>(line));
    for (int x = 0; x < image->width; ++x) {
      COLORREF c = image->At(x, row);
      // Offsets count from the first line asked for, so the buffer needs room for the requested
      // lines only. Rows of 4-byte pixels need no padding.
      uint8_t* p = out + (static_cast<size_t>(line - start) * image->width + x) * 4;
      // A DIB stores blue first, while a COLORREF has red in its lowest byte, so the channels are
      // written one by one.
      p[0] = GetBValue(c);
      p[1] = GetGValue(c);
      p[2] = GetRValue(c);
      p[3] = 0;
    }
  }
  return copied;
}

int SetDIBits(HDC, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT) {
  uilayer::Image* image = BitmapImage(bitmap);
  if (!image || !info || !bits) return 0;
  const BITMAPINFOHEADER& header = info->bmiHeader;
  if (header.biBitCount != 32 || header.biCompression != BI_RGB || header.biWidth != image->width) return 0;
  int height = std::min<int>(image->height, std::abs(header.biHeight));
  auto* in = static_cast<const uint8_t*>(bits);
  int copied = 0;
  for (UINT line = start; line < start + lines && static_cast<int>(line) < height; ++line, ++copied) {
    int row = DibRow(header, height, static_cast<int>(line));
    for (int x = 0; x < image->width; ++x) {
      const uint8_t* p = in + (static_cast<size_t>(line - start) * image->width + x) * 4;
      // The inverse of the copy in GetDIBits; the fourth byte of each pixel is ignored.
      image->pixels[static_cast<size_t>(row) * image->width + x] = RGB(p[2], p[1], p[0]);
    }
  }
  return copied;
}

// ---- device contexts -----------------------------------------------------

namespace {

// The cast holds because SelectObject stores a handle by its kind, and the constructor fills the
// slot with a stock pen.
PenObject* PenOf(HDC dc) { return static_cast<PenObject*>(dc->pen); }
BrushObject* BrushOf(HDC dc) { return static_cast<BrushObject*>(dc->brush); }

// All drawing goes through here: logical to image coordinates, clipped to
// the image and, when given, to a clip rectangle in logical coordinates.
void Plot(HDC dc, int x, int y, COLORREF colour, const RECT* clip = nullptr) {
  // Right and bottom lie outside the clip, as with other rectangles here.
  if (clip && (x < clip->left || x >= clip->right || y < clip->top || y >= clip->bottom)) return;
  uilayer::Image* image = dc->target;
  // With an origin of (10,0), logical x 12 falls in column 2. Points outside the image, or a
  // context with no target, draw nothing.
  int ix = x - dc->origin.x;
  int iy = y - dc->origin.y;
  if (!image || ix < 0 || iy < 0 || ix >= image->width || iy >= image->height) return;
  image->pixels[static_cast<size_t>(iy) * image->width + ix] = colour;
}

void Fill(HDC dc, int l, int t, int r, int b, COLORREF colour) {
  // Right and bottom are excluded, and a reversed box fills nothing. Callers that allow negative
  // sizes must order the edges first.
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x) Plot(dc, x, y, colour);
}

void PenDot(HDC dc, const PenObject& pen, int x, int y, COLORREF colour) {
  // Centres the square on the point. Width 3 covers -1 to 1; an even width has its extra pixel to
  // the right and below, so width 2 covers 0 to 1.
  int from = -(pen.width - 1) / 2;
  for (int dy = 0; dy < pen.width; ++dy)
    for (int dx = 0; dx < pen.width; ++dx) Plot(dc, x + from + dx, y + from + dy, colour);
}

// A line without its end point; a dotted pen sets every other pixel and, in
// opaque mode, paints the gaps in the background colour.
void Line(HDC dc, int x0, int y0, int x1, int y1) {
  const PenObject& pen = *PenOf(dc);
  if (pen.style == PS_NULL) return;
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  // Bresenham's method with dy kept negative, so one error term serves both axes. From (0,0) to
  // (4,2) it sets (0,0), (1,1), (2,1) and (3,2). A line whose ends coincide sets nothing.
  int error = dx + dy;
  for (int step = 0; x0 != x1 || y0 != y1; ++step) {
    if (pen.style != PS_DOT || step % 2 == 0)
      PenDot(dc, pen, x0, y0, pen.colour);
    else if (dc->background_mode == OPAQUE)
      PenDot(dc, pen, x0, y0, dc->background);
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

void Glyph(HDC dc, unsigned char c, int x, int y, COLORREF colour, bool opaque, const RECT* clip) {
  const uint8_t* rows = uilayer::GlyphRows(c);
  for (int cy = 0; cy < uilayer::kFontCellHeight; ++cy) {
    // The glyph is smaller than its cell. Rows above and below it read as blank, so opaque text
    // paints the whole cell with background.
    int row = cy - uilayer::kFontGlyphTop;
    uint8_t bits = (row >= 0 && row < uilayer::kGlyphRows) ? rows[row] : 0;
    for (int cx = 0; cx < uilayer::kFontCellWidth; ++cx) {
      // Bit 0x10 is the leftmost column and 0x08 the next. The column test keeps the gap between
      // characters blank.
      bool dot = cx < uilayer::kGlyphColumns && (bits & (0x10 >> cx));
      if (dot)
        Plot(dc, x + cx, y + cy, colour, clip);
      else if (opaque)
        Plot(dc, x + cx, y + cy, dc->background, clip);
    }
  }
}

void Text(HDC dc, const std::string& text, int x, int y, COLORREF colour, bool opaque, const RECT* clip) {
  // The advance is one cell per byte, the same as TextWidth assumes. The cast to unsigned keeps
  // bytes above 127 from becoming negative.
  for (size_t i = 0; i < text.size(); ++i)
    Glyph(dc, static_cast<unsigned char>(text[i]), x + static_cast<int>(i) * uilayer::kFontCellWidth, y, colour,
          opaque, clip);
}

int TextWidth(const std::string& text) { return static_cast<int>(text.size()) * uilayer::kFontCellWidth; }

// A mnemonic '&' is not shown; "&&" shows one.
std::string WithoutPrefix(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Steps past the '&' and keeps whatever follows, so "&File" gives "File" and "A&&B" gives
    // "A&B". A lone '&' at the end is dropped.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    else if (text[i] == '&') continue;
    out += text[i];
  }
  return out;
}

std::vector<std::string> Lines(const std::string& text, bool single) {
  // Starts with one line, so back() is valid at once and empty text still counts as one line high.
  std::vector<std::string> lines(1);
  for (char c : text) {
    // Dropping '\r' makes "a\r\nb" a single break. In single-line mode the same text becomes "a
    // b".
    if (c == '\r') continue;
    if (c == '\n' && !single)
      lines.emplace_back();
    else
      lines.back() += (c == '\n' ? ' ' : c);
  }
  return lines;
}

// One edge ring in the manner of a 3-D rectangle: the top and left sides
// stop one pixel short, the bottom and right run the full length.
void Ring(HDC dc, const RECT& r, COLORREF top_left, COLORREF bottom_right, UINT sides) {
  // For the box (0,0,4,4) the top covers x 0 to 2 and the right side covers y 0 to 3, so the top
  // right and bottom left corners take the second colour when those sides are drawn.
  if (sides & BF_TOP) Fill(dc, r.left, r.top, r.right - 1, r.top + 1, top_left);
  if (sides & BF_LEFT) Fill(dc, r.left, r.top, r.left + 1, r.bottom - 1, top_left);
  if (sides & BF_RIGHT) Fill(dc, r.right - 1, r.top, r.right, r.bottom, bottom_right);
  if (sides & BF_BOTTOM) Fill(dc, r.left, r.bottom - 1, r.right, r.bottom, bottom_right);
}

std::string TextOf(const char* text, int count) {
  if (!text) return std::string();
  // A negative count means up to the terminator. A positive one is an upper limit, so a count
  // longer than the text does not read past its end.
  return count < 0 ? std::string(text) : std::string(text, strnlen(text, static_cast<size_t>(count)));
}

}  // namespace

CDC::CDC() : m_hDC(new HDC__) {
  m_hDC->object = this;
  // The stock defaults mean the drawing calls can use pen and brush without a null check. There is
  // no target yet, so nothing is drawn until a window or bitmap provides one.
  m_hDC->pen = GetStockObject(BLACK_PEN);
  m_hDC->brush = GetStockObject(WHITE_BRUSH);
  m_hDC->font = GetStockObject(DEFAULT_GUI_FONT);
}

CDC::~CDC() { delete m_hDC; }

BOOL CDC::CreateCompatibleDC(CDC*) {
  m_hDC->memory = true;
  m_hDC->window_image.reset();
  // A memory context starts with a bitmap of one pixel. The first real bitmap selected returns it
  // as the previous object, which a caller can select again before deleting its own.
  m_hDC->default_bitmap.reset(new CBitmap);
  m_hDC->default_bitmap->CreateCompatibleBitmap(this, 1, 1);
  m_hDC->bitmap = m_hDC->default_bitmap->m_hObject;
  m_hDC->target = m_hDC->default_bitmap->image();
  return TRUE;
}

BOOL CDC::DeleteDC() {
  // The HDC__ itself stays until the destructor. Without a target, later drawing calls reach no
  // pixels.
  m_hDC->target = nullptr;
  m_hDC->bitmap = nullptr;
  m_hDC->window_image.reset();
  return TRUE;
}

void CDC::AttachWindow(HWND window) {
  RECT client;
  ::GetClientRect(window, &client);
  // The shared pointer keeps the image alive for as long as this context may draw on it.
  m_hDC->window_image = uilayer::WindowImageFor(window, client.right - client.left, client.bottom - client.top);
  m_hDC->target = m_hDC->window_image.get();
}

CDC* CDC::FromHandle(HDC dc) { return dc ? dc->object : nullptr; }

HGDIOBJ CDC::SelectObject(HGDIOBJ object) {
  // Null is ignored, so a slot that holds an object cannot be emptied this way.
  if (!object) return nullptr;
  HGDIOBJ previous = nullptr;
  switch (object->kind) {
    case HGDIOBJ__::Pen: previous = m_hDC->pen; m_hDC->pen = object; break;
    case HGDIOBJ__::Brush: previous = m_hDC->brush; m_hDC->brush = object; break;
    case HGDIOBJ__::Font: previous = m_hDC->font; m_hDC->font = object; break;
    case HGDIOBJ__::Bitmap:
      // Only a memory context takes a bitmap.
      if (!m_hDC->memory) return nullptr;
      previous = m_hDC->bitmap;
      m_hDC->bitmap = object;
      // Selecting a bitmap also redirects the drawing; the two fields must change together.
      m_hDC->target = BitmapImage(object);
      break;
  }
  return previous;
}

CGdiObject* CDC::SelectObject(CGdiObject* object) {
  // The old handle is turned back into its wrapper. It has the same kind as the new object, which
  // makes the casts in the typed overloads below valid.
  return object ? OwnerOf(SelectObject(object->m_hObject)) : nullptr;
}
// The cast to the base picks the general overload; without it this one would call itself without
// end.
CPen* CDC::SelectObject(CPen* pen) { return static_cast<CPen*>(SelectObject(static_cast<CGdiObject*>(pen))); }
CBrush* CDC::SelectObject(CBrush* brush) { return static_cast<CBrush*>(SelectObject(static_cast<CGdiObject*>(brush))); }
CFont* CDC::SelectObject(CFont* font) { return static_cast<CFont*>(SelectObject(static_cast<CGdiObject*>(font))); }
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  return static_cast<CBitmap*>(SelectObject(static_cast<CGdiObject*>(bitmap)));
}
CGdiObject* CDC::SelectStockObject(int which) { return OwnerOf(SelectObject(GetStockObject(which))); }
CFont* CDC::GetCurrentFont() const { return static_cast<CFont*>(OwnerOf(m_hDC->font)); }

// Each of these setters returns the old value, so a caller can put it back afterwards.
COLORREF CDC::SetTextColor(COLORREF colour) { return std::exchange(m_hDC->text, colour); }
COLORREF CDC::GetTextColor() const { return m_hDC->text; }
COLORREF CDC::SetBkColor(COLORREF colour) { return std::exchange(m_hDC->background, colour); }
COLORREF CDC::GetBkColor() const { return m_hDC->background; }
int CDC::SetBkMode(int mode) { return std::exchange(m_hDC->background_mode, mode); }
UINT CDC::SetTextAlign(UINT align) { return std::exchange(m_hDC->align, align); }

CPoint CDC::SetWindowOrg(int x, int y) {
  CPoint previous = m_hDC->origin;
  // The given point moves to the image's corner: after SetWindowOrg(0, 20), logical row 20 is
  // drawn at the top.
  m_hDC->origin = CPoint(x, y);
  return previous;
}

CPoint CDC::GetWindowOrg() const { return m_hDC->origin; }

int CDC::GetClipBox(RECT* rect) const {
  // The box is in logical coordinates: an image 100 wide with origin x 5 spans 5 to 105. With no
  // target it is empty.
  const uilayer::Image* image = m_hDC->target;
  *rect = CRect(m_hDC->origin.x, m_hDC->origin.y, m_hDC->origin.x + (image ? image->width : 0),
                m_hDC->origin.y + (image ? image->height : 0));
  return image && image->width > 0 && image->height > 0 ? 2 /* simple region */ : 1 /* null region */;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF colour) {
  Record("SetPixel " + At(x, y) + " " + Hex(colour));
  Plot(m_hDC, x, y, colour);
  return colour;
}

COLORREF CDC::GetPixel(int x, int y) const {
  const uilayer::Image* image = m_hDC->target;
  int ix = x - m_hDC->origin.x, iy = y - m_hDC->origin.y;
  // 0xFFFFFFFF marks a point outside the image. Colours made by RGB have a zero top byte, so they
  // cannot be mistaken for it.
  if (!image || ix < 0 || iy < 0 || ix >= image->width || iy >= image->height) return 0xFFFFFFFF;
  return image->At(ix, iy);
}

void CDC::FillRect(const RECT* rect, CBrush* brush) {
  auto* object = brush ? static_cast<BrushObject*>(brush->m_hObject) : nullptr;
  // Without a brush object nothing is drawn or recorded, whereas a hollow brush is recorded as
  // "none".
  if (!object) return;
  Record("FillRect " + Box(*rect) + " " + (object->hollow ? std::string("none") : Hex(object->colour)));
  if (!object->hollow) Fill(m_hDC, rect->left, rect->top, rect->right, rect->bottom, object->colour);
}

void CDC::FillSolidRect(const RECT* rect, COLORREF colour) {
  FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, colour);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) {
  Record("FillSolidRect " + Box(x, y, x + cx, y + cy) + " " + Hex(colour));
  // Like the platform's, it leaves the colour as the background colour.
  m_hDC->background = colour;
  // A negative size extends to the left or upwards: x 10 with cx -4 fills 6 to 9. The recorded box
  // keeps the order as given.
  Fill(m_hDC, std::min(x, x + cx), std::min(y, y + cy), std::max(x, x + cx), std::max(y, y + cy), colour);
}

void CDC::FrameRect(const RECT* rect, CBrush* brush) {
  auto* object = brush ? static_cast<BrushObject*>(brush->m_hObject) : nullptr;
  if (!object) return;
  Record("FrameRect " + Box(*rect) + " " + Hex(object->colour));
  if (object->hollow) return;
  Ring(m_hDC, *rect, object->colour, object->colour, BF_RECT);
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  const PenObject& pen = *PenOf(m_hDC);
  const BrushObject& brush = *BrushOf(m_hDC);
  Record("Rectangle " + Box(left, top, right, bottom) + " pen " +
         (pen.style == PS_NULL ? std::string("none") : Hex(pen.colour)) + " brush " +
         (brush.hollow ? std::string("none") : Hex(brush.colour)));
  // A visible pen owns the outermost pixels, so the fill stays one pixel inside. For (0,0,10,10)
  // the fill covers 1 to 8 and the outline lies on 0 and 9. Without a pen the fill takes the whole
  // box.
  int inset = pen.style == PS_NULL ? 0 : 1;
  if (!brush.hollow) Fill(m_hDC, left + inset, top + inset, right - inset, bottom - inset, brush.colour);
  if (pen.style != PS_NULL) {
    // Each side leaves out its end point, which is where the next side starts, so going round in
    // this order sets all four corners.
    Line(m_hDC, left, top, right - 1, top);
    Line(m_hDC, right - 1, top, right - 1, bottom - 1);
    Line(m_hDC, right - 1, bottom - 1, left, bottom - 1);
    Line(m_hDC, left, bottom - 1, left, top);
  }
  return TRUE;
}

CPoint CDC::MoveTo(int x, int y) {
  CPoint previous = m_hDC->position;
  m_hDC->position = CPoint(x, y);
  return previous;
}

BOOL CDC::LineTo(int x, int y) {
  const PenObject& pen = *PenOf(m_hDC);
  Record("LineTo " + At(m_hDC->position.x, m_hDC->position.y) + "-" + At(x, y) + " " + Hex(pen.colour) +
         (pen.style == PS_DOT ? " dotted" : ""));
  Line(m_hDC, m_hDC->position.x, m_hDC->position.y, x, y);
  // The end point itself was not drawn; a following LineTo starts there and sets it.
  m_hDC->position = CPoint(x, y);
  return TRUE;
}

BOOL CDC::Polyline(const POINT* points, int count) {
  if (!points || count < 2) return FALSE;
  Record("Polyline " + std::to_string(count) + " points from " + At(points[0].x, points[0].y) + " " +
         Hex(PenOf(m_hDC)->colour));
  // The current position is neither used nor moved, and the last point stays unset, as Line leaves
  // out end points.
  for (int i = 1; i < count; ++i) Line(m_hDC, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
  return TRUE;
}

void CDC::Draw3dRect(const RECT* rect, COLORREF top_left, COLORREF bottom_right) {
  Record("Draw3dRect " + Box(*rect) + " " + Hex(top_left) + " " + Hex(bottom_right));
  Ring(m_hDC, *rect, top_left, bottom_right, BF_RECT);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF top_left, COLORREF bottom_right) {
  CRect rect(x, y, x + cx, y + cy);
  Draw3dRect(&rect, top_left, bottom_right);
}

namespace {

// The two rings of a 3-D edge, outer first, in the system colours.
void Edge(HDC dc, RECT* rect, UINT edge, UINT flags) {
  struct Border {
    UINT bit;
    int top_left, bottom_right;
  };
  static const Border kOuter[] = {{BDR_RAISEDOUTER, COLOR_3DLIGHT, COLOR_3DDKSHADOW},
                                  {BDR_SUNKENOUTER, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT}};
  static const Border kInner[] = {{BDR_RAISEDINNER, COLOR_3DHIGHLIGHT, COLOR_3DSHADOW},
                                  {BDR_SUNKENINNER, COLOR_3DDKSHADOW, COLOR_3DLIGHT}};
  CRect r(*rect);
  // Each pass draws at most one ring and then shrinks r on the sides drawn, so the inner ring lies
  // inside the outer. With both rings and all sides, (0,0,20,20) leaves (2,2,18,18) for the
  // middle. If both the raised and sunken bits of a ring are set, raised wins.
  for (const Border* ring : {kOuter, kInner}) {
    for (int i = 0; i < 2; ++i) {
      if (!(edge & ring[i].bit)) continue;
      Ring(dc, r, GetSysColor(ring[i].top_left), GetSysColor(ring[i].bottom_right), flags);
      if (flags & BF_LEFT) ++r.left;
      if (flags & BF_TOP) ++r.top;
      if (flags & BF_RIGHT) --r.right;
      if (flags & BF_BOTTOM) --r.bottom;
      break;
    }
  }
  if (flags & BF_MIDDLE) Fill(dc, r.left, r.top, r.right, r.bottom, GetSysColor(COLOR_3DFACE));
  // Only with this flag does the caller's rectangle shrink to the interior.
  if (flags & BF_ADJUST) *rect = r;
}

}  // namespace

BOOL CDC::DrawEdge(RECT* rect, UINT edge, UINT flags) {
  Record("DrawEdge " + Box(*rect) + " edge " + std::to_string(edge) + " flags " + std::to_string(flags));
  Edge(m_hDC, rect, edge, flags);
  return TRUE;
}

BOOL CDC::DrawFrameControl(RECT* rect, UINT type, UINT state) {
  // Only push buttons are supported; other requests return FALSE and leave no record.
  if (type != DFC_BUTTON || !(state & DFCS_BUTTONPUSH)) return FALSE;
  Record("DrawFrameControl " + Box(*rect) + ((state & DFCS_PUSHED) ? " pushed" : " push button"));
  CRect r(*rect);
  Edge(m_hDC, &r, (state & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
  return TRUE;
}

void CDC::DrawFocusRect(const RECT* rect) {
  Record("DrawFocusRect " + Box(*rect));
  // Inverts every other pixel of the frame, so drawing it twice removes it.
  auto invert = [this](int x, int y) {
    // The choice depends on the coordinates alone, so a second call hits the same pixels, and a
    // second XOR restores them.
    if (((x + y) & 1) != 0) return;
    COLORREF c = GetPixel(x, y);
    if (c != 0xFFFFFFFF) Plot(m_hDC, x, y, c ^ 0x00FFFFFF);
  };
  for (int x = rect->left; x < rect->right; ++x) {
    invert(x, rect->top);
    // In a frame one row high, top and bottom are the same row; inverting it twice would leave
    // nothing visible.
    if (rect->bottom - 1 > rect->top) invert(x, rect->bottom - 1);
  }
  // The corners were done with the rows above and are skipped here, since a second inversion would
  // undo them.
  for (int y = rect->top + 1; y < rect->bottom - 1; ++y) {
    invert(rect->left, y);
    if (rect->right - 1 > rect->left) invert(rect->right - 1, y);
  }
}

int CDC::DrawText(const char* text, int count, RECT* rect, UINT format) {
  std::string shown = TextOf(text, count);
  // Prefixes go before anything is measured, so widths count only the characters shown.
  if (!(format & DT_NOPREFIX)) shown = WithoutPrefix(shown);
  bool single = format & DT_SINGLELINE;
  std::vector<std::string> lines = Lines(shown, single);
  int height = static_cast<int>(lines.size()) * uilayer::kFontCellHeight;
  // Measuring only: right and bottom are set from the text, and nothing is drawn or recorded.
  if (format & DT_CALCRECT) {
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, TextWidth(line));
    rect->right = rect->left + width;
    rect->bottom = rect->top + height;
    return height;
  }
  Record("DrawText \"" + shown + "\" " + Box(*rect) + " " + Hex(m_hDC->text));
  int y = rect->top;
  // Vertical placement applies to single-line text only. Text taller than the box starts above it,
  // and the clip cuts it off.
  if (single && (format & DT_VCENTER)) y = rect->top + (rect->bottom - rect->top - height) / 2;
  if (single && (format & DT_BOTTOM)) y = rect->bottom - height;
  const RECT* clip = (format & DT_NOCLIP) ? nullptr : rect;
  for (const std::string& line : lines) {
    int x = rect->left;
    if (format & DT_CENTER) x = rect->left + (rect->right - rect->left - TextWidth(line)) / 2;
    else if (format & DT_RIGHT) x = rect->right - TextWidth(line);
    Text(m_hDC, line, x, y, m_hDC->text, m_hDC->background_mode == OPAQUE, clip);
    y += uilayer::kFontCellHeight;
  }
  // Counts from the top of the rectangle, so it includes the offset from centring or bottom
  // alignment.
  return y - rect->top;
}

BOOL CDC::TextOut(int x, int y, const char* text, int count) {
  std::string shown = TextOf(text, count);
  Record("TextOut \"" + shown + "\" " + At(x, y) + " " + Hex(m_hDC->text));
  int width = TextWidth(shown);
  // In the platform's values TA_CENTER contains the bit of TA_RIGHT, so all its bits are compared
  // and it is tested first; otherwise centred text would be taken for right-aligned.
  if ((m_hDC->align & TA_CENTER) == TA_CENTER) x -= width / 2;
  else if (m_hDC->align & TA_RIGHT) x -= width;
  if (m_hDC->align & TA_BOTTOM) y -= uilayer::kFontCellHeight;
  Text(m_hDC, shown, x, y, m_hDC->text, m_hDC->background_mode == OPAQUE, nullptr);
  return TRUE;
}

CSize CDC::GetTextExtent(const char* text, int count) const {
  // One cell high whatever the text holds, and '&' counts as a character. This matches TextOut,
  // not DrawText.
  return CSize(TextWidth(TextOf(text, count)), uilayer::kFontCellHeight);
}

BOOL CDC::DrawState(CPoint point, CSize, const char* text, UINT flags, BOOL prefix, int count, CBrush*) {
  // Here a count of 0 means the whole string, unlike in TextOf, where it means no characters.
  std::string shown = TextOf(text, count > 0 ? count : -1);
  if (prefix) shown = WithoutPrefix(shown);
  bool disabled = flags & DSS_DISABLED;
  Record("DrawState \"" + shown + "\" " + At(point.x, point.y) + (disabled ? " disabled" : " " + Hex(m_hDC->text)));
  if (disabled) {
    // The light copy, one pixel down and right, must come first so that the darker text lies over
    // it and looks engraved.
    Text(m_hDC, shown, point.x + 1, point.y + 1, GetSysColor(COLOR_3DHIGHLIGHT), false, nullptr);
    Text(m_hDC, shown, point.x, point.y, GetSysColor(COLOR_3DSHADOW), false, nullptr);
  } else {
    Text(m_hDC, shown, point.x, point.y, m_hDC->text, false, nullptr);
  }
  return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int source_x, int source_y, DWORD rop) {
  Record("BitBlt " + Box(x, y, x + width, y + height) + " from " + At(source_x, source_y));
  const uilayer::Image* from = source ? source->m_hDC->target : nullptr;
  // Only these two operations read the source; the others work without one.
  if ((rop == SRCCOPY || rop == SRCINVERT) && !from) return FALSE;
  for (int dy = 0; dy < height; ++dy) {
    for (int dx = 0; dx < width; ++dx) {
      COLORREF s = 0;
      if (from) {
        // The source's own origin applies to its coordinates. Pixels that fall outside its image
        // leave the destination unchanged.
        int sx = source_x + dx - source->m_hDC->origin.x, sy = source_y + dy - source->m_hDC->origin.y;
        if (sx < 0 || sy < 0 || sx >= from->width || sy >= from->height) continue;
        s = from->At(sx, sy);
      }
      COLORREF d = GetPixel(x + dx, y + dy);
      // The destination pixel is outside the image, so there is nothing to combine or set.
      if (d == 0xFFFFFFFF) continue;
      switch (rop) {
        case SRCCOPY: Plot(m_hDC, x + dx, y + dy, s); break;
        // Applying the same source twice restores the destination, as d ^ s ^ s is d.
        case SRCINVERT: Plot(m_hDC, x + dx, y + dy, d ^ s); break;
        case DSTINVERT: Plot(m_hDC, x + dx, y + dy, d ^ 0x00FFFFFF); break;
        case PATCOPY: if (!BrushOf(m_hDC)->hollow) Plot(m_hDC, x + dx, y + dy, BrushOf(m_hDC)->colour); break;
        default: return FALSE;
      }
    }
  }
  return TRUE;
}

CPaintDC::CPaintDC(CWnd* window) {
  AttachWindow(window->GetSafeHwnd());
  // The paint structure refers to this same context, and its rectangle is the full client area,
  // not just a part needing repaint.
  m_ps.hdc = m_hDC;
  ::GetClientRect(window->GetSafeHwnd(), &m_ps.rcPaint);
}

CClientDC::CClientDC(CWnd* window) { AttachWindow(window->GetSafeHwnd()); }

