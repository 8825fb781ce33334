/*
 * Turns the controller's text into pixels by copying glyph cells out of a bitmap sheet.
 * SetFontSize loads the sheet and the cursor picture in their stored colours, SetColours then
 * rewrites their pixels in place, and OnDraw copies from the result, so a size change has to be
 * followed by SetColours. OnDraw notes in blink_enabled_ whether the cursor blinks, and the timer
 * branch of WindowProc reads it to decide whether a phase change needs a repaint. While loaded_ is
 * false nothing is drawn.
 */
#include "lcd_view.h"

#include <algorithm>
#include <vector>

#include "cstring.h"
#include "messages.h"

namespace lcd {

const NamedColour kColourTable[16] = {
    {"black", RGB(0, 0, 0)},       {"navy", RGB(0, 0, 128)},      {"blue", RGB(0, 0, 255)},
    {"green", RGB(0, 128, 0)},     {"teal", RGB(0, 128, 128)},    {"lime", RGB(0, 255, 0)},
    {"aqua", RGB(0, 255, 255)},    {"maroon", RGB(128, 0, 0)},    {"purple", RGB(128, 0, 128)},
    {"olive", RGB(128, 128, 0)},   {"gray", RGB(128, 128, 128)},  {"silver", RGB(192, 192, 192)},
    {"red", RGB(255, 0, 0)},       {"fuchsia", RGB(255, 0, 255)}, {"yellow", RGB(255, 255, 0)},
    {"white", RGB(255, 255, 255)},
};

// Only exact matches have a name. A colour outside the table does not survive a round trip: its
// name "unknown" comes back from ColourOfName as gray.
std::string ColourName(COLORREF colour) {
  for (const auto& c : kColourTable)
    if (c.colour == colour) return c.name;
  return "unknown";
}

COLORREF ColourOfName(const std::string& name) {
  for (const auto& c : kColourTable)
    if (uilayer::EqualNoCase(name, c.name)) return c.colour;
  return RGB(128, 128, 128);
}

void RecolourBitmap(CBitmap* bitmap, COLORREF text, COLORREF background, COLORREF leading) {
  if (!bitmap->GetSafeHandle()) return;
  BITMAP info;
  bitmap->GetBitmap(&info);
  BITMAPINFO dib{};
  dib.bmiHeader.biWidth = info.bmWidth;
  // A negative height asks for the rows from top to bottom.
  dib.bmiHeader.biHeight = -info.bmHeight;
  dib.bmiHeader.biBitCount = 32;
  dib.bmiHeader.biCompression = BI_RGB;
  UINT lines = static_cast<UINT>(info.bmHeight);
  // At four bytes a pixel the rows need no padding, so one flat loop can walk the whole buffer.
  std::vector<uint8_t> bits(static_cast<size_t>(info.bmWidth) * info.bmHeight * 4);
  // A short read leaves the bitmap as it was.
  if (GetDIBits(nullptr, *bitmap, 0, lines, bits.data(), &dib, DIB_RGB_COLORS) != info.bmHeight) return;
  for (size_t i = 0; i < bits.size(); i += 4) {
    // The bytes of a pixel lie in the order blue, green, red, unused.
    COLORREF pixel = RGB(bits[i + 2], bits[i + 1], bits[i]);
    // Each test looks at the pixel as read, never at a replaced one. With white text on black, a
    // black pixel turns white and a white one black; separate passes would merge the two.
    COLORREF to = pixel == RGB(0, 0, 0) ? text
                  : pixel == RGB(255, 255, 255) ? background
                  : pixel == RGB(192, 192, 192) ? leading
                                                : pixel;
    bits[i] = GetBValue(to);
    bits[i + 1] = GetGValue(to);
    bits[i + 2] = GetRValue(to);
  }
  SetDIBits(nullptr, *bitmap, 0, lines, bits.data(), &dib, DIB_RGB_COLORS);
}

}  // namespace lcd

namespace {
const UINT kRightButtonUp = 0x0205;  // WM_RBUTTONUP
const UINT_PTR kBlinkTimer = 0;
const UINT kBlinkMilliseconds = 500;
}  // namespace

BOOL CPluginView::Create(const char* class_name, const char* window_name, DWORD style, const RECT& rect,
                         CWnd* parent, UINT id, void* context) {
  if (!CFormView::Create(class_name, window_name, style, rect, parent, id, context)) return FALSE;
  // The timer belongs to the window's handle, so it can start only after the form exists.
  SetTimer(kBlinkTimer, kBlinkMilliseconds);
  return TRUE;
}

void CPluginView::SetFontSize(int size) {
  loaded_ = false;
  font_size_ = size;
  sheet_.DeleteObject();
  cursor_.DeleteObject();
  const lcd::FontGeometry& g = lcd::GeometryOf(size);
  bool sheet = sheet_.LoadBitmap(static_cast<UINT>(g.sheet_id)) != FALSE;
  bool cursor = cursor_.LoadBitmap(static_cast<UINT>(g.cursor_id)) != FALSE;
  // OnDraw needs both pictures, so one failed load blocks drawing altogether.
  loaded_ = sheet && cursor;
}

void CPluginView::SetColours(COLORREF text, COLORREF background, COLORREF leading) {
  // WindowProc leaves the mouse cursor alone while this is set.
  wait_cursor_ = true;
  text_ = text;
  background_ = background;
  leading_ = leading;
  lcd::RecolourBitmap(&sheet_, text, background, leading);
  lcd::RecolourBitmap(&cursor_, text, background, leading);
  wait_cursor_ = false;
}

CSize CPluginView::TotalSize() const {
  const lcd::FontGeometry& g = geometry();
  // The margin counts on both sides: 16 columns of 12 pixels with a margin of 4 give a width of
  // 200.
  return CSize(controller_->columns() * g.cell_width + 2 * g.margin,
               controller_->rows() * g.cell_height + 2 * g.margin);
}

CPoint CPluginView::TextOrigin(const CSize& client) const {
  const lcd::FontGeometry& g = geometry();
  CSize total = TotalSize();
  // Each axis is decided separately. A total width of 200 in a client width of 300 starts at 50;
  // if it does not fit, the text starts at the margin.
  return CPoint(total.cx < client.cx ? (client.cx - total.cx) / 2 : g.margin,
                total.cy < client.cy ? (client.cy - total.cy) / 2 : g.margin);
}

void CPluginView::OnDraw(CDC* dc) {
  if (!loaded_) return;
  const lcd::FontGeometry& g = geometry();
  int columns = controller_->columns(), rows = controller_->rows();
  CSize total = TotalSize();
  // Scroll sizes are set only when the controller's dimensions or the font have changed them.
  if (!(total == GetTotalSize())) SetScrollSizes(MM_TEXT, total);
  CRect client;
  GetClientRect(&client);
  CPoint origin = TextOrigin(client.Size());
  // Rows times columns characters, at most 160 with the largest size.
  char text[160];
  int count = controller_->GetDisplayText(text, static_cast<int>(std::min<long>(sizeof text, columns * rows)));
  lcd::LcdCursor cursor = controller_->GetCursor();
  blink_enabled_ = cursor.blink;

  CDC sheet;
  sheet.CreateCompatibleDC(dc);
  CBitmap* previous = sheet.SelectObject(&sheet_);
  int next = 0;
  for (int i = 0; i < rows; ++i)
    for (int k = 0; k < columns; ++k, ++next) {
      // Cells beyond the returned text are drawn as spaces. The cast keeps codes from 128 up from
      // turning negative.
      int code = next < count ? static_cast<unsigned char>(text[next]) : ' ';
      // In the "on" phase the blinking block replaces the character at the cursor.
      if (k == cursor.column && i == cursor.row && blink_enabled_ && blink_phase_) code = 0xFF;
      dc->BitBlt(origin.x + k * g.cell_width, origin.y + i * g.cell_height, g.cell_width, g.cell_height, &sheet,
                 lcd::GlyphX(g, code), lcd::GlyphY(g, code), SRCCOPY);
    }
  // A cursor at column or row -1 has no cell to underline.
  if (cursor.on && cursor.column != -1 && cursor.row != -1) {
    sheet.SelectObject(&cursor_);
    dc->BitBlt(origin.x + cursor.column * g.cell_width,
               origin.y + cursor.row * g.cell_height + (8 * g.cell_height) / 10, g.cursor_width, g.cursor_height,
               &sheet, 0, 0, SRCCOPY);
  }
  // The view's bitmap must leave the memory DC before it can be deleted or selected elsewhere.
  if (previous) sheet.SelectObject(previous);
}

LRESULT CPluginView::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_TIMER:
      if (wparam != kBlinkTimer) break;
      // The phase flips even while blinking is off; only the repaint depends on blink_enabled_.
      blink_phase_ = !blink_phase_;
      if (blink_enabled_) SendNotifyMessage(m_hWnd, WM_USER);
      return 0;
    case WM_USER:
      Invalidate(FALSE);
      return 0;
    case WM_USER + 1:
      Invalidate(TRUE);
      return 0;
    case WM_SIZE:
      SetScrollSizes(MM_TEXT, TotalSize());
      break;
    case WM_SETCURSOR:
      if (wait_cursor_) return 1;
      break;
    case kRightButtonUp: {
      // To the IDE's window, in screen coordinates.
      POINT point;
      point.x = static_cast<short>(LOWORD(static_cast<uint64_t>(lparam)));
      point.y = static_cast<short>(HIWORD(static_cast<uint64_t>(lparam)));
      for (HWND w = m_hWnd; w; w = ::GetParent(w)) {
        RECT r;
        ::GetWindowRect(w, &r);
        point.x += r.left;
        point.y += r.top;
      }
      HWND frame = ::GetParent(m_hWnd);
      if (HWND ide = frame ? ::GetParent(frame) : nullptr)
        ::PostMessage(ide, kRightButtonUp, wparam,
                      static_cast<LPARAM>(MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y))));
      return 0;
    }
    case WM_DESTROY:
      KillTimer(kBlinkTimer);
      sheet_.DeleteObject();
      cursor_.DeleteObject();
      // A late paint finds no bitmaps, so OnDraw must return early.
      loaded_ = false;
      break;
    default:
      break;
  }
  return CFormView::WindowProc(message, wparam, lparam);
}
