#include "views/view.h"

#include <algorithm>

#include "dialogs/dialog.h"
#include "dialogs/ui_script.h"
#include "input.h"
#include "messages.h"
#include "module.h"

// ---- CView ------------------------------------------------------------------------

BOOL CView::CreateView(const char* class_name, const char* window_name, DWORD style, const RECT& rect, CWnd* parent,
                       UINT id) {
  if (!CWnd::Create(class_name, window_name, style | WS_CHILD, rect, parent, id)) return FALSE;
  PostMessage(WM_INITIALUPDATE);
  return TRUE;
}

void CView::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

LRESULT CView::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITIALUPDATE) {
    OnInitialUpdate();
    return 0;
  }
  return CWnd::WindowProc(message, wparam, lparam);
}

// ---- CScrollView ------------------------------------------------------------------

const SIZE CScrollView::sizeDefault = SIZE();

void CScrollView::SetScrollSizes(int map_mode, SIZE total, const SIZE&, const SIZE&) {
  if (map_mode != MM_TEXT) {
    uilayer::LogUi("scroll view: only the text mapping mode is offered");
    return;
  }
  total_.cx = std::max<LONG>(0, total.cx);
  total_.cy = std::max<LONG>(0, total.cy);
  ClampPosition();
  Invalidate(TRUE);
}

void CScrollView::ScrollToPosition(POINT point) {
  position_ = CPoint(point);
  ClampPosition();
  Invalidate(TRUE);
}

void CScrollView::ClampPosition() {
  CRect client;
  GetClientRect(&client);
  position_.x = std::max<LONG>(0, std::min<LONG>(position_.x, total_.cx - client.Width()));
  position_.y = std::max<LONG>(0, std::min<LONG>(position_.y, total_.cy - client.Height()));
}

void CScrollView::OnPrepareDC(CDC* dc) { dc->SetWindowOrg(position_.x, position_.y); }

LRESULT CScrollView::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  // A larger client area may show what was scrolled away.
  if (message == WM_SIZE) ClampPosition();
  return CView::WindowProc(message, wparam, lparam);
}

// ---- CFormView --------------------------------------------------------------------

BOOL CFormView::Create(const char*, const char* window_name, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                       void*) {
  const uilayer::DialogResource* t = uilayer::FindDialogResource(template_id_);
  if (!t) {
    uilayer::LogUi("form " + std::to_string(template_id_) + ": no template");
    return FALSE;
  }
  if (!CreateView(nullptr, window_name, (style & ~(WS_POPUP | WS_CAPTION)) | WS_CHILD, rect, parent, id))
    return FALSE;
  if (!uilayer::CreateTemplateControls(m_hWnd, *t)) {
    DestroyWindow();
    return FALSE;
  }
  SIZE total;
  total.cx = DialogUnitsX(t->cx);
  total.cy = DialogUnitsY(t->cy);
  SetScrollSizes(MM_TEXT, total);
  return TRUE;
}
