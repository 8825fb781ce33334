#include "gdi/mem_dc.h"

// The layer has no printer, so every target gets the off-screen bitmap.
CMemDC::CMemDC(CDC* target) : target_(target) {
  target_->GetClipBox(&rect_);
  CreateCompatibleDC(target_);
  bitmap_.CreateCompatibleBitmap(target_, rect_.Width(), rect_.Height());
  old_bitmap_ = SelectObject(&bitmap_);
  SetWindowOrg(rect_.left, rect_.top);
  FillSolidRect(&rect_, target_->GetBkColor());
}

CMemDC::~CMemDC() {
  target_->BitBlt(rect_.left, rect_.top, rect_.Width(), rect_.Height(), this, rect_.left, rect_.top, SRCCOPY);
  SelectObject(old_bitmap_);
}
