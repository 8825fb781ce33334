#include "peripherals/adc10.h"

#include <string>

namespace tarvix {
namespace sim {

namespace {

// Oscillator clocks per conversion by ADCS2:ADCS1:ADCS0; 255 is the RC clock.
// The RC clock runs on its own oscillator, which the model does not time:
// its conversion takes the 255 clocks its entry names, the longest of all.
const uint8_t kDivisors[8] = {2, 8, 32, 255, 4, 16, 64, 255};

// Channel use by PCFG, one letter per channel from AN7 to AN0: A analog,
// D digital, + analog and VREF+, - analog and VREF-.
const char* const kPortConfigurations[16] = {
    "AAAAAAAA", "AAAA+AAA", "DDDAAAAA", "DDDA+AAA", "DDDDADAA", "DDDD+DAA", "DDDDDDDD", "DDDDDDDD",
    "AAAA+-AA", "DDAAAAAA", "DDAA+AAA", "DDAA+-AA", "DDDA+-AA", "DDDD+-AA", "DDDDDDDA", "DDDD+-DA",
};

}  // namespace

bool CADC10Bit::Bind(CTargetCore& core) {
  const CRegisterMap& map = core.map();
  adcon0_ = map.FindByName("ADCON0");
  adcon1_ = map.FindByName("ADCON1");
  adresl_ = map.FindByName("ADRESL");
  adresh_ = map.FindByName("ADRESH");
  vss_ = core.FindPin("VSS");
  vdd_ = core.FindPin("VDD");
  if (!adcon0_ || !adcon1_ || !adresl_ || !adresh_ || !adif_.Bind("ADIF", map) ||
      !adie_.Bind("ADIE", map) || !vss_ || !vdd_)
    return false;
  for (int n = 0; n < 8; ++n) {
    channels_[n] = core.FindPin("AN" + std::to_string(n));
    if (!channels_[n]) channels_[n] = vss_;
  }
  adcon0_->SetWriteHook({this, &WriteThunk<CADC10Bit, &CADC10Bit::WriteControl0>, 0});
  adcon1_->SetWriteHook({this, &WriteThunk<CADC10Bit, &CADC10Bit::WriteControl1>, 0});
  cycle_end_ = core.cycle_end_counter();
  synced_ = *cycle_end_;
  buses_ = &core.buses();
  buses_->BusSubscribe("CCP1_bus", {this, &BusThunk<CADC10Bit, &CADC10Bit::SpecialEvent>, 0});
  bound_ = 1;
  adcs10_ = (adcon0_->value() >> 6) & 3;
  adcs2_ = (adcon1_->value() >> 6) & 1;
  UpdateDivisor();
  selected_ = channels_[0];
  ApplyPcfg();
  Reset();
  return true;
}

void CADC10Bit::Unbind() {
  for (CRegister* r : {adcon0_, adcon1_})
    if (r) r->SetWriteHook({});
  if (bound_) buses_->Unsubscribe("CCP1_bus", {this, &BusThunk<CADC10Bit, &CADC10Bit::SpecialEvent>, 0});
  adcon0_ = adcon1_ = nullptr;
  bound_ = 0;
  UpdateTicks();
}

void CADC10Bit::UpdateDivisor() { divisor_ = kDivisors[(adcs2_ << 2) | adcs10_]; }

void CADC10Bit::ApplyPcfg() {
  vref_plus_ = vdd_;
  vref_minus_ = vss_;
  const char* config = kPortConfigurations[pcfg_ & 0x0F];
  for (int n = 0; n < 8; ++n) {
    char use = config[7 - n];
    CPin* pin = channels_[n];
    if (use == '+') vref_plus_ = pin;
    if (use == '-') vref_minus_ = pin;
    if (!pin->supply) pin->SetMode(use == 'D' ? 0 : 1);
  }
}

void CADC10Bit::WriteControl0(uint8_t v) {
  if (!bound_) return;
  CatchUp();
  v &= 0xFD;
  if (!converting_ && (v & 0x04)) {
    accumulator_ = 0;
    converting_ = 1;
  }
  uint8_t adcs = (v >> 6) & 3;
  if (adcs != adcs10_) {
    adcs10_ = adcs;
    UpdateDivisor();
  }
  selected_ = channels_[(v >> 3) & 7];
  adcon0_->Store(v);
  UpdateTicks();
}

void CADC10Bit::WriteControl1(uint8_t v) {
  if (!bound_) return;
  CatchUp();
  v &= 0xCF;
  adfm_ = (v >> 7) & 1;
  uint8_t adcs2 = (v >> 6) & 1;
  if (adcs2 != adcs2_) {
    adcs2_ = adcs2;
    UpdateDivisor();
  }
  if ((v & 0x0F) != pcfg_) {
    pcfg_ = v & 0x0F;
    ApplyPcfg();
  }
  adcon1_->Store(v);
  UpdateTicks();
}

void CADC10Bit::Reset() {
  if (!bound_) return;
  WriteControl0(0);
  WriteControl1(0);
}

void CADC10Bit::InstructionTick(uint8_t clocks) {
  if (!bound_) return;
  uint8_t control = adcon0_->Read();
  synced_ = *cycle_end_;
  if (!converting_ || !(control & 0x01)) return UpdateTicks();
  AddClocks(clocks);
  if (accumulator_ < divisor_) return UpdateTicks();
  int32_t plus = vref_plus_->voltage, minus = vref_minus_->voltage;
  int32_t result = 0;
  if (plus != minus) {
    int32_t r = (selected_->voltage - minus) * 1023 / (plus - minus);
    result = static_cast<int16_t>(r);
    if (result < 0) result = 0;
    if (result > 1023) result = 1023;
  }
  if (!adfm_) result <<= 6;
  adresl_->Store(static_cast<uint8_t>(result));
  adresh_->Store(static_cast<uint8_t>(result >> 8));
  converting_ = 0;
  adcon0_->Store(control & 0xFB);
  adif_.Set(true);
  UpdateTicks();
}

void CADC10Bit::CatchUp() {
  if (!cycle_end_) return;
  int32_t now = *cycle_end_;
  if (now < synced_) {  // the clock restarted (a reset or an earlier state)
    synced_ = now;
    UpdateTicks();
    return;
  }
  // The ticks skipped each added their cycle's clocks while ADON was set;
  // the completing one is never among them (the due clock stops short of it).
  if (deferring_ && (adcon0_->value() & 0x01)) AddClocks(static_cast<uint32_t>(now - synced_));
  synced_ = now;
  UpdateTicks();
}

void CADC10Bit::AddClocks(uint32_t clocks) {
  const uint32_t sum = accumulator_ + clocks;
  accumulator_ = static_cast<uint8_t>(sum < 255 ? sum : 255);
}

int32_t CADC10Bit::TicksToCompletion() const {
  if (!(adcon0_->value() & 0x01)) return 0;
  // The accumulator stops at 255, which every divisor reaches: the first
  // tick of 4 clocks that brings it to the divisor.
  if (accumulator_ >= divisor_) return 1;
  return (divisor_ - accumulator_ + 3) / 4;
}

void CADC10Bit::UpdateTicks() {
  if (!bound_ || !converting_ || !cycle_end_) {
    deferring_ = false;
    set_instruction_ticks_active(false);
    set_due_clock(kNeverDue);
    return;
  }
  const int32_t k = TicksToCompletion();
  // The next tick completes it: the converter ticks (and stays due at
  // that cycle's end, which it then is already).
  deferring_ = k != 1;
  set_instruction_ticks_active(!deferring_);
  if (!deferring_ || k == 0) {
    set_due_clock(kNeverDue);
    return;
  }
  // Due at the cycle whose end is the completing tick: the core calls
  // CatchUp as that cycle executes, before its tick.
  const int64_t due = static_cast<int64_t>(synced_) + 4 * static_cast<int64_t>(k);
  set_due_clock(due < kNeverDue ? static_cast<int32_t>(due) : kNeverDue);
}

void CADC10Bit::SpecialEvent(int32_t value) {
  if (!bound_ || !(value & 1)) return;
  uint8_t control = adcon0_->Peek();
  if (control & 0x01) adcon0_->Write(control | 0x04);
}

void CADC10Bit::archive(CArcStream& stream) {
  if (stream.storing()) CatchUp();
  stream.tag("ADC10Bit");
  stream.value(divisor_);
  stream.value(accumulator_);
  stream.value(converting_);
  stream.value(adfm_);
  stream.value(adcs10_);
  stream.value(adcs2_);
  stream.value(pcfg_);
  if (!stream.storing() && bound_) ApplyPcfg();
  if (!stream.storing() && cycle_end_) synced_ = *cycle_end_;
  UpdateTicks();
}

}  // namespace sim
}  // namespace tarvix
