#include "target_core.h"

namespace tarvix {
namespace sim {

CPin::CPin(const std::string& name, int supply_mv) : name_(name) {
  if (supply_mv >= 0) {
    supply = true;
    voltage = supply_mv;
    high_v = supply_mv;
  }
}

void CPin::archive(CArcStream& stream) {
  stream.tag("PIN:");
  stream.tag(name_);
  stream.value(high_v);
  stream.value(low_r);
  stream.value(low_v);
  stream.value(input_r);
  stream.value(input_v);
  stream.value(digital);
  stream.value(latch);
  stream.value(input);
  stream.value(mode);
  stream.value(analog_r);
  stream.value(analog_v);
  stream.value(voltage);
  stream.value(override_active);
  stream.value(override_value);
}

CTargetCore::CTargetCore(uint32_t program_words, uint32_t register_slots)
    : map_(register_slots), program_(program_words) {}

CTargetCore::~CTargetCore() {
  for (auto& p : peripherals_) p->Unbind();
}

CPicPeripheral* CTargetCore::FindPeripheral(const std::string& name) const {
  for (const auto& p : peripherals_)
    if (p->name() == name) return p.get();
  return nullptr;
}

CPin* CTargetCore::FindPin(const std::string& name) const {
  for (const auto& p : pins_)
    if (p->name() == name) return p.get();
  return nullptr;
}

void CTargetCore::RunChangedRegisterPasses() {
  if (changed_.empty()) return;
  // Observers may change further registers; those join this cycle's list.
  for (size_t i = 0; i < changed_.size(); ++i) {
    CRegister* r = changed_[i];
    for (size_t k = 0; k < r->internal_observers().size(); ++k) {
      auto h = r->internal_observers()[k];
      h.fn(h.context, h.extra, r->value_ptr());
    }
    for (size_t k = 0; k < r->watch_observers().size(); ++k) {
      auto h = r->watch_observers()[k];
      h.fn(h.context, h.extra, r);
    }
  }
  for (size_t i = 0; i < changed_.size(); ++i) {
    CRegister* r = changed_[i];
    for (size_t k = 0; k < r->host_callbacks().size(); ++k) {
      HostCallback c = r->host_callbacks()[k];
      c.fn(static_cast<int>(c.index), c.user, c.extra);
    }
  }
  for (CRegister* r : changed_) r->ClearChangedMark();
  changed_.clear();
}

void CTargetCore::CallClockCallbacks() {
  for (size_t i = 0; i < clock_callbacks_.size(); ++i) {
    ClockCallback c = clock_callbacks_[i];
    c.fn(c.user, clock_);
  }
}

void CTargetCore::CallInstructionCallbacks() {
  for (size_t i = 0; i < instruction_callbacks_.size(); ++i) {
    ClockCallback c = instruction_callbacks_[i];
    c.fn(c.user, clock_);
  }
}

void CTargetCore::BindPeripherals() {
  clock_set_.clear();
  instruction_set_.clear();
  for (size_t i = 0; i < peripherals_.size();) {
    CPicPeripheral* p = peripherals_[i].get();
    if (!p->Bind(*this)) {
      p->Unbind();
      peripherals_.erase(peripherals_.begin() + static_cast<long>(i));
      continue;
    }
    if (p->WantsClockTicks() && clock_set_.size() < kMaxTickedPeripherals) clock_set_.push_back(p);
    if (p->WantsInstructionTicks() && instruction_set_.size() < kMaxTickedPeripherals)
      instruction_set_.push_back(p);
    ++i;
  }
}


}  // namespace sim
}  // namespace tarvix
