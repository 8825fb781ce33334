// A property sheet without an Apply button: the plug-ins write their
// settings once, on OK.
#pragma once

#include "dialogs/property_sheet.h"

class CNoApplyPropertySheet : public CPropertySheet {
 public:
  CNoApplyPropertySheet(const char* caption, CWnd* parent = nullptr, UINT select_page = 0)
      : CPropertySheet(caption, parent, select_page) {
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
  }
  ~CNoApplyPropertySheet() override = default;
};
