// The operand classes that name something of the symbol model: identifiers,
// assembly text, numbers, variables, strings and single bits of variables.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <boost/optional.hpp>

#include "grammar/my_position_iterator.h"
#include "ir/operands/operand.h"
#include "ir/operands/operand_classes.h"

namespace tarvix {
namespace halcyra {

class CVar;

// A name; generation finds the constant or function it names.
class CIdOperand final : public COperand {
 public:
  CIdOperand(const std::string& name, uint32_t file, uint16_t line);
  CIdOperand(const CIdOperand& source, SCloneMap& clones);

  int get_kind() const override { return kIdOperand; }
  std::string print(uint16_t) const override { return get_name(); }
  bool generate(const std::shared_ptr<IContext>& context, const std::shared_ptr<CScope>& scope,
                bool write, const DatatypePtr& expected) override;
  OperandPtr get_value_operand() override;
  OperandPtr get_resolved() const;

 private:
  OperandPtr resolved_;
  mutable ObjectLock class_lock_;  // the fields of this class
};

// Inline assembly between two parse positions.
class CAsmOperand final : public COperand, private SCountedOperand {
 public:
  CAsmOperand(const my_position_iterator& begin, const my_position_iterator& end, uint32_t file,
              uint16_t line);
  CAsmOperand(const CAsmOperand& source, SCloneMap& clones);

  int get_kind() const override { return kAsmOperand; }
  std::string print(uint16_t) const override { return "asm"; }
  bool generate(const std::shared_ptr<IContext>& context, const std::shared_ptr<CScope>& scope,
                bool write, const DatatypePtr& expected) override;
  const my_position_iterator& get_begin() const { return begin_; }
  const my_position_iterator& get_end() const { return end_; }

 private:
  const my_position_iterator begin_;
  const my_position_iterator end_;
  SOperandGeneration generation_;
  mutable ObjectLock class_lock_;  // the fields of this class
};

// A constant number; its type converts it (get_const_value).
class CNumOperand final : public COperand {
 public:
  CNumOperand(const const_value& value, DatatypePtr type, uint32_t file, uint16_t line);
  CNumOperand(const CNumOperand& source, SCloneMap& clones);

  int get_kind() const override { return kNumOperand; }
  std::string print(uint16_t) const override;
  // An untyped number takes the expected type (scaled by the pointee's size
  // for a pointer) or the type its value needs; once.
  bool generate(const std::shared_ptr<IContext>& context, const std::shared_ptr<CScope>& scope,
                bool write, const DatatypePtr& expected) override;
  const_value get_const_value(bool* is_constant) const override;
  const_value get_value() const;
  void set_value(const const_value& value);
  // The type C gives the constant as the source wrote it: a literal's by
  // its radix and suffix (0x8000 and 5u are unsigned int, 1L a long), a
  // cast constant's the cast's. Empty for the constants the compiler makes
  // itself, which C would type by their value as decimals, and for a
  // constant given another type since it was marked.
  DatatypePtr get_source_type() const;
  void set_source_type(DatatypePtr type);

 private:
  const_value value_;
  DatatypePtr source_type_;
  DatatypePtr marked_type_;  // the constant's type when it was marked
  mutable ObjectLock class_lock_;  // the fields of this class
};

// A variable, or a part of it at a bit offset (its access value).
class CVarOperand final : public COperand, public CLValuePolicy, private SCountedOperand {
 public:
  CVarOperand(std::shared_ptr<CVar> variable, DatatypePtr type, bool written, uint32_t file,
              uint16_t line);
  // The copy refers to the variable's clone in the target scope and keeps
  // the array-element flag, so a copied a[i] stays an element access.
  CVarOperand(const CVarOperand& source, SCloneMap& clones, const std::shared_ptr<CScope>& scope);

  int get_kind() const override { return kVarOperand; }
  bool is_written() const override { return get_written(); }
  bool set_written(bool written) override;
  uint16_t get_offset(uint32_t* var_id = nullptr) const override;
  uint32_t get_access() const override { return access_.load(); }
  std::string print(uint16_t indent) const override;
  bool generate(const std::shared_ptr<IContext>& context, const std::shared_ptr<CScope>& scope,
                bool write, const DatatypePtr& expected) override;

  std::shared_ptr<CVar> GetVar() const;
  void SetVar(std::shared_ptr<CVar> variable);
  bool get_addr_of_applied() const;  // throws while unknown
  bool addr_of_applied_known() const;
  void set_addr_of_applied(bool applied);
  // A part at a whole byte.
  void set_offset(uint16_t offset) { access_.store(uint32_t(offset) * 8); }
  void set_access(uint32_t bits) { access_.store(bits); }
  bool is_array_element() const { return array_element_.load() != 0; }
  void set_array_element(bool on) { array_element_.store(on ? 1 : 0); }

 private:
  std::shared_ptr<CVar> variable_;
  boost::optional<bool> addr_of_;
  // Wider than the byte offsets it is read as: a view of a rom table may
  // lie beyond byte 8191, where 16 bits of bit offset would wrap.
  std::atomic<uint32_t> access_{0};
  std::atomic<uint8_t> array_element_{0};
  SOperandGeneration generation_;
  mutable ObjectLock class_lock_;  // the fields of this class
};

// A string literal. In rom it stands for the rom string's object id (the
// link numbers rom objects over all units); in RAM for its copy there.
class CStringOperand final : public COperand {
 public:
  CStringOperand(const std::string& text, uint32_t file, uint16_t line);
  CStringOperand(const CStringOperand& source, SCloneMap& clones);

  int get_kind() const override { return kStringOperand; }
  std::string print(uint16_t) const override { return get_name(); }
  bool generate(const std::shared_ptr<IContext>& context, const std::shared_ptr<CScope>& scope,
                bool write, const DatatypePtr& expected) override;
  OperandPtr get_value_operand() override;
  void set_resolved(OperandPtr resolved);

 private:
  OperandPtr resolved_;
  mutable ObjectLock class_lock_;  // the fields of this class
};

// One bit of a variable named by the operand's name.
class CBitAccessOperand final : public COperand, public CLValuePolicy {
 public:
  CBitAccessOperand(const std::string& name, uint16_t bit, bool written, uint32_t file,
                    uint16_t line);

  int get_kind() const override { return kBitAccessOperand; }
  bool is_written() const override { return get_written(); }
  bool set_written(bool written) override;
  std::string print(uint16_t) const override;
  bool generate(const std::shared_ptr<IContext>& context, const std::shared_ptr<CScope>& scope,
                bool write, const DatatypePtr& expected) override;
  OperandPtr get_value_operand() override;
  uint16_t get_bit() const { return bit_; }
  std::shared_ptr<CVar> GetVar() const;

 private:
  const uint16_t bit_;
  std::shared_ptr<CVar> variable_;
  mutable ObjectLock class_lock_;  // the fields of this class
};

// A named constant or an enum element seen from the scope outwards: its
// value and type; false when the name is neither.
bool find_constant_from(const std::shared_ptr<IContext>& context,
                        const std::shared_ptr<CScope>& scope, const std::string& name,
                        const_value* value, DatatypePtr* type);

// An operand parsed while its variable's type was a template's placeholder
// (or a pointer or reference to one) takes the type that the global
// scope's map pairs with it.
void AdoptInstanceType(const OperandPtr& operand, const std::shared_ptr<CScope>& scope);

// The generations that belong to code generation: a variable's access, an
// assembly text's instructions and a string's copy in RAM.
bool GenerateVarOperand(const std::shared_ptr<CVarOperand>& operand,
                        const std::shared_ptr<IContext>& context,
                        const std::shared_ptr<CScope>& scope, bool write,
                        const DatatypePtr& expected);
bool GenerateAsmOperand(const std::shared_ptr<CAsmOperand>& operand,
                        const std::shared_ptr<IContext>& context,
                        const std::shared_ptr<CScope>& scope);
// The assembler of the target family, which puts the records of the text
// between `first` and `last` into `code`; false when the text fails. The
// compiler of a family installs its own; without one no assembly text
// generates.
using AsmAssembler = std::function<bool(
    const std::shared_ptr<IContext>& context, const my_position_iterator& first,
    const my_position_iterator& last, const std::shared_ptr<CScope>& scope,
    const OperandPtr& code)>;
void SetAsmAssembler(AsmAssembler assembler);
bool GenerateStringOperand(const std::shared_ptr<CStringOperand>& operand,
                           const std::shared_ptr<IContext>& context,
                           const std::shared_ptr<CScope>& scope, const DatatypePtr& expected);

}  // namespace halcyra
}  // namespace tarvix
