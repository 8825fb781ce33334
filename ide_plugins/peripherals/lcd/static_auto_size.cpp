/*
 * Resizes the framed view to fill the frame on WM_SIZE, if it has a window; the variant decides
 * what default processing still sees.
 */
#include "static_auto_size.h"

LRESULT CStaticAutoSize::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SIZE) {
    if (view_ && view_->m_hWnd)
      view_->MoveWindow(0, 0, LOWORD(static_cast<uint64_t>(lparam)), HIWORD(static_cast<uint64_t>(lparam)));
    if (variant_ == kSignalGenerator) return 0;
  } else if (message == WM_MOUSEACTIVATE && variant_ == kLcd) {
    return MA_ACTIVATE;
  }
  return CStatic::WindowProc(message, wparam, lparam);
}
