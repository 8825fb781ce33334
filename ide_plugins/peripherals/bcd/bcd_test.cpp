// The BCD display: the digits of a value, the settings record, and the
// plug-in in the host over the fake backend (levels, dialog, records).
#include <gtest/gtest.h>

#include "bcd_port.h"
#include "dialogs/ui_script.h"
#include "digistatic.h"
#include "fake_backend.h"
#include "messages.h"
#include "peripheral_host.h"
#include "platform/platform.h"
#include "support/gputils_oracle.h"
#include "support/tool_run.h"

namespace {

const std::string kPlugin = std::string(TARVIX_BIN_DIR) + "/libbcd.so";

// Each pin becomes an output before its level is set. The bits change one after another, so a
// connected display passes through intermediate values and only the final text is worth checking.
void DrivePort(plughost::FakeBackend* backend, char port, int value) {
  for (int bit = 0; bit < 8; ++bit) {
    backend->SetTrisBit(port, bit, false);
    backend->SetPortBit(port, bit, (value >> bit) & 1);
  }
}

struct Plugin {
  plughost::FakeBackend backend;
  // The host keeps a pointer to the backend, so the backend is declared first and therefore
  // destroyed last.
  plughost::PeripheralHost host{&backend};
  Plugin() {
    std::string error;
    EXPECT_TRUE(host.Load(kPlugin, &error)) << error;
    EXPECT_TRUE(host.Create());
  }
  ~Plugin() {
    // Stopping first releases the pins while the display still exists; freeing then destroys the
    // display.
    host.Stop();
    host.Free();
  }
  CDigiStatic* display() { return CDigiStatic::FromWindow(host.plugin_window()); }
};

}  // namespace

// 0x9A has the nibbles 9 and 10. Decimal mode keeps the last digit of "10" and shows "90",
// hexadecimal mode shows "9A", and modes other than 0 and 1 give an empty text.
TEST(BcdTest, DigitsOfAValueInEachMode) {
  struct Case {
    int value, mode;
    const char* text;
  } cases[] = {
      {0x9A, 1, "9A"}, {0x9A, 0, "90"}, {0xFF, 1, "FF"}, {0xFF, 0, "55"},
      {0x07, 1, "07"}, {0x07, 0, "07"}, {0x07, 2, ""},  {0x07, -1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, bcd::FormatDigits(static_cast<uint8_t>(c.value), c.mode)) << c.value;
  EXPECT_EQ("RC7", bcd::PinName("PortC", 7));
  EXPECT_EQ("RB0", bcd::PinName("portb", 0));
  EXPECT_EQ("", bcd::PinName("", 0));
}

TEST(BcdTest, SettingsRecordLayoutAndShortRecords) {
  // "PortA", colour 2, mode 1, written out by hand.
  const std::string fixture("\x50\x6F\x72\x74\x41\x00\x02\x00\x00\x00\x01\x00\x00\x00", 14);
  // Name, zero byte and two four-byte numbers make 5 + 1 + 4 + 4 = 14 bytes.
  bcd::Settings s;
  s.port = "PortA";
  s.colour = 2;
  s.mode = 1;
  EXPECT_EQ(fixture, bcd::EncodeSettings(s));

  struct Case {
    std::string record;
    const char* port;
    int colour, mode;
  } cases[] = {
      {fixture, "PortA", 2, 1},
      // The earlier layout, name length + 4: the mode stays.
      {std::string("PortC\0\x01\x00\x00", 9), "PortC", 1, 7},
      // A name without its zero byte inside the record changes nothing.
      {std::string("PortD", 5), "old", 3, 7},
      // Name and colour fit, the mode does not.
      {std::string("PortE\0\x02\x00\x00\x00\x01", 11), "PortE", 2, 7},
  };
  for (const auto& c : cases) {
    bcd::Settings got;
    // The starting values differ from those in the records, so a field that should be kept can be
    // told from one that was read.
    got.port = "old";
    got.colour = 3;
    got.mode = 7;
    bcd::DecodeSettings(c.record.data(), static_cast<int>(c.record.size()), &got);
    EXPECT_EQ(c.port, got.port) << c.record.size();
    EXPECT_EQ(c.colour, got.colour) << c.record.size();
    EXPECT_EQ(c.mode, got.mode) << c.record.size();
  }
}

TEST(BcdTest, NewDisplayAndPortValueInBcdMode) {
  Plugin p;
  ASSERT_TRUE(p.display());
  EXPECT_EQ("Bcd", p.host.name());
  EXPECT_EQ("00", p.display()->text());
  EXPECT_EQ(RGB(0, 255, 0), p.display()->lit_colour());
  EXPECT_EQ(RGB(0, 48, 0), p.display()->unlit_colour());
  ASSERT_TRUE(p.host.Start());
  DrivePort(&p.backend, 'B', 0x9A);
  EXPECT_EQ("90", p.display()->text());
  EXPECT_EQ(digistatic::CellKind::Seven, p.display()->cells()[0].kind);
  // The value and its text outlast the run.
  p.host.Stop();
  // The pins were released by the stop, so this change does not reach the plug-in and the old
  // digits stay.
  DrivePort(&p.backend, 'B', 0x00);
  EXPECT_EQ("90", p.display()->text());
}

// Source and load are equal resistors, so the pin sits at half the source voltage. 5000 mV gives
// exactly 2500, which is not above the limit and reads low; 5002 mV gives 2501 and reads high.
TEST(BcdTest, APinReadsHighAbove2500Millivolts) {
  struct Case {
    int source_millivolts;  // through 10 kohm against the plug-in's 10 kohm load
    int pin_millivolts;
    const char* text;
  } cases[] = {{5000, 2500, "00"}, {5002, 2501, "01"}, {0, 0, "00"}};
  for (const auto& c : cases) {
    Plugin p;
    // The source is in place before the start, so the level is already there when the plug-in
    // connects its load.
    int source = p.backend.MakeConnection("RB0");
    p.backend.SetConnectionR(source, 10000);
    p.backend.SetConnectionV(source, c.source_millivolts);
    ASSERT_TRUE(p.host.Start());
    EXPECT_EQ(c.pin_millivolts, p.backend.PinVoltage("RB0"));
    EXPECT_EQ(c.text, p.display()->text()) << c.source_millivolts;
  }
  // An unconnected input pin reads low through the load to ground.
  Plugin p;
  ASSERT_TRUE(p.host.Start());
  EXPECT_EQ(0, p.backend.PinVoltage("RB5"));
}

TEST(BcdTest, DialogChoosesColourModeAndPort) {
  Plugin p;
  ASSERT_TRUE(p.host.Start());
  DrivePort(&p.backend, 'B', 0x9A);
  DrivePort(&p.backend, 'C', 0x45);
  uilayer::ClearUiScripts();
  // The radio group starts at 3000, so clicking 3001 selects index 1, the hexadecimal mode.
  uilayer::QueueDialogScript({uilayer::SelectStep(21002, "Yellow"), uilayer::ClickStep(3001), uilayer::OkStep()});
  p.host.Configure();
  // No pin moved during the dialog; the change from "90" to "9A" comes from the mode alone.
  EXPECT_EQ("9A", p.display()->text());
  EXPECT_EQ(RGB(255, 255, 0), p.display()->lit_colour());
  EXPECT_EQ(RGB(48, 48, 0), p.display()->unlit_colour());
  for (const auto& cell : p.display()->cells()) EXPECT_EQ(digistatic::CellKind::Fourteen, cell.kind);
  // Another port, typed: the old pins let go, the new ones read at once.
  uilayer::QueueDialogScript({uilayer::TypeStep(21000, "PortC"), uilayer::OkStep()});
  p.host.Configure();
  // Port C was driven before the plug-in was connected to it, so "45" can only come from the
  // voltages read while connecting.
  EXPECT_EQ("45", p.display()->text());
  // Port B has been released by now, so driving it must leave the text alone.
  DrivePort(&p.backend, 'B', 0x11);
  EXPECT_EQ("45", p.display()->text());
  DrivePort(&p.backend, 'C', 0x3F);
  EXPECT_EQ("3F", p.display()->text());
  // Cancel changes nothing.
  uilayer::QueueDialogScript({uilayer::SelectStep(21002, "Red"), uilayer::CancelStep()});
  p.host.Configure();
  EXPECT_EQ(RGB(255, 255, 0), p.display()->lit_colour());
  std::string record = p.host.SaveSettings();
  // The cancelled choice of red is absent from the record, which still holds colour 2 and mode 1.
  EXPECT_EQ(std::string("PortC\0\x02\x00\x00\x00\x01\x00\x00\x00", 14), record);
}

TEST(BcdTest, LoadedSettingsRestyleButDoNotReconnect) {
  Plugin p;
  ASSERT_TRUE(p.host.LoadSettings(std::string("PortA\0\x01\x00\x00\x00\x01\x00\x00\x00", 14)));
  EXPECT_EQ(RGB(255, 0, 0), p.display()->lit_colour());
  EXPECT_EQ(digistatic::CellKind::Fourteen, p.display()->cells()[0].kind);
  // Saving gives back the loaded bytes, which shows that the name, the colour and the mode were
  // all taken over.
  EXPECT_EQ(std::string("PortA\0\x01\x00\x00\x00\x01\x00\x00\x00", 14), p.host.SaveSettings());
  // The earlier layout keeps the mode; a colour past 2 is blue.
  ASSERT_TRUE(p.host.LoadSettings(std::string("PortB\0\x05\x00\x00", 9)));
  EXPECT_EQ(RGB(0, 0, 255), p.display()->lit_colour());
  EXPECT_EQ(RGB(0, 0, 48), p.display()->unlit_colour());
  // The nine-byte record is written back with 14 bytes: the colour grows to four bytes and the
  // mode is the 1 kept from the record before.
  EXPECT_EQ(std::string("PortB\0\x05\x00\x00\x00\x01\x00\x00\x00", 14), p.host.SaveSettings());
  // The pins are driven before the start, so the digits checked below come from the levels read on
  // connecting.
  DrivePort(&p.backend, 'B', 0xC3);
  ASSERT_TRUE(p.host.Start());
  EXPECT_EQ("C3", p.display()->text());
}

// On the simulator: a gpasm-built PIC18F452 program writes 0x9A, then 0x45
// to PORTB; the display shows what gpsim's LATB holds after as many cycles.
TEST(BcdTest, ShowsThePortValuesOfARunningProgram) {
  const char kProgram[] =
      "  #include <p18f452.inc>\n"
      "  org 0\n"
      "  clrf TRISB, ACCESS\n"
      "  movlw 0x9A\n"
      "  movwf LATB, ACCESS\n"
      "  nop\n  nop\n  nop\n  nop\n  nop\n  nop\n  nop\n  nop\n"
      "  movlw 0x45\n"
      "  movwf LATB, ACCESS\n"
      "loop:\n"
      "  bra loop\n"
      "  end\n";
  namespace oracle = tarvix::oracle;
  std::string dir = oracle::FreshFolder(std::string(TARVIX_TEST_TMP) + "/bcd_test", "port");
  oracle::ToolResult built = oracle::Assemble(dir, "prog", "p18f452", kProgram);
  ASSERT_TRUE(built.ok) << built.error << built.output;
  // Hexadecimal mode, green, port B.
  tarvix::platform::WriteFileAtomically(dir + "/hex.rec", std::string("portb\0\0\0\0\0\x01\0\0\0", 14));
  struct Case {
    unsigned long cycles;
    const char* text;
  } cases[] = {{6, "9A"}, {20, "45"}};
  for (const auto& c : cases) {
    oracle::SimulationResult gpsim = oracle::Simulate(dir + "/prog.hex", "p18f452", c.cycles, {0xF8A});
    ASSERT_TRUE(gpsim.ok) << gpsim.error;
    // The simulator's own register is checked against the expected text first, so a wrong cycle
    // count shows up here and not as a display error.
    EXPECT_EQ(bcd::FormatDigits(static_cast<uint8_t>(gpsim.memory[0xF8A]), 1), c.text) << c.cycles;
    oracle::ToolRun run = oracle::RunIn(dir, {std::string(TARVIX_BIN_DIR) + "/plughost", "-t", "pic18f452", "-p",
                                              "bcd", "-s", dir + "/hex.rec", "-c", std::to_string(c.cycles),
                                              dir + "/prog.hex"});
    ASSERT_EQ(0, run.code) << run.output;
    // The line breaks on both sides make the digits match a whole output line and not part of a
    // longer number.
    EXPECT_NE(std::string::npos, run.output.find(std::string("\n") + c.text + "\n")) << run.output;
  }
}
