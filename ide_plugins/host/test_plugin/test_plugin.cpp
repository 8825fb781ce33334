// A peripheral for trying the host: watches one pin (RB0 unless its settings
// record names another) through a weak pull-down, counts the level changes
// it is told of and the clock calls, and shows both in its window. Pin
// callbacks update the window from the simulation thread.
#include <cstdio>
#include <cstring>
#include <string>

#include "module.h"
#include "plugin_exports.h"
#include "window.h"

// Resources of the module registered on the next line. plgCreate finds the same module by the name
// "plgtest" and takes the caption (string 1) and the pin text's format (string 2) from it.
extern const uilayer::ResourceTable plgtest_resources;
UILAYER_MODULE(&plgtest_resources)

namespace {

// The comparison is inclusive, so 2500 mV counts as high and 2499 mV as low.
const int kThresholdMillivolts = 2500;
const int kRecordSize = 8;  // the pin name, NUL padded

// plgCreate places the texts by id, 20 pixels apart (tops at 4, 24 and 44), so the ids must stay
// consecutive from 1.
enum ControlId { kPinText = 1, kEdgesText = 2, kClocksText = 3 };

peripherals::PluginServices g_services;
CWnd* g_window = nullptr;
char g_pin[kRecordSize] = "RB0";
int g_connection = 0;
bool g_high = false;
long g_edges = 0;
long g_clocks = 0;
long g_clock_gaps = 0;  // clock calls that did not follow the last by one tick
// -1 means no clock call has come since plgStart, so the first one is not compared with anything.
int g_last_ticks = -1;
int g_clock_rate = 0;

class PanelWindow : public CWnd {
 public:
  // The window frees itself as its handle goes away, so a created panel must live on the heap and
  // end through DestroyWindow, not delete.
  void PostNcDestroy() override { delete this; }
};

// Does nothing while there is no window, so pin callbacks and plgLoad may come before plgCreate or
// after plgFree.
void Show(int id, const std::string& text) {
  if (g_window && g_window->m_hWnd) ::SetWindowText(::GetDlgItem(g_window->m_hWnd, id), text.c_str());
}

void ShowCounts() {
  long edges, clocks, gaps;
  {
    // The three counters are copied under one hold of the lock so that they belong together; the
    // window calls follow after it is released.
    peripherals::ServiceLock lock(g_services);
    edges = g_edges;
    clocks = g_clocks;
    gaps = g_clock_gaps;
  }
  Show(kEdgesText, std::string(g_pin) + " edges " + std::to_string(edges));
  Show(kClocksText, "clocks " + std::to_string(clocks) + " gaps " + std::to_string(gaps));
}

// Needs the module state: the text is a resource of this module.
void ShowPin() {
  CString format, text;
  format.LoadString(2);
  text.Format(format, g_pin);
  Show(kPinText, text.str());
}

// Only a crossing of the threshold counts. From low, readings of 5000, 4900 and 0 mV give two
// edges, since 4900 is still high and returns early.
void OnPin(int, int millivolts, void*, int) {
  bool high = millivolts >= kThresholdMillivolts;
  long edges;
  {
    peripherals::ServiceLock lock(g_services);
    if (high == g_high) return;
    g_high = high;
    edges = ++g_edges;
  }
  Show(kEdgesText, std::string(g_pin) + " edges " + std::to_string(edges));
}

RECT Rect(int left, int top, int right, int bottom) {
  RECT r;
  r.left = left;
  r.top = top;
  r.right = right;
  r.bottom = bottom;
  return r;
}

}  // namespace

PLG_EXPORT int plgVersion() { return kPluginInterfaceVersion; }

PLG_EXPORT HWND plgCreate(HWND parent, ServiceLookup lookup) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  uilayer::ResourceSourceScope resources(uilayer::FindModule("plgtest"));
  // Must come before ShowCounts, which takes the lock through g_services.
  if (!peripherals::BindServices(lookup, &g_services)) return nullptr;
  auto* window = new PanelWindow;
  CWnd* parent_object = CWnd::FromHandle(parent);
  if (!window->Create(nullptr, "", WS_CHILD | WS_VISIBLE, Rect(0, 0, 200, 80), parent_object, 0)) {
    delete window;
    return nullptr;
  }
  g_window = window;
  CString caption;
  if (caption.LoadString(1)) window->SetWindowText(caption);
  for (int id : {kPinText, kEdgesText, kClocksText}) {
    HWND child = CreateWindowEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, 4, 4 + 20 * (id - 1), 190, 18,
                                window->m_hWnd, static_cast<UINT>(id));
    if (!child) {
      // The panel already exists here, so DestroyWindow also deletes the object; a delete as well
      // would free it twice.
      window->DestroyWindow();
      g_window = nullptr;
      return nullptr;
    }
  }
  ShowPin();
  ShowCounts();
  return window->m_hWnd;
}

PLG_EXPORT int plgFree() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (g_window) g_window->DestroyWindow();  // deletes itself
  g_window = nullptr;
  return 1;
}

PLG_EXPORT const char* plgName() { return "Test peripheral"; }

PLG_EXPORT int plgStart(HWND) {
  g_connection = 0;
  g_services.MakeConnectionToPin(g_pin, &g_connection);
  // An unresolved pin does not fail the start; the zero connection tells plgStop that there is
  // nothing to release.
  if (!g_connection) return 1;
  g_services.SetConnectionV(g_connection, 0);
  g_services.SetConnectionR(g_connection, 100000);
  int millivolts = 0;
  {
    // The starting level is read and the callback added under one hold of the lock, so g_high is a
    // matching baseline for the first callback.
    peripherals::ServiceLock lock(g_services);
    g_services.GetPinV(g_connection, &millivolts);
    g_high = millivolts >= kThresholdMillivolts;
    g_edges = 0;
    g_clocks = 0;
    g_clock_gaps = 0;
    g_last_ticks = -1;
    g_services.AddPinVChangeCallBack(g_connection, &OnPin, nullptr, 0);
  }
  return 1;
}

PLG_EXPORT void plgStop(HWND) {
  if (g_connection) {
    // The callback goes first, while the connection handle it was registered on is still held.
    g_services.RemovePinVChangeCallBack(g_connection, &OnPin, nullptr, 0);
    g_services.ReleaseConnection(g_connection);
  }
  g_connection = 0;
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // plgClock only counts, so the clock text gets its totals for the run here.
  ShowCounts();
}

// Ticks 5, 6, 8 give three clocks and one gap.
PLG_EXPORT void plgClock(HWND, int ticks) {
  peripherals::ServiceLock lock(g_services);
  ++g_clocks;
  // A call at every clock tick.
  if (g_last_ticks >= 0 && ticks - g_last_ticks != 1) ++g_clock_gaps;
  g_last_ticks = ticks;
}

PLG_EXPORT void plgClockRate(HWND, int ticks_per_second) { g_clock_rate = ticks_per_second; }
PLG_EXPORT void plgReset(HWND) {}
PLG_EXPORT void plgStep(HWND, int) {}
PLG_EXPORT void plgInstr(HWND, int32_t, void*) {}
PLG_EXPORT void plgConfigure(HWND) {}

// A null buffer just asks for the record size, 8; otherwise the buffer must have room for that
// many bytes.
PLG_EXPORT int plgSave(HWND, char* buffer) {
  if (buffer) memcpy(buffer, g_pin, kRecordSize);
  return kRecordSize;
}

PLG_EXPORT int plgLoad(HWND, const char* record, int length) {
  // The NUL must lie within the 8 bytes because g_pin is used as a C string, which limits a name
  // to 7 characters. A refused record leaves the old pin in place. An accepted one takes effect at
  // the next plgStart, where the connection is made.
  if (!record || length != kRecordSize || !memchr(record, '\0', kRecordSize)) return 0;
  memcpy(g_pin, record, kRecordSize);
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  ShowPin();
  ShowCounts();
  return 1;
}
