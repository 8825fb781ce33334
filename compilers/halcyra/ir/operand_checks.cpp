#include "ir/operand_checks.h"

#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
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

void CheckWritableOperand(const OperandPtr& operand, const std::shared_ptr<CScope>& scope) {
  if (!IsReadOnlyOperand(operand)) return;
  std::string text =
      "const operand '" + operand->get_value_operand()->print(0) + "' can't be used as l-value";
  report_error_at(At(scope, *operand), text.c_str());
}

void WarnUninitialisedUse(const OperandPtr& operand, const std::shared_ptr<CScope>& scope) {
  if (!operand) return;
  OperandPtr value = operand->get_value_operand();
  if (!value || value->get_kind() != kVarOperand) return;
  std::shared_ptr<CVar> variable = VariableOf(value);
  if (!variable || variable->is_initialised() || variable->is_volatile()) return;
  DatatypePtr type = variable->get_type();
  if (type && type->is_reference()) return;
  if (type && type->is_container() && !type->is_pointer()) return;
  std::string name = variable->get_name();
  if (name.empty()) return;
  if (HasStaticStorage(*variable, scope)) return;
  if (!settings().developer) {
    FunctionPtr function = scope ? scope->get_function() : nullptr;
    if (function && function->is_system()) return;
  }
  std::string text = "variable '" + name + "' may be used un-initialised";
  report_warning_at(At(scope, *operand), text.c_str());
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
  my_position_iterator at = At(scope, *operand);
  auto temporary = scope->add_temp_var(SourceRange{at, at}, type->get_pointee_type());
  auto target = MakeVarOperand(temporary, true, operand->get_source_file(),
                               operand->get_source_line());
  auto load = std::make_shared<CAssignOperation>(target, operand);
  OperandPtr result = load->generate(context, scope, false, nullptr);
  if (!result) return nullptr;
  return MakeCodeOperandTyped(load, result->get_type(), operand->get_source_file(),
                              operand->get_source_line());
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
