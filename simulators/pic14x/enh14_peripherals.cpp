#include "pic14x/enh14_peripherals.h"

#include <algorithm>

#include "peripherals/prescaled_ticks.h"

namespace tarvix {
namespace sim {
namespace enh14 {

// ---- Timer0 --------------------------------------------------------------------

bool CTMR0::Bind(CTargetCore& core) {
  const CRegisterMap& map = core.map();
  tmr0_ = map.FindByName("TMR0");
  option_reg_ = map.FindByName("OPTION_REG");
  porta_ = map.FindByName("PORTA");
  if (!tmr0_ || !option_reg_ || !porta_) return false;
  intcon_ = map.FindByName("INTCON");
  t0cki_ = core.FindPin("T0CKI");
  clock_ = core.clock_counter();
  synced_ = *clock_;
  tmr0_->SetWriteHook({this, &WriteThunk<CTMR0, &CTMR0::WriteCount>, 0});
  tmr0_->SetReadHook({this, &ReadThunk<CTMR0, &CTMR0::ReadCount>, 0});
  option_reg_->SetWriteHook({this, &WriteThunk<CTMR0, &CTMR0::WriteOption>, 0});
  if (t0cki_) t0cki_->AddObserver({this, &PinThunk<CTMR0, &CTMR0::PinChanged>, 0});
  buses_ = &core.buses();
  option_bus_ = buses_->BusOpen("OPTION_REG_bus");
  bound_ = 1;
  UpdateTicks();
  return true;
}

void CTMR0::Unbind() {
  for (CRegister* r : {tmr0_, option_reg_}) {
    if (!r) continue;
    r->SetWriteHook({});
    r->SetReadHook({});
  }
  if (t0cki_) t0cki_->RemoveObserver({this, &PinThunk<CTMR0, &CTMR0::PinChanged>, 0});
  if (bound_) buses_->Close("OPTION_REG_bus");
  tmr0_ = option_reg_ = nullptr;
  t0cki_ = nullptr;
  option_bus_ = nullptr;
  bound_ = 0;
  UpdateTicks();
}

void CTMR0::WriteCount(uint8_t v) {
  if (!bound_) return;
  CatchUp();
  count_ = v;
  // The write clears the prescaler and holds the timer for two cycles.
  prescaler_count_ = 0;
  if (clock_) inhibit_until_ = *clock_ + 8;
  tmr0_->Store(v);
  UpdateTicks();
}

uint8_t CTMR0::ReadCount(uint8_t) {
  CatchUp();
  return tmr0_->value();
}

void CTMR0::CatchUp() {
  if (!clock_) return;
  int32_t now = *clock_;
  // The core catches up at the execution of a cycle, a clock after Timer0's
  // tick: up to the next tick, its state is the one at the due clock.
  if (deferring_ && now > synced_ && now >= due_clock() && now - due_clock() < 4) {
    CatchUpAtDue(now);
    return;
  }
  if (now < synced_) {  // the clock restarted (a reset or an earlier state)
    synced_ = now;
    inhibit_until_ = 0;
    return;
  }
  if (deferring_) {
    // Timer0 counts the instruction-clock ticks at the counters c % 4 == 3,
    // none of them before the end of a write's hold.
    int32_t from = std::max(synced_, inhibit_until_ - 1);
    int64_t ticks = now > from ? InstructionTicksThrough(now, 3) - InstructionTicksThrough(from, 3) : 0;
    if (ticks > 0) {
      int64_t increments = PrescaledIncrements(ticks, prescale_, prescaler_count_);
      if (increments > 0) {
        int64_t reached = static_cast<int64_t>(count_) + increments;
        count_ = static_cast<uint8_t>(reached);
        if (reached > 0xFF && intcon_) intcon_->Store(intcon_->value() | 0x04);
        tmr0_->Store(count_);
      }
    }
  }
  synced_ = now;
  UpdateTicks();
}

// CatchUp from the due clock to the tick after it (`now`), where the
// increment that overflows the count has come (the due clock is the last
// tick of the overflow, after any write's hold): the count and the
// prescaler are 0, TMR0IF is set, and the next overflow is 256 increments
// on from the next tick. What CatchUp and UpdateTicks work out the long
// way; deferring_ answers for whether it may defer as Timer2's does (what
// that asks changes only where UpdateTicks follows).
void CTMR0::CatchUpAtDue(int32_t now) {
  const int64_t next_tick = static_cast<int64_t>(due_clock()) + 4;
  count_ = 0;
  prescaler_count_ = 0;
  if (intcon_) intcon_->Store(intcon_->value() | 0x04);
  tmr0_->Store(0);
  synced_ = now;
  set_due_clock(DueAfterTicks(next_tick, TicksForIncrements(0x100, prescale_, 0)));
}

void CTMR0::UpdateTicks() {
  deferring_ = counting_clock() && clock_ && !tmr0_->observed() && !tmr0_->change_flag();
  set_clock_ticks_active(counting_clock() && !deferring_);
  if (!deferring_) {
    set_due_clock(kNeverDue);
    return;
  }
  // Ticks to the overflow: increments to 0x100, each prescale ticks (the
  // first one fewer by the prescaler count); the first tick after synced_
  // (and after a write's hold), then one every 4 clocks.
  int64_t left = 0x100 - static_cast<int64_t>(count_);
  int64_t ticks = TicksForIncrements(left, prescale_, prescaler_count_);
  int32_t from = std::max(synced_, inhibit_until_ - 1);
  set_due_clock(DueAfterTicks(FirstInstructionTickAfter(from, 3), ticks));
}

void CTMR0::WriteOption(uint8_t v) {
  if (!bound_) return;
  CatchUp();
  option_ = v;
  prescale_ = (v & 0x08) ? 0 : static_cast<uint16_t>(1u << ((v & 7) + 1));
  option_reg_->Store(v);
  option_bus_->Publish(v);
  UpdateTicks();
}

void CTMR0::Increment() {
  if (++prescaler_count_ < prescale_) return;
  prescaler_count_ = 0;
  ++count_;
  if (count_ == 0 && intcon_) intcon_->Store(intcon_->value() | 0x04);
  tmr0_->Store(count_);
}

void CTMR0::ClockTick(int32_t counter) {
  if (bound_ && counter % 4 == 3 && !(option_ & 0x20) && counter >= inhibit_until_) Increment();
}

void CTMR0::PinChanged() {
  if (!bound_ || !(option_ & 0x20)) return;
  uint8_t level = t0cki_->digital;
  bool edge = (option_ & 0x10) ? (level == 0 && last_level_ != 0) : (level == 1 && last_level_ == 0);
  last_level_ = level;
  if (edge) Increment();
}

void CTMR0::PowerOnReset() {
  if (!bound_) return;
  tmr0_->Write(0);
  option_reg_->Write(0xFF);
}

void CTMR0::Reset() {
  if (bound_) option_reg_->Write(0xFF);
}

void CTMR0::archive(CArcStream& stream) {
  if (stream.storing()) CatchUp();
  stream.tag("TMR0:");
  stream.value(count_);
  uint8_t option = static_cast<uint8_t>(option_);
  stream.value(option);
  option_ = option;
  stream.value(last_level_);
  stream.value(prescaler_count_);
  stream.value(prescale_);
  // What is left of a write's hold, as clocks from the state's own clock:
  // a state restored at an earlier clock must not keep a later hold.
  int32_t hold = stream.storing() && clock_ ? std::max<int32_t>(0, inhibit_until_ - *clock_) : 0;
  stream.value(hold);
  if (!stream.storing()) inhibit_until_ = hold > 0 && clock_ ? *clock_ + hold : 0;
  if (!stream.storing() && clock_) synced_ = *clock_;
  UpdateTicks();
}

// ---- PORTB ---------------------------------------------------------------------

bool CPORTB::Bind(CTargetCore& core) {
  const CRegisterMap& map = core.map();
  if (!intf_.Bind("INTF", map) || !intedg_.Bind("INTEDG", map)) return false;
  rbif_.Bind("RBIF", map);
  if (!CIoPort::Bind(core)) return false;
  buses_ = &core.buses();
  buses_->BusSubscribe("OPTION_REG_bus", {this, &BusThunk<CPORTB, &CPORTB::OptionChanged>, 0});
  pull_ups_ = true;
  SetPinParameters();
  return true;
}

void CPORTB::Unbind() {
  if (bound_) buses_->Unsubscribe("OPTION_REG_bus", {this, &BusThunk<CPORTB, &CPORTB::OptionChanged>, 0});
  CIoPort::Unbind();
}

void CPORTB::SetPinParameters() { SetPinParametersWithInput(pull_ups_ ? kPullUp : kInputBias); }

void CPORTB::OptionChanged(int32_t v) {
  if (!bound_) return;
  pull_ups_ = !(v & 0x80);
  SetPinParameters();
}

void CPORTB::WriteLatch(uint8_t v) {
  CIoPort::WriteLatch(v);
  change_reference_ = port_value_;
}

uint8_t CPORTB::ReadPort(uint8_t flag) {
  if (flag) change_reference_ = port_value_;
  return port_value_;
}

void CPORTB::PinChanged(int bit) {
  CIoPort::PinChanged(bit);
  if (!bound_) return;
  if (rbif_.bound() && ((change_reference_ ^ port_value_) & tris_value_ & 0xF0)) rbif_.Set(true);
  if (bit != 0 || !pins_[0]) return;
  uint8_t level = pins_[0]->digital;
  bool rising = intedg_.Peek();
  if (rising ? (level == 1 && last_rb0_ == 0) : (level == 0 && last_rb0_ != 0)) intf_.Set(true);
  last_rb0_ = level;
}

void CPORTB::archive(CArcStream& stream) {
  CIoPort::archive(stream);
  stream.value(change_reference_);
  stream.value(last_rb0_);
}

// ---- interrupt controller ----------------------------------------------------------

bool CInterruptController::Bind(CTargetCore& core) {
  const CRegisterMap& map = core.map();
  intcon_ = map.FindByName("INTCON");
  if (!intcon_) return false;
  pir1_ = map.FindByName("PIR1");
  pie1_ = map.FindByName("PIE1");
  pir2_ = map.FindByName("PIR2");
  pie2_ = map.FindByName("PIE2");
  eeif_.Bind("EEIF", map);
  eeie_.Bind("EEIE", map);
  adif_.Bind("ADIF", map);
  adie_.Bind("ADIE", map);
  pairs_ = !(pie1_ && pir1_) ? 0 : !(pie2_ && pir2_) ? 1 : 2;
  bound_ = 1;
  return true;
}

void CInterruptController::Reset() {
  if (!bound_) return;
  *inputs_changed_ = 1;
  request_ = expected_ = 0;
  previous_intcon_ = previous_pir1_ = previous_pir2_ = 0;
  intcon_->Store(intcon_->value() & 0xFE);
  for (CRegister* r : {pir1_, pir2_, pie1_, pie2_})
    if (r) r->Store(0);
}

void CInterruptController::Unbind() {
  for (CRegister* r : {intcon_, pir1_, pie1_, pir2_, pie2_, eeif_.reg(), eeie_.reg(), adif_.reg(), adie_.reg()})
    if (r && r->change_flag() == inputs_changed_) r->set_change_flag(nullptr);
  inputs_watched_ = false;
  plain_ = false;
  bound_ = 0;
}

// Watched once every peripheral has bound and set its hooks (the first tick).
void CInterruptController::WatchInputs() {
  inputs_watched_ = true;
  std::vector<CRegister*> inputs = {intcon_, pir1_, pie1_, pir2_, pie2_,
                                    eeif_.reg(), eeie_.reg(), adif_.reg(), adie_.reg()};
  for (CRegister* r : inputs) {
    if (!r) continue;
    if (r->has_read_hook() || (r->change_flag() && r->change_flag() != inputs_changed_))
      always_evaluate_ = true;
    else
      r->set_change_flag(inputs_changed_);
  }
  plain_ = bound_ && !always_evaluate_;
}

void CInterruptController::EvaluateTick() {
  if (!bound_) return;
  if (!inputs_watched_) WatchInputs();
  if (!*inputs_changed_) return;
  // The next tick with the same inputs would find them as this one leaves
  // them remembered: when it would leave the request as it is too, that
  // tick and every one after it change nothing until an input changes, so
  // they are left out from here on, not one tick later.
  if (always_evaluate_) {
    Evaluate<false>();
    return;
  }
  *inputs_changed_ = Evaluate<true>() ? 0 : 1;
}

void CInterruptController::archive(CArcStream& stream) {
  stream.tag("InterruptController:");
  stream.value(request_);
  stream.value(previous_intcon_);
  stream.value(previous_pir1_);
  stream.value(previous_pir2_);
  // The next tick evaluates: what it was to take without evaluating, it
  // finds again.
  expected_ = 0;
  *inputs_changed_ = 1;
}

}  // namespace enh14
}  // namespace sim
}  // namespace tarvix
