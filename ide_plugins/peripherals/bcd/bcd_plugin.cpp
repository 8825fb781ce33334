// The BCD display plug-in: the eight pins of one port, each loaded with
// 10 kohm to ground, shown as two segment characters (BCD or hexadecimal).
// Pin callbacks change the value and the display text; the display redraws
// later on its own thread.
#include <cstring>
#include <sstream>

#include "bcd_port.h"
#include "controls/controls.h"
#include "dialogs/dialog.h"
#include "gdi/canvas.h"
#include "digistatic.h"
#include "module.h"
#include "plugin_exports.h"

extern const uilayer::ResourceTable bcd_resources;
UILAYER_MODULE(&bcd_resources)

namespace {

// 21002 names both the dialog template and its colour list, which do not clash because one is a
// template and the other a control. FillList also uses the two list ids as string ids.
enum : int { kDialogId = 21002, kPortCombo = 21000, kColourCombo = 21002, kBcdRadio = 3000 };
const int kLoadOhms = 10000;

struct Colours {
  COLORREF unlit, lit;
};

// Any index other than 0, 1 or 2 gives blue, so an out-of-range colour from a loaded record, such
// as 5, still yields a usable pair.
Colours ColoursOf(int index) {
  switch (index) {
    case 0: return {RGB(0, 48, 0), RGB(0, 255, 0)};
    case 1: return {RGB(48, 0, 0), RGB(255, 0, 0)};
    case 2: return {RGB(48, 48, 0), RGB(255, 255, 0)};
    default: return {RGB(0, 0, 48), RGB(0, 0, 255)};
  }
}

class CBcdPort {
 public:
  bcd::Settings settings;
  // Bit i holds the last level read on pin i. Releasing the pins does not clear it, so the display
  // keeps its digits after a stop.
  uint8_t value = 0;
  // One handle per pin, with zero meaning not connected.
  int connections[8] = {};

  void ConnectPins();
  void ReleasePins();
  void ShowValue();
  static void OnPinVoltage(int connection, int millivolts, void* user, int mask);

 private:
  void SetBits(int mask, int millivolts);
};

peripherals::PluginServices g_services;
CBcdPort g_port;
CDigiStatic* g_display = nullptr;

// Mode 0 takes the 14-segment style away and any other mode adds it, since hexadecimal letters
// need the extra segments. Without a display this does nothing, and plgCreate calls it again once
// there is one.
void ApplyStyle() {
  if (!g_display) return;
  if (g_port.settings.mode == 0) g_display->ModifyDigiStyle(CDigiStatic::DS_STYLE14, 0);
  else g_display->ModifyDigiStyle(0, CDigiStatic::DS_STYLE14);
}

void ApplyColours() {
  if (!g_display) return;
  Colours c = ColoursOf(g_port.settings.colour);
  g_display->SetColor(c.unlit, c.lit);
}

void CBcdPort::ShowValue() {
  if (g_display) g_display->SetText(bcd::FormatDigits(value, settings.mode).c_str());
}

// Only a real change of the value rewrites the text. With the value 0x92, a high level on mask
// 0x08 gives 0x9A, and a second high level on that pin does nothing.
void CBcdPort::SetBits(int mask, int millivolts) {
  uint8_t before = value;
  if (bcd::IsHigh(millivolts)) value = static_cast<uint8_t>(value | mask);
  else value = static_cast<uint8_t>(value & ~mask);
  if (value != before) ShowValue();
}

void CBcdPort::ConnectPins() {
  // The old loads go first, because the handles are about to be overwritten and could then no
  // longer be released.
  ReleasePins();
  for (int i = 0; i < 8; ++i) {
    std::string pin = bcd::PinName(settings.port, i);
    int millivolts = 0;
    connections[i] = peripherals::ConnectLoad(g_services, pin.c_str(), kLoadOhms, &CBcdPort::OnPinVoltage, this,
                                              1 << i, &millivolts);
    // The voltage found while connecting is applied at once, so the display is right before any
    // pin changes. A pin that gave no handle keeps its old bit.
    if (connections[i]) SetBits(1 << i, millivolts);
  }
}

void CBcdPort::ReleasePins() {
  for (int i = 0; i < 8; ++i)
    peripherals::ReleaseLoad(g_services, &connections[i], &CBcdPort::OnPinVoltage, this, 1 << i);
}

void CBcdPort::OnPinVoltage(int, int millivolts, void* user, int mask) {
  static_cast<CBcdPort*>(user)->SetBits(mask, millivolts);
}

// The items of a list, from the string of the list's identifier.
void FillList(CDialog* dialog, int id) {
  CString items;
  if (!items.LoadString(static_cast<UINT>(id))) return;
  std::istringstream lines(items.str());
  std::string item;
  auto* combo = static_cast<CComboBox*>(dialog->GetDlgItem(id));
  while (std::getline(lines, item, '\n')) combo->AddString(item.c_str());
}

class CConfigureDlg : public CDialog {
 public:
  explicit CConfigureDlg(CWnd* parent) : CDialog(kDialogId, parent) {}
  CString port;
  int colour = 0;
  int mode = 0;

  BOOL OnInitDialog() override {
    // The lists are filled before the base call, which moves the members into the controls: a
    // colour index can only be selected once its item exists.
    FillList(this, kPortCombo);
    FillList(this, kColourCombo);
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* dx) override {
    DDX_CBString(dx, kPortCombo, port);
    DDX_CBIndex(dx, kColourCombo, colour);
    DDX_Radio(dx, kBcdRadio, mode);
  }
};

}  // namespace

PLG_EXPORT int plgVersion() { return kPluginInterfaceVersion; }

PLG_EXPORT HWND plgCreate(HWND parent, ServiceLookup lookup) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  uilayer::ResourceSourceScope resources(uilayer::FindModule("bcd"));
  if (!peripherals::BindServices(lookup, &g_services)) return nullptr;
  CDigiStatic* display = CDigiStatic::CreateInPlugin(parent);
  if (!display) return nullptr;
  g_display = display;
  ApplyStyle();
  return display->m_hWnd;
}

PLG_EXPORT int plgFree() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  uilayer::ResourceSourceScope resources(uilayer::FindModule("bcd"));
  CDigiStatic::Destroy(g_display);
  g_display = nullptr;
  return 1;
}

PLG_EXPORT const char* plgName() { return "Bcd"; }

PLG_EXPORT void plgConfigure(HWND parent) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  uilayer::ResourceSourceScope resources(uilayer::FindModule("bcd"));
  CConfigureDlg dialog(CWnd::FromHandle(parent));
  dialog.port = g_port.settings.port.c_str();
  dialog.colour = g_port.settings.colour;
  dialog.mode = g_port.settings.mode;
  if (dialog.DoModal() != IDOK) return;
  g_port.settings.port = dialog.port.str();
  // ConnectPins reads the port from the settings, so the new name has to be stored first.
  g_port.ConnectPins();
  g_port.settings.colour = dialog.colour;
  ApplyColours();
  // SetBits redraws only when the value changes, so a new mode needs its own ShowValue: 0x9A turns
  // from "90" into "9A" with no pin moving.
  if (dialog.mode != g_port.settings.mode) {
    g_port.settings.mode = dialog.mode;
    ApplyStyle();
    g_port.ShowValue();
  }
}

PLG_EXPORT int plgStart(HWND) {
  g_port.ConnectPins();
  return 1;
}

PLG_EXPORT void plgStop(HWND) { g_port.ReleasePins(); }

PLG_EXPORT int plgSave(HWND, char* buffer) {
  std::string record = bcd::EncodeSettings(g_port.settings);
  // A null buffer asks only for the size, so a caller can measure the record before fetching it.
  if (buffer) memcpy(buffer, record.data(), record.size());
  return static_cast<int>(record.size());
}

PLG_EXPORT int plgLoad(HWND, const char* record, int length) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // Only style and colours change here. A newly loaded port is used from the next ConnectPins on,
  // normally at plgStart.
  bcd::DecodeSettings(record, length, &g_port.settings);
  ApplyStyle();
  ApplyColours();
  return 1;
}
