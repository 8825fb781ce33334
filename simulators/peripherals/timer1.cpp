/*
 * Counts Timer1 in one of two ways: tick by tick through ClockTick or PinChanged and Increment, or
 * deferred, when CatchUp adds the ticks since synced_ at once. UpdateTicks picks the way and, for
 * a deferred count, sets the clock at which the overflow falls due. Whatever reads or changes the
 * count, the prescaler or the control bits calls CatchUp first, so that elapsed ticks count under
 * the old settings, and changes end in UpdateTicks. Publish keeps TMR1L, TMR1H and the bus equal
 * to count_.
 */
#include "peripherals/timer1.h"

#include "peripherals/prescaled_ticks.h"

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
  clock_ = core.clock_counter();
  synced_ = *clock_;
  // A failed lookup returns before a hook or subscription is placed, and bound_ stays 0.
  if (!tmr1if_.Bind("TMR1IF", map) || !tmr1ie_.Bind("TMR1IE", map) || !tmr1l_ || !tmr1h_ || !t1con_ ||
      (t1cki_required_ && !t1cki_))
    return false;
  tmr1l_->SetWriteHook({this, &WriteThunk<CTIMER1, &CTIMER1::WriteLow>, 0});
  tmr1h_->SetWriteHook({this, &WriteThunk<CTIMER1, &CTIMER1::WriteHigh>, 0});
  tmr1l_->SetReadHook({this, &ReadThunk<CTIMER1, &CTIMER1::ReadLow>, 0});
  tmr1h_->SetReadHook({this, &ReadThunk<CTIMER1, &CTIMER1::ReadHigh>, 0});
  t1con_->SetWriteHook({this, &WriteThunk<CTIMER1, &CTIMER1::WriteControl>, 0});
  if (t1cki_) t1cki_->AddObserver({this, &PinThunk<CTIMER1, &CTIMER1::PinChanged>, 0});
  buses_ = &core.buses();
  bus_ = buses_->BusOpen("TMR1_bus");
  bus_->listening_watcher = {this, &BusThunk<CTIMER1, &CTIMER1::ListeningChanged>, 0};
  buses_->BusSubscribe("CCP1_bus", {this, &BusThunk<CTIMER1, &CTIMER1::SpecialEvent>, 1});
  buses_->BusSubscribe("CCP2_bus", {this, &BusThunk<CTIMER1, &CTIMER1::SpecialEvent>, 2});
  bound_ = 1;
  return true;
}

void CTIMER1::Unbind() {
  for (CRegister* r : {tmr1l_, tmr1h_, t1con_}) {
    if (!r) continue;
    r->SetWriteHook({});
    r->SetReadHook({});
  }
  if (bus_) bus_->listening_watcher = {};
  if (t1cki_) t1cki_->RemoveObserver({this, &PinThunk<CTIMER1, &CTIMER1::PinChanged>, 0});
  // buses_ is set only once Bind has passed its checks, which bound_ stands for.
  if (bound_) {
    buses_->Close("TMR1_bus");
    buses_->Unsubscribe("CCP1_bus", {this, &BusThunk<CTIMER1, &CTIMER1::SpecialEvent>, 1});
    buses_->Unsubscribe("CCP2_bus", {this, &BusThunk<CTIMER1, &CTIMER1::SpecialEvent>, 2});
  }
  tmr1l_ = tmr1h_ = t1con_ = nullptr;
  t1cki_ = nullptr;
  bus_ = nullptr;
  bound_ = 0;
  // With bound_ clear this stops the ticks and the due clock, and may_defer returns before it
  // would use the null bus_.
  UpdateTicks();
}

// Store bypasses the write hooks; going through them would lead back here from WriteLow.
void CTIMER1::Publish() {
  tmr1l_->Store(static_cast<uint8_t>(count_));
  tmr1h_->Store(static_cast<uint8_t>(count_ >> 8));
  bus_->Publish(count_);
}

uint8_t CTIMER1::ReadLow(uint8_t) {
  CatchUp();
  return tmr1l_->value();
}

uint8_t CTIMER1::ReadHigh(uint8_t) {
  CatchUp();
  return tmr1h_->value();
}

void CTIMER1::ListeningChanged(int32_t) {
  CatchUp();
  UpdateTicks();
}

bool CTIMER1::may_defer() const {
  return counting_clock() && clock_ && !bus_->Listened() && !tmr1l_->observed() && !tmr1h_->observed() &&
         !tmr1l_->change_flag() && !tmr1h_->change_flag();
}

void CTIMER1::CatchUp() {
  if (!clock_) return;
  int32_t now = *clock_;
  if (now < synced_) {  // the clock restarted (a reset or an earlier state)
    synced_ = now;
    return;
  }
  // While not deferring, the ticks were counted as they came, and only synced_ moves.
  if (deferring_) {
    // Timer1 counts the instruction-clock ticks at the counters c % 4 == 0.
    int64_t ticks = InstructionTicksThrough(now, 0) - InstructionTicksThrough(synced_, 0);
    // With prescale 4, prescaler count 1 and clocks 0 to 40, 10 ticks make 11 / 4 = 2 increments
    // and leave a count of 3.
    if (ticks > 0) {
      int64_t increments = PrescaledIncrements(ticks, prescale_, prescaler_count_);
      if (increments > 0) {
        int64_t reached = static_cast<int64_t>(count_) + increments;
        count_ = static_cast<uint16_t>(reached);
        if (reached > 0xFFFF) tmr1if_.Set(true);
        Publish();
      }
    }
  }
  synced_ = now;
  UpdateTicks();
}

void CTIMER1::UpdateTicks() {
  deferring_ = may_defer();
  set_clock_ticks_active(counting_clock() && !deferring_);
  if (!deferring_) {
    set_due_clock(kNeverDue);
    return;
  }
  // Ticks to the overflow: increments to 0x10000, each prescale ticks (the
  // first one fewer by the prescaler count); the first tick after synced_,
  // then one every 4 clocks.
  int64_t left = 0x10000 - static_cast<int64_t>(count_);
  // Count 0xFFFE, prescale 4, prescaler count 1 and synced_ 8: 2 increments take 3 + 4 = 7 ticks,
  // the first at 12, so the due clock is 12 + 4 * 6 = 36.
  int64_t ticks = TicksForIncrements(left, prescale_, prescaler_count_);
  set_due_clock(DueAfterTicks(FirstInstructionTickAfter(synced_, 0), ticks));
}

// A write to either count register also clears the prescaler; the other
// byte counts on.
void CTIMER1::WriteLow(uint8_t v) {
  if (!bound_) return;
  CatchUp();
  count_ = static_cast<uint16_t>((count_ & 0xFF00) | v);
  prescaler_count_ = 0;
  Publish();
  UpdateTicks();
}

void CTIMER1::WriteHigh(uint8_t v) {
  if (!bound_) return;
  CatchUp();
  count_ = static_cast<uint16_t>((count_ & 0x00FF) | (v << 8));
  prescaler_count_ = 0;
  Publish();
  UpdateTicks();
}

void CTIMER1::WriteControl(uint8_t v) {
  if (!bound_) return;
  CatchUp();
  t1con_value_ = v & 0x3F;
  // Bits 5-4 give the power of two: 0x31 selects 8. The prescaler count is kept; if it already
  // reaches a smaller prescale, the next tick increments.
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
  // Followed in every mode, so that turning on edge counting with the pin already high counts no
  // edge.
  last_level_ = level;
}

void CTIMER1::SpecialEvent(int32_t value) {
  if (!bound_ || !(value & 1)) return;
  CatchUp();
  count_ = 0;
  Publish();
  UpdateTicks();
}

void CTIMER1::PowerOnReset() {
  if (!bound_) return;
  // These writes also bring synced_ back to a restarted clock.
  WriteLow(0);
  WriteHigh(0);
  t1con_value_ = 0;
  prescale_ = 1;
  t1con_->Store(0);
  UpdateTicks();
}

void CTIMER1::archive(CArcStream& stream) {
  if (stream.storing()) CatchUp();
  stream.tag("TIMER1");
  stream.value(count_);
  stream.value(prescaler_count_);
  stream.value(prescale_);
  stream.value(last_level_);
  stream.value(t1con_value_);
  // synced_ is not in the stream: a loaded count holds as of the clock at loading, which the core
  // restores before its peripherals.
  if (!stream.storing() && clock_) synced_ = *clock_;
  UpdateTicks();
}

}  // namespace sim
}  // namespace tarvix
