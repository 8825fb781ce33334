// Which flag and enable pairs of the PIC18F452 raise an interrupt in the
// compatibility scheme (IPEN clear): each flag only with its own enable,
// however the sources of one register are tested together.
#include <gtest/gtest.h>

#include <string>

#include "core/device_setup.h"
#include "pic18/pic18_core.h"

using namespace tarvix::sim;

namespace {

const std::string kBin = std::string(TARVIX_BIN_DIR) + "/";

const uint32_t kIntcon = 0xFF2, kIntcon3 = 0xFF0, kPir1 = 0xF9E, kPie1 = 0xF9D;
const uint8_t kGie = 0x80, kPeie = 0x40;

// One flag bit and one enable bit, each given as register address and mask, with the INTCON bits
// to set and the high request expected from them.
struct Case {
  const char* what;
  uint32_t flag_register;
  uint8_t flag;
  uint32_t enable_register;
  uint8_t enable;
  uint8_t intcon;  // GIE, PEIE
  bool request;
};

// The INTCON and INTCON3 pairs sit three places apart, so their enables are shifted right by 3
// before the test: INT0IF (0x02) with RBIE gives 0x08 >> 3 = 0x01, which misses the flag. PIR1 and
// PIE1 line up with shift 0 and also need PEIE.
const Case kCases[] = {
    {"TMR0IF with TMR0IE", kIntcon, 0x04, kIntcon, 0x20, kGie, true},
    {"INT0IF with INT0IE", kIntcon, 0x02, kIntcon, 0x10, kGie, true},
    {"RBIF with RBIE", kIntcon, 0x01, kIntcon, 0x08, kGie, true},
    {"TMR0IF with INT0IE", kIntcon, 0x04, kIntcon, 0x10, kGie, false},
    {"INT0IF with RBIE", kIntcon, 0x02, kIntcon, 0x08, kGie, false},
    {"TMR0IF with TMR0IE, GIE clear", kIntcon, 0x04, kIntcon, 0x20, 0, false},
    {"INT1IF with INT1IE", kIntcon3, 0x01, kIntcon3, 0x08, kGie, true},
    {"INT2IF with INT2IE", kIntcon3, 0x02, kIntcon3, 0x10, kGie, true},
    {"INT1IF with INT2IE", kIntcon3, 0x01, kIntcon3, 0x10, kGie, false},
    {"INT2IF with INT1IE", kIntcon3, 0x02, kIntcon3, 0x08, kGie, false},
    {"TMR2IF with TMR2IE and PEIE", kPir1, 0x02, kPie1, 0x02, kGie | kPeie, true},
    {"TMR2IF with TMR2IE, PEIE clear", kPir1, 0x02, kPie1, 0x02, kGie, false},
    {"TMR1IF with TMR2IE and PEIE", kPir1, 0x01, kPie1, 0x02, kGie | kPeie, false},
};

TEST(Pic18InterruptSources, EachFlagOnlyWithItsEnable) {
  for (const Case& c : kCases) {
    // A fresh core for each case, so no flag or enable set by an earlier one can raise the
    // request.
    CPic18Core core;
    ASSERT_TRUE(LoadTargetDescription(kBin + "config/PIC18F452.tgx", kBin, core));
    core.SetUpCore();
    core.PowerOnResetCore();
    CPic18InterruptController& interrupts = core.interrupts();
    // This first update collects the input registers; later stores to them then have the requests
    // worked out again.
    interrupts.Update(4);
    ASSERT_FALSE(interrupts.any_request()) << c.what;
    CRegister* flags = core.map().at(c.flag_register);
    CRegister* enables = core.map().at(c.enable_register);
    CRegister* intcon = core.map().at(kIntcon);
    // Each store ORs into the value just read, because flag, enable and GIE may all share INTCON.
    enables->Store(enables->value() | c.enable);
    flags->Store(flags->value() | c.flag);
    intcon->Store(static_cast<uint8_t>(intcon->value() | c.intcon));
    interrupts.Update(4);
    EXPECT_EQ(interrupts.high_request(), c.request) << c.what;
    // With IPEN clear, UpdateEnabled raises only the high request.
    EXPECT_FALSE(interrupts.low_request()) << c.what;
    // The request goes with the flag.
    flags->Store(flags->value() & ~c.flag);
    // Enable and GIE are still set here, so only the cleared flag can end the request.
    interrupts.Update(4);
    EXPECT_FALSE(interrupts.any_request()) << c.what << ", flag cleared";
  }
}

}  // namespace
