/*
 * Advances the simulated clock and does the work each clock and each instruction cycle calls for.
 * Four clock phases make a cycle: the word is fetched in the first and executed in the last, after
 * which peripherals, pins, callbacks and changed registers get their turn. To avoid asking every
 * peripheral on every clock, the core keeps sets of those that tick, flags in work_ and the
 * earliest due clocks in dues_. These are derived data, so RebuildActiveSets has to follow
 * whatever alters them.
 */
#include "target_core.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace tarvix {
namespace sim {

// A private anonymous mapping reads as zero without being written first. Failure is reported as
// MAP_FAILED and not as null, and becomes std::bad_alloc.
ProgramMemory::ZeroedBlock::Pointer ProgramMemory::ZeroedBlock::Allocate(size_t size) {
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  madvise(p, size, MADV_HUGEPAGE);  // advice only: refused, the block is as good
#endif
  // The deleter carries the size because munmap needs the length of the mapping.
  return Pointer(static_cast<unsigned char*>(p), Release{size});
}

void ProgramMemory::ZeroedBlock::Release::operator()(unsigned char* p) const {
  if (p) munmap(p, size);
}

CTargetCore::CTargetCore(uint32_t program_words, uint32_t register_slots, uint32_t program_reach,
                         ProgramMemory::Decoder decoder)
    : map_(register_slots), program_(program_words, program_reach, decoder) {
  // Pins, changed list and stack get pointers to flags inside work_, so they can report work
  // themselves and the cycle need only look at the flags.
  pins_.set_queued_flag(&work_.cycle_work, kPinsQueued);
  changed_.set_flag(&work_.changed);
  stack_.set_note_flag(&work_.host);
}

CTargetCore::CTargetCore(uint32_t program_words, uint32_t register_slots, ProgramMemory::Storage program_storage,
                         ProgramMemory::Decoder decoder)
    : map_(register_slots), program_(program_words, 0, program_storage, decoder) {
  pins_.set_queued_flag(&work_.cycle_work, kPinsQueued);
  changed_.set_flag(&work_.changed);
  stack_.set_note_flag(&work_.host);
}

CTargetCore::~CTargetCore() {
  // Peripherals are unbound here, in the destructor's body, while the map, pins and other members
  // they were bound to still exist.
  for (auto& p : peripherals_) p->Unbind();
}

CPicPeripheral* CTargetCore::FindPeripheral(const std::string& name) const {
  for (const auto& p : peripherals_)
    if (p->name() == name) return p.get();
  return nullptr;
}

CPin* CTargetCore::FindPin(const std::string& name) const { return FindPinByName(pins_, name); }

void CTargetCore::AddSupplyPins() {
  for (auto supply : {std::make_pair("VSS", 0), std::make_pair("VDD", 5000)}) {
    bool present = false;
    for (size_t i = 0; i < pins_.size(); ++i) present = present || pins_[i]->name() == supply.first;
    // A pin already carrying the name is kept as it is, so a second call adds nothing. A new one
    // is queued for the next solve.
    if (!present) pins_.Add(CPin::Supply(supply.first, supply.second))->Queue();
  }
}

void CTargetCore::ResetPeripherals() {
  for (auto& p : peripherals_) p->Reset();
}

void CTargetCore::PowerOnResetPeripherals() {
  for (auto& p : peripherals_) p->PowerOnReset();
}

int CTargetCore::RunClockPhase() {
  // The phase is taken before the clock moves: clocks 4 to 7 are phases 0 to 3, and the cycle ends
  // with clock_ at 8. The first three return 3, which tells the caller that the instruction is not
  // complete.
  int phase = clock_ & 3;
  ++clock_;
  if (phase == 0) instr_ = FetchWord();
  TickPeripheralsClock();
  if (clock_ >= dues_.next) CatchUpDue();
  if (phase != 3) {
    pins_.SolveQueuedPins();
    CallClockCallbacks();
    return 3;
  }
  return EndInstructionCycle();
}

int CTargetCore::EndInstructionCycle() {
  ExecuteInstruction(instr_);
  // Only the low bytes are subtracted, modulo 256: from 0xFC to 0x104 gives 0x04 - 0xFC, which is
  // 8 as a byte.
  uint8_t delta = static_cast<uint8_t>((clock_ & 0xFF) - (clock_at_cycle_end_ & 0xFF));
  clock_at_cycle_end_ = clock_;
  TickPeripheralsInstruction(delta);
  int result = FinishInstructionCycle(delta);
  pins_.SolveQueuedPins();
  CallClockCallbacks();
  if (!instruction_callbacks_.empty()) CallInstructionCallbacks();
  // Comes last so that changes made by the instruction, peripherals, pins and callbacks of this
  // cycle are all reported in it.
  RunChangedRegisterPasses();
  return result;
}

int CTargetCore::RunPhasesOneByOne() {
  int result;
  // Runs at least one phase and stops at a multiple of four, so it can also finish a cycle begun
  // earlier: from clock 6 it runs phases 2 and 3 and returns the result of the latter.
  do {
    result = RunClockPhase();
  } while ((clock_ & 3) != 0);
  return result;
}

// For a core that leaves its family bytes of work_ set (they start set):
// every end of cycle is the full one, so the quiet step is never taken.
// The cores that clear theirs run their own cycle, with their own quiet
// step.
int CTargetCore::RunInstructionCycle() {
  bool calm = false;
  return RunCycleWith([this] { return FetchedWord{FetchWord(), 0}; },
                      [this](const FetchedWord& f) { ExecuteInstruction(f.word); },
                      [this](uint8_t clocks) { return FinishInstructionCycle(clocks); }, [] { return 0; }, calm);
}

void CTargetCore::ArchiveClockAndRegisters(CArcStream& stream) {
  // Peripherals may lag behind the clock and the stored PCL byte behind pc_, so both are brought
  // up to date before their state is written.
  if (stream.storing()) {
    CatchUpPeripherals();
    SyncShownRegisters();
  }
  stream.tag("CoreArchiveStart");
  stream.tag("Clock:");
  stream.value(clock_);
  stream.value(clock_at_cycle_end_);
  stream.tag("RegMap:");
  map_.archive(stream);
}

void CTargetCore::RunChangedRegisterPasses() {
  if (changed_.empty()) return;
  // Observers may change further registers; those join this cycle's list.
  for (size_t i = 0; i < changed_.size(); ++i) {
    CRegister* r = changed_[i];
    for (size_t k = 0; k < r->internal_observers().size(); ++k) {
      // The hook is copied and the size read anew each time, because the called function may
      // change the vector it came from.
      auto h = r->internal_observers()[k];
      h.fn(h.context, h.extra, r->value_ptr());
    }
    for (size_t k = 0; k < r->watch_observers().size(); ++k) {
      auto h = r->watch_observers()[k];
      h.fn(h.context, h.extra, r);
    }
  }
  // Hosts are called only after the observers of every listed register have run, so they find the
  // values those observers left.
  for (size_t i = 0; i < changed_.size(); ++i) {
    CRegister* r = changed_[i];
    for (size_t k = 0; k < r->host_callbacks().size(); ++k) {
      HostCallback c = r->host_callbacks()[k];
      c.fn(static_cast<int>(c.index), c.user, c.extra);
    }
  }
  for (size_t i = 0; i < changed_.size(); ++i) changed_[i]->ClearChangedMark();
  changed_.Clear();
}

void CTargetCore::CallClockCallbacks() {
  for (size_t i = 0; i < clock_callbacks_.size(); ++i) {
    ClockCallback c = clock_callbacks_[i];
    c.fn(c.user, clock_);
  }
}


void CTargetCore::BindPeripherals() {
  clock_set_.clear();
  instruction_set_.clear();
  due_list_.clear();
  for (size_t i = 0; i < peripherals_.size();) {
    CPicPeripheral* p = peripherals_[i].get();
    if (!p->Bind(*this)) {
      p->Unbind();
      // The next peripheral slides into this index, so i stays put. The position given to
      // set_due_list below thus already allows for the removals.
      peripherals_.erase(peripherals_.begin() + static_cast<long>(i));
      continue;
    }
    p->set_ticks_changed_flag(&work_.ticks_changed);
    p->set_due_clocks(&dues_);
    p->set_due_list(&due_list_, i);
    if (p->WantsClockTicks() && clock_set_.size() < kMaxTickedPeripherals) clock_set_.push_back(p);
    if (p->WantsInstructionTicks() && instruction_set_.size() < kMaxTickedPeripherals)
      instruction_set_.push_back(p);
    ++i;
  }
  work_.ticks_changed = true;
}

void CTargetCore::CatchUpDue() {
  CPicPeripheral* first = dues_.first;
  // With next 100 and rest 140, clock 100 concerns the first peripheral alone. If its new due
  // clock is 180, next becomes 140; there rest is no longer ahead of the clock, and the whole list
  // is gone through. The rest is tested again after the catch-up because that may have moved it.
  if (first && dues_.rest > clock_) {
    // Only the peripheral that set the earliest due clock can be due.
    if (first->due_clock() <= clock_) first->CatchUp();
    if (!work_.ticks_changed && dues_.rest > clock_) {
      dues_.next = std::min(first->due_clock(), dues_.rest);
      return;
    }
  }
  // A catch-up may give another peripheral its first due clock: the list is
  // read again after each.
  for (size_t i = 0; i < due_list_.size(); ++i) {
    CPicPeripheral* p = due_list_[i];
    if (p->due_clock() <= clock_) p->CatchUp();
  }
  // A peripheral that switched its ticks on or off asks for the sets to be
  // rebuilt; otherwise only the due clocks move.
  if (work_.ticks_changed) {
    RebuildActiveSets();
    return;
  }
  FindDueClocks();
}

void CTargetCore::FindDueClocks() {
  DueClocks dues;
  // Finds the two earliest clocks in one pass: dues 50, 20, 30 give next 20 and rest 30. On a tie,
  // the second one goes into rest, so both are seen as due together.
  for (CPicPeripheral* p : due_list_) {
    const int32_t due = p->due_clock();
    if (due < dues.next) {
      dues.rest = dues.next;
      dues.next = due;
      dues.first = p;
    } else if (due < dues.rest) {
      dues.rest = due;
    }
  }
  dues_ = dues;
}

void CTargetCore::SyncShownRegisters() {
  if (!pcl_) return;
  // Only catches the stored byte up with what the register shows already:
  // nothing to tell anybody.
  *pcl_->value_ptr() = static_cast<uint8_t>(pc_);
  shown_pcl_ = pcl_->observed() ? pcl_ : nullptr;
}

void CTargetCore::AfterObserversChange() {
  SyncShownRegisters();
  for (auto& p : peripherals_) p->ObserversChanged();
  // Rebuilt last, since it reads the tick states and due clocks that the calls above may have
  // altered.
  RebuildActiveSets();
}

void CTargetCore::CatchUpPeripherals() {
  for (auto& p : peripherals_) p->CatchUp();
  RebuildActiveSets();
}

void CTargetCore::RebuildActiveSets() {
  work_.ticks_changed = false;
  FindDueClocks();
  active_clock_set_.clear();
  active_instruction_set_.clear();
  for (auto& phase : active_clock_by_phase_) phase.clear();
  for (CPicPeripheral* p : clock_set_) {
    if (!p->clock_ticks_active()) continue;
    active_clock_set_.push_back(p);
    // Bit k of the mask asks for phase k: a mask of 0x0A puts the peripheral in the lists of
    // phases 1 and 3.
    for (int k = 0; k < 4; ++k)
      if (p->ClockTickPhases() & (1u << k)) active_clock_by_phase_[k].push_back(p);
  }
  for (CPicPeripheral* p : instruction_set_)
    if (p->instruction_ticks_active()) active_instruction_set_.push_back(p);
  // Phases 0 to 2 have nothing to do without clock ticks and callbacks.
  const bool phases_idle = active_clock_set_.empty() && clock_callbacks_.empty();
  // Only the kPhasesBusy bits are replaced; the others, such as the kPinsQueued that the pins
  // raise, must survive or queued work would be forgotten.
  work_.cycle_work = static_cast<uint8_t>((work_.cycle_work & ~kPhasesBusy) | (phases_idle ? 0 : kPhasesBusy));
  work_.instruction_ticks = active_instruction_set_.empty() ? 0 : 1;
}


}  // namespace sim
}  // namespace tarvix
