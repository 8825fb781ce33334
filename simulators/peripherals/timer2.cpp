#include "peripherals/timer2.h"

namespace tarvix {
namespace sim {

bool CTIMER2::Bind(CTargetCore& core) {
  const CRegisterMap& map = core.map();
  tmr2_ = map.FindByName("TMR2");
  t2con_ = map.FindByName("T2CON");
  pr2_ = map.FindByName("PR2");
  if (!tmr2_ || !t2con_ || !pr2_) return false;
  if (!tmr2if_.Bind("TMR2IF", map) && !tmr2if_.Bind("T2IF", map)) return false;
  tmr2_->SetWriteHook({this, &WriteThunk<CTIMER2, &CTIMER2::WriteCount>, 0});
  t2con_->SetWriteHook({this, &WriteThunk<CTIMER2, &CTIMER2::WriteControl>, 0});
  pr2_->SetWriteHook({this, &WriteThunk<CTIMER2, &CTIMER2::WritePeriod>, 0});
  buses_ = &core.buses();
  bus_ = buses_->BusOpen("TMR2_bus");
  bound_ = 1;
  UpdateTicks();
  return true;
}

void CTIMER2::Unbind() {
  for (CRegister* r : {tmr2_, t2con_, pr2_})
    if (r) r->SetWriteHook({});
  if (bound_) buses_->Close("TMR2_bus");
  tmr2_ = t2con_ = pr2_ = nullptr;
  bus_ = nullptr;
  bound_ = 0;
  UpdateTicks();
}

void CTIMER2::WriteCount(uint8_t v) {
  if (!bound_) return;
  count_ = v;
  prescaler_count_ = postscaler_count_ = 0;
  tmr2_->Store(v);
}

void CTIMER2::WriteControl(uint8_t v) {
  if (!bound_) return;
  on_ = (v >> 2) & 1;
  postscale_ = static_cast<uint8_t>(((v >> 3) & 0x0F) + 1);
  uint8_t ps = v & 3;
  prescale_ = ps == 0 ? 1 : ps == 1 ? 4 : 16;
  prescaler_count_ = postscaler_count_ = 0;
  t2con_->Store(v);
  UpdateTicks();
}

void CTIMER2::WritePeriod(uint8_t v) {
  if (!bound_) return;
  period_ = v;
  pr2_->Store(v);
}

void CTIMER2::PrescalerStep() {
  if (++prescaler_count_ < prescale_) return;
  prescaler_count_ = 0;
  uint8_t old = count_;
  count_ = static_cast<uint8_t>(old + 1);
  if (old == period_) {
    count_ = 0;
    marker_ = 0x80000000u;
    if (++postscaler_count_ >= postscale_) {
      postscaler_count_ = 0;
      tmr2if_.Set(true);
    }
  }
  tmr2_->Store(count_);
}

void CTIMER2::ClockTick(int32_t counter) {
  marker_ = 0;
  if (!bound_ || !on_) return;
  if (counter % 4 == 0) PrescalerStep();
  uint32_t base = static_cast<uint32_t>(count_) * 4;
  if (prescale_ == 1)
    base |= static_cast<uint32_t>(counter & 3);
  else if (prescale_ == 4)
    base |= prescaler_count_;
  else
    base |= static_cast<uint32_t>(prescaler_count_ >> 2);
  time_base_ = base | marker_;
  bus_->Publish(static_cast<int32_t>(time_base_));
}

void CTIMER2::PowerOnReset() {
  if (!bound_) return;
  prescaler_count_ = postscaler_count_ = 0;
  tmr2_->Write(0);
  t2con_->Write(0);
  pr2_->Write(0xFF);
}

void CTIMER2::ClearReset() {
  if (bound_) pr2_->Write(0xFF);
}

void CTIMER2::archive(CArcStream& stream) {
  stream.tag("TIMER2");
  stream.value(on_);
  stream.value(count_);
  stream.value(period_);
  stream.value(prescaler_count_);
  stream.value(prescale_);
  stream.value(postscaler_count_);
  stream.value(postscale_);
  UpdateTicks();
}

}  // namespace sim
}  // namespace tarvix
