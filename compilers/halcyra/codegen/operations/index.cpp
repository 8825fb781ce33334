#include "codegen/operations/index.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "codegen/lowering/operator_call.h"
#include "codegen/lowering/operator_expansion.h"
#include "codegen/operations/unary.h"
#include "codegen/operations/rom_read.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/operands/resolved_operand.h"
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

// Generates a nested operation; the code operand over it, typed as its
// result, or empty.
OperandPtr Nested(const OperationPtr& nested, const IOperation::ContextPtr& context,
                  const IOperation::ScopePtr& scope, bool written, uint32_t file, uint16_t line) {
  OperandPtr result = nested->generate(context, scope, written, nullptr);
  if (!result) return nullptr;
  return MakeCodeOperandTyped(nested, result->get_type(), file, line);
}

std::string TextOf(const DatatypePtr& type) { return type ? type->get_text(0) : std::string(); }

bool Constant(const OperandPtr& operand, int64_t* value) {
  bool is_constant = false;
  const_value read = Resolved(operand)->get_const_value(&is_constant);
  const int64_t* integer = boost::get<int64_t>(&read);
  if (!is_constant || !integer) return false;
  *value = *integer;
  return true;
}

// The indexes as one number: the sum of each index times its stride, times
// the scale; multiplications work in the expected operand's type when one
// is given. A code operand typed as the last operation, or the index itself.
OperandPtr LinearOffset(IOperation& operation, const IOperation::ContextPtr& context,
                        const IOperation::ScopePtr& scope, const std::vector<OperandPtr>& indexes,
                        const std::vector<int64_t>& strides, int64_t scale,
                        const OperandPtr& expected) {
  const uint32_t file = operation.get_source_file();
  const uint16_t line = operation.get_source_line();
  auto times = [&](const OperandPtr& term, int64_t factor) -> OperandPtr {
    auto product =
        std::make_shared<CMulOperation>(term, MakeIntOperand(factor, scope, file, line));
    OperandPtr result = product->generate(context, scope, false, expected);
    if (!result) return nullptr;
    return MakeCodeOperandTyped(product, result->get_type(), file, line);
  };
  OperandPtr sum;
  for (size_t k = 0; k < indexes.size(); ++k) {
    OperandPtr term = strides[k] != 1 ? times(indexes[k], strides[k]) : indexes[k];
    if (!term) return nullptr;
    if (sum) {
      auto addition = std::make_shared<CAddOperation>(sum, term);
      OperandPtr result = addition->generate(context, scope, false, expected);
      if (!result) return nullptr;
      sum = MakeCodeOperandTyped(addition, result->get_type(), file, line);
    } else {
      sum = term;
    }
  }
  return scale > 1 ? times(sum, scale) : sum;
}

// The element `linear` bytes into the array, through the system header's
// operator[]: fsr points at it. A store target is that object; a value is
// read into a temporary.
OperandPtr ElementAt(IOperation& operation, const IOperation::ContextPtr& context,
                     const IOperation::ScopePtr& scope, bool written,
                     const std::shared_ptr<CVar>& variable, const DatatypePtr& element,
                     uint16_t offset, const OperandPtr& linear, const my_position_iterator& at) {
  const uint32_t file = operation.get_source_file();
  const uint16_t line = operation.get_source_line();
  auto fsr = scope->find_var("fsr", true);
  if (!fsr) {
    report_error_at(at, "missing system variable 'fsr'");
    return nullptr;
  }
  fsr->set_initialised(true);
  // A one-bit element has no address of its own to reach it by.
  if (element && (element->get_kind() == kBoolKind || element->get_kind() == kBitKind) &&
      !element->is_pointer()) {
    std::string text =
        "one-bit array elements ('" + TextOf(element) + "') can't be indexed at run time";
    report_error_at(at, text.c_str());
    return nullptr;
  }
  const std::string name = operation.get_name();
  OperandPtr base = MakeVarOperandTyped(variable, element, false, file, line, offset);
  OperandPtr value = Resolved(linear);
  SOperatorFunction found;
  std::vector<TemplateArgumentValue> types{value_type_of(element)};
  std::string missing;
  int64_t constant = 0;
  if (Constant(linear, &constant)) {
    types.push_back(const_value(constant));
    found.arguments = {base};
    find_operator_function(&found, at, context, name, scope, types, 0);
    missing = format_missing_function(name, TextOf(element));
  } else {
    types.push_back(value_type_of(value->get_type()));
    found.arguments = {base, value};
    find_operator_function(&found, at, context, name, scope, types, 1);
    missing = format_missing_function(name, TextOf(element), TextOf(value->get_type()));
  }
  if (!found.function) {
    report_missing_operator_function(at, name, missing);
    return nullptr;
  }
  DatatypePtr pointer = scope->create_pointer_type(element, false, true);
  OperandPtr object = MakeIndirectOperand(pointer, written, file, line);
  OperandPtr code = MakeTypedCodeOperand(pointer, file, line);
  if (!expand_operator_function(found, name, code, scope, at, file, line)) return nullptr;
  AppendOperandCode(*code, object.get());
  operation.AddOperand(linear);
  if (written) {
    operation.AddOperand(object);
    return object;
  }
  auto temporary = scope->add_temp_var(SourceRange{at, at}, element);
  if (!temporary) return nullptr;
  temporary->set_initialised(true);
  // The read below takes the object, and fsr's setting with it, as its
  // source: listed here as well, that setting would run twice.
  auto read = std::make_shared<CDerefFromOperation>(MakeVarOperand(temporary, true, file, line),
                                                    object);
  OperandPtr value_code = Nested(read, context, scope, false, file, line);
  if (!value_code) return nullptr;
  operation.AddOperand(value_code);
  return Resolved(value_code);
}

// The element (or, with fewer indexes, the sub-array's address) of an
// array of the dimensions that starts at the offset inside the variable.
OperandPtr IndexArray(IOperation& operation, const IOperation::ContextPtr& context,
                      const IOperation::ScopePtr& scope, bool written,
                      const std::shared_ptr<CVar>& variable, const DatatypePtr& element,
                      const std::vector<uint16_t>& dimensions, uint16_t offset,
                      const std::vector<OperandPtr>& indexes, const my_position_iterator& at) {
  const uint32_t file = operation.get_source_file();
  const uint16_t line = operation.get_source_line();
  if (indexes.size() > dimensions.size()) {
    report_error_at(at, "too many dimensions");
    return nullptr;
  }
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
    OperandPtr result = MakeVarOperandTyped(variable, element, written, file, line,
                                            uint16_t(offset + number * element_bytes));
    operation.AddOperand(result);
    return result;
  }
  if (indexes.size() < dimensions.size()) {
    // A sub-array stands for its address: the array's plus the elements
    // before it, which the pointer addition scales.
    OperandPtr count = LinearOffset(operation, context, scope, indexes, strides, 1, nullptr);
    if (!count) return nullptr;
    OperandPtr address = Nested(std::make_shared<CAddressOperation>(MakeVarOperandTyped(
                                    variable, element, false, file, line, offset)),
                                context, scope, false, file, line);
    if (!address) return nullptr;
    OperandPtr sum =
        Nested(std::make_shared<CAddOperation>(address, count), context, scope, false, file, line);
    if (!sum) return nullptr;
    operation.AddOperand(sum);
    return Resolved(sum);
  }
  // The byte offset is computed in a type that reaches every byte of the
  // array, whatever the index size setting says.
  int64_t bytes = element_bytes;
  for (uint16_t count : dimensions) bytes *= count;
  const bool wide = settings().index_size > 1 || bytes > 256;
  DatatypePtr index_type = scope->find_type(wide ? "unsigned short" : "unsigned char", true);
  OperandPtr linear = LinearOffset(operation, context, scope, indexes, strides, element_bytes,
                                   MakeTypedCodeOperand(index_type, file, line));
  if (!linear) return nullptr;
  return ElementAt(operation, context, scope, written, variable, element, offset, linear, at);
}

}  // namespace

OperandPtr generate_index(IOperation& operation, const IOperation::ContextPtr& context,
                          const IOperation::ScopePtr& scope, bool written, const OperandPtr&) {
  auto& index = dynamic_cast<CIndexOperation&>(operation);
  OperandPtr base = index.GetOperand();
  std::vector<OperandPtr> indexes = index.GetIndexes();
  if (!base || indexes.empty()) return nullptr;
  const uint32_t file = operation.get_source_file();
  const uint16_t line = operation.get_source_line();
  my_position_iterator at = MakeDeclRecord(scope, file, line);
  for (OperandPtr& operand : indexes) {
    if (!operand || !operand->generate(context, scope, false, nullptr)) return nullptr;
    if (!CheckIdentifierResolved(operand, scope)) return nullptr;
    WarnUninitialisedUse(operand, scope);
    // A bit field counts by its own bits, and a one-bit value (bool, bit,
    // a register's bit) by its bit: each read out of its byte first.
    OperandPtr value = operand->get_value_operand();
    if (!value) continue;
    const DatatypePtr type = value->get_type();
    const bool one_bit = std::dynamic_pointer_cast<CBitAccessOperand>(value) ||
                         (type && !type->is_pointer() && type->get_size() == 1);
    if (value->get_bitfield_width() != 0 || one_bit) {
      operand = LoadIntoTemporary(context, scope, operand,
                             one_bit ? scope->find_type("unsigned char", true) : type);
      if (!operand) return nullptr;
    }
  }

  auto array = std::dynamic_pointer_cast<CVarOperand>(base);
  std::shared_ptr<CVar> variable = array ? array->GetVar() : nullptr;
  std::vector<uint16_t> dimensions = variable ? variable->GetDimensions() : std::vector<uint16_t>();
  if (!dimensions.empty() && !array->is_array_element())
    return IndexArray(operation, context, scope, written, variable, variable->get_type(),
                      dimensions, 0, indexes, at);

  if (!base->generate(context, scope, false, nullptr)) return nullptr;
  if (!CheckIdentifierResolved(base, scope)) return nullptr;
  OperandPtr pointer = Resolved(base);
  // An array member of a variable is a view of that variable with the
  // member's dimensions: its elements lie inside the variable.
  // Its elements may be pointers themselves: the view is told from the
  // pointer temporary of a member reached through a pointer by the
  // variable, which is the aggregate itself.
  auto view = std::dynamic_pointer_cast<CVarOperand>(pointer);
  const std::shared_ptr<CVar> viewed = view ? view->GetVar() : nullptr;
  const DatatypePtr viewed_type = viewed ? viewed->get_type() : nullptr;
  if (view && !pointer->is_indirect() && !pointer->get_dimensions().empty() &&
      pointer->get_type() &&
      (!pointer->get_type()->is_pointer() ||
       (viewed_type && !viewed_type->is_pointer() && viewed_type->is_container()))) {
    operation.AddOperand(base);
    return IndexArray(operation, context, scope, written, view->GetVar(), pointer->get_type(),
                      pointer->get_dimensions(), pointer->get_offset(), indexes, at);
  }
  if (!pointer->get_type() || !pointer->get_type()->is_pointer()) {
    std::string text = "can't apply 'index' operation to non pointer " + pointer->print(0);
    report_error_at(at, text.c_str());
    return nullptr;
  }
  // An array member reached through a pointer keeps its dimensions: the
  // indexes count elements from its first one.
  const std::vector<uint16_t> shape = pointer->get_dimensions();
  if (indexes.size() > std::max<size_t>(1, shape.size())) {
    report_error_at(at, "too many dimensions");
    return nullptr;
  }
  if (pointer->get_type()->is_rom())
    return generate_rom_read(operation, context, scope, written, base, indexes[0]);
  if (!scope->find_var("fsr", true)) {
    report_error_at(at, "missing system variable 'fsr'");
    return nullptr;
  }
  OperandPtr count = indexes[0];
  if (shape.size() > 1) {
    std::vector<int64_t> strides(shape.size(), 1);
    for (size_t k = shape.size() - 1; k-- > 0;) strides[k] = strides[k + 1] * shape[k + 1];
    count = LinearOffset(operation, context, scope, indexes, strides, 1, nullptr);
    if (!count) return nullptr;
  }
  OperandPtr sum =
      Nested(std::make_shared<CAddOperation>(base, count), context, scope, false, file, line);
  if (!sum) return nullptr;
  if (indexes.size() < shape.size()) {
    // A row: its address, with the dimensions left.
    Resolved(sum)->set_dimensions(
        std::vector<uint16_t>(shape.begin() + std::ptrdiff_t(indexes.size()), shape.end()));
    operation.AddOperand(sum);
    return Resolved(sum);
  }
  OperandPtr element_access =
      Nested(std::make_shared<CDerefOperation>(sum), context, scope, written, file, line);
  if (!element_access) return nullptr;
  operation.AddOperand(element_access);
  return Resolved(element_access);
}

void install_index_generator() { SetOperationGenerator<CIndexOperation>(&generate_index); }

}  // namespace halcyra
}  // namespace tarvix
