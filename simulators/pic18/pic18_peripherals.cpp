#include "pic18/pic18_peripherals.h"

#include <algorithm>

#include "pic18/pic18_core.h"
#include "peripherals/prescaled_ticks.h"

namespace tarvix {
namespace sim {
namespace pic18 {

// ---- Timer0 --------------------------------------------------------------------

bool CTMR0::Bind(CTargetCore& core) {
  const CRegisterMap& map = core.map();
  tmr0l_ = map.FindByName("TMR0L");
  tmr0h_ = map.FindByName("TMR0H");
  t0con_reg_ = map.FindByName("T0CON");
  t0cki_ = core.FindPin("T0CKI");
  clock_ = core.clock_counter();
  synced_ = *clock_;
  if (!tmr0l_ || !tmr0h_ || !t0con_reg_ || !t0cki_ || !tmr0ie_.Bind("TMR0IE", map) ||
      !tmr0if_.Bind("TMR0IF", map) || !tmr0ip_.Bind("TMR0IP", map))
    return false;
  tmr0l_->SetWriteHook({this, &WriteThunk<CTMR0, &CTMR0::WriteLow>, 0});
  tmr0l_->SetReadHook({this, &ReadThunk<CTMR0, &CTMR0::ReadLow>, 0});
  tmr0h_->SetWriteHook({this, &WriteThunk<CTMR0, &CTMR0::WriteHigh>, 0});
  tmr0h_->SetReadHook({this, &ReadThunk<CTMR0, &CTMR0::ReadHigh>, 0});
  t0con_reg_->SetWriteHook({this, &WriteThunk<CTMR0, &CTMR0::WriteControl>, 0});
  t0cki_->AddObserver({this, &PinThunk<CTMR0, &CTMR0::PinChanged>, 0});
  static_cast<CPic18Core&>(core).interrupts().RegisterSource({tmr0if_, tmr0ie_, tmr0ip_}, true);
  bound_ = 1;
  return true;
}

void CTMR0::Unbind() {
  for (CRegister* r : {tmr0l_, tmr0h_, t0con_reg_}) {
    if (!r) continue;
    r->SetWriteHook({});
    r->SetReadHook({});
  }
  if (bound_) t0cki_->RemoveObserver({this, &PinThunk<CTMR0, &CTMR0::PinChanged>, 0});
  tmr0l_ = tmr0h_ = t0con_reg_ = nullptr;
  bound_ = 0;
  UpdateTicks();
}

void CTMR0::WriteLow(uint8_t v) {
  if (!bound_) return;
  CatchUp();
  count_ = (buffer_ << 8) | v;
  // The write clears the prescaler and holds the timer for two cycles.
  prescaler_count_ = 0;
  if (clock_) inhibit_until_ = *clock_ + 8;
  UpdateTicks();
}

uint8_t CTMR0::ReadLow(uint8_t flag) {
  CatchUp();
  if (flag) buffer_ = count_ >> 8;
  return static_cast<uint8_t>(count_);
}

void CTMR0::WriteHigh(uint8_t v) {
  if (bound_) buffer_ = v;
}

uint8_t CTMR0::ReadHigh(uint8_t) { return static_cast<uint8_t>(buffer_); }

void CTMR0::WriteControl(uint8_t v) {
  if (!bound_) return;
  CatchUp();
  t0con_ = v;
  prescale_ = (v & 0x08) ? 0 : 1 << ((v & 7) + 1);
  mask_ = (v & 0x40) ? 0xFF : 0xFFFF;
  t0con_reg_->Store(v);
  UpdateTicks();
}

void CTMR0::Increment() {
  if (++prescaler_count_ < prescale_) return;
  ++count_;
  prescaler_count_ = 0;
  if (count_ % (mask_ + 1) == 0) tmr0if_.Set(true);
}

void CTMR0::CatchUp() {
  if (!clock_) return;
  int32_t now = *clock_;
  if (now < synced_) {  // the clock restarted (a reset or an earlier state)
    synced_ = now;
    inhibit_until_ = 0;
    return;
  }
  if (counting_clock()) {
    // Timer0 counts the instruction-clock ticks at the counters c % 4 == 3,
    // none of them before the end of a write's hold.
    int32_t from = std::max(synced_, inhibit_until_ - 1);
    int64_t ticks = now > from ? InstructionTicksThrough(now, 3) - InstructionTicksThrough(from, 3) : 0;
    if (ticks > 0) {
      int64_t increments = PrescaledIncrements(ticks, prescale_, prescaler_count_);
      int64_t period = static_cast<int64_t>(mask_) + 1;
      int64_t before = count_;
      count_ = static_cast<int32_t>(before + increments);
      // Each increment that lands on a multiple of the period sets the flag.
      if (increments > 0 && (before + increments) / period != before / period) tmr0if_.Set(true);
    }
  }
  synced_ = now;
  UpdateTicks();
}

void CTMR0::UpdateTicks() {
  set_clock_ticks_active(false);
  if (!counting_clock() || !clock_) {
    set_due_clock(kNeverDue);
    return;
  }
  // Ticks to the next overflow: increments to the next multiple of the
  // period, each prescale ticks (the first one fewer by the prescaler count).
  int64_t period = static_cast<int64_t>(mask_) + 1;
  int64_t left = period - (static_cast<int64_t>(count_) % period + period) % period;
  int64_t ticks = TicksForIncrements(left, prescale_, prescaler_count_);
  // The first tick after synced_ (and after a write's hold), then one every 4 clocks.
  int32_t from = std::max(synced_, inhibit_until_ - 1);
  set_due_clock(DueAfterTicks(FirstInstructionTickAfter(from, 3), ticks));
}

void CTMR0::ClockTick(int32_t counter) {
  if (bound_ && (t0con_ & 0x80) && counter % 4 == 3 && !(t0con_ & 0x20) && counter >= inhibit_until_) Increment();
}

void CTMR0::PinChanged() {
  if (!bound_ || (t0con_ & 0xA0) != 0xA0) return;
  uint8_t level = t0cki_->digital;
  bool edge = (t0con_ & 0x10) ? (level == 0 && last_level_ != 0) : (level == 1 && last_level_ == 0);
  last_level_ = level;
  if (edge) Increment();
}

void CTMR0::PowerOnReset() {
  if (!bound_) return;
  tmr0h_->Write(0);
  tmr0l_->Write(0);
  t0con_reg_->Write(0xFF);
}

void CTMR0::Reset() {
  if (bound_) t0con_reg_->Write(0xFF);
}

void CTMR0::archive(CArcStream& stream) {
  if (stream.storing()) CatchUp();
  stream.tag("TMR0:");
  stream.value(count_);
  uint8_t t0con = static_cast<uint8_t>(t0con_);
  stream.value(t0con);
  t0con_ = t0con;
  stream.value(last_level_);
  stream.value(prescaler_count_);
  stream.value(prescale_);
  stream.value(count_);
  stream.value(buffer_);
  stream.value(mask_);
  // What is left of a write's hold, as clocks from the state's own clock:
  // a state restored at an earlier clock must not keep a later hold.
  int32_t hold = stream.storing() && clock_ ? std::max<int32_t>(0, inhibit_until_ - *clock_) : 0;
  stream.value(hold);
  if (!stream.storing()) inhibit_until_ = hold > 0 && clock_ ? *clock_ + hold : 0;
  if (!stream.storing() && clock_) synced_ = *clock_;
  UpdateTicks();
}

// ---- PORTB ---------------------------------------------------------------------

namespace {
void Intcon2Observer(void* ctx, int, uint8_t* v) { static_cast<CPORTB*>(ctx)->Intcon2Changed(*v); }
}  // namespace

bool CPORTB::Bind(CTargetCore& core) {
  const CRegisterMap& map = core.map();
  intcon2_ = map.FindByName("INTCON2");
  if (!intcon2_ || !int0ie_.Bind("INT0IE", map) || !int0if_.Bind("INT0IF", map) ||
      !int1ie_.Bind("INT1IE", map) || !int1if_.Bind("INT1IF", map) || !int1ip_.Bind("INT1IP", map) ||
      !int2ie_.Bind("INT2IE", map) || !int2if_.Bind("INT2IF", map) || !int2ip_.Bind("INT2IP", map) ||
      !rbie_.Bind("RBIE", map) || !rbif_.Bind("RBIF", map) || !rbip_.Bind("RBIP", map))
    return false;
  has_int3_ = int3ie_.Bind("INT3IE", map) & int3if_.Bind("INT3IF", map) & int3ip_.Bind("INT3IP", map);
  if (!CIoPort::Bind(core)) return false;
  intcon2_->internal_observers().push_back({this, &Intcon2Observer, 0});
  CPic18InterruptController& ic = static_cast<CPic18Core&>(core).interrupts();
  ic.RegisterSource({int0if_, int0ie_, CRegisterBit()}, true);
  ic.RegisterSource({int1if_, int1ie_, int1ip_}, true);
  ic.RegisterSource({int2if_, int2ie_, int2ip_}, true);
  ic.RegisterSource({rbif_, rbie_, rbip_}, true);
  if (has_int3_) ic.RegisterSource({int3if_, int3ie_, int3ip_}, true);
  UpdateTicks();
  return true;
}

void CPORTB::Unbind() {
  if (intcon2_) RemoveFirst(intcon2_->internal_observers(), Hook<ValueObserverFn>{this, &Intcon2Observer, 0});
  intcon2_ = nullptr;
  CIoPort::Unbind();
  UpdateTicks();
}

void CPORTB::SetPinParameters() { SetPinParametersWithInput(pull_ups_ ? kPullUp : kInputBias); }

void CPORTB::Intcon2Changed(uint8_t v) {
  if (!bound_) return;
  edge_mask_ = 0xFF;
  if (v & 0x40) edge_mask_ &= ~0x01;
  if (v & 0x20) edge_mask_ &= ~0x02;
  if (v & 0x10) edge_mask_ &= ~0x04;
  if (v & 0x08) edge_mask_ &= ~0x08;
  pull_ups_ = !(v & 0x80);
  SetPinParameters();
}

void CPORTB::WriteLatch(uint8_t v) {
  CIoPort::WriteLatch(v);
  change_reference_ = port_value_;
  UpdateTicks();
}

uint8_t CPORTB::ReadPort(uint8_t flag) {
  if (flag) {
    change_reference_ = port_value_;
    UpdateTicks();
  }
  return port_value_;
}

void CPORTB::PinChanged(int bit) {
  CIoPort::PinChanged(bit);
  UpdateTicks();
  if (!bound_) return;
  int32_t now = port_value_;
  int32_t t = (now ^ edge_mask_) & (now ^ previous_);
  previous_ = now;
  if (t & 0x01) int0if_.Set(true);
  if (t & 0x02) int1if_.Set(true);
  if (t & 0x04) int2if_.Set(true);
  if ((t & 0x08) && has_int3_) int3if_.Set(true);
}

void CPORTB::TrisWrite(uint8_t v) {
  CIoPort::TrisWrite(v);
  UpdateTicks();
}

void CPORTB::InstructionTick(uint8_t) {
  if (bound_ && (tris_value_ & 0xF0) & (port_value_ ^ change_reference_)) rbif_.Set(true);
}

void CPORTB::ResetInterruptBits() {
  // RBPU and TMR0IP are set by a reset as well: with the pull-ups switched on
  // the floating PORTB inputs would rise and raise INT0 and RB interrupts
  // that the device never sees.
  intcon2_->Store(static_cast<uint8_t>(intcon2_->value() | 0xF4 | (has_int3_ ? 0x08 : 0)));
  // Applied now rather than at the end of the cycle, before the pins are solved.
  Intcon2Changed(intcon2_->value());
  int0ie_.Set(false);
  int0if_.Set(false);
  int1ie_.Set(false);
  int1if_.Set(false);
  int1ip_.Set(true);
  int2ie_.Set(false);
  int2if_.Set(false);
  int2ip_.Set(true);
  if (has_int3_) {
    int3ie_.Set(false);
    int3if_.Set(false);
    int3ip_.Set(true);
  }
  rbie_.Set(false);
  rbip_.Set(true);
}

void CPORTB::PowerOnReset() {
  if (!bound_) return;
  CIoPort::PowerOnReset();
  rbif_.Set(false);
  ResetInterruptBits();
}

void CPORTB::Reset() {
  if (!bound_) return;
  CIoPort::Reset();
  ResetInterruptBits();
}

void CPORTB::archive(CArcStream& stream) {
  CIoPort::archive(stream);
  stream.value(change_reference_);
  stream.value(edge_mask_);
  stream.value(previous_);
  UpdateTicks();
}

}  // namespace pic18
}  // namespace sim
}  // namespace tarvix
