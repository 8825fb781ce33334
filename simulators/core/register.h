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

using ChangedList = std::vector<CRegister*>;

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
  // Adds a name for the bit. Earlier names stay: descriptions list a bit's
  // aliases one after the other (TMR0IE and T0IE), and each must find it.
  void SetBitName(int bit, const std::string& text);

  uint8_t value() const { return value_; }
  uint8_t* value_ptr() { return &value_; }

  // No side effects, nothing stored.
  uint8_t Peek() {
    if (read_hook_.fn) {
      uint8_t flag = 0;
      return read_hook_.fn(read_hook_.context, read_hook_.extra, &flag);
    }
    return value_;
  }
  // A read by the executing program.
  uint8_t Read() {
    if (read_hook_.fn) {
      uint8_t flag = 1;
      Store(read_hook_.fn(read_hook_.context, read_hook_.extra, &flag));
    }
    return value_;
  }
  void Write(uint8_t v) {
    if (write_hook_.fn) {
      write_hook_.fn(write_hook_.context, write_hook_.extra, &v);
      return;
    }
    Store(v);
  }
  // The store with change notification used by hooks and by the core. Only
  // a register that has observers, watches or host callbacks joins the
  // cycle's changed list: for the others the end-of-cycle passes would call
  // nothing.
  void Store(uint8_t v) {
    if (v != value_) {
      if (change_flag_) *change_flag_ = 1;
      if (!changed_mark_ && observed()) {
        changed_mark_ = true;
        changed_->push_back(this);
      }
    }
    value_ = v;
  }
  // Clear keeps the value of a register owned by a peripheral.
  void Clear() {
    if (!write_hook_.fn) value_ = 0;
  }
  // Writes the raw value (state archive); no hooks, no notification.
  void archive(CArcStream& stream) override { stream.value(value_); }

  void SetWriteHook(const Hook<WriteHookFn>& hook) { write_hook_ = hook; }
  void SetReadHook(const Hook<ReadHookFn>& hook) { read_hook_ = hook; }
  bool has_write_hook() const { return write_hook_.fn != nullptr; }
  bool has_read_hook() const { return read_hook_.fn != nullptr; }
  // A byte set to 1 whenever a store changes the value at once (not at the
  // end of the cycle); for the one reader that must know within the cycle.
  void set_change_flag(uint8_t* flag) { change_flag_ = flag; }
  uint8_t* change_flag() const { return change_flag_; }

  std::vector<Hook<ValueObserverFn>>& internal_observers() { return internal_observers_; }
  std::vector<Hook<WatchObserverFn>>& watch_observers() { return watch_observers_; }
  std::vector<HostCallback>& host_callbacks() { return host_callbacks_; }

  void ClearChangedMark() { changed_mark_ = false; }
  bool observed() const {
    return !internal_observers_.empty() || !watch_observers_.empty() || !host_callbacks_.empty();
  }

 private:
  std::string name_;
  std::unique_ptr<std::array<std::vector<std::string>, 8>> bit_names_;
  uint8_t value_ = 0;
  bool changed_mark_ = false;
  ChangedList* changed_;
  std::vector<Hook<ValueObserverFn>> internal_observers_;
  std::vector<Hook<WatchObserverFn>> watch_observers_;
  std::vector<HostCallback> host_callbacks_;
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
