#include "codegen/operations/member.h"

#include <string>

#include "codegen/template_instances.h"
#include "ir/operands/resolved_operand.h"
#include "ir/indirect_address.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/operand_checks.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/operation_generators.h"
#include "symbols/datatype.h"
#include "symbols/refused_member.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

// The type without its pointer and reference levels.
DatatypePtr Unqualified(DatatypePtr type) {
  while (type && (type->is_pointer() || type->is_reference())) {
    DatatypePtr inner = type->get_pointee_type();
    if (!inner) break;
    type = inner;
  }
  return type;
}

std::shared_ptr<CScope> ContainerOf(const DatatypePtr& type) {
  DatatypePtr plain = Unqualified(type);
  if (plain) plain = plain->resolve(false);
  if (!plain || plain->get_kind() != kScopeKind) return nullptr;
  return plain->as_scope();
}

std::string NameOf(const DatatypePtr& type) {
  if (!type) return std::string();
  std::string name = type->get_name();
  return name.empty() ? type->get_text(0) : name;
}

// The member as the access sees it: its type, bit and byte offsets, and
// bit-field width and position (width 0 for a whole member).
struct SMember {
  std::shared_ptr<CVar> variable;
  DatatypePtr type;
  uint16_t bits = 0;
  uint16_t bytes = 0;
  uint16_t width = 0;
  uint16_t position = 0;
};

bool FindMember(const std::shared_ptr<CScope>& container, const std::string& name,
                SMember* member) {
  member->variable = container->find_member(name);
  if (!member->variable) return false;
  uint16_t bits = 0;
  member->type = container->get_member_type_by_name(name, &bits);
  if (!member->type) return false;
  member->bits = bits;
  member->bytes = uint16_t(bits >> 3);
  const uint16_t size = member->variable->get_size();
  if (size % 8 != 0) {
    member->width = uint16_t(size % 8);
    member->position = uint16_t(bits % 8);
  }
  return true;
}

void MarkBitfield(const OperandPtr& operand, const SMember& member) {
  if (member.width == 0) return;
  operand->set_bitfield_width(member.width);
  operand->set_bitfield_offset(member.position);
}

// Generates a nested operation and keeps its code among the access's
// operands; its result, or empty.
OperandPtr Nested(IOperation& owner, const OperationPtr& nested,
                  const IOperation::ContextPtr& context, const IOperation::ScopePtr& scope,
                  bool written, uint32_t file, uint16_t line) {
  OperandPtr result = nested->generate(context, scope, written, nullptr);
  if (!result) return nullptr;
  owner.AddOperand(MakeCodeOperandTyped(nested, result->get_type(), file, line));
  return result;
}

// Points the indirect address at the member `bytes` into the object the
// pointer `object` points at. halcyra_pic18 loads `fsr` from the pointer
// itself; a pointer that is reached through a pointer is read out first,
// since reading it needs `fsr`. The 12/14-bit cores form the address in a
// temporary and move it into their indirect address. False after the
// report.
bool PointAtMember(IOperation& operation, const OperandPtr& object, const OperandPtr& value,
                   const DatatypePtr& object_pointer, const DatatypePtr& bytes_pointer,
                   uint16_t bytes, const IOperation::ContextPtr& context,
                   const IOperation::ScopePtr& scope, const my_position_iterator& here,
                   uint32_t file, uint16_t line) {
  std::shared_ptr<CVar> address;
  if (variant().pic16 || value->is_indirect()) {
    address = scope->add_temp_var(SourceRange{here, here}, object_pointer);
    if (!address) return false;
    address->set_initialised(true);
    if (!Nested(operation,
                std::make_shared<CAssignOperation>(
                    MakeVarOperandTyped(address, object_pointer, true, file, line), object),
                context, scope, false, file, line))
      return false;
  }
  if (variant().pic16) {
    if (bytes != 0 &&
        !Nested(operation,
                std::make_shared<CAssignAddOperation>(
                    MakeVarOperandTyped(address, bytes_pointer, true, file, line),
                    MakeIntOperand(bytes, scope, file, line)),
                context, scope, false, file, line))
      return false;
    OperandPtr store = PointIndirectAddress(address, boost::none, object_pointer, context, scope,
                                            here, file, line);
    if (!store) return false;
    operation.AddOperand(store);
    return true;
  }
  if (address) {
    OperandPtr load = PointIndirectAddress(address, boost::none, object_pointer, context, scope,
                                           here, file, line);
    if (!load) return false;
    operation.AddOperand(load);
  } else {
    auto fsr = scope->find_var("fsr", true);
    if (!fsr) {
      report_error_at(here, "missing system variable 'fsr'");
      return false;
    }
    fsr->set_initialised(true);
    // A const pointer's own const guards the pointer, not fsr, which
    // takes its value.
    DatatypePtr held = value->get_type();
    if (held && held->is_pointer() && held->is_const_pointer()) held = object_pointer;
    if (!Nested(operation,
                std::make_shared<CAssignOperation>(
                    MakeVarOperandTyped(fsr, held, true, file, line), object),
                context, scope, false, file, line))
      return false;
  }
  return bytes == 0 || AdvanceIndirectAddress(operation, bytes, nullptr, context, scope, here,
                                              file, line);
}

}  // namespace

OperandPtr generate_member_access(IOperation& operation, const IOperation::ContextPtr& context,
                                  const IOperation::ScopePtr& scope, bool written,
                                  const OperandPtr&) {
  auto& access = dynamic_cast<CMemberOperation&>(operation);
  const std::string name = access.GetMemberName();
  bool arrow = access.access_kind() == 1;
  const uint32_t file = operation.get_source_file();
  const uint16_t line = operation.get_source_line();
  my_position_iterator here = MakeDeclRecord(scope, file, line);
  OperandPtr object = access.GetObject();
  if (!object || !object->generate(context, scope, true, nullptr)) return nullptr;
  if (!CheckIdentifierResolved(object, scope)) return nullptr;
  if (!written) WarnUninitialisedUse(object, scope);
  OperandPtr value = Resolved(object);
  DatatypePtr type = value->get_type();
  if (!type) {
    report_error_at(here, "NULL type");
    return nullptr;
  }
  access.SetObjectType(Unqualified(type));
  // An object reached through fsr carries the type of the pointer to it.
  DatatypePtr object_type = value->is_indirect() ? type->get_pointee_type() : type;
  if (!object_type) return nullptr;
  auto variable = std::dynamic_pointer_cast<CVarOperand>(value);
  // An array stands for its first element's address: a->m is a[0].m.
  if (arrow && !object_type->is_pointer() && variable && !value->is_indirect() &&
      !variable->is_array_element() &&
      (!value->get_dimensions().empty() || !variable->GetVar()->GetDimensions().empty()))
    arrow = false;
  if (arrow && !object_type->is_pointer()) {
    std::string text = NameOf(object_type) + " invalid pointer level";
    report_error_at(here, text.c_str());
    return nullptr;
  }
  DatatypePtr container_type = arrow ? object_type->get_pointee_type() : object_type;
  std::shared_ptr<CScope> container =
      container_type && !container_type->is_pointer() ? ContainerOf(container_type) : nullptr;
  if (!container) {
    std::string text = NameOf(object_type) + " is not a container";
    report_error_at(here, text.c_str());
    return nullptr;
  }
  SMember member;
  if (!FindMember(container, name, &member)) {
    // A member declared with a refused type (reported) was never added.
    if (RefusedQuietly(scope, refused_member_key(*container, name))) return nullptr;
    std::string owner = NameOf(container_type);
    std::string text = name + " is not a member of " + (owner.empty() ? "<anonymous>" : owner);
    report_error_at(here, text.c_str());
    return nullptr;
  }
  const std::vector<uint16_t> dimensions = member.variable->GetDimensions();

  if (!arrow && variable && !value->is_indirect()) {
    // The object made by code (a call whose value waits in a temporary,
    // say) runs that code before the member is read.
    if (object->get_kind() == kCodeOperand) operation.AddOperand(object);
    // A view of the same variable: an array member keeps its dimensions
    // so that indexing finds its elements inside the variable.
    OperandPtr result = MakeVarOperandTyped(variable->GetVar(), member.type, written, file, line,
                                            uint16_t(value->get_offset() + member.bytes));
    std::static_pointer_cast<CVarOperand>(result)->set_access(variable->get_access() +
                                                              member.bits);
    if (!dimensions.empty()) result->set_dimensions(dimensions);
    MarkBitfield(result, member);
    operation.AddOperand(result);
    return result;
  }

  DatatypePtr member_pointer = scope->create_pointer_type(member.type, false, true);
  DatatypePtr object_pointer = scope->create_pointer_type(container_type, false, true);
  // Byte steps over the whole pointer: the carry reaches the high byte.
  DatatypePtr bytes_pointer =
      scope->create_pointer_type(scope->find_type("unsigned char", true), false, true);
  if (!arrow) {
    if (!value->is_indirect()) {
      std::string text = "can't apply 'member' operation to " + value->print(0);
      report_error_at(here, text.c_str());
      return nullptr;
    }
    // The object is the one the indirect address points at.
    operation.AddOperand(object);
    if (dimensions.empty()) {
      // The address moves on to the member, which is then the object it
      // points at.
      if (!AdvanceIndirectAddress(operation, member.bytes, bytes_pointer, context, scope, here,
                                  file, line))
        return nullptr;
      OperandPtr result = MakeIndirectOperand(member_pointer, written, file, line);
      MarkBitfield(result, member);
      operation.AddOperand(result);
      return result;
    }
  }
  if (arrow && written && dimensions.empty()) {
    // A member that is written is stored through the indirect address,
    // pointed at it straight away; an array member stays a pointer for
    // its index.
    if (!PointAtMember(operation, object, value, object_pointer, bytes_pointer, member.bytes,
                       context, scope, here, file, line))
      return nullptr;
    OperandPtr result = MakeIndirectOperand(member_pointer, written, file, line);
    MarkBitfield(result, member);
    operation.AddOperand(result);
    return result;
  }
  // Otherwise the object's address goes into a pointer temporary, read as
  // a pointer to the member once the offset is added.
  auto temporary = scope->add_temp_var(SourceRange{here, here}, member_pointer);
  if (!temporary) return nullptr;
  temporary->set_initialised(true);
  if (!arrow) {
    // The address of an object the indirect address points at is that
    // address itself.
    OperandPtr saved =
        SaveIndirectAddress(temporary, object_pointer, context, scope, here, file, line);
    if (!saved) return nullptr;
    operation.AddOperand(saved);
  } else if (!Nested(operation,
                     std::make_shared<CAssignOperation>(
                         MakeVarOperandTyped(temporary, object_pointer, true, file, line), object),
                     context, scope, false, file, line)) {
    return nullptr;
  }
  if (member.bytes != 0) {
    if (!Nested(operation,
                std::make_shared<CAssignAddOperation>(
                    MakeVarOperandTyped(temporary, bytes_pointer, true, file, line),
                    MakeIntOperand(member.bytes, scope, file, line)),
                context, scope, false, file, line))
      return nullptr;
  }
  OperandPtr pointer = MakeVarOperandTyped(temporary, member_pointer, false, file, line);
  if (!dimensions.empty()) {
    // An array member stands for the address of its first element.
    pointer->set_dimensions(dimensions);
    operation.AddOperand(pointer);
    return pointer;
  }
  auto deref = std::make_shared<CDerefOperation>(pointer);
  OperandPtr result = deref->generate(context, scope, written, nullptr);
  if (!result) return nullptr;
  operation.AddOperand(MakeCodeOperandTyped(deref, result->get_type(), file, line));
  MarkBitfield(result, member);
  return result;
}

OperandPtr generate_namespace_access(IOperation& operation, const IOperation::ContextPtr& context,
                                     const IOperation::ScopePtr& scope, bool written,
                                     const OperandPtr&) {
  auto& qualified = dynamic_cast<CNamespaceOperation&>(operation);
  OperandPtr operand = qualified.GetMember();
  if (!operand) return nullptr;
  OperationPtr nested = operand->get_operation();
  const bool inner = operand->get_kind() == kCodeOperand && nested &&
                     dynamic_cast<CNamespaceOperation*>(nested.get());
  if (operand->get_kind() != kIdOperand && !inner) return nullptr;
  DatatypePtr qualifier = qualified.GetScope();
  std::shared_ptr<CScope> inside = qualifier ? qualifier->as_scope() : nullptr;
  if (!inside) return nullptr;
  DatatypePtr instance = instantiate_qualifier(context, scope, qualifier);
  if (instance != qualifier) {
    qualified.SetScope(instance);
    inside = instance->as_scope();
    if (!inside) return nullptr;
  }
  if (inner) return nested->generate(context, inside, written, nullptr);
  OperandPtr result;
  if (operand->generate(context, inside, written, nullptr)) result = Resolved(operand);
  if (!result || result->get_kind() == kIdOperand) {
    // Names of variables are not resolved by generation: the qualifier's
    // own variable, else one in reach of the current scope.
    auto variable = inside->find_var(operand->get_name(), false);
    if (!variable) variable = scope->find_var(operand->get_name(), true);
    result = variable ? MakeVarOperandTyped(variable, variable->get_type(), written,
                                            operand->get_source_file(),
                                            operand->get_source_line())
                      : nullptr;
  }
  if (!result) {
    CheckIdentifierResolved(operand, scope);
    return nullptr;
  }
  operation.AddOperand(result);
  return result;
}

void install_member_generators() {
  SetOperationGenerator<CMemberOperation>(&generate_member_access);
  SetOperationGenerator<CNamespaceOperation>(&generate_namespace_access);
}

}  // namespace halcyra
}  // namespace tarvix
