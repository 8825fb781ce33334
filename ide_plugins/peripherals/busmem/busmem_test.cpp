// The I2C EEPROM plug-in in the host over the fake backend: a bit-banged
// master on RC0 (SCL) and RC1 (SDA) writes and reads the memory grid; the
// settings record, the grid, the menu and the dialogs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>

#include "busmem_settings.h"
#include "controls/controls.h"
#include "controls/grid_ctrl.h"
#include "controls/list_box.h"
#include "dialogs/ui_script.h"
#include "eeprom_model.h"
#include "fake_backend.h"
#include "gdi/canvas.h"
#include "i2c_master.h"
#include "messages.h"
#include "peripheral_host.h"
#include "platform/platform.h"

namespace {

const std::string kPlugin = std::string(TARVIX_BIN_DIR) + "/libbusmem.so";
const char kAcknowledge[] = "Send Acknowledge Signal    [Pull-down data line before clock pulls.]";

// Searches depth first, a child before its own children, so controls nested in other windows, such
// as the log's list, are found from the plug-in's main window. Gives nullptr when no window has
// the id.
HWND FindById(HWND parent, int id) {
  for (HWND child : uilayer::ChildWindows(parent)) {
    if (GetDlgCtrlID(child) == id) return child;
    if (HWND found = FindById(child, id)) return found;
  }
  return nullptr;
}

// The defaults with logging on.
busmem::Settings Logging() {
  busmem::Settings s;
  s.logging = 1;
  return s;
}

// One plug-in in one host for the length of a test. The order of the members matters: host takes
// the address of backend, and the master's callback uses host and ticks, so each is built after
// what it refers to and destroyed before it.
struct Busmem {
  plughost::FakeBackend backend;
  plughost::PeripheralHost host{&backend};
  int ticks = 0;
  // The plug-in sees the bus through this callback alone: each call hands the host a tick count
  // one higher than the last, starting at 1.
  busmem_test::I2cMaster master{&backend, [this] { host.Clock(++ticks); }};

  // A pull-up of 100 kohm on SDA, as the bus has; the settings loaded (the
  // grid is built by the load).
  explicit Busmem(const busmem::Settings& settings = Logging(), bool pull_up = true) {
    std::string error;
    // EXPECT and not ASSERT, since a fatal assertion returns from the function and cannot be used
    // in a constructor.
    EXPECT_TRUE(host.Load(kPlugin, &error)) << error;
    EXPECT_TRUE(host.Create());
    EXPECT_TRUE(host.LoadSettings(busmem::EncodeSettings(settings)));
    if (pull_up) {
      int c = backend.MakeConnection("RC1");
      backend.SetConnectionR(c, 100000);
      backend.SetConnectionV(c, 5000);
    }
  }
  ~Busmem() {
    // Stopped and freed here, while the backend and the master are still alive; the members go
    // after this body.
    host.Stop();
    host.Free();
  }
  // Starts the plug-in on a bus the master has already brought to idle. Settings are loaded by
  // then, in the constructor. Can be called again after host.Stop().
  void Run() {
    master.Idle();
    EXPECT_TRUE(host.Start());
  }
  // Looked up at each call and not kept, so a test that rebuilds the grid through a reset or the
  // settings dialog asks again and gets the current one.
  CGridCtrl* grid() { return CGridCtrl::FromWindow(FindById(host.plugin_window(), 5002)); }
  std::string info() { return WindowText(FindById(host.plugin_window(), 5001)); }
  CListBox* log_list() { return static_cast<CListBox*>(CWnd::FromHandle(FindById(host.plugin_window(), 2059))); }
  // A copy of the list's lines, oldest first, so later bus traffic does not change what a test
  // compares.
  std::vector<std::string> log() {
    std::vector<std::string> lines;
    CListBox* list = log_list();
    for (int i = 0; i < list->GetCount(); ++i) {
      CString text;
      list->GetText(i, text);
      lines.push_back(text.str());
    }
    return lines;
  }
  // Compares whole lines; a part of a line does not count.
  bool logged(const std::string& line) {
    for (const auto& l : log())
      if (l == line) return true;
    return false;
  }
  // SendMessage returns once the command has been handled, dialogs included, so answers and dialog
  // scripts have to be queued before the call.
  void Command(int id) { ::SendMessage(host.plugin_window(), WM_COMMAND, static_cast<WPARAM>(id), 0); }
  // The context menu as shown after a right click on the grid.
  std::string Menu() {
    // Clearing first makes the line found below belong to this click; whatever the UI log held
    // before is lost. An answer queued beforehand is taken as the chosen item.
    uilayer::ClearUiLog();
    grid()->ClickCell(0, 1, true);
    for (const auto& line : uilayer::UiLog())
      if (line.rfind("popup menu:", 0) == 0) return line;
    return "";
  }
};

}  // namespace

TEST(BusmemTest, ByteWriteStoresTheCellAndLogsEachStep) {
  Busmem b;
  b.Run();
  std::vector<bool> acks = b.master.WriteBytes({0xA0, 0x00, 0x05, 0x3C});
  EXPECT_EQ(std::vector<bool>({true, true, true, true}), acks);
  // Column 0 holds the row's address, so word 5 at eight per row is row 0, column 5 + 1 = 6.
  EXPECT_EQ("3C", b.grid()->GetItemText(0, 6).str());
  // The whole log, in order. The word address is logged as it grows: eight digits after the first
  // address byte, sixteen after the second.
  std::vector<std::string> want = {
      "Pull-up SDA & SCL  [RC1 & RC0]",
      "",
      "# Start signal received.",
      kAcknowledge,
      "Address Byte = 00000000",
      kAcknowledge,
      "Address Byte = 0000000000000101",
      kAcknowledge,
      "\"Data Byte = 00111100\"",
      kAcknowledge,
      "# Stop signal received.",
      "",
  };
  EXPECT_EQ(want, b.log());
}

TEST(BusmemTest, AnotherDeviceAddressIsLoggedAndNotAcknowledged) {
  Busmem b;
  b.Run();
  b.master.Start();
  // 0xA2 is 1010001 followed by a write bit of 0, one bit away from the default chip address
  // 1010000.
  EXPECT_FALSE(b.master.Write(0xA2));
  const std::string error = "Error (ChipAddress = 1010000)  (CodeAddress = 1010001) (R/W = 0)";
  EXPECT_EQ(error, b.info());
  EXPECT_TRUE(b.logged(error));
  EXPECT_FALSE(b.logged(kAcknowledge));
  // Nothing is decoded until the next start, which starts afresh.
  b.master.Write(0x00);
  b.master.Stop();
  // The same master and plug-in go on without a restart: the next start condition alone must bring
  // decoding back.
  EXPECT_EQ(std::vector<bool>({true, true, true, true}), b.master.WriteBytes({0xA0, 0x00, 0x01, 0x77}));
  EXPECT_EQ("77", b.grid()->GetItemText(0, 2).str());
}

// The random read returns the byte at the word address, then moves on.
TEST(BusmemTest, RandomReadReturnsTheByteAtTheWordAddress) {
  // Word 5 lies inside the memory; word 31 is the last of the 32, at row 31 / 8 = 3, column 31 % 8
  // + 1 = 8, so moving on from it must roll over.
  struct Case {
    uint8_t word;
    int row, column;
    const char* address_line;
    bool rolls_over;
  } cases[] = {
      {5, 0, 6, "    Random - (Sequential) Read (InternalAddress = 0000000000000101)", false},
      {31, 3, 8, "    Random - (Sequential) Read (InternalAddress = 0000000000011111)", true},
  };
  for (const auto& c : cases) {
    Busmem b;
    b.Run();
    // Neighbours that a read one off would return.
    for (int column = 1; column <= 8; ++column) b.grid()->SetItemText(c.row, column, "11");
    // Word 0 is where the address goes after a roll-over. A read that rolled over before fetching
    // would return 0x22 instead of 0x3C.
    b.grid()->SetItemText(0, 1, "22");
    b.grid()->SetItemText(c.row, c.column, "3c");  // as a user typed it
    std::vector<bool> acks;
    EXPECT_EQ(0x3C, b.master.RandomRead(0xA0, {0x00, c.word}, &acks)) << int(c.word);
    // Four acknowledges: the device address for writing, two word-address bytes, and the device
    // address for reading.
    EXPECT_EQ(std::vector<bool>({true, true, true, true}), acks);
    EXPECT_TRUE(b.logged(c.address_line)) << int(c.word);
    EXPECT_EQ(c.rolls_over, b.logged("Roll over Position = 31")) << int(c.word);
  }
}

// A stop and a new start after the word address arm the read as a
// repeated start does.
TEST(BusmemTest, StopAndStartAfterTheWordAddressArmARead) {
  Busmem b;
  b.Run();
  // Row 1, column 4 is word 8 + 3 = 11, the 0x0B sent below.
  b.grid()->SetItemText(1, 4, "A5");
  EXPECT_EQ(std::vector<bool>({true, true, true}), b.master.WriteBytes({0xA0, 0x00, 0x0B}));
  b.master.Start();
  EXPECT_TRUE(b.master.Write(0xA1));
  EXPECT_EQ(0xA5, b.master.Read(false));
  b.master.Stop();
  EXPECT_TRUE(b.logged("    Random - (Sequential) Read (InternalAddress = 0000000000001011)"));
}

// After one data byte the slave lets go of SDA: a second byte finds the
// line high at its acknowledge clock, and nothing of it is stored.
TEST(BusmemTest, SecondDataByteOfAWriteIsNotAcknowledged) {
  Busmem b;
  b.Run();
  // The fifth byte, 0x55, is the one left without an acknowledge.
  EXPECT_EQ(std::vector<bool>({true, true, true, true, false}), b.master.WriteBytes({0xA0, 0x00, 0x05, 0x3C, 0x55}));
  EXPECT_EQ("3C", b.grid()->GetItemText(0, 6).str());
  // Column 7 is word 6, where 0x55 would land if the write went on to the next address.
  EXPECT_EQ("00", b.grid()->GetItemText(0, 7).str());
  // The next transaction reads what the first stored.
  EXPECT_EQ(0x3C, b.master.RandomRead(0xA0, {0x00, 0x05}));
}

// The first address bit comes from a source at the given voltage: above
// 2500 mV it reads 1 and the address matches.
TEST(BusmemTest, DataLineReadsHighAbove2500Millivolts) {
  // The two voltages lie on either side of the threshold, which itself still counts as low.
  struct Case {
    int millivolts;
    bool matches;
  } cases[] = {{2501, true}, {2500, false}};
  for (const auto& c : cases) {
    // Without the usual pull-up, so that the source made below alone decides the voltage on the
    // pin.
    Busmem b(Logging(), false);
    b.Run();
    b.master.Start();
    b.master.ReleaseSda();
    int source = b.backend.MakeConnection("RC1");
    b.backend.SetConnectionR(source, 1);
    b.backend.SetConnectionV(source, c.millivolts);
    // Makes sure the backend really shows the voltage under test; otherwise the result would say
    // nothing about the threshold.
    ASSERT_EQ(c.millivolts, b.backend.PinVoltage("RC1"));
    b.master.Scl(true);
    b.master.Scl(false);
    // The source has given its one bit; the remaining seven come from the master.
    b.backend.SetConnectionR(source, -1);
    for (int i = 6; i >= 0; --i) {
      // 0x20 sent as seven bits is 0100000. After a first bit of 1 the byte is 0xA0, the plug-in's
      // own address; after a 0 it is 0x20, which is logged as CodeAddress 0010000 with R/W 0.
      b.master.DriveSda((0x20 >> i) & 1);
      b.master.Scl(true);
      b.master.Scl(false);
    }
    // Eight clocks have been given and no ninth: the outcome is already in the log once SDA is
    // released.
    b.master.ReleaseSda();
    EXPECT_EQ(c.matches, b.logged(kAcknowledge)) << c.millivolts;
    EXPECT_EQ(!c.matches, b.logged("Error (ChipAddress = 1010000)  (CodeAddress = 0010000) (R/W = 0)")) << c.millivolts;
  }
}

TEST(BusmemTest, OneAddressByteThenData) {
  busmem::Settings s = Logging();
  // Index 0 means one word-address byte, so the byte after 0x05 is data and the address is logged
  // with eight digits, not sixteen.
  s.address_bytes_index = 0;
  Busmem b(s);
  b.Run();
  EXPECT_EQ(std::vector<bool>({true, true, true}), b.master.WriteBytes({0xA0, 0x05, 0x3C}));
  EXPECT_EQ("3C", b.grid()->GetItemText(0, 6).str());
  EXPECT_TRUE(b.logged("Address Byte = 00000101"));
  // The read takes the one-byte form too, with a single word-address byte before the repeated
  // device address.
  EXPECT_EQ(0x3C, b.master.RandomRead(0xA0, {0x05}));
}

TEST(BusmemTest, DataLineStillAnOutputAtTheNinthClockGetsNoAcknowledge) {
  Busmem b;
  b.Run();
  b.master.Start();
  // 0xA0 is the plug-in's own address, so the refusal comes from the state of the data line and
  // not from a mismatch.
  b.master.WriteKeepingSda(0xA0);
  EXPECT_TRUE(b.logged("Cannot send acknowledge signal check TRIS register."));
  EXPECT_FALSE(b.logged(kAcknowledge));
}

// An address-only transaction leaves no digits for the next one.
TEST(BusmemTest, AbortedWordAddressDoesNotPrefixTheNext) {
  Busmem b;
  b.Run();
  // Ends after the word address, with no data byte to use it up.
  b.master.WriteBytes({0xA0, 0x00, 0x07});
  b.master.WriteBytes({0xA0, 0x00, 0x02, 0x99});
  // Word 2 is column 3. Digits left over from the first transaction would send 0x99 to some other
  // address, or to none.
  EXPECT_EQ("99", b.grid()->GetItemText(0, 3).str());
  // Word 7, named by the first transaction, must not have received the byte either.
  EXPECT_EQ("00", b.grid()->GetItemText(0, 8).str());
}

TEST(BusmemTest, SettingsRecordLayout) {
  Busmem b(busmem::Settings(), false);
  std::string fixture;
  // The lengths are given because the pieces hold zero bytes, at which a plain literal would be
  // cut off.
  fixture += std::string("\x00\x00\x00\x00\xFF\xFF\x00\x00\xAA\xAA\xAA\x00", 12);
  fixture += std::string("RC1\0RC0\0", 8);
  // A6, A5, A4, A3, A0, A1, A2.
  fixture += std::string("\x01\0\0\0\0\0\0\0\x01\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 28);
  fixture += std::string("\x01\0\0\0\x04\0\0\0", 8);
  fixture += std::string("8\0\x20\0\0\0", 6);
  fixture += std::string("Address = %dec -> 0x%hex -> %bin\0Word = %dec -> 0x%hex -> %bin\0", 63);
  fixture += std::string("\x01\0\0\0\x01\0\0\0\x01\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 24);
  fixture += std::string(44, '\0');
  fixture += std::string(4, '\0');
  // 129 bytes plus the texts: 3 + 3 + 1 + 32 + 29 = 68.
  ASSERT_EQ(197u, fixture.size());
  EXPECT_EQ(fixture, b.host.SaveSettings());

  // A0 sits fifth among the bits.
  std::string record = fixture;
  // The bits start at byte 20, after 12 bytes of colours and 8 of pin names; the fifth four-byte
  // number among them is 16 further on.
  record[20 + 16] = 1;
  busmem::Settings s;
  ASSERT_TRUE(busmem::DecodeSettings(record.data(), static_cast<int>(record.size()), &s));
  EXPECT_EQ(1, s.address[6]);
  // The slot fourth in the record is A3 and stays 0, so the one that was set has not landed on its
  // neighbour.
  EXPECT_EQ(0, s.address[3]);
  EXPECT_EQ(record, busmem::EncodeSettings(s));

  // Refused: a byte short, a text a byte short at the same length, a
  // missing zero byte; the settings stay.
  busmem::Settings changed;
  // Values unlike the defaults, so a record taken over in part would show in the comparison with
  // the fixture.
  changed.memory_size = 99;
  changed.data_pin = "RB7";
  std::string good = busmem::EncodeSettings(changed);
  std::string short_text = good;
  // "RB7" becomes "RB" and the spare zero byte reads as an empty clock pin. The total stays 197,
  // but DecodeSettings then takes its fields from the wrong places and ends at byte 133, so the
  // length check refuses it.
  short_text.replace(12, 4, std::string("RB\0\0", 4));
  std::string no_zero = good;
  no_zero.back() = 'x';
  no_zero.resize(no_zero.size() - 48);
  for (const std::string& bad : {good.substr(0, good.size() - 1), short_text, no_zero, std::string()}) {
    EXPECT_FALSE(b.host.LoadSettings(bad)) << bad.size();
    // What is saved after each refusal is still the default record, byte for byte.
    EXPECT_EQ(fixture, b.host.SaveSettings());
  }
  // The record the bad ones were made from is accepted, so the refusals above come from the damage
  // done to them.
  EXPECT_TRUE(b.host.LoadSettings(good));
  EXPECT_EQ(good, b.host.SaveSettings());
}

// 32 bytes at 16 per row make 2 rows; the 17th column is the row address, which is written in
// hexadecimal: "10" for 16. The plug-in is not started, so the load alone must do all this.
TEST(BusmemTest, LoadedRecordRebuildsTheGridAndSetsFollow) {
  busmem::Settings s;
  s.bytes_per_row = "16";
  s.follow = 1;
  s.log_placement[0] = 0x2C;
  Busmem b(s, false);
  EXPECT_EQ(2, b.grid()->GetRowCount());
  EXPECT_EQ(17, b.grid()->GetColumnCount());
  EXPECT_EQ("10", b.grid()->GetItemText(1, 0).str());
  EXPECT_EQ(1, static_cast<CButton*>(CWnd::FromHandle(FindById(b.host.plugin_window(), 2060)))->GetCheck());
  EXPECT_EQ("The created memory grid has 32 word bytes.", b.info());
}

TEST(BusmemTest, InfoBarPaintsItsTextInTheTextColourOnTheBackColour) {
  busmem::Settings s;
  s.back_colour = RGB(0, 0, 128);
  s.text_colour = RGB(255, 255, 0);
  Busmem b(s, false);
  HWND main = b.host.plugin_window();
  // Gives the window a known size; the WM_SIZE that follows is what lays out the controls, so the
  // bar is 300 wide and 20 high for the loops below.
  MoveWindow(main, 0, 0, 300, 200, TRUE);
  ::SendMessage(main, WM_SIZE, 0, MAKELONG(300, 200));
  CWnd* bar = CWnd::FromHandle(FindById(main, 5001));
  bar->UpdateWindow();
  uilayer::PumpUntilIdle();
  CClientDC dc(bar);
  // A point in the corner, clear of the centred text.
  EXPECT_EQ(RGB(0, 0, 128), dc.GetPixel(1, 1));
  int text = 0;
  for (int x = 0; x < 300; ++x)
    for (int y = 0; y < 20; ++y) text += dc.GetPixel(x, y) == RGB(255, 255, 0);
  EXPECT_GT(text, 0);
  // Centred: as much text left of the middle as right of it, give or take a column.
  int left = 0;
  for (int x = 0; x < 150; ++x)
    for (int y = 0; y < 20; ++y) left += dc.GetPixel(x, y) == RGB(255, 255, 0);
  // 20 pixels are one full column of the bar's height.
  EXPECT_NEAR(text / 2, left, 20);
}

// 30 bytes need 4 rows of 8, which leaves two cells, words 30 and 31, with no memory behind them:
// row 3, columns 7 and 8. They must be blank, read-only and in the main colour.
TEST(BusmemTest, GridOfThirtyBytesAtEightPerRow) {
  busmem::Settings s = Logging();
  s.memory_size = 30;
  Busmem b(s);
  CGridCtrl* grid = b.grid();
  ASSERT_EQ(4, grid->GetRowCount());
  ASSERT_EQ(9, grid->GetColumnCount());
  const char* headers[4] = {"0", "8", "10", "18"};
  for (int r = 0; r < 4; ++r) EXPECT_EQ(headers[r], grid->GetItemText(r, 0).str());
  for (int column : {7, 8}) {
    EXPECT_EQ("", grid->GetItemText(3, column).str());
    EXPECT_TRUE(grid->GetItemState(3, column) & GVIS_READONLY);
    EXPECT_EQ(0xAAAAAAu, grid->GetItemBkColour(3, column));
  }
  // Column 6 is word 24 + 5 = 29, the last real byte.
  EXPECT_EQ("00", grid->GetItemText(3, 6).str());
  EXPECT_EQ(0u, grid->GetItemBkColour(3, 6));
  EXPECT_EQ(0x00FFFFu, grid->GetDefaultCell(FALSE, FALSE)->GetTextClr());
  b.Run();
  // Word 30 is the first address past the end. The write is reported in the info bar and changes
  // no cell, fillers included.
  b.master.WriteBytes({0xA0, 0x00, 30, 0x12});
  EXPECT_EQ("Word address is not valid. ( 30 )", b.info());
  for (int r = 0; r < 4; ++r)
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(r == 3 && c > 6 ? "" : "00", grid->GetItemText(r, c).str());
  // A filler cell clicked in value mode shows the value 0.
  b.Command(32783);
  EXPECT_EQ("On mouse Click the Word value will be displayed.", b.info());
  grid->ClickCell(3, 8);
  EXPECT_EQ("Word = 0 -> 0x0 -> 00000000", b.info());
}

TEST(BusmemTest, ByteFFReadsBackAndTheGridSavesAsCsv) {
  Busmem b;
  b.Run();
  b.master.WriteBytes({0xA0, 0x00, 0x09, 0xFF});
  // Word 9 is row 1, column 9 % 8 + 1 = 2. The cell is checked as well as the read, since a
  // released SDA line also reads as 0xFF.
  EXPECT_EQ("FF", b.grid()->GetItemText(1, 2).str());
  EXPECT_EQ(0xFF, b.master.RandomRead(0xA0, {0x00, 0x09}));
  // Clicks in address mode: row 1, column 3 is address 10, in two bytes.
  b.grid()->ClickCell(1, 3);
  EXPECT_EQ("Address = 10 -> 0xA -> 0000000000001010", b.info());
  // Column 0 is the row header: a click there leaves the last text standing and does not show the
  // row's own address, 8.
  b.grid()->ClickCell(1, 0);
  EXPECT_EQ("Address = 10 -> 0xA -> 0000000000001010", b.info());

  std::string folder = std::string(TARVIX_TEST_TMP) + "/busmem_test";
  tarvix::platform::RunProgram({"/bin/mkdir", "-p", folder}, 10000);
  std::string path = folder + "/memory.csv";
  // Answers the file dialog that the save command opens, so it has to be queued first.
  uilayer::QueueAnswer(IDOK, path);
  b.Command(32786);
  std::ifstream in(path);
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  // Each line starts with the row header, followed by the eight cells; 0xFF at word 9 is the
  // second cell of the second line.
  EXPECT_EQ("0,00,00,00,00,00,00,00,00", first);
  EXPECT_EQ("8,00,FF,00,00,00,00,00,00", second);
}

TEST(BusmemTest, SettingsDialogComputesTheMemorySize) {
  // With OK alone, index 12 stands for 13 address bits: 2^13 = 8192. Choosing "1" in control 2020
  // brings the size down to 1 until "8" is picked in 2021, which gives 2^8 = 256. A typed size of
  // 100000 is kept in the record while the grid stops at 65536 bytes.
  struct Case {
    std::vector<uilayer::DialogStep> script;
    int grid_bytes;
    int memory_size;
  } cases[] = {
      {{uilayer::OkStep()}, 8192, 8192},
      {{uilayer::SelectStep(2020, "1"), uilayer::OkStep()}, 1, 1},
      {{uilayer::SelectStep(2020, "1"), uilayer::SelectStep(2021, "8"), uilayer::OkStep()}, 256, 256},
      {{uilayer::TypeStep(2036, "100000"), uilayer::OkStep()}, 65536, 100000},
  };
  for (const auto& c : cases) {
    busmem::Settings s;
    s.address_bits_index = 12;
    Busmem b(s, false);
    // Drops steps left by an earlier case, which would otherwise be played into this dialog.
    uilayer::ClearUiScripts();
    uilayer::QueueDialogScript(c.script);
    b.Command(32774);
    EXPECT_EQ("The created memory grid has " + std::to_string(c.grid_bytes) + " word bytes.", b.info());
    // Rows at eight bytes each, rounded up: 1 byte still takes one row, 8192 bytes take 1024.
    EXPECT_EQ((c.grid_bytes + 7) / 8, b.grid()->GetRowCount());
    busmem::Settings saved;
    std::string record = b.host.SaveSettings();
    ASSERT_TRUE(busmem::DecodeSettings(record.data(), static_cast<int>(record.size()), &saved));
    EXPECT_EQ(c.memory_size, saved.memory_size);
  }
}

TEST(BusmemTest, SettingsDialogPinsConnectAtOnceAndPullUpOnStart) {
  Busmem b(busmem::Settings(), false);
  // Control 2007 is the clock pin and 2025 the data pin, as the saved record shows at the end of
  // the test.
  uilayer::ClearUiScripts();
  uilayer::QueueDialogScript({uilayer::TypeStep(2007, "RB6"), uilayer::TypeStep(2025, "RB7"),
                              uilayer::TypeStep(2023, "0"), uilayer::ClickStep(2044), uilayer::OkStep()});
  uilayer::QueueAnswer(IDOK, "112233");  // the colour dialog of Back Color
  b.Command(32774);
  // One data column beside the row header.
  EXPECT_EQ(2, b.grid()->GetColumnCount());  // "0" per row builds one
  // The answer "112233" is read red first, and the new colour shows in the grid as soon as the
  // dialog is closed with OK.
  EXPECT_EQ(RGB(0x11, 0x22, 0x33), b.grid()->GetItemBkColour(0, 1));
  int port_b = b.backend.RegisterHandle("portB");
  // The mask 0xC0 picks bits 6 and 7, the two pins just chosen. Both are low until the start and
  // high after it, as pull_up is on by default.
  EXPECT_EQ(0, b.backend.GetRegister(port_b) & 0xC0);
  ASSERT_TRUE(b.host.Start());
  EXPECT_EQ(0xC0, b.backend.GetRegister(port_b) & 0xC0);
  // Cancel changes nothing; the Help button opens the dialog's topic.
  uilayer::QueueDialogScript({uilayer::TypeStep(2007, "RA1"), uilayer::ClickStep(32789), uilayer::CancelStep()});
  uilayer::ClearUiLog();
  b.Command(32774);
  std::vector<std::string> log = uilayer::UiLog();
  EXPECT_NE(log.end(),
            std::find(log.begin(), log.end(), "help: " + std::string(TARVIX_BIN_DIR) + "/busmem.hlp 1 133072"));
  busmem::Settings saved;
  std::string record = b.host.SaveSettings();
  ASSERT_TRUE(busmem::DecodeSettings(record.data(), static_cast<int>(record.size()), &saved));
  EXPECT_EQ("RB6", saved.clock_pin);
  EXPECT_EQ("RB7", saved.data_pin);
}

TEST(BusmemTest, MenuTextsFollowTheState) {
  Busmem b(busmem::Settings(), false);
  // Each switching item names what it would do next, not the present state: with the info bar
  // shown it offers to hide it, with logging off it offers to enable it.
  std::string menu = b.Menu();
  for (const char* item : {"32774=Configure...", "32775=Reset Plugin", "Memory Data>[ 32786=Save (*.csv) ]",
                           "32781=Hide Info-Bar", "32783=Display Word value on Info-Bar", "32782=Save log to file",
                           "32784=Show Log Popup", "32785=Enable Logging", "57666=Help", "32776=About......."})
    EXPECT_NE(std::string::npos, menu.find(item)) << item << " in " << menu;
  // The pictures on positions 1, 4, 5, 7, 8, 9 and 11.
  for (const char* item : {"32775=Reset Plugin[bitmap]", "32781=Hide Info-Bar[bitmap]",
                           "32782=Save log to file[bitmap]", "57666=Help[bitmap]"})
    EXPECT_NE(std::string::npos, menu.find(item)) << item << " in " << menu;
  EXPECT_EQ(std::string::npos, menu.find("Configure...[bitmap]"));
  EXPECT_EQ(std::string::npos, menu.find("Memory Data>[ 32786=Save (*.csv) ][bitmap]"));
  // Laid out on a size change: the info bar at the bottom, 20 high, the
  // grid above it less 25; chosen from the menu, the info bar goes and the
  // grid takes the whole window.
  HWND main = b.host.plugin_window();
  MoveWindow(main, 0, 0, 300, 200, TRUE);
  ::SendMessage(main, WM_SIZE, 0, MAKELONG(300, 200));
  RECT info, grid;
  GetWindowRect(FindById(main, 5001), &info);
  GetWindowRect(FindById(main, 5002), &grid);
  // The window is 200 high: the bar takes 180 to 200, and the grid ends at 200 - 25 = 175. Window
  // rectangles are in screen coordinates, which match here because the window sits at 0, 0.
  EXPECT_EQ(180, info.top);
  EXPECT_EQ(200, info.bottom);
  EXPECT_EQ(300, info.right);
  EXPECT_EQ(175, grid.bottom);
  // Picked by the menu that Menu() opens, so this runs the command through the popup and not by a
  // message sent directly.
  uilayer::QueueAnswer(32781);
  b.Menu();
  EXPECT_FALSE(IsWindowVisible(FindById(main, 5001)));
  GetWindowRect(FindById(main, 5002), &grid);
  EXPECT_EQ(200, grid.bottom);
  // The popup and logging are switched separately; the menu must show the new text for both, and
  // for the info bar hidden above.
  b.Command(32784);
  b.Command(32785);
  menu = b.Menu();
  for (const char* item : {"32781=Show Info-Bar", "32784=Hide Log Popup", "32785=Disable Logging"})
    EXPECT_NE(std::string::npos, menu.find(item)) << item << " in " << menu;
  // The log window's close box hides it.
  HWND log = GetParent(FindById(b.host.plugin_window(), 2059));
  EXPECT_TRUE(IsWindowVisible(log));
  ::SendMessage(log, WM_CLOSE);
  EXPECT_FALSE(IsWindowVisible(log));
  EXPECT_NE(std::string::npos, b.Menu().find("32784=Show Log Popup"));
}

TEST(BusmemTest, ResetPluginClearsMemoryAndLogOnYes) {
  Busmem b;
  b.Run();
  b.master.WriteBytes({0xA0, 0x00, 0x05, 0x3C});
  // With No, the stored byte must survive.
  uilayer::QueueAnswer(IDNO);
  b.Command(32775);
  EXPECT_EQ("3C", b.grid()->GetItemText(0, 6).str());
  uilayer::ClearUiLog();
  uilayer::QueueAnswer(IDYES);
  b.Command(32775);
  // The question is the first entry because the UI log was cleared just before. Its spelling is
  // the plug-in's own and has to match to the letter.
  EXPECT_NE(std::string::npos, uilayer::UiLog().at(0).find("Do you want to rezet the plug-in?"));
  EXPECT_EQ("00", b.grid()->GetItemText(0, 6).str());
  EXPECT_EQ("The created memory grid has 32 word bytes.", b.info());
  // The list is emptied after the reset's own pull-up line.
  EXPECT_EQ(0, b.log_list()->GetCount());
  // No new start is made: after a reset the plug-in must still be listening on its pins.
  EXPECT_EQ(std::vector<bool>({true, true, true, true}), b.master.WriteBytes({0xA0, 0x00, 0x01, 0x42}));
  EXPECT_EQ("42", b.grid()->GetItemText(0, 2).str());
}

// Many lines are added, yet one selection remains at the end: each new line takes it over from the
// one before. The list is scrolled so that the last line is also the topmost visible.
TEST(BusmemTest, FollowSelectsAndScrollsToTheLastLine) {
  busmem::Settings s = Logging();
  s.follow = 1;
  Busmem b(s);
  b.Run();
  b.master.WriteBytes({0xA0, 0x00, 0x05, 0x3C});
  CListBox* list = b.log_list();
  int last = list->GetCount() - 1;
  EXPECT_EQ(1, list->GetSelCount());
  EXPECT_EQ(1, list->GetSel(last));
  EXPECT_EQ(last, list->GetTopIndex());
  // Saved as text, one line each.
  std::string folder = std::string(TARVIX_TEST_TMP) + "/busmem_test";
  tarvix::platform::RunProgram({"/bin/mkdir", "-p", folder}, 10000);
  uilayer::QueueAnswer(IDOK, folder + "/log.txt");
  b.Command(32782);
  std::string text;
  ASSERT_TRUE(tarvix::platform::ReadWholeFile(folder + "/log.txt", &text));
  // Position 0: the file starts with the first log line, and the empty line is kept.
  EXPECT_EQ(0u, text.find("Pull-up SDA & SCL  [RC1 & RC0]\n\n# Start signal received.\n"));
}

TEST(BusmemTest, HelpOpensTheFileByItsFullPathAndKeepsTheFolder) {
  Busmem b(busmem::Settings(), false);
  // The folder is compared before and after, since a change of the working directory would affect
  // the whole process and not the plug-in alone.
  char before[4096];
  ASSERT_TRUE(getcwd(before, sizeof before));
  uilayer::ClearUiLog();
  b.Command(57666);
  char after[4096];
  ASSERT_TRUE(getcwd(after, sizeof after));
  EXPECT_EQ(std::string(before), std::string(after));
  std::vector<std::string> want = {"help: " + std::string(TARVIX_BIN_DIR) + "/busmem.hlp 3 0"};
  EXPECT_EQ(want, uilayer::UiLog());
  uilayer::ClearUiLog();
  b.Command(32776);
  EXPECT_EQ("dialog: About busmem Plugin", uilayer::UiLog().at(0));
  EXPECT_EQ("I2c EEprom", b.host.name());
  // The host finds no plgConfigure entry; the settings dialog is reached from the plug-in's own
  // menu.
  EXPECT_FALSE(b.host.Offers("plgConfigure"));
  EXPECT_TRUE(b.host.Offers("plgClock"));
}

// Stands for a host that lacks a single service: other names go on to the real lookup. The name is
// compared as text, as equal literals need not share an address.
void* LookupWithoutUnlock(const char* name) {
  return std::string(name) == "Unlock" ? nullptr : plughost::PeripheralHost::Lookup(name);
}

TEST(BusmemTest, CreateNeedsEveryServiceAndRunsConnectAfresh) {
  {
    plughost::FakeBackend backend;
    plughost::PeripheralHost host(&backend);
    std::string error;
    ASSERT_TRUE(host.Load(kPlugin, &error)) << error;
    // A failed create must leave no window behind, and Free is still called after it. The block
    // ends this host before the second part makes its own.
    EXPECT_FALSE(host.Create(&LookupWithoutUnlock));
    EXPECT_TRUE(uilayer::ChildWindows(host.host_window()).empty());
    host.Free();
  }
  Busmem b;
  b.host.Stop();  // before any start: nothing to release
  b.Run();
  b.host.Stop();
  // Released: the bus goes unheard.
  b.master.WriteBytes({0xA0, 0x00, 0x01, 0x11});
  EXPECT_EQ("00", b.grid()->GetItemText(0, 2).str());
  // The same plug-in is started a second time and must connect its pins again.
  b.Run();
  EXPECT_EQ(std::vector<bool>({true, true, true, true}), b.master.WriteBytes({0xA0, 0x00, 0x01, 0x22}));
  EXPECT_EQ("22", b.grid()->GetItemText(0, 2).str());
}

// The bus model alone over the services, with a plain memory for a window.
class PlainMemory : public busmem::EepromView {
 public:
  std::map<uint64_t, uint64_t> bytes;
  std::vector<std::string> log;
  std::string info;
  void WriteByte(const std::string& address, const std::string& data) override {
    bytes[busmem::TextToValue(address)] = busmem::TextToValue(data);
  }
  std::string ReadByte(const std::string& address) override {
    // Returns decimal text, "60" for 0x3C. Reading an address not yet written adds a zero entry to
    // the map, which matters to a later count().
    return std::to_string(bytes[busmem::TextToValue(address)]);
  }
  void AddLogLine(const std::string& text) override { log.push_back(text); }
  void ShowInfo(const std::string& text) override { info = text; }
  // A recognisable text in place of a stored message: the number tells which one was asked for,
  // and %s1 shows whether the model filled in a value.
  std::string LoadMessage(int id) override { return "<" + std::to_string(id) + " %s1>"; }
};

TEST(BusmemTest, BusModelOverTheServicesWithoutAWindow) {
  plughost::FakeBackend backend;
  plughost::PeripheralHost host(&backend);
  peripherals::PluginServices services;
  // The model gets its services straight from the host's lookup; no plug-in is loaded in this
  // test.
  ASSERT_TRUE(peripherals::BindServices(&plughost::PeripheralHost::Lookup, &services));
  PlainMemory memory;
  busmem::CEepromModel model(&services, &memory);
  // The bus steps go directly to the model, so it is declared before the master and outlives it.
  busmem_test::I2cMaster master(&backend, [&] { model.Clock(); });
  master.Idle();
  model.ConnectPins("RC1", "RC0");
  EXPECT_EQ(std::vector<bool>({true, true, true, true}), master.WriteBytes({0xA0, 0x01, 0x02, 0x3C}));
  // Both address bytes count: 0x01 and 0x02 give word 0x102, which lies beyond the 32 bytes of the
  // default grid.
  EXPECT_EQ(0x3Cu, memory.bytes[0x102]);
  EXPECT_EQ(0x3C, master.RandomRead(0xA0, {0x01, 0x02}));
  std::vector<std::string> want = {"", "<13 %s1>", "<18 %s1>", "<16 00000001>", "<18 %s1>", "<16 0000000100000010>"};
  // Fatal, because the next comparison takes six lines and a shorter log would be read past its
  // end.
  ASSERT_LE(want.size(), memory.log.size());
  EXPECT_EQ(want, std::vector<std::string>(memory.log.begin(), memory.log.begin() + 6));
  model.ReleasePins();
  master.WriteBytes({0xA0, 0x00, 0x00, 0x11});
  // No entry at all for word 0: after the release the model neither wrote nor read there.
  EXPECT_EQ(0u, memory.bytes.count(0));
}
