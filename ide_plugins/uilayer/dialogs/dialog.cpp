/*
 * Runs dialogs created from templates and moves values between their controls and variables.
 * DoModal creates the window, calls OnInitDialog and then replays a script or lets a host's modal
 * loop run, until EndDialog sets ended_ and result_. UpdateData calls DoDataExchange, where the
 * DDX_ functions copy in the direction given by m_bSaveAndValidate and the DDV_ functions check
 * values. A failed check shows a message and throws ExchangeFailed, which UpdateData turns into
 * FALSE, so OnOK leaves the dialog open.
 */
#include "dialog.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#include "messages.h"
#include "module.h"

namespace {

// Thrown through DoDataExchange to UpdateData, never further.
struct ExchangeFailed {};

// The class name Windows itself gives dialog boxes, used when a template names no class.
const char kDialogClass[] = "#32770";

void RegisterDialogClass() {
  static std::once_flag once;
  std::call_once(once, [] { uilayer::RegisterWindowClass({kDialogClass, nullptr, 0}); });
}

}  // namespace

// A horizontal unit is a quarter of a 6-pixel character width, a vertical one an eighth of a
// 13-pixel height. Multiplying first keeps the fraction until the end: 50 units across give 75
// pixels, 14 down give 22.
int DialogUnitsX(int units) { return units * 6 / 4; }
int DialogUnitsY(int units) { return units * 13 / 8; }

HWND CDataExchange::PrepareCtrl(int id) {
  // Remembered for DDV_MaxChars, which limits the control prepared last.
  m_idLastControl = id;
  HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
  if (!control) Fail("no control " + std::to_string(id) + " in the dialog");
  return control;
}

// Does not return: the exception unwinds DoDataExchange, so callers use their control or value
// afterwards without another test. Call it only inside an exchange started by UpdateData, which
// catches it.
void CDataExchange::Fail(const std::string& message) {
  AfxMessageBox(message.c_str(), MB_ICONWARNING);
  throw ExchangeFailed();
}

bool CDialog::CreateFromTemplate(CWnd* parent, bool as_child) {
  RegisterDialogClass();
  uilayer::RegisterStandardControls();
  const uilayer::DialogResource* t = template_id_ ? uilayer::FindDialogResource(template_id_) : nullptr;
  if (template_id_ && !t) {
    uilayer::LogUi("dialog " + std::to_string(template_id_) + ": no template");
    return false;
  }
  RECT rc;
  if (t) {
    // A child dialog starts at its parent's origin and takes only its size from the template.
    rc.left = as_child ? 0 : DialogUnitsX(t->x);
    rc.top = as_child ? 0 : DialogUnitsY(t->y);
    rc.right = rc.left + DialogUnitsX(t->cx);
    rc.bottom = rc.top + DialogUnitsY(t->cy);
  }
  const char* cls = t && t->class_name && *t->class_name ? t->class_name : kDialogClass;
  DWORD style = t ? t->style : 0;
  // A child loses its frame and is created hidden, for its owner to show; a modal dialog is
  // visible at once.
  style = as_child ? ((style & ~(WS_POPUP | WS_CAPTION | WS_VISIBLE)) | WS_CHILD) : (style | WS_VISIBLE);
  if (!CreateEx(0, cls, t ? t->caption : "", style, rc, parent, 0)) return false;
  if (t && !uilayer::CreateTemplateControls(m_hWnd, *t)) {
    DestroyWindow();
    return false;
  }
  return true;
}

// Stops at the first control that cannot be created. Those made before it stay in the window, so
// the caller has to destroy the window on false.
bool uilayer::CreateTemplateControls(HWND window, const DialogResource& t) {
  RegisterStandardControls();
  for (size_t i = 0; i < t.item_count; ++i) {
    const DialogItemResource& item = t.items[i];
    HWND control = CreateWindowEx(0, item.class_name, item.text, item.style, DialogUnitsX(item.x),
                                  DialogUnitsY(item.y), DialogUnitsX(item.cx), DialogUnitsY(item.cy), window,
                                  item.id);
    if (!control) {
      LogUi("dialog " + std::to_string(t.id) + ": control class '" + item.class_name + "' is not registered");
      return false;
    }
  }
  return true;
}

int CDialog::DoModal() {
  if (!CreateFromTemplate(parent_, false)) return -1;
  // Reset before OnInitDialog, so that a call to EndDialog from there is kept.
  ended_ = false;
  result_ = IDCANCEL;
  uilayer::LogUi("dialog: " + WindowText(m_hWnd));
  OnInitDialog();
  std::vector<uilayer::DialogStep> script;
  bool scripted = uilayer::NextDialogScript(&script);
  HWND self = m_hWnd;
  // Without a script a host may run the dialog. If no host does, the empty script falls through to
  // the cancel below.
  if (!scripted && uilayer::RunModalLoop([&] { return ended_ || !::IsWindow(self); })) {
    // The window was destroyed during the loop, so there is nothing left to close.
    if (!::IsWindow(self)) return result_;
  }
  // Steps after the one that ends the dialog are dropped. Pumping in between lets messages posted
  // by one step take effect before the next.
  for (size_t i = 0; i < script.size() && !ended_; ++i) {
    RunStep(script[i]);
    uilayer::PumpUntilIdle();
  }
  if (!ended_) {
    uilayer::LogUi("dialog: the script ended with the dialog open");
    OnCancel();
  }
  // Copied first, so nothing that runs during DestroyWindow can alter the returned value.
  int result = result_;
  DestroyWindow();
  return result;
}

// A step with control 0 addresses the dialog itself. A step for a missing control is logged and
// skipped, and the script goes on.
void CDialog::RunStep(const uilayer::DialogStep& step) {
  HWND control = step.control ? ::GetDlgItem(m_hWnd, step.control) : nullptr;
  if (step.control && !control) {
    uilayer::LogUi("dialog: no control " + std::to_string(step.control));
    return;
  }
  switch (step.kind) {
    case uilayer::DialogStep::Select:
      // The -1 starts the search at the top of the list. Selecting by message does not notify the
      // parent, so CBN_SELCHANGE is sent by hand, as if a person had picked the item.
      if (::SendMessage(control, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(step.text.c_str())) ==
          CB_ERR)
        uilayer::LogUi("dialog: no item '" + step.text + "' in control " + std::to_string(step.control));
      else
        ::SendMessage(m_hWnd, WM_COMMAND, MAKELONG(static_cast<WORD>(step.control), CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(control));
      break;
    case uilayer::DialogStep::SelectIndex:
      ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(step.value));
      ::SendMessage(m_hWnd, WM_COMMAND, MAKELONG(static_cast<WORD>(step.control), CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(control));
      break;
    case uilayer::DialogStep::Type:
      ::SendMessage(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(step.text.c_str()));
      break;
    case uilayer::DialogStep::Check:
      ::SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(step.value));
      break;
    // The button handles the click itself, so the dialog hears of it the same way as from a mouse.
    case uilayer::DialogStep::Click:
      ::SendMessage(control, BM_CLICK);
      break;
    case uilayer::DialogStep::Ok:
      OnOK();
      break;
    case uilayer::DialogStep::Cancel:
      OnCancel();
      break;
    case uilayer::DialogStep::Page:
      uilayer::LogUi("dialog: no pages");
      break;
  }
}

// Only records the result; DoModal sees ended_ and destroys the window later, so handlers can call
// this while the window is still in use.
void CDialog::EndDialog(int result) {
  ended_ = true;
  result_ = result;
}

// FALSE means the exchange stopped midway: variables saved before the failing control already hold
// their new values.
BOOL CDialog::UpdateData(BOOL save) {
  CDataExchange dx(this, save);
  try {
    DoDataExchange(&dx);
  } catch (const ExchangeFailed&) {
    return FALSE;
  }
  return TRUE;
}

// Fills the controls from the variables; an override that leaves out this call starts with the
// template's texts.
BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  // IDOK and IDCANCEL are handled here and do not reach CWnd. BN_CLICKED is 0, so a command sent
  // with a zero high word is treated like a button click.
  if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) {
    if (LOWORD(wparam) == IDOK) {
      OnOK();
      return 0;
    }
    if (LOWORD(wparam) == IDCANCEL) {
      OnCancel();
      return 0;
    }
  }
  return CWnd::WindowProc(message, wparam, lparam);
}

// ---- Data exchange ---------------------------------------------------------

namespace {

std::string ControlText(HWND control) { return WindowText(control); }

void SetControlText(HWND control, const std::string& text) {
  ::SendMessage(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// A whole signed decimal, blanks around it allowed.
bool ParseLong(const std::string& text, long long* value) {
  const char* p = text.c_str();
  while (*p == ' ' || *p == '\t') ++p;
  if (!*p) return false;
  // strtoll sets errno on overflow but does not clear it, so an older error would otherwise reject
  // a good number.
  errno = 0;
  char* end = nullptr;
  long long v = strtoll(p, &end, 10);
  if (errno || end == p) return false;
  while (*end == ' ' || *end == '\t') ++end;
  // Text left after the number makes it invalid: " 42 " gives 42, while "42x" and "4 2" fail.
  if (*end) return false;
  *value = v;
  return true;
}

}  // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate)
    value = ControlText(control);
  else
    SetControlText(control, value.str());
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    SetControlText(control, std::to_string(value));
    return;
  }
  long long v;
  // Parsing in 64 bits lets 3000000000 be refused instead of wrapping. When parsing fails v is
  // unset, but Fail throws before it is used.
  if (!ParseLong(ControlText(control), &v) || v < INT32_MIN || v > INT32_MAX) dx->Fail("Please enter an integer.");
  value = static_cast<int>(v);
}

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    SetControlText(control, std::to_string(value));
    return;
  }
  long long v;
  // Reading a signed number first is what catches "-1"; zero is accepted.
  if (!ParseLong(ControlText(control), &v) || v < 0 || v > UINT32_MAX) dx->Fail("Please enter a positive integer.");
  value = static_cast<UINT>(v);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    value = ControlText(control);
    return;
  }
  // A list shows only its items; a drop-down takes the text as it is.
  if (::SendMessage(control, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString())) ==
      CB_ERR)
    SetControlText(control, value.str());
}

// With nothing selected the index is CB_ERR, which is -1, and loading -1 clears the selection.
void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate)
    index = static_cast<int>(::SendMessage(control, CB_GETCURSEL));
  else
    ::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(index));
}

// The id names the group's first button, and index counts radio buttons from there in child order.
// With A, B and C in the group and B checked, index becomes 1; other controls in between are not
// counted.
void DDX_Radio(CDataExchange* dx, int id, int& index) {
  HWND first = dx->PrepareCtrl(id);
  std::vector<HWND> siblings = uilayer::ChildWindows(GetParent(first));
  size_t at = 0;
  while (at < siblings.size() && siblings[at] != first) ++at;
  std::vector<HWND> group;
  for (size_t i = at; i < siblings.size(); ++i) {
    // The first button usually carries WS_GROUP itself, so only a later one ends the group.
    if (i > at && (GetWindowStyle(siblings[i]) & WS_GROUP)) break;
    DWORD type = GetWindowStyle(siblings[i]) & BS_TYPEMASK;
    if (WindowClassName(siblings[i]) == "Button" && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON))
      group.push_back(siblings[i]);
  }
  if (dx->m_bSaveAndValidate) {
    // Stays -1 when no button is checked; loading -1 unchecks the whole group.
    index = -1;
    for (size_t i = 0; i < group.size(); ++i)
      if (::SendMessage(group[i], BM_GETCHECK) == BST_CHECKED) index = static_cast<int>(i);
  } else {
    for (size_t i = 0; i < group.size(); ++i)
      ::SendMessage(group[i], BM_SETCHECK, static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED);
  }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate)
    value = static_cast<int>(::SendMessage(control, BM_GETCHECK));
  else
    ::SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(value));
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // Exchanges run repeatedly, so a control attached by an earlier one is left alone.
  if (control.m_hWnd) return;
  HWND handle = dx->PrepareCtrl(id);
  if (!control.Attach(handle)) dx->Fail("control " + std::to_string(id) + " already has a window object");
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT min, UINT max) {
  // Both limits are allowed values. Nothing is checked while loading, so a dialog can open with a
  // value outside the range.
  if (!dx->m_bSaveAndValidate || (value >= min && value <= max)) return;
  dx->Fail("Please enter an integer between " + std::to_string(min) + " and " + std::to_string(max) + ".");
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int min, int max) {
  if (!dx->m_bSaveAndValidate || (value >= min && value <= max)) return;
  dx->Fail("Please enter an integer between " + std::to_string(min) + " and " + std::to_string(max) + ".");
}

// While loading it limits typing in the control prepared last, so it must directly follow the DDX_
// call for the same value. While saving it checks the length, which also covers text that was not
// typed.
void DDV_MaxChars(CDataExchange* dx, const CString& value, int count) {
  if (!dx->m_bSaveAndValidate) {
    if (HWND control = ::GetDlgItem(dx->m_pDlgWnd->m_hWnd, dx->m_idLastControl))
      ::SendMessage(control, EM_LIMITTEXT, static_cast<WPARAM>(count));
    return;
  }
  if (value.GetLength() > count) dx->Fail("Enter no more than " + std::to_string(count) + " characters.");
}
