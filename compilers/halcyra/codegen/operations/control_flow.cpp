#include "codegen/operations/control_flow.h"

#include <cmath>

#include "codegen/label_transformer.h"
#include "codegen/lowering/operator_expansion.h"
#include "codegen/operations/unary.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/call_resolution.h"
#include "ir/inline_support.h"
#include "ir/operand_checks.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/operation_generators.h"
#include "ir/operations/statement_operations.h"
#include "symbols/function.h"

namespace tarvix {
namespace halcyra {

namespace {

// A code operand without operation and type at the operation's position,
// holding the records, and kept among the operation's operands so the
// passes that walk operations reach it.
OperandPtr CodeResult(IOperation& operation, const InstrList& records) {
  OperandPtr result = MakeTypedCodeOperand(nullptr, operation.get_source_file(),
                                           operation.get_source_line());
  InstrList code = result->get_code();
  code.insert(code.end(), records.begin(), records.end());
  result->set_code(std::move(code));
  operation.AddOperand(result);
  return result;
}

bool IsTrue(const const_value& value) {
  if (const int64_t* number = boost::get<int64_t>(&value)) return *number != 0;
  double real = boost::get<double>(value);
  return std::isnan(real) || real != 0.0;
}

template <class Operation>
OperationGenerator Short(OperandPtr (*generator)(IOperation&, const IOperation::ContextPtr&,
                                                 const IOperation::ScopePtr&)) {
  return [generator](IOperation& operation, const IOperation::ContextPtr& context,
                     const IOperation::ScopePtr& scope, bool, const OperandPtr&) {
    return generator(operation, context, scope);
  };
}

// A label belongs to its whole function, as in C: a goto may enter a block
// whose label the scopes around the jump do not hold. The first placed
// label of the name in the function's scopes that generate code.
std::shared_ptr<CLabel> PlacedLabelInFunction(const std::shared_ptr<CScope>& scope,
                                              const std::string& name, uint32_t excluded) {
  if (!scope || !scope->is_active()) return nullptr;
  if (std::shared_ptr<CLabel> label = scope->find_label(name, false, excluded))
    if (label->GetAddress()) return label;
  for (const SUnit& unit : scope->get_units())
    if (unit.kind == kScopeUnit)
      if (std::shared_ptr<CLabel> label = PlacedLabelInFunction(unit.scope, name, excluded))
        return label;
  return nullptr;
}

// Whether a goto generated so far lands in the scope or in one inside it.
bool HoldsJumpedToLabel(const std::shared_ptr<CScope>& scope) {
  if (!scope) return false;
  for (const auto& entry : scope->get_labels())
    if (entry.second && !entry.second->get_name().empty() && entry.second->GetUseCount() > 0)
      return true;
  // Units still to be made hold no label yet, so no goto can have reached
  // one: asking for them would make the whole of a branch left out.
  if (scope->has_deferred_units()) return false;
  for (const SUnit& unit : scope->get_units())
    if (unit.kind == kScopeUnit && HoldsJumpedToLabel(unit.scope)) return true;
  return false;
}

// A goto to `target` at the condition's place, generated and kept among
// the conditional's operands, whose code the passes reach through them.
bool AddJump(CConditionalOperation& conditional, const std::shared_ptr<CLabel>& target,
             const COperand& condition, const IOperation::ContextPtr& context,
             const IOperation::ScopePtr& scope) {
  auto jump = std::make_shared<CJumpOperation>(target, condition.get_source_file(),
                                               condition.get_source_line());
  OperandPtr code =
      MakeCodeOperand(jump, condition.get_source_file(), condition.get_source_line());
  if (!code->generate(context, scope, false, nullptr)) return false;
  conditional.AddOperand(code);
  return true;
}

}  // namespace

OperandPtr generate_jump(IOperation& operation, const IOperation::ContextPtr&,
                         const IOperation::ScopePtr& scope) {
  auto& jump = dynamic_cast<CJumpOperation&>(operation);
  std::shared_ptr<CLabel> target = jump.GetLabel();
  if (!target) throw std::string("jump without a target label");
  InstrList code;
  const uint32_t file = operation.get_source_file();
  const uint16_t line = operation.get_source_line();
  if (target->GetAddress() || target->get_name().empty()) {
    emit_goto(&code, target->Reference(), file, line);
  } else {
    std::shared_ptr<CLabel> found =
        scope ? scope->find_label(target->get_name(), true, target->get_id()) : nullptr;
    if (!found && scope)
      found = PlacedLabelInFunction(scope->get_function(), target->get_name(), target->get_id());
    if (found)
      emit_goto(&code, found->Reference(), file, line);
    else
      emit_goto_label(&code, target->Reference(), file, line);
  }
  return CodeResult(operation, code);
}

OperandPtr generate_label(IOperation& operation, const IOperation::ContextPtr&,
                          const IOperation::ScopePtr&) {
  auto& placement = dynamic_cast<CLabelOperation&>(operation);
  InstrList code;
  emit_label(&code, placement.GetLabel()->get_id(), operation.get_source_file(),
             operation.get_source_line());
  return CodeResult(operation, code);
}

OperandPtr generate_break(IOperation& operation, const IOperation::ContextPtr&,
                          const IOperation::ScopePtr&) {
  InstrList code;
  emit_jump_end(&code, operation.get_source_file(), operation.get_source_line());
  return CodeResult(operation, code);
}

OperandPtr generate_continue(IOperation& operation, const IOperation::ContextPtr&,
                             const IOperation::ScopePtr&) {
  InstrList code;
  emit_jump_start(&code, operation.get_source_file(), operation.get_source_line());
  return CodeResult(operation, code);
}

OperandPtr generate_conditional(IOperation& operation, const IOperation::ContextPtr& context,
                                const IOperation::ScopePtr& scope) {
  auto& conditional = dynamic_cast<CConditionalOperation&>(operation);
  OperandPtr condition = conditional.GetOperand();
  if (!condition) return nullptr;
  DatatypePtr bool_type = FindTypeForName("bool", scope);
  if (!condition->generate(context, scope, false, bool_type)) return nullptr;
  if (!CheckIdentifierResolved(condition, scope)) return nullptr;
  WarnUninitialisedUse(condition, scope);

  OperandPtr value = condition->get_value_operand();
  bool is_constant = false;
  const_value constant = value ? value->get_const_value(&is_constant) : const_value(int64_t(0));
  std::shared_ptr<CLabelGroup> labels = conditional.GetLabels();
  // A branch left unread while the body was parsed holds none of its code:
  // only a condition that is never true may have it.
  if (auto then = conditional.GetTrueBranch();
      then && then->is_unread_branch() && (!is_constant || IsTrue(constant))) {
    report_internal_error("", "a branch left unread has a condition that may be true");
    return nullptr;
  }
  if (is_constant) {
    conditional.AddOperand(condition);
    const bool taken = IsTrue(constant);
    OperandPtr result =
        MakeBoolOperand(taken, scope, condition->get_source_file(), condition->get_source_line());
    conditional.AddOperand(result);
    if (taken) {
      if (auto otherwise = conditional.GetFalseBranch()) otherwise->set_active(false);
      if (conditional.is_loop() && labels && labels->GetStart() &&
          !AddJump(conditional, labels->GetStart(), *condition, context, scope))
        return nullptr;
    } else if (auto then = conditional.GetTrueBranch(); then && !conditional.is_loop()) {
      // A do-while body stands before its test and has run once by then:
      // a condition that is never true only leaves out the way back.
      if (HoldsJumpedToLabel(then) && labels && labels->GetFalse()) {
        // A goto enters the body: it stays, and the way from the test
        // passes over it.
        if (!AddJump(conditional, labels->GetFalse(), *condition, context, scope)) return nullptr;
      } else {
        then->set_active(false);
      }
    }
    if (labels) labels->Clear();
    return result;
  }

  // A condition tested at run time goes through the inline operator
  // function of its type, whose jump_true and jump_false records become
  // gotos to the group's labels.
  OperandPtr tested = value ? value : condition;
  // An object reached through a pointer is loaded first: the test reads a
  // variable, not the pointer. The load carries the condition's own code,
  // which must run once (while (*p++) steps p once per test).
  if (tested->is_indirect()) {
    OperandPtr loaded = CheckPointerOperand(context, scope, condition);
    if (!loaded || !loaded->generate(context, scope, false, nullptr)) return nullptr;
    conditional.AddOperand(loaded);
    tested = loaded->get_value_operand() ? loaded->get_value_operand() : loaded;
  } else if (tested->get_bitfield_width() != 0) {
    // A bit field is read out of its byte first: the test sees its own
    // bits, not the other fields beside them.
    OperandPtr loaded = LoadIntoTemporary(context, scope, condition, tested->get_type());
    if (!loaded) return nullptr;
    conditional.AddOperand(loaded);
    tested = loaded->get_value_operand() ? loaded->get_value_operand() : loaded;
  } else {
    conditional.AddOperand(condition);
  }
  my_position_iterator at = MakeDeclRecordAt(scope, *condition);
  const std::string name = conditional.get_name();
  SOperatorFunction found;
  found.arguments = {tested};
  if (!find_value_operator_function(&found, at, context, name, scope,
                                    {value_type_of(tested->get_type())}, 1)) {
    std::string type = tested->get_type() ? tested->get_type()->get_text(0) : std::string();
    report_missing_operator_function(at, name,
                                     "could not find function '" + name + "(" + type + ")'");
    return nullptr;
  }
  OperandPtr result =
      MakeTypedCodeOperand(nullptr, condition->get_source_file(), condition->get_source_line());
  if (!expand_operator_function(found, name, result, scope, at, condition->get_source_file(),
                                condition->get_source_line()))
    return nullptr;
  label_transformer::transform_operand(SLabelTransformer(labels, nullptr, nullptr, nullptr),
                                       result);
  conditional.AddOperand(result);
  if (auto then = conditional.GetTrueBranch()) {
    // The statement grammar gives every if a false scope; one without an
    // else stays empty, and the then part has nothing to jump over.
    auto otherwise = conditional.GetFalseBranch();
    if (otherwise && !otherwise->get_units().empty() && labels && labels->GetEnd()) {
      OperandPtr over =
          MakeTypedCodeOperand(nullptr, condition->get_source_file(), condition->get_source_line());
      InstrList code;
      emit_goto(&code, labels->GetEnd()->Reference(), condition->get_source_file(),
                condition->get_source_line());
      over->set_code(std::move(code));
      then->add_unit(SUnit{kOperandUnit, over, nullptr, nullptr, nullptr});
    }
  }
  return result;
}

void install_control_flow_generators() {
  SetOperationGenerator<CJumpOperation>(Short<CJumpOperation>(&generate_jump));
  SetOperationGenerator<CLabelOperation>(Short<CLabelOperation>(&generate_label));
  SetOperationGenerator<CBreakOperation>(Short<CBreakOperation>(&generate_break));
  SetOperationGenerator<CContinueOperation>(Short<CContinueOperation>(&generate_continue));
  SetOperationGenerator<CConditionalOperation>(
      Short<CConditionalOperation>(&generate_conditional));
}

}  // namespace halcyra
}  // namespace tarvix
