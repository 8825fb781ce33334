/*
 * Simulates the data EEPROM behind its four registers. Reads finish within the EECON1 write, while
 * a write to the array is a state machine: WriteControl2 starts it on 0x55, and Advance moves it
 * on by instruction ticks through the unlock check, the write time and the final store. State 0 is
 * idle and needs no ticks, so code that changes state_ or bound_ outside a tick must call
 * UpdateTicks.
 */
#include "peripherals/eeprom.h"

namespace tarvix {
namespace sim {

bool CEEPROM::Bind(CTargetCore& core) {
  const CRegisterMap& map = core.map();
  // Enhanced mid-range devices name the address and data registers with an
  // L suffix (their program-memory access adds the H halves).
  eeadr_ = map.FindByName("EEADR");
  if (!eeadr_) eeadr_ = map.FindByName("EEADRL");
  eedata_ = map.FindByName("EEDATA");
  if (!eedata_) eedata_ = map.FindByName("EEDATL");
  eecon1_ = map.FindByName("EECON1");
  eecon2_ = map.FindByName("EECON2");
  if (!eeadr_ || !eedata_ || !eecon1_ || !eecon2_) return false;
  // EEIF is optional, so its uses test bound() first.
  eeif_.Bind("EEIF", map);
  eecon1_->SetWriteHook({this, &WriteThunk<CEEPROM, &CEEPROM::WriteControl1>, 0});
  eecon2_->SetWriteHook({this, &WriteThunk<CEEPROM, &CEEPROM::WriteControl2>, 0});
  bound_ = 1;
  UpdateTicks();
  return true;
}

void CEEPROM::Unbind() {
  for (CRegister* r : {eecon1_, eecon2_})
    if (r) r->SetWriteHook({});
  eecon1_ = eecon2_ = nullptr;
  bound_ = 0;
  UpdateTicks();
}

void CEEPROM::WriteControl1(uint8_t v) {
  if (!bound_) return;
  eecon1_value_ = v;
  if (v & 0x01) {
    uint8_t address = eeadr_->Read();
    // Addresses beyond the array read as 0.
    eedata_->Write(address < data_.size() ? data_[address] : 0);
    eecon1_value_ &= 0xFE;
  }
  eecon1_->Store(eecon1_value_);
}

void CEEPROM::WriteControl2(uint8_t v) {
  if (!bound_) return;
  last_eecon2_ = v;
  // The enable bit is tested only here. A second 0x55 does not restart a running sequence, but it
  // replaces last_eecon2_.
  if (state_ == 0 && (eecon1_value_ & 0x04) && v == 0x55) state_ = 1;
  eecon2_->Store(v);
  UpdateTicks();
}

void CEEPROM::InstructionTick(uint8_t clocks) {
  Advance(clocks);
  UpdateTicks();
}

void CEEPROM::Advance(uint8_t clocks) {
  if (!bound_) return;
  switch (state_) {
    case 1: state_ = 2; return;
    case 2: state_ = 3; return;
    // The third tick after 0x55 must find 0xAA as the last EECON2 value, and the fourth must find
    // WR set; otherwise the sequence drops back to idle.
    case 3: state_ = last_eecon2_ == 0xAA ? 4 : 0; return;
    case 4: state_ = (eecon1_value_ & 0x02) ? 5 : 0; return;
    case 5:
      eecon1_value_ &= 0xFD;
      eecon1_->Store(eecon1_value_);
      // Address and data are latched, so later changes to EEADR or EEDATA do not affect this
      // write.
      write_address_ = eeadr_->Read();
      write_data_ = eedata_->Read();
      write_clocks_ = 0;
      state_ = 6;
      // The write time starts with this tick.
      [[fallthrough]];
    case 6:
      write_clocks_ += clocks;
      // Ticks of 4 clocks count 4, 8, 12; the tick after that stores the byte.
      if (write_clocks_ >= 12) state_ = 7;
      return;
    case 7:
      if (write_address_ < data_.size()) data_[write_address_] = write_data_;
      if (eeif_.bound()) eeif_.Set(true);
      state_ = 0;
      return;
    default: return;
  }
}

void CEEPROM::PowerOnReset() {
  if (!bound_) return;
  eecon1_value_ = 0;
  eecon1_->Store(0);
  last_eecon2_ = 0;
  eecon2_->Store(0);
}

void CEEPROM::Reset() {
  if (!bound_) return;
  // An unlock sequence in progress sets bit 3 just as a running write does.
  eecon1_value_ = state_ != 0 ? 0x08 : 0;
  eecon1_->Store(eecon1_value_);
}

void CEEPROM::ClearReset() {
  if (bound_ && eeif_.bound()) eeif_.Set(false);
}

uint8_t CEEPROM::ReadByte(uint32_t address) const {
  address &= 0xFF;
  return bound_ && address < data_.size() ? data_[address] : 0;
}

// Stores at once, with no unlock, write time or EEIF; the address wraps at 256, so 0x105 means
// 0x05.
void CEEPROM::WriteByte(uint32_t address, uint8_t value) {
  address &= 0xFF;
  if (bound_ && address < data_.size()) data_[address] = value;
}

void CEEPROM::archive(CArcStream& stream) {
  stream.tag("EEPROM:");
  stream.value(eecon1_value_);
  stream.value(last_eecon2_);
  stream.value(state_);
  stream.value(write_data_);
  stream.value(write_address_);
  stream.value(write_clocks_);
  // The size is not archived, so loading needs an array of the same size.
  if (!data_.empty()) stream.bytes(data_.data(), data_.size());
  UpdateTicks();
}

}  // namespace sim
}  // namespace tarvix
