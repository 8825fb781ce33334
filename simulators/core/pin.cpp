/*
 * Solves the voltage of a pin from its own driver and its outside connections, then derives the
 * digital value and calls the observers and callbacks. The setters store a value and queue the pin
 * with its CPinArray; the voltage is worked out later, when SolveQueuedPins calls Solve.
 * connections_[0] is the pin's own driver, a member object, so loops over the outside connections
 * start at 1. The last functions look pins up by name and list their names.
 */
#include "pin.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace tarvix {
namespace sim {

const DrivePair kPortHigh{230, 5000};
const DrivePair kPortLow{70, 0};
const DrivePair kOpenDrainHigh{-1, 0};
const DrivePair kInputBias{2500000, 2500};
const DrivePair kPullUp{25000, 5000};

CConnection::CConnection(CPin* pin) : pin_(pin), conductance_(DBL_MAX) {}

void CConnection::SetMillivolts(int32_t mv) {
  if (mv == millivolts_) return;
  millivolts_ = mv;
  pin_->Queue();
}

void CConnection::SetOhms(int32_t ohms) {
  if (ohms == -1) {
    ohms_ = kHighImpedanceOhms;
    conductance_ = 1.0 / kHighImpedanceOhms;
    pin_->Queue();
    return;
  }
  // A new connection has ohms_ 0 but conductance_ DBL_MAX, so the first SetOhms(0) must get past
  // this test to set the conductance to 0.
  if (static_cast<double>(ohms) == ohms_ && !(ohms == 0 && conductance_ != 0)) return;
  ohms_ = ohms;
  conductance_ = ohms == 0 ? 0.0 : 1.0 / ohms;
  pin_->Queue();
}

CPin::CPin(const std::string& name) : own_(this), name_(name) { connections_.push_back(&own_); }

std::unique_ptr<CPin> CPin::Supply(const std::string& name, int32_t millivolts) {
  std::unique_ptr<CPin> pin(new CPin(name));
  pin->high = pin->low = DrivePair{1, millivolts};
  pin->input_pair = DrivePair{0, 0};
  pin->supply = 1;
  return pin;
}

CPin::~CPin() {
  for (size_t i = 1; i < connections_.size(); ++i) delete connections_[i];
}

void CPin::RemoveObserver(const PinObserver& o) {
  auto it = std::find(observers_.begin(), observers_.end(), o);
  if (it != observers_.end()) observers_.erase(it);
}

CConnection* CPin::AddConnection() {
  CConnection* c = new CConnection(this);
  connections_.push_back(c);
  Queue();
  return c;
}

bool CPin::RemoveConnection(CConnection* c) {
  auto it = std::find(connections_.begin() + 1, connections_.end(), c);
  if (it == connections_.end()) return false;
  connections_.erase(it);
  // Callbacks tied to this connection go before it is deleted, since Solve would pass them the
  // dead pointer.
  voltage_callbacks_.erase(std::remove_if(voltage_callbacks_.begin(), voltage_callbacks_.end(),
                                          [&](const PinVCallback& cb) { return cb.connection == c; }),
                           voltage_callbacks_.end());
  delete c;
  Queue();
  return true;
}

void CPin::Queue() {
  // A pin without an owner is not queued, so changes made before CPinArray::Add are solved only
  // after a later change queues it.
  if (!owner_ || queued_) return;
  queued_ = 1;
  owner_->Enqueue(this);
}

void CPin::SetLatch(uint8_t bit) {
  if (latch == bit) return;
  latch = bit;
  if (!input) Queue();
}

void CPin::SetInput(uint8_t in) {
  if (input == in) return;
  input = in;
  Queue();
}

void CPin::SetMode(int32_t m) {
  if (supply || mode == m) return;
  mode = m;
  Queue();
}

void CPin::SetOverride(uint8_t active, uint8_t value) {
  if (override_active == active && override_value == value) return;
  override_active = active;
  override_value = value;
  Queue();
}

void CPin::SetParameters(DrivePair h, DrivePair l, int32_t high_t, int32_t low_t, DrivePair in) {
  high = h;
  low = l;
  high_threshold = high_t;
  low_threshold = low_t;
  input_pair = in;
  Queue();
}

void CPin::SelectPinDrive() {
  // An analog pin still drives while its direction is output, as on the
  // device; analog use only takes the place of the input's bias.
  DrivePair d;
  if (input)
    d = mode != 0 ? analog : input_pair;
  else
    d = (override_active ? override_value : latch) ? high : low;
  own_.SetOhms(d.r);
  own_.SetMillivolts(d.v);
}

void CPin::Solve() {
  // A queued pin is solved with queued_ still 1, so the setters called on own_ here do not enqueue
  // it again. SetOhms(-1) queues every time, and a high-impedance pin would otherwise keep the
  // queue from emptying.
  SelectPinDrive();
  // Superposition over the connections. One that does not conduct (0 ohm)
  // takes no part: it neither loads the node nor drives it, and an own
  // driver that does not conduct leaves the node to the others.
  double total_g = 0;
  for (CConnection* c : connections_) total_g += c->conductance();
  double r_own = own_.ohms();
  double v = voltage;
  // sum is the current through the own resistance, in mV per ohm, built up one source at a time.
  // With 5000 mV behind 230 ohm against 2500 mV behind 1000 ohm, the own source gives 5000 / 1230
  // = 4.065. The other alone puts 230 * 2500 / 1230 = 467.5 mV on the node, which takes off 467.5
  // / 230 = 2.033. The node is then 5000 - 2.033 * 230, cut to 4532 mV.
  if (own_.conductance() != 0 && r_own != 0) {
    double others = total_g - own_.conductance();
    double r_prime = others > 0 ? 1.0 / others : 0;
    double sum = others > 0 ? own_.millivolts() / (r_prime + r_own) : 0;
    for (size_t i = 1; i < connections_.size(); ++i) {
      CConnection* c = connections_[i];
      if (c->conductance() == 0) continue;
      double rest = total_g - c->conductance();
      if (rest <= 0) continue;
      double ri = 1.0 / rest;
      double share = ri + c->ohms() > 0 ? ri * c->millivolts() / (ri + c->ohms()) : c->millivolts();
      sum += -share / r_own;
    }
    v = own_.millivolts() - sum * r_own;
  } else {
    // Without a conducting own driver the node is the average of the other sources weighted by
    // conductance; if none of those conducts either, it keeps its last voltage.
    double g = 0, gv = 0;
    for (size_t i = 1; i < connections_.size(); ++i) {
      g += connections_[i]->conductance();
      gv += connections_[i]->conductance() * connections_[i]->millivolts();
    }
    if (g > 0) v = gv / g;
  }
  // Casting a NaN or an infinity to int32_t is undefined, so the last voltage stands in for it.
  if (!std::isfinite(v)) v = voltage;
  int32_t mv = static_cast<int32_t>(v);
  // Between the two thresholds no branch runs and digital keeps its value.
  if (mode == 1)
    digital = 0;
  else if (mv <= low_threshold)
    digital = 0;
  else if (mv >= high_threshold)
    digital = 1;
  if (mv != voltage) {
    voltage = mv;
    // Index loops and copied entries, because a called function may add to or remove from these
    // vectors, which would invalidate an iterator or reference.
    for (size_t i = 0; i < observers_.size(); ++i) {
      PinObserver o = observers_[i];
      o.fn(o.context, o.extra, nullptr);
    }
    for (size_t i = 0; i < voltage_callbacks_.size(); ++i) {
      PinVCallback c = voltage_callbacks_[i];
      c.fn(c.connection, mv, c.user, c.extra);
    }
  }
  queued_ = 0;
}

void CPin::archive(CArcStream& stream) {
  stream.tag("PIN:");
  stream.tag(name_);
  stream.value(high.v);
  stream.value(low.r);
  stream.value(low.v);
  stream.value(input_pair.r);
  stream.value(input_pair.v);
  stream.value(digital);
  stream.value(latch);
  stream.value(input);
  stream.value(mode);
  stream.value(analog.r);
  stream.value(analog.v);
  stream.value(voltage);
  stream.value(override_active);
  stream.value(override_value);
}

CPin* CPinArray::Add(std::unique_ptr<CPin> pin) {
  pin->set_owner(this);
  pins_.push_back(std::move(pin));
  return pins_.back().get();
}

void CPinArray::SolveQueuedPins() {
  // A pin queued by a callback is appended to queue_ and solved in this same loop, so the size is
  // read afresh on each pass.
  for (size_t i = 0; i < queue_.size(); ++i) queue_[i]->Solve();
  queue_.clear();
  if (queued_flag_) *queued_flag_ &= static_cast<uint8_t>(~queued_bit_);
}

int MatchPinName(const std::string& name, const std::string& list) {
  for (size_t start = 0; start < list.size(); ++start) {
    size_t k = 0;
    for (;;) {
      size_t p = start + k;
      if (k == name.size()) {
        if (p == list.size() || list[p] == '/' || list[p] == '|') return static_cast<int>(start);
        break;
      }
      // The list ended before the name did; later starts have even fewer characters left, so none
      // can match.
      if (p == list.size()) return -1;
      if (list[p] != name[k]) break;
      ++k;
    }
  }
  return -1;
}

CPin* FindPinByName(const CPinArray& pins, const std::string& name) {
  for (size_t i = pins.size(); i-- > 0;) {
    CPin* p = pins[i];
    if (!p->name().empty() && MatchPinName(name, p->name()) != -1) return p;
  }
  return nullptr;
}

bool PinGroupList(const CPinArray& pins, char* buffer, int size) {
  if (!buffer || size <= 0) return false;
  std::string text = "ALL=";
  bool first = true;
  for (size_t i = 0; i < pins.size(); ++i) {
    if (pins[i]->name().empty()) continue;
    if (!first) text += ",";
    text += pins[i]->name();
    first = false;
  }
  if (text.size() < static_cast<size_t>(size)) {
    memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
  }
  memcpy(buffer, text.data(), static_cast<size_t>(size));
  return false;
}

}  // namespace sim
}  // namespace tarvix
