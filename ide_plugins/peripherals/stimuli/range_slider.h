// A horizontal slider with two thumbs choosing a sub-range [left, right] of
// [min, max]. Every change is sent to the parent as the registered range
// message with a code: 1 left changed, 2 right changed, 3 both.
#pragma once

#include "window.h"

namespace stimuli {

// The registered message the slider sends its parent.
UINT RangeChangedMessage();

class CRangeSlider : public CWnd {
 public:
  CRangeSlider();
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  void SetRange(double a, double b);
  void SetPosition(double a, double b);
  double min() const { return min_; }
  double max() const { return max_; }
  double left() const { return left_; }
  double right() const { return right_; }

  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  enum Part { kLeftThumb = 0, kRightThumb = 1, kBar = 2 };
  void ClampToRange();
  void Measure();
  int Pixel(double value) const;
  void Paint();
  void ButtonDown(int x, int y);
  void MouseMove(int x);
  void KeyDown(int key);
  void Notify(int code);

  double min_ = 0, max_ = 1, left_ = 0, right_ = 1;
  int w_ = 10;
  int c_ = 0;
  bool dragging_ = false;
  Part part_ = kLeftThumb;
  int offset_ = 0;
};

}  // namespace stimuli
