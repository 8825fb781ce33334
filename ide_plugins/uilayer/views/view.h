// Views: windows that draw a document's picture in OnDraw. A scroll view
// keeps a total size (text mapping mode: one unit a pixel) and a scroll
// position, and draws shifted by it; a form view is a scroll view whose
// controls come from a dialog template. A view receives its initial update
// (OnInitialUpdate) as a queued message once it has been made.
#pragma once

#include "gdi/canvas.h"
#include "window.h"

enum : UINT { WM_INITIALUPDATE = 0x0364 };

class CView : public CWnd {
 public:
  virtual void OnInitialUpdate() { Invalidate(TRUE); }
  virtual void OnDraw(CDC* dc) = 0;
  virtual void OnPrepareDC(CDC* dc) { (void)dc; }
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 protected:
  // Creates the window and queues its initial update.
  BOOL CreateView(const char* class_name, const char* window_name, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id);
  // Erases the client area in the window colour, then draws.
  void OnPaint() override;
};

class CScrollView : public CView {
 public:
  static const SIZE sizeDefault;
  // Only the text mapping mode (MM_TEXT) is offered; another is refused.
  void SetScrollSizes(int map_mode, SIZE total, const SIZE& page = sizeDefault, const SIZE& line = sizeDefault);
  CSize GetTotalSize() const { return CSize(total_.cx, total_.cy); }
  // The client area's top-left corner in the picture.
  CPoint GetScrollPosition() const { return position_; }
  // Kept within what the total size leaves beyond the client area.
  void ScrollToPosition(POINT point);
  void OnPrepareDC(CDC* dc) override;
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void ClampPosition();
  SIZE total_;
  CPoint position_;
};

class CFormView : public CScrollView {
 public:
  explicit CFormView(UINT template_id) : template_id_(template_id) {}
  // A child window with the template's controls, from the current source
  // of resources; the scroll sizes become the template's size. FALSE when
  // the template or one of its controls cannot be made.
  virtual BOOL Create(const char* class_name, const char* window_name, DWORD style, const RECT& rect,
                      CWnd* parent, UINT id, void* context = nullptr);
  void OnDraw(CDC* dc) override { (void)dc; }
  UINT template_id() const { return template_id_; }

 private:
  using CWnd::Create;
  UINT template_id_;
};
