#include "codegen/operations/index.h"

#include <string>
#include <vector>

#include "codegen/operations/rom_read.h"
#include "driver/print_manager.h"
#include "ir/operand_checks.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/operation_generators.h"
#include "symbols/datatype.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

OperandPtr Resolved(const OperandPtr& operand) {
  if (!operand) return nullptr;
  OperandPtr value = operand->get_value_operand();
  return value ? value : operand;
}

// Generates a nested operation; the code operand over it, typed as its
// result, or empty.
OperandPtr Nested(const OperationPtr& nested, const IOperation::ContextPtr& context,
                  const IOperation::ScopePtr& scope, bool written, uint32_t file, uint16_t line) {
  OperandPtr result = nested->generate(context, scope, written, nullptr);
  if (!result) return nullptr;
  return MakeCodeOperandTyped(nested, result->get_type(), file, line);
}

bool Constant(const OperandPtr& operand, int64_t* value) {
  bool is_constant = false;
  const_value read = Resolved(operand)->get_const_value(&is_constant);
  const int64_t* integer = boost::get<int64_t>(&read);
  if (!is_constant || !integer) return false;
  *value = *integer;
  return true;
}

}  // namespace

OperandPtr generate_index(IOperation& operation, const IOperation::ContextPtr& context,
                          const IOperation::ScopePtr& scope, bool written, const OperandPtr&) {
  auto& index = dynamic_cast<CIndexOperation&>(operation);
  OperandPtr base = index.GetOperand();
  const std::vector<OperandPtr> indexes = index.GetIndexes();
  if (!base || indexes.empty()) return nullptr;
  const uint32_t file = operation.get_source_file();
  const uint16_t line = operation.get_source_line();
  my_position_iterator at = MakeDeclRecord(scope, file, line);
  for (const OperandPtr& operand : indexes) {
    if (!operand || !operand->generate(context, scope, false, nullptr)) return nullptr;
    if (!CheckIdentifierResolved(operand, scope)) return nullptr;
    WarnUninitialisedUse(operand, scope);
  }

  auto array = std::dynamic_pointer_cast<CVarOperand>(base);
  std::shared_ptr<CVar> variable = array ? array->GetVar() : nullptr;
  std::vector<uint16_t> dimensions = variable ? variable->GetDimensions() : std::vector<uint16_t>();
  if (!dimensions.empty() && !array->is_array_element()) {
    if (indexes.size() > dimensions.size()) {
      report_error_at(at, "too many dimensions");
      return nullptr;
    }
    const DatatypePtr element = variable->get_type();
    const int64_t element_bytes = element ? element->get_size() / 8 : 0;
    // Elements per step of each index: the product of the later dimensions.
    std::vector<int64_t> strides(dimensions.size(), 1);
    for (size_t k = dimensions.size() - 1; k-- > 0;) strides[k] = strides[k + 1] * dimensions[k + 1];
    bool all_constant = indexes.size() == dimensions.size();
    int64_t number = 0;
    for (size_t k = 0; k < indexes.size() && all_constant; ++k) {
      int64_t value = 0;
      all_constant = Constant(indexes[k], &value);
      number += value * strides[k];
    }
    if (all_constant) {
      for (const OperandPtr& operand : indexes) operation.AddOperand(operand);
      OperandPtr result = MakeVarOperandTyped(variable, element, written, base->get_source_file(),
                                              base->get_source_line(),
                                              uint16_t(number * element_bytes));
      operation.AddOperand(result);
      return result;
    }
    // The element number as an expression, in elements of the array.
    OperandPtr count;
    for (size_t k = 0; k < indexes.size(); ++k) {
      OperandPtr term = indexes[k];
      if (strides[k] != 1) {
        term = Nested(std::make_shared<CMulOperation>(
                          term, MakeIntOperand(strides[k], scope, file, line)),
                      context, scope, false, file, line);
        if (!term) return nullptr;
      }
      if (count) {
        count = Nested(std::make_shared<CAddOperation>(count, term), context, scope, false, file,
                       line);
        if (!count) return nullptr;
      } else {
        count = term;
      }
    }
    OperandPtr address = Nested(std::make_shared<CAddressOperation>(MakeVarOperand(
                                    variable, false, base->get_source_file(),
                                    base->get_source_line())),
                                context, scope, false, file, line);
    if (!address) return nullptr;
    OperandPtr sum =
        Nested(std::make_shared<CAddOperation>(address, count), context, scope, false, file, line);
    if (!sum) return nullptr;
    if (indexes.size() < dimensions.size()) {
      // A sub-array stands for its address.
      operation.AddOperand(sum);
      return Resolved(sum);
    }
    OperandPtr element_access =
        Nested(std::make_shared<CDerefOperation>(sum), context, scope, written, file, line);
    if (!element_access) return nullptr;
    operation.AddOperand(element_access);
    return Resolved(element_access);
  }

  if (!base->generate(context, scope, false, nullptr)) return nullptr;
  if (!CheckIdentifierResolved(base, scope)) return nullptr;
  OperandPtr pointer = Resolved(base);
  if (!pointer->get_type() || !pointer->get_type()->is_pointer()) {
    std::string text = "can't apply 'index' operation to non pointer " + pointer->print(0);
    report_error_at(at, text.c_str());
    return nullptr;
  }
  if (indexes.size() > 1) {
    report_error_at(at, "too many dimensions");
    return nullptr;
  }
  if (pointer->get_type()->is_rom())
    return generate_rom_read(operation, context, scope, written, pointer, indexes[0]);
  OperandPtr sum =
      Nested(std::make_shared<CAddOperation>(base, indexes[0]), context, scope, false, file, line);
  if (!sum) return nullptr;
  OperandPtr element_access =
      Nested(std::make_shared<CDerefOperation>(sum), context, scope, written, file, line);
  if (!element_access) return nullptr;
  operation.AddOperand(element_access);
  return Resolved(element_access);
}

void install_index_generator() { SetOperationGenerator<CIndexOperation>(&generate_index); }

}  // namespace halcyra
}  // namespace tarvix
