// There is no user: a test queues the scripts that modal dialogs run and the
// answers that message boxes and the common dialogs give, and reads back a
// log of what was shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "types.h"

enum : UINT { MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4, MB_ICONERROR = 0x10,
              MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30, MB_ICONINFORMATION = 0x40 };

namespace uilayer {

// One step of a dialog script.
struct DialogStep {
  enum Kind { Select, SelectIndex, Type, Check, Click, Ok, Cancel, Page } kind;
  int control = 0;
  std::string text;
  int value = 0;  // SelectIndex: the index; Check: the check state; Page: the page
};

DialogStep SelectStep(int control, const std::string& text);
DialogStep SelectIndexStep(int control, int index);
DialogStep TypeStep(int control, const std::string& text);
DialogStep CheckStep(int control, int check);
DialogStep ClickStep(int control);
DialogStep OkStep();
DialogStep CancelStep();
// Property sheets: make the page of that index active.
DialogStep PageStep(int index);

// Each modal dialog takes the next queued script; one without a script, or
// whose script ends with the dialog still open, is cancelled.
void QueueDialogScript(const std::vector<DialogStep>& script);
bool NextDialogScript(std::vector<DialogStep>* script);

// Answers for message boxes and the common dialogs, in order; without one a
// message box answers IDOK (IDYES for a yes/no question) and a file, colour
// or folder dialog is cancelled.
void QueueAnswer(int answer, const std::string& text = std::string());
bool NextAnswer(int* answer, std::string* text);

// A host that shows the windows to a person takes over where no script or
// answer is queued: a modal dialog runs the host's message loop until it has
// ended, and a file, colour or folder dialog asks the host for its line of
// text (a path, RRGGBB), `initial` being the text it starts from. Both are
// unset by default, and setting an empty function unsets them.
using ModalLoop = std::function<void(const std::function<bool()>& ended)>;
using TextQuestion = std::function<bool(const std::string& title, const std::string& initial, std::string* text)>;
void SetModalLoop(ModalLoop loop);
void SetTextQuestion(TextQuestion ask);
// False when no host loop is set; else runs it until `ended` is true.
bool RunModalLoop(const std::function<bool()>& ended);
// The queued answer first; without one the host's question, else cancelled.
bool AnswerText(const std::string& title, const std::string& initial, std::string* text);

void LogUi(const std::string& line);
std::vector<std::string> UiLog();
void ClearUiLog();
void ClearUiScripts();

}  // namespace uilayer

int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT help_id = 0);
int AfxMessageBox(UINT string_id, UINT type = MB_OK, UINT help_id = 0);
