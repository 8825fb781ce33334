/*
 * Maps a sub-range of a numeric interval to two thumbs and a bar, and turns mouse and arrow-key
 * input back into values. The values are the state that counts; pixels are worked out afresh by
 * Pixel from the geometry that Measure stores, so Measure has to run before any hit test, drawing
 * or key step. A press picks the part and the grab offset, moves while dragging_ is set change
 * left_ and right_, and Notify tells the parent, which then reads the new values through the
 * accessors. Setting the range or position from code notifies only when a value had to be clamped.
 */
#include "range_slider.h"

#include <mutex>

#include "gdi/mem_dc.h"
#include "input.h"
#include "messages.h"
#include "pointer_input.h"

namespace stimuli {
namespace {

const char kSliderClass[] = "MFCRangeSlider";
// A thumb dragged alone never shows more ticks than this.
const double kMostTicks = 8192;

}  // namespace

// The number is assigned by Windows at run time, the same for every caller using this string, so a
// receiver compares it with an if and can't use it as a case label.
UINT RangeChangedMessage() {
  static const UINT message =
      RegisterWindowMessage("RANGE_CHANGED{2E7439A4-12DB-42a2-BB95-3462B3EC39CE}CRangeSlider");
  return message;
}

CRangeSlider::CRangeSlider() {
  static std::once_flag once;
  std::call_once(once, [] {
    uilayer::WindowClass c;
    c.name = kSliderClass;
    // The redraw styles repaint the whole slider on a resize, since thumb width and track length
    // both follow the client size.
    c.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    uilayer::RegisterWindowClass(c);
  });
}

BOOL CRangeSlider::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(kSliderClass, "", style, rect, parent, id);
}

// The bounds may come in either order: SetRange(100, 0) gives 0 to 100.
void CRangeSlider::SetRange(double a, double b) {
  min_ = a < b ? a : b;
  max_ = a < b ? b : a;
  ClampToRange();
  Invalidate();
}

void CRangeSlider::SetPosition(double a, double b) {
  left_ = a;
  right_ = b;
  ClampToRange();
  Invalidate();
}

// The codes add up, so a position sticking out at both ends sends one message with 1 + 2 = 3.
void CRangeSlider::ClampToRange() {
  int code = 0;
  if (left_ < min_) {
    left_ = min_;
    code = 1;
  }
  if (right_ > max_) {
    right_ = max_;
    code += 2;
  }
  if (code) Notify(code);
}

// On the window's own thread the parent handles the change at once. A clamp
// can also come from the simulation thread (following the clock), which
// holds the simulator's lock that the parent's handler takes: waiting there
// for the window's thread would never end, so the change is queued instead.
void CRangeSlider::Notify(int code) {
  if (HWND parent = ::GetParent(m_hWnd))
    ::SendNotifyMessage(parent, RangeChangedMessage(), static_cast<WPARAM>(code), 0);
}

// The track leaves out one thumb width for each thumb. A client area of 200 by 20 gives w_ = 15
// and c_ = 200 - 30 = 170.
void CRangeSlider::Measure() {
  CRect client;
  GetClientRect(&client);
  w_ = (3 * client.Height()) / 4;
  c_ = client.Width() - 2 * w_;
}

// Gives the left thumb's left edge; the right thumb is drawn w_ further on, so equal values put
// the thumbs side by side. With c_ = 170 and a range of 0 to 1000, 250 gives 42.5 + 0.5 = 43. An
// empty range would divide by zero, hence the early return.
int CRangeSlider::Pixel(double value) const {
  if (max_ == min_) return 0;
  return static_cast<int>(c_ * (value - min_) / (max_ - min_) + 0.5);
}

LRESULT CRangeSlider::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_LBUTTONDOWN:
      ButtonDown(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      return 0;
    case WM_MOUSEMOVE:
      if (dragging_) MouseMove(GET_X_LPARAM(lparam));
      return 0;
    case WM_LBUTTONUP:
      dragging_ = false;
      if (GetCapture() == m_hWnd) ReleaseCapture();
      Invalidate();
      return 0;
    case WM_GETDLGCODE:
      // Without this answer a dialog's keyboard handling would use the arrows to move the focus,
      // and KeyDown would not see them.
      return DLGC_WANTARROWS;
    case WM_KEYDOWN:
      KeyDown(static_cast<int>(wparam));
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Invalidate();
      return 0;
    default:
      return CWnd::WindowProc(message, wparam, lparam);
  }
}

void CRangeSlider::Paint() {
  CPaintDC paint(this);
  CMemDC dc(&paint);
  Measure();
  CRect client;
  GetClientRect(&client);
  int H = client.Height();
  CRect clip;
  dc.GetClipBox(&clip);
  CBrush grey;
  grey.CreateStockObject(GRAY_BRUSH);
  CBrush black(RGB(0, 0, 0));
  dc.FillRect(&clip, &grey);
  dc.FrameRect(&clip, &black);

  int pl = Pixel(left_), pr = Pixel(right_);
  CRect thumbs[2] = {CRect(pl, 0, pl + w_, H), CRect(pr + w_, 0, pr + 2 * w_, H)};
  for (int t = 0; t < 2; ++t) {
    CBrush face(GetSysColor(COLOR_BTNFACE));
    dc.FillRect(&thumbs[t], &face);
    dc.FrameRect(&thumbs[t], &black);
    // The thumb being dragged stays flat; a raised edge marks the other one.
    if (!(dragging_ && part_ == t)) {
      CRect inner = thumbs[t];
      inner.DeflateRect(1, 1);
      dc.Draw3dRect(&inner, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    }
  }
  // The triangles point into the range.
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* old_pen = dc.SelectObject(&pen);
  auto triangle = [&](int base, int tip) {
    int step = tip > base ? 1 : -1;
    for (int x = base; x != tip + step; x += step) {
      // Each column of the triangle narrows toward its tip.
      double share = tip == base ? 1.0 : 1.0 - static_cast<double>(x - base) / (tip - base);
      // With H = 20 the half height runs from 3 at the base to 0 at the tip. LineTo leaves out its
      // end point, hence the + 1 below, which still draws one pixel at the tip.
      int half = static_cast<int>((H / 3) * share / 2 + 0.5);
      dc.MoveTo(x, H / 2 - half);
      dc.LineTo(x, H / 2 + half + 1);
    }
  };
  triangle(pl + w_ / 3, pl + 2 * w_ / 3);
  triangle(pr + w_ + 2 * w_ / 3, pr + w_ + w_ / 3);
  dc.SelectObject(old_pen);

  CRect bar(pl + w_ + 1, 1, pr + w_, H - 1);
  if (!bar.IsRectEmpty()) dc.FillSolidRect(&bar, RGB(255, 255, 255));
  if (GetFocus() == m_hWnd) {
    CRect focus = bar;
    focus.DeflateRect(3, 3);
    dc.DrawFocusRect(&focus);
  }
}

void CRangeSlider::ButtonDown(int x, int y) {
  (void)y;
  SetFocus(m_hWnd);
  Invalidate();
  Measure();
  int pl = Pixel(left_), pr = Pixel(right_);
  if (x >= pl && x < pl + w_) {
    part_ = kLeftThumb;
    // Keeps the distance from the thumb's centre to the cursor, so the first move doesn't make the
    // part jump.
    offset_ = x - (pl + w_ / 2);
  } else if (x >= pr + w_ && x < pr + 2 * w_) {
    part_ = kRightThumb;
    offset_ = x - (pr + (3 * w_) / 2);
  } else if (x >= pl + w_ && x < pr + w_) {
    part_ = kBar;
    offset_ = x - (pl + pr + 2 * w_) / 2;
  } else {
    return;
  }
  dragging_ = true;
  // Capture keeps the moves and the button release coming when the cursor leaves the slider.
  SetCapture(m_hWnd);
}

void CRangeSlider::MouseMove(int point_x) {
  // A window no wider than its two thumbs has no track to divide by.
  if (c_ <= 0) return;
  double x = point_x - offset_;
  double span = max_ - min_;
  int code = 0;
  switch (part_) {
    case kLeftThumb: {
      double before = left_;
      left_ = min_ + (x - w_ / 2) / c_ * span;
      if (left_ >= right_) left_ = right_;
      if (left_ <= min_) left_ = min_;
      // The dragged thumb gives way, not the other: with right_ at 10000, a pointer value of 500
      // becomes 10000 - 8192 = 1808.
      if (left_ + kMostTicks < right_) left_ = right_ - kMostTicks;
      code = left_ != before ? 1 : 0;
      break;
    }
    case kRightThumb: {
      double before = right_;
      right_ = min_ + (x - (3 * w_) / 2) / c_ * span;
      if (right_ <= left_) right_ = left_;
      if (right_ >= max_) right_ = max_;
      if (right_ - kMostTicks > left_) right_ = left_ + kMostTicks;
      code = right_ != before ? 2 : 0;
      break;
    }
    case kBar: {
      // The bar is dragged by its midpoint m; the width d is kept, also when an end stops the
      // move.
      double m = min_ + (x - w_) / c_ * span, d = right_ - left_;
      left_ = m - d / 2;
      right_ = m + d / 2;
      if (left_ <= min_) {
        left_ = min_;
        right_ = min_ + d;
      }
      if (right_ >= max_) {
        right_ = max_;
        left_ = max_ - d;
      }
      code = 3;
      break;
    }
  }
  // The view is never left empty: it grows by one tick, and at the upper end the range grows with
  // it so that right_ still fits.
  if (right_ == left_) {
    if (max_ == min_ || right_ == max_) max_ += 1;
    right_ += 1;
  }
  Notify(code);
  Invalidate();
}

void CRangeSlider::KeyDown(int key) {
  if (key != VK_LEFT && key != VK_RIGHT) return;
  if (GetKeyState(VK_CONTROL) < 0) return;
  bool shift = GetKeyState(VK_SHIFT) < 0;
  Measure();
  // One key press moves by one pixel's worth of value. With a range of 0 to 1000 and c_ = 200, d
  // is 5, so left_ = 250 is pixel 50 and the right arrow makes it 255.
  double d = c_ > 0 ? (max_ - min_) / c_ : 0;
  if (d != 0) {
    long pl = static_cast<long>((left_ - min_) / d + 0.5), pr = static_cast<long>((right_ - min_) / d + 0.5);
    int delta = key == VK_LEFT ? -1 : 1;
    if (!shift) pl += delta;
    pr += delta;
    // A step past either end is dropped whole, so the width stays as it was.
    if (pl >= 0 && pr <= c_) {
      left_ = min_ + pl * d;
      right_ = min_ + pr * d;
    }
  }
  Notify(shift ? 2 : 3);
  Invalidate();
}

}  // namespace stimuli
