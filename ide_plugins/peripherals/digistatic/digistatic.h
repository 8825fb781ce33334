// A segment display as a child control: shows its text upper-case as
// segment characters, left to right, keeping the characters' proportions
// and centred; lit segments in the lit colour, unlit ones in the unlit
// colour, on the background. Setting the same text or colours again does
// not redraw. Text and colours may be set from any thread.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "segment_tables.h"
#include "window.h"

class CDigiStatic : public CWnd {
 public:
  // Style bit: digits, blank and minus as fourteen-segment characters.
  static const DWORD DS_STYLE14 = 0x2;

  CDigiStatic();

  // Creates the control as a child window; `style` holds the window style
  // bits and the display's own style bits (DS_STYLE14).
  BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetText(const char* text);
  void SetColor(COLORREF unlit, COLORREF lit);
  void SetBkColor(COLORREF background);
  void ModifyDigiStyle(DWORD remove, DWORD add);

  std::string text() const;
  DWORD digi_style() const;
  COLORREF unlit_colour() const;
  COLORREF lit_colour() const;
  COLORREF background_colour() const;
  std::vector<digistatic::Cell> cells() const;
  // How many times the control asked to be drawn again since it was made.
  int redraw_requests() const;

  // The display a window handle belongs to, or null.
  static CDigiStatic* FromWindow(HWND window);
  // A display showing "00" as the whole window of a peripheral plug-in
  // under `parent`; null when it cannot be made.
  static CDigiStatic* CreateInPlugin(HWND parent);
  // Destroys the window and the display; nothing for null.
  static void Destroy(CDigiStatic* display);

 protected:
  void OnPaint() override;
  void PostNcDestroy() override;

 private:
  void Redraw();

  mutable std::mutex mutex_;
  std::string text_;
  DWORD style_ = 0;
  COLORREF unlit_;
  COLORREF lit_;
  COLORREF background_;
  int redraw_requests_ = 0;
};
