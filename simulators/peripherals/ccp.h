// A capture/compare/PWM unit: captures Timer1 on pin edges, compares Timer1
// with CCPR to drive its pin or trigger a special event, or generates PWM on
// the Timer2 time base.
#pragma once

#include <string>

#include "core/target_core.h"

namespace tarvix {
namespace sim {

class CCCPx : public CPicPeripheral {
 public:
  explicit CCCPx(int unit);

  bool Bind(CTargetCore& core) override;
  void Unbind() override;
  void PowerOnReset() override;
  void Reset() override;
  void InstructionTick(uint8_t) override {}
  bool WantsInstructionTicks() const override { return true; }
  void archive(CArcStream& stream) override;

  void WriteLow(uint8_t v);
  void WriteHigh(uint8_t v);
  void WriteControl(uint8_t v);
  void PinChanged();
  void Timer1Value(int32_t t);
  void Timer2Value(int32_t t);

 private:
  // Timer1's values matter only to a compare and a capture (which takes the
  // bus's last value), Timer2's only to the PWM. A timer that defers its
  // values while nobody listens hears of a change twice: before it, to
  // catch up while the values it publishes then still reach nobody new, and
  // after it, to look again whether it may defer.
  void UpdateListening() {
    uint8_t timer1 = bound_ && (function_ == kCompare || function_ == kCapture);
    uint8_t pwm = bound_ && function_ == kPwm;
    CBus* changed[2] = {timer1 != timer1_listening_ ? tmr1_bus_ : nullptr,
                        pwm != pwm_listening_ ? tmr2_bus_ : nullptr};
    for (CBus* bus : changed)
      if (bus) bus->ListeningChanged();
    timer1_listening_ = timer1;
    pwm_listening_ = pwm;
    for (CBus* bus : changed)
      if (bus) bus->ListeningChanged();
  }
  uint8_t timer1_listening_ = 0;
  uint8_t pwm_listening_ = 0;

  enum Function { kOff = 0, kCapture = 1, kCompare = 2, kPwm = 3 };
  // The template with each "x" replaced by the unit digit.
  std::string Expand(const char* name) const;
  void SetOverride(uint8_t active, uint8_t value);

  char unit_;
  CBusList* buses_ = nullptr;
  CBus* tmr1_bus_ = nullptr;
  CBus* tmr2_bus_ = nullptr;
  CBus* own_bus_ = nullptr;
  CPin* pin_ = nullptr;
  CRegister* ccprh_ = nullptr;
  CRegister* ccprl_ = nullptr;
  CRegister* ccpcon_ = nullptr;
  CRegisterBit ccpif_;
  int32_t capture_edges_ = 0;
  int32_t every_n_ = 1;
  int32_t last_level_ = 0;
  uint8_t rising_ = 1;
  uint8_t dcb_ = 0;
  uint16_t duty_ = 0;
  uint16_t ccpr_ = 0;
  uint16_t captured_ = 0;
  int32_t mode_ = 0;
  int32_t function_ = kOff;
  uint8_t bound_ = 0;
};

}  // namespace sim
}  // namespace tarvix
