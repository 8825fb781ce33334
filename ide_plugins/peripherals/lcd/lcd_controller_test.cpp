// The LCD controller on the fake backend: the test drives RS, R/W, E and the
// data lines from the device's ports as a program would, and reads what the
// module drives back.
#include "lcd_controller.h"

#include <gtest/gtest.h>

#include "fake_backend.h"
#include "peripheral_host.h"

namespace {

const int kRate = 4000000;
const char* const kPins[lcd::kPinCount] = {"RB0", "RB1", "RB2", "RB3", "RB4", "RB5",
                                           "RB6", "RB7", "RC0", "RC1", "RC2"};
enum { kRsBit = 0, kRwBit = 1, kEBit = 2 };

class Bus {
 public:
  Bus() {
    EXPECT_TRUE(peripherals::BindServices(&plughost::PeripheralHost::Lookup, &services_));
    for (int bit = 0; bit < 8; ++bit) backend_.SetTrisBit('B', bit, false);
    for (int bit = 0; bit < 3; ++bit) {
      backend_.SetPortBit('C', bit, false);
      backend_.SetTrisBit('C', bit, false);
    }
    for (int i = 0; i < lcd::kPinCount; ++i) lcd_.SetPinName(i, kPins[i]);
    lcd_.SetClockRate(kRate);
    lcd_.ConnectPins();
  }
  ~Bus() { lcd_.DisconnectPins(); }

  lcd::CLcdController& lcd() { return lcd_; }
  const lcd::LcdRegisters& r() { return lcd_.registers(); }
  int refreshes() const { return refreshes_; }

  void Advance(int ticks) {
    clock_ += ticks;
    backend_.SetClock(clock_);
    lcd_.OnClock(clock_);
  }
  // Long enough for any instruction to finish.
  void Settle() { Advance(kRate / 500); }

  // A write cycle: the byte (or, in 4-bit mode, its half on D7..D4)
  // latched on the falling edge of E.
  void Write(bool rs, int value) {
    backend_.SetPortBit('C', kRwBit, false);
    backend_.SetPortBit('C', kRsBit, rs);
    for (int bit = 0; bit < 8; ++bit) {
      backend_.SetTrisBit('B', bit, false);
      backend_.SetPortBit('B', bit, (value >> bit) & 1);
    }
    backend_.SetPortBit('C', kEBit, true);
    backend_.SetPortBit('C', kEBit, false);
  }
  void Write4(bool rs, int half) { Write(rs, half << 4); }
  // A read cycle: what the module drives on D7..D0 while E is high.
  int Read(bool rs) {
    for (int bit = 0; bit < 8; ++bit) backend_.SetTrisBit('B', bit, true);
    backend_.SetPortBit('C', kRsBit, rs);
    backend_.SetPortBit('C', kRwBit, true);
    backend_.SetPortBit('C', kEBit, true);
    int value = 0;
    for (int bit = 0; bit < 8; ++bit)
      if (backend_.PinVoltage(kPins[bit]) > 2500) value |= 1 << bit;
    backend_.SetPortBit('C', kEBit, false);
    backend_.SetPortBit('C', kRwBit, false);
    return value;
  }
  std::string Text() {
    // As the view asks: rows x columns characters.
    char buffer[160];
    int n = lcd_.GetDisplayText(buffer, lcd_.rows() * lcd_.columns());
    return std::string(buffer, static_cast<size_t>(n));
  }

 private:
  plughost::FakeBackend backend_;
  plughost::PeripheralHost host_{&backend_};
  peripherals::PluginServices services_;
  int refreshes_ = 0;
  lcd::CLcdController lcd_{&services_, [this] { ++refreshes_; }};
  int clock_ = 0;
};

}  // namespace

TEST(LcdControllerTest, ClearIsBusyFor1640MicrosecondsOfTicks) {
  Bus bus;
  bus.Write(true, 'X');
  bus.Settle();
  bus.Write(false, 0x01);
  EXPECT_EQ(0x20, bus.r().memory[0]);
  EXPECT_EQ(0, bus.r().address_counter);
  EXPECT_EQ(0x81, bus.Read(false));
  bus.Write(true, 'Y');  // lost
  bus.Advance(6559);
  EXPECT_EQ(0x81, bus.Read(false));
  bus.Advance(1);
  EXPECT_EQ(0x01, bus.Read(false));
  EXPECT_EQ(0x20, bus.r().memory[0]);
}

TEST(LcdControllerTest, EntryModeThenCharacters) {
  Bus bus;
  bus.Write(false, 0x06);
  bus.Settle();
  for (char c : {'A', 'B'}) {
    bus.Write(true, c);
    bus.Settle();
  }
  EXPECT_EQ(0x41, bus.r().memory[0]);
  EXPECT_EQ(0x42, bus.r().memory[1]);
  EXPECT_EQ(2, bus.r().address_counter);
}

TEST(LcdControllerTest, AddressCounterWalksTheTwoLines) {
  struct Case {
    int entry;  // entry mode: 0x06 forward, 0x04 back
    int from, to;
  } cases[] = {{0x06, 39, 64}, {0x06, 103, 0}, {0x04, 64, 39}, {0x04, 0, 103}};
  for (const auto& c : cases) {
    Bus bus;
    bus.lcd().SetRows(2);
    for (int instruction : {0x38, c.entry, 0x80 | c.from}) {
      bus.Write(false, instruction);
      bus.Settle();
    }
    bus.Write(true, 'Z');
    EXPECT_EQ('Z', bus.r().memory[c.from]) << c.from;
    EXPECT_EQ(c.to, bus.r().address_counter) << c.from;
  }
  // With one row the line is 80 long; a program's two-line mode still
  // keeps each line to 40 addresses.
  Bus bus;
  bus.lcd().SetRows(1);
  for (int instruction : {0x38, 0x06, 0x80 | 39}) {
    bus.Write(false, instruction);
    bus.Settle();
  }
  bus.Write(true, 'Z');
  EXPECT_EQ(64, bus.r().address_counter);
}

TEST(LcdControllerTest, AfterResetAWriteAtZeroMovesBackTo103) {
  Bus bus;
  bus.lcd().SetRows(2);
  bus.Write(true, 'Q');
  EXPECT_EQ('Q', bus.r().memory[0]);
  EXPECT_EQ(103, bus.r().address_counter);
}

TEST(LcdControllerTest, DisplayShiftMovesTheWindow) {
  Bus bus;
  bus.lcd().SetRows(2);
  bus.lcd().SetColumns(16);
  for (int a = 0; a < 40; ++a) bus.lcd().mutable_registers().memory[a] = static_cast<uint8_t>('A' + a);
  for (int a = 64; a < 104; ++a) bus.lcd().mutable_registers().memory[a] = static_cast<uint8_t>('a' + (a - 64) % 26);
  for (int instruction : {0x0C, 0x18, 0x18, 0x18}) {
    bus.Write(false, instruction);
    bus.Settle();
  }
  EXPECT_EQ(3, bus.r().shift_offset);
  std::string text = bus.Text();
  ASSERT_EQ(32u, text.size());
  for (int col = 0; col < 16; ++col) EXPECT_EQ('A' + 3 + col, text[col]) << col;
  EXPECT_EQ('d', text[16]);
  // Shifted right past the start, a row wraps within its own line.
  for (int k = 0; k < 5; ++k) {
    bus.Write(false, 0x1C);
    bus.Settle();
  }
  EXPECT_EQ(38, bus.r().shift_offset);
  text = bus.Text();
  EXPECT_EQ('A' + 38, text[0]);
  EXPECT_EQ('A' + 39, text[1]);
  EXPECT_EQ('A', text[2]);
}

TEST(LcdControllerTest, FourBitHalvesWriteAndRead) {
  Bus bus;
  bus.Write(false, 0x28);  // 4-bit, two lines: sent whole, D3..D0 unused
  bus.Settle();
  EXPECT_EQ(0, bus.r().eight_bit);
  EXPECT_EQ(1, bus.r().high_half_next);
  bus.Write4(true, 0x4);
  bus.Write4(true, 0x1);
  EXPECT_EQ(0x41, bus.r().memory[0]);
  bus.Settle();
  for (int half : {0x8, 0x0}) bus.Write4(false, half);  // address 0
  bus.Settle();
  EXPECT_EQ(0x4, bus.Read(true) >> 4);
  EXPECT_EQ(0x1, bus.Read(true) >> 4);
  // A status read in halves: busy and selection first, then the rest.
  EXPECT_EQ(0x0, bus.Read(false) >> 4);
  EXPECT_EQ(0x1, bus.Read(false) >> 4);
}

TEST(LcdControllerTest, PowerUpSequenceIsRecognised) {
  Bus bus;
  bus.Write(false, 0x30);
  EXPECT_EQ(1, bus.r().init_step);
  bus.Settle();
  bus.Write(true, 'A');  // data: back to the start, and executed
  EXPECT_EQ(0, bus.r().init_step);
  EXPECT_EQ('A', bus.r().memory[0]);
  bus.Settle();

  bus.Write(false, 0x30);
  bus.Advance(kRate / 1000);  // 1 ms: too early
  bus.Write(false, 0x30);
  EXPECT_EQ(1, bus.r().init_step);
  bus.Advance(3 * kRate / 1000);  // 4 ms in all
  bus.Write(false, 0x30);  // resets, not executed
  EXPECT_EQ(2, bus.r().init_step);
  EXPECT_EQ(0x20, bus.r().memory[0]);
  bus.Write(false, 0x30);  // before 90 µs: ignored, still step 2
  EXPECT_EQ(2, bus.r().init_step);
  bus.Advance(360);
  bus.Write(false, 0x30);
  EXPECT_EQ(3, bus.r().init_step);
  EXPECT_EQ(0, bus.r().busy);
  bus.Write(false, 0x20);
  EXPECT_EQ(0, bus.r().init_step);
  EXPECT_EQ(0, bus.r().eight_bit);
  EXPECT_EQ(1, bus.r().high_half_next);
}

TEST(LcdControllerTest, StatusCarriesSelectionNotAddress) {
  Bus bus;
  for (int instruction : {0x80 | 0x25, 0x40}) {
    bus.Write(false, instruction);
    if (instruction & 0x80) {
      bus.Settle();
      EXPECT_EQ(0x01, bus.Read(false));
    }
  }
  // Character memory selected: a write is busy 40 µs and shows nothing.
  bus.Settle();
  EXPECT_EQ(0x00, bus.Read(false));
  int before = bus.refreshes();
  bus.Write(true, 0x1F);
  EXPECT_EQ(0x80, bus.Read(false));
  EXPECT_EQ(0xFF, bus.Read(true));
  bus.Advance(159);
  EXPECT_EQ(0x80, bus.Read(false));
  bus.Advance(1);
  EXPECT_EQ(0x00, bus.Read(false));
  EXPECT_EQ(before, bus.refreshes());
  for (uint8_t byte : bus.r().memory) EXPECT_EQ(0x20, byte);
}

TEST(LcdControllerTest, DisplayOffShowsSpacesAndNoCursor) {
  Bus bus;
  bus.lcd().SetRows(2);
  bus.lcd().SetColumns(16);
  for (int instruction : {0x0E, 0x06}) {
    bus.Write(false, instruction);
    bus.Settle();
  }
  bus.Write(true, 'H');
  bus.Settle();
  EXPECT_EQ('H', bus.Text()[0]);
  lcd::LcdCursor cursor = bus.lcd().GetCursor();
  EXPECT_EQ(1, cursor.column);
  EXPECT_EQ(0, cursor.row);
  EXPECT_TRUE(cursor.on);
  bus.Write(false, 0x08);
  bus.Settle();
  EXPECT_EQ(std::string(32, ' '), bus.Text());
  cursor = bus.lcd().GetCursor();
  EXPECT_EQ(-1, cursor.column);
  EXPECT_EQ(-1, cursor.row);
  // The text never runs past the size asked for.
  char small[5] = {'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(4, bus.lcd().GetDisplayText(small, 4));
  EXPECT_EQ('x', small[4]);
}
