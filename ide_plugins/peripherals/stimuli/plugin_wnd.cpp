/*
 * Owns the stimulus table and connects it with the port pins, the graph, the range slider and the
 * buttons. ClockStep moves the simulation forward by putting out or sampling one table entry; the
 * other paths edit the table, exchange it with a file or change the visible range. The graph holds
 * only a raw pointer into the table, so after the table is replaced or the range moves, PointGraph
 * has to run. The table and the shared state are guarded by the host's lock, which is taken again
 * in nested calls.
 */
#include "plugin_wnd.h"

#include <algorithm>
#include <mutex>

#include "dialogs/common_dialogs.h"
#include "dialogs/ui_script.h"
#include "input.h"
#include "messages.h"
#include "platform/platform.h"
#include "pointer_input.h"

namespace stimuli {
namespace {

const char kPluginClass[] = "LogicAnalyzerWindow";
const char kFileFilter[] = "Stimulus Files(*.sti)|*.sti|All Files(*.*)|*.*|";
const DWORD kFileOptions = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
// A low resistance lets a driven line set the pin's level; the very high one lets a sampled line
// read it with hardly any load.
const int kDrivenOhms = 50;
const int kSampledOhms = 10000000;
const int kHighOutput = 5000;

void Stop(const char* text) { AfxMessageBox(text, MB_OK | MB_ICONERROR); }

}  // namespace

const char* CPluginWnd::RegisterClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    uilayer::WindowClass c;
    c.name = kPluginClass;
    c.style = CS_DBLCLKS;
    uilayer::RegisterWindowClass(c);
  });
  return kPluginClass;
}

// The state must exist already, since the table is built at once for the range stored in it.
CPluginWnd::CPluginWnd(StimulusState* state, const peripherals::PluginServices* services)
    : state_(state), services_(services), graph_(state, services) {
  StimulusTable none;
  table_ = ResizedTable(none, state_->table_start, state_->table_end);
}

// Destroying the window here lets WM_DESTROY still reach this class, with its controls and font
// alive.
CPluginWnd::~CPluginWnd() { DestroyWindow(); }

LRESULT CPluginWnd::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  // The message number comes from a function call, so it cannot be a case label.
  if (message == RangeChangedMessage()) return OnRangeChanged(static_cast<int>(wparam));
  switch (message) {
    case WM_CREATE:
      return OnCreateWindow();
    case WM_SIZE:
      Layout(LOWORD(static_cast<uint64_t>(lparam)), HIWORD(static_cast<uint64_t>(lparam)));
      return 0;
    case WM_PAINT:
      PaintFrame();
      return 0;
    case WM_DESTROY:
      // The controls use font_, so they are destroyed before it is deleted.
      for (CWnd* child : {static_cast<CWnd*>(&reset_), static_cast<CWnd*>(&back_), static_cast<CWnd*>(&load_),
                          static_cast<CWnd*>(&save_), static_cast<CWnd*>(&save_as_),
                          static_cast<CWnd*>(&forward_), static_cast<CWnd*>(&follow_),
                          static_cast<CWnd*>(&centre_), static_cast<CWnd*>(&graph_),
                          static_cast<CWnd*>(&slider_)})
        child->DestroyWindow();
      font_.DeleteObject();
      return Default(message, wparam, lparam);
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      PostToParent(message, wparam, lparam);
      return Default(message, wparam, lparam);
    default:
      return CWnd::WindowProc(message, wparam, lparam);
  }
}

int CPluginWnd::OnCreateWindow() {
  // A result of -1 makes the window's creation fail.
  if (Default(WM_CREATE, 0, 0) == -1) return -1;
  NONCLIENTMETRICS metrics;
  metrics.cbSize = sizeof metrics;
  SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  font_.CreateFontIndirect(&metrics.lfMessageFont);
  SetFont(&font_);
  // The controls start empty; Layout gives them their places on the first size message.
  CRect none(0, 0, 0, 0);
  DWORD child = WS_CHILD | WS_TABSTOP;
  // The chain stops at the first control that cannot be created.
  bool made = reset_.Create("Reset", child | BS_PUSHBUTTON, none, this, kResetButton) &&
              back_.Create("<", child, none, this, kBackButton) &&
              load_.Create("Load", child | BS_PUSHBUTTON, none, this, kLoadButton) &&
              save_.Create("Save", child | BS_PUSHBUTTON, none, this, kSaveButton) &&
              save_as_.Create("Save As", child | BS_PUSHBUTTON, none, this, kSaveAsButton) &&
              forward_.Create(">", child, none, this, kForwardButton) &&
              follow_.Create("Follow", child | BS_AUTOCHECKBOX, none, this, kFollowBox) &&
              centre_.Create("-", child | BS_PUSHBUTTON, none, this, kCentreButton) &&
              graph_.Create(WS_CHILD | WS_VISIBLE, none, this, kGraphId) &&
              slider_.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, none, this, kSliderId);
  if (!made) return -1;
  for (CWnd* c : {static_cast<CWnd*>(&reset_), static_cast<CWnd*>(&back_), static_cast<CWnd*>(&load_),
                  static_cast<CWnd*>(&save_), static_cast<CWnd*>(&save_as_), static_cast<CWnd*>(&forward_),
                  static_cast<CWnd*>(&follow_), static_cast<CWnd*>(&centre_), static_cast<CWnd*>(&graph_),
                  static_cast<CWnd*>(&slider_)})
    c->SetFont(&font_, FALSE);
  if (state_->follow) follow_.SetCheck(BST_CHECKED);
  // The callback is static, so the window passes itself as the user pointer.
  graph_.SetClickCallback(&CPluginWnd::ToggleLineFrom, this);
  return 0;
}

// The buttons form a column at the right, and the graph and slider take the rest. At 475 x 227 the
// graph covers 5 to 405 across and 5 to 205 down, the slider starts at y = 207 and the buttons at
// x = 410.
void CPluginWnd::Layout(int W, int H) {
  struct Place {
    CWnd* control;
    int x, y, width, height;
  } buttons[] = {
      {&reset_, W - 65, 5, 60, 20},   {&load_, W - 65, 40, 60, 20},    {&save_, W - 65, 65, 60, 20},
      {&save_as_, W - 65, 90, 60, 20}, {&back_, W - 65, 135, 18, 20},   {&centre_, W - 45, 135, 20, 20},
      {&forward_, W - 23, 135, 18, 20}, {&follow_, W - 65, 160, 60, 20},
  };
  bool show_buttons = W >= 65;
  for (const Place& p : buttons) {
    p.control->MoveWindow(p.x, p.y, p.width, p.height);
    p.control->ShowWindow(show_buttons ? SW_SHOW : SW_HIDE);
  }
  // Below these limits the graph's width or height would be negative, so graph and slider are
  // hidden.
  bool show_graph = W >= 75 && H >= 27;
  graph_.MoveWindow(5, 5, W - 75, H - 27);
  slider_.MoveWindow(5, H - 20, W - 75, 20);
  graph_.ShowWindow(show_graph ? SW_SHOW : SW_HIDE);
  slider_.ShowWindow(show_graph ? SW_SHOW : SW_HIDE);
}

void CPluginWnd::PaintFrame() {
  CPaintDC dc(this);
  CRect client, graph;
  GetClientRect(&client);
  graph_.GetWindowRect(&graph);
  COLORREF silver = RGB(192, 192, 192);
  // With no graph to spare, the whole area is filled. Otherwise only the four strips around it
  // are, so the frame does not paint over the graph.
  if (!graph_.IsWindowVisible() || graph.IsRectEmpty()) {
    dc.FillSolidRect(&client, silver);
    return;
  }
  // Around the graph: above, below, left and right of it.
  dc.FillSolidRect(client.left, client.top, client.Width(), graph.top - client.top, silver);
  dc.FillSolidRect(client.left, graph.bottom, client.Width(), client.bottom - graph.bottom, silver);
  dc.FillSolidRect(client.left, graph.top, graph.left - client.left, graph.Height(), silver);
  dc.FillSolidRect(graph.right, graph.top, client.right - graph.right, graph.Height(), silver);
}

void CPluginWnd::PostToParent(UINT message, WPARAM wparam, LPARAM lparam) {
  POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  HWND parent = ::GetParent(m_hWnd);
  // The parent expects the point in its own client coordinates, hence the way through screen
  // coordinates.
  ClientToScreen(m_hWnd, &p);
  ScreenToClient(parent, &p);
  ::PostMessage(parent, message, wparam, MAKELPARAM(p.x, p.y));
}

// Works out the graph's pointer anew from its range and the current table. Callers first store the
// range with a null pointer, then call this under the host's lock.
void CPluginWnd::PointGraph() {
  // The slider can hand over an end one past its range (a thumb pushed
  // onto the other at the end): the graph never reads past the table.
  uint32_t vstart = graph_.vstart(), vend = std::min(graph_.vend(), table_.end);
  // The pointer is that of the first visible tick: for a table from 100 to 200 and a range from
  // 150 to 220, the offset is 50 and the end becomes 200. A start outside the table gives null,
  // and no traces are drawn.
  const uint8_t* entries =
      table_.Covers(vstart) && vend >= vstart ? table_.entries.data() + (vstart - table_.start) : nullptr;
  graph_.SetVisible(entries, vstart, std::max(vend, vstart));
  // Posted, so the background is rebuilt later from the message queue and not inside the caller's
  // lock.
  graph_.PostMessage(WM_USER);
}

void CPluginWnd::ResizeTable(uint32_t start, uint32_t end, uint32_t span) {
  HostLock lock(services_);
  table_ = ResizedTable(table_, start, end);
  state_->table_start = start;
  state_->table_end = end;
  // A span of 0 stands for 40 ticks. The sum is made in 64 bits so that a start near the top of
  // the range cannot wrap before it is cut to the table's end.
  uint64_t last = static_cast<uint64_t>(start) + (span ? span : 40);
  uint32_t vend = static_cast<uint32_t>(std::min<uint64_t>(last, end));
  graph_.SetVisible(nullptr, start, vend);
  PointGraph();
  slider_.SetRange(start, end);
  slider_.SetPosition(start, vend);
}

// A start outside the table is ignored, and an end beyond it is cut off. ClockStep, Reset and the
// centre button call this with the host's lock held, so that lock must allow the same thread to
// take it twice.
void CPluginWnd::SetVisibleRange(uint32_t first, uint32_t last) {
  HostLock lock(services_);
  if (first < state_->table_start || first >= state_->table_end) return;
  graph_.SetVisible(nullptr, first, std::min(last, state_->table_end));
  PointGraph();
  slider_.SetPosition(graph_.vstart(), graph_.vend());
}

void CPluginWnd::RestoreView(double left, double right) {
  HostLock lock(services_);
  // The graph works in whole ticks, so the fractions are dropped here, while the slider gets the
  // values unrounded.
  graph_.SetVisible(nullptr, static_cast<uint32_t>(left), static_cast<uint32_t>(right));
  PointGraph();
  slider_.SetPosition(left, right);
}

bool CPluginWnd::SaveStimulusFile(const std::string& path) {
  std::string bytes;
  {
    // The lock covers only the encoding; writing the file and showing a message do not hold up the
    // host.
    HostLock lock(services_);
    bytes = EncodeStimulusFile(table_, state_->direction);
  }
  if (!tarvix::platform::WriteFileAtomically(path, bytes)) {
    Stop("Save failed");
    return false;
  }
  return true;
}

bool CPluginWnd::LoadStimulusFile(const std::string& path) {
  std::string bytes;
  if (!tarvix::platform::ReadWholeFile(path, &bytes)) {
    Stop("Load failed");
    return false;
  }
  // Decoding goes into a local table, so a file that cannot be read or decoded leaves the current
  // one untouched.
  StimulusTable loaded;
  uint8_t direction = 0;
  if (!DecodeStimulusFile(bytes, &loaded, &direction)) {
    Stop("Corrupted file");
    return false;
  }
  HostLock lock(services_);
  table_ = std::move(loaded);
  state_->direction = direction;
  state_->table_start = table_.start;
  state_->table_end = table_.end;
  graph_.set_direction_mask(direction);
  uint32_t vend = static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(table_.start) + 40, table_.end));
  graph_.SetVisible(nullptr, table_.start, vend);
  // Moving in the new table replaced the old entries, so the graph's pointer has to be renewed
  // before the next paint.
  PointGraph();
  slider_.SetRange(table_.start, table_.end);
  slider_.SetPosition(table_.start, vend);
  graph_.Invalidate();
  return true;
}

// Can be called again, since each old connection is released first. Unlike HostLock, this needs
// services_ to be non-null.
void CPluginWnd::ConnectPortPins() {
  const peripherals::PluginServices& s = *services_;
  for (int i = 0; i < 8; ++i) {
    int& connection = state_->connections[i];
    if (connection) {
      s.ReleaseConnection(connection);
      connection = 0;
    }
    std::string pin = PinName(state_->port, i);
    // A line without a pin name keeps connection 0, which ClockStep skips.
    if (pin.empty()) continue;
    s.MakeConnectionToPin(pin.c_str(), &connection);
    if (connection) s.SetConnectionR(connection, (state_->direction >> i) & 1 ? kDrivenOhms : kSampledOhms);
  }
}

// Zeroing each entry makes a second call harmless: nothing is released twice.
void CPluginWnd::ReleasePins() {
  for (int& connection : state_->connections) {
    if (connection) services_->ReleaseConnection(connection);
    connection = 0;
  }
}

// Handles the tick stored by the previous call, then stores the new one. The entry for tick b is
// thus put out or sampled on the step that leaves b.
void CPluginWnd::ClockStep(uint32_t clock) {
  HostLock lock(services_);
  const peripherals::PluginServices& s = *services_;
  uint32_t b = state_->current_time;
  if (table_.Covers(b)) {
    // Sampled bits are gathered from zero, so a line below the threshold or without a connection
    // reads as 0.
    state_->last_sample = 0;
    uint8_t entry = table_.At(b);
    for (int i = 0; i < 8; ++i) {
      int connection = state_->connections[i];
      if (!connection) continue;
      int millivolts = 0;
      s.GetPinV(connection, &millivolts);
      if ((state_->direction >> i) & 1)
        s.SetConnectionV(connection, (entry >> i) & 1 ? kHighOutput : 0);
      else if (millivolts >= kHighMillivolts)
        state_->last_sample = static_cast<uint8_t>(state_->last_sample | (1 << i));
    }
    WriteSampleForward(&table_, b, state_->last_sample, state_->direction);
    if (b >= graph_.vstart() && b < graph_.vend()) graph_.Invalidate();
  }
  state_->current_time = clock;
  bool inside = table_.Covers(clock);
  if (state_->follow) {
    // Before the table's start there is nothing to follow.
    if (clock < table_.start) return;
    if (clock < table_.end && (clock < graph_.vstart() || clock >= graph_.vend())) {
      uint32_t span = graph_.vend() - graph_.vstart();
      // Pages forward with the span unchanged: a view from 0 to 40 at clock 40 becomes 40 to 80.
      SetVisibleRange(clock, static_cast<uint32_t>(std::min<uint64_t>(static_cast<uint64_t>(clock) + span, UINT32_MAX)));
    }
  }
  // The current-time mark has moved, even if no entry changed.
  if (inside) graph_.Invalidate();
}

void CPluginWnd::Reset() {
  HostLock lock(services_);
  // Driven lines keep their pattern here, whereas the Reset button clears the entire table.
  ClearSampledLines(&table_, state_->direction);
  state_->current_time = 0;
  graph_.Invalidate();
  // When following, the view returns to tick 0 with its span unchanged, unless it already starts
  // there.
  if (state_->follow && table_.Covers(0) && !(graph_.vstart() == 0 && graph_.vend() > 0))
    SetVisibleRange(0, graph_.vend() - graph_.vstart());
}

// Changes the graph's colours and clickable lines only; state_->direction and the pins are not
// touched.
void CPluginWnd::SetDirectionMask(uint8_t direction) {
  if (direction == graph_.direction_mask()) return;
  graph_.set_direction_mask(direction);
  graph_.Invalidate();
}

void CPluginWnd::ShowFollow(bool on) { follow_.SetCheck(on ? BST_CHECKED : BST_UNCHECKED); }

LRESULT CPluginWnd::OnRangeChanged(int code) {
  HostLock lock(services_);
  uint32_t left = static_cast<uint32_t>(slider_.left()), right = static_cast<uint32_t>(slider_.right());
  uint32_t vstart = graph_.vstart(), vend = graph_.vend();
  // Code 1 takes over only the left end and code 2 only the right; any other code takes both. The
  // end not taken keeps the graph's value.
  if (code == 1) {
    vstart = left;
  } else if (code == 2) {
    vend = right;
  } else {
    vstart = left;
    vend = right;
  }
  graph_.SetVisible(nullptr, vstart, vend);
  PointGraph();
  return 0;
}

void CPluginWnd::ToggleLineFrom(int line, uint32_t tick, void* user) {
  auto* self = static_cast<CPluginWnd*>(user);
  HostLock lock(self->services_);
  StimulusTable& t = self->table_;
  if (!t.Covers(tick)) return;
  // Inverts the line from the clicked tick to the table's end, so two clicks make a pulse. On a
  // low line, clicks at ticks 1 and 3 leave ticks 1 and 2 high and the rest low again.
  for (size_t k = tick - t.start; k < t.entries.size(); ++k) t.entries[k] ^= static_cast<uint8_t>(1 << line);
  self->graph_.Invalidate();
}

void CPluginWnd::ChooseAndSave() {
  CFileDialog dialog(FALSE, "sti", nullptr, kFileOptions, kFileFilter, this);
  if (dialog.DoModal() != IDOK) return;
  std::string path = dialog.GetPathName().str();
  // The name is kept only after a successful save, and the Save button then reuses it without
  // asking.
  if (SaveStimulusFile(path)) file_name_ = path;
}

BOOL CPluginWnd::OnCommand(WPARAM wparam, LPARAM lparam) {
  (void)lparam;
  switch (LOWORD(wparam)) {
    case kResetButton: {
      HostLock lock(services_);
      state_->current_time = 0;
      std::fill(table_.entries.begin(), table_.entries.end(), 0);
      graph_.Invalidate();
      return TRUE;
    }
    case kBackButton:
      if (static_cast<uint64_t>(graph_.vstart()) + 1 < state_->table_end)
        SetVisibleRange(graph_.vstart() + 1, graph_.vend() + 1);
      break;
    case kForwardButton:
      if (graph_.vstart() >= 1 && graph_.vstart() - 1 >= state_->table_start)
        SetVisibleRange(graph_.vstart() - 1, graph_.vend() - 1);
      break;
    case kCentreButton: {
      HostLock lock(services_);
      uint32_t t = state_->current_time, vstart = graph_.vstart(), vend = graph_.vend();
      // A current time already in view leaves the range alone.
      if (t >= vstart && t < vend) break;
      uint32_t s = vend - vstart;
      // Centres the view and avoids an unsigned wrap near zero: with a span of 40, time 100 gives
      // 80 to 120, while time 15 shows the table's start.
      if (s / 2 < t)
        SetVisibleRange(t - s / 2, t - s / 2 + s);
      else
        SetVisibleRange(state_->table_start, state_->table_start + s);
      break;
    }
    case kFollowBox:
      state_->follow = follow_.GetCheck() == BST_CHECKED ? 1 : 0;
      break;
    case kLoadButton: {
      CFileDialog dialog(TRUE, "sti", nullptr, kFileOptions, kFileFilter, this);
      if (dialog.DoModal() == IDOK) {
        std::string path = dialog.GetPathName().str();
        // A failed load keeps the earlier name, so Save still writes to the file it used before.
        if (LoadStimulusFile(path)) file_name_ = path;
      }
      return TRUE;
    }
    case kSaveButton:
      if (file_name_.empty())
        ChooseAndSave();
      else
        SaveStimulusFile(file_name_);
      return TRUE;
    case kSaveAsButton:
      ChooseAndSave();
      return TRUE;
    default:
      break;
  }
  return CWnd::OnCommand(wparam, lparam);
}

}  // namespace stimuli
