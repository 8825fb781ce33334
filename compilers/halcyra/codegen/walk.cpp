#include "codegen/walk.h"

#include <mutex>

#include "codegen/label_transformer.h"
#include "codegen/lowering/binary_lowering.h"
#include "codegen/lowering/compound_lowering.h"
#include "codegen/operations/address_of.h"
#include "codegen/operations/assignment.h"
#include "codegen/operations/call.h"
#include "codegen/operations/cast.h"
#include "codegen/operations/conditional.h"
#include "codegen/operations/control_flow.h"
#include "codegen/operations/dereference.h"
#include "codegen/operations/increment.h"
#include "codegen/operations/index.h"
#include "codegen/operations/logical.h"
#include "codegen/operations/member.h"
#include "codegen/operations/return_statement.h"
#include "codegen/operations/unary.h"
#include "codegen/optimiser.h"
#include "driver/job.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "grammar/pragma_controls.h"
#include "ir/operand_checks.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/statement_operations.h"
#include "symbols/function.h"

namespace tarvix {
namespace halcyra {

namespace {

int OptimisationLevel() { return settings().optimisation_level; }

// A function's fixed address is either a number or the name of a constant. Only a name needs work:
// it is looked up from the function's parent scope and replaced by its value. On failure the error
// is reported at the function and the name stays in place.
void ResolveFixedAddress(const std::shared_ptr<IContext>& context, const FunctionPtr& function) {
  AddressValue address = function->get_fixed_address();
  const std::string* name = boost::get<std::string>(&address);
  if (!name) return;
  const_value value;
  std::shared_ptr<CScope> parent = function->get_parent();
  ConstantPtr constant =
      parent ? parent->find_constant(context, *name, &value, true) : ConstantPtr();
  if (constant) {
    // A constant whose value is not an integer falls through to the same error as a name that was
    // not found.
    if (const int64_t* number = boost::get<int64_t>(&value)) {
      // The conversion keeps the low 32 bits: a constant of -1 becomes address 0xFFFFFFFF.
      function->set_fixed_address(AddressValue(uint32_t(*number)));
      return;
    }
  }
  std::string text = "failed to evaluate fixed address '" + *name + "' of the function '" +
                     function->get_name() + "'";
  report_error_at(function->get_source_range().begin, text.c_str());
}

bool IsMessageOperation(const OperationPtr& operation) {
  return dynamic_cast<const IMsgOperation*>(operation.get()) != nullptr;
}

std::string PositionPrefix(const std::shared_ptr<CScope>& scope, uint32_t file, uint16_t line) {
  const char* name = scope->get_file_name(file);
  return format_source_position(name ? name : "", line);
}

}  // namespace

void unit_visitor(const SGenerationState& state, const SUnit& unit) {
  switch (unit.kind) {
    case kPragmaUnit:
      apply_pragma_unit(state, unit.control);
      break;
    case kOperandUnit:
      generate_operand_unit(state.context, state.walked, unit.operand);
      break;
    case kOperationUnit:
      generate_operation_unit(state.context, state.walked, unit.operation);
      break;
    case kScopeUnit:
      generate_scope_unit(state.context, unit.scope);
      break;
    case kFunctionUnit:
      generate_function_unit(state, unit.scope);
      break;
  }
}

void generate_function_unit(const SGenerationState& state, const std::shared_ptr<CScope>& scope) {
  if (!scope) return;
  FunctionPtr function = scope->as_function();
  if (function) ResolveFixedAddress(state.context, function);
  generate_scope_unit(state.context, scope);
  // The optimisation control that apply_pragma_unit left on the walked scope ends with this
  // function, so it does not carry over to the next one. It is cleared even when the function's
  // scope was inactive and generated nothing.
  if (state.walked) state.walked->clear_opt_control();
}

void generate_scope_unit(const std::shared_ptr<IContext>& context,
                         const std::shared_ptr<CScope>& scope) {
  // An inactive scope is skipped whole: its units are not generated and finish_scope_unit does not
  // run for it.
  if (!scope || !scope->is_active()) return;
  for (const SUnit& unit : scope->get_units()) {
    // A single function may hold thousands of statements.
    leave_if_aborted();
    switch (unit.kind) {
      case kOperandUnit:
        generate_operand_unit(context, scope, unit.operand);
        break;
      case kOperationUnit:
        generate_operation_unit(context, scope, unit.operation);
        break;
      case kScopeUnit:
        generate_scope_unit(context, unit.scope);
        break;
      default:
        report_internal_error("", "executed unexpected code in stat_visitor");
    }
  }
  finish_scope_unit(scope);
}

// The order matters: the list pass comes first, then break and continue get their labels, and the
// jump folds come last because they need those labels.
void finish_scope_unit(const std::shared_ptr<CScope>& scope) {
  leave_if_aborted();
  const int level = OptimisationLevel();
  // The pieces were optimised as they were generated: a scope is listed
  // again only when its pass could find something across them, or, at
  // level 2, when it is a function, whose whole list alone shows that a
  // temporary's byte is never read.
  if (level != 0 && (scope_pass_may_change(scope) || (level >= 2 && scope->as_function()))) {
    InstrPtrList pointers;
    instr_ptr_list_maker::list_scope(pointers, scope);
    if (!pointers.empty()) optimise_instruction_list(pointers, scope, level);
  }
  // A loop or switch body resolves its own break and continue (a continue
  // in a switch is left to the loop around it); a function body resolves
  // what is left, so a break outside every loop is reported here instead
  // of reaching the object.
  auto group = std::make_shared<CLabelGroup>();
  group->SetStart(scope->get_first_jump_label());
  group->SetEnd(scope->get_second_jump_label());
  if (group->GetStart() || group->GetEnd() || scope->as_function()) {
    int error = kNoJumpError;
    uint32_t file = 0;
    uint16_t line = 0;
    label_transformer::transform_scope(SLabelTransformer(group, &error, &file, &line), scope);
    // A scope with only one of the two labels is not marked, since jumps of the other kind may
    // still wait for an enclosing scope.
    if (group->GetStart() && group->GetEnd()) scope->mark_jumps_resolved();
    // In a scope that is not a function a missing destination is no error yet, as an enclosing one
    // may supply it.
    if (scope->as_function() && (error == kMissingContinue || error == kMissingBreak)) {
      std::string prefix = PositionPrefix(scope, file, line);
      report_error(prefix.c_str(), error == kMissingContinue
                                       ? "failed to find 'continue' destination"
                                       : "failed to find 'break' destination");
    }
  }
  // Only now does every jump of the function name its label.
  if (level != 0 && scope->as_function()) {
    // Listed afresh: the list above predates the resolved jumps, and may not have been made at
    // all.
    InstrPtrList pointers;
    instr_ptr_list_maker::list_scope(pointers, scope);
    fold_skips_over_jumps(pointers);
    fold_decided_bits(pointers);
    if (!variant().pic16) fold_branches_over_jumps(pointers);
  }
}

void generate_operand_unit(const std::shared_ptr<IContext>& context,
                           const std::shared_ptr<CScope>& scope, const OperandPtr& operand) {
  if (!operand) return;
  // Cleared before generating, or a quiet failure left by an earlier unit would suppress the
  // message for this one.
  ClearQuietFailure();
  if (!operand->generate(context, scope, false, nullptr)) {
    if (QuietFailure()) return;
    std::string text = operand->print(0);
    text = "failed to generate code for: " + (text.empty() ? std::string("NULL operand") : text);
    report_error_at(MakeDeclRecordAt(scope, *operand), text.c_str());
    return;
  }
  const int level = OptimisationLevel();
  // finish_scope_unit relies on this step when it skips a scope: the operand's instructions have
  // had their own pass by then. At level 0 neither runs.
  if (operand->get_kind() == kCodeOperand && level != 0) {
    InstrPtrList pointers;
    instr_ptr_list_maker::list_operand(pointers, operand);
    if (!pointers.empty()) optimise_instruction_list(pointers, scope, level);
  }
}

void generate_operation_unit(const std::shared_ptr<IContext>& context,
                             const std::shared_ptr<CScope>& scope,
                             const OperationPtr& operation) {
  if (!operation) return;
  ClearQuietFailure();
  OperandPtr result = operation->generate(context, scope, false, nullptr);
  if (result) {
    // A failure of the resulting operand is reported in there, so nothing more is said here.
    generate_operand_unit(context, scope, result);
    return;
  }
  // A message operation may yield no operand without having failed, so a null result is an error
  // only for the others.
  if (IsMessageOperation(operation) || QuietFailure()) return;
  if (operation->HasNoOperands()) {
    report_error("", "failed to generate code");
  } else {
    report_error_at(MakeDeclRecord(scope, operation->get_source_file(),
                                   operation->get_source_line()),
                    "failed to generate code");
  }
}

// The control's dynamic type decides where it goes; one of another type, or a null one, changes
// nothing.
void apply_pragma_unit(const SGenerationState& state, const std::shared_ptr<IControl>& control) {
  std::shared_ptr<CScope> walked = state.walked;
  if (!walked || !control) return;
  if (auto data = std::dynamic_pointer_cast<SDataControl>(control)) {
    walked->add_data_control(data);
  } else if (auto clock = std::dynamic_pointer_cast<SClockControl>(control)) {
    walked->set_clock_control(clock);
  } else if (auto opt = std::dynamic_pointer_cast<SOptControl>(control)) {
    walked->set_opt_control(opt);
  } else if (auto config = std::dynamic_pointer_cast<SConfigControl>(control)) {
    // Configuration is merged into the global scope whichever scope is being walked, while the
    // other controls stay on the walked scope.
    auto global = std::dynamic_pointer_cast<CGlobal_Scope>(walked->get_global_scope());
    if (global) global->merge_config(config);
  }
}

void install_generators() {
  static std::once_flag once;
  // Concurrent callers wait until the first has finished installing. If an installer throws, the
  // flag stays unset and the next call starts again from the first installer.
  std::call_once(once, [] {
    install_control_flow_generators();
    install_unary_generators();
    install_return_generator();
    install_assignment_generator();
    install_binary_lowering();
    install_compound_lowering();
    install_cast_and_query_generators();
    install_inc_dec_generators();
    install_dereference_generators();
    install_address_of_generator();
    install_index_generator();
    install_member_generators();
    install_call_generator();
    install_logical_generators();
    install_ternary_generator();
  });
}

}  // namespace halcyra
}  // namespace tarvix
