// Operand holders of target opcodes. A holder either keeps its own value or
// shares a reference-counted cell with other holders, so that the opcodes an
// expansion or an optimiser pattern builds can refer to one value that is
// fixed later (or bound once by a pattern match) for all of them.
#pragma once

#include <cstdint>
#include <utility>

namespace tarvix {
namespace linker {

// Where an opcode came from: source file id and line.
struct SourcePos {
  uint32_t file_id = 0;
  uint16_t line = 0;
  bool operator==(const SourcePos& o) const { return file_id == o.file_id && line == o.line; }
  bool operator!=(const SourcePos& o) const { return !(*this == o); }
};

template <typename T>
struct CValueCell {
  uint8_t bound = 0;
  T value{};
  uint32_t reference_count = 1;
  uint8_t resettable = 1;
};

template <typename T>
class CDeferredValue {
 public:
  CDeferredValue() = default;
  // A plain value; fixed operands are built bound.
  CDeferredValue(T value, bool bound = true) : value_(value), bound_(bound ? 1 : 0) {}  // NOLINT

  // A new cell shared by the holders copied from this one.
  static CDeferredValue Shared(T value = T{}, bool bound = false, bool resettable = true) {
    CDeferredValue v;
    v.cell_ = new CValueCell<T>;
    v.cell_->value = value;
    v.cell_->bound = bound ? 1 : 0;
    v.cell_->resettable = resettable ? 1 : 0;
    v.cell_->reference_count = 1;
    return v;
  }

  // Copies share the other's cell (the opcodes take their operand arguments
  // over unchanged).
  CDeferredValue(const CDeferredValue& other) { Assign(other); }
  CDeferredValue(CDeferredValue&& other) noexcept
      : value_(other.value_), bound_(other.bound_), resettable_(other.resettable_), cell_(other.cell_) {
    other.cell_ = nullptr;
  }
  CDeferredValue& operator=(const CDeferredValue& other) {
    if (this != &other) Assign(other);
    return *this;
  }
  CDeferredValue& operator=(CDeferredValue&& other) noexcept {
    if (this != &other) {
      Detach();
      value_ = other.value_;
      bound_ = other.bound_;
      resettable_ = other.resettable_;
      cell_ = other.cell_;
      other.cell_ = nullptr;
    }
    return *this;
  }
  ~CDeferredValue() { Detach(); }

  CDeferredValue& Assign(const CDeferredValue& other) {
    Detach();
    if (other.cell_) {
      cell_ = other.cell_;
      ++cell_->reference_count;
      value_ = T{};
    } else {
      value_ = other.value_;
      bound_ = other.bound_;
    }
    return *this;
  }

  // Leaves the cell with its current value and bound flag kept here.
  void Detach();

  T Get() const { return cell_ ? cell_->value : value_; }
  void Set(T value) {
    if (cell_) cell_->value = value; else value_ = value;
  }
  // Stores the value and marks it fixed.
  void SetBound(T value) {
    Set(value);
    SetIsBound(true);
  }
  bool IsBound() const { return (cell_ ? cell_->bound : bound_) != 0; }
  void SetIsBound(bool bound) {
    if (cell_) cell_->bound = bound ? 1 : 0; else bound_ = bound ? 1 : 0;
  }
  bool IsResettable() const { return (cell_ ? cell_->resettable : resettable_) != 0; }
  void SetResettable(bool resettable) {
    if (cell_) cell_->resettable = resettable ? 1 : 0; else resettable_ = resettable ? 1 : 0;
  }
  bool IsShared() const { return cell_ != nullptr; }
  const CValueCell<T>* cell() const { return cell_; }

  // Unbinds when the reset of a pattern may clear this operand.
  void Reset() {
    if (IsResettable()) SetIsBound(false);
  }
  // Compare-and-bind: an unbound holder takes the other's value first.
  bool CompareAndBind(const CDeferredValue& other) {
    if (!IsBound()) {
      SetIsBound(true);
      Set(other.Get());
    }
    return Get() == other.Get();
  }
  // An own, bound, not resettable copy of the current value.
  CDeferredValue Snapshot() const { return CDeferredValue(Get(), true); }

 private:
  void DetachFromCell();

  // The flags beside the value: a holder of a 32-bit value or less takes
  // 16 bytes, and an opcode has seven.
  T value_{};
  uint8_t bound_ = 0;
  uint8_t resettable_ = 0;
  CValueCell<T>* cell_ = nullptr;
};

template <typename T>
void CDeferredValue<T>::Detach() {
  if (!cell_) return;
  DetachFromCell();
}

// Kept out of line: the compilers cannot follow the reference count across
// inlined destructors and would warn about a use after free.
extern template class CDeferredValue<uint32_t>;
extern template class CDeferredValue<int32_t>;
extern template class CDeferredValue<uint8_t>;
extern template class CDeferredValue<SourcePos>;

using U32Operand = CDeferredValue<uint32_t>;
using I32Operand = CDeferredValue<int32_t>;
using U8Operand = CDeferredValue<uint8_t>;
using PosOperand = CDeferredValue<SourcePos>;

}  // namespace linker
}  // namespace tarvix
