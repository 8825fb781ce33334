// The I2C EEPROM plug-in: the bus model over the host's services, its
// memory shown as a grid of byte cells with an info bar underneath, the
// context menu, the settings dialog, the log window and the About box.
// Pin callbacks write and read the grid's cells and add log lines directly;
// the grid keeps its cells under its own lock and repaints later.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>

#include "busmem_settings.h"
#include "controls/controls.h"
#include "controls/grid_ctrl.h"
#include "controls/list_box.h"
#include "dialogs/common_dialogs.h"
#include "dialogs/dialog.h"
#include "eeprom_model.h"
#include "gdi/canvas.h"
#include "module.h"
#include "plugin_exports.h"

extern const uilayer::ResourceTable busmem_resources;
UILAYER_MODULE(&busmem_resources)

namespace {

using busmem::ReplaceAll;

enum : int {
  kMainId = 2005,
  kInfoBarId = 5001,
  kGridId = 5002,
  kConfigureDialog = 2001,
  kAboutDialog = 2024,
  kLogDialog = 2028,
  kLogList = 2059,
  kFollowButton = 2060,
  kSaveButton = 2054,
  kVersionText = 2070,
};

enum : UINT {
  kCmdConfigure = 32774,
  kCmdReset = 32775,
  kCmdAbout = 32776,
  kCmdInfoBar = 32781,
  kCmdSaveLog = 32782,
  kCmdClickMode = 32783,
  kCmdLogWindow = 32784,
  kCmdLogging = 32785,
  kCmdSaveCsv = 32786,
  kCmdDialogHelp = 32789,
  kCmdHelp = 57666,
};

enum : int {
  kStrInformationBar = 11,
  kStrGoConfigure = 110,
  kStrReset = 111,
  kStrShowsValue = 112,
  kStrShowsAddress = 113,
  kStrGridBuilt = 114,
  kStrAddressNotValid = 115,
  kStrShowValueItem = 120,
  kStrShowAddressItem = 121,
  kStrHideLogItem = 122,
  kStrShowLogItem = 123,
  kStrLoggingOffItem = 124,
  kStrLoggingOnItem = 125,
  kStrHideInfoBarItem = 131,
  kStrShowInfoBarItem = 132,
};

// Entry i belongs to entry i of the positions array in ShowContextMenu, so both have to keep the
// same order.
const UINT kMenuBitmaps[7] = {2030, 2035, 2037, 2038, 2043, 2040, 2042};
const char kHelpFile[] = "busmem.hlp";
const uint64_t kDialogHelpContext = 0x207D0;
// Limits the cells of the grid only; the model's memory_size may be larger, as OnConfigure stores
// it unclamped.
const int kMaxGridBytes = 65536;

enum : UINT { kStaticSimple = 0x0B, kStaticEdgeEx = 0x00020000, kBorder = 0x00800000 };

// The plug-in's own string, else the current resource source's.
std::string StringOf(int id) {
  // The lookup goes by module name first, so a small id such as 110 finds this plug-in's text even
  // while another module is the current resource source.
  if (uilayer::Module* module = uilayer::FindModule("busmem"))
    if (const uilayer::ResourceTable* table = module->resources())
      for (size_t i = 0; i < table->string_count; ++i)
        if (table->strings[i].id == static_cast<UINT>(id)) return table->strings[i].text;
  const char* text = uilayer::FindStringResource(static_cast<UINT>(id));
  return text ? text : "";
}

std::string Hex(uint64_t value) {
  char text[32];
  snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(value));
  return text;
}

// The leading hexadecimal digits of a cell's text; none reads as 0.
uint64_t HexValue(const std::string& text) {
  // Reading stops at the first character that is no hexadecimal digit: "1F" gives 31, "1G" gives
  // 1, and the empty text of an unused cell gives 0.
  uint64_t value = 0;
  for (char c : text) {
    int d = (c >= '0' && c <= '9')   ? c - '0'
            : (c >= 'A' && c <= 'F') ? c - 'A' + 10
            : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                     : -1;
    if (d < 0) break;
    value = (value << 4) | static_cast<uint64_t>(d);
  }
  return value;
}

// Each placeholder is optional and may occur in any mix. For the value 154 with 8 bits, %dec
// becomes 154 and %hex becomes 9A, while the bit count matters only to %bin.
std::string FormatInfoValue(const std::string& format, uint64_t value, size_t bits) {
  std::string text = ReplaceAll(format, "%dec", std::to_string(value));
  text = ReplaceAll(text, "%hex", Hex(value));
  return ReplaceAll(text, "%bin", busmem::BitsToText(value, bits));
}

// The help file beside the plug-in, by its full path.
std::string HelpPath() {
  uilayer::Module* module = uilayer::FindModule("busmem");
  std::string folder = module ? module->folder() : std::string(".");
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder + kHelpFile;
}

peripherals::PluginServices g_services;
// The model gets the address of g_services now, but the services are bound in plgCreate. Its view
// is null until then and again after plgFree.
busmem::CEepromModel g_model(&g_services, nullptr);
// This is a reference to the model's own settings, not a copy, so whatever the menu or the dialog
// changes is seen by the model too. Code that must be able to back out has to work on its own
// copy, as plgLoad does.
busmem::Settings& g_settings = g_model.settings;

class CMain;
class CLogDlg;
CMain* g_main = nullptr;
// Set in plgCreate and compared in AddLogLine to decide whether the log list may be touched
// directly.
std::thread::id g_ui_thread;
const UINT kLogCatchUp = WM_APP + 1;

// ---- The log window ---------------------------------------------------------

class CLogDlg : public CDialog {
 public:
  CLogDlg() : CDialog(kLogDialog) {}
  BOOL Create(CWnd* owner) {
    if (!CreateFromTemplate(owner, false)) return FALSE;
    // CreateFromTemplate only builds the window here, and this direct call then sets the follow
    // button and places the list.
    OnInitDialog();
    return TRUE;
  }
  CListBox* list() { return static_cast<CListBox*>(GetDlgItem(kLogList)); }
  void SetFollow(int follow) {
    if (CWnd* button = GetDlgItem(kFollowButton)) static_cast<CButton*>(button)->SetCheck(follow ? 1 : 0);
  }
  BOOL OnInitDialog() override {
    SetFollow(g_settings.follow);
    PlaceList();
    return TRUE;
  }
  void PlaceList() {
    RECT client;
    GetClientRect(&client);
    // The list starts below the 22 pixels kept for the buttons and leaves a margin of 2 on the
    // other sides: a client area of 200 by 100 gives a list of 196 by 76.
    if (CWnd* l = GetDlgItem(kLogList)) l->MoveWindow(2, 22, client.right - 4, client.bottom - 24);
  }
  // Adds the log lines the list does not show yet.
  void CatchUp();
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;
  // Empty handlers keep Enter and Escape from ending the dialog. The window has to live as long as
  // CMain and is only ever hidden by its user.
  void OnOK() override {}
  void OnCancel() override {}
};

// ---- The memory grid ---------------------------------------------------------

class CMainGrid : public CGridCtrl, public busmem::EepromView {
 public:
  void BuildMemory(int memory_size, COLORREF back, COLORREF text, COLORREF main, int bytes_per_row);
  void WriteByte(const std::string& address_digits, const std::string& data_digits) override;
  std::string ReadByte(const std::string& address_digits) override;
  void AddLogLine(const std::string& text) override;
  void ShowInfo(const std::string& text) override;
  std::string LoadMessage(int id) override { return StringOf(id); }

  void ClearLog() {
    std::lock_guard<std::mutex> g(log_mutex_);
    log_lines_.clear();
    // clear alone would keep the capacity, and a long log can hold a lot of memory.
    log_lines_.shrink_to_fit();
  }
  // Returns a copy, so callers can walk the lines at leisure while pin callbacks go on adding new
  // ones.
  std::vector<std::string> log_lines() {
    std::lock_guard<std::mutex> g(log_mutex_);
    return log_lines_;
  }
  int bytes_per_row() const { return bytes_per_row_; }
  int memory_size() const { return memory_size_; }

 private:
  void SetRowHeaders();
  bool CellOf(uint64_t address, int* row, int* column) const;

  // Kept at 1 or more by BuildMemory, because CellOf and the row count divide by it.
  int bytes_per_row_ = 8;
  int memory_size_ = 0;
  // Guards log_lines_ only. It is not recursive, so nothing may call log_lines or ClearLog while
  // holding it.
  std::mutex log_mutex_;
  std::vector<std::string> log_lines_;
};

// ---- The info bar ------------------------------------------------------------

class CInfoBar : public CStatic {
 protected:
  void OnPaint() override {
    CPaintDC dc(this);
    RECT rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, g_settings.back_colour);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(g_settings.text_colour);
    CString text;
    GetWindowText(text);
    dc.DrawText(text, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
};

// ---- The main window ---------------------------------------------------------

class CMain : public CStatic {
 public:
  CMainGrid grid;
  CInfoBar info_bar;
  CLogDlg log;
  CBitmap bitmaps[7];

  void SetInfoText(const std::string& text) {
    info_bar.SetWindowText(text.c_str());
    info_bar.Invalidate();
  }
  void LayoutBars();
  void ShowContextMenu();
  void OnGridClick(int row, int column);
  void OnResetPlugin();
  void OnConfigure();
  void OnSaveCsv();
  void SaveLog();
  void RebuildGrid() {
    grid.BuildMemory(GridMemorySize(), g_settings.back_colour, g_settings.text_colour, g_settings.main_colour,
                     busmem::BytesPerRow(g_settings.bytes_per_row));
  }
  // Limits the configured size to 1 up to 65536 before rows are built: 0 gives 1 and 100000 gives
  // 65536.
  int GridMemorySize() const {
    int size = g_settings.memory_size;
    return size < 1 ? 1 : size > kMaxGridBytes ? kMaxGridBytes : size;
  }

  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 protected:
  int OnCreate() override;
  BOOL OnCommand(WPARAM wparam, LPARAM lparam) override;
};

void CMainGrid::ShowInfo(const std::string& text) {
  if (g_main) g_main->SetInfoText(text);
}

// Rebuilds the whole grid and sets every byte to "00". The cells are the storage that ReadByte and
// WriteByte use, so each call also erases the memory contents.
void CMainGrid::BuildMemory(int memory_size, COLORREF back, COLORREF text, COLORREF main, int bytes_per_row) {
  bytes_per_row_ = bytes_per_row < 1 ? 1 : bytes_per_row;
  memory_size_ = memory_size;
  SetBkColor(main);
  ShowInfo(ReplaceAll(StringOf(kStrGridBuilt), "%d1", std::to_string(memory_size)));
  // A partly filled last row counts as a row. 20 bytes at 8 per row give 20 / 8 = 2 full rows and
  // one more for the remaining 4.
  int rows = memory_size / bytes_per_row_ + (memory_size % bytes_per_row_ ? 1 : 0);
  SetRowCount(0);  // every build starts from empty cells
  SetRowCount(rows);
  SetRowHeaders();
  SetColumnCount(bytes_per_row_ + 1);
  for (int c = 1; c <= bytes_per_row_; ++c) SetColumnWidth(c, 30);
  for (int r = 0; r < rows; ++r)
    for (int c = 1; c <= bytes_per_row_; ++c) {
      SetItemText(r, c, "00");
      SetItemBkColour(r, c, back);
    }
  int remainder = memory_size % bytes_per_row_;
  // Blanks the cells past the end of the memory. With 20 bytes at 8 per row the remainder is 4, so
  // columns 5 to 8 of the last row become read-only, empty and main-coloured.
  if (remainder)
    for (int c = remainder + 1; c <= bytes_per_row_; ++c) {
      SetItemState(rows - 1, c, GVIS_READONLY);
      SetItemBkColour(rows - 1, c, main);
      SetItemText(rows - 1, c, "");
    }
  GetDefaultCell(FALSE, FALSE)->SetTextClr(text);
  Invalidate();
}

void CMainGrid::SetRowHeaders() {
  SetFixedColumnCount(1);
  SetColumnWidth(0, 45);
  for (int r = 0; r < GetRowCount(); ++r) {
    GV_ITEM item;
    item.mask = GVIF_TEXT | GVIF_FORMAT | GVIF_BKCLR;
    item.row = r;
    item.col = 0;
    item.nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    item.crBkClr = CLR_DEFAULT;
    // The header is the address of the row's first byte in hexadecimal: row 2 at 8 bytes per row
    // shows 10.
    item.strText = Hex(static_cast<uint64_t>(r) * static_cast<uint64_t>(bytes_per_row_)).c_str();
    SetItem(&item);
  }
}

// Column 0 holds the row headers, so data columns start at 1. At 8 bytes per row, address 10 is
// row 1, column 3. An address outside the grid leaves both results unset, so callers must test the
// return value first.
bool CMainGrid::CellOf(uint64_t address, int* row, int* column) const {
  if (address >= static_cast<uint64_t>(memory_size_)) return false;
  *row = static_cast<int>(address / static_cast<uint64_t>(bytes_per_row_));
  *column = static_cast<int>(address % static_cast<uint64_t>(bytes_per_row_)) + 1;
  return true;
}

// Stores the byte as hexadecimal text without padding, so 5 shows as "5" while an untouched cell
// shows "00"; HexValue reads both forms. An address beyond the grid changes no cell and is
// reported in the info bar.
void CMainGrid::WriteByte(const std::string& address_digits, const std::string& data_digits) {
  uint64_t address = busmem::TextToValue(address_digits);
  int row, column;
  if (!CellOf(address, &row, &column)) {
    ShowInfo(ReplaceAll(StringOf(kStrAddressNotValid), "%d1", std::to_string(address)));
    return;
  }
  SetItemText(row, column, Hex(busmem::TextToValue(data_digits)).c_str());
  Invalidate();
}

std::string CMainGrid::ReadByte(const std::string& address_digits) {
  uint64_t address = busmem::TextToValue(address_digits);
  int row, column;
  if (!CellOf(address, &row, &column)) {
    ShowInfo(ReplaceAll(StringOf(kStrAddressNotValid), "%d1", std::to_string(address)));
    return "0";
  }
  // The cell is hexadecimal but the answer is decimal digits: a cell showing "1F" returns "31".
  return std::to_string(HexValue(GetItemText(row, column).str()));
}

// From the simulation thread the list catches up on the window's own
// thread: waiting there for a window whose thread waits for the host's lock
// would hold both for good.
void CMainGrid::AddLogLine(const std::string& text) {
  if (!g_settings.logging) return;
  {
    // The inner block gives the mutex back before CatchUp runs. CatchUp takes the same mutex
    // through log_lines, so holding it here would block this thread on itself.
    std::lock_guard<std::mutex> g(log_mutex_);
    log_lines_.push_back(text);
  }
  // The line is already stored, so without a window nothing is lost and a later CatchUp can still
  // show it.
  if (!g_main || !g_main->log.m_hWnd) return;
  if (std::this_thread::get_id() == g_ui_thread)
    g_main->log.CatchUp();
  else
    g_main->log.PostMessage(kLogCatchUp);
}

// The number of items in the list tells how many lines are already shown, so one call can add
// several lines and extra posted messages find nothing to do.
void CLogDlg::CatchUp() {
  CListBox* box = list();
  if (!box || !g_main) return;
  std::vector<std::string> lines = g_main->grid.log_lines();
  int shown = box->GetCount();
  // More items than lines means the log was cleared in between, so the list starts again from the
  // first line.
  if (shown > static_cast<int>(lines.size())) {
    box->ResetContent();
    shown = 0;
  }
  for (size_t i = static_cast<size_t>(shown); i < lines.size(); ++i) {
    int last = box->AddString(lines[i].c_str());
    if (g_settings.follow && last >= 0) {
      // Moves the selection from the line before to the newest one, so that a single line stays
      // marked while the list follows the log.
      if (last > 0) box->SetSel(last - 1, FALSE);
      box->SetSel(last, TRUE);
      box->SetTopIndex(last);
    }
  }
}

LRESULT CLogDlg::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CLOSE:
      // Closing hides the window and does not destroy it, so the list keeps its lines and the menu
      // can show it again. The flag is flipped as well, which keeps the menu item's text in step.
      ShowWindow(SW_HIDE);
      g_settings.log_shown = !g_settings.log_shown;
      return 0;
    case WM_SIZE:
      PlaceList();
      return 0;
    case kLogCatchUp:
      CatchUp();
      return 0;
    case WM_COMMAND:
      if (HIWORD(wparam) == BN_CLICKED && LOWORD(wparam) == kFollowButton) {
        // Each click flips the flag without reading the button, so both have to start out equal;
        // SetFollow takes care of that at creation and after a load.
        g_settings.follow = !g_settings.follow;
        return 0;
      }
      if (HIWORD(wparam) == BN_CLICKED && LOWORD(wparam) == kSaveButton) {
        if (g_main) g_main->SaveLog();
        return 0;
      }
      break;
    default:
      break;
  }
  return CDialog::WindowProc(message, wparam, lparam);
}

// ---- Settings dialog ---------------------------------------------------------

const int kAddressCombos[7] = {2027, 2032, 2033, 2034, 2031, 2029, 2026};  // A6 .. A0
enum : int {
  kClockCombo = 2007,
  kDataCombo = 2025,
  kPullUpCheck = 2006,
  kAddressBytesCombo = 2020,
  kAddressBitsCombo = 2021,
  kMemoryEdit = 2036,
  kBytesPerRowCombo = 2023,
  kTextColourButton = 2041,
  kBackColourButton = 2044,
  kMainColourButton = 2048,
  kGridPreview = 2047,
  kInfoPreview = 2050,
  kWordAddressFormatEdit = 2057,
  kWordFormatEdit = 2058,
};

// Works on copies of the settings that OnConfigure fills in and takes back only after OK. Colours,
// address bits and memory size do not pass through DoDataExchange and are handled by the message
// code.
class CConfigureDlg : public CDialog {
 public:
  explicit CConfigureDlg(CWnd* parent) : CDialog(kConfigureDialog, parent) {}

  int address[7] = {};
  CString clock_pin, data_pin;
  int pull_up = 0;
  int address_bytes = 0;
  int address_bits = 0;  // the stored Address Bits index
  int memory = 0;
  CString bytes_per_row;
  COLORREF text_colour = 0, back_colour = 0, main_colour = 0;
  CString word_address_format, word_format;
  int computed_size = 0;

  BOOL OnInitDialog() override {
    for (int id : kAddressCombos) {
      auto* combo = Combo(id);
      // "0" is added before "1", so the index of the selected item is the value of that address
      // bit.
      combo->AddString("0");
      combo->AddString("1");
    }
    for (int id : {kClockCombo, kDataCombo})
      for (char port = 'A'; port <= 'L'; ++port)
        for (int bit = 0; bit < (port <= 'G' ? 8 : 7); ++bit)
          Combo(id)->AddString((std::string("R") + port + char('0' + bit)).c_str());
    Combo(kAddressBytesCombo)->AddString("1");
    Combo(kAddressBytesCombo)->AddString("2");
    for (const char* n : {"4", "8", "16", "32"}) Combo(kBytesPerRowCombo)->AddString(n);
    // The base call moves the members into the lists filled above. The address-bits list comes
    // after it, because its length depends on the address-byte choice that this call has just
    // selected.
    CDialog::OnInitDialog();
    RefillAddressBits();
    ComputeSize();
    // A stored size of 0 is replaced by the size that follows from the address bits; any other
    // stored size is shown as it is.
    if (memory == 0) SetMemoryText(computed_size);
    return TRUE;
  }

  void DoDataExchange(CDataExchange* dx) override {
    for (int i = 0; i < 7; ++i) DDX_CBIndex(dx, kAddressCombos[i], address[i]);
    DDX_CBString(dx, kClockCombo, clock_pin);
    DDX_CBString(dx, kDataCombo, data_pin);
    DDX_Check(dx, kPullUpCheck, pull_up);
    DDX_CBIndex(dx, kAddressBytesCombo, address_bytes);
    DDX_Text(dx, kMemoryEdit, memory);
    DDX_CBString(dx, kBytesPerRowCombo, bytes_per_row);
    DDX_Text(dx, kWordAddressFormatEdit, word_address_format);
    DDX_Text(dx, kWordFormatEdit, word_format);
  }

  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_COMMAND && HIWORD(wparam) == CBN_SELCHANGE) {
      // The memory size follows the address width, so a new choice here overwrites a size typed by
      // hand. The bits list is refilled first, since ComputeSize reads its selection.
      if (LOWORD(wparam) == kAddressBytesCombo) {
        RefillAddressBits();
        ComputeSize();
        SetMemoryText(computed_size);
        return 0;
      }
      if (LOWORD(wparam) == kAddressBitsCombo) {
        ComputeSize();
        SetMemoryText(computed_size);
        return 0;
      }
    }
    if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) {
      COLORREF* colour = LOWORD(wparam) == kTextColourButton   ? &text_colour
                         : LOWORD(wparam) == kBackColourButton ? &back_colour
                         : LOWORD(wparam) == kMainColourButton ? &main_colour
                                                               : nullptr;
      // Only the dialog's copy of the colour changes. The previews are redrawn from that copy,
      // while the real grid waits for OK.
      if (colour) {
        CColorDialog dialog(*colour, CC_FULLOPEN | CC_RGBINIT, this);
        if (dialog.DoModal() == IDOK) {
          *colour = dialog.GetColor();
          for (int id : {kGridPreview, kInfoPreview})
            if (CWnd* preview = GetDlgItem(id)) preview->Invalidate();
        }
        return 0;
      }
      if (LOWORD(wparam) == kCmdDialogHelp) {
        WinHelp(m_hWnd, HelpPath().c_str(), HELP_CONTEXT, kDialogHelpContext);
        return 0;
      }
    }
    if (message == WM_DRAWITEM) {
      DrawPreview(reinterpret_cast<DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    }
    if (message == WM_DESTROY) {
      // Read while the controls still exist, since OnConfigure looks at the members after DoModal
      // has returned. This also runs on Cancel, where the results are ignored. A memory text that
      // does not start with a number gives 0.
      address_bits = Combo(kAddressBitsCombo)->GetCurSel();
      CString text;
      GetDlgItem(kMemoryEdit)->GetWindowText(text);
      memory = atoi(text);
    }
    return CDialog::WindowProc(message, wparam, lparam);
  }

 private:
  CComboBox* Combo(int id) { return static_cast<CComboBox*>(GetDlgItem(id)); }

  void RefillAddressBits() {
    CComboBox* bits = Combo(kAddressBitsCombo);
    bits->ResetContent();
    int count = Combo(kAddressBytesCombo)->GetCurSel() == 1 ? 16 : 8;
    CString text;
    GetDlgItem(kAddressBytesCombo)->GetWindowText(text);
    // Either the selected index or the shown text "2" is enough to choose 16 bits.
    if (text.str() == "2") count = 16;
    for (int i = 1; i <= count; ++i) bits->AddString(std::to_string(i).c_str());
    // The index to restore is the one the dialog was opened with. Index 11 fits a list of 16, but
    // with 8 items nothing is selected.
    bits->SetCurSel(address_bits < count ? address_bits : -1);
  }

  void ComputeSize() {
    int selected = Combo(kAddressBitsCombo)->GetCurSel();
    // Item i stands for i + 1 address bits: index 7 gives 1 << 8 = 256 bytes and index 15 gives
    // 65536. With no selection the size is 1.
    computed_size = selected < 0 ? 1 : 1 << (selected + 1);
  }

  void SetMemoryText(int value) { GetDlgItem(kMemoryEdit)->SetWindowText(std::to_string(value).c_str()); }

  // Paints from the dialog's members, not from g_settings, so colours show before they are
  // accepted.
  void DrawPreview(DRAWITEMSTRUCT* item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    RECT r = item->rcItem;
    dc->SetBkMode(TRANSPARENT);
    if (item->CtlID == kInfoPreview) {
      dc->FillSolidRect(&r, back_colour);
      dc->SetTextColor(text_colour);
      dc->DrawText(StringOf(kStrInformationBar).c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      return;
    }
    dc->FillSolidRect(&r, main_colour);
    // The null entry stands for an unused cell, drawn in the main colour without text. The boxes
    // are 25 pixels wide and start at 5, 32 and 59.
    const char* texts[3] = {"00", "FF", nullptr};
    for (int i = 0; i < 3; ++i) {
      CRect box(5 + 27 * i, 5, 30 + 27 * i, 30);
      dc->FillSolidRect(&box, texts[i] ? back_colour : main_colour);
      if (!texts[i]) continue;
      dc->SetTextColor(text_colour);
      dc->DrawText(texts[i], -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
  }
};

class CAboutDlg : public CDialog {
 public:
  explicit CAboutDlg(CWnd* parent) : CDialog(kAboutDialog, parent) {}
  BOOL OnInitDialog() override {
    uilayer::Module* module = uilayer::FindModule("busmem");
    const char* version = module && module->resources() ? module->resources()->version : nullptr;
    // A missing version or text control leaves the box as the template made it.
    if (version && GetDlgItem(kVersionText)) GetDlgItem(kVersionText)->SetWindowText(version);
    return CDialog::OnInitDialog();
  }
};

// ---- CMain -------------------------------------------------------------------

int CMain::OnCreate() {
  // Returning -1 from here makes the creation of the main window fail, and plgCreate then removes
  // what was built.
  if (!grid.Create(CRect(0, 0, 150, 150), this, kGridId, WS_CHILD | WS_VISIBLE | kBorder | WS_TABSTOP)) return -1;
  if (!info_bar.CreateEx(kStaticEdgeEx, "Static", "", WS_CHILD | WS_VISIBLE | kStaticSimple, CRect(0, 0, 10, 10), this,
                         kInfoBarId))
    return -1;
  info_bar.SetFont(GetFont());
  if (grid.GetFixedRowCount() == 0) SetInfoText(StringOf(kStrGoConfigure));
  for (int i = 0; i < 7; ++i) bitmaps[i].LoadBitmap(kMenuBitmaps[i]);
  LayoutBars();
  if (!log.Create(this)) return -1;
  // The window exists from the start but hidden, so its list can collect lines before it is first
  // shown.
  log.ShowWindow(SW_HIDE);
  return 0;
}

void CMain::LayoutBars() {
  RECT client;
  GetClientRect(&client);
  if (g_settings.info_bar_shown) {
    info_bar.MoveWindow(0, client.bottom - 20, client.right, 20);
    info_bar.ShowWindow(SW_SHOW);
    info_bar.Invalidate();
    // The bar takes the bottom 20 pixels and the grid ends 25 above the edge, which leaves a gap
    // of 5. Without the bar the grid fills the window.
    grid.MoveWindow(0, 0, client.right, client.bottom - 25);
  } else {
    info_bar.ShowWindow(SW_HIDE);
    grid.MoveWindow(0, 0, client.right, client.bottom);
  }
}

LRESULT CMain::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SIZE) {
    LayoutBars();
    return 0;
  }
  if (message == WM_NOTIFY) {
    auto* note = reinterpret_cast<NM_GRIDVIEW*>(lparam);
    // Clicks count only when they come from the grid; other notifications are swallowed without
    // action.
    if (note && note->hdr.hwndFrom == grid.m_hWnd) {
      if (note->hdr.code == NM_CLICK) OnGridClick(note->iRow, note->iColumn);
      if (note->hdr.code == NM_RCLICK) ShowContextMenu();
    }
    return 0;
  }
  return CStatic::WindowProc(message, wparam, lparam);
}

void CMain::OnGridClick(int row, int column) {
  // Column 0 is the address header and a negative row is no cell, so neither has a value to show.
  if (row < 0 || column <= 0) return;
  if (g_settings.click_shows_address) {
    // Reverses CellOf: row 1, column 3 at 8 bytes per row is 1 * 8 + 2 = 10.
    uint64_t address =
        static_cast<uint64_t>(row) * static_cast<uint64_t>(grid.bytes_per_row()) + static_cast<uint64_t>(column - 1);
    // The width for %bin follows the address bytes: index 0 gives 8 bits and index 1 gives 16.
    SetInfoText(FormatInfoValue(g_settings.word_address_format, address,
                                8 * static_cast<size_t>(g_settings.address_bytes_index + 1)));
  } else {
    SetInfoText(FormatInfoValue(g_settings.word_format, HexValue(grid.GetItemText(row, column).str()), 8));
  }
}

// The first popup of menu 2008, as a table in code: the layer's resources
// hold no menus.
void CMain::ShowContextMenu() {
  CMenu memory_data;
  memory_data.CreatePopupMenu();
  memory_data.AppendMenu(MF_STRING, kCmdSaveCsv, "Save (*.csv)");
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kCmdConfigure, "Configure...");
  menu.AppendMenu(MF_STRING, kCmdReset, "Reset Plugin");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(memory_data.GetSafeHmenu()), "Memory Data");
  // The text names what a click will do, the opposite of the current state, and is chosen anew
  // each time the menu opens.
  menu.AppendMenu(MF_STRING, kCmdInfoBar,
                  StringOf(g_settings.info_bar_shown ? kStrHideInfoBarItem : kStrShowInfoBarItem).c_str());
  menu.AppendMenu(MF_STRING, kCmdClickMode,
                  StringOf(g_settings.click_shows_address ? kStrShowValueItem : kStrShowAddressItem).c_str());
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kCmdSaveLog, "Save log to file");
  menu.AppendMenu(MF_STRING, kCmdLogWindow, StringOf(g_settings.log_shown ? kStrHideLogItem : kStrShowLogItem).c_str());
  menu.AppendMenu(MF_STRING, kCmdLogging,
                  StringOf(g_settings.logging ? kStrLoggingOffItem : kStrLoggingOnItem).c_str());
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kCmdHelp, "Help");
  menu.AppendMenu(MF_STRING, kCmdAbout, "About.......");
  // Reset Plugin, the info-bar item, the click-mode item, Save log to file,
  // the log-window item, the logging item and Help.
  const UINT positions[7] = {1, 4, 5, 7, 8, 9, 11};
  for (int i = 0; i < 7; ++i)
    if (bitmaps[i].GetSafeHandle()) menu.SetMenuItemBitmaps(positions[i], MF_BYPOSITION, &bitmaps[i], &bitmaps[i]);
  POINT cursor;
  GetCursorPos(&cursor);
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}

BOOL CMain::OnCommand(WPARAM wparam, LPARAM) {
  // Commands arrive through the IDE's message loop: dialogs and strings
  // load from this plug-in.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  uilayer::ResourceSourceScope resources(uilayer::FindModule("busmem"));
  switch (LOWORD(wparam)) {
    case kCmdConfigure:
      OnConfigure();
      return TRUE;
    case kCmdReset:
      OnResetPlugin();
      return TRUE;
    case kCmdSaveCsv:
      OnSaveCsv();
      return TRUE;
    case kCmdInfoBar:
      g_settings.info_bar_shown = !g_settings.info_bar_shown;
      // The bar and the grid share the window's height, so both are placed again after the flag
      // changes.
      LayoutBars();
      return TRUE;
    case kCmdClickMode:
      g_settings.click_shows_address = !g_settings.click_shows_address;
      SetInfoText(StringOf(g_settings.click_shows_address ? kStrShowsAddress : kStrShowsValue));
      return TRUE;
    case kCmdSaveLog:
      SaveLog();
      return TRUE;
    case kCmdLogWindow:
      g_settings.log_shown = !g_settings.log_shown;
      log.ShowWindow(g_settings.log_shown ? SW_SHOWNORMAL : SW_HIDE);
      return TRUE;
    case kCmdLogging:
      g_settings.logging = !g_settings.logging;
      return TRUE;
    case kCmdHelp:
      // The full path: the current folder belongs to the IDE and its other
      // plug-ins.
      WinHelp(m_hWnd, HelpPath().c_str(), HELP_INDEX, 0);
      return TRUE;
    case kCmdAbout: {
      CAboutDlg about(this);
      about.DoModal();
      return TRUE;
    }
    default:
      return FALSE;
  }
}

void CMain::OnResetPlugin() {
  if (MessageBox(m_hWnd, "Do you want to rezet the plug-in?", "busmem", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  // Taken only after the question is answered: the host's lock must not be held while a message
  // box waits for the user.
  peripherals::ServiceLock lock(g_services);
  g_model.ResetBus();
  grid.ClearLog();
  SetInfoText(StringOf(kStrReset));
  RebuildGrid();
  // The stored lines are gone already; this empties the visible list at once instead of leaving it
  // to the next CatchUp.
  if (CListBox* list = log.list()) list->ResetContent();
}

void CMain::OnConfigure() {
  CConfigureDlg dialog(this);
  for (int i = 0; i < 7; ++i) dialog.address[i] = g_settings.address[i];
  dialog.clock_pin = g_settings.clock_pin.c_str();
  dialog.data_pin = g_settings.data_pin.c_str();
  dialog.pull_up = g_settings.pull_up;
  dialog.address_bytes = g_settings.address_bytes_index;
  dialog.address_bits = g_settings.address_bits_index;
  dialog.memory = g_settings.grid_memory_size;
  dialog.bytes_per_row = g_settings.bytes_per_row.c_str();
  dialog.text_colour = g_settings.text_colour;
  dialog.back_colour = g_settings.back_colour;
  dialog.main_colour = g_settings.main_colour;
  dialog.word_address_format = g_settings.word_address_format.c_str();
  dialog.word_format = g_settings.word_format.c_str();
  if (dialog.DoModal() != IDOK) return;
  // As in OnResetPlugin, the lock comes after the modal dialog. It then covers the settings, the
  // grid and the pins, which have to change together.
  peripherals::ServiceLock lock(g_services);
  g_settings.clock_pin = dialog.clock_pin.str();
  g_settings.data_pin = dialog.data_pin.str();
  for (int i = 0; i < 7; ++i) g_settings.address[i] = dialog.address[i];
  g_settings.text_colour = dialog.text_colour;
  g_settings.back_colour = dialog.back_colour;
  g_settings.main_colour = dialog.main_colour;
  g_settings.pull_up = dialog.pull_up;
  // The model's size keeps the number as entered, while the size for the grid is limited to 1 up
  // to 65536: 100000 is stored as 100000 and 65536. The dialog shows the limited one when it is
  // next opened.
  g_settings.memory_size = dialog.memory;
  g_settings.grid_memory_size = dialog.memory < 1 ? 1 : dialog.memory > kMaxGridBytes ? kMaxGridBytes : dialog.memory;
  g_settings.word_address_format = dialog.word_address_format.str();
  g_settings.word_format = dialog.word_format.str();
  g_settings.address_bytes_index = dialog.address_bytes;
  g_settings.address_bits_index = dialog.address_bits;
  g_settings.bytes_per_row = dialog.bytes_per_row.str();
  // OK rebuilds the grid even if nothing was changed, so the memory contents start again at "00".
  // It comes before ConnectPins so that bus traffic on the new pins meets a grid of the new size.
  RebuildGrid();
  g_model.ConnectPins(g_settings.data_pin, g_settings.clock_pin);
}

void CMain::OnSaveCsv() {
  CFileDialog dialog(FALSE, "csv", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Comma delimited  (*.csv)|*.csv|",
                     this);
  if (dialog.DoModal() != IDOK) return;
  grid.Save(dialog.GetPathName(), ',');
}

void CMain::SaveLog() {
  CFileDialog dialog(FALSE, "txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     "Text Documents (*.txt)|*.txt|Log Files (*.log)|*.log|All Files (*.*)|*.*|", this);
  if (dialog.DoModal() != IDOK) return;
  std::ofstream out(dialog.GetPathName().str(), std::ios::trunc);
  // If the file cannot be opened, nothing is written and no message appears.
  if (!out) return;
  for (const std::string& line : grid.log_lines()) out << line << "\n";
}

}  // namespace

PLG_EXPORT int plgVersion() { return kPluginInterfaceVersion; }

PLG_EXPORT const char* plgName() { return "I2c EEprom"; }

PLG_EXPORT HWND plgCreate(HWND parent, ServiceLookup lookup) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  uilayer::ResourceSourceScope resources(uilayer::FindModule("busmem"));
  if (!peripherals::BindServices(lookup, &g_services)) return nullptr;
  auto* main = new CMain;
  g_main = main;
  // plgCreate has to run on the thread that owns the windows, because AddLogLine takes this id as
  // the one allowed to update the list.
  g_ui_thread = std::this_thread::get_id();
  // The view is a member of CMain, so the model must be given null before CMain is deleted, both
  // below and in plgFree.
  g_model.set_view(&main->grid);
  if (!main->Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 11, 11), CWnd::FromHandle(parent), kMainId)) {
    // A failure inside OnCreate may or may not leave a window behind, so the handle is tested
    // before it is destroyed.
    if (main->m_hWnd) main->DestroyWindow();
    g_model.set_view(nullptr);
    g_main = nullptr;
    delete main;
    return nullptr;
  }
  return main->m_hWnd;
}

PLG_EXPORT int plgFree() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  uilayer::ResourceSourceScope resources(uilayer::FindModule("busmem"));
  // The model is cleared while its view still exists; only afterwards are the view detached and
  // the windows taken down.
  g_model.Clear();
  if (g_main) {
    g_main->grid.ClearLog();
    g_model.set_view(nullptr);
    // The log window goes before its owner, and both before the delete, because the window objects
    // are members of CMain.
    if (g_main->log.m_hWnd) g_main->log.DestroyWindow();
    g_main->DestroyWindow();
    delete g_main;
    g_main = nullptr;
  }
  return 1;
}

PLG_EXPORT int plgSave(HWND, char* buffer) {
  std::string record = busmem::EncodeSettings(g_settings);
  // With a null buffer only the size is returned; otherwise the caller's buffer must hold that
  // many bytes.
  if (buffer) memcpy(buffer, record.data(), record.size());
  return static_cast<int>(record.size());
}

PLG_EXPORT int plgLoad(HWND, const char* record, int length) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (!g_main) return 0;  // before plgCreate: no services, no window
  peripherals::ServiceLock lock(g_services);
  // Decoding works on a copy that starts from the current settings, so a rejected record leaves
  // everything as it was.
  busmem::Settings loaded = g_settings;
  if (!busmem::DecodeSettings(record, length, &loaded)) return 0;
  g_settings = loaded;
  if (g_main) {
    g_main->log.SetFollow(g_settings.follow);
    // The size, the row width and the colours may all differ now, so the grid is rebuilt, which
    // also sets its bytes back to "00". The pins are not reconnected here.
    if (g_main->grid.m_hWnd) g_main->RebuildGrid();
  }
  return 1;
}

PLG_EXPORT int plgStart(HWND) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // Pin names are taken from the settings at each start, so those from a loaded record come into
  // use here.
  g_model.PullUpPins(g_settings.data_pin, g_settings.clock_pin);
  g_model.ConnectPins(g_settings.data_pin, g_settings.clock_pin);
  return 1;
}

PLG_EXPORT void plgStop(HWND) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  g_model.ReleasePins();
}

PLG_EXPORT void plgClock(HWND, int) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  g_model.Clock();
}

PLG_EXPORT void plgReset(HWND) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // Resets the bus model only; emptying the log and rebuilding the grid belong to the menu's Reset
  // Plugin.
  g_model.ResetBus();
}
