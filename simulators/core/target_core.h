// The simulated device as the instruction executor sees it: register map,
// program memory, program counter, return stack, peripherals, pins, and the
// clock-phase stepping shared by the cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "arc_stream.h"
#include "bus.h"
#include "pin.h"
#include "register.h"
#include "thread_lock.h"

// SIM_ALWAYS_INLINE (register.h): for the few calls the simulation loop
// must not pay for.

namespace tarvix {
namespace sim {

class CTargetCore;

using ClockCallbackFn = void (*)(int user, int clock);
struct ClockCallback {
  ClockCallbackFn fn = nullptr;
  int user = 0;
  bool operator==(const ClockCallback& o) const { return fn == o.fn && user == o.user; }
};

// Program memory: one 16-bit word per slot, a flag telling whether the word
// exists on the device, and a fetch count per word. A word that does not
// exist holds 0xFFFF, so the fetch reads any slot without asking; its
// count is kept but reads as 0. Counts are 64 bits wide and read
// saturated at 32, so the fetch needs no test for the limit.
//
// Each slot also holds its word decoded by the family's decoder: the fetch
// hands the core the word with its operation, so an instruction is decoded
// when it is stored, not each time it is fetched. Every change of a word
// goes through set_word or EraseAll, which decode it again, so the next
// fetch of a slot always sees its present word.
class ProgramMemory {
 public:
  // The operation of a word, a small number the family's execution
  // dispatches on.
  using Decoder = uint8_t (*)(uint16_t word);

  // `reach`: the slots a fetch may index (FetchInside), when the family's
  // PC reaches past the words the device can have. The slots from `words`
  // on hold 0xFFFF like a word the device lacks, so that the fetch needs
  // no test of the PC against the memory's end; their counts are kept but
  // never read.
  // The counts and the decoded words share one block, the words after
  // the counts: a fetch that knows the number of slots (FetchInsideOf)
  // reaches both from one base.
  // The block comes zeroed from the system, so only the words are filled:
  // a PIC18's reach is megabytes, and writing all of it would be most of
  // the time a short run takes.
  // `decoder`: the family's, given here so that the slots are filled with
  // their decoded blank word at once rather than decoded again after.
  explicit ProgramMemory(uint32_t words, uint32_t reach = 0, Decoder decoder = nullptr)
      : slots_(std::max(words, reach)),
        block_(ZeroedBlock::Allocate(static_cast<size_t>(slots_) * (sizeof(uint64_t) + sizeof(uint32_t)))),
        count_(reinterpret_cast<uint64_t*>(block_.get())),
        code_(reinterpret_cast<uint32_t*>(block_.get() + static_cast<size_t>(slots_) * sizeof(uint64_t))),
        valid_(words, 0),
        size_(words),
        decoder_(decoder) {
    std::fill(code_, code_ + slots_, Encode(0xFFFF));
  }
  // The counts and decoded words kept by the owner instead, slots() of
  // each, the words right after the counts as in the memory's own block: a
  // family that holds them at a fixed place in its core fetches without
  // first loading where they are. The owner calls ClearSlots once the
  // storage is there.
  struct Storage {
    uint64_t* counts;
    uint32_t* code;
  };
  ProgramMemory(uint32_t words, uint32_t reach, Storage storage, Decoder decoder = nullptr)
      : slots_(std::max(words, reach)),
        count_(storage.counts),
        code_(storage.code),
        valid_(words, 0),
        size_(words),
        decoder_(decoder) {}
  void ClearSlots() {
    std::fill(count_, count_ + slots_, 0);
    std::fill(code_, code_ + slots_, Encode(0xFFFF));
  }
  uint32_t size() const { return size_; }
  // The slots a fetch may index: the words or the reach.
  uint32_t slots() const { return slots_; }
  void set_decoder(Decoder decoder) {
    decoder_ = decoder;
    // Mostly long runs of one word (0xFFFF): each run is decoded once.
    uint32_t last = 0, encoded = Encode(0);
    for (uint32_t* c = code_; c != code_ + slots_; ++c) {
      const uint32_t w = static_cast<uint16_t>(*c);
      if (w != last) {
        last = w;
        encoded = Encode(static_cast<uint16_t>(w));
      }
      *c = encoded;
    }
  }
  uint8_t Decode(uint16_t word) const { return decoder_ ? decoder_(word) : 0; }
  // The slots past size() never change, and their counts are never read.
  void EraseAll() {
    std::fill(code_, code_ + size_, Encode(0xFFFF));
    std::fill(valid_.begin(), valid_.end(), 0);
    ClearCounts();
  }
  void ClearCounts() { std::fill(count_, count_ + size_, 0); }
  void MarkValid(uint32_t index) {
    if (index < size()) valid_[index] = 1;
  }
  bool valid(uint32_t index) const { return index < size() && valid_[index]; }
  uint16_t word(uint32_t index) const { return valid(index) ? static_cast<uint16_t>(code_[index]) : 0xFFFF; }
  // word() for an index the caller knows is below size(): a slot the
  // device lacks holds 0xFFFF (the fetch relies on it too), so its stored
  // word needs no look at the flag.
  uint16_t WordInside(uint32_t index) const { return static_cast<uint16_t>(code_[index]); }
  void set_word(uint32_t index, uint16_t w) {
    if (valid(index)) code_[index] = Encode(w);
  }
  uint32_t count(uint32_t index) const {
    return valid(index) ? static_cast<uint32_t>(std::min<uint64_t>(count_[index], 0xFFFFFFFFu)) : 0;
  }
  // The fetch: the word (0xFFFF where none exists) in the low 16 bits, its
  // operation above them; counted.
  uint32_t Fetch(uint32_t index) {
    if (index >= size_) return Encode(0xFFFF);
    ++count_[index];
    return code_[index];
  }
  // Fetch() for an index the caller knows is below size() or the reach.
  uint32_t FetchInside(uint32_t index) {
    ++count_[index];
    return code_[index];
  }
  // FetchInside for a family whose memory has kSlots slots (slots()): the
  // words are found at a fixed distance from the counts.
  template <uint32_t kSlots>
  SIM_ALWAYS_INLINE uint32_t FetchInsideOf(uint32_t index) {
    uint64_t* const counts = count_;
    ++counts[index];
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const unsigned char*>(counts) +
                                             static_cast<size_t>(kSlots) * sizeof(uint64_t))[index];
  }
  // The fetched entry's parts.
  static uint16_t WordOf(uint32_t entry) { return static_cast<uint16_t>(entry); }
  // As wide as a host register: the dispatch on it needs no widening.
  static uint32_t OperationOf(uint32_t entry) { return entry >> 16; }
  uint32_t Encode(uint16_t w) const { return w | (static_cast<uint32_t>(Decode(w)) << 16); }
  void Count(uint32_t index) {
    if (index < size()) ++count_[index];
  }

 private:
  // Zero-filled memory straight from the system: untouched pages cost
  // nothing, and large blocks are offered huge pages.
  struct ZeroedBlock {
    struct Release {
      size_t size;
      void operator()(unsigned char* p) const;
    };
    using Pointer = std::unique_ptr<unsigned char[], Release>;
    static Pointer Allocate(size_t size);
  };
  uint32_t slots_;
  ZeroedBlock::Pointer block_;
  uint64_t* count_;
  uint32_t* code_;  // word | operation << 16
  std::vector<uint8_t> valid_;
  uint32_t size_;
  Decoder decoder_ = nullptr;
};

class CTargetPcStack : public CXArchive {
 public:
  void Init(int depth) {
    entries_.assign(depth > 0 ? depth : 0, 0);
    depth_ = static_cast<int32_t>(entries_.size());
    sp_ = 0;
  }
  int depth() const { return depth_; }
  int sp() const { return sp_; }
  void set_sp(int sp) { sp_ = sp; }
  int32_t entry(int level) const {
    return level >= 0 && level < depth() ? entries_[level] : 0;
  }
  void set_entry(int level, int32_t v) {
    if (level >= 0 && level < depth()) entries_[level] = v;
  }
  // A full stack wraps to entry 0 and flags the overflow; an empty one takes
  // the last entry and flags the underflow. A stack of depth 0 stores nothing.
  void Push(int32_t value) {
    if (sp_ >= depth()) {
      sp_ = 0;
      FlagOverflow();
    }
    if (depth() == 0) return;
    entries_[sp_++] = value;
  }
  int32_t Pop() {
    if (sp_ <= 0) {
      sp_ = depth();
      FlagUnderflow();
    }
    if (depth() == 0) return 0;
    return entries_[--sp_];
  }
  void archive(CArcStream& stream) override {
    stream.tag("Stack:");
    stream.value(sp_);
    for (int32_t& e : entries_) stream.value(e);
  }

  // The flags as the cores raise them: they also set the byte given, so
  // that the cycle that raised one does not count as calm (the run looks at
  // the flags after each instruction that ends such a cycle).
  void FlagOverflow() {
    overflow = true;
    if (note_) *note_ = 1;
  }
  void FlagUnderflow() {
    underflow = true;
    if (note_) *note_ = 1;
  }
  void set_note_flag(uint8_t* flag) { note_ = flag; }

  bool underflow = false;
  bool overflow = false;

 private:
  std::vector<int32_t> entries_;
  int32_t depth_ = 0;  // entries_.size(), which Push and Pop ask each time
  int32_t sp_ = 0;
  uint8_t* note_ = nullptr;
};

class CPicPeripheral;

// The due clocks of the peripherals as the core keeps them: `next` is at
// or below the earliest of them, `first` the peripheral that lowered it
// last (or null) and `rest` at or below the due clocks of all the others.
// While `rest` is later than the clock, only `first` can be due, and a
// catch-up asks it alone, without a look at the others.
struct DueClocks {
  int32_t next = 0x7FFFFFFF;
  int32_t rest = 0x7FFFFFFF;
  CPicPeripheral* first = nullptr;
};

// Base of the simulated on-chip peripherals. A peripheral never runs by
// itself: it hooks registers, pins and buses when it binds, and the core
// calls it at the points below. Every operation that touches registers does
// nothing while the peripheral is not bound.
class CPicPeripheral : public CXArchive {
 public:
  explicit CPicPeripheral(const std::string& name) : name_(name) {}
  ~CPicPeripheral() override = default;
  const std::string& name() const { return name_; }

  // False when a register, bit or pin it requires is missing.
  virtual bool Bind(CTargetCore& core) = 0;
  virtual void Unbind() = 0;
  virtual void PowerOnReset() = 0;
  virtual void Reset() = 0;
  // A third reset-like operation; the core never calls it.
  virtual void ClearReset() {}
  virtual void InstructionTick(uint8_t clocks) { (void)clocks; }
  virtual bool WantsInstructionTicks() const { return false; }
  virtual void ClockTick(int32_t counter) { (void)counter; }
  virtual bool WantsClockTicks() const { return false; }
  // Bit k set: ClockTick(counter) can do something when counter % 4 == k.
  // The core calls it only then; at the other phases it would do nothing.
  virtual uint8_t ClockTickPhases() const { return 0x0F; }

  // Whether ClockTick and InstructionTick have anything to do at present. A
  // peripheral clears them while it is switched off (or its tick is empty),
  // and the core then skips it: a peripheral that is off costs nothing. Its
  // registers' hooks set them again when the program switches it on.
  bool clock_ticks_active() const { return clock_active_ != 0; }
  bool instruction_ticks_active() const { return instruction_active_ != 0; }
  // The core's flag that its lists of ticking peripherals need rebuilding.
  void set_ticks_changed_flag(bool* flag) { ticks_changed_ = flag; }
  // The core's due clocks of its peripherals, which a due clock set earlier
  // than them lowers at once. One set later leaves them early: the core
  // then finds nothing due at that clock and looks again.
  void set_due_clocks(DueClocks* due) { due_clocks_ = due; }
  // The core's list of the peripherals that have had a due clock, in the
  // order of its peripherals (`order` is this one's place there): only
  // they can be due, so catching up at a due clock asks only them. A
  // peripheral joins when it first sets a due clock.
  void set_due_list(std::vector<CPicPeripheral*>* list, size_t order) {
    due_list_ = list;
    order_ = order;
    in_due_list_ = false;
    if (due_ != kNeverDue) JoinDueList();
  }

  // A peripheral that is on may, instead of ticking, keep its state as of
  // an earlier clock and bring it up to date when asked: by its own register
  // hooks before any access, by the core before the clock restarts or the
  // state is archived, and by the core at due_clock(), the clock at which
  // it next changes something a program or host can see (an overflow flag,
  // say). The core calls CatchUp at that clock's phase, before anything
  // that could look, so nothing can tell the difference from ticking.
  virtual void CatchUp() {}
  // Observers, watches or host callbacks were added to or removed from
  // registers (the core caught every peripheral up first): a peripheral
  // that defers its register stores while nobody observes them looks again.
  virtual void ObserversChanged() {}
  int32_t due_clock() const { return due_; }
  static const int32_t kNeverDue = 0x7FFFFFFF;

 protected:
  void set_clock_ticks_active(bool on) { SetActive(&clock_active_, on); }
  void set_instruction_ticks_active(bool on) { SetActive(&instruction_active_, on); }
  SIM_ALWAYS_INLINE void set_due_clock(int32_t clock) {
    if (due_ == clock) return;
    due_ = clock;
    if (!in_due_list_ && due_list_) JoinDueList();
    if (due_clocks_) {
      if (this != due_clocks_->first && clock < due_clocks_->rest) due_clocks_->rest = clock;
      if (clock < due_clocks_->next) due_clocks_->next = clock;
    } else if (ticks_changed_) {
      *ticks_changed_ = true;
    }
  }

 private:
  void SetActive(uint8_t* field, bool on) {
    if (*field == (on ? 1 : 0)) return;
    *field = on ? 1 : 0;
    if (ticks_changed_) *ticks_changed_ = true;
  }

  void JoinDueList() {
    in_due_list_ = true;
    auto at = due_list_->begin();
    while (at != due_list_->end() && (*at)->order_ < order_) ++at;
    due_list_->insert(at, this);
  }

  std::string name_;
  uint8_t clock_active_ = 1;
  uint8_t instruction_active_ = 1;
  bool in_due_list_ = false;
  bool* ticks_changed_ = nullptr;
  DueClocks* due_clocks_ = nullptr;
  std::vector<CPicPeripheral*>* due_list_ = nullptr;
  size_t order_ = 0;
  int32_t due_ = kNeverDue;
};

// Hook functions that call a member of the peripheral given as context.
template <class T, void (T::*M)(uint8_t)>
void WriteThunk(void* context, int, uint8_t* value) {
  (static_cast<T*>(context)->*M)(*value);
}
template <class T, uint8_t (T::*M)(uint8_t)>
uint8_t ReadThunk(void* context, int, uint8_t* flag) {
  return (static_cast<T*>(context)->*M)(*flag);
}
template <class T, void (T::*M)(int32_t)>
void BusThunk(void* context, int, int32_t* value) {
  (static_cast<T*>(context)->*M)(*value);
}
template <class T, void (T::*M)()>
void PinThunk(void* context, int, void*) {
  (static_cast<T*>(context)->*M)();
}

// What ends a run of instructions before its length: the prefetched word
// is the breakpoint mark, the return stack over- or underflowed, or the
// loop's attention flag is set. That flag is set whenever a command is
// posted (a host callback may post one), a watch is hit, a stop is
// requested, the loop is to end or another thread waits for the simulator
// lock, so one load stands for all of them. The simulation loop owns the
// flags; the core only reads them.
// Whoever sets the flag then stores kAttentionLimit into `limit`, the
// word the calm loop compares its clock with before each cycle (it keeps
// its own limit there): the calm loop thus sees the flag at the limit
// test it makes anyway, and makes no test of its own after each
// instruction. A run whose flag nobody sets during the run may leave
// `limit` null; the core then uses a word of its own.
// A fetched word with its operation as the program memory decoded it; word
// -1 is a flushed cycle.
struct FetchedWord {
  int32_t word;
  uint32_t op;
};

// `host_calls`, where the run has one, counts the host's calls into the
// simulator (every call that may look at or change it counts before it
// waits for the lock): a count the same after the instruction callbacks as
// before them says that the callbacks changed nothing of the simulator.
struct RunLimits {
  int32_t breakpoint_mark = -1;
  const std::atomic<bool>* attention = nullptr;
  std::atomic<int32_t>* limit = nullptr;
  const std::atomic<uint32_t>* host_calls = nullptr;
};
// Below every clock: the calm loop's next limit test fails.
constexpr int32_t kAttentionLimit = INT32_MIN;

class CTargetCore : public CXArchive {
 public:
  // Program memory words and register slots of the family.
  // `decoder`: the family's decoder of program words (ProgramMemory).
  CTargetCore(uint32_t program_words, uint32_t register_slots, uint32_t program_reach = 0,
              ProgramMemory::Decoder decoder = nullptr);
  // With the program memory's slots kept by the family (ProgramMemory).
  CTargetCore(uint32_t program_words, uint32_t register_slots, ProgramMemory::Storage program_storage,
              ProgramMemory::Decoder decoder = nullptr);
  ~CTargetCore() override;

  // ---- family-specific behaviour ----
  // One oscillator clock; 3 while the instruction is incomplete, else its
  // completion code. The Q1 fetch, the Q4 execution and the end of the
  // instruction cycle are the family's; the ticks, pins, callbacks and
  // changed-register passes around them are the same for every core.
  int RunClockPhase();
  // The clock phases up to the end of the present instruction cycle; the
  // completion code of its last phase. The cores run it through
  // RunCycleWith with their own fetch, execution and end of cycle.
  virtual int RunInstructionCycle();
  // Whole instructions, at most `count`, until one of the limits holds
  // after an instruction; the number run. A host call therefore still
  // waits for at most the instruction being executed. The cores run their
  // cycles inline here; this one calls RunInstructionCycle.
  virtual int RunInstructions(int count, const RunLimits& limits) {
    const bool calm = false;
    return RunInstructionsWith(count, limits, calm, [this] { return RunInstructionCycle(); });
  }
  virtual void ResetCore() = 0;
  virtual void PowerOnResetCore() = 0;
  // Binds W, PC, FSRs, the interrupt controller and the peripherals after the
  // device has been built.
  virtual void SetUpCore() = 0;
  // Program memory as the host addresses it (byte addresses on PIC18, word
  // addresses on the 14-bit cores).
  virtual uint16_t GetProgMem(uint32_t address) const = 0;
  virtual void SetProgMem(uint32_t address, uint16_t word) = 0;
  virtual uint32_t GetProgMemAccessCount(uint32_t address) const = 0;
  virtual void MarkProgramRange(uint32_t first, uint32_t last) = 0;
  // Address of the instruction that executes next.
  virtual uint32_t pc() const = 0;
  virtual void SetPc(uint32_t pc) = 0;
  virtual int32_t prefetched() const = 0;
  virtual void set_prefetched(int32_t word) = 0;
  // Return address when the prefetched instruction is a call, else -1.
  virtual int64_t CallReturnAddress() const = 0;
  virtual uint8_t StackPointer() const { return static_cast<uint8_t>(stack_.sp()); }
  virtual int32_t GetStack(int level) const { return stack_.entry(level); }
  virtual void SetStack(int level, int32_t value) { stack_.set_entry(level, value); }
  virtual CRegister* wreg() const = 0;
  virtual uint16_t breakpoint_mark() const { return 0x00FE; }
  // The port peripheral of a port group's letter; none for a letter the
  // family does not have (its pins are not created either).
  virtual std::unique_ptr<CPicPeripheral> CreatePort(const std::string& letter) = 0;
  // Timer1 of the enhanced 14-bit core counts without a T1CKI pin.
  virtual bool RequiresTimer1Pin() const { return true; }

  // ---- shared state ----
  CRegisterMap& map() { return map_; }
  ProgramMemory& program() { return program_; }
  CTargetPcStack& stack() { return stack_; }
  ChangedList* changed() { return &changed_; }
  std::vector<std::unique_ptr<CPicPeripheral>>& peripherals() { return peripherals_; }
  CPinArray& pins() { return pins_; }
  CBusList& buses() { return buses_; }
  // Connections the host made and has not released (their pins own them).
  std::vector<CConnection*>& connections() { return connections_; }
  // Whoever takes the list may change it: the cycle looks again whether it
  // has clock callbacks to call.
  std::vector<ClockCallback>& clock_callbacks() {
    work_.ticks_changed = true;
    return clock_callbacks_;
  }
  std::vector<ClockCallback>& instruction_callbacks() {
    work_.host = 1;
    return instruction_callbacks_;
  }
  int32_t clock() const { return clock_; }
  const int32_t* clock_counter() const { return &clock_; }
  // The clock of the last instruction tick: instruction ticks have been
  // given through it.
  const int32_t* cycle_end_counter() const { return &clock_at_cycle_end_; }
  // Brings every peripheral that keeps its state as of an earlier clock up
  // to date (before the clock restarts, before the state is archived).
  void CatchUpPeripherals();
  // Around a change to the observers of registers: before it, every
  // peripheral is brought up to date; after it, each looks again whether
  // it may defer its work.
  void BeforeObserversChange() { CatchUpPeripherals(); }
  // Registers whose stored byte a core keeps up to date only while they are
  // observed (their reads answer from the core's state) are caught up, and
  // the core looks again which are observed.
  void SyncShownRegisters();
  void AfterObserversChange();
  // prefetched() without the call, for the simulation loop.
  int32_t prefetched_word() const { return prefetched_; }
  bool device_loaded() const { return device_loaded_; }
  void set_device_loaded(bool loaded) { device_loaded_ = loaded; }

  void set_access_bank_boundary(uint32_t b) { access_bank_boundary_ = b; }

  // The words of the pipeline set from outside the fetch (the host, a
  // breakpoint put back, a restored state) take their operation with them.
  void SetPrefetched(int32_t word) {
    prefetched_ = word;
    prefetched_op_ = program_.Decode(static_cast<uint16_t>(word));
  }

  CPicPeripheral* FindPeripheral(const std::string& name) const;

 protected:
  // The word fetched at Q1 (-1: a flushed cycle), executed at Q4.
  virtual int32_t FetchWord() = 0;
  virtual void ExecuteInstruction(int32_t word) = 0;
  // After the instruction ticks: the family's interrupt and indirect-address
  // work; returns 3 while the instruction is incomplete, else its code.
  virtual int FinishInstructionCycle(uint8_t clocks) = 0;
  // The sections every core's archive begins with.
  void ArchiveClockAndRegisters(CArcStream& stream);

  // PCL shows the low byte of the PC. The program and the host read it
  // through its read hook, which answers from the PC, so the byte stored in
  // the register is kept up to date only while somebody observes it (the
  // store tells them) and before an archive or a change of observers.
  SIM_ALWAYS_INLINE void ShowPcl() { ShowPcl(pc_); }
  // ShowPcl for a PC held outside pc_ (a store runs no hook).
  SIM_ALWAYS_INLINE void ShowPcl(uint32_t pc) {
    if (shown_pcl_) shown_pcl_->Store(static_cast<uint8_t>(pc));
  }
  // ShowPcl for an execution on a state of kind S (MemberState, HeldState).
  // The calm loop is entered only while nobody observes PCL, and only the
  // host changes who does (it holds the simulator lock for it, which the
  // loop holds throughout): there is nothing to show there.
  template <class S>
  SIM_ALWAYS_INLINE void ShowPclOn(uint32_t pc) {
    if (S::kMayShowPcl) ShowPcl(pc);
  }

  // The loop of RunInstructions; `cycle` runs one instruction cycle inline.
  // `calm` is the cycles' (RunCycleWith): a stack flag raised in a cycle
  // leaves it clear, so after a calm cycle the flags need no look.
  template <class Cycle>
  SIM_ALWAYS_INLINE int RunInstructionsWith(int count, const RunLimits& limits, const bool& calm, Cycle cycle) {
    const int32_t mark = limits.breakpoint_mark;
    const std::atomic<bool>* attention = limits.attention;
    int n = 0;
    while (n < count) {
      while (cycle() == 3) {
      }
      ++n;
      if (prefetched_ == mark || attention->load(std::memory_order_relaxed) ||
          (!calm && (static_cast<int>(stack_.overflow) | static_cast<int>(stack_.underflow)) != 0))
        break;
    }
    return n;
  }

  // The execution's view of the PC, the prefetched word with its operation
  // and the completion code. The usual cycles execute on the core's members
  // themselves; Out and In, which a register hook is wrapped in, and
  // OutAll and InAll, which a reset is, have nothing to do there.
  struct MemberState {
    uint32_t& pc;
    int32_t& prefetched;
    uint8_t& prefetched_op;
    int32_t& completion;
    static constexpr bool kMayShowPcl = true;
    static constexpr bool kPlainCore = false;  // HeldStateAs
    SIM_ALWAYS_INLINE void Out() {}
    SIM_ALWAYS_INLINE void In() {}
    SIM_ALWAYS_INLINE void OutAll() {}
    SIM_ALWAYS_INLINE void InAll() {}
  };
  SIM_ALWAYS_INLINE MemberState Members() { return MemberState{pc_, prefetched_, prefetched_op_, completion_}; }
  // The calm loop executes on copies of them, and of the clock, in host
  // registers. They go back to the core only where something other than
  // the execution can look at them or change them: around a register hook
  // (Out before it, In after), a reset (OutAll, InAll) and when the loop
  // leaves. A hook sees and may change the PC, the pipeline and the clocks;
  // the instruction of the cycle and its completion code are read only by
  // the end of the cycle, the clock phases and the state archive, none of
  // which a hook runs. The clock of the last cycle end is not held: the
  // loop starts at a cycle end, and each of its cycles ends four clocks
  // after the one before, so during an execution it is the clock less 4.
  // Only a reset moves it otherwise, and the loop then leaves at the end of
  // the cycle with the core's value.
  struct HeldState {
    CTargetCore* core;
    uint32_t pc;
    int32_t prefetched;
    uint32_t prefetched_op;
    int32_t completion;
    int32_t clock;
    int32_t instr;
    // The loop runs its cycles while their execution comes before the
    // clock in `limit` (RunLimits): the earlier of the peripherals' next
    // due clock (which only a hook can move, so In takes it again) and the
    // core's calm_cap_, or kAttentionLimit once the attention flag is set.
    std::atomic<int32_t>* limit;
    const std::atomic<bool>* attention;
    bool reset = false;  // the core's clocks were restarted in this cycle
    static constexpr bool kMayShowPcl = false;  // ShowPclOn
    static constexpr bool kPlainCore = false;   // HeldStateAs
    // The barriers keep the stores apart: merged into vector stores, they
    // would have the values packed at every instruction, hook or none.
    SIM_ALWAYS_INLINE void Out() { OutClocks(clock - 4); }
    SIM_ALWAYS_INLINE void In() {
      pc = core->pc_;
      prefetched = core->prefetched_;
      prefetched_op = core->prefetched_op_;
      clock = core->clock_;
      SetLimit(std::min(core->dues_.next, core->calm_cap_));
    }
    // The store comes before the look at the flag (both sequentially
    // consistent), and a thread that sets the flag stores kAttentionLimit
    // after: either the look sees the flag or that store comes last.
    SIM_ALWAYS_INLINE void SetLimit(int32_t clock_limit) {
      limit->store(clock_limit);
      if (attention->load()) limit->store(kAttentionLimit);
    }
    // `cycle_end`: the clock of the last cycle end.
    SIM_ALWAYS_INLINE void OutClocks(int32_t cycle_end) {
      core->pc_ = pc;
      __asm__ volatile("" ::: "memory");
      core->prefetched_ = prefetched;
      __asm__ volatile("" ::: "memory");
      core->prefetched_op_ = static_cast<uint8_t>(prefetched_op);
      __asm__ volatile("" ::: "memory");
      core->clock_ = clock;
      __asm__ volatile("" ::: "memory");
      if (!reset) core->clock_at_cycle_end_ = cycle_end;
      __asm__ volatile("" ::: "memory");
    }
    // All of them, during an execution or (between) after a cycle's end.
    SIM_ALWAYS_INLINE void OutAll(bool between = false) {
      OutClocks(between ? clock : clock - 4);
      core->completion_ = completion;
      __asm__ volatile("" ::: "memory");
      core->instr_ = instr;
      __asm__ volatile("" ::: "memory");
    }
    // After a reset in the execution.
    SIM_ALWAYS_INLINE void InAll() {
      In();
      completion = core->completion_;
      instr = core->instr_;
      reset = true;
      // The end of this cycle runs the usual way.
      core->work_.host = 1;
    }
  };
  // HeldState for a family whose fetch indexes its program memory by the
  // PC itself (its `advance` gives a uintptr_t): the PC is held as wide as
  // a host register, so that the index needs no widening at each fetch.
  // HeldState's own PC is brought up to date from it where the state goes
  // to the core.
  struct WideHeldState : HeldState {
    uintptr_t pc = 0;  // set from HeldState's as the loop starts
    SIM_ALWAYS_INLINE void Out() { OutClocks(clock - 4); }
    SIM_ALWAYS_INLINE void In() {
      HeldState::In();
      pc = core->pc_;
    }
    SIM_ALWAYS_INLINE void OutClocks(int32_t cycle_end) {
      HeldState::pc = static_cast<uint32_t>(pc);
      HeldState::OutClocks(cycle_end);
    }
    SIM_ALWAYS_INLINE void OutAll(bool between = false) {
      HeldState::pc = static_cast<uint32_t>(pc);
      HeldState::OutAll(between);
    }
    SIM_ALWAYS_INLINE void InAll() {
      HeldState::InAll();
      pc = core->pc_;
    }
  };
  // HeldState for a calm loop entered while the family's core registers
  // (those the family's `plain` names, RunWholeInstructions) are all there
  // and plain: no hook, nobody to tell. Only the host changes who observes
  // a register, holding the simulator lock, which the loop holds
  // throughout; so they stay plain to the loop's end, and the execution
  // takes and stores their bytes without asking.
  template <bool kPlain, class Held = HeldState>
  struct HeldStateAs : Held {
    static constexpr bool kPlainCore = kPlain;
  };
  // The `plain` of a family whose core registers are never taken as plain.
  struct NeverPlain {
    bool operator()() const { return false; }
  };
  // The `enter` of a family whose settle never enters an interrupt.
  struct NoEnter {
    void operator()(CTargetCore*) const {}
  };

  // How RunCalmInstructions left: the last instruction ended on a limit;
  // the attention flag is set (or the cap reached) before the next cycle;
  // the flushed cycle after a jump or skip has the attention flag set (or
  // the cap reached); an instruction whose cycles the loop could not keep
  // calm ran to its end the usual way, and the loop could not go on after
  // it (completed_calm_ tells how its last cycle ended). The core's members
  // are up to date in each case. With instruction callbacks only: the
  // callbacks of the first cycle of a jump or skip left the loop nothing
  // it could go on with (kMidway), the rest of the instruction to run the
  // usual way.
  enum class CalmExit { kStop, kDue, kFlushed, kCompleted, kMidway };

 public:
  // What the family's `settle` did (RunWholeInstructions).
  enum Settled : int { kNotSettled = 0, kSettled = 1, kSettledWithWork = 2, kSettledEnters = 3 };

 protected:
  // The calm loop's call of `settle`, out of its way: inline, its work
  // would take host registers from the loop.
  template <class Settle>
  __attribute__((noinline)) int SettleApart(Settle settle) {
    return settle(this);
  }
  // The entry after a settle that found a request (kSettledEnters), asked
  // as `enter(core, pc, clock)` with the loop's held PC and clock, out of
  // the loop's way: true when the cycles it forces are left to the loop.
  template <class Enter>
  __attribute__((noinline)) bool EnterAtApart(Enter enter, uint32_t pc, int32_t clock) {
    return enter(this, pc, clock);
  }
  // A peripheral due at the execution of a calm cycle, brought up to date
  // there as the usual cycle does (after the fetch, before the execution);
  // out of the loop's way. The held state goes to the core around it (Out,
  // In), as around a hook, and a catch-up moves the limit.
  __attribute__((noinline, cold)) void CatchUpDueApart() { CatchUpDue(); }
  template <class S>
  SIM_ALWAYS_INLINE void CatchUpDueHeld(S& s) {
    s.Out();
    CatchUpDueApart();
    s.In();
  }
  // The rest of an instruction whose cycle the calm loop could not end
  // calm, the usual way, from the end of that cycle (`end_done`: the
  // family's settle did that end already and left work for the next) to
  // the instruction's end; out of the loop's way. True when the calm loop
  // may take it up again after it: the state is one it could be entered
  // in (RunWholeInstructions).
  template <class Fetch, class Execute, class Finish, class Quiet, class Steady>
  __attribute__((noinline)) bool CompleteApart(bool end_done, Fetch fetch, Execute execute, Finish finish,
                                                     Quiet quiet, Steady steady) {
    bool calm = false;
    int result = end_done ? quiet() : EndCycle(finish, quiet, calm);
    while (result == 3) result = RunCycleWith<true>(fetch, execute, finish, quiet, calm);
    completed_calm_ = calm;
    return CalmAgain(steady);
  }
  // CompleteApart for the calm loop's state `s`, taken again after it
  // when the loop goes on (false: it cannot, and the core has the state).
  // A reset in the instruction restarted the clocks the core has now.
  template <class S, class Fetch, class Execute, class Finish, class Quiet, class Steady>
  SIM_ALWAYS_INLINE bool CompleteHeld(S& s, bool end_done, Fetch fetch, Execute execute, Finish finish, Quiet quiet,
                                      Steady steady) {
    return HeldApart(s, end_done,
                     [&] { return CompleteApart(end_done, fetch, execute, finish, quiet, steady); });
  }
  // The held state `s` goes to the core around `apart` (one of the
  // *Apart runs), and is taken again when the loop may go on.
  template <class S, class Apart>
  SIM_ALWAYS_INLINE bool HeldApart(S& s, bool end_done, Apart apart) {
    s.OutAll(end_done);
    if (!apart()) return false;
    s.reset = false;
    s.completion = completion_;
    s.instr = instr_;
    s.In();
    return true;
  }
  // Whether the calm loop may take the run up again at the instruction's
  // end, the state being one it could be entered in (RunWholeInstructions).
  // Work of the family's own left for the next cycle's end is found there
  // by the loop (its end asks for any work), and a cycle with nothing else
  // to do runs the same in the loop as the usual way.
  template <class Steady>
  SIM_ALWAYS_INLINE bool CalmAgain(Steady steady) {
    return (clock_ & 3) == 0 && NoWorkButFamily() && prefetched_ != -1 && shown_pcl_ == nullptr &&
           clock_at_cycle_end_ == clock_ && steady();
  }
  // The end of a cycle whose settle found an interrupt request
  // (kSettledEnters): `enter` is the rest of the family's finish, the
  // entry, and the rest of the end is FullEndCycle's. The cycles the entry
  // forces before the pipeline is full again fetch and count the clock
  // only, while none is due and the entry left no work; otherwise they run
  // the usual way. Returns as CompleteApart.
  template <class Enter, class Fetch, class Execute, class Finish, class Quiet, class Steady>
  __attribute__((noinline)) bool EnterApart(Enter enter, Fetch fetch, Execute execute, Finish finish, Quiet quiet,
                                            Steady steady) {
    enter(this);
    bool calm = false;
    int result;
    if (!AnyCycleWork()) {
      // What RunCycleWith and FlushedCycle do for a cycle that executes
      // nothing, ends calm and has no peripheral due.
      calm = true;
      while (prefetched_ == -1 && clock_ + 4 < dues_.next) {
        instr_ = fetch().word;
        clock_ += 4;
        clock_at_cycle_end_ = clock_;
      }
      result = quiet();
    } else {
      result = quiet();
      if (work_.cycle_work & kPinsQueued) pins_.SolveQueuedPins();
      if (!instruction_callbacks_.empty())
        CallInstructionCallbacks();
      else
        work_.host = (static_cast<int>(stack_.overflow) | static_cast<int>(stack_.underflow)) != 0 ? 1 : 0;
      if (!changed_.empty()) RunChangedRegisterPasses();
    }
    while (result == 3) result = RunCycleWith<true>(fetch, execute, finish, quiet, calm);
    completed_calm_ = calm;
    return CalmAgain(steady);
  }
  // Whether the instruction callbacks are all the work there is: none of
  // work_ but the host's byte set, callbacks there, no stack flag raised.
  // The calm loop then runs with the callbacks (kCallbacks), calling them
  // at each cycle's end as FullEndCycle would, the rest of that end having
  // nothing to do.
  SIM_ALWAYS_INLINE bool OnlyCallbackWork() const {
    uint8_t bytes[sizeof(CycleWork)] = {};
    bytes[offsetof(CycleWork, host)] = 0xFF;
    uint64_t host, all;
    memcpy(&host, bytes, sizeof host);
    memcpy(&all, &work_, sizeof all);
    return (all & ~host) == 0 && !instruction_callbacks_.empty() &&
           (static_cast<int>(stack_.overflow) | static_cast<int>(stack_.underflow)) == 0;
  }
  // The end of a calm cycle with the callbacks its only work: the held
  // state `s` goes to the core, the callbacks run (and the changed-register
  // passes they may call for), as the usual end of cycle has them. True
  // when the loop may go on, the state taken again: nothing but the
  // callbacks is left to do, the core registers are as plain as the loop
  // takes them (`plain`), and `full` (the cycle ends an instruction), the
  // pipeline is full. Otherwise the core keeps the state.
  // Callbacks that made no host call have changed nothing (the host
  // reaches the simulator through its calls alone): all that the loop
  // held and took as it was entered still stands, and it goes on at once.
  template <bool kPlainCore, class S, class Steady, class Plain>
  SIM_ALWAYS_INLINE bool CallbacksHeld(S& s, bool full, Steady steady, Plain plain) {
    s.OutAll(true);
    if (CallbacksWithoutHostCall()) return true;
    if (!CallbacksApart(full, steady, plain, std::integral_constant<bool, kPlainCore>())) return false;
    s.reset = false;
    s.completion = completion_;
    s.instr = instr_;
    // In, but the limit is stored only where it moved: a limit the loop
    // stored before still stands, and a thread that raises the attention
    // flag stores its own after it.
    s.pc = pc_;
    s.prefetched = prefetched_;
    s.prefetched_op = prefetched_op_;
    s.clock = clock_;
    const int32_t limit_now = std::min(dues_.next, calm_cap_);
    if (s.limit->load(std::memory_order_relaxed) != limit_now) s.SetLimit(limit_now);
    return true;
  }
  // The callbacks, called; true when no host call came during them.
  SIM_ALWAYS_INLINE bool CallbacksWithoutHostCall() {
    const std::atomic<uint32_t>* const host_calls = host_calls_;
    if (!host_calls) {
      CallInstructionCallbacks();
      return false;
    }
    const uint32_t before = host_calls->load(std::memory_order_relaxed);
    CallInstructionCallbacks();
    return host_calls->load(std::memory_order_relaxed) == before;
  }
  // The rest of the callbacks' end of cycle, after a host call in them.
  template <class Steady, class Plain, bool kPlainCore>
  __attribute__((noinline)) bool CallbacksApart(bool full, Steady steady, Plain plain,
                                                std::integral_constant<bool, kPlainCore>) {
    if (!changed_.empty()) RunChangedRegisterPasses();
    // Asked again whatever the loop: what the family takes as the loop is
    // entered (its plain registers, whether its saves have anybody to tell)
    // may have been changed by the callbacks, which are the host.
    const bool plain_now = plain();
    return OnlyCallbackWork() && (clock_ & 3) == 0 && clock_at_cycle_end_ == clock_ && shown_pcl_ == nullptr &&
           (!full || prefetched_ != -1) && (!kPlainCore || plain_now) && steady();
  }
  // EnterApart for the calm loop's state `s`, as CompleteHeld.
  template <class S, class Enter, class Fetch, class Execute, class Finish, class Quiet, class Steady>
  SIM_ALWAYS_INLINE bool EnterHeld(S& s, Enter enter, Fetch fetch, Execute execute, Finish finish, Quiet quiet,
                                   Steady steady) {
    return HeldApart(s, true, [&] { return EnterApart(enter, fetch, execute, finish, quiet, steady); });
  }
  // The calm loop, a function of its own: the host registers are then all
  // the loop's. It adds the instructions it completes to `n`.
  // `kMarkOp` is the operation the family decodes its breakpoint mark to
  // (and that word alone): `mark` is that word or -1, so only a prefetched
  // word of that operation can be it.
  // A cycle whose end has work is ended by `settle` (see
  // RunWholeInstructions) where it can: the loop then goes on. Where it
  // cannot, the rest of the instruction runs the usual way (CompleteHeld),
  // and the loop goes on after it when it is calm again, or leaves.
  // With a family's `enter` (not NoEnter), its settle may find an
  // interrupt request (kSettledEnters), which the loop enters through it
  // (EnterHeld), or, where the entry leaves it nothing else to do, by
  // running the forced cycles on its held state.
  // With kCallbacks, entered where the instruction callbacks are the only
  // work (OnlyCallbackWork), the loop calls them at each cycle's end
  // (CallbacksHeld) and leaves where they leave other work; a cycle with
  // work of its own runs to the instruction's end the usual way, callbacks
  // and all, without a settle. `plain` is the family's (RunWholeInstructions).
  template <uint32_t kMarkOp, bool kPlainCore, bool kCallbacks, class Advance, class FetchAt, class ExecuteHeld,
            class Settle, class Fetch, class Execute, class Finish, class Quiet, class Steady, class Enter,
            class Plain>
  __attribute__((noinline)) CalmExit RunCalmInstructions(int count, int& n, int32_t mark,
                                                         const std::atomic<bool>* attention,
                                                         std::atomic<int32_t>* limit, Advance advance,
                                                         FetchAt fetch_at, ExecuteHeld execute_held,
                                                         Settle settle, Fetch fetch, Execute execute,
                                                         Finish finish, Quiet quiet, Steady steady, Enter enter,
                                                         Plain plain) {
    constexpr bool kEnters = !kCallbacks && !std::is_same<Enter, NoEnter>::value;
    // At the cap the loop has run fewer than count - n instructions: the
    // last one it may run is that many cycles on.
    calm_cap_ = static_cast<int32_t>(
        std::min<int64_t>(static_cast<int64_t>(clock_) + 4 * static_cast<int64_t>(count - n), 0x7FFFFFFF));
    constexpr bool kWidePc = std::is_same<decltype(advance(pc_)), uintptr_t>::value;
    HeldStateAs<kPlainCore, typename std::conditional<kWidePc, WideHeldState, HeldState>::type> s{
        {this, pc_, prefetched_, prefetched_op_, completion_, clock_, instr_, limit, attention}};
    if constexpr (kWidePc) s.pc = pc_;
    s.SetLimit(std::min(dues_.next, calm_cap_));
    int done = 0;
    CalmExit exit;
    // The limit met is the attention flag's, the cap's or a peripheral's
    // due clock; only the last is dealt with in the loop.
    auto leaves_at = [this](int32_t clock, int32_t limit_met) SIM_ALWAYS_INLINE {
      return limit_met == kAttentionLimit || clock >= calm_cap_;
    };
    // Whether the cycle's end has work; with kCallbacks, work besides the
    // callbacks, or a reset in the execution (whose cycle ends the usual
    // way).
    auto cycle_work = [&]() SIM_ALWAYS_INLINE {
      if constexpr (kCallbacks) return !OnlyCallbackWork() || s.reset;
      return AnyCycleWork();
    };
    for (;;) {
      const int32_t at_execution = s.clock + 4;
      const int32_t limit_now = limit->load(std::memory_order_relaxed);
      FetchedWord fetched;
      // The fetch of the cycle at at_execution; it returns the word to
      // execute, never the flushed -1 (a word from the program memory).
      auto fetch_next = [&]() SIM_ALWAYS_INLINE {
        const FetchedWord word{s.prefetched, s.prefetched_op};
        if (word.word < 0) __builtin_unreachable();
        s.pc = advance(s.pc);
        const uint32_t entry = fetch_at(this, s.pc);
        s.prefetched = ProgramMemory::WordOf(entry);
        s.prefetched_op = ProgramMemory::OperationOf(entry);
        s.clock = at_execution;
        s.instr = word.word;
        return word;
      };
      if (__builtin_expect(at_execution >= limit_now, 0)) {
        if (leaves_at(at_execution, limit_now)) {
          exit = CalmExit::kDue;
          break;
        }
        fetched = fetch_next();
        CatchUpDueHeld(s);
      } else {
        fetched = fetch_next();
      }
      execute_held(this, fetched, s);
      // A cycle that leaves the pipeline full ends its instruction: only a
      // jump or skip (which empties it) leaves one to finish. Each of the
      // two ways tests the end of the cycle itself, so that neither tests
      // the pipeline again after settle. The family's settling looks at
      // registers and its own state only, none of which the loop holds.
      if (s.prefetched == -1) {
        if constexpr (kCallbacks) {
          if (cycle_work()) {
            if (!CompleteHeld(s, false, fetch, execute, finish, quiet, steady)) {
              exit = CalmExit::kCompleted;
              break;
            }
            goto completed;
          }
          if (!CallbacksHeld<kPlainCore>(s, false, steady, plain)) {
            exit = CalmExit::kMidway;
            break;
          }
        } else if (AnyCycleWork()) {
          // The flushed cycle after it is then the usual one too: its end
          // has the work left for it, or the end of this one had to be.
          const int settled = SettleApart(settle);
          if constexpr (kEnters) {
            if (settled == kSettledEnters) goto entering;
          }
          if (settled != kSettled) {
            if (!CompleteHeld(s, settled == kSettledWithWork, fetch, execute, finish, quiet, steady)) {
              exit = CalmExit::kCompleted;
              break;
            }
            goto completed;
          }
        }
        // The flushed cycle after a jump or skip: a fetch and the clock.
        const int32_t flushed_at = s.clock + 4;
        const int32_t flushed_limit = limit->load(std::memory_order_relaxed);
        const bool flushed_due = flushed_at >= flushed_limit;
        if (__builtin_expect(flushed_due, 0) && leaves_at(flushed_at, flushed_limit)) {
          // With callbacks the flushed cycle has them at its end: it runs
          // the usual way.
          exit = kCallbacks ? CalmExit::kMidway : CalmExit::kFlushed;
          if (kCallbacks) s.OutAll(true);
          break;
        }
        const uint32_t flushed = fetch_at(this, s.pc);
        s.prefetched = ProgramMemory::WordOf(flushed);
        s.prefetched_op = ProgramMemory::OperationOf(flushed);
        s.clock = flushed_at;
        s.instr = -1;
        if (__builtin_expect(flushed_due, 0)) {
          // The usual flushed cycle's catch-up, and the end it may give
          // work to. With the pipeline full again, work of the family's
          // own that the settle left is found at the next cycle's end, as
          // after any instruction (a family without `enter` leaves none).
          CatchUpDueHeld(s);
          if constexpr (kCallbacks) {
            if (cycle_work()) {
              if (!CompleteHeld(s, false, fetch, execute, finish, quiet, steady)) {
                exit = CalmExit::kCompleted;
                break;
              }
              goto completed;
            }
          } else if (AnyCycleWork()) {
            const int settled = SettleApart(settle);
            if constexpr (kEnters) {
              if (settled == kSettledEnters) goto entering;
            }
            if (kEnters ? settled == kNotSettled : settled != kSettled) {
              if (!CompleteHeld(s, !kEnters && settled == kSettledWithWork, fetch, execute, finish, quiet, steady)) {
                exit = CalmExit::kCompleted;
                break;
              }
              goto completed;
            }
          }
        }
        if constexpr (kCallbacks) {
          if (!CallbacksHeld<kPlainCore>(s, s.completion != 3, steady, plain)) {
            exit = s.completion == 3 ? CalmExit::kMidway : CalmExit::kCompleted;
            completed_calm_ = false;
            break;
          }
        }
        // What QuietFinish gives with the pipeline full again.
        if (s.completion == 3) continue;
      } else if constexpr (kCallbacks) {
        if (cycle_work()) {
          if (!CompleteHeld(s, false, fetch, execute, finish, quiet, steady)) {
            exit = CalmExit::kCompleted;
            break;
          }
        } else if (!CallbacksHeld<kPlainCore>(s, true, steady, plain)) {
          exit = CalmExit::kCompleted;
          completed_calm_ = false;
          break;
        }
      } else if (AnyCycleWork()) {
        // Work of the family's own left for the next cycle's end is found
        // there: the cycle after it is calm but for that work.
        const int settled = SettleApart(settle);
        if constexpr (kEnters) {
          if (settled == kSettledEnters) goto entering;
        }
        if (settled == kNotSettled && !CompleteHeld(s, false, fetch, execute, finish, quiet, steady)) {
          exit = CalmExit::kCompleted;
          break;
        }
      }
    completed:
      ++done;  // n + done stays below count, by the cap
      // The attention flag is seen at the limit test of the next cycle.
      if (s.prefetched_op == kMarkOp && s.prefetched == mark) {
        exit = CalmExit::kStop;
        break;
      }
      if constexpr (kEnters) {
        continue;
      }
    entering:
      __attribute__((unused));  // by a family without `enter`
      // The three ways a settle finds a request end here.
      if constexpr (kEnters) {
        if (EnterAtApart(enter, s.pc, s.clock)) {
          enter(this, s);
          goto completed;
        }
        if (!EnterHeld(s, enter, fetch, execute, finish, quiet, steady)) {
          exit = CalmExit::kCompleted;
          break;
        }
        goto completed;
      }
    }
    if (exit != CalmExit::kCompleted && exit != CalmExit::kMidway) s.OutAll(true);
    n += done;
    return exit;
  }

  // RunInstructionsWith for a core whose cycles run inline, with a loop of
  // its own (RunCalmInstructions) for the instructions whose every cycle is
  // calm. There the PC, the prefetched word and its operation, the
  // completion code and the clock are held in host registers (HeldState),
  // and the tests that only a cycle with work needs (the clock phase, the
  // return-stack flags, the shown PCL) are not made. The first cycle that
  // leaves work, or finds a peripheral due, is run the usual way, and so is
  // the rest of its instruction.
  // `advance(pc)` is the PC after a word is fetched, `fetch_at(core, pc)`
  // the fetch (counted) of the word at pc; `steady()` says that the family's
  // fetch has nothing more to do than those two (the calm loop is entered
  // only then); `fetch` is the family's whole fetch and `execute` its
  // execution on the members, for the usual cycles; `execute_held(core,
  // fetched, state)` the execution on a HeldState. The last two are given
  // the core rather than capture it, so that the calm loop knows it for
  // the same pointer as its own and keeps one copy in a host register.
  // `settle(core)`, asked by the calm loop (once) for a cycle whose end
  // has work, may do that end itself when the work is the family's alone
  // (a store to an interrupt input, a flag a peripheral raised): kNotSettled
  // when it did nothing (the end runs the usual way), kSettled when it did
  // and the cycle ended calm, kSettledWithWork when it did and left work
  // of the family's own (nothing else) for the next cycle's end, and
  // kSettledEnters when its tick found an interrupt request that the rest
  // of its end enters: `enter(core)` does that rest (the family's finish
  // after the tick), for a family that passes one. The calm loop first
  // asks `enter(core, pc, clock)`, with its held PC and clock at the
  // cycle's end, for the entry's own work: true when the cycles the entry
  // forces have nothing to do but fetch and count the clock (no work left,
  // none due in them), which `enter(core, state)` then runs on the held
  // state; false when the loop is to hand the run over, `enter(core)`
  // then doing the rest.
  // `kMarkWord` is the family's breakpoint mark and `kMarkOp` its
  // operation (RunCalmInstructions); with any other mark than that word or
  // -1 the calm loop is not entered. `plain()`, asked as the calm loop is
  // entered, says that the family's core registers are there and plain:
  // the loop then executes on a HeldStateAs<true>.
  template <int32_t kMarkWord, uint32_t kMarkOp, class Advance, class FetchAt, class Steady, class Fetch,
            class Execute, class ExecuteHeld, class Finish, class Quiet, class Settle, class Plain = NeverPlain,
            class Enter = NoEnter>
  SIM_ALWAYS_INLINE int RunWholeInstructions(int count, const RunLimits& limits, Advance advance, FetchAt fetch_at,
                                             Steady steady, Fetch fetch, Execute execute, ExecuteHeld execute_held,
                                             Finish finish, Quiet quiet, Settle settle, Plain plain = Plain(),
                                             Enter enter = Enter()) {
    const int32_t mark = limits.breakpoint_mark;
    const std::atomic<bool>* attention = limits.attention;
    std::atomic<int32_t>* limit = limits.limit ? limits.limit : &own_limit_;
    host_calls_ = limits.host_calls;
    int n = 0;
    bool calm = false;
    while (n < count) {
      int result;
      bool callbacks = false;
      if ((clock_ & 3) == 0 && (!AnyCycleWork() || (callbacks = OnlyCallbackWork())) && prefetched_ != -1 &&
          shown_pcl_ == nullptr && clock_at_cycle_end_ == clock_ && (mark == kMarkWord || mark == -1) && steady()) {
        CalmExit exit;
        auto calm_run = [&](auto plain_core, auto with_callbacks) {
          return RunCalmInstructions<kMarkOp, decltype(plain_core)::value, decltype(with_callbacks)::value>(
              count, n, mark, attention, limit, advance, fetch_at, execute_held, settle, fetch, execute, finish,
              quiet, steady, enter, plain);
        };
        using Yes = std::true_type;
        using No = std::false_type;
        if constexpr (!std::is_same<Plain, NeverPlain>::value) {
          if (plain())
            exit = callbacks ? calm_run(Yes(), Yes()) : calm_run(Yes(), No());
          else
            exit = callbacks ? calm_run(No(), Yes()) : calm_run(No(), No());
        } else {
          exit = callbacks ? calm_run(No(), Yes()) : calm_run(No(), No());
        }
        switch (exit) {
          case CalmExit::kStop:
            return n;
          case CalmExit::kDue:
            // The flag set during the last instruction ends the run after
            // it, as the test after each instruction would. Before the
            // first, the run makes its one instruction the usual way.
            if (n > 0 && attention->load(std::memory_order_relaxed)) return n;
            calm = true;  // the loop ran calm cycles only
            break;
          case CalmExit::kCompleted:
            calm = completed_calm_;
            goto instruction_completed;
          case CalmExit::kFlushed:
            calm = true;
            result = FlushedCycle(fetch, finish, quiet, calm);
            goto rest_of_instruction;
          case CalmExit::kMidway:
            calm = false;
            result = 3;
            goto rest_of_instruction;
        }
        // The attention flag is set, or the cap is reached: the cycle
        // runs the usual way.
      }
      result = RunCycleWith<true>(fetch, execute, finish, quiet, calm);
    rest_of_instruction:
      while (result == 3) result = RunCycleWith<true>(fetch, execute, finish, quiet, calm);
    instruction_completed:
      ++n;
      if (prefetched_ == mark || attention->load(std::memory_order_relaxed) ||
          (!calm && (static_cast<int>(stack_.overflow) | static_cast<int>(stack_.underflow)) != 0))
        break;
    }
    return n;
  }

  // One instruction cycle. Without clock callbacks, phases 0 to 2 only
  // fetch and tick the peripherals that are on; their pin solving has
  // nothing to do unless a tick queued a pin, and there is no callback to
  // call. Leaving out the calls that would do nothing is therefore the same
  // as running the phases one call each: no host call can come between them
  // (the caller holds the simulator lock for the whole cycle), and the
  // program reads and writes registers only at the execution. The family's
  // steps are passed in so that they are called directly.
  // `finish` is the family's end of cycle, `quiet` the completion code
  // when nothing is to be done there. `calm` says that the cycle before
  // this one, in the same run of cycles, ended with no work left (all of
  // work_ clear, the clock at a cycle's start): then none of the slower
  // paths is needed, since nothing but the cycles themselves runs in
  // between. Each cycle sets it for the next.
  // With kJoinFlushed (a run of whole instructions), a calm cycle that
  // leaves the pipeline empty runs the flushed cycle after it as well.
  template <bool kJoinFlushed = false, class Fetch, class Execute, class Finish, class Quiet>
  SIM_ALWAYS_INLINE int RunCycleWith(Fetch fetch, Execute execute, Finish finish, Quiet quiet, bool& calm) {
    const int32_t start = clock_;
    // One test for the common case that none of the slower paths is needed.
    if (!calm &&
        ((start & 3) | static_cast<int32_t>(work_.ticks_changed) | static_cast<int32_t>(work_.cycle_work)) != 0) {
      if ((start & 3) != 0 || !clock_callbacks_.empty()) return RunPhasesOneByOne();
      // The flag comes back through a member, not by reference, so that
      // the calm cycles keep it in a host register.
      const int result = RunTickedCycle(fetch, execute, finish, quiet);
      calm = ticked_cycle_calm_;
      return result;
    }
    // Phases 0 to 2 have nothing to do: the clock moves to the execution
    // at once. A peripheral due within them is brought up to date before
    // the execution: nothing looks at it in between.
    const FetchedWord fetched = fetch();
    instr_ = fetched.word;
    const int32_t at_execution = start + 4;
    clock_ = at_execution;
    if (at_execution >= dues_.next) CatchUpDue();
    execute(fetched);
    const int result = EndCycle(finish, quiet, calm);
    // A jump or skip leaves the pipeline empty. When its cycle ended calm,
    // the flushed cycle that follows is the one the next call would run:
    // it is run here, knowing there is no word to execute.
    if (kJoinFlushed && calm && prefetched_ == -1) return FlushedCycle(fetch, finish, quiet, calm);
    return result;
  }
  // A calm cycle whose fetch finds the pipeline empty: it fetches and
  // counts the clock, and executes nothing.
  // Without a peripheral due, nothing in it can make work (a fetch of the
  // flushed slot moves no PC), so it ends as calm as the cycle before.
  template <class Fetch, class Finish, class Quiet>
  SIM_ALWAYS_INLINE int FlushedCycle(Fetch fetch, Finish finish, Quiet quiet, bool& calm) {
    instr_ = fetch().word;
    const int32_t at_execution = clock_ + 4;
    clock_ = at_execution;
    if (at_execution >= dues_.next) {
      CatchUpDue();
      return EndCycle(finish, quiet, calm);
    }
    clock_at_cycle_end_ = at_execution;
    return quiet();
  }
  // The cycle with peripherals that tick per clock, or with queued pins.
  template <class Fetch, class Execute, class Finish, class Quiet>
  int RunTickedCycle(Fetch fetch, Execute execute, Finish finish, Quiet quiet) {
    ++clock_;
    const FetchedWord fetched = fetch();
    instr_ = fetched.word;
    for (int phase = 0; phase < 3; ++phase) {
      TickPeripheralsClock();
      if (clock_ >= dues_.next) CatchUpDue();
      if (pins_.has_queued()) pins_.SolveQueuedPins();
      ++clock_;
    }
    TickPeripheralsClock();
    if (clock_ >= dues_.next) CatchUpDue();
    execute(fetched);
    return EndCycle(finish, quiet, ticked_cycle_calm_);
  }
  // After the execution: instruction ticks, the family's end of cycle, pins,
  // instruction callbacks and the changed-register passes; when none of
  // them has anything to do (the bytes of work_ say so), only the clock.
  template <class Finish, class Quiet>
  SIM_ALWAYS_INLINE int EndCycle(Finish finish, Quiet quiet, bool& calm) {
    const int32_t clock = clock_;
    calm = !AnyCycleWork();
    if (calm) {
      clock_at_cycle_end_ = clock;
      return quiet();
    }
    const uint8_t delta = static_cast<uint8_t>((clock & 0xFF) - (clock_at_cycle_end_ & 0xFF));
    clock_at_cycle_end_ = clock;
    return FullEndCycle(finish, delta);
  }
  template <class Finish>
  int FullEndCycle(Finish finish, uint8_t delta) {
    if ((work_.instruction_ticks | static_cast<uint8_t>(work_.ticks_changed)) != 0)
      TickPeripheralsInstruction(delta);
    int result = finish(delta);
    if (work_.cycle_work & kPinsQueued) pins_.SolveQueuedPins();
    if (!instruction_callbacks_.empty())
      CallInstructionCallbacks();
    else  // a stack flag stays in view until the run has taken it
      work_.host = (static_cast<int>(stack_.overflow) | static_cast<int>(stack_.underflow)) != 0 ? 1 : 0;
    if (!changed_.empty()) RunChangedRegisterPasses();
    return result;
  }
  int RunPhasesOneByOne();

 private:
  // Phase 3 after its clock tick: execution and the end-of-cycle work.
  int EndInstructionCycle();
  void RebuildActiveSets();
  void CatchUpDue();
  // dues_ from the due list: the earliest due clock, its peripheral and the
  // next one after it.
  void FindDueClocks();

 public:
  CPin* FindPin(const std::string& name) const;

  // End-of-cycle passes over the registers changed in this cycle.
  void RunChangedRegisterPasses();
  void CallClockCallbacks();
  // For a list that is not empty. A callback may add or remove callbacks:
  // the list is read again after each call.
  void CallInstructionCallbacks() {
    ClockCallback c = instruction_callbacks_.front();
    c.fn(c.user, clock_);
    for (size_t i = 1; i < instruction_callbacks_.size(); ++i) {
      c = instruction_callbacks_[i];
      c.fn(c.user, clock_);
    }
  }
  // Binds every peripheral; those whose registers or pins are missing are
  // removed. Fills the per-clock and per-instruction sets.
  void BindPeripherals();
  // Only the peripherals of the sets whose ticks are active at present, in
  // the sets' order. The active sets are rebuilt before each pass when a
  // peripheral was switched on or off; within a pass a tick switches no
  // other peripheral of the same set on, and one switched off is skipped.
  void TickPeripheralsClock() {
    if (work_.ticks_changed) RebuildActiveSets();
    for (CPicPeripheral* p : active_clock_by_phase_[clock_ & 3])
      if (p->clock_ticks_active()) p->ClockTick(clock_);
  }
  void TickPeripheralsInstruction(uint8_t delta) {
    if (work_.ticks_changed) RebuildActiveSets();
    for (CPicPeripheral* p : active_instruction_set_)
      if (p->instruction_ticks_active()) p->InstructionTick(delta);
  }
  void ResetPeripherals();
  void PowerOnResetPeripherals();
  // Appends "VSS" and "VDD" unless present.
  void AddSupplyPins();

 protected:
  static const size_t kMaxTickedPeripherals = 20;
  static constexpr uint8_t kPhasesBusy = 1, kPinsQueued = 2;

  // What a cycle may have to do besides fetching, executing and counting
  // the clock, a byte each, side by side: one 8-byte load tells the end of
  // a cycle whether it has anything else to do, which it seldom has. A
  // byte is set by whatever makes the work, at once (a store, a tick, the
  // pin array, the host), and cleared only by the work itself; one that
  // stays set costs the full end of cycle, never a missed step.
  struct alignas(8) CycleWork {
    bool ticks_changed = true;  // the active tick sets need rebuilding
    // The phases have ticks or callbacks (kept by RebuildActiveSets), pins
    // are queued (kept by the pin array).
    uint8_t cycle_work = kPhasesBusy;
    uint8_t instruction_ticks = 1;  // peripherals tick per instruction
    // The host's instruction callbacks may be there, or the return stack
    // raised a flag (the run stops after the instruction).
    uint8_t host = 1;
    uint8_t changed = 0;            // registers with observers changed (the changed list)
    // The family's end of cycle (its interrupts, indirect addressing):
    // bytes it keeps itself; set, they run the family's finish step.
    uint8_t family[3] = {1, 1, 1};
  };
  static_assert(sizeof(CycleWork) == 8, "one load");
  SIM_ALWAYS_INLINE bool AnyCycleWork() const {
    uint64_t all;
    memcpy(&all, &work_, sizeof all);
    return all != 0;
  }
  // Whether none of work_ but the family's bytes is set.
  SIM_ALWAYS_INLINE bool NoWorkButFamily() const {
    uint8_t bytes[sizeof(CycleWork)] = {};
    memset(bytes + offsetof(CycleWork, family), 0xFF, sizeof work_.family);
    uint64_t family, all;
    memcpy(&family, bytes, sizeof family);
    memcpy(&all, &work_, sizeof all);
    return (all & ~family) == 0;
  }
  // Whether the family's byte `k` is the only one of work_ set (to 1).
  SIM_ALWAYS_INLINE bool OnlyFamilyWork(int k) const {
    uint8_t bytes[sizeof(CycleWork)] = {};
    bytes[offsetof(CycleWork, family) + static_cast<size_t>(k)] = 1;
    uint64_t only, all;
    memcpy(&only, bytes, sizeof only);
    memcpy(&all, &work_, sizeof all);
    return all == only;
  }
  CycleWork work_;

  CRegisterMap map_;
  ChangedList changed_;
  ProgramMemory program_;
  CTargetPcStack stack_;
  std::vector<std::unique_ptr<CPicPeripheral>> peripherals_;
  std::vector<CPicPeripheral*> clock_set_;
  std::vector<CPicPeripheral*> instruction_set_;
  std::vector<CPicPeripheral*> active_clock_set_;
  std::vector<CPicPeripheral*> active_clock_by_phase_[4];  // by clock_ % 4 at the tick
  std::vector<CPicPeripheral*> active_instruction_set_;
  DueClocks dues_;  // the peripherals' due clocks
  // The calm loop's cap (HeldState): a clock by which it has run fewer
  // instructions than it may (every instruction takes a cycle at least), so
  // that it need not count them against its length.
  int32_t calm_cap_ = 0;
  // The calm loop's limit word for a run that brings none (RunLimits).
  std::atomic<int32_t> own_limit_{0};
  // The present run's count of host calls (RunLimits), or null.
  const std::atomic<uint32_t>* host_calls_ = nullptr;
  std::vector<CPicPeripheral*> due_list_;  // those that have had a due clock, in peripherals_ order
  bool ticked_cycle_calm_ = false;  // how the last RunTickedCycle ended
  bool completed_calm_ = false;     // how the last cycle CompleteApart ran ended
  CPinArray pins_;
  std::vector<CConnection*> connections_;
  CBusList buses_;
  std::vector<ClockCallback> clock_callbacks_;
  std::vector<ClockCallback> instruction_callbacks_;
  uint32_t access_bank_boundary_ = 0;
  int32_t clock_ = 0;
  int32_t clock_at_cycle_end_ = 0;
  int32_t instr_ = -1;  // the instruction of the cycle
  int32_t prefetched_ = -1;  // the word fetched for the next instruction; -1: none
  // The operation of prefetched_ as the program memory decoded it; set
  // with the word by the fetch or SetPrefetched.
  uint8_t prefetched_op_ = 0;
  // The completion code of the instruction executed last (the family's).
  int32_t completion_ = 3;
  bool device_loaded_ = false;
  // The family's program counter and its PCL, which the core binds.
  uint32_t pc_ = 0;
  CRegister* pcl_ = nullptr;
  CRegister* shown_pcl_ = nullptr;  // PCL while it is observed
};

}  // namespace sim
}  // namespace tarvix
