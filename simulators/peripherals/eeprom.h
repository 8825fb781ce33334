// The data EEPROM: reads through EEADR/EEDATA/EECON1, and the guarded write
// sequence (0x55 then 0xAA to EECON2, then WR) with its write time.
#pragma once

#include <cstdint>
#include <vector>

#include "core/target_core.h"

namespace tarvix {
namespace sim {

class CEEPROM : public CPicPeripheral {
 public:
  explicit CEEPROM(uint32_t size) : CPicPeripheral("EEPROM") { SetSize(size); }

  void SetSize(uint32_t n) { data_.assign(n, 0); }
  uint32_t size() const { return static_cast<uint32_t>(data_.size()); }

  bool Bind(CTargetCore& core) override;
  void Unbind() override;
  void PowerOnReset() override;
  void Reset() override;
  void ClearReset() override;
  void InstructionTick(uint8_t clocks) override;
  bool WantsInstructionTicks() const override { return true; }
  void archive(CArcStream& stream) override;

  void WriteControl1(uint8_t v);
  void WriteControl2(uint8_t v);

  // The core's direct window onto the bytes (enhanced 14-bit program memory).
  uint8_t ReadByte(uint32_t address) const;
  void WriteByte(uint32_t address, uint8_t value);

 private:
  void Advance(uint8_t clocks);
  // Ticks matter only while an unlock sequence or a write is under way, so
  // an idle EEPROM costs nothing. Those last a few instruction cycles, and
  // nearly every tick of them reads what the program wrote in that cycle
  // (the EECON2 sequence, WR, EEADR and EEDATA) or changes what it sees
  // (WR, EEIF): unlike a counter, there is nothing to bring up to date
  // later, and it ticks them.
  void UpdateTicks() { set_instruction_ticks_active(bound_ && state_ != 0); }

  uint8_t bound_ = 0;
  CRegister* eeadr_ = nullptr;
  CRegister* eedata_ = nullptr;
  CRegister* eecon1_ = nullptr;
  CRegister* eecon2_ = nullptr;
  CRegisterBit eeif_;
  std::vector<uint8_t> data_;
  uint8_t eecon1_value_ = 0;
  uint8_t last_eecon2_ = 0;
  int32_t state_ = 0;
  uint8_t write_data_ = 0;
  uint8_t write_address_ = 0;
  int32_t write_clocks_ = 0;
};

}  // namespace sim
}  // namespace tarvix
