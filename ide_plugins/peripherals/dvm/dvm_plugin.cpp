// The voltmeter plug-in: one pin, loaded with 10 Mohm to ground, shown in
// volts with three decimals. Pin callbacks and the exports both change the
// reading and the display, always under the services' lock.
#include <cstring>

#include "controls/controls.h"
#include "dialogs/dialog.h"
#include "digistatic.h"
#include "dvm_probe.h"
#include "gdi/canvas.h"
#include "module.h"
#include "plugin_exports.h"

extern const uilayer::ResourceTable dvm_resources;
UILAYER_MODULE(&dvm_resources)

namespace {

enum : int { kDialogId = 3000, kPinCombo = 3002 };
const int kLoadOhms = 10000000;

// Ties one pin to the display. The reading outlives the connection, so the last voltage stays
// visible after Disconnect.
class CDvmProbe {
 public:
  std::string pin;
  int reading = 0;
  // Zero means not connected; Connect tests for it to choose the overload text.
  int connection = 0;

  void Connect();
  void Disconnect();
  void ShowReading();
  static void OnPinVoltage(int connection, int millivolts, void* user, int extra);
};

peripherals::PluginServices g_services;
CDvmProbe g_probe;
CDigiStatic* g_display = nullptr;

// The null test is made under the lock because plgFree clears g_display under the same lock.
void CDvmProbe::ShowReading() {
  peripherals::ServiceLock lock(g_services);
  if (g_display) g_display->SetText(dvm::FormatReading(reading).c_str());
}

void CDvmProbe::Disconnect() {
  peripherals::ServiceLock lock(g_services);
  // The callback, user pointer and last argument must match those Connect passed for the load.
  peripherals::ReleaseLoad(g_services, &connection, &CDvmProbe::OnPinVoltage, this, 0);
}

// Disconnect and ShowReading take the lock again while it is held here, so this relies on the lock
// being re-entrant.
void CDvmProbe::Connect() {
  peripherals::ServiceLock lock(g_services);
  // The old pin goes first; otherwise its callback could still overwrite the new pin's reading.
  Disconnect();
  connection =
      peripherals::ConnectLoad(g_services, pin.c_str(), kLoadOhms, &CDvmProbe::OnPinVoltage, this, 0, &reading);
  // A pin that can't be connected gets a value outside FormatReading's range, which shows as the
  // overload text.
  if (!connection) reading = dvm::kOverload;
  ShowReading();
}

void CDvmProbe::OnPinVoltage(int, int millivolts, void* user, int) {
  auto* probe = static_cast<CDvmProbe*>(user);
  peripherals::ServiceLock lock(g_services);
  probe->reading = millivolts;
  probe->ShowReading();
}

class CConfigDlg : public CDialog {
 public:
  explicit CConfigDlg(CWnd* parent) : CDialog(kDialogId, parent) {}
  CString pin;

  // The list's items are the pins a device can have.
  BOOL OnInitDialog() override {
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kPinCombo));
    // The names go in before the base call, which as in MFC runs the data exchange that selects
    // the current pin from the list.
    for (const auto& name : peripherals::PortPinNames()) combo->AddString(name.c_str());
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* dx) override {
    DDX_CBString(dx, kPinCombo, pin);
    DDV_MaxChars(dx, pin, 5);
  }
};

}  // namespace

PLG_EXPORT int plgVersion() { return kPluginInterfaceVersion; }

PLG_EXPORT HWND plgCreate(HWND parent, ServiceLookup lookup) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  uilayer::ResourceSourceScope resources(uilayer::FindModule("dvm"));
  if (!peripherals::BindServices(lookup, &g_services)) return nullptr;
  CDigiStatic* display = CDigiStatic::CreateInPlugin(parent);
  if (!display) return nullptr;
  display->SetColor(RGB(188, 188, 188), RGB(64, 64, 64));
  display->SetBkColor(RGB(192, 192, 192));
  // Digits become seven-segment cells; the V stays fourteen-segment, as letters have no other
  // form.
  display->ModifyDigiStyle(CDigiStatic::DS_STYLE14, 0);
  display->SetText(dvm::FormatReading(dvm::kOverload).c_str());
  g_display = display;
  return display->m_hWnd;
}

PLG_EXPORT int plgFree() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  uilayer::ResourceSourceScope resources(uilayer::FindModule("dvm"));
  CDigiStatic* display;
  {
    // The pointer is detached under the lock and the window destroyed after it, so a voltage
    // callback either finishes drawing first or finds null and skips the display.
    peripherals::ServiceLock lock(g_services);
    display = g_display;
    g_display = nullptr;
  }
  CDigiStatic::Destroy(display);
  return 1;
}

PLG_EXPORT const char* plgName() { return "Digital Volt Meter"; }

PLG_EXPORT void plgConfigure(HWND parent) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  uilayer::ResourceSourceScope resources(uilayer::FindModule("dvm"));
  CConfigDlg dialog(CWnd::FromHandle(parent));
  // The dialog edits a copy, so Cancel leaves the probe's pin and connection alone.
  dialog.pin = g_probe.pin.c_str();
  if (dialog.DoModal() != IDOK) return;
  g_probe.pin = dialog.pin.str();
  // A new pin is measured at once, without waiting for plgStart.
  g_probe.Connect();
  g_probe.ShowReading();
}

PLG_EXPORT void plgReset(HWND) {}

PLG_EXPORT int plgStart(HWND) {
  g_probe.Connect();
  g_probe.ShowReading();
  return 1;
}

PLG_EXPORT void plgStop(HWND) { g_probe.Disconnect(); }

// A null buffer asks for the size alone. The size counts the zero byte, so "RB3" needs 4 bytes.
PLG_EXPORT int plgSave(HWND, char* buffer) {
  if (buffer) memcpy(buffer, g_probe.pin.c_str(), g_probe.pin.size() + 1);
  return static_cast<int>(g_probe.pin.size() + 1);
}

// This changes the name only; the pin is connected at the next plgStart. A record that
// DecodeSettings ignores still returns 1.
PLG_EXPORT int plgLoad(HWND, const char* record, int length) {
  dvm::DecodeSettings(record, length, &g_probe.pin);
  return 1;
}
