/*
 * Shows a set of pages one at a time inside a sheet window and runs the next queued script against
 * the active page. Page windows are made on first showing and kept until DoModal ends. A page is
 * validated when it is left or when OK is given, so at OK only the active one needs checking. The
 * sheet does not own its pages.
 */
#include "dialogs/property_sheet.h"

#include "messages.h"

CPropertyPage::CPropertyPage(UINT template_id, UINT caption_id) : CDialog(template_id) {
  if (caption_id) caption_.LoadString(caption_id);
}

CPropertySheet::CPropertySheet(const char* caption, CWnd* parent, UINT select_page)
    : caption_(caption), parent_(parent), active_(static_cast<int>(select_page)) {}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  // An index out of range gives null, which callers use as their validity test.
  return index >= 0 && index < GetPageCount() ? pages_[static_cast<size_t>(index)] : nullptr;
}

// Makes a page's window the first time it is shown, as the platform does.
bool CPropertySheet::ShowPage(int index) {
  CPropertyPage* page = GetPage(index);
  if (!page) return false;
  if (!page->m_hWnd) {
    if (!page->CreateFromTemplate(this, true)) return false;
    if (page->caption_.IsEmpty()) page->caption_ = WindowText(page->m_hWnd);
    page->shown_ = true;
    page->OnInitDialog();
  }
  // A page that refuses keeps its window and its shown mark, while active_ stays as it was.
  if (!page->OnSetActive()) return false;
  for (CPropertyPage* p : pages_)
    if (p->m_hWnd) p->ShowWindow(p == page ? SW_SHOW : SW_HIDE);
  active_ = index;
  return true;
}

BOOL CPropertySheet::SetActivePage(int index) {
  if (!GetPage(index)) return FALSE;
  // Before DoModal there are no windows, so the index is only noted as the starting page.
  if (!running_) {
    active_ = index;
    return TRUE;
  }
  if (index == active_) return TRUE;
  CPropertyPage* current = GetActivePage();
  // The current page must accept its values before another is shown; a refusal leaves it active.
  if (current && current->m_hWnd && !current->OnKillActive()) return FALSE;
  return ShowPage(index) ? TRUE : FALSE;
}

int CPropertySheet::DoModal() {
  if (pages_.empty()) return -1;
  RECT rc;
  rc.right = 400;
  rc.bottom = 300;
  if (!CreateEx(0, nullptr, caption_, WS_VISIBLE, rc, parent_, 0)) return -1;
  running_ = true;
  // Pages may have been shown in an earlier run, and the mark decides who hears of OK or Cancel.
  for (CPropertyPage* p : pages_) p->shown_ = false;
  if (!GetPage(active_)) active_ = 0;
  int result = -1;
  if (ShowPage(active_)) {
    OnInitDialog();
    uilayer::LogUi("property sheet: " + caption_.str());
    std::vector<uilayer::DialogStep> script;
    uilayer::NextDialogScript(&script);
    bool ended = false;
    for (size_t i = 0; i < script.size() && !ended; ++i) {
      const uilayer::DialogStep& step = script[i];
      if (step.kind == uilayer::DialogStep::Page) {
        if (!SetActivePage(step.value)) uilayer::LogUi("property sheet: page " + std::to_string(step.value) + " not shown");
      } else if (step.kind == uilayer::DialogStep::Ok) {
        if (GetActivePage()->OnKillActive()) {
          for (CPropertyPage* p : pages_)
            if (p->shown_) p->OnOK();
          result = IDOK;
          ended = true;
        }
      } else if (step.kind == uilayer::DialogStep::Cancel) {
        ended = true;
      } else {
        GetActivePage()->RunStep(step);
      }
      uilayer::PumpUntilIdle();
    }
    if (!ended) uilayer::LogUi("property sheet: the script ended with the sheet open");
  }
  if (result != IDOK) {
    for (CPropertyPage* p : pages_)
      if (p->shown_) p->OnCancel();
    // -1 survives only if the active page has no window; a cancelled or unfinished script becomes
    // IDCANCEL.
    result = result == -1 && GetActivePage() && GetActivePage()->m_hWnd ? IDCANCEL : result;
  }
  running_ = false;
  // Windows go only after OnOK or OnCancel, so those handlers can still read their controls.
  for (CPropertyPage* p : pages_)
    if (p->m_hWnd) p->DestroyWindow();
  DestroyWindow();
  return result;
}
