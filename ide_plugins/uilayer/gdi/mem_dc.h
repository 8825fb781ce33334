// An off-screen drawing context: everything drawn through it lands in a
// bitmap of the target's clip box, which goes to the target in one block
// transfer when the context is destroyed, so a repaint never shows half a
// picture.
#pragma once

#include "gdi/canvas.h"

class CMemDC : public CDC {
 public:
  explicit CMemDC(CDC* target);
  ~CMemDC() override;
  CMemDC(const CMemDC&) = delete;
  CMemDC& operator=(const CMemDC&) = delete;

  CMemDC* operator->() { return this; }
  operator CMemDC*() { return this; }

 private:
  CDC* target_;
  CBitmap bitmap_;
  CBitmap* old_bitmap_ = nullptr;
  CRect rect_;
};
