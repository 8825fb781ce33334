// The peripherals whose enhanced 14-bit form differs from the PIC18 one:
// Timer0 on OPTION_REG, PORTB with RB0/INT, interrupt-on-change and the
// OPTION_REG pull-ups, and the interrupt controller working directly on
// INTCON and the PIR/PIE registers.
#pragma once

#include "core/target_core.h"
#include "peripherals/io_port.h"

namespace tarvix {
namespace sim {
namespace enh14 {

class CTMR0 : public CPicPeripheral {
 public:
  CTMR0() : CPicPeripheral("TMR0") { set_clock_ticks_active(false); }

  bool Bind(CTargetCore& core) override;
  void Unbind() override;
  void PowerOnReset() override;
  void Reset() override;
  void ClockTick(int32_t counter) override;
  bool WantsClockTicks() const override { return true; }
  uint8_t ClockTickPhases() const override { return 0x08; }
  void CatchUp() override;
  void ObserversChanged() override { UpdateTicks(); }
  void archive(CArcStream& stream) override;

  void WriteCount(uint8_t v);
  uint8_t ReadCount(uint8_t flag);
  void WriteOption(uint8_t v);
  void PinChanged();

 private:
  void Increment();
  // Counting the instruction clock, it may keep its count as of clock
  // synced_ and be due at the increment that overflows it, instead of
  // ticking: when TMR0 has no observers to see each increment. A read of
  // TMR0 brings it up to date.
  bool counting_clock() const { return bound_ && !(option_ & 0x20); }
  void UpdateTicks();
  void CatchUpAtDue(int32_t now);
  const int32_t* clock_ = nullptr;
  int32_t synced_ = 0;
  // A write to TMR0 holds the count for the next two instruction cycles:
  // no increment at a clock below this one.
  int32_t inhibit_until_ = 0;
  bool deferring_ = false;

  CPin* t0cki_ = nullptr;
  uint8_t bound_ = 0;
  uint8_t last_level_ = 0;
  int32_t option_ = 0;
  CBus* option_bus_ = nullptr;
  CBusList* buses_ = nullptr;
  uint8_t count_ = 0;
  uint16_t prescaler_count_ = 0;
  uint16_t prescale_ = 0;
  CRegister* tmr0_ = nullptr;
  CRegister* option_reg_ = nullptr;
  CRegister* porta_ = nullptr;
  CRegister* intcon_ = nullptr;
};

class CPORTB : public CIoPort {
 public:
  CPORTB() : CIoPort("B", false) {}

  bool Bind(CTargetCore& core) override;
  void Unbind() override;
  void archive(CArcStream& stream) override;

  void WriteLatch(uint8_t v) override;
  uint8_t ReadPort(uint8_t flag) override;
  void PinChanged(int bit) override;
  void OptionChanged(int32_t v);

 protected:
  bool latch_and_port_own() const override { return false; }
  void SetPinParameters() override;

 private:
  CRegisterBit intf_, rbif_, intedg_;
  CBusList* buses_ = nullptr;
  bool pull_ups_ = true;
  uint8_t change_reference_ = 0;
  uint8_t last_rb0_ = 0;
};

class CInterruptController : public CPicPeripheral {
 public:
  // The core calls Tick itself where the instruction ticks end (this
  // controller is the last peripheral it binds), so the test whether
  // anything changed costs no call; the tick set leaves it out.
  CInterruptController() : CPicPeripheral("InterruptController") { set_instruction_ticks_active(false); }

  bool Bind(CTargetCore& core) override;
  void Unbind() override;
  void PowerOnReset() override { Reset(); }
  void Reset() override;
  void InstructionTick(uint8_t) override { Tick(); }
  // The byte the input registers' stores set (the core's, so that the end
  // of a cycle asks it together with others); before the first tick.
  void set_inputs_changed_flag(uint8_t* flag) {
    inputs_changed_ = flag;
    *flag = 1;
  }
  SIM_ALWAYS_INLINE void Tick() {
    if (!*inputs_changed_) {
      if (expected_) TakeExpected();
      return;
    }
    if (plain_)
      EvaluatePlain();
    else
      EvaluateTick();
  }
  // Tick while plain() and its byte is set, leaving the byte to the
  // caller: whether the tick reached a fixed point (the byte is then to be
  // cleared, else to stay set).
  bool TickPlain();
  bool WantsInstructionTicks() const override { return true; }
  void archive(CArcStream& stream) override;

  bool request() const { return request_ != 0; }
  // After a plain tick that left no request and its byte set (not a fixed
  // point: the next tick requests unless an input changes first), the
  // core may clear the byte and have the next tick take that request
  // without evaluating (TakeExpected), while no input changed: a change
  // sets the byte again, and the evaluation then forgets the expectation.
  void ExpectRequest() { expected_ = 1; }
  bool expecting() const { return expected_ != 0; }
  // What the evaluation would give with the inputs unchanged: the request,
  // and the same flags remembered; a fixed point.
  void TakeExpected() {
    request_ = 1;
    expected_ = 0;
  }
  // Tick evaluates the stored values alone (no input has a read hook).
  bool plain() const { return plain_; }
  // Inline: the interrupt entry and RETFIE each take one.
  void SetGie() {
    if (bound_) intcon_->Store(intcon_->value() | 0x80);
  }
  void ClearGie() {
    if (bound_) intcon_->Store(intcon_->value() & 0x7F);
  }

 private:
  void EvaluateTick();
  // EvaluateTick once the inputs are watched and none has a read hook;
  // inline (with Evaluate) where the core ticks the controller.
  void EvaluatePlain();
  // Whether the next evaluation would leave the request as this one does,
  // when no input changes in between.
  template <bool kPlain>
  bool Evaluate();
  static uint8_t Request(uint8_t c, uint8_t previous_intcon, bool peripheral);
  void WatchInputs();

  // The tick is a function of its input registers and its own state: when
  // no input changed since a tick that left the state as it was, the next
  // tick would leave it as it is too. The byte is set by the input
  // registers' stores and stays set while the state is not such a fixed
  // point.
  uint8_t own_inputs_changed_ = 1;
  uint8_t* inputs_changed_ = &own_inputs_changed_;
  bool inputs_watched_ = false;
  bool always_evaluate_ = false;
  // The PIR/PIE pairs there: 0 (the EEIF and ADIF bits stand in), 1 (PIR1
  // and PIE1) or 2 (PIR2 and PIE2 as well); so that an evaluation asks one
  // byte rather than four pointers.
  uint8_t pairs_ = 0;
  bool plain_ = false;  // bound, inputs watched, none of them with a read hook
  uint8_t bound_ = 0;
  uint8_t request_ = 0;
  uint8_t expected_ = 0;
  CRegister* intcon_ = nullptr;
  uint8_t previous_intcon_ = 0;
  CRegister* pir1_ = nullptr;
  uint8_t previous_pir1_ = 0;
  CRegister* pir2_ = nullptr;
  uint8_t previous_pir2_ = 0;
  CRegister* pie1_ = nullptr;
  CRegister* pie2_ = nullptr;
  CRegisterBit eeif_, eeie_, adif_, adie_;
};

// The request from INTCON, the flags remembered from the last evaluation
// and whether a peripheral's enabled flag was set then.
// The enable bits TMR0IE, INTE and IOCIE (bits 5 to 3) sit three places
// above their flags TMR0IF, INTF and IOCIF (bits 2 to 0).
SIM_ALWAYS_INLINE inline uint8_t CInterruptController::Request(uint8_t c, uint8_t previous_intcon, bool peripheral) {
  const unsigned own = (static_cast<unsigned>(c) >> 3) & previous_intcon & 0x07;
  const unsigned any = own | ((c & 0x40) && peripheral ? 1u : 0u);
  return (c & 0x80) && any != 0 ? 1 : 0;
}

template <bool kPlain>
SIM_ALWAYS_INLINE inline bool CInterruptController::Evaluate() {
  // Plain: no input has a read hook (WatchInputs saw to it), so what a
  // Peek would answer is the stored value.
  auto peek = [](CRegister* r) SIM_ALWAYS_INLINE { return kPlain ? r->value() : r->Peek(); };
  expected_ = 0;
  const uint8_t c = peek(intcon_);
  if (kPlain && !(c & 0x80)) {
    // GIE clear (inside a handler, mostly): no request now or at the next
    // evaluation with the same inputs, whatever the flags; only the values
    // the next evaluation takes as the previous ones are to be kept.
    if (pairs_ != 0) {
      previous_pir1_ = pir1_->value();
      if (pairs_ == 2) previous_pir2_ = pir2_->value();
    }
    request_ = 0;
    previous_intcon_ = c;
    return true;
  }
  bool p = false, p_next = false;
  if (pairs_ != 0) {
    // The enabled flags of both pairs together, as they were and as they are.
    const uint8_t pie1 = peek(pie1_), pir1 = peek(pir1_);
    unsigned enabled = pie1 & previous_pir1_, enabled_next = pie1 & pir1;
    previous_pir1_ = pir1;
    if (pairs_ == 2) {
      const uint8_t pie2 = peek(pie2_), pir2 = peek(pir2_);
      enabled |= pie2 & previous_pir2_;
      enabled_next |= pie2 & pir2;
      previous_pir2_ = pir2;
    }
    p = enabled != 0;
    p_next = enabled_next != 0;
  } else {
    p = p_next = (eeie_.Peek() && eeif_.Peek()) || (adie_.Peek() && adif_.Peek());
  }
  request_ = Request(c, previous_intcon_, p);
  previous_intcon_ = c;
  // What the next evaluation would give, its inputs unchanged.
  return Request(c, c, p_next) == request_;
}

SIM_ALWAYS_INLINE inline void CInterruptController::EvaluatePlain() { *inputs_changed_ = Evaluate<true>() ? 0 : 1; }

SIM_ALWAYS_INLINE inline bool CInterruptController::TickPlain() { return Evaluate<true>(); }

}  // namespace enh14
}  // namespace sim
}  // namespace tarvix
