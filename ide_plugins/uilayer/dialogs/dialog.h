// Modal dialogs driven by scripts. DoModal builds the controls from the
// dialog template, runs OnInitDialog, then the test's script (select, type,
// check, click, OK, Cancel); OK runs UpdateData(TRUE), and a data-exchange
// failure logs its message and returns to the script with the dialog open.
#pragma once

#include <stdexcept>

#include "controls/controls.h"
#include "cstring.h"
#include "dialogs/ui_script.h"
#include "window.h"

class CDialog;

// The state of one data exchange between a dialog's controls and members.
class CDataExchange {
 public:
  CDataExchange(CDialog* dialog, BOOL save) : m_bSaveAndValidate(save), m_pDlgWnd(dialog) {}
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
  // Logs the message as a message box and ends the exchange.
  [[noreturn]] void Fail(const std::string& message);

  BOOL m_bSaveAndValidate;
  CDialog* m_pDlgWnd;
  int m_idLastControl = 0;
};

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT template_id = 0, CWnd* parent = nullptr) : template_id_(template_id), parent_(parent) {}
  virtual int DoModal();
  void EndDialog(int result);
  BOOL UpdateData(BOOL save = TRUE);
  BOOL IsEnded() const { return ended_; }

  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(CDataExchange* dx) { (void)dx; }
  virtual void OnOK();
  virtual void OnCancel() { EndDialog(IDCANCEL); }

  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 protected:
  // Makes the window and its controls from the template; a page is made as
  // a hidden child of its sheet.
  bool CreateFromTemplate(CWnd* parent, bool as_child);
  void RunStep(const uilayer::DialogStep& step);

  UINT template_id_;
  CWnd* parent_;

 private:
  friend class CPropertySheet;
  bool ended_ = false;
  int result_ = IDCANCEL;
};

namespace uilayer {
struct DialogResource;
// Makes a template's controls as children of the window, in dialog units;
// false (with a log line) when a control's class is not registered.
bool CreateTemplateControls(HWND window, const DialogResource& dialog);
}  // namespace uilayer

// Dialog units to pixels, for the layer's fixed font.
int DialogUnitsX(int units);
int DialogUnitsY(int units);

// Data exchange: values between controls and members, then validation.
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_Radio(CDataExchange* dx, int id, int& index);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT min, UINT max);
void DDV_MinMaxInt(CDataExchange* dx, int value, int min, int max);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int count);
