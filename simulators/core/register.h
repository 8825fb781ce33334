// The register model of a simulated core: registers with read and write
// hooks and observer lists, the register map with mirrored slots, and named
// bit references.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arc_stream.h"

// For the few calls the simulation loop must not pay for.
#ifndef SIM_ALWAYS_INLINE
#define SIM_ALWAYS_INLINE __attribute__((always_inline))
#endif

namespace tarvix {
namespace sim {

class CRegister;

// fn(context, extra, pointer to the value byte)
using ValueObserverFn = void (*)(void* context, int extra, uint8_t* value);
// fn(context, extra, the register)
using WatchObserverFn = void (*)(void* context, int extra, CRegister* reg);
// fn(register index, user, extra): the host's register-change callback
using HostRegCallbackFn = void (*)(int index, int user, int extra);
// Write hook: fn(context, extra, pointer to the new byte), stores nothing itself.
using WriteHookFn = void (*)(void* context, int extra, uint8_t* value);
// Read hook: fn(context, extra, pointer to flag) -> value; flag 1 = program read.
using ReadHookFn = uint8_t (*)(void* context, int extra, uint8_t* flag);

template <typename Fn>
struct Hook {
  void* context = nullptr;
  Fn fn = nullptr;
  int extra = 0;
  bool operator==(const Hook& o) const {
    return context == o.context && fn == o.fn && extra == o.extra;
  }
};

struct HostCallback {
  uint32_t index = 0;
  HostRegCallbackFn fn = nullptr;
  int user = 0;
  int extra = 0;
  bool operator==(const HostCallback& o) const {
    return index == o.index && fn == o.fn && user == o.user && extra == o.extra;
  }
};

template <typename T>
bool RemoveFirst(std::vector<T>& list, const T& item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

// The registers with observers changed in the present instruction cycle.
// The first one sets a byte of the core's, so that the end of the cycle
// asks that byte, among others, whether there are passes to run; emptying
// the list clears it. The byte is set exactly while the list holds a
// register: the list is changed only through Add and Clear.
class ChangedList {
 public:
  void set_flag(uint8_t* flag) { flag_ = flag; }
  SIM_ALWAYS_INLINE void Add(CRegister* reg) {
    registers_.push_back(reg);
    if (flag_) *flag_ = 1;
  }
  void Clear() {
    registers_.clear();
    if (flag_) *flag_ = 0;
  }
  bool empty() const { return registers_.empty(); }
  size_t size() const { return registers_.size(); }
  CRegister* operator[](size_t i) const { return registers_[i]; }

 private:
  std::vector<CRegister*> registers_;
  uint8_t* flag_ = nullptr;
};

// A register's list of observers of one kind. It keeps a bit in its
// register's byte of observer kinds up to date, so a store asks one byte
// whether anybody observes the register; it is asked on every store that
// changes a value.
template <typename T>
class ObserverList {
 public:
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  ObserverList(uint8_t* kinds, uint8_t bit) : kinds_(kinds), bit_(bit) {}
  ObserverList(const ObserverList&) = delete;
  ObserverList& operator=(const ObserverList&) = delete;

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  T& operator[](size_t i) { return items_[i]; }
  const T& operator[](size_t i) const { return items_[i]; }
  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  void push_back(const T& item) {
    items_.push_back(item);
    Note();
  }
  iterator erase(iterator it) {
    iterator next = items_.erase(it);
    Note();
    return next;
  }
  void clear() {
    items_.clear();
    Note();
  }

 private:
  void Note() { *kinds_ = static_cast<uint8_t>(items_.empty() ? (*kinds_ & ~bit_) : (*kinds_ | bit_)); }

  std::vector<T> items_;
  uint8_t* kinds_;
  uint8_t bit_;
};

template <typename T>
bool RemoveFirst(ObserverList<T>& list, const T& item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

class CRegister : public CXArchive {
 public:
  CRegister(const std::string& name, ChangedList* changed);

  const std::string& name() const { return name_; }
  bool has_name() const { return !name_.empty(); }
  // The first name of the bit, or null.
  const std::string* bit_name(int bit) const {
    return bit_names_ && !(*bit_names_)[bit].empty() ? &(*bit_names_)[bit][0] : nullptr;
  }
  bool HasBitName(int bit, const std::string& name) const;
  bool has_bit_names() const { return bit_names_ != nullptr; }
  // Adds a name for the bit. Earlier names stay: descriptions list a bit's
  // aliases one after the other (TMR0IE and T0IE), and each must find it.
  void SetBitName(int bit, const std::string& text);

  uint8_t value() const { return static_cast<uint8_t>(value_); }
  // Byte access to the value is allowed to alias anything, so the observers
  // that take this pointer see and change the value as it is.
  uint8_t* value_ptr() { return reinterpret_cast<uint8_t*>(&value_); }

  // No side effects, nothing stored.
  SIM_ALWAYS_INLINE uint8_t Peek() {
    if (observer_kinds_ & kReadHook) {
      uint8_t flag = 0;
      return read_hook_.fn(read_hook_.context, read_hook_.extra, &flag);
    }
    return value();
  }
  // A read by the executing program.
  SIM_ALWAYS_INLINE uint8_t Read() {
    if (observer_kinds_ & kReadHook) {
      uint8_t flag = 1;
      Store(read_hook_.fn(read_hook_.context, read_hook_.extra, &flag));
    }
    return value();
  }
  // A register without a write hook and without anybody to tell takes the
  // byte at once: one test of the kinds byte stands for all of them.
  SIM_ALWAYS_INLINE void Write(uint8_t v) {
    const uint8_t kinds = observer_kinds_;
    if ((kinds & (kWriteHook | kNotify)) == 0) {
      value_ = static_cast<Byte>(v);
      return;
    }
    if (kinds & kWriteHook) {
      write_hook_.fn(write_hook_.context, write_hook_.extra, &v);
      return;
    }
    StoreNoting(v);
  }
  // Whether Write would only take the byte: no write hook, nobody to tell.
  SIM_ALWAYS_INLINE bool writes_plainly() const { return (observer_kinds_ & (kWriteHook | kNotify)) == 0; }
  // Peek and Store take and store the byte: no read hook, nobody to tell.
  SIM_ALWAYS_INLINE bool stores_plainly() const { return (observer_kinds_ & (kReadHook | kNotify)) == 0; }
  // Whether each of the registers (all there) reads its stored byte and
  // writes_plainly(): one test of their kinds bytes together.
  template <class... R>
  static SIM_ALWAYS_INLINE bool AllPlain(const R*... regs) {
    return ((regs->observer_kinds_ | ...) & (kReadHook | kWriteHook | kNotify)) == 0;
  }
  // Write for a register that writes_plainly().
  SIM_ALWAYS_INLINE void WritePlain(uint8_t v) { value_ = static_cast<Byte>(v); }
  // Peek, Read and Write for an execution that keeps part of the core's
  // state (its PC, say) in host registers: a hook may look at that state or
  // change it, so `around.Out()` hands it back to the core before a hook
  // runs and `around.In()` takes it again after. Without a hook neither is
  // called.
  // Hooks that keep to their peripheral (set_hooks_keep_apart) need
  // neither.
  template <class Around>
  SIM_ALWAYS_INLINE uint8_t Peek(Around& around) {
    if (observer_kinds_ & kReadHook) {
      uint8_t flag = 0;
      if (observer_kinds_ & kHooksApart) return read_hook_.fn(read_hook_.context, read_hook_.extra, &flag);
      around.Out();
      const uint8_t v = read_hook_.fn(read_hook_.context, read_hook_.extra, &flag);
      around.In();
      return v;
    }
    return value();
  }
  template <class Around>
  SIM_ALWAYS_INLINE uint8_t Read(Around& around) {
    if (observer_kinds_ & kReadHook) {
      uint8_t flag = 1;
      if (observer_kinds_ & kHooksApart) {
        Store(read_hook_.fn(read_hook_.context, read_hook_.extra, &flag));
        return value();
      }
      around.Out();
      Store(read_hook_.fn(read_hook_.context, read_hook_.extra, &flag));
      around.In();
    }
    return value();
  }
  template <class Around>
  SIM_ALWAYS_INLINE void Write(uint8_t v, Around& around) {
    const uint8_t kinds = observer_kinds_;
    if ((kinds & (kWriteHook | kNotify)) == 0) {
      value_ = static_cast<Byte>(v);
      return;
    }
    if (kinds & kWriteHook) {
      if (kinds & kHooksApart) {
        write_hook_.fn(write_hook_.context, write_hook_.extra, &v);
        return;
      }
      around.Out();
      write_hook_.fn(write_hook_.context, write_hook_.extra, &v);
      around.In();
      return;
    }
    StoreNoting(v);
  }
  // The store with change notification used by hooks and by the core. Only
  // a register that has observers, watches or host callbacks joins the
  // cycle's changed list: for the others the end-of-cycle passes would call
  // nothing.
  // Without anybody to tell, a store that changes nothing needs no test.
  SIM_ALWAYS_INLINE void Store(uint8_t v) {
    if ((observer_kinds_ & kNotify) == 0) {
      value_ = static_cast<Byte>(v);
      return;
    }
    StoreNoting(v);
  }
  // Clear keeps the value of a register owned by a peripheral.
  void Clear() {
    if (!write_hook_.fn) value_ = Byte{0};
  }
  // Writes the raw value (state archive); no hooks, no notification.
  void archive(CArcStream& stream) override { stream.value(value_); }

  // Setting a hook takes back set_hooks_keep_apart: the new hook's owner
  // says it again if it may.
  void SetWriteHook(const Hook<WriteHookFn>& hook) {
    write_hook_ = hook;
    SetKind(kWriteHook, hook.fn != nullptr);
    SetKind(kHooksApart, false);
  }
  void SetReadHook(const Hook<ReadHookFn>& hook) {
    read_hook_ = hook;
    SetKind(kReadHook, hook.fn != nullptr);
    SetKind(kHooksApart, false);
  }
  // The register's hooks keep to their peripheral and the registers and
  // pins: they neither look at nor change the core's PC, pipeline, clocks
  // or due clocks (directly or through what they call), so an execution
  // that holds those outside the core (Around) need not hand them over.
  void set_hooks_keep_apart(bool apart) { SetKind(kHooksApart, apart); }
  bool has_write_hook() const { return write_hook_.fn != nullptr; }
  bool has_read_hook() const { return read_hook_.fn != nullptr; }
  // A byte set to 1 whenever a store changes the value at once (not at the
  // end of the cycle); for the one reader that must know within the cycle.
  void set_change_flag(uint8_t* flag) {
    change_flag_ = flag;
    SetKind(kChangeFlag, flag != nullptr);
  }
  uint8_t* change_flag() const { return change_flag_; }

  ObserverList<Hook<ValueObserverFn>>& internal_observers() { return internal_observers_; }
  ObserverList<Hook<WatchObserverFn>>& watch_observers() { return watch_observers_; }
  ObserverList<HostCallback>& host_callbacks() { return host_callbacks_; }

  void ClearChangedMark() { changed_mark_ = false; }
  bool observed() const { return (observer_kinds_ & kObserverLists) != 0; }

 private:
  SIM_ALWAYS_INLINE void StoreNoting(uint8_t v) {
    if (v == value()) return;
    value_ = static_cast<Byte>(v);
    NoteChange();
  }
  void SetKind(uint8_t bit, bool on) {
    observer_kinds_ = static_cast<uint8_t>(on ? (observer_kinds_ | bit) : (observer_kinds_ & ~bit));
  }
  void NoteChange() {
    if (change_flag_) *change_flag_ = 1;
    if ((observer_kinds_ & kObserverLists) && !changed_mark_) {
      changed_mark_ = true;
      changed_->Add(this);
    }
  }

  std::string name_;
  std::unique_ptr<std::array<std::vector<std::string>, 8>> bit_names_;
  // A register's value is not a plain byte: a store through a plain byte
  // may alias any object, and the simulation loop would then load every
  // field of the core again after each register store.
  enum class Byte : uint8_t {};
  Byte value_ = Byte{0};
  bool changed_mark_ = false;
  ChangedList* changed_;
  // A bit per non-empty list below, one for a change flag and one for each
  // hook: a store asks this byte alone whether to tell anybody, and a read
  // or write whether it has a hook to call, so that a plain register costs
  // one test.
  static constexpr uint8_t kObserverLists = 7, kChangeFlag = 8, kNotify = kObserverLists | kChangeFlag;
  static constexpr uint8_t kReadHook = 16, kWriteHook = 32, kHooksApart = 64;
  uint8_t observer_kinds_ = 0;
  ObserverList<Hook<ValueObserverFn>> internal_observers_{&observer_kinds_, 1};
  ObserverList<Hook<WatchObserverFn>> watch_observers_{&observer_kinds_, 2};
  ObserverList<HostCallback> host_callbacks_{&observer_kinds_, 4};
  Hook<WriteHookFn> write_hook_;
  Hook<ReadHookFn> read_hook_;
  uint8_t* change_flag_ = nullptr;
};

class CRegisterMap : public CXArchive {
 public:
  static constexpr uint16_t kNoValue = 0xFFFF;

  explicit CRegisterMap(uint32_t slots);
  ~CRegisterMap() override;

  uint32_t size() const { return static_cast<uint32_t>(slots_.size()); }
  CRegister* at(uint32_t index) const { return index < slots_.size() ? slots_[index] : nullptr; }
  // at() for an index the caller knows is below size().
  CRegister* slot(uint32_t index) const { return slots_[index]; }

  // Puts a register at a slot (the map owns it); the slot must be empty.
  void Put(uint32_t index, CRegister* reg);
  // Empties the slot; deletes its register unless another slot holds it.
  void RemoveSlot(uint32_t index);

  CRegister* FindByName(const std::string& name) const;
  CRegister* FindByBitName(const std::string& name, uint8_t* mask) const;
  int IndexOf(const CRegister* reg) const;

  uint16_t Read(uint32_t index) const {
    CRegister* r = at(index);
    return r ? r->Read() : kNoValue;
  }
  void Write(uint32_t index, uint8_t value) const {
    if (CRegister* r = at(index)) r->Write(value);
  }
  template <class Around>
  SIM_ALWAYS_INLINE uint16_t Read(uint32_t index, Around& around) const {
    CRegister* r = at(index);
    return r ? r->Read(around) : kNoValue;
  }
  template <class Around>
  SIM_ALWAYS_INLINE void Write(uint32_t index, uint8_t value, Around& around) const {
    if (CRegister* r = at(index)) r->Write(value, around);
  }
  uint16_t Peek(uint32_t index) const {
    CRegister* r = at(index);
    return r ? r->Peek() : kNoValue;
  }
  void ClearAll();
  void archive(CArcStream& stream) override;

 private:
  std::vector<CRegister*> slots_;
};

// One named bit of a register.
class CRegisterBit {
 public:
  bool Bind(const std::string& bit_name, const CRegisterMap& map);
  void BindTo(CRegister* reg, uint8_t mask) {
    reg_ = reg;
    mask_ = reg ? mask : 0;
  }
  bool bound() const { return reg_ != nullptr; }
  bool Peek() const { return reg_ && (reg_->Peek() & mask_) != 0; }
  // Changes the stored value directly, with notification, even past a write hook.
  void Set(bool on) {
    if (!reg_) return;
    reg_->Store(on ? (reg_->value() | mask_) : (reg_->value() & ~mask_));
  }
  CRegister* reg() const { return reg_; }
  uint8_t mask() const { return mask_; }

 private:
  CRegister* reg_ = nullptr;
  uint8_t mask_ = 0;
};

}  // namespace sim
}  // namespace tarvix
