// Timer1: a 16-bit counter of instruction cycles or T1CKI rising edges with a
// 1:1 to 1:8 prescaler. Publishes its count on "TMR1_bus" for the CCP units
// and clears it on their special event trigger.
#pragma once

#include "core/target_core.h"

namespace tarvix {
namespace sim {

class CTIMER1 : public CPicPeripheral {
 public:
  // t1cki_required: binding fails without a T1CKI pin (PIC18); the enhanced
  // 14-bit simulator counts only the instruction clock then.
  explicit CTIMER1(bool t1cki_required);

  bool Bind(CTargetCore& core) override;
  void Unbind() override;
  void PowerOnReset() override;
  void Reset() override {}
  void ClockTick(int32_t counter) override;
  bool WantsClockTicks() const override { return true; }
  uint8_t ClockTickPhases() const override { return 0x01; }
  void CatchUp() override;
  void ObserversChanged() override { UpdateTicks(); }
  void archive(CArcStream& stream) override;

  void WriteLow(uint8_t v);
  void WriteHigh(uint8_t v);
  void WriteControl(uint8_t v);
  void PinChanged();
  void SpecialEvent(int32_t value);
  void ListeningChanged(int32_t);
  uint8_t ReadLow(uint8_t flag);
  uint8_t ReadHigh(uint8_t flag);
  uint16_t count() const { return count_; }

 private:
  void Increment();
  void Publish();
  bool counting_clock() const { return bound_ && (t1con_value_ & 0x03) == 0x01; }
  // Counting the instruction clock, it may keep its count as of clock
  // synced_ and be due at the increment that overflows it, instead of
  // ticking: when nobody sees the increments in between. That is, no
  // subscriber of its bus listens (a CCP comparing or capturing), and its
  // count registers have no observers; their reads bring it up to date.
  bool may_defer() const;
  void UpdateTicks();

  const int32_t* clock_ = nullptr;
  int32_t synced_ = 0;
  bool deferring_ = false;

  bool t1cki_required_;
  CBusList* buses_ = nullptr;
  CBus* bus_ = nullptr;
  CPin* t1cki_ = nullptr;
  CRegisterBit tmr1if_, tmr1ie_;
  CRegister* tmr1l_ = nullptr;
  CRegister* tmr1h_ = nullptr;
  CRegister* t1con_ = nullptr;
  uint16_t count_ = 0;
  uint8_t prescaler_count_ = 0;
  uint8_t prescale_ = 1;
  uint8_t last_level_ = 0;
  uint8_t t1con_value_ = 0;
  uint8_t bound_ = 0;
};

}  // namespace sim
}  // namespace tarvix
