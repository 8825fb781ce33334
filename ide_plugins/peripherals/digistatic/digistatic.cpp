/*
 * Turns the display's text into segment cells and paints them scaled and centred in the window.
 * The setters change the state under mutex_ and call Redraw only after releasing it, because
 * Redraw locks the same non-recursive mutex. OnPaint works the other way round: it copies the
 * state under the lock and draws from the copies. The shape tables and the bits of a cell's
 * segments share one order, which DrawCell uses to choose lit or unlit.
 */
#include "digistatic.h"

#include <algorithm>
#include <cmath>

#include "gdi/canvas.h"

namespace {

using digistatic::Cell;
using digistatic::CellKind;

// Cell geometry in units: a full cell is 12 by 20, a narrow one 4 by 20.
const int kUnitHeight = 20;
const int kFullWidth = 12;
const int kNarrowWidth = 4;

// Coordinates are in cell units from the cell's top left corner, with y growing downwards.
struct Shape {
  bool line;  // a diagonal stroke from (x0, y0) to (x1, y1); else a rectangle
  int x0, y0, x1, y1;
};

// The index is the segment's bit number, for seven and fourteen segments alike, so reordering the
// entries would light the wrong strokes.
const Shape kOuter[6] = {
    {false, 2, 1, 10, 3},   // a
    {false, 9, 2, 11, 10},  // b
    {false, 9, 10, 11, 18}, // c
    {false, 2, 17, 10, 19}, // d
    {false, 1, 10, 3, 18},  // e
    {false, 1, 2, 3, 10},   // f
};
const Shape kSevenMiddle = {false, 2, 9, 10, 11};
// Entry b belongs to bit 6 + b: g1 is bit 6 and m is bit 13.
const Shape kFourteenInner[8] = {
    {false, 2, 9, 6, 11},  // g1
    {false, 6, 9, 10, 11}, // g2
    {true, 3, 3, 5, 9},    // h
    {false, 5, 3, 7, 9},   // i
    {true, 9, 3, 7, 9},    // j
    {true, 5, 11, 3, 17},  // k
    {false, 5, 11, 7, 17}, // l
    {true, 7, 11, 9, 17},  // m
};
// The lower dot is bit 0, the upper one bit 1.
const Shape kDots[2] = {{false, 1, 16, 3, 18}, {false, 1, 6, 3, 8}};

void DrawShape(CDC& dc, const Shape& s, double x, double y, double scale, COLORREF colour) {
  auto px = [&](double u) { return static_cast<int>(std::lround(x + u * scale)); };
  auto py = [&](double u) { return static_cast<int>(std::lround(y + u * scale)); };
  if (!s.line) {
    int left = px(s.x0), top = py(s.y0);
    // Both edges are rounded and the size is their difference, so segments sharing an edge, such
    // as b and c at y 10, meet without a gap at any scale. The minimum of 1 keeps a segment
    // visible in a tiny window.
    dc.FillSolidRect(left, top, std::max(1, px(s.x1) - left), std::max(1, py(s.y1) - top), colour);
    return;
  }
  // A stroke about one unit wide, as squares along the line.
  int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(s.x1 - s.x0, s.y1 - s.y0) * scale)));
  int thick = std::max(1, static_cast<int>(std::lround(scale)));
  // Steps are at most about a pixel apart, so the squares join up. Segment h at scale 2 is 12.6
  // pixels long: 13 steps, 14 squares of 2 by 2. At least one step also keeps the division below
  // from being by zero.
  for (int k = 0; k <= steps; ++k) {
    double t = static_cast<double>(k) / steps;
    int cx = px(s.x0 + (s.x1 - s.x0) * t), cy = py(s.y0 + (s.y1 - s.y0) * t);
    dc.FillSolidRect(cx - thick / 2, cy - thick / 2, thick, thick, colour);
  }
}

void DrawCell(CDC& dc, const Cell& cell, double x, double y, double scale, COLORREF lit, COLORREF unlit) {
  auto colour = [&](int bit) { return (cell.segments >> bit) & 1 ? lit : unlit; };
  if (cell.kind == CellKind::ColonDot) {
    DrawShape(dc, kDots[0], x, y, scale, colour(0));
    // A full stop gets no upper dot at all, not even an unlit one.
    if (cell.character == ':') DrawShape(dc, kDots[1], x, y, scale, colour(1));
    return;
  }
  for (int b = 0; b < 6; ++b) DrawShape(dc, kOuter[b], x, y, scale, colour(b));
  if (cell.kind == CellKind::Seven) {
    DrawShape(dc, kSevenMiddle, x, y, scale, colour(6));
  } else {
    for (int b = 0; b < 8; ++b) DrawShape(dc, kFourteenInner[b], x, y, scale, colour(6 + b));
  }
}

}  // namespace

CDigiStatic::CDigiStatic() : unlit_(RGB(0, 48, 0)), lit_(RGB(0, 255, 0)), background_(RGB(0, 0, 0)) {}

BOOL CDigiStatic::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  {
    // The state is set before the window exists, so the first paint already finds the text and
    // style.
    std::lock_guard<std::mutex> lock(mutex_);
    text_ = text ? text : "";
    style_ = style & 0xFFFF;
  }
  // The low 16 bits are the display's own style and are kept from the window.
  return CWnd::Create(nullptr, text, style & ~static_cast<DWORD>(0xFFFF), rect, parent, id);
}

void CDigiStatic::SetText(const char* text) {
  std::string t = text ? text : "";
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (t == text_) return;
    text_ = t;
  }
  if (m_hWnd) ::SetWindowText(m_hWnd, t.c_str());
  Redraw();
}

void CDigiStatic::SetColor(COLORREF unlit, COLORREF lit) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (unlit == unlit_ && lit == lit_) return;
    unlit_ = unlit;
    lit_ = lit;
  }
  Redraw();
}

void CDigiStatic::SetBkColor(COLORREF background) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (background == background_) return;
    background_ = background;
  }
  Redraw();
}

void CDigiStatic::ModifyDigiStyle(DWORD remove, DWORD add) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Removal comes first, so a bit named in both arguments ends up set.
    DWORD style = (style_ & ~remove) | add;
    if (style == style_) return;
    style_ = style;
  }
  Redraw();
}

std::string CDigiStatic::text() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return text_;
}
DWORD CDigiStatic::digi_style() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return style_;
}
COLORREF CDigiStatic::unlit_colour() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return unlit_;
}
COLORREF CDigiStatic::lit_colour() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lit_;
}
COLORREF CDigiStatic::background_colour() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return background_;
}
int CDigiStatic::redraw_requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return redraw_requests_;
}

std::vector<digistatic::Cell> CDigiStatic::cells() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return digistatic::CellsOf(text_, (style_ & DS_STYLE14) != 0);
}

CDigiStatic* CDigiStatic::FromWindow(HWND window) {
  // Gives null also for a window that belongs to another class.
  return dynamic_cast<CDigiStatic*>(CWnd::FromHandlePermanent(window));
}

CDigiStatic* CDigiStatic::CreateInPlugin(HWND parent) {
  auto* display = new CDigiStatic;
  // The low style bits are 0 here, so the digits start as seven-segment ones.
  if (!display->Create("00", WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 40), CWnd::FromHandle(parent), 65535)) {
    Destroy(display);
    return nullptr;
  }
  return display;
}

void CDigiStatic::Destroy(CDigiStatic* display) {
  if (!display) return;
  // The window must go first, while the object that handles its messages still exists.
  display->DestroyWindow();
  delete display;
}

void CDigiStatic::Redraw() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counted even when there is no window to invalidate.
    ++redraw_requests_;
  }
  if (m_hWnd) Invalidate(TRUE);
}

void CDigiStatic::OnPaint() {
  CPaintDC dc(this);
  RECT client;
  GetClientRect(&client);
  // cells() takes the lock itself, so it must stay outside the locked block below.
  std::vector<Cell> shown = cells();
  COLORREF lit, unlit, background;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    lit = lit_;
    unlit = unlit_;
    background = background_;
  }
  int width = client.right - client.left, height = client.bottom - client.top;
  dc.FillSolidRect(0, 0, width, height, background);
  int units = 0;
  for (const Cell& c : shown) units += c.kind == CellKind::ColonDot ? kNarrowWidth : kFullWidth;
  // An empty text leaves just the background, and the division by units is never reached with 0.
  if (units == 0 || width <= 0 || height <= 0) return;
  // The smaller ratio makes the text fit both ways. "00" in 60 by 40 has 24 units: min(2.5, 2) is
  // 2, so it is 48 wide and starts at x = 6, y = 0.
  double scale = std::min(static_cast<double>(width) / units, static_cast<double>(height) / kUnitHeight);
  double x = (width - units * scale) / 2, y = (height - kUnitHeight * scale) / 2;
  for (const Cell& c : shown) {
    DrawCell(dc, c, x, y, scale, lit, unlit);
    // x stays unrounded, so rounding errors do not add up from cell to cell.
    x += (c.kind == CellKind::ColonDot ? kNarrowWidth : kFullWidth) * scale;
  }
}

// Does not delete the object: Destroy does that after DestroyWindow, and displays may also live on
// the stack.
void CDigiStatic::PostNcDestroy() {}
