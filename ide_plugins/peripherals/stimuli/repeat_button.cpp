/*
 * Handles the mouse, timer and paint messages itself in place of the base button, so that a held
 * button sends its click again and again. Press posts the first command and starts a long timer;
 * the first Tick swaps it for a short one, and each further Tick posts again. Release, or a Tick
 * that finds the cursor off the button, stops the timer. state_ and timer_ carry this sequence,
 * and DrawItem reads state_ for the colour.
 */
#include "repeat_button.h"

#include "gdi/canvas.h"
#include "input.h"
#include "messages.h"
#include "pointer_input.h"
#include "timers.h"

namespace stimuli {

BOOL CRepeatButton::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  // The button type is a number in the low style bits, not a set of flags, so the old type must be
  // cleared before the new one goes in.
  return CButton::Create(text, (style & ~BS_TYPEMASK) | BS_OWNERDRAW, rect, parent, id);
}

LRESULT CRepeatButton::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    // A quick second press arrives as a double click and has to count as a press too.
    case WM_LBUTTONDBLCLK:
      Press();
      return 0;
    case WM_LBUTTONUP:
      Release();
      return 0;
    case WM_TIMER:
      Tick();
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    default:
      return CButton::WindowProc(message, wparam, lparam);
  }
}

// Posted, so the mouse or timer handler returns before the parent acts on the click.
void CRepeatButton::PostCommand() {
  ::PostMessage(::GetParent(window_), WM_COMMAND, MAKELONG(static_cast<WORD>(id_), BN_CLICKED),
                reinterpret_cast<LPARAM>(window_));
}

void CRepeatButton::StopTimer() {
  if (timer_) KillTimer(timer_);
  timer_ = 0;
}

void CRepeatButton::Press() {
  id_ = GetDlgCtrlID();
  window_ = m_hWnd;
  SetCapture(m_hWnd);
  PostCommand();
  int delay = 0;
  SystemParametersInfo(SPI_GETKEYBOARDDELAY, 0, &delay, 0);
  StopTimer();
  // The system setting runs from 0 to 3, giving 750 to 3000 milliseconds.
  timer_ = SetTimer(kFirstTimer, static_cast<UINT>((delay + 1) * 750));
  state_ = 1;
  pressed_ = true;
  Invalidate();
}

void CRepeatButton::Tick() {
  // A timer message already queued can still arrive after KillTimer; it is dropped here.
  if (!timer_) return;
  DWORD pos = GetMessagePos();
  // The coordinates are signed: a monitor left of or above the primary one gives negative values,
  // which the short casts keep.
  POINT cursor{static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos))};
  ScreenToClient(m_hWnd, &cursor);
  CRect client;
  GetClientRect(&client);
  // Leaving the button ends the repeat for good; coming back with the button still down doesn't
  // restart it, as only Press sets a timer.
  if (!client.PtInRect(cursor)) {
    StopTimer();
    state_ = 0;
    pressed_ = false;
    Invalidate();
    return;
  }
  if (state_ == 1) {
    DWORD speed = 0;
    SystemParametersInfo(SPI_GETKEYBOARDSPEED, 0, &speed, 0);
    StopTimer();
    // The speed setting runs from 0 to 31, giving 400 down to 400 - 12 * 31 = 28 milliseconds.
    timer_ = SetTimer(kRepeatTimer, static_cast<UINT>(400 - 12 * static_cast<int>(speed)));
    state_ = 2;
    Invalidate();
  }
  // Also reached by the tick that has just switched to state 2, so the first repeat comes without
  // waiting another interval.
  if (state_ == 2) PostCommand();
}

// Sends no command, since the press has already sent it.
void CRepeatButton::Release() {
  if (GetCapture() == m_hWnd) ReleaseCapture();
  if (timer_) {
    StopTimer();
    state_ = 0;
    Invalidate();
  }
  pressed_ = false;
  Invalidate();
}

// Fills in the draw request that a parent would normally get for an owner-drawn button and draws
// it here, so the parent needs no drawing code.
void CRepeatButton::Paint() {
  CPaintDC dc(this);
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_BUTTON;
  item.CtlID = static_cast<UINT>(GetDlgCtrlID());
  item.itemAction = ODA_DRAWENTIRE;
  item.itemState = (IsWindowEnabled() ? 0u : static_cast<UINT>(ODS_DISABLED)) |
                   (pressed_ ? static_cast<UINT>(ODS_SELECTED) : 0u);
  item.hwndItem = m_hWnd;
  item.hDC = dc.GetSafeHdc();
  GetClientRect(&item.rcItem);
  DrawItem(&item);
}

void CRepeatButton::DrawItem(const DRAWITEMSTRUCT* item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  bool selected = (item->itemState & ODS_SELECTED) != 0;
  CRect rect = item->rcItem;
  dc->DrawFrameControl(&rect, DFC_BUTTON, DFCS_BUTTONPUSH | (selected ? DFCS_PUSHED : 0u));
  CRect face = rect;
  face.DeflateRect(2, 2);
  if (state_ == 2) dc->FillSolidRect(&face, RGB(255, 255, 0));
  CString text;
  GetWindowText(text);
  if (item->itemState & ODS_DISABLED) {
    CSize size = dc->GetTextExtent(text);
    CPoint at(face.left + (face.Width() - size.cx) / 2 + (selected ? 1 : 0),
              face.top + (face.Height() - size.cy) / 2 + (selected ? 1 : 0));
    dc->DrawState(at, size, text.GetString(), DST_TEXT | DSS_DISABLED, TRUE, 0, nullptr);
  } else {
    dc->SetBkMode(TRANSPARENT);
    dc->DrawText(text, &face, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

}  // namespace stimuli
