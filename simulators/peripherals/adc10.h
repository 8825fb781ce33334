// The 10-bit A/D converter with channels AN0 to AN7: converts the selected
// pin's voltage between the reference pins, and switches the channel pins
// between digital and analog use by the PCFG bits of ADCON1.
#pragma once

#include "core/target_core.h"

namespace tarvix {
namespace sim {

class CADC10Bit : public CPicPeripheral {
 public:
  CADC10Bit() : CPicPeripheral("ADC10Bit") {}

  bool Bind(CTargetCore& core) override;
  void Unbind() override;
  void PowerOnReset() override { Reset(); }
  void Reset() override;
  void InstructionTick(uint8_t clocks) override;
  bool WantsInstructionTicks() const override { return true; }
  void CatchUp() override;
  void archive(CArcStream& stream) override;

  void WriteControl0(uint8_t v);
  void WriteControl1(uint8_t v);
  void SpecialEvent(int32_t value);
  uint8_t divisor() const { return divisor_; }

 private:
  void UpdateDivisor();
  // Ticks matter only while a conversion is under way, and until the one
  // that completes it they only add clocks to the accumulator, which
  // nothing outside sees. So the converter keeps the accumulator as of the
  // instruction tick at synced_ and is due at the cycle of the completing
  // tick; from there it ticks again, and that tick completes the
  // conversion as before. Each instruction tick adds the clocks of its
  // cycle, 4 (a reset inside a cycle catches it up and starts anew).
  void UpdateTicks();
  // Ticks after the one at synced_ until the completing one; 0: never.
  int32_t TicksToCompletion() const;
  // The accumulator stops at 255 rather than wrapping, so that the RC
  // clock's divisor of 255 is reached like any other (the archive keeps
  // it in one byte).
  void AddClocks(uint32_t clocks);
  void ApplyPcfg();

  const int32_t* cycle_end_ = nullptr;
  int32_t synced_ = 0;
  bool deferring_ = false;
  CBusList* buses_ = nullptr;
  CRegister* adcon0_ = nullptr;
  CRegister* adcon1_ = nullptr;
  CRegister* adresl_ = nullptr;
  CRegister* adresh_ = nullptr;
  CRegisterBit adif_, adie_;
  CPin* vref_plus_ = nullptr;
  CPin* vref_minus_ = nullptr;
  CPin* selected_ = nullptr;
  CPin* channels_[8] = {};
  CPin* vss_ = nullptr;
  CPin* vdd_ = nullptr;
  uint8_t divisor_ = 2;
  uint8_t accumulator_ = 0;
  uint8_t converting_ = 0;
  uint8_t adfm_ = 0;
  uint8_t adcs10_ = 0;
  uint8_t adcs2_ = 0;
  uint8_t pcfg_ = 0;
  uint8_t bound_ = 0;
};

}  // namespace sim
}  // namespace tarvix
