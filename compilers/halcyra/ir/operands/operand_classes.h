// Operand classes that need nothing of the symbol model: the result of an
// operation's code, and an object reached through the file-select pointer.
#pragma once

#include <memory>
#include <utility>

#include "ir/operands/operand.h"
#include "ir/operations/operation.h"
#include "ir/statistics.h"

namespace tarvix {
namespace halcyra {

// Counts the live operands of the classes that take locks of their own.
class SCountedOperand {
 protected:
  SCountedOperand() { OperandStatistics().Add(); }
  SCountedOperand(const SCountedOperand&) { OperandStatistics().Add(); }
  ~SCountedOperand() { OperandStatistics().Remove(); }
};

// Stands for the code of an operation; its value is the operation's result.
class CCodeOperand final : public COperand, public CLValuePolicy, private SCountedOperand {
 public:
  CCodeOperand(OperationPtr operation, DatatypePtr type, uint32_t file, uint16_t line);
  // The copy shares the operation, which generates once by its own guard;
  // the pair of ids goes into the clone map.
  CCodeOperand(const CCodeOperand& source, SCloneMap& clones, const std::shared_ptr<CScope>& scope);

  int get_kind() const override { return kCodeOperand; }
  bool is_written() const override { return get_written(); }
  bool set_written(bool written) override;
  bool is_indirect() const override;
  std::string print(uint16_t indent) const override;
  bool generate(const std::shared_ptr<IContext>& context, const std::shared_ptr<CScope>& scope,
                bool write, const DatatypePtr& expected) override;
  OperandPtr get_value_operand() override;
  std::shared_ptr<IOperation> get_operation() const override;
  void release_operation() override;

 private:
  OperationPtr operation_;
  SOperandGeneration generation_;
  mutable ObjectLock class_lock_;  // the fields of this class
};

// The code generation of a code operand: its operation's code and value.
bool GenerateCodeOperand(const std::shared_ptr<CCodeOperand>& operand,
                         const std::shared_ptr<IContext>& context,
                         const std::shared_ptr<CScope>& scope, bool write,
                         const DatatypePtr& expected);

// A type offered to one operation by the code that takes its value, while
// that operation is generated on this thread. Offers nest and each ends
// with its object; `Kind` keeps the kinds of offer apart.
template <class Kind>
class STypeOffer {
 public:
  STypeOffer(const IOperation* operation, DatatypePtr type)
      : operation_(operation), type_(std::move(type)), outer_(innermost()) {
    innermost() = this;
  }
  ~STypeOffer() { innermost() = outer_; }
  STypeOffer(const STypeOffer&) = delete;
  STypeOffer& operator=(const STypeOffer&) = delete;
  // The type offered to the operation, or null.
  static DatatypePtr For(const IOperation* operation) {
    for (STypeOffer* offer = innermost(); offer; offer = offer->outer_)
      if (offer->operation_ == operation) return offer->type_;
    return nullptr;
  }

 private:
  static STypeOffer*& innermost() {
    static thread_local STypeOffer* offer = nullptr;
    return offer;
  }

  const IOperation* operation_;
  DatatypePtr type_;
  STypeOffer* outer_;
};

// An assignment offers the target's type to the operation whose value it
// stores: an arithmetic operator may then work in that type (see the
// binary lowering).
using SNarrowingOffer = STypeOffer<struct SNarrowingKind>;

// An object reached through the file-select pointer; its type is the type
// of that pointer.
class CIndirectOperand final : public COperand, public CLValuePolicy {
 public:
  CIndirectOperand(DatatypePtr type, bool written, uint32_t file, uint16_t line);
  CIndirectOperand(const CIndirectOperand& source, SCloneMap& clones);

  int get_kind() const override { return kIndirectOperand; }
  bool is_written() const override { return get_written(); }
  bool set_written(bool written) override;
  std::string print(uint16_t) const override { return std::string(); }
  // Nothing to generate.
  bool generate(const std::shared_ptr<IContext>&, const std::shared_ptr<CScope>&, bool,
                const DatatypePtr&) override {
    return true;
  }
};

// x++ or x--: its value is the old value of the inner operand.
class CPostFixOperand final : public COperand {
 public:
  enum EDirection { kIncrement = 1, kDecrement = 2 };
  CPostFixOperand(OperandPtr inner, int32_t direction, uint32_t file, uint16_t line);

  int get_kind() const override { return kPostFixOperand; }
  int32_t direction() const { return direction_; }
  OperandPtr get_operand() const;
  void SetResult(OperandPtr result);
  // Its own code, then, until it is generated, the inner operand's.
  void visit_code(const std::function<void(InstrList&)>& visit) override;
  std::string print(uint16_t indent) const override;
  bool generate(const std::shared_ptr<IContext>& context, const std::shared_ptr<CScope>& scope,
                bool write, const DatatypePtr& expected) override;
  // The operand holding the old value; empty until generated.
  OperandPtr get_value_operand() override;

 private:
  const int32_t direction_;
  OperandPtr inner_;
  OperandPtr result_;
  SOperandGeneration generation_;
  mutable ObjectLock class_lock_;  // the fields of this class
};

// The generation of a post-fix operand: the old value and the step.
bool GeneratePostFix(const std::shared_ptr<CPostFixOperand>& operand,
                     const std::shared_ptr<IContext>& context,
                     const std::shared_ptr<CScope>& scope, bool write,
                     const DatatypePtr& expected);

// A post-fix operand that ends a statement or forms a condition needs no
// old value: it becomes the increment or decrement of its inner operand,
// as a code operand at its position. Any other operand is returned as is.
OperandPtr resolve_postfix_operand(const OperandPtr& operand);

}  // namespace halcyra
}  // namespace tarvix
