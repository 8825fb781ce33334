// The answers an instruction class takes from its row of the instruction
// table: its name, encoding, text and the register and bank questions. The
// plain instructions and the skips share them, over different bases.
#pragma once

#include <ostream>
#include <utility>

#include "linker/opcodes/instruction_table.h"
#include "linker/opcodes/opcode.h"

namespace tarvix {
namespace linker {

template <class Base>
class CRowOpcode : public Base {
 public:
  const char* GetName() const override { return row_->name; }
  std::ostream& WriteText(std::ostream& out, bool listing, bool) override {
    WriteTextByRow(*this, *row_, out, listing);
    return out;
  }
  void Encode() override { EncodeByRow(*this, *row_); }
  bool WritesRegister() const override { return WritesRegisterByRow(*this, *row_); }
  bool NeedsBankSelection() const override { return row_->needs_bank; }
  const InstrRow& row() const { return *row_; }

 protected:
  // `args` are the base's own.
  template <class... Args>
  explicit CRowOpcode(const InstrRow& row, Args&&... args) : Base(std::forward<Args>(args)...), row_(&row) {}
  CRowOpcode(const CRowOpcode& other, CopyTag tag) : Base(other, tag), row_(other.row_) {}

 private:
  const InstrRow* row_;
};

// The members every class of one table row declares alike: its row, found
// by the class name, and its copy.
#define TARVIX_ROW_OPCODE_COMMON(NAME, BASE)                             \
  static const InstrRow& Row() {                                         \
    static const InstrRow& row = InstrRowByName(#NAME);                  \
    return row;                                                          \
  }                                                                      \
  NAME(const NAME& other, CopyTag tag) : BASE(other, tag) {}             \
  COPCODE* Clone() const override { return new NAME(*this, CopyTag{}); }

}  // namespace linker
}  // namespace tarvix
