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
  void CatchUp() override;
  void ObserversChanged() override { UpdateTicks(); }
  void archive(CArcStream& stream) override;

  void WriteCount(uint8_t v);
  void WriteControl(uint8_t v);
  void WritePeriod(uint8_t v);
  uint8_t ReadCount(uint8_t flag);
  void ListeningChanged(int32_t);

 private:
  void PrescalerStep();
  // The time base of the clock `counter`, as the tick at that clock
  // publishes it (marker_ set when the counter matched at that tick).
  uint32_t TimeBase(int32_t counter) const;
  // While on, it may keep its count as of clock synced_ and be due at the
  // match that sets TMR2IF, instead of ticking every clock: when nobody
  // sees the steps in between. That is, no subscriber of its bus listens
  // (a CCP in PWM mode), and TMR2 has no observers; its reads bring it up
  // to date.
  bool may_defer() const;
  void UpdateTicks();
  void CatchUpAtDue(int32_t now);
  __attribute__((noinline)) void CatchUpTo(int32_t now);

  const int32_t* clock_ = nullptr;
  int32_t synced_ = 0;
  bool deferring_ = false;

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

// Inline: the catch-up at each due clock asks it.
inline uint32_t CTIMER2::TimeBase(int32_t counter) const {
  uint32_t base = static_cast<uint32_t>(count_) * 4;
  if (prescale_ == 1)
    base |= static_cast<uint32_t>(counter & 3);
  else if (prescale_ == 4)
    base |= prescaler_count_;
  else
    base |= static_cast<uint32_t>(prescaler_count_ >> 2);
  return base | marker_;
}

inline bool CTIMER2::may_defer() const {
  return bound_ && on_ && clock_ && !bus_->Listened() && !tmr2_->observed() && !tmr2_->change_flag();
}

}  // namespace sim
}  // namespace tarvix
