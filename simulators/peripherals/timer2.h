// Timer2: an 8-bit counter of instruction cycles that matches PR2, with a
// prescaler and postscaler. Publishes a 10-bit time base on "TMR2_bus" for
// the PWM of the CCP units.
#pragma once

#include "core/target_core.h"

namespace tarvix {
namespace sim {

class CTIMER2 : public CPicPeripheral {
 public:
  // Its instruction tick is empty, and it ticks the clock only while on.
  CTIMER2() : CPicPeripheral("TIMER2") {
    set_instruction_ticks_active(false);
    set_clock_ticks_active(false);
  }

  bool Bind(CTargetCore& core) override;
  void Unbind() override;
  void PowerOnReset() override;
  void Reset() override { PowerOnReset(); }
  void ClearReset() override;
  void InstructionTick(uint8_t) override {}
  bool WantsInstructionTicks() const override { return true; }
  void ClockTick(int32_t counter) override;
  bool WantsClockTicks() const override { return true; }
  void archive(CArcStream& stream) override;

  void WriteCount(uint8_t v);
  void WriteControl(uint8_t v);
  void WritePeriod(uint8_t v);

 private:
  void PrescalerStep();
  void UpdateTicks() { set_clock_ticks_active(bound_ && on_); }

  CBusList* buses_ = nullptr;
  CBus* bus_ = nullptr;
  CRegister* tmr2_ = nullptr;
  CRegister* t2con_ = nullptr;
  CRegister* pr2_ = nullptr;
  CRegisterBit tmr2if_;
  uint8_t on_ = 0;
  uint8_t count_ = 0;
  uint8_t period_ = 0;
  uint32_t marker_ = 0;
  uint32_t time_base_ = 0;
  uint8_t prescaler_count_ = 0;
  uint8_t prescale_ = 1;
  uint8_t postscaler_count_ = 0;
  uint8_t postscale_ = 1;
  uint8_t bound_ = 0;
};

}  // namespace sim
}  // namespace tarvix
