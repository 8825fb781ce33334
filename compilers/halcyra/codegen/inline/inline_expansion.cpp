#include "codegen/inline/inline_expansion.h"

#include <map>

#include "driver/print_manager.h"
#include "ir/label.h"
#include "ir/unit_walk.h"
#include "symbols/function.h"
#include "symbols/expansion_locals.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

using VarList = std::vector<std::shared_ptr<CVar>>;

void AnalyseScope(const std::shared_ptr<CScope>& caller, const std::shared_ptr<CScope>& scope,
                  SCloneMap& parameters, VarList* bound);

void AnalyseUnit(const std::shared_ptr<CScope>& caller, const SUnit& unit,
                 SCloneMap& parameters, VarList* bound) {
  switch (unit.kind) {
    case kScopeUnit:
      AnalyseScope(caller, unit.scope, parameters, bound);
      break;
    case kFunctionUnit:
      if (!unit.scope)
        report_internal_error("", "NULL function in inline_analyser");
      else
        AnalyseScope(caller, unit.scope, parameters, bound);
      break;
    case kPragmaUnit:
      throw std::string("unexpected call of inline_analyser::operator()");
    default:
      break;  // operands and operations hold no declarations
  }
}

// Every expansion makes its own copies, so two expansions never share a
// local variable or label. The copies of argument temporaries, which name
// the function or the function-pointer variable they are passed to, are
// listed in `bound`.
void AnalyseScope(const std::shared_ptr<CScope>& caller, const std::shared_ptr<CScope>& scope,
                  SCloneMap& parameters, VarList* bound) {
  if (!scope || !scope->is_active()) return;
  // In the file's own code (a static's run-once initialisation, a global's
  // initialiser) the copies go into the file's scope, where a name is seen
  // from every function: there they are found by id only, or a name of the
  // body (a local, an assembly label) would stand for the copy in every
  // later body that reads it.
  const bool by_name = caller->get_global_scope() != caller;
  for (const auto& entry : scope->get_vars()) {
    uint32_t known = 0;
    if (parameters.Find(entry.first, &known)) continue;  // a parameter the caller bound
    std::shared_ptr<CVar> copy = entry.second->clone();
    std::shared_ptr<CVar> stored = caller->add_var(copy, by_name);
    parameters.Set(entry.first, (stored ? stored : copy)->get_id());
    if (stored && stored != entry.second && stored->get_param_func() != -1)
      bound->push_back(stored);
    // A static keeps its value from one run of the body to the next, and a
    // variable that clones to itself (an element, a return variable) is
    // shared: neither belongs to this expansion alone.
    if (stored && stored != entry.second && !stored->is_static() && !stored->is_volatile() &&
        !stored->is_extern() && !stored->is_ghost() && !stored->is_ret_var() &&
        !stored->has_numeric_address())
      mark_expansion_local(stored->get_id());
  }
  for (const auto& entry : scope->get_labels()) {
    std::shared_ptr<CLabel> copy = CLabel::CopyConstruct(*entry.second);
    copy->set_active(false);
    scope->report_unresolved_label(copy);
    std::shared_ptr<CLabel> added = caller->add_label(copy, by_name);
    parameters.Set(entry.first, (added ? added : copy)->get_id());
  }
  for (const auto& entry : scope->get_types()) {
    DatatypePtr copy = entry.second->clone(nullptr);
    if (!copy) continue;
    copy->set_active(false);
    DatatypePtr registered = caller->add_type(copy);
    parameters.Set(entry.first, (registered ? registered : copy)->get_id());
  }
  for (const SUnit& unit : scope->get_units()) AnalyseUnit(caller, unit, parameters, bound);
}

struct SGatherer {
  const SCloneMap& parameters;
  std::map<uint32_t, uint32_t> offsets;
  InstrList code;

  void Operand(const OperandPtr& operand) {
    if (!operand) return;
    if (operand->get_kind() == kCodeOperand) Operation(operand->get_operation());
    InstrList own = operand->get_code();
    if (own.empty()) return;
    copy_code_remapped(parameters, &code, own);
    if (!offsets.empty()) shift_byte_indexes(offsets, &code, own);
  }
  void Operation(const OperationPtr& operation) {
    if (!operation) return;
    for (const OperandPtr& operand : operation->get_operands()) Operand(operand);
  }
  void Scope(const std::shared_ptr<CScope>& scope) {
    if (!scope || !scope->is_active()) return;
    for (const SUnit& unit : scope->get_units()) {
      switch (unit.kind) {
        case kOperandUnit:
          Operand(unit.operand);
          break;
        case kOperationUnit:
          Operation(unit.operation);
          break;
        case kScopeUnit:
          Scope(unit.scope);
          break;
        case kFunctionUnit:
          if (!unit.scope) report_internal_error("", "NULL function in inline_visitor");
          Scope(unit.scope);
          break;
        case kPragmaUnit:
          throw std::string("unexpected call of inline_visitor::operator()");
      }
    }
  }
};

}  // namespace

InstrList gather_inline_code(const std::shared_ptr<CScope>& function, const SCloneMap& parameters,
                             const SCloneMap& access) {
  SGatherer gatherer{parameters, {}, {}};
  for (const auto& pair : access.pairs) gatherer.offsets[pair.first] = pair.second;
  if (!function) {
    report_internal_error("", "NULL function in inline_visitor");
    return {};
  }
  gatherer.Scope(function);
  return gatherer.code;
}

void inline_function_body(const std::shared_ptr<CScope>& scope,
                          const std::shared_ptr<CScope>& function, const OperandPtr& result,
                          SCloneMap& parameters, const SCloneMap& access) {
  if (!function) {
    report_internal_error("", "NULL function in inline_analyser");
  } else {
    VarList bound;
    AnalyseScope(scope, function, parameters, &bound);
    // An argument of a call through a pointer the body holds (a parameter
    // or a local) is passed to the expansion's copy of that pointer: the
    // link finds the pointer's targets from it.
    for (const std::shared_ptr<CVar>& variable : bound)
      variable->set_param_binding(
          int32_t(parameters.Map(uint32_t(variable->get_param_func()))),
          variable->get_param_index());
  }
  InstrList code = gather_inline_code(function, parameters, access);
  drop_unused_labels(code, scope);
  result->set_code(std::move(code));
}

void bind_parameters(const CFunction& function,
                     const std::vector<std::pair<uint32_t, int32_t>>& pairs,
                     SCloneMap* parameters) {
  std::vector<ParamPtr> params = function.get_params();
  for (const auto& pair : pairs) {
    if (pair.second < 0 || size_t(pair.second) >= params.size()) continue;
    VarPtr variable = params[size_t(pair.second)] ? params[size_t(pair.second)]->get_var() : nullptr;
    if (variable) parameters->Set(variable->get_id(), pair.first);
  }
}

bool has_real_code(const InstrList& code) {
  for (const SInstr& record : code)
    if ((record.code >= 3 && record.code <= 255) || (record.code >= 8192 && record.code <= 61439))
      return true;
  return false;
}


}  // namespace halcyra
}  // namespace tarvix
