#include "peripherals/timer1.h"

namespace tarvix {
namespace sim {


CTIMER1::CTIMER1(bool t1cki_required) : CPicPeripheral("TIMER1"), t1cki_required_(t1cki_required) {
  set_clock_ticks_active(false);
}

bool CTIMER1::Bind(CTargetCore& core) {
  const CRegisterMap& map = core.map();
  tmr1l_ = map.FindByName("TMR1L");
  tmr1h_ = map.FindByName("TMR1H");
  t1con_ = map.FindByName("T1CON");
  t1cki_ = core.FindPin("T1CKI");
  if (!tmr1if_.Bind("TMR1IF", map) || !tmr1ie_.Bind("TMR1IE", map) || !tmr1l_ || !tmr1h_ || !t1con_ ||
      (t1cki_required_ && !t1cki_))
    return false;
  tmr1l_->SetWriteHook({this, &WriteThunk<CTIMER1, &CTIMER1::WriteLow>, 0});
  tmr1h_->SetWriteHook({this, &WriteThunk<CTIMER1, &CTIMER1::WriteHigh>, 0});
  t1con_->SetWriteHook({this, &WriteThunk<CTIMER1, &CTIMER1::WriteControl>, 0});
  if (t1cki_) t1cki_->AddObserver({this, &PinThunk<CTIMER1, &CTIMER1::PinChanged>, 0});
  buses_ = &core.buses();
  bus_ = buses_->BusOpen("TMR1_bus");
  buses_->BusSubscribe("CCP1_bus", {this, &BusThunk<CTIMER1, &CTIMER1::SpecialEvent>, 1});
  buses_->BusSubscribe("CCP2_bus", {this, &BusThunk<CTIMER1, &CTIMER1::SpecialEvent>, 2});
  bound_ = 1;
  return true;
}

void CTIMER1::Unbind() {
  for (CRegister* r : {tmr1l_, tmr1h_, t1con_})
    if (r) r->SetWriteHook({});
  if (t1cki_) t1cki_->RemoveObserver({this, &PinThunk<CTIMER1, &CTIMER1::PinChanged>, 0});
  if (bound_) {
    buses_->Close("TMR1_bus");
    buses_->Unsubscribe("CCP1_bus", {this, &BusThunk<CTIMER1, &CTIMER1::SpecialEvent>, 1});
    buses_->Unsubscribe("CCP2_bus", {this, &BusThunk<CTIMER1, &CTIMER1::SpecialEvent>, 2});
  }
  tmr1l_ = tmr1h_ = t1con_ = nullptr;
  t1cki_ = nullptr;
  bus_ = nullptr;
  bound_ = 0;
  UpdateTicks();
}

void CTIMER1::Publish() {
  tmr1l_->Store(static_cast<uint8_t>(count_));
  tmr1h_->Store(static_cast<uint8_t>(count_ >> 8));
  bus_->Publish(count_);
}

void CTIMER1::WriteLow(uint8_t v) {
  if (!bound_) return;
  count_ = static_cast<uint16_t>((count_ & 0xFF00) | v);
  Publish();
}

void CTIMER1::WriteHigh(uint8_t v) {
  if (!bound_) return;
  count_ = static_cast<uint16_t>((count_ & 0x00FF) | (v << 8));
  Publish();
}

void CTIMER1::WriteControl(uint8_t v) {
  if (!bound_) return;
  t1con_value_ = v & 0x3F;
  prescale_ = static_cast<uint8_t>(1u << ((v >> 4) & 3));
  t1con_->Store(t1con_value_);
  UpdateTicks();
}

void CTIMER1::Increment() {
  if (++prescaler_count_ < prescale_) return;
  prescaler_count_ = 0;
  ++count_;
  if (count_ == 0) tmr1if_.Set(true);
  Publish();
}

void CTIMER1::ClockTick(int32_t counter) {
  if (bound_ && counter % 4 == 0 && (t1con_value_ & 0x01) && !(t1con_value_ & 0x02)) Increment();
}

void CTIMER1::PinChanged() {
  if (!bound_) return;
  uint8_t level = t1cki_->digital;
  if ((t1con_value_ & 0x03) == 0x03 && level && !last_level_) Increment();
  last_level_ = level;
}

void CTIMER1::SpecialEvent(int32_t value) {
  if (!bound_ || !(value & 1)) return;
  count_ = 0;
  Publish();
}

void CTIMER1::PowerOnReset() {
  if (!bound_) return;
  WriteLow(0);
  WriteHigh(0);
  t1con_value_ = 0;
  prescale_ = 1;
  t1con_->Store(0);
  UpdateTicks();
}

void CTIMER1::archive(CArcStream& stream) {
  stream.tag("TIMER1");
  stream.value(count_);
  stream.value(prescaler_count_);
  stream.value(prescale_);
  stream.value(last_level_);
  stream.value(t1con_value_);
  UpdateTicks();
}

}  // namespace sim
}  // namespace tarvix
