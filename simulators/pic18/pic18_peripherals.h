// The peripherals whose PIC18 form differs from the enhanced 14-bit one:
// Timer0 on T0CON with its 8/16-bit modes, and PORTB with the external
// interrupts INT0 to INT3, interrupt-on-change and weak pull-ups.
#pragma once

#include "core/target_core.h"
#include "peripherals/io_port.h"

namespace tarvix {
namespace sim {

class CPic18InterruptController;

namespace pic18 {

class CTMR0 : public CPicPeripheral {
 public:
  CTMR0() : CPicPeripheral("TMR0") { set_clock_ticks_active(false); }

  bool Bind(CTargetCore& core) override;
  void Unbind() override;
  void PowerOnReset() override;
  void Reset() override;
  void ClockTick(int32_t counter) override;
  bool WantsClockTicks() const override { return true; }
  uint8_t ClockTickPhases() const override { return 0x08; }
  void CatchUp() override;
  void archive(CArcStream& stream) override;

  void WriteLow(uint8_t v);
  uint8_t ReadLow(uint8_t flag);
  void WriteHigh(uint8_t v);
  uint8_t ReadHigh(uint8_t flag);
  void WriteControl(uint8_t v);
  void PinChanged();

 private:
  void Increment();
  // Counting the instruction clock, it keeps its count as of clock synced_
  // and is due at the tick that overflows it; it never ticks.
  bool counting_clock() const { return bound_ && (t0con_ & 0x80) && !(t0con_ & 0x20); }
  void UpdateTicks();
  const int32_t* clock_ = nullptr;
  int32_t synced_ = 0;
  // A write to TMR0L holds the count for the next two instruction cycles:
  // no increment lands on a tick before this clock.
  int32_t inhibit_until_ = 0;

  CPin* t0cki_ = nullptr;
  uint8_t bound_ = 0;
  uint8_t last_level_ = 0;
  int32_t t0con_ = 0;
  int32_t count_ = 0;
  int32_t buffer_ = 0;
  int32_t prescaler_count_ = 0;
  int32_t prescale_ = 0;
  int32_t mask_ = 0xFFFF;
  CRegister* tmr0l_ = nullptr;
  CRegister* tmr0h_ = nullptr;
  CRegister* t0con_reg_ = nullptr;
  CRegisterBit tmr0ie_, tmr0if_, tmr0ip_;
};

class CPORTB : public CIoPort {
 public:
  CPORTB() : CIoPort("B", true) {}

  bool Bind(CTargetCore& core) override;
  void Unbind() override;
  void PowerOnReset() override;
  void Reset() override;
  void InstructionTick(uint8_t clocks) override;
  bool WantsInstructionTicks() const override { return true; }
  void archive(CArcStream& stream) override;

  void WriteLatch(uint8_t v) override;
  uint8_t ReadPort(uint8_t flag) override;
  void PinChanged(int bit) override;
  void TrisWrite(uint8_t v) override;
  void Intcon2Changed(uint8_t v);

 protected:
  bool latch_and_port_own() const override { return false; }
  void SetPinParameters() override;

 private:
  void ResetInterruptBits();
  // The tick raises RBIF while an RB7:RB4 input differs from its value at
  // the last PORTB access; it has something to do only then.
  void UpdateTicks() {
    set_instruction_ticks_active(bound_ && ((tris_value_ & 0xF0) & (port_value_ ^ change_reference_)));
  }

  CRegisterBit int0ie_, int0if_, int1ie_, int1if_, int1ip_, int2ie_, int2if_, int2ip_;
  CRegisterBit int3ie_, int3if_, int3ip_, rbie_, rbif_, rbip_;
  bool has_int3_ = false;
  bool pull_ups_ = true;
  CRegister* intcon2_ = nullptr;
  int32_t change_reference_ = 0;
  int32_t edge_mask_ = 0;
  int32_t previous_ = 0;
};

}  // namespace pic18
}  // namespace sim
}  // namespace tarvix
