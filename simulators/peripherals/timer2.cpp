#include "peripherals/timer2.h"

#include "peripherals/prescaled_ticks.h"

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
  tmr2_->SetReadHook({this, &ReadThunk<CTIMER2, &CTIMER2::ReadCount>, 0});
  t2con_->SetWriteHook({this, &WriteThunk<CTIMER2, &CTIMER2::WriteControl>, 0});
  pr2_->SetWriteHook({this, &WriteThunk<CTIMER2, &CTIMER2::WritePeriod>, 0});
  clock_ = core.clock_counter();
  synced_ = *clock_;
  buses_ = &core.buses();
  bus_ = buses_->BusOpen("TMR2_bus");
  bus_->listening_watcher = {this, &BusThunk<CTIMER2, &CTIMER2::ListeningChanged>, 0};
  bound_ = 1;
  UpdateTicks();
  return true;
}

void CTIMER2::Unbind() {
  for (CRegister* r : {tmr2_, t2con_, pr2_}) {
    if (!r) continue;
    r->SetWriteHook({});
    r->SetReadHook({});
  }
  if (bus_) bus_->listening_watcher = {};
  if (bound_) buses_->Close("TMR2_bus");
  tmr2_ = t2con_ = pr2_ = nullptr;
  bus_ = nullptr;
  bound_ = 0;
  UpdateTicks();
}

void CTIMER2::WriteCount(uint8_t v) {
  if (!bound_) return;
  CatchUp();
  count_ = v;
  prescaler_count_ = postscaler_count_ = 0;
  tmr2_->Store(v);
  UpdateTicks();
}

void CTIMER2::WriteControl(uint8_t v) {
  if (!bound_) return;
  CatchUp();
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
  CatchUp();
  period_ = v;
  pr2_->Store(v);
  UpdateTicks();
}

uint8_t CTIMER2::ReadCount(uint8_t) {
  CatchUp();
  return tmr2_->value();
}

void CTIMER2::ListeningChanged(int32_t) {
  CatchUp();
  UpdateTicks();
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
  time_base_ = TimeBase(counter);
  bus_->Publish(static_cast<int32_t>(time_base_));
}

// The increments since synced_ at once: those to the next match, then whole
// periods of PR2 + 1. Only TMR2IF shows a match, and the due clock stops
// the deferral at the first that sets it, so between two catch-ups the
// postscaler overflows at most at the last increment. TMR2, the bus and
// the flag end as the last tick would have left them.
// At the due clock, deferring_ answers for may_defer(): what it asks
// changes only where UpdateTicks follows (a write, a listener's change,
// observers), and a listener's change is heard first while it still holds,
// which catches up to the clock, so that the catch-up after the change
// finds nothing left to do.
void CTIMER2::CatchUp() {
  if (!clock_) return;
  const int32_t now = *clock_;
  if (deferring_ && now > synced_ && now == due_clock()) {
    CatchUpAtDue(now);
    return;
  }
  CatchUpTo(now);
}

// CatchUp away from the due clock, out of the way of the catch-up at it,
// which then keeps no registers of its own.
void CTIMER2::CatchUpTo(int32_t now) {
  if (now < synced_) {  // the clock restarted (a reset or an earlier state)
    synced_ = now;
    return;
  }
  if (deferring_ && now > synced_) {
    // Timer2 steps its prescaler at the instruction-clock ticks c % 4 == 0.
    int64_t ticks = InstructionTicksThrough(now, 0) - InstructionTicksThrough(synced_, 0);
    int64_t increments = ticks > 0 ? PrescaledIncrements(ticks, prescale_, prescaler_count_) : 0;
    bool matched_last = false;
    if (increments > 0) {
      const int64_t period = static_cast<int64_t>(period_) + 1;
      const int64_t to_match = ((period_ - count_) & 0xFF) + 1;
      if (increments < to_match) {
        count_ = static_cast<uint8_t>(count_ + increments);
      } else {
        const int64_t after = increments - to_match;
        const int64_t matches = 1 + after / period;
        count_ = static_cast<uint8_t>(after % period);
        matched_last = after % period == 0;
        const int64_t posts = postscaler_count_ + matches;
        postscaler_count_ = static_cast<uint8_t>(posts % postscale_);
        if (posts >= postscale_) tmr2if_.Set(true);
      }
    }
    // The tick at `now` marks a match only if the last increment came with it.
    marker_ = (matched_last && now % 4 == 0 && prescaler_count_ == 0) ? 0x80000000u : 0;
    tmr2_->Store(count_);
    time_base_ = TimeBase(now);
    bus_->Publish(static_cast<int32_t>(time_base_));
  }
  synced_ = now;
  UpdateTicks();
}

// CatchUp at the due clock, where the increment that overflows the
// postscaler has just come: TMR2 and both scaler counts are 0, the tick
// marks a match (the due clock is an instruction-clock tick), and the next
// due clock is a whole round of the postscaler later. What CatchUp and
// UpdateTicks work out the long way.
void CTIMER2::CatchUpAtDue(int32_t now) {
  count_ = 0;
  prescaler_count_ = postscaler_count_ = 0;
  tmr2if_.Set(true);
  marker_ = 0x80000000u;
  tmr2_->Store(0);
  time_base_ = TimeBase(now);
  bus_->Publish(static_cast<int32_t>(time_base_));
  synced_ = now;
  const int64_t ticks = (static_cast<int64_t>(period_) + 1) * postscale_ * prescale_;
  set_due_clock(DueAfterTicks(static_cast<int64_t>(now) + 4, ticks));
}

void CTIMER2::UpdateTicks() {
  deferring_ = may_defer();
  set_clock_ticks_active(bound_ && on_ && !deferring_);
  if (!deferring_) {
    set_due_clock(kNeverDue);
    return;
  }
  // Ticks to the increment that overflows the postscaler: to the next match,
  // then a period for each further match the postscaler needs.
  const int64_t to_match = ((period_ - count_) & 0xFF) + 1;
  const int64_t matches = postscale_ - postscaler_count_;
  const int64_t increments = to_match + (matches - 1) * (static_cast<int64_t>(period_) + 1);
  int64_t ticks = TicksForIncrements(increments, prescale_, prescaler_count_);
  set_due_clock(DueAfterTicks(FirstInstructionTickAfter(synced_, 0), ticks));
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
  if (stream.storing()) CatchUp();
  stream.tag("TIMER2");
  stream.value(on_);
  stream.value(count_);
  stream.value(period_);
  stream.value(prescaler_count_);
  stream.value(prescale_);
  stream.value(postscaler_count_);
  stream.value(postscale_);
  if (!stream.storing() && clock_) synced_ = *clock_;
  UpdateTicks();
}

}  // namespace sim
}  // namespace tarvix
