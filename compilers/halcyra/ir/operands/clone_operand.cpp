/*
 * Copies an operand for an inline expansion by choosing the concrete class from get_kind and
 * running that class's copy constructor with the clone map. CloneOperand is the entry and
 * CloneOperandOnce makes the copy. During a whole clone the entry first looks for a copy made
 * earlier and records each new one, so an operand reached by several paths is copied once. The
 * result is null for a null operand and after a reported internal error.
 */
#include <memory>
#include <string>

#include "driver/print_manager.h"
#include "ir/operands/operand.h"
#include "ir/operands/operand_classes.h"
#include "ir/operands/operand_kinds.h"

namespace tarvix {
namespace halcyra {
namespace {

// The kind number selects the case and the dynamic_cast confirms that the object really is of that
// class. A mismatch is reported and gives null, which sends the caller to its own null return. The
// pointer is borrowed and valid only while the operand lives.
template <typename T>
const T* Cast(const OperandPtr& operand, const char* failure) {
  const T* cast = dynamic_cast<const T*>(operand.get());
  if (!cast) report_internal_error("", failure);
  return cast;
}

// The class names as the source spells them, not the compiler's mangled ones.
const char* ClassName(int kind) {
  // Only the two kinds that CloneOperandOnce has no case for are named here; other kinds get the
  // base class's name.
  switch (kind) {
    case kPostFixOperand: return "CPostFixOperand";
    case kBitAccessOperand: return "CBitAccessOperand";
    default: return "COperand";
  }
}

}  // namespace

namespace {

OperandPtr CloneOperandOnce(const OperandPtr& operand, SCloneMap& clones,
                            const std::shared_ptr<CScope>& scope);

}  // namespace

OperandPtr CloneOperand(const OperandPtr& operand, SCloneMap& clones,
                        const std::shared_ptr<CScope>& scope) {
  // A null operand skips the lookup, as there is no object to use as a key.
  if (!operand || !IsWholeClone()) return CloneOperandOnce(operand, clones, scope);
  // A second request for the same operand in a whole clone gets the pointer recorded below, so
  // sharing in the source stays sharing in the copy. The static cast relies on operand addresses
  // being recorded with operand copies.
  if (auto copy = WholeCloneCopy(operand.get())) return std::static_pointer_cast<COperand>(copy);
  OperandPtr copy = CloneOperandOnce(operand, clones, scope);
  // A failed copy is not recorded, so a later request tries again and reports again.
  if (copy) RecordWholeClone(operand.get(), copy);
  return copy;
}

namespace {

OperandPtr CloneOperandOnce(const OperandPtr& operand, SCloneMap& clones,
                            const std::shared_ptr<CScope>& scope) {
  if (!operand) return nullptr;
  switch (operand->get_kind()) {
    case kIdOperand:
      if (auto* source = Cast<CIdOperand>(operand, "failed to cast to id operand"))
        return std::make_shared<CIdOperand>(*source, clones);
      return nullptr;
    case kAsmOperand:
      if (auto* source = Cast<CAsmOperand>(operand, "failed to cast to asm operand"))
        return std::make_shared<CAsmOperand>(*source, clones);
      return nullptr;
    case kNumOperand:
      if (auto* source = Cast<CNumOperand>(operand, "failed to cast to num operand"))
        return std::make_shared<CNumOperand>(*source, clones);
      return nullptr;
    case kVarOperand:
      // Variable and code operands pass the scope on to their copy constructors, so a null scope
      // is refused before the cast. The other kinds ignore the scope and can be copied without
      // one.
      if (!scope) {
        report_internal_error("", "failed to clone var operand (NULL scope)");
        return nullptr;
      }
      if (auto* source = Cast<CVarOperand>(operand, "failed to cast to var operand"))
        return std::make_shared<CVarOperand>(*source, clones, scope);
      return nullptr;
    case kCodeOperand:
      if (!scope) {
        report_internal_error("", "failed to clone code operand (NULL scope)");
        return nullptr;
      }
      if (auto* source = Cast<CCodeOperand>(operand, "failed to cast to code operand"))
        return std::make_shared<CCodeOperand>(*source, clones, scope);
      return nullptr;
    case kIndirectOperand:
      if (auto* source = Cast<CIndirectOperand>(operand, "failed to cast to indirect operand"))
        return std::make_shared<CIndirectOperand>(*source, clones);
      return nullptr;
    case kStringOperand:
      if (auto* source = Cast<CStringOperand>(operand, "failed to cast to string operand"))
        return std::make_shared<CStringOperand>(*source, clones);
      return nullptr;
    default: {
      // The text stays in a local variable because the report receives a bare character pointer
      // into it.
      const std::string text = operand->print(0);
      report_internal_error("", "failed to clone unknown operand ", ClassName(operand->get_kind()),
                            " (", text.c_str(), ")");
      return nullptr;
    }
  }
}

}  // namespace

}  // namespace halcyra
}  // namespace tarvix
