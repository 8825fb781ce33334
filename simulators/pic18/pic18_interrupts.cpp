#include "pic18_interrupts.h"

#include <algorithm>
#include <string>

namespace tarvix {
namespace sim {

bool CPic18InterruptController::Bind(const CRegisterMap& map) {
  bound_ = 0;
  bool high = gieh_.Bind("GIEH", map) || gieh_.Bind("GIE", map) || gieh_.Bind("GIE_GIEH", map);
  bool low = giel_.Bind("GIEL", map) || giel_.Bind("PEIE", map) || giel_.Bind("PEIE_GIEL", map);
  bool ipen = ipen_.Bind("IPEN", map);
  bound_ = (high && low && ipen) ? 1 : 0;
  peripheral_group_.clear();
  if (bound_) {
    // The peripheral flags sit bit for bit in PIRn, their enables in PIEn and
    // their priorities in IPRn, whichever peripheral sets them: every bit
    // is a source, so Timer1, Timer2, CCP, A/D, EEPROM and the serial ports
    // interrupt without each knowing the controller.
    for (int n = 1; n <= 5; ++n) {
      const std::string k = std::to_string(n);
      CRegister* pir = map.FindByName("PIR" + k);
      CRegister* pie = map.FindByName("PIE" + k);
      if (!pir || !pie) continue;
      CRegister* ipr = map.FindByName("IPR" + k);
      for (int bit = 0; bit < 8; ++bit) {
        Source s;
        s.flag.BindTo(pir, static_cast<uint8_t>(1u << bit));
        s.enable.BindTo(pie, static_cast<uint8_t>(1u << bit));
        s.priority.BindTo(ipr, static_cast<uint8_t>(1u << bit));
        peripheral_group_.push_back(s);
      }
    }
  }
  ReleaseInputs();
  return bound_ != 0;
}

void CPic18InterruptController::RegisterSource(const Source& source, bool core_group) {
  if (!bound_) return;
  (core_group ? core_group_ : peripheral_group_).push_back(source);
  ReleaseInputs();
}

// The inputs are collected at the first update, once every peripheral has
// registered its sources and set its hooks.
void CPic18InterruptController::ReleaseInputs() {
  for (CRegister* r : inputs_)
    if (r->change_flag() == inputs_changed_) r->set_change_flag(nullptr);
  inputs_.clear();
  inputs_ready_ = false;
  snapshot_valid_ = false;
  *inputs_changed_ = 1;
}

void CPic18InterruptController::CollectInputs() {
  ReleaseInputs();
  auto add = [this](const CRegisterBit& bit) {
    if (bit.reg() && std::find(inputs_.begin(), inputs_.end(), bit.reg()) == inputs_.end())
      inputs_.push_back(bit.reg());
  };
  add(gieh_);
  add(giel_);
  add(ipen_);
  for (const std::vector<Source>* group : {&core_group_, &peripheral_group_}) {
    for (const Source& s : *group) {
      add(s.flag);
      add(s.enable);
      add(s.priority);
    }
  }
  snapshot_.assign(inputs_.size(), 0);
  compare_inputs_ = false;
  for (CRegister* r : inputs_) {
    // Another reader of the register's change flag: compare values instead.
    if (r->has_read_hook() || (r->change_flag() && r->change_flag() != inputs_changed_))
      compare_inputs_ = true;
    else
      r->set_change_flag(inputs_changed_);
  }
  CollectPending(core_group_, &core_pending_);
  CollectPending(peripheral_group_, &peripheral_pending_);
  inputs_ready_ = true;
  snapshot_valid_ = false;
}

namespace {
// The bit number of a one-bit mask, or -1.
int SingleBit(uint8_t mask) {
  for (int b = 0; b < 8; ++b)
    if (mask == (1u << b)) return b;
  return -1;
}
}  // namespace

// Sources whose flags share one register and whose enables share another,
// each enable the same number of places above (or below) its flag, are
// tested together: the enables shifted onto their flags (INTCON's TMR0,
// INT0 and RB sources take one test, PIRn's with PIEn another).
void CPic18InterruptController::CollectPending(const std::vector<Source>& group, std::vector<Pending>* pending) {
  pending->clear();
  for (const Source& s : group) {
    if (!s.flag.bound() || !s.enable.bound()) continue;  // never pending
    const int flag_bit = SingleBit(s.flag.mask()), enable_bit = SingleBit(s.enable.mask());
    const bool shiftable = flag_bit >= 0 && enable_bit >= 0;
    const int8_t shift = static_cast<int8_t>(shiftable ? enable_bit - flag_bit : 0);
    bool joined = false;
    for (Pending& p : *pending) {
      if (!shiftable || !p.shifted || p.flag != s.flag.reg() || p.enable != s.enable.reg() || p.shift != shift)
        continue;
      p.flag_mask = static_cast<uint8_t>(p.flag_mask | s.flag.mask());
      p.enable_mask = static_cast<uint8_t>(p.enable_mask | s.enable.mask());
      joined = true;
      break;
    }
    if (!joined) pending->push_back({s.flag.reg(), s.enable.reg(), s.flag.mask(), s.enable.mask(), shift, shiftable});
  }
}

template <bool kStored>
SIM_ALWAYS_INLINE inline bool CPic18InterruptController::AnyPending(const std::vector<Pending>& pending) {
  auto peek = [](CRegister* r) SIM_ALWAYS_INLINE -> unsigned { return kStored ? r->value() : r->Peek(); };
  for (const Pending& p : pending) {
    // Mostly no flag is set: the enables are not looked at then.
    const unsigned flags = peek(p.flag) & p.flag_mask;
    if (flags == 0) continue;
    const unsigned enables = peek(p.enable) & p.enable_mask;
    if (p.shifted) {
      const unsigned onto_flags = p.shift >= 0 ? enables >> p.shift : enables << -p.shift;
      if ((flags & onto_flags) != 0) return true;
    } else if (enables != 0) {
      return true;
    }
  }
  return false;
}

bool CPic18InterruptController::SameInputs() {
  bool same = snapshot_valid_;
  for (size_t i = 0; i < inputs_.size(); ++i) {
    uint8_t v = inputs_[i]->Peek();
    if (v != snapshot_[i]) {
      snapshot_[i] = v;
      same = false;
    }
  }
  snapshot_valid_ = true;
  return same;
}

void CPic18InterruptController::UpdateEnabled() {
  const bool ipen = ipen_.Peek();
  auto pending = [](const Source& s) { return s.flag.Peek() && s.enable.Peek(); };
  if (ipen) {
    const bool giel = giel_.Peek();
    for (const std::vector<Source>* group : {&core_group_, &peripheral_group_}) {
      for (const Source& s : *group) {
        if (!pending(s)) continue;
        if (!s.priority.bound() || s.priority.Peek())
          high_request_ = true;
        else if (giel)
          low_request_ = true;
      }
    }
    return;
  }
  // Without priorities only whether any source of a group is pending
  // counts, and reading their registers has no side effects. Unless they
  // are compared by value, no input has a read hook (CollectInputs): their
  // stored bytes are what the reads give.
  if (!compare_inputs_) {
    if (AnyPending<true>(core_pending_) || (giel_.Peek() && AnyPending<true>(peripheral_pending_)))
      high_request_ = true;
    return;
  }
  if (AnyPending<false>(core_pending_) || (giel_.Peek() && AnyPending<false>(peripheral_pending_)))
    high_request_ = true;
}

void CPic18InterruptController::AcknowledgeHigh() {
  if (bound_) gieh_.Set(false);
}

void CPic18InterruptController::AcknowledgeLow() {
  if (bound_) giel_.Set(false);
}

void CPic18InterruptController::ReturnFromInterrupt() {
  if (!bound_) return;
  if (ipen_.Peek()) {
    if (gieh_.Peek())
      giel_.Set(true);
    else
      gieh_.Set(true);
  } else {
    gieh_.Set(true);
  }
}

void CPic18InterruptController::Reset() {
  if (!bound_) return;
  high_request_ = low_request_ = false;
  snapshot_valid_ = false;
  *inputs_changed_ = 1;
  ipen_.Set(false);
}

void CPic18InterruptController::Clear() {
  bound_ = 0;
  core_group_.clear();
  peripheral_group_.clear();
  ReleaseInputs();
}

void CPic18InterruptController::archive(CArcStream& stream) {
  stream.tag("InterruptController:");
  stream.value(high_request_);
  stream.value(low_request_);
  snapshot_valid_ = false;
  *inputs_changed_ = 1;
}

}  // namespace sim
}  // namespace tarvix
