// The frame control a plug-in puts into the IDE's window: a static control
// that keeps the view it frames at its own size. The LCD's frame passes a
// size change on to default processing and answers mouse activation with
// "activate"; the signal generator's does neither.
#pragma once

#include "controls/controls.h"

class CStaticAutoSize : public CStatic {
 public:
  enum Variant { kLcd, kSignalGenerator };
  explicit CStaticAutoSize(Variant variant = kLcd) : variant_(variant) {}
  void SetView(CWnd* view) { view_ = view; }
  CWnd* view() const { return view_; }
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  Variant variant_;
  CWnd* view_ = nullptr;
};
