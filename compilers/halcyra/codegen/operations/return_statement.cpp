/*
 * Builds one instruction list for a return: the store of the value, if there is one, then a single
 * way out. An assignment to the function's return variable makes the store, and the exit is
 * appended to that assignment's own code, so the value is in place before control leaves.
 */
#include "codegen/operations/return_statement.h"

#include "driver/print_manager.h"
#include "ir/label.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/operation_generators.h"
#include "symbols/function.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

OperandPtr generate_return(IOperation& operation, const IOperation::ContextPtr& context,
                           const IOperation::ScopePtr& scope) {
  auto& statement = dynamic_cast<CReturnOperation&>(operation);
  FunctionPtr function = scope ? scope->get_function() : nullptr;
  if (!function) throw std::string("return outside every function");
  const uint32_t file = operation.get_source_file();
  const uint16_t line = operation.get_source_line();
  DatatypePtr return_type = function->get_return_type();
  OperandPtr result;
  if (OperandPtr value = statement.GetValue()) {
    const char* name = function->is_inline() ? "$inline_ret" : "$ret";
    std::shared_ptr<CVar> variable = function->find_var(name, false);
    if (!variable) {
      const char* file_name = scope->get_file_name(file);
      std::string prefix = format_source_position(file_name ? file_name : "", line);
      report_internal_error(prefix.c_str(), "couldn't find ", "$ret", " variable");
      return nullptr;
    }
    // Set before the assignment is generated, so that the variable and the operand made from it
    // agree on the type.
    variable->set_type(return_type);
    auto assignment = std::make_shared<CAssignOperation>(
        MakeVarOperandTyped(variable, return_type, true, file, line), value);
    result = assignment->generate(context, scope, false, nullptr);
    if (!result) return nullptr;
    operation.AddOperand(MakeCodeOperandTyped(assignment, return_type, file, line));
  } else {
    // A return without a value still needs an operand to carry the exit instruction.
    result = MakeTypedCodeOperand(nullptr, file, line);
    operation.AddOperand(result);
  }
  InstrList code = result->get_code();
  bool high_priority = false;
  std::shared_ptr<CLabel> exit = function->GetInterruptInfo();
  // The jump needs both the interrupt mark and an exit label. Without either, the function itself
  // decides: a high priority interrupt gets retfie with 1, another interrupt 0, and the rest a
  // plain return.
  if (statement.is_interrupt() && exit) {
    emit_goto(&code, exit->Reference(), file, line);
  } else if (is_interrupt_function(*function, &high_priority)) {
    emit_retfie(&code, high_priority ? 1 : 0, file, line);
  } else {
    emit_return(&code, file, line);
  }
  // The list was copied out above, so the exit reaches the result only here.
  result->set_code(std::move(code));
  return result;
}

void install_return_generator() {
  SetOperationGenerator<CReturnOperation>(
      [](IOperation& operation, const IOperation::ContextPtr& context,
         const IOperation::ScopePtr& scope, bool,
         const OperandPtr&) { return generate_return(operation, context, scope); });
}

}  // namespace halcyra
}  // namespace tarvix
