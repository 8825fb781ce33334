/*
 * Models one capture, compare or PWM unit that acts on events instead of instruction ticks. A
 * write to the control register picks the function; from then on pin edges feed the capture,
 * Timer1 bus values the compare and Timer2 bus values the PWM, and function_ lets one of them act
 * at a time. Results go out through the CCPR registers, the pin override, the interrupt flag and
 * the unit's own bus. The handlers do nothing until Bind has set bound_.
 */
#include "peripherals/ccp.h"

namespace tarvix {
namespace sim {

// The unit must be a single digit, since it becomes one character: 1 gives the name CCP1.
CCCPx::CCCPx(int unit) : CPicPeripheral(std::string("CCP") + static_cast<char>('0' + unit)),
                         unit_(static_cast<char>('0' + unit)) {
  set_instruction_ticks_active(false);  // its instruction tick is empty
}

std::string CCCPx::Expand(const char* name) const {
  std::string s = name;
  for (char& c : s)
    if (c == 'x') c = unit_;
  return s;
}

bool CCCPx::Bind(CTargetCore& core) {
  const CRegisterMap& map = core.map();
  ccprh_ = map.FindByName(Expand("CCPRxH"));
  ccprl_ = map.FindByName(Expand("CCPRxL"));
  ccpcon_ = map.FindByName(Expand("CCPxCON"));
  pin_ = core.FindPin(Expand("CCPx"));
  if (!ccprh_ || !ccprl_ || !ccpcon_ || !ccpif_.Bind(Expand("CCPxIF"), map) || !pin_) return false;
  ccprl_->SetWriteHook({this, &WriteThunk<CCCPx, &CCCPx::WriteLow>, 0});
  ccprh_->SetWriteHook({this, &WriteThunk<CCCPx, &CCCPx::WriteHigh>, 0});
  ccpcon_->SetWriteHook({this, &WriteThunk<CCCPx, &CCCPx::WriteControl>, 0});
  pin_->AddObserver({this, &PinThunk<CCCPx, &CCCPx::PinChanged>, 0});
  buses_ = &core.buses();
  BusSubscriber timer1{this, &BusThunk<CCCPx, &CCCPx::Timer1Value>, 0};
  timer1.listening = &timer1_listening_;
  BusSubscriber timer2{this, &BusThunk<CCCPx, &CCCPx::Timer2Value>, 0};
  timer2.listening = &pwm_listening_;
  tmr1_bus_ = buses_->BusSubscribe("TMR1_bus", timer1);
  tmr2_bus_ = buses_->BusSubscribe("TMR2_bus", timer2);
  own_bus_ = buses_->BusOpen(Expand("CCPx_bus"));
  // Must precede UpdateListening, which takes an unbound unit as listening to nothing.
  bound_ = 1;
  UpdateListening();
  return true;
}

void CCCPx::Unbind() {
  for (CRegister* r : {ccprh_, ccprl_, ccpcon_})
    if (r) r->SetWriteHook({});
  if (bound_) {
    pin_->RemoveObserver({this, &PinThunk<CCCPx, &CCCPx::PinChanged>, 0});
    buses_->Unsubscribe("TMR1_bus", {this, &BusThunk<CCCPx, &CCCPx::Timer1Value>, 0});
    buses_->Unsubscribe("TMR2_bus", {this, &BusThunk<CCCPx, &CCCPx::Timer2Value>, 0});
    buses_->Close(Expand("CCPx_bus"));
  }
  ccprh_ = ccprl_ = ccpcon_ = nullptr;
  pin_ = nullptr;
  bound_ = 0;
  tmr1_bus_ = tmr2_bus_ = nullptr;  // the buses may be gone
  UpdateListening();
}

void CCCPx::WriteLow(uint8_t v) {
  if (!bound_) return;
  ccpr_ = static_cast<uint16_t>((ccpr_ & 0xFF00) | v);
  ccprl_->Store(v);
}

void CCCPx::WriteHigh(uint8_t v) {
  if (!bound_) return;
  ccpr_ = static_cast<uint16_t>((ccpr_ & 0x00FF) | (v << 8));
  ccprh_->Store(v);
}

void CCCPx::SetOverride(uint8_t active, uint8_t value) { pin_->SetOverride(active, value); }

// Bits 3 to 0 are the mode, bits 5 and 4 the low duty bits: 0x1C gives mode 12, PWM, with dcb_ 1.
void CCCPx::WriteControl(uint8_t v) {
  if (!bound_) return;
  v &= 0x3F;
  mode_ = v & 0x0F;
  dcb_ = (v >> 4) & 3;
  if (mode_ == 0) {
    function_ = kOff;
    capture_edges_ = 0;
  } else if (mode_ <= 3) {
    function_ = kOff;
  } else if (mode_ <= 7) {
    function_ = kCapture;
    rising_ = mode_ != 4;
    // Mode 4 captures each falling edge, 5 each rising one, 6 every 4th and 7 every 16th rising
    // edge.
    every_n_ = mode_ == 6 ? 4 : mode_ == 7 ? 16 : 1;
  } else if (mode_ <= 11) {
    function_ = kCompare;
    capture_edges_ = 0;
    // The pin starts at the level opposite to the one a match gives it.
    if (mode_ == 8) SetOverride(1, 0);
    if (mode_ == 9) SetOverride(1, 1);
  } else {
    function_ = kPwm;
    SetOverride(1, pin_->override_value);
  }
  // Modes 10 and 11 compare without driving the pin, so they release it as capture and off do.
  if (mode_ != 8 && mode_ != 9 && function_ != kPwm) SetOverride(0, 0);
  ccpcon_->Store(v);
  UpdateListening();
}

void CCCPx::PinChanged() {
  if (!bound_) return;
  int32_t level = pin_->digital;
  bool edge = rising_ ? (level == 1 && last_level_ == 0) : (level == 0 && last_level_ != 0);
  // Recorded in every mode, so that a capture enabled later starts from the pin's latest level.
  last_level_ = level;
  if (function_ != kCapture || !edge) return;
  // With every_n_ at 4, three edges only count and the fourth captures.
  if (++capture_edges_ < every_n_) return;
  capture_edges_ = 0;
  captured_ = static_cast<uint16_t>(tmr1_bus_->last_value());
  ccprh_->Store(static_cast<uint8_t>(captured_ >> 8));
  ccprl_->Store(static_cast<uint8_t>(captured_));
  ccpif_.Set(true);
}

void CCCPx::Timer1Value(int32_t t) {
  if (!bound_ || function_ != kCompare || t != ccpr_) return;
  if (mode_ == 8) SetOverride(pin_->override_active, 1);
  if (mode_ == 9) SetOverride(pin_->override_active, 0);
  if (mode_ == 11) {
    // The A/D converter on CCP1_bus ignores the 0 and, if switched on, starts converting on the 1.
    own_bus_->Publish(0);
    own_bus_->Publish(1);
  }
  ccpif_.Set(true);
}

void CCCPx::Timer2Value(int32_t t) {
  if (!bound_ || function_ != kPwm) return;
  // Bit 31 marks the value that reloads the duty, so a new CCPRxL or dcb_ waits for the next such
  // value. CCPRxL 0x20 with dcb_ 1 gives 0x20 * 4 + 1 = 129: the pin goes high here and low at
  // count 129.
  if (t & 0x80000000) {
    uint8_t l = ccprl_->value();
    ccpr_ = static_cast<uint16_t>((ccpr_ & 0x00FF) | (l << 8));
    ccprh_->Store(l);
    duty_ = static_cast<uint16_t>(l * 4 + dcb_);
    if (duty_ != 0) SetOverride(pin_->override_active, 1);
  }
  if ((t & 0xFFFF) == duty_) SetOverride(pin_->override_active, 0);
}

// Write runs the hooks, so ccpr_ is cleared and the pin released too.
void CCCPx::PowerOnReset() {
  if (!bound_) return;
  ccprh_->Write(0);
  ccprl_->Write(0);
  ccpcon_->Write(0);
  capture_edges_ = 0;
}

void CCCPx::Reset() {
  if (!bound_) return;
  ccpcon_->Write(0);
  capture_edges_ = 0;
}

void CCCPx::archive(CArcStream& stream) {
  stream.value(capture_edges_);
  stream.value(every_n_);
  stream.value(last_level_);
  stream.value(rising_);
  stream.value(dcb_);
  stream.value(ccpr_);
  stream.value(duty_);
  stream.value(captured_);
  stream.value(mode_);
  stream.value(function_);
  // A loaded function_ may need other timer buses than the one before.
  UpdateListening();
}

}  // namespace sim
}  // namespace tarvix
