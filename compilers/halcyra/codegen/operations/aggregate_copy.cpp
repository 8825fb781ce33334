#include "codegen/operations/aggregate_copy.h"

#include <string>

#include "codegen/operations/unary.h"
#include "driver/print_manager.h"
#include "ir/indirect_address.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operands/resolved_operand.h"
#include "ir/operations/operation_family.h"
#include "symbols/datatype.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

// The type of the object an operand stands for: through a pointer, the
// pointed-to one.
DatatypePtr ObjectType(const OperandPtr& operand) {
  DatatypePtr type = operand ? operand->get_type() : nullptr;
  if (type && operand->is_indirect()) type = type->get_pointee_type();
  return value_type_of(type);
}

// A pointer to a structure is a view of the structure's own type.
bool IsAggregate(const DatatypePtr& type) {
  return type && type->is_container() && !type->is_pointer() && !type->is_reference();
}

std::string TextOf(const DatatypePtr& type) {
  if (!type) return "?";
  std::string name = type->get_name();
  return name.empty() ? type->get_text(0) : name;
}

// One side of the copy: a variable (at its own byte offset) or the object
// the indirect address points at.
struct SSide {
  std::shared_ptr<CVar> variable;
  uint16_t offset = 0;
  bool indirect = false;
};

bool SideOf(const OperandPtr& operand, SSide* side) {
  if (operand->is_indirect()) {
    side->indirect = true;
    return true;
  }
  auto variable = std::dynamic_pointer_cast<CVarOperand>(operand);
  if (!variable || !variable->GetVar()) return false;
  side->variable = variable->GetVar();
  uint32_t unused = 0;
  side->offset = operand->get_offset(&unused);
  return true;
}

// The piece of one side `at` bytes in, typed `piece`.
OperandPtr View(const SSide& side, const DatatypePtr& piece, const DatatypePtr& piece_pointer,
                uint16_t at, bool written, uint32_t file, uint16_t line) {
  if (side.indirect) return MakeIndirectOperand(piece_pointer, written, file, line);
  return MakeVarOperandTyped(side.variable, piece, written, file, line,
                             uint16_t(side.offset + at));
}

}  // namespace

bool IsAggregateCopy(const OperandPtr& target, const OperandPtr& source) {
  return IsAggregate(ObjectType(target)) || IsAggregate(ObjectType(source));
}

OperandPtr CopyAggregate(IOperation& operation, const OperandPtr& target,
                         const OperandPtr& source, const IOperation::ContextPtr& context,
                         const IOperation::ScopePtr& scope) {
  const uint32_t file = operation.get_source_file();
  const uint16_t line = operation.get_source_line();
  const my_position_iterator at = MakeDeclRecord(scope, file, line);
  const DatatypePtr to = ObjectType(target), from = ObjectType(source);
  // The bytes are the same whichever side is const; whether the target
  // may be written is the assignment's question.
  if (!to || !from || !to->is_equal(*from, true)) {
    std::string text = "incompatible types " + TextOf(to) + " and " + TextOf(from);
    report_error_at(at, text.c_str());
    return nullptr;
  }
  if ((target->get_type() && target->get_type()->is_rom()) ||
      (source->get_type() && source->get_type()->is_rom())) {
    std::string text = "a copy of " + TextOf(to) + " to or from rom is not supported";
    report_error_at(at, text.c_str());
    return nullptr;
  }
  SSide left, right;
  if (!SideOf(target, &left) || !SideOf(source, &right) || (left.indirect && right.indirect)) {
    std::string text = "a copy of " + TextOf(to) + " needs a variable on one side";
    report_internal_error_at(at, text.c_str());
    return nullptr;
  }
  const bool through_pointer = left.indirect || right.indirect;
  const uint16_t size = uint16_t((to->get_size() + 7) / 8);
  static const char* const kPieces[] = {"unsigned char", "unsigned short", nullptr,
                                        "unsigned long"};
  // The PIC12/16 cores move the indirect address on in one temporary.
  std::shared_ptr<CVar> address;
  uint16_t done = 0, last = 0;
  while (done < size) {
    const uint16_t bytes = size - done >= 4 ? 4 : size - done >= 2 ? 2 : 1;
    DatatypePtr piece = scope->find_type(kPieces[bytes - 1], true);
    if (!piece) {
      std::string text = std::string("missing type '") + kPieces[bytes - 1] + "'";
      report_internal_error_at(at, text.c_str());
      return nullptr;
    }
    DatatypePtr piece_pointer =
        through_pointer ? scope->create_pointer_type(piece, false, true) : nullptr;
    // Nothing reads the indirect address after the copy: it is left at
    // the last piece.
    if (through_pointer && done != 0 &&
        !AdvanceIndirectAddress(operation, last, nullptr, context, scope, at, file, line,
                                &address))
      return nullptr;
    auto copy = std::make_shared<CAssignOperation>(
        View(left, piece, piece_pointer, done, true, file, line),
        View(right, piece, piece_pointer, done, false, file, line));
    OperandPtr copied = copy->generate(context, scope, false, nullptr);
    if (!copied) return nullptr;
    operation.AddOperand(MakeCodeOperandTyped(copy, copied->get_type(), file, line));
    last = bytes;
    done = uint16_t(done + bytes);
  }
  if (left.variable) {
    left.variable->set_initialised(true);
    return MakeVarOperandTyped(left.variable, target->get_type(), false, file, line, left.offset);
  }
  return MakeTypedCodeOperand(to, file, line);
}

}  // namespace halcyra
}  // namespace tarvix
