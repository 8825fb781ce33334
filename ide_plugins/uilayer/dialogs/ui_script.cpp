/*
 * Holds the queues of dialog scripts and answers, the log, and the two hooks a host may set.
 * Dialogs and message boxes take from the front of a queue, so entries are used in the order they
 * were added, once each. A hook is a fallback for when nothing is queued.
 */
#include "ui_script.h"

#include <deque>
#include <mutex>

#include "cstring.h"

namespace uilayer {
namespace {
// Guards all the state below. It is not recursive, so no function here may call another that locks
// while holding it.
std::mutex g_mutex;
std::deque<std::vector<DialogStep>> g_scripts;
std::deque<std::pair<int, std::string>> g_answers;
std::vector<std::string> g_log;
ModalLoop g_modal_loop;
TextQuestion g_text_question;
}  // namespace

void SetModalLoop(ModalLoop loop) {
  std::lock_guard<std::mutex> g(g_mutex);
  g_modal_loop = std::move(loop);
}

void SetTextQuestion(TextQuestion ask) {
  std::lock_guard<std::mutex> g(g_mutex);
  g_text_question = std::move(ask);
}

bool RunModalLoop(const std::function<bool()>& ended) {
  ModalLoop loop;
  {
    std::lock_guard<std::mutex> g(g_mutex);
    // The hook is copied under the lock and called outside it, because it may log or queue, which
    // would lock again and hang.
    loop = g_modal_loop;
  }
  if (!loop) return false;
  loop(ended);
  return true;
}

bool AnswerText(const std::string& title, const std::string& initial, std::string* text) {
  int answer = IDCANCEL;
  std::string t;
  if (NextAnswer(&answer, &t)) {
    // An answer other than IDOK counts as cancelled, and its text is dropped.
    if (answer != IDOK) return false;
    *text = t;
    return true;
  }
  TextQuestion ask;
  {
    std::lock_guard<std::mutex> g(g_mutex);
    ask = g_text_question;
  }
  // An unset hook is an empty function, which tests false, so the result is "cancelled".
  return ask && ask(title, initial, text);
}

DialogStep SelectStep(int control, const std::string& text) { return {DialogStep::Select, control, text, 0}; }
DialogStep SelectIndexStep(int control, int index) { return {DialogStep::SelectIndex, control, "", index}; }
DialogStep TypeStep(int control, const std::string& text) { return {DialogStep::Type, control, text, 0}; }
DialogStep CheckStep(int control, int check) { return {DialogStep::Check, control, "", check}; }
DialogStep ClickStep(int control) { return {DialogStep::Click, control, "", 0}; }
DialogStep OkStep() { return {DialogStep::Ok, 0, "", 0}; }
DialogStep CancelStep() { return {DialogStep::Cancel, 0, "", 0}; }
DialogStep PageStep(int index) { return {DialogStep::Page, 0, "", index}; }

void QueueDialogScript(const std::vector<DialogStep>& script) {
  std::lock_guard<std::mutex> g(g_mutex);
  g_scripts.push_back(script);
}

bool NextDialogScript(std::vector<DialogStep>* script) {
  std::lock_guard<std::mutex> g(g_mutex);
  if (g_scripts.empty()) return false;
  *script = g_scripts.front();
  g_scripts.pop_front();
  return true;
}

void QueueAnswer(int answer, const std::string& text) {
  std::lock_guard<std::mutex> g(g_mutex);
  g_answers.push_back({answer, text});
}

bool NextAnswer(int* answer, std::string* text) {
  std::lock_guard<std::mutex> g(g_mutex);
  if (g_answers.empty()) return false;
  *answer = g_answers.front().first;
  // Message boxes pass null here, as they have no use for the text.
  if (text) *text = g_answers.front().second;
  g_answers.pop_front();
  return true;
}

void LogUi(const std::string& line) {
  std::lock_guard<std::mutex> g(g_mutex);
  g_log.push_back(line);
}

std::vector<std::string> UiLog() {
  std::lock_guard<std::mutex> g(g_mutex);
  return g_log;
}

void ClearUiLog() {
  std::lock_guard<std::mutex> g(g_mutex);
  g_log.clear();
}

// The modal loop and the text question stay set; each is unset through its own setter.
void ClearUiScripts() {
  std::lock_guard<std::mutex> g(g_mutex);
  g_scripts.clear();
  g_answers.clear();
}

}  // namespace uilayer

int MessageBox(HWND, const char* text, const char* caption, UINT type) {
  uilayer::LogUi(std::string("message box: ") + (caption ? std::string(caption) + ": " : "") + (text ? text : ""));
  int answer;
  if (uilayer::NextAnswer(&answer, nullptr)) return answer;
  // The low four bits hold the button set and the icon lies above them: MB_YESNO | MB_ICONQUESTION
  // is 0x24, which leaves 0x4.
  UINT buttons = type & 0xF;
  return (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDYES : IDOK;
}

int AfxMessageBox(const char* text, UINT type, UINT) { return MessageBox(nullptr, text, nullptr, type); }

int AfxMessageBox(UINT string_id, UINT type, UINT help_id) {
  CString text;
  text.LoadString(string_id);
  return AfxMessageBox(text, type, help_id);
}
