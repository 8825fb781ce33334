#include "ir/operand_checks.h"

#include <mutex>
#include <unordered_map>

#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operands/resolved_operand.h"
#include "ir/operations/operation_family.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/type_text.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

my_position_iterator At(const std::shared_ptr<CScope>& scope, const COperand& operand) {
  return MakeDeclRecordAt(scope, operand);
}

std::shared_ptr<CVar> VariableOf(const OperandPtr& operand) {
  auto variable = std::dynamic_pointer_cast<CVarOperand>(operand);
  return variable ? variable->GetVar() : nullptr;
}

// Objects of static storage duration start out as zero, so reading one
// before any write is well-defined; their flag is also shared by every
// function, which are generated in no fixed order.
bool HasStaticStorage(const CVar& variable, const std::shared_ptr<CScope>& scope) {
  if (variable.is_static() || variable.is_extern()) return true;
  std::shared_ptr<CScope> global = scope ? scope->get_global_scope() : nullptr;
  return global && global->find_var_by_id(variable.get_id(), false) != nullptr;
}

thread_local bool quiet_failure = false;

bool IsRefusedName(const std::shared_ptr<CScope>& scope, const std::string& name) {
  std::shared_ptr<CScope> global = scope ? scope->get_global_scope() : nullptr;
  std::shared_ptr<CGlobal_Scope> unit = global ? global->as_global_scope() : nullptr;
  return unit && unit->is_refused_name(name);
}

}  // namespace

void ClearQuietFailure() { quiet_failure = false; }

bool QuietFailure() { return quiet_failure; }

bool RefusedQuietly(const std::shared_ptr<CScope>& scope, const std::string& name) {
  if (!IsRefusedName(scope, name)) return false;
  quiet_failure = true;
  return true;
}

bool RefusedQuietly(const std::shared_ptr<CScope>& scope, const OperandPtr& operand) {
  if (!operand || operand->get_kind() != kIdOperand) return false;
  OperandPtr value = operand->get_value_operand();
  if (value && value != operand) return false;
  return RefusedQuietly(scope, operand->get_name());
}

bool RefusedTooLarge(const DatatypePtr& type) {
  std::shared_ptr<CScope> aggregate = member_aggregate(type);
  if (!aggregate || !aggregate->is_too_large()) return false;
  quiet_failure = true;
  return true;
}

bool CheckIdentifierResolved(const OperandPtr& operand, const std::shared_ptr<CScope>& scope) {
  if (!operand) return false;
  OperandPtr value = operand->get_value_operand();
  const bool identifier = operand->get_kind() == kIdOperand;
  if (value && !(identifier && value == operand)) return true;
  if (identifier && IsRefusedName(scope, operand->get_name())) {
    quiet_failure = true;
  } else if (identifier) {
    std::string text = "unknown identifier '" + operand->get_name() + "'";
    report_error_at(At(scope, *operand), text.c_str());
  }
  return false;
}

bool IsReadOnlyType(const DatatypePtr& type) {
  // A pointer to const data is itself writable unless its own level is
  // const; "const char" names an alias whose target carries the const.
  if (!type) return false;
  return type->is_pointer() ? type->is_const_pointer()
                            : type->is_const() || const_carrier(type)->is_const();
}

bool RefusedOneBitTarget(const DatatypePtr& type, const my_position_iterator& at) {
  if (!type || type->is_pointer() || type->is_reference()) return false;
  const uint16_t kind = type->get_kind();
  if (kind != kBoolKind && kind != kBitKind) return false;
  std::string text = "pointers to one-bit type '" + type->get_text(0) + "' are not supported";
  report_error_at(at, text.c_str());
  return true;
}

bool ReferencesConst(const DatatypePtr& reference) {
  if (reference->is_pointer()) return reference->is_const_pointer();
  if (reference->is_alias()) return IsReadOnlyType(reference->resolve(false));
  return reference->is_const();
}

namespace {

// What a function's body made of each parameter it named: the caller and
// the object record follow it, whatever the parameter's marks say later.
std::mutex address_decisions_lock;
std::unordered_map<uint32_t, bool>& AddressDecisions() {
  static std::unordered_map<uint32_t, bool> decisions;
  return decisions;
}

bool AddressRule(const CVar* param) {
  DatatypePtr param_type = param ? param->get_type() : nullptr;
  if (!param_type || !param_type->is_reference() || ReferencesConst(param_type)) return false;
  DatatypePtr object = param_type->get_pointee_type();
  if (!object || object->is_rom() || object->get_size() == 0) return false;
  DatatypePtr layer = param_type;
  for (int depth = 0; layer && depth < 256; ++depth) {
    if (dynamic_cast<const CDummyType*>(layer.get()) || layer->is_lazy())
      return false;
    auto alias = std::dynamic_pointer_cast<CAliasType>(layer);
    layer = alias ? alias->get_target() : nullptr;
  }
  if (object->is_pointer()) return true;
  const uint16_t kind = object->get_kind();
  return kind == kPlainKind || kind == kEnumKind || kind == kFPtrKind ||
         (kind == kScopeKind && object->is_container());
}

}  // namespace

bool PassesAddress(const CVar* param) {
  if (!param) return false;
  std::lock_guard<std::mutex> hold(address_decisions_lock);
  auto found = AddressDecisions().find(param->get_id());
  return found != AddressDecisions().end() ? found->second : AddressRule(param);
}

void DecideAddress(const CVar& param, bool address) {
  std::lock_guard<std::mutex> hold(address_decisions_lock);
  AddressDecisions().emplace(param.get_id(), address && AddressRule(&param));
}

bool ReceivesAddresses(const CFunction& function) {
  return !function.is_inline() && !function.is_template();
}

DatatypePtr PassedPointerType(const std::shared_ptr<CScope>& scope, const DatatypePtr& param_type) {
  DatatypePtr object = param_type ? param_type->get_pointee_type() : nullptr;
  return object && scope ? scope->create_pointer_type(object, false, true) : nullptr;
}

OperandPtr PassedAddressOf(const OperandPtr& operand) {
  OperationPtr operation = operand ? operand->get_operation() : nullptr;
  auto* deref = dynamic_cast<CDerefOperation*>(operation.get());
  OperandPtr pointer = deref ? deref->GetOperand() : nullptr;
  auto held = std::dynamic_pointer_cast<CVarOperand>(pointer);
  VarPtr variable = held ? held->GetVar() : nullptr;
  if (!variable || !PassesAddress(variable.get())) return nullptr;
  return pointer;
}

bool IsReadOnlyOperand(const OperandPtr& operand) {
  if (!operand) return false;
  OperandPtr value = operand->get_value_operand();
  DatatypePtr type = value ? value->get_type() : nullptr;
  // Through a pointer the object written is the one pointed to: the
  // pointer's own const level does not guard it.
  if (!type || value->is_indirect()) return false;
  if (!IsReadOnlyType(type)) return false;
  // A temporary takes the type of what it holds, const or not; only the
  // compiler writes it.
  if (std::shared_ptr<CVar> variable = VariableOf(value))
    if (variable->get_name().empty()) return false;
  return true;
}

namespace {

// The base a pointer type's levels lead to is const ("const char" of
// "const char *", a typedef's target through its name).
bool BaseIsConst(const DatatypePtr& type, int depth = 0) {
  auto* alias = dynamic_cast<const CAliasType*>(type.get());
  if (!alias || depth > 256) return type->is_const();
  if (alias->is_const()) return true;
  DatatypePtr target = alias->get_target();
  if (!target) return false;
  return target->is_pointer() ? BaseIsConst(target, depth + 1) : IsReadOnlyType(target);
}

// What lies `down` pointer levels below a value of the type is const. Read
// from the levels alone: asking for the pointee type would make (and count)
// a copy of the type, and the unit's object would change with every look.
bool LevelIsReadOnly(const DatatypePtr& type, size_t down) {
  if (!type) return false;
  if (down == 0) return !type->is_reference() && IsReadOnlyType(type);
  if (type->is_reference() || type->is_fptr()) return false;
  const PointerLevels levels = type->get_pointer_levels(false);
  if (down < levels.size()) return levels[levels.size() - 1 - down];
  return down == levels.size() && BaseIsConst(type);
}

// How many levels below the operand's type its value lies: one for a value
// reached through a pointer, whose type is the pointer's.
size_t ValueDepth(const OperandPtr& value) { return value && value->is_indirect() ? 1 : 0; }

bool PointsAtConst(const OperandPtr& pointer);

// The operand, as written, reaches inside a const object: a member or an
// element of one ("t.a", "ts[1].b"), or what a pointer to const points at
// ("*q", "q[0]", "s->a"). The walks are as deep as the expression,
// which the parse bounds.
bool ReachesInsideConst(const OperandPtr& operand);

// The whole object the operand names is const, or lies in a const one.
bool NamesConstObject(const OperandPtr& operand) {
  if (ReachesInsideConst(operand)) return true;
  OperandPtr value = Resolved(operand);
  return value && LevelIsReadOnly(value->get_type(), ValueDepth(value));
}

bool ReachesInsideConst(const OperandPtr& operand) {
  if (!operand) return false;
  std::shared_ptr<IOperation> access = operand->get_operation();
  if (auto* member = dynamic_cast<CMemberOperation*>(access.get()))
    return member->access_kind() == 1 ? PointsAtConst(member->GetObject())
                                      : NamesConstObject(member->GetObject());
  if (auto* index = dynamic_cast<CIndexOperation*>(access.get())) {
    // An element of an array is const as the array is; one a pointer
    // reaches as what the pointer points at.
    OperandPtr indexed = index->GetOperand();
    std::shared_ptr<CVar> variable = VariableOf(Resolved(indexed));
    if (indexed && !indexed->get_operation() && variable && variable->is_not_array())
      return PointsAtConst(indexed);
    return NamesConstObject(indexed);
  }
  if (auto* deref = dynamic_cast<CDerefOperation*>(access.get()))
    return PointsAtConst(deref->GetOperand());
  return false;
}

// What the pointer points at is const: its type points at const data
// ("const char *q", "struct pt const *s"), or it is the address of a const
// object, an element further on or back of one, or a const array.
bool PointsAtConst(const OperandPtr& pointer) {
  return PointerReaches(pointer, &NamesConstObject, [](const OperandPtr& pointer) {
    OperandPtr value = Resolved(pointer);
    std::shared_ptr<CVar> variable = pointer->get_operation() ? nullptr : VariableOf(value);
    if (variable && !variable->is_not_array()) return IsReadOnlyType(variable->get_type());
    return value && LevelIsReadOnly(value->get_type(), ValueDepth(value) + 1);
  });
}

// The object the access starts from ("q" of "*(q + 1)", "s" of "s->a"):
// what a write inside a const object is reported by, as "m" is for "m.a"
// of a const member; the value the access leaves is a temporary on some
// cores.
OperandPtr AccessRoot(OperandPtr operand) {
  while (operand) {
    std::shared_ptr<IOperation> access = operand->get_operation();
    if (auto* member = dynamic_cast<CMemberOperation*>(access.get())) {
      operand = member->GetObject();
    } else if (dynamic_cast<CIndexOperation*>(access.get()) ||
               dynamic_cast<CDerefOperation*>(access.get()) ||
               dynamic_cast<CAddressOperation*>(access.get())) {
      operand = static_cast<CUnaryOperation*>(access.get())->GetOperand();
    } else if (auto* sum = dynamic_cast<CAddOperation*>(access.get())) {
      operand = PointsAtConst(sum->GetLeft()) ? sum->GetLeft() : sum->GetRight();
    } else if (auto* difference = dynamic_cast<CSubOperation*>(access.get())) {
      operand = difference->GetLeft();
    } else {
      return Resolved(operand);
    }
  }
  return nullptr;
}

}  // namespace

void CheckWritableOperand(const OperandPtr& operand, const std::shared_ptr<CScope>& scope,
                          const OperandPtr& written) {
  std::string name;
  if (IsReadOnlyOperand(operand)) {
    name = operand->get_value_operand()->print(0);
  } else if (ReachesInsideConst(written)) {
    OperandPtr root = AccessRoot(written);
    if (root) name = root->print(0);
    if (name.empty()) name = operand->get_value_operand()->print(0);
  } else {
    return;
  }
  std::string text = "const operand '" + name + "' can't be used as l-value";
  report_error_at(At(scope, *operand), text.c_str());
}

void CheckWritableOperand(const OperandPtr& operand, const std::shared_ptr<CScope>& scope) {
  CheckWritableOperand(operand, scope, operand);
}

void WarnUninitialisedUse(const OperandPtr& operand, const std::shared_ptr<CScope>& scope) {
  if (!operand) return;
  OperandPtr value = operand->get_value_operand();
  if (!value || value->get_kind() != kVarOperand) return;
  std::shared_ptr<CVar> variable = VariableOf(value);
  if (!variable || variable->is_initialised() || variable->is_volatile()) return;
  DatatypePtr type = variable->get_type();
  if (type && (type->is_reference() || type->is_volatile())) return;
  // The word volatile of a pointer's declaration qualifies what it points
  // at: the pointer itself is still read as any variable.
  if (variable->is_written_volatile() && !(type && type->is_pointer())) return;
  if (type && type->is_container() && !type->is_pointer()) return;
  std::string name = variable->get_name();
  if (name.empty()) return;
  if (HasStaticStorage(*variable, scope)) return;
  // A parameter holds its caller's value (one of function-pointer type is
  // named as a variable, not as a parameter).
  if (scope && scope->find_param_by_id(variable->get_id(), true)) return;
  if (!settings().developer) {
    FunctionPtr function = scope ? scope->get_function() : nullptr;
    if (function && function->is_system()) return;
  }
  std::string text = "variable '" + name + "' may be used un-initialised";
  report_warning_at(At(scope, *operand), text.c_str());
}

OperandPtr LoadIntoTemporary(const std::shared_ptr<IContext>& context,
                             const std::shared_ptr<CScope>& scope, const OperandPtr& operand,
                             const DatatypePtr& type) {
  if (!operand || !type) return nullptr;
  my_position_iterator at = At(scope, *operand);
  auto temporary = scope->add_temp_var(SourceRange{at, at}, type);
  if (!temporary) return nullptr;
  auto target = MakeVarOperand(temporary, true, operand->get_source_file(), operand->get_source_line());
  auto load = std::make_shared<CAssignOperation>(target, operand);
  OperandPtr result = load->generate(context, scope, false, nullptr);
  if (!result) return nullptr;
  temporary->set_initialised(true);
  return MakeCodeOperandTyped(load, result->get_type(), operand->get_source_file(),
                              operand->get_source_line());
}

OperandPtr CheckPointerOperand(const std::shared_ptr<IContext>& context,
                               const std::shared_ptr<CScope>& scope, const OperandPtr& operand) {
  if (!operand) return nullptr;
  DatatypePtr type = operand->get_type();
  if (!type || !type->is_pointer()) {
    const char* file = scope ? scope->get_file_name(operand->get_source_file()) : nullptr;
    std::string prefix = format_source_position(file, operand->get_source_line());
    report_error(prefix.c_str(), "operand is not a pointer");
    return nullptr;
  }
  return LoadIntoTemporary(context, scope, operand, type->get_pointee_type());
}

void PropagateInitialised(const OperandPtr& operand, const std::shared_ptr<CScope>& function,
                          const SCloneMap& clones) {
  if (!operand || operand->get_kind() != kVarOperand || !function) return;
  std::shared_ptr<CVar> variable = VariableOf(operand);
  uint32_t source = 0;
  if (!variable || !clones.FindSource(variable->get_id(), &source)) return;
  std::shared_ptr<CVar> parameter = function->find_var_by_id(source, true);
  if (!parameter) parameter = function->find_param_by_id(source, true);
  if (parameter && parameter->is_initialised()) variable->set_initialised(true);
}

bool PointerReaches(const OperandPtr& pointer, bool (*object)(const OperandPtr&),
                    bool (*value)(const OperandPtr&)) {
  if (!pointer) return false;
  std::shared_ptr<IOperation> operation = pointer->get_operation();
  if (auto* address = dynamic_cast<CAddressOperation*>(operation.get())) return object(address->GetOperand());
  if (auto* sum = dynamic_cast<CAddOperation*>(operation.get()))
    return PointerReaches(sum->GetLeft(), object, value) || PointerReaches(sum->GetRight(), object, value);
  if (auto* difference = dynamic_cast<CSubOperation*>(operation.get()))
    return PointerReaches(difference->GetLeft(), object, value);
  return value(pointer);
}

bool IsRomOperand(const OperandPtr& operand) {
  DatatypePtr type = operand ? operand->get_type() : nullptr;
  return type && type->is_rom();
}

bool HasMachineInstruction(const InstrList& code) {
  for (const SInstr& record : code) {
    if ((record.code >= 3 && record.code <= 255) ||
        (record.code >= 0x2000 && record.code <= 0xEFFF))
      return true;
  }
  return false;
}

namespace {

bool CarriesAccess(const OperandPtr& operand) {
  const int kind = operand->get_kind();
  return kind == kVarOperand || kind == kIndirectOperand;
}

}  // namespace

void CollectAccessValue(const OperandPtr& operand, uint32_t index, AccessList* list) {
  if (!operand || !list) return;
  OperandPtr value = operand->get_value_operand();
  if (!value) return;
  if (value->get_kind() == kCodeOperand) {
    value = value->get_value_operand();
    if (!value) return;
  }
  if (!CarriesAccess(value)) return;
  if (const uint32_t access = value->get_access()) list->emplace_back(access, index);
}

}  // namespace halcyra
}  // namespace tarvix
