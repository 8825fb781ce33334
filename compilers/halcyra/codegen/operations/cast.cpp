/*
 * Generates code for casts and folds sizeof and the type queries into integer constants. Every
 * generator here generates its operand first where it needs one, since the resolved value and its
 * type are read from the result, and then adds what it made to the operation's operands. Casts
 * choose between a folded constant, a copy through an assignment and a plain change of type.
 * Sizeof and the queries share QueriedType to turn an operand into a type, and refuse to be
 * written to. The install function at the end binds these generators to their operation classes.
 */
#include "codegen/operations/cast.h"

#include <cmath>
#include <string>

#include "codegen/template_instances.h"
#include "driver/print_manager.h"
#include "ir/operands/resolved_operand.h"
#include "ir/inline_support.h"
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

// A null type counts as not floating, so callers may pass one unchecked.
bool Floating(const DatatypePtr& type) { return type && type->get_kind() == kFloatingKind; }

void ReportAt(const IOperation::ScopePtr& scope, const OperandPtr& at, const std::string& text) {
  report_error_at(MakeDeclRecord(scope, at->get_source_file(), at->get_source_line()),
                  text.c_str());
}

OperandPtr GenerateCast(IOperation& operation, const IOperation::ContextPtr& context,
                        const IOperation::ScopePtr& scope, bool written,
                        const OperandPtr& expected) {
  auto& cast = dynamic_cast<CCastOperation&>(operation);
  OperandPtr operand = cast.GetOperand();
  const DatatypePtr target = cast.GetTargetType();
  if (!operand || !target) return nullptr;
  const uint32_t file = operand->get_source_file();
  const uint16_t line = operand->get_source_line();
  // This case comes before the general generate call because the literal must be told the rom
  // target as its expected type, while the call below passes none.
  if (operand->get_kind() == kStringOperand && target->is_rom()) {
    if (!operand->generate(context, scope, false, target)) return nullptr;
    return Resolved(operand);
  }
  if (!operand->generate(context, scope, false, nullptr)) return nullptr;
  if (!CheckIdentifierResolved(operand, scope)) return nullptr;
  WarnUninitialisedUse(operand, scope);
  OperandPtr value = Resolved(operand);
  // A constant operand is converted at once, so no temporary or run-time conversion is needed for
  // it.
  bool is_constant = false;
  const const_value constant = value->get_const_value(&is_constant);
  if (is_constant) {
    const const_value cut = convert_constant(constant, target);
    OperandPtr converted = MakeTypedValueOperand(cut, target, file, line);
    // C types the constant by the cast from here on: (unsigned int)7
    // divides an int unsigned.
    const uint16_t bits = target->get_size();
    // The pointer form of boost::get gives null when the converted value is not an integer, so a
    // floating result never reaches the unchecked pointer cast to CNumOperand. Pointers and other
    // widths keep no source type.
    if (boost::get<int64_t>(&cut) && target->get_kind() == kPlainKind && !target->is_pointer() &&
        (bits == 8 || bits == 16 || bits == 32))
      std::static_pointer_cast<CNumOperand>(converted)->set_source_type(target);
    operation.AddOperand(operand);
    operation.AddOperand(converted);
    return converted;
  }
  const DatatypePtr source = value->get_type();
  if (!source) return nullptr;
  // A floating value and an integer differ in representation, not only
  // in width: the conversion is the assignment's.
  if (value->is_indirect() || target->get_size() > source->get_size() ||
      Floating(target) != Floating(source)) {
    // Widening needs real storage: a 16-bit value cast to a 32-bit type gets a 32-bit temporary,
    // which the assignment fills. A 32-bit integer cast to a 32-bit floating type comes here too,
    // although the sizes match, and so does any value reached through a pointer.
    my_position_iterator at = MakeDeclRecord(scope, file, line);
    auto temporary = scope->add_temp_var(SourceRange{at, at}, target);
    if (!temporary) return nullptr;
    auto copy = std::make_shared<CAssignOperation>(MakeVarOperand(temporary, true, file, line),
                                                   operand);
    OperandPtr result = copy->generate(context, scope, written, expected);
    if (!result) return nullptr;
    // The operand is not added by itself here; it belongs to the copy, whose code operand is what
    // the cast keeps.
    operation.AddOperand(MakeCodeOperandTyped(copy, result->get_type(), file, line));
    return result;
  }
  // Only a direct value of the same or a smaller size gets here, such as a 16-bit value cast to 8
  // bits. The resolved operand itself is given the new type and no code is added.
  value->set_type(target);
  operation.AddOperand(operand);
  return value;
}

// The type a sizeof or type query asks about, and the element count of an
// array variable; empty for no type.
DatatypePtr QueriedType(const OperandPtr& operand, const IOperation::ContextPtr& context,
                        const IOperation::ScopePtr& scope, int64_t* count) {
  *count = 1;
  OperandPtr value = Resolved(operand);
  // An identifier that resolves to itself has no value operand behind it, so its name is looked
  // up: a variable is tried before a type, and thus hides a type of the same name.
  if (operand->get_kind() == kIdOperand && value == operand) {
    // A use of a template with arguments named as a type.
    if (DatatypePtr named = operand->get_type()) return instantiate_qualifier(context, scope, named);
    if (auto variable = scope->find_var(operand->get_name(), true)) return variable->get_type();
    return FindTypeForName(operand->get_name(), scope);
  }
  DatatypePtr type = value->get_type();
  // An indirect value carries the pointer's type, while the question is about the object it points
  // to.
  if (type && value->is_indirect()) type = type->get_pointee_type();
  // Only a whole array multiplies the count: dimensions 3 and 4 give 12, while an element or an
  // access through a pointer stays at 1.
  if (auto variable = std::dynamic_pointer_cast<CVarOperand>(value)) {
    auto var = variable->GetVar();
    if (var && !value->is_indirect() && !variable->is_array_element())
      for (uint16_t rows : var->GetDimensions()) *count *= rows;
  }
  return type;
}

OperandPtr GenerateSizeof(IOperation& operation, const IOperation::ContextPtr& context,
                          const IOperation::ScopePtr& scope, bool written, const OperandPtr&) {
  auto& size = dynamic_cast<CSizeofOperation&>(operation);
  OperandPtr operand = size.GetOperand();
  if (!operand) return nullptr;
  if (written) {
    ReportAt(scope, operand, "result of 'sizeof' can't be an l-value");
    return nullptr;
  }
  // A string literal is an array of its characters and the zero that
  // ends them, which sizeof counts without placing the string anywhere.
  if (operand->get_kind() == kStringOperand && size.underscore_form() == 0) {
    OperandPtr result =
        MakeIntOperand(static_cast<int64_t>(operand->get_name().size()) + 1, scope,
                       operand->get_source_file(), operand->get_source_line());
    operation.AddOperand(result);
    return result;
  }
  if (!operand->generate(context, scope, false, nullptr)) return nullptr;
  int64_t count = 1;
  DatatypePtr type = QueriedType(operand, context, scope, &count);
  // Bit fields and types of size zero, such as void, have no size to give.
  if (!type || operand->get_bitfield_width() != 0 || type->get_size() == 0) {
    // When either check holds, the operation still fails, but without the general message below.
    if (RefusedQuietly(scope, operand) || RefusedTooLarge(type)) return nullptr;
    ReportAt(scope, operand, "invalid argument of 'sizeof' operation " + operand->get_name());
    return nullptr;
  }
  int64_t bits = type->get_size();
  // Type sizes are in bits. For three 16-bit elements the plain form gives 2 * 3 = 6 bytes, and
  // the underscore forms give 16 * 3 = 48 bits.
  int64_t answer = (size.underscore_form() == 0 ? bits >> 3 : bits) * count;
  OperandPtr result =
      MakeIntOperand(answer, scope, operand->get_source_file(), operand->get_source_line());
  operation.AddOperand(operand);
  operation.AddOperand(result);
  return result;
}

// Kind tests of the type queries; aggregates are told apart by the
// container kind of their scope.
template <class Operation>
OperandPtr GenerateQuery(IOperation& operation, const IOperation::ContextPtr& context,
                         const IOperation::ScopePtr& scope, bool written, const OperandPtr&,
                         bool (*test)(const DatatypePtr&)) {
  auto& query = dynamic_cast<CIsOperation&>(operation);
  OperandPtr operand = query.GetOperand();
  if (!operand) return nullptr;
  if (written) {
    ReportAt(scope, operand,
             "result of '" + operation.get_name() + "' can't be an l-value");
    return nullptr;
  }
  if (!operand->generate(context, scope, false, nullptr)) return nullptr;
  int64_t count = 1;
  DatatypePtr type = QueriedType(operand, context, scope, &count);
  // Unlike sizeof, a query accepts a type of size zero. The count is ignored, so an array variable
  // is judged by its element type.
  if (!type) {
    ReportAt(scope, operand,
             "invalid argument of '" + operation.get_name() + "' operation " + operand->get_name());
    return nullptr;
  }
  OperandPtr result = MakeIntOperand(test(type) ? 1 : 0, scope, operand->get_source_file(),
                                     operand->get_source_line());
  operation.AddOperand(operand);
  operation.AddOperand(result);
  return result;
}

// The four tests dereference the type without a check; GenerateQuery has already turned away a
// null one.
bool IsEnum(const DatatypePtr& type) { return type->get_kind() == kEnumKind; }
bool IsFptr(const DatatypePtr& type) { return type->get_kind() == kFPtrKind; }
bool IsClass(const DatatypePtr& type) {
  auto scope = std::dynamic_pointer_cast<CScope>(type);
  // Structs and classes both answer yes, unions do not, and a pointer to an aggregate is not
  // itself one.
  return scope && !type->is_pointer() &&
         (scope->get_container_kind() == kStructContainer ||
          scope->get_container_kind() == kClassContainer);
}
bool IsUnion(const DatatypePtr& type) {
  auto scope = std::dynamic_pointer_cast<CScope>(type);
  return scope && !type->is_pointer() && scope->get_container_kind() == kUnionContainer;
}

template <class Operation>
void InstallQuery(bool (*test)(const DatatypePtr&)) {
  // The lambda holds the test by value, as a plain function pointer, so it stays valid after this
  // call returns.
  SetOperationGenerator<Operation>(
      [test](IOperation& operation, const IOperation::ContextPtr& context,
             const IOperation::ScopePtr& scope, bool written, const OperandPtr& expected) {
        return GenerateQuery<Operation>(operation, context, scope, written, expected, test);
      });
}

}  // namespace

void install_cast_and_query_generators() {
  SetOperationGenerator<CCastOperation>(&GenerateCast);
  SetOperationGenerator<CSizeofOperation>(&GenerateSizeof);
  InstallQuery<CIsenumOperation>(&IsEnum);
  InstallQuery<CIsfptrOperation>(&IsFptr);
  InstallQuery<CIsclassOperation>(&IsClass);
  InstallQuery<CIsunionOperation>(&IsUnion);
}

}  // namespace halcyra
}  // namespace tarvix
