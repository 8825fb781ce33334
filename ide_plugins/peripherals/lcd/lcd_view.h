// The LCD's view: the controller's visible characters copied cell by cell
// from a glyph sheet of the chosen size, recoloured in the user's three
// colours, with an underline cursor and a block that blinks every 500 ms.
#pragma once

#include <string>

#include "gdi/canvas.h"
#include "glyph_sheets.h"
#include "lcd_controller.h"
#include "views/view.h"

namespace lcd {

// The sixteen basic colour keywords of HTML 4.01, in the dialog's order.
struct NamedColour {
  const char* name;
  COLORREF colour;
};
extern const NamedColour kColourTable[16];
// "unknown" for a colour not in the table.
std::string ColourName(COLORREF colour);
// Without regard to case; gray for a name not in the table.
COLORREF ColourOfName(const std::string& name);

// Copies the bitmap, replacing black by the text colour, white by the
// background and silver by the leading colour, in one pass.
void RecolourBitmap(CBitmap* bitmap, COLORREF text, COLORREF background, COLORREF leading);

}  // namespace lcd

class CPluginView : public CFormView {
 public:
  explicit CPluginView(lcd::CLcdController* controller) : CFormView(101), controller_(controller) {}
  // The form's window, then the blink timer.
  BOOL Create(const char* class_name, const char* window_name, DWORD style, const RECT& rect, CWnd* parent,
              UINT id, void* context = nullptr) override;
  void SetFontSize(int size);
  void SetColours(COLORREF text, COLORREF background, COLORREF leading);
  void OnDraw(CDC* dc) override;
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

  int font_size() const { return font_size_; }
  bool loaded() const { return loaded_; }
  COLORREF text_colour() const { return text_; }
  COLORREF background_colour() const { return background_; }
  COLORREF leading_colour() const { return leading_; }
  const lcd::FontGeometry& geometry() const { return lcd::GeometryOf(font_size_); }
  // The total size for the controller's columns and rows.
  CSize TotalSize() const;
  // The top-left corner of the text in a client area of that size.
  CPoint TextOrigin(const CSize& client) const;
  CBitmap* glyph_sheet() { return &sheet_; }
  CBitmap* cursor_bitmap() { return &cursor_; }

 private:
  lcd::CLcdController* controller_;
  CBitmap sheet_;
  CBitmap cursor_;
  COLORREF text_ = RGB(0, 0, 0);
  COLORREF background_ = RGB(255, 255, 255);
  COLORREF leading_ = RGB(192, 192, 192);
  bool wait_cursor_ = false;
  int font_size_ = 2;
  bool loaded_ = false;
  bool blink_enabled_ = false;
  bool blink_phase_ = false;
};
