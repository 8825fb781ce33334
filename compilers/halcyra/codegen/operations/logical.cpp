#include "codegen/operations/logical.h"

#include "codegen/flatten_pass.h"
#include "ir/operands/resolved_operand.h"
#include "ir/label.h"
#include "ir/operand_checks.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/operation_generators.h"
#include "ir/operations/statement_builders.h"
#include "ir/operations/statement_operations.h"
#include "symbols/datatype.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

// False when the operand's value is only known at run time.
bool ConstantTruth(const OperandPtr& operand, bool* truth) {
  bool is_constant = false;
  const const_value value = Resolved(operand)->get_const_value(&is_constant);
  if (!is_constant) return false;
  if (const int64_t* number = boost::get<int64_t>(&value))
    *truth = *number != 0;
  else
    *truth = boost::get<double>(value) != 0.0;
  return true;
}

bool GenerateOperand(const OperandPtr& operand, const IOperation::ContextPtr& context,
                     const IOperation::ScopePtr& scope) {
  if (!operand->generate(context, scope, false, nullptr)) return false;
  if (!CheckIdentifierResolved(operand, scope)) return false;
  WarnUninitialisedUse(operand, scope);
  return true;
}

void AddOperation(const std::shared_ptr<CScope>& scope, const OperationPtr& operation) {
  scope->add_unit(SUnit{kOperationUnit, nullptr, operation, nullptr, nullptr});
}

void AddScope(const std::shared_ptr<CScope>& scope, const std::shared_ptr<CScope>& inner) {
  scope->add_unit(SUnit{kScopeUnit, nullptr, nullptr, inner, nullptr});
}

// The steps' temporaries and inline copies belong to the scope the
// expression is generated in, whose block the object writes; the step
// scopes only order the units.
bool GenerateUnits(const std::shared_ptr<CScope>& steps, const IOperation::ContextPtr& context,
                   const IOperation::ScopePtr& scope) {
  bool ok = true;
  SStatVisitor visitor;
  visitor.operand = [&](const OperandPtr& operand) {
    if (ok && operand && !operand->generate(context, scope, false, nullptr)) ok = false;
  };
  visitor.operation = [&](const OperationPtr& operation) {
    if (ok && operation && !operation->generate(context, scope, false, nullptr)) ok = false;
  };
  for (const SUnit& unit : steps->get_units()) stat_visitor(unit, visitor);
  return ok;
}

DatatypePtr ValueType(const OperandPtr& expected, IOperation& operation,
                      const IOperation::ScopePtr& scope) {
  DatatypePtr type = expected ? expected->get_type() : nullptr;
  if (!type || type->get_kind() == kBoolKind || type->is_pointer() ||
      type->get_kind() == kFloatingKind)
    type = operation.get_result_type(scope);
  return type;
}

OperandPtr Decided(IOperation& operation, const std::vector<OperandPtr>& evaluated, bool value,
                   const IOperation::ScopePtr& scope, uint32_t file, uint16_t line) {
  for (const OperandPtr& operand : evaluated) operation.AddOperand(operand);
  OperandPtr result = MakeBoolOperand(value, scope, file, line);
  operation.AddOperand(result);
  return result;
}

// The operands that hold the code of an && or || operand: its operation's
// parts and the operand itself.
template <typename Visit>
void ForEachChainCodeHolder(const OperandPtr& operand, Visit visit) {
  if (operand->get_kind() != kCodeOperand) return;
  const OperationPtr inner = operand->get_operation();
  if (!inner || !inner->is_short_circuit()) return;
  for (const OperandPtr& part : inner->get_operands())
    if (part) visit(part);
  visit(operand);
}

void ReleaseChainCode(const OperandPtr& operand) {
  ForEachChainCodeHolder(operand, [](const OperandPtr& holder) { holder->set_code(InstrList()); });
}

OperandPtr GenerateLogical(bool is_and, IOperation& operation,
                           const IOperation::ContextPtr& context,
                           const IOperation::ScopePtr& scope, const OperandPtr& expected) {
  auto& binary = dynamic_cast<CBinaryOperation&>(operation);
  const OperandPtr left = binary.GetLeft(), right = binary.GetRight();
  if (!left || !right) return nullptr;
  // The value that ends the evaluation: false for &&, true for ||.
  const bool deciding = !is_and;
  const uint32_t file = left->get_source_file();
  const uint16_t line = left->get_source_line();

  if (!GenerateOperand(left, context, scope)) return nullptr;
  std::vector<OperandPtr> tested;
  bool truth = false;
  if (!ConstantTruth(left, &truth))
    tested.push_back(left);
  else if (truth == deciding)
    return Decided(operation, {left}, deciding, scope, file, line);

  if (!GenerateOperand(right, context, scope)) return nullptr;
  if (!ConstantTruth(right, &truth))
    tested.push_back(right);
  else if (truth == deciding)
    // The left operand still runs for what it changes.
    return Decided(operation, {left, right}, deciding, scope, file, line);
  if (tested.empty()) return Decided(operation, {left, right}, !deciding, scope, file, line);

  DatatypePtr type = ValueType(expected, operation, scope);
  if (!type) return nullptr;
  const my_position_iterator at = MakeDeclRecord(scope, file, line);
  std::shared_ptr<CVar> temporary = scope->add_temp_var(SourceRange{at, at}, type);
  if (!temporary) return nullptr;
  temporary->set_initialised(true);

  std::shared_ptr<CScope> steps = build_short_circuit(is_and, tested, temporary, scope, file, line);
  if (!GenerateUnits(steps, context, scope)) return nullptr;
  // The steps' code becomes the value's, and the labels they place move
  // to the scope whose block holds that code. The code of an && or || below
  // this one moves rather than being copied: a chain's code leads the
  // steps', and copying it at every level would grow with the square of
  // the chain.
  std::vector<const COperand*> spent;
  for (const OperandPtr& operand : tested)
    ForEachChainCodeHolder(operand, [&spent](const OperandPtr& holder) {
      spent.push_back(holder.get());
    });
  InstrList code = flatten_into(scope, steps, spent);
  // The code of an && or || below this one now lives in this one's: each
  // level of a chain keeping its own would hold the square of its length.
  for (const OperandPtr& operand : tested) ReleaseChainCode(operand);
  // A constant left operand that leaves the value open still runs first
  // for whatever its code does.
  if (tested.front() != left) operation.AddOperand(left);
  OperandPtr result = MakeVarOperand(temporary, true, file, line);
  result->set_code(std::move(code));
  operation.AddOperand(result);
  return result;
}

}  // namespace

std::shared_ptr<CScope> build_short_circuit(bool is_and, const std::vector<OperandPtr>& tested,
                                            const std::shared_ptr<CVar>& result,
                                            const std::shared_ptr<CScope>& scope, uint32_t file,
                                            uint16_t line) {
  const my_position_iterator at = MakeDeclRecord(scope, file, line);
  const SourceRange range{at, at};
  auto temp = make_type<CScope>(range, "temp", scope, kNoContainer);
  auto expr = make_type<CScope>(range, "expr", temp, kNoContainer);
  auto end = std::make_shared<CLabel>();
  for (size_t index = 0; index < tested.size(); ++index) {
    const std::string name = "_" + std::to_string(index + 1);
    auto step = make_type<CScope>(range, name.c_str(), expr, kNoContainer);
    if (is_and)
      append_and_step(step, tested[index], end, result, file, line);
    else
      append_or_step(step, tested[index], end, result, file, line);
    AddScope(expr, step);
  }
  // Reached when no step jumped: every operand was true (for ||: false).
  AddOperation(expr, std::make_shared<CAssignOperation>(
                         MakeVarOperand(result, true, file, line),
                         MakeIntOperand(is_and ? 1 : 0, expr, file, line)));
  std::shared_ptr<CLabel> placed = expr->add_label(end);
  AddOperation(expr, std::make_shared<CLabelOperation>(placed ? placed : end, file, line));
  AddScope(temp, expr);
  return temp;
}

OperandPtr generate_logical_and(IOperation& operation, const IOperation::ContextPtr& context,
                                const IOperation::ScopePtr& scope, bool,
                                const OperandPtr& expected) {
  return GenerateLogical(true, operation, context, scope, expected);
}

OperandPtr generate_logical_or(IOperation& operation, const IOperation::ContextPtr& context,
                               const IOperation::ScopePtr& scope, bool,
                               const OperandPtr& expected) {
  return GenerateLogical(false, operation, context, scope, expected);
}

void install_logical_generators() {
  SetOperationGenerator<CLogicalandOperation>(&generate_logical_and);
  SetOperationGenerator<CLogicalorOperation>(&generate_logical_or);
}

}  // namespace halcyra
}  // namespace tarvix
