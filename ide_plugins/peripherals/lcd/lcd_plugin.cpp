// The character LCD plug-in: the controller model wired to eleven pins, its
// view inside a frame control in the IDE's window, the pin connections
// dialog and the settings and state records.
#include <algorithm>
#include <cstring>
#include <sstream>

#include "controls/controls.h"
#include "dialogs/dialog.h"
#include "lcd_controller.h"
#include "lcd_records.h"
#include "lcd_view.h"
#include "messages.h"
#include "module.h"
#include "plugin_exports.h"
#include "static_auto_size.h"

// Gives a host one LCD module through exported functions that pass their work to a single global
// application object. That object owns the controller for as long as the module is loaded, while
// the view and its frame exist between plgCreate and plgFree. The host's start, clock and stop
// calls drive the controller, whose changes come back through RefreshView as a message to the
// view. Settings are gathered by PresentSettings and applied by plgLoad; register state is saved
// and loaded under the host's lock. plgCreate has to succeed first, because it binds the services
// the controller and the lock use.
extern const uilayer::ResourceTable lcd_resources;
UILAYER_MODULE(&lcd_resources)

namespace {

enum : int { kDialogId = 2007, kSizeCombo = 2031, kFontCombo = 2033, kTextCombo = 2032, kBackgroundCombo = 3014,
             kLeadingCombo = 2034 };
// The pin combo box of each pin name index: D0 to D7, RS, R/W, E.
const int kPinCombos[lcd::kPinCount] = {3002, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 3010, 3011, 3012};
// Columns first, then rows. plgConfigure builds the present size in this same format and parses
// the chosen one back, so a new entry must keep the spacing and the "x".
const char* const kSizes[] = {"8 x 1",  "8 x 2",  "12 x 1", "12 x 2", "16 x 1", "16 x 2",
                              "20 x 1", "20 x 2", "20 x 4", "40 x 1", "40 x 2"};
// The position is the font size number: 0, 1, 2. plgConfigure compares these exact words, so a
// renamed entry must be changed there too.
const char* const kFontNames[] = {"Small", "Medium", "Large"};

// Defined before the_app, which hands its address to the controller; plgCreate fills it in.
peripherals::PluginServices g_services;

class CPluginApp : public CWinApp {
 public:
  CPluginApp() : controller(&g_services, [this] { RefreshView(); }) {}
  lcd::CLcdController controller;
  CPluginView* view = nullptr;
  CStaticAutoSize* frame = nullptr;

 private:
  // From the simulation's side: a notification that never waits.
  void RefreshView() {
    // Reads the pointer once, so the test and the use see the same value even if plgFree sets the
    // member to null in between.
    CPluginView* v = view;
    if (v && v->m_hWnd) SendNotifyMessage(v->m_hWnd, WM_USER);
  }
};

CPluginApp the_app;

// "None", then every pin a peripheral may connect to.
std::vector<std::string> PinList() {
  std::vector<std::string> pins = {"None"};
  for (const std::string& name : peripherals::PortPinNames()) pins.push_back(name);
  return pins;
}

// A name the settings record cannot hold would make the next load refuse
// the whole record, so the dialog stays open until the name fits.
void DDV_PinName(CDataExchange* dx, const CString& name) {
  DDV_MaxChars(dx, name, lcd::kLongestPinName);
  if (dx->m_bSaveAndValidate && name.IsEmpty()) dx->Fail("Enter a pin name, or choose None.");
}

class CPluginConfigureDlg : public CDialog {
 public:
  explicit CPluginConfigureDlg(CWnd* parent) : CDialog(kDialogId, parent) {}
  CString pins[lcd::kPinCount];
  CString size, font, text, background, leading;

  BOOL OnInitDialog() override {
    // The lists are filled before the base call, because that call runs DoDataExchange, which can
    // select a string only once it is in its list.
    std::vector<std::string> pin_list = PinList();
    for (int id : kPinCombos)
      for (const auto& pin : pin_list) Combo(id)->AddString(pin.c_str());
    for (const char* s : kSizes) Combo(kSizeCombo)->AddString(s);
    for (const char* f : kFontNames) Combo(kFontCombo)->AddString(f);
    for (int id : {kTextCombo, kBackgroundCombo, kLeadingCombo})
      for (const auto& c : lcd::kColourTable) Combo(id)->AddString(c.name);
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* dx) override {
    for (int i = 0; i < lcd::kPinCount; ++i) {
      DDX_CBString(dx, kPinCombos[i], pins[i]);
      // Follows its DDX line so that, on saving, it checks the text just read from the combo box.
      DDV_PinName(dx, pins[i]);
    }
    DDX_CBString(dx, kSizeCombo, size);
    DDX_CBString(dx, kFontCombo, font);
    DDX_CBString(dx, kTextCombo, text);
    DDX_CBString(dx, kBackgroundCombo, background);
    DDX_CBString(dx, kLeadingCombo, leading);
  }

 private:
  CComboBox* Combo(int id) { return static_cast<CComboBox*>(GetDlgItem(id)); }
};

// Collects the settings from where they live: pins and size in the controller, colours and font in
// the view. Without a view, the last four keep the defaults of LcdSettings.
lcd::LcdSettings PresentSettings() {
  lcd::LcdSettings s;
  for (int i = 0; i < lcd::kPinCount; ++i) s.pins[i] = the_app.controller.PinName(i);
  s.rows = the_app.controller.rows();
  s.columns = the_app.controller.columns();
  if (CPluginView* v = the_app.view) {
    s.text_colour = v->text_colour();
    s.background_colour = v->background_colour();
    s.leading_colour = v->leading_colour();
    s.font_size = v->font_size();
  }
  return s;
}

}  // namespace

PLG_EXPORT int plgVersion() { return kPluginInterfaceVersion; }

PLG_EXPORT const char* plgName() { return "LCD AlphaNumeric"; }

// Builds the frame inside the host's window and the view inside the frame, and returns the frame's
// handle, or null with nothing left allocated if a step fails.
PLG_EXPORT HWND plgCreate(HWND parent, ServiceLookup lookup) {
  // Makes this module's MFC state current for the call, so that windows and resources are looked
  // up here and not in the host program.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (!peripherals::BindServices(lookup, &g_services)) return nullptr;
  auto* frame = new CStaticAutoSize(CStaticAutoSize::kLcd);
  CRect area;
  ::GetClientRect(parent, &area);
  if (!frame->Create("", WS_CHILD | WS_VISIBLE, area, CWnd::FromHandle(parent), 65535)) {
    delete frame;
    return nullptr;
  }
  auto* view = new CPluginView(&the_app.controller);
  CRect inner;
  frame->GetClientRect(&inner);
  if (!view->Create(nullptr, "LcdPluginWindow", WS_CHILD | WS_VISIBLE, inner, frame, 101)) {
    delete view;
    // The frame already has a window at this point, unlike in the failure above, so the window
    // goes before the object.
    frame->DestroyWindow();
    delete frame;
    return nullptr;
  }
  frame->SetView(view);
  // A host that has no settings record for it still sees the module: it
  // shows in the default size, font and colours until a record comes, and
  // its dialog opens on the default pins.
  const lcd::LcdSettings defaults;
  for (int i = 0; i < lcd::kPinCount; ++i) the_app.controller.SetPinName(i, defaults.pins[i]);
  the_app.controller.SetRows(defaults.rows);
  the_app.controller.SetColumns(defaults.columns);
  view->SetFontSize(defaults.font_size);
  view->SetColours(defaults.text_colour, defaults.background_colour, defaults.leading_colour);
  // Set last: until then RefreshView finds no view and sends nothing, and a failed creation leaves
  // both pointers null.
  the_app.view = view;
  the_app.frame = frame;
  return frame->m_hWnd;
}

// Takes both pointers and clears them under the lock, then destroys the windows after releasing
// it. A second call finds null pointers and just returns 1.
PLG_EXPORT int plgFree() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CPluginView* view = nullptr;
  CStaticAutoSize* frame = nullptr;
  // The simulation's refresh reads the view under the host's lock; only a
  // made window has bound the services that lock needs.
  if (the_app.view || the_app.frame) {
    peripherals::ServiceLock lock(g_services);
    view = the_app.view;
    frame = the_app.frame;
    the_app.view = nullptr;
    the_app.frame = nullptr;
  }
  // The view goes first because it is a child window of the frame: destroying the frame would
  // destroy the view's window along with it.
  if (view) {
    view->DestroyWindow();
    delete view;
  }
  if (frame) {
    frame->DestroyWindow();
    delete frame;
  }
  return 1;
}

// Copies the present settings into the dialog and, on OK, applies them to the controller and the
// view. Cancel leaves everything as it was.
PLG_EXPORT void plgConfigure(HWND parent) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CPluginView* view = the_app.view;
  if (!view) return;
  lcd::CLcdController& c = the_app.controller;
  CPluginConfigureDlg dialog(CWnd::FromHandle(parent));
  for (int i = 0; i < lcd::kPinCount; ++i) dialog.pins[i] = c.PinName(i).c_str();
  dialog.size = (std::to_string(c.columns()) + " x " + std::to_string(c.rows())).c_str();
  dialog.font = view->font_size() == 0 ? "Small" : view->font_size() == 1 ? "Medium" : "Large";
  dialog.text = lcd::ColourName(view->text_colour()).c_str();
  dialog.background = lcd::ColourName(view->background_colour()).c_str();
  dialog.leading = lcd::ColourName(view->leading_colour()).c_str();
  if (dialog.DoModal() != IDOK) return;
  for (int i = 0; i < lcd::kPinCount; ++i) c.SetPinName(i, dialog.pins[i].str());
  // Comes after all the names are set, so the new wiring is made in one go.
  c.ConnectPins();
  std::istringstream size(dialog.size.str());
  int columns = 0, rows = 0;
  char by = 0;
  // For "16 x 2" this reads 16, then 'x', then 2, skipping the spaces. If the text does not parse,
  // the module keeps its present size.
  if (size >> columns >> by >> rows) {
    c.SetColumns(columns);
    c.SetRows(rows);
  }
  std::string font = dialog.font.str();
  view->SetFontSize(font == "Small" ? 0 : font == "Medium" ? 1 : 2);
  view->SetColours(lcd::ColourOfName(dialog.text.str()), lcd::ColourOfName(dialog.background.str()),
                   lcd::ColourOfName(dialog.leading.str()));
  SendNotifyMessage(view->m_hWnd, WM_USER + 1);
}

// Clears just the busy flag; the text, the address and the interface mode stay. The full Reset
// belongs to plgStart.
PLG_EXPORT void plgReset(HWND) { the_app.controller.ClearBusy(); }

// The pins are connected last, so signals from the device meet registers that are already reset.
PLG_EXPORT int plgStart(HWND) {
  the_app.controller.Reset();
  the_app.controller.ReleaseOutputs();
  the_app.controller.ConnectPins();
  return 1;
}

PLG_EXPORT void plgStop(HWND) { the_app.controller.DisconnectPins(); }

PLG_EXPORT void plgClock(HWND, int ticks) { the_app.controller.OnClock(ticks); }

PLG_EXPORT void plgClockRate(HWND, int ticks_per_second) { the_app.controller.SetClockRate(ticks_per_second); }

// Neither a step nor an instruction changes the display.
PLG_EXPORT void plgStep(HWND, int) {}
PLG_EXPORT void plgInstr(HWND, int32_t, void*) {}

// Returns the record's length and copies it only if a buffer is given, so a host can ask for the
// size with null first. The buffer must hold that many bytes; no terminator is added.
PLG_EXPORT int plgSave(HWND, char* buffer) {
  std::string record = lcd::EncodeSettings(PresentSettings());
  if (buffer) memcpy(buffer, record.data(), record.size());
  return static_cast<int>(record.size());
}

PLG_EXPORT int plgLoad(HWND, const char* record, int length) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // Starts from the present settings, so a field the decoder does not set is written back
  // unchanged.
  lcd::LcdSettings s = PresentSettings();
  bool good = lcd::DecodeSettings(record, length, &s);
  lcd::CLcdController& c = the_app.controller;
  // Applied whether or not the record was good; the return value tells the host which. The names
  // are only stored here, and plgStart connects them.
  for (int i = 0; i < lcd::kPinCount; ++i) c.SetPinName(i, s.pins[i]);
  c.SetRows(s.rows);
  c.SetColumns(s.columns);
  if (CPluginView* view = the_app.view) {
    view->SetFontSize(s.font_size);
    view->SetColours(s.text_colour, s.background_colour, s.leading_colour);
  }
  return good ? 1 : 0;
}

PLG_EXPORT int plgSaveState(HWND, char* buffer) {
  std::string record;
  {
    // The lock keeps the simulation from changing the registers halfway through the encoding. It
    // covers just that; the copy to the host's buffer works on the finished record.
    peripherals::ServiceLock lock(g_services);
    record = lcd::EncodeState(the_app.controller.registers());
  }
  if (buffer) memcpy(buffer, record.data(), record.size());
  return static_cast<int>(record.size());
}

PLG_EXPORT int plgLoadState(HWND, const char* record, int length) {
  bool good;
  {
    peripherals::ServiceLock lock(g_services);
    // Decodes straight into the live registers, hence the lock. The view is told after the lock is
    // released, and also when the record was refused.
    good = lcd::DecodeState(record, length, &the_app.controller.mutable_registers());
  }
  if (CPluginView* view = the_app.view) SendNotifyMessage(view->m_hWnd, WM_USER + 1);
  return good ? 1 : 0;
}
