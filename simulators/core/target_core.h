// The simulated device as the instruction executor sees it: register map,
// program memory, program counter, return stack, peripherals, pins, and the
// clock-phase stepping shared by the cores.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arc_stream.h"
#include "register.h"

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
// exists on the device, and a fetch count per word.
class ProgramMemory {
 public:
  explicit ProgramMemory(uint32_t words) : word_(words, 0xFFFF), valid_(words, 0), count_(words, 0) {}
  uint32_t size() const { return static_cast<uint32_t>(word_.size()); }
  void EraseAll() {
    std::fill(word_.begin(), word_.end(), 0xFFFF);
    std::fill(valid_.begin(), valid_.end(), 0);
    std::fill(count_.begin(), count_.end(), 0);
  }
  void ClearCounts() { std::fill(count_.begin(), count_.end(), 0); }
  void MarkValid(uint32_t index) {
    if (index < size()) valid_[index] = 1;
  }
  bool valid(uint32_t index) const { return index < size() && valid_[index]; }
  uint16_t word(uint32_t index) const { return valid(index) ? word_[index] : 0xFFFF; }
  void set_word(uint32_t index, uint16_t w) {
    if (valid(index)) word_[index] = w;
  }
  uint32_t count(uint32_t index) const { return index < size() ? count_[index] : 0; }
  void Count(uint32_t index) {
    if (index < size() && count_[index] != 0xFFFFFFFFu) ++count_[index];
  }

 private:
  std::vector<uint16_t> word_;
  std::vector<uint8_t> valid_;
  std::vector<uint32_t> count_;
};

class CTargetPcStack : public CXArchive {
 public:
  void Init(int depth) {
    entries_.assign(depth > 0 ? depth : 0, 0);
    sp_ = 0;
  }
  int depth() const { return static_cast<int>(entries_.size()); }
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
      overflow = true;
    }
    if (depth() == 0) return;
    entries_[sp_++] = value;
  }
  int32_t Pop() {
    if (sp_ <= 0) {
      sp_ = depth();
      underflow = true;
    }
    if (depth() == 0) return 0;
    return entries_[--sp_];
  }
  void archive(CArcStream& stream) override {
    stream.tag("Stack:");
    stream.value(sp_);
    for (int32_t& e : entries_) stream.value(e);
  }

  bool underflow = false;
  bool overflow = false;

 private:
  std::vector<int32_t> entries_;
  int32_t sp_ = 0;
};

using PinVChangeFn = void (*)(void* connection, int millivolts, int user, int extra);
struct PinVCallback {
  void* connection = nullptr;
  PinVChangeFn fn = nullptr;
  int user = 0;
  int extra = 0;
  bool operator==(const PinVCallback& o) const {
    return connection == o.connection && fn == o.fn && user == o.user && extra == o.extra;
  }
};

// Analog pin record. The pin-voltage model and connections are filled in by
// the pin layer; the core keeps the pins, their names and their saved fields.
class CPin : public CXArchive {
 public:
  explicit CPin(const std::string& name, int supply_mv = -1);
  const std::string& name() const { return name_; }
  void archive(CArcStream& stream) override;

  int32_t high_v = 0, high_r = -1, low_r = -1, low_v = 0, input_r = -1, input_v = 0;
  uint8_t digital = 0, latch = 0, input = 1;
  int32_t mode = 0, analog_r = -1, analog_v = 0, voltage = 0;
  uint8_t override_active = 0, override_value = 0;
  bool supply = false;
  std::vector<PinVCallback> voltage_callbacks;

 private:
  std::string name_;
};

// A host's connection to a pin.
struct CConnection {
  CPin* pin = nullptr;
  int32_t millivolts = 0;
  int32_t ohms = -1;
};

class CInterruptControllerBase;

class CPicPeripheral : public CXArchive {
 public:
  explicit CPicPeripheral(const std::string& name) : name_(name) {}
  ~CPicPeripheral() override = default;
  const std::string& name() const { return name_; }

  virtual bool Bind(CTargetCore& core) = 0;
  virtual void Unbind() = 0;
  virtual void PowerOnReset() = 0;
  virtual void Reset() = 0;
  virtual void InstructionTick(uint8_t clocks) { (void)clocks; }
  virtual bool WantsInstructionTicks() const { return false; }
  virtual void ClockTick(int32_t counter) { (void)counter; }
  virtual bool WantsClockTicks() const { return false; }

 private:
  std::string name_;
};

class CTargetCore : public CXArchive {
 public:
  // Program memory words and register slots of the family.
  CTargetCore(uint32_t program_words, uint32_t register_slots);
  ~CTargetCore() override;

  // ---- family-specific behaviour ----
  // One oscillator clock; 3 while the instruction is incomplete, else its
  // completion code.
  virtual int RunClockPhase() = 0;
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

  // ---- shared state ----
  CRegisterMap& map() { return map_; }
  ProgramMemory& program() { return program_; }
  CTargetPcStack& stack() { return stack_; }
  ChangedList* changed() { return &changed_; }
  std::vector<std::unique_ptr<CPicPeripheral>>& peripherals() { return peripherals_; }
  std::vector<std::unique_ptr<CPin>>& pins() { return pins_; }
  std::vector<std::unique_ptr<CConnection>>& connections() { return connections_; }
  std::vector<ClockCallback>& clock_callbacks() { return clock_callbacks_; }
  std::vector<ClockCallback>& instruction_callbacks() { return instruction_callbacks_; }
  int32_t clock() const { return clock_; }
  bool device_loaded() const { return device_loaded_; }
  void set_device_loaded(bool loaded) { device_loaded_ = loaded; }

  void set_access_bank_boundary(uint32_t b) { access_bank_boundary_ = b; }

  CPicPeripheral* FindPeripheral(const std::string& name) const;
  CPin* FindPin(const std::string& name) const;

  // End-of-cycle passes over the registers changed in this cycle.
  void RunChangedRegisterPasses();
  void CallClockCallbacks();
  void CallInstructionCallbacks();
  // Binds every peripheral; those whose registers or pins are missing are
  // removed. Fills the per-clock and per-instruction sets.
  void BindPeripherals();
  void TickPeripheralsClock() {
    for (CPicPeripheral* p : clock_set_) p->ClockTick(clock_);
  }
  void TickPeripheralsInstruction(uint8_t delta) {
    for (CPicPeripheral* p : instruction_set_) p->InstructionTick(delta);
  }

 protected:
  static const size_t kMaxTickedPeripherals = 20;

  CRegisterMap map_;
  ChangedList changed_;
  ProgramMemory program_;
  CTargetPcStack stack_;
  std::vector<std::unique_ptr<CPicPeripheral>> peripherals_;
  std::vector<CPicPeripheral*> clock_set_;
  std::vector<CPicPeripheral*> instruction_set_;
  std::vector<std::unique_ptr<CPin>> pins_;
  std::vector<std::unique_ptr<CConnection>> connections_;
  std::vector<ClockCallback> clock_callbacks_;
  std::vector<ClockCallback> instruction_callbacks_;
  uint32_t access_bank_boundary_ = 0;
  int32_t clock_ = 0;
  int32_t clock_at_cycle_end_ = 0;
  bool device_loaded_ = false;
};

}  // namespace sim
}  // namespace tarvix
