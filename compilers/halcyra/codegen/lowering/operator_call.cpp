/*
 * Lowers a two-operand operation by choosing an inline operator function through template
 * arguments and copying its body into the operand that stands for the result. Both entry points
 * resolve the operands and refuse void ones, move some constants into temporaries, build the
 * template arguments and call arguments, search, and pass the find to Expand. One
 * SOperatorFunction carries the state between these steps: its arguments must be set before the
 * search, and its function must be present before the expansion. Which operands still count as
 * constants decides the form of the look-up, so the loads have to come first. An empty operand
 * returned by any step ends the lowering.
 */
#include "codegen/lowering/operator_call.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "codegen/lowering/operator_expansion.h"
#include "codegen/operations/unary.h"
#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/operands/resolved_operand.h"
#include "ir/call_resolution.h"
#include "ir/inline_support.h"
#include "ir/operand_checks.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "symbols/function.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

// A missing type gives an empty text, which format_call_text leaves out in second or third place.
std::string TextOf(const DatatypePtr& type) { return type ? type->get_text(0) : std::string(); }

// Two missing types count as the same, one missing and one present as different; neither is
// dereferenced.
bool Same(const DatatypePtr& a, const DatatypePtr& b) {
  if (!a || !b) return a == b;
  return a->is_equal(*b);
}

// The value is written whether or not the operand is constant, so callers must test the returned
// flag before they use it.
bool ConstantOf(const OperandPtr& operand, const_value* value) {
  bool is_constant = false;
  *value = operand->get_const_value(&is_constant);
  return is_constant;
}

// The expansion of the chosen function into the result operand's code.
OperandPtr Expand(IOperation& operation, SOperatorFunction& found, const OperandPtr& result,
                  const my_position_iterator& at, const IOperation::ScopePtr& scope,
                  uint32_t file, uint16_t line) {
  // The body is gathered in a code operand of its own and joined to the result only once the
  // expansion has succeeded.
  OperandPtr code = MakeTypedCodeOperand(result->get_type(), file, line);
  // A short-circuit operation may expand to an empty body without the warning.
  if (!expand_operator_function(found, operation.get_name(), code, scope, at, file, line,
                                !operation.is_short_circuit()))
    return nullptr;
  // Has to follow the expansion, which is what fills found.parameters.
  PropagateInitialised(result, found.function, found.parameters);
  AppendOperandCode(*code, result.get());
  return result;
}

// Expects the full name: "operator/" is cut to "/" and matches, while "operator/=" leaves "/=" and
// does not.
bool ComparesOrDivides(const std::string& name) {
  static const std::string kPrefix = "operator";
  if (name.compare(0, kPrefix.size(), kPrefix) != 0) return false;
  const std::string op = name.substr(kPrefix.size());
  return op == "/" || op == "%" || is_comparison_operator(op);
}

// The functions for a constant operand read it as an int when it fits,
// else as a long. A constant whose C type is another (5u, 0x8000, 1L,
// (unsigned int)7, and 0x80000000 or 3000000000, unsigned longs) goes in
// through a variable of its own type where that reading would change the
// signedness of C's type of a division or a comparison and so its value:
// with a 16-bit int, s / 7u divides unsigned, u < -1L compares signed and
// u < 0x80000000 unsigned. Against an unsigned operand a constant of 0 to
// 2^31 - 1 gives the same answer either way.
bool ReadOtherwiseThanC(const std::string& name, const OperandPtr& constant,
                        const OperandPtr& other, const IOperation::ScopePtr& scope,
                        SIntegerType* own) {
  // The tests run from cheap to specific, and `own` is meaningful to the caller only when the
  // answer is true.
  if (!ComparesOrDivides(name)) return false;
  SIntegerType other_type{};
  if (!c_promoted_type(other, scope, &other_type)) return false;
  bool is_constant = false;
  const const_value value = constant->get_const_value(&is_constant);
  const int64_t* number = boost::get<int64_t>(&value);
  // A constant that is not held as an integer is left as it is.
  if (!number) return false;
  if (!typed_constant(constant, scope, own)) {
    // Beyond a long's range a constant is an unsigned long by its value.
    if (*number <= INT32_MAX || *number > int64_t{UINT32_MAX}) return false;
    *own = SIntegerType{32, false};
  }
  // The type the functions would read: 7 becomes a signed 16-bit int, 40000 a signed 32-bit long.
  const SIntegerType read =
      *number >= -32768 && *number <= 32767 ? SIntegerType{16, true} : SIntegerType{32, true};
  // For an int s in s / 7u, C's common type is unsigned but the reading as int gives a signed one,
  // so the test goes on. For an unsigned u in u / 7u both are unsigned and the constant stays a
  // template argument.
  if (usual_type(*own, other_type).is_signed == usual_type(read, other_type).is_signed)
    return false;
  // An unsigned int against 100000UL reaches this point, since C compares unsigned and the reading
  // as long is signed. Both values are non-negative in either reading, so no variable is needed.
  return other_type.is_signed || *number < 0 || *number > INT32_MAX;
}

// The constant assigned to a new variable of C's type `own` first; the
// variable's operand, or empty after a failure.
OperandPtr LoadedConstant(IOperation& operation, const IOperation::ContextPtr& context,
                          const IOperation::ScopePtr& scope, const my_position_iterator& at,
                          const OperandPtr& constant, SIntegerType own, uint32_t file,
                          uint16_t line) {
  // The variable takes the width and signedness of `own`, so the later look-up sees C's type
  // instead of int or long.
  auto holder = scope->add_temp_var(
      SourceRange{at, at}, scope->find_integer_type(static_cast<uint16_t>(own.bits), own.is_signed));
  if (!holder) return nullptr;
  auto load = std::make_shared<CAssignOperation>(MakeVarOperand(holder, true, file, line), constant);
  OperandPtr loaded = load->generate(context, scope, false, nullptr);
  if (!loaded) return nullptr;
  // The result operand carries only the expanded body; the code that loads the variable is added
  // to the operation as an operand of its own.
  operation.AddOperand(MakeCodeOperandTyped(load, loaded->get_type(), file, line));
  return Resolved(loaded);
}

}  // namespace

// Takes the bare symbol, so a name such as "operator<" must lose its prefix first.
bool is_comparison_operator(const std::string& op) {
  return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

// The separators do not depend on the first item: f with an empty a and b "int" gives "f(, int)".
std::string format_call_text(const std::string& name, const std::string& a, const std::string& b,
                             const std::string& c) {
  std::string text = name + "(" + a;
  if (!b.empty()) text += ", " + b;
  if (!c.empty()) text += ", " + c;
  return text + ")";
}

std::string format_missing_function(const std::string& name, const std::string& a,
                                    const std::string& b, const std::string& c) {
  return "could not find function '" + format_call_text(name, a, b, c) + "'";
}

// Searches in one of three forms. A constant on the right alone becomes the last template
// argument, and two variables are both passed as call arguments. In the remaining form the left
// constant is a template value and the right operand is passed, which also covers two constants.
// The unnamed bool has no influence.
OperandPtr generate_operator_call(IOperation& operation, const IOperation::ContextPtr& context,
                                  const IOperation::ScopePtr& scope, bool,
                                  const DatatypePtr& expected) {
  // The reference cast throws std::bad_cast for any other class, so the caller must pass a
  // CBinaryOperation.
  auto& binary = dynamic_cast<CBinaryOperation&>(operation);
  OperandPtr left = Resolved(binary.GetLeft()), right = Resolved(binary.GetRight());
  if (!left || !right) return nullptr;
  my_position_iterator at = MakeDeclRecordAt(scope, *left);
  DatatypePtr left_type = left->get_type(), right_type = right->get_type();
  // A missing type or a size of zero is treated as void. If RefusedQuietly holds for either
  // operand, the lowering ends without this message.
  if (!left_type || !right_type || left_type->get_size() == 0 || right_type->get_size() == 0) {
    if (RefusedQuietly(scope, left) || RefusedQuietly(scope, right)) return nullptr;
    report_error_at(at, "void operand type");
    return nullptr;
  }
  DatatypePtr type = expected;
  // An expected bool does not set the type the operation is computed in; the operation's own
  // result type does.
  if (!type || type->get_kind() == kBoolKind) type = operation.get_result_type(scope);
  if (!type) return nullptr;
  // The operand's own spelling of an equal type names the call.
  if (type->is_equal(*left_type)) type = left_type;
  else if (type->is_equal(*right_type)) type = right_type;
  auto temporary = scope->add_temp_var(SourceRange{at, at}, type);
  if (!temporary) return nullptr;
  temporary->set_initialised(true);
  const uint32_t file = left->get_source_file();
  const uint16_t line = left->get_source_line();
  OperandPtr result = MakeVarOperand(temporary, true, file, line);

  const std::string name = operation.get_name();
  const DatatypePtr result_type = value_type_of(result->get_type());
  const_value left_value, right_value;
  bool left_constant = ConstantOf(left, &left_value);
  bool right_constant = ConstantOf(right, &right_value);
  // The function for a constant shifted right reads it as a signed long
  // and fills from its top bit: an unsigned constant of 2^31 or more is
  // shifted from a variable of its own type instead.
  const int64_t* left_number = boost::get<int64_t>(&left_value);
  // Read as a signed long, 0x80000000 >> 4 would give 0xF8000000 where the unsigned shift gives
  // 0x08000000. With the count constant as well, this step is passed over.
  if (left_constant && !right_constant && name == "operator>>" && left_number &&
      *left_number > INT32_MAX) {
    auto holder = scope->add_temp_var(SourceRange{at, at}, value_type_of(left_type));
    if (!holder) return nullptr;
    auto load = std::make_shared<CAssignOperation>(MakeVarOperand(holder, true, file, line),
                                                   binary.GetLeft());
    OperandPtr loaded = load->generate(context, scope, false, nullptr);
    if (!loaded) return nullptr;
    operation.AddOperand(MakeCodeOperandTyped(load, loaded->get_type(), file, line));
    // Clearing the flag sends the shift to the form with two variables. left_type can stay,
    // because the holder was made from its value type.
    left = Resolved(loaded);
    left_constant = false;
  }
  // A function named as a value is its object id until the link numbers
  // it: only its copy into a function pointer reads the number a pointer
  // holds, so it is compared from such a copy.
  for (int side = 0; side < 2; ++side) {
    // These are references, so a load below also changes the operands, types and flags that the
    // choice of form reads later.
    bool& constant = side == 0 ? left_constant : right_constant;
    OperandPtr& operand = side == 0 ? left : right;
    DatatypePtr& own_type = side == 0 ? left_type : right_type;
    const DatatypePtr& other_type = side == 0 ? right_type : left_type;
    if (!constant || own_type->get_kind() != kFPtrKind) continue;
    // Taking the other side's function pointer type lets both sides meet in one type at the
    // look-up.
    const DatatypePtr pointer = other_type->get_kind() == kFPtrKind ? other_type : own_type;
    auto holder = scope->add_temp_var(SourceRange{at, at}, pointer);
    if (!holder) return nullptr;
    auto load = std::make_shared<CAssignOperation>(MakeVarOperand(holder, true, file, line),
                                                   side == 0 ? binary.GetLeft() : binary.GetRight());
    OperandPtr loaded = load->generate(context, scope, false, nullptr);
    if (!loaded) return nullptr;
    operation.AddOperand(MakeCodeOperandTyped(load, loaded->get_type(), file, line));
    operand = Resolved(loaded);
    own_type = operand->get_type();
    constant = false;
  }
  SIntegerType own{};
  // Exactly one side may be constant here. After the load neither is, so s / 7u with an int s is
  // searched as a division of an int variable by an unsigned int variable.
  if (left_constant != right_constant &&
      ReadOtherwiseThanC(name, left_constant ? left : right, left_constant ? right : left, scope,
                         &own)) {
    OperandPtr loaded =
        LoadedConstant(operation, context, scope, at,
                       left_constant ? binary.GetLeft() : binary.GetRight(), own, file, line);
    if (!loaded) return nullptr;
    if (left_constant) {
      left = loaded;
      left_type = left->get_type();
      left_constant = false;
    } else {
      right = loaded;
      right_type = right->get_type();
      right_constant = false;
    }
  }
  SOperatorFunction lookup;
  std::vector<TemplateArgumentValue> types;
  std::shared_ptr<CFunction> function;
  std::string missing;
  // For an int variable plus 5 with an int result the template arguments are int, int, 5, and only
  // the result and the left operand are passed.
  if (!left_constant && right_constant) {
    types = {result_type, value_type_of(left_type), right_value};
    lookup.arguments = {result, left};
    function = find_value_operator_function(&lookup, at, context, name, scope, types, 0);
    missing = format_missing_function(name, TextOf(result->get_type()), TextOf(left_type));
  } else if (!left_constant) {
    types = {result_type, value_type_of(left_type)};
    // Equal operand types are named once: two ints with an int result give int, int, while an int
    // and a char add the char as a third.
    if (!Same(value_type_of(right_type), value_type_of(left_type)))
      types.push_back(value_type_of(right_type));
    lookup.arguments = {result, left, right};
    function = find_value_operator_function(&lookup, at, context, name, scope, types, 1);
    // Only the shortened list is tried again, now with the right type spelled out: int, int
    // becomes int, int, int. A list that already had three entries has nothing to add.
    if (!function && types.size() == 2) {
      types.push_back(value_type_of(right_type));
      function = find_value_operator_function(&lookup, at, context, name, scope, types, 0);
    }
    missing = format_missing_function(name, TextOf(result->get_type()), TextOf(left_type),
                                      TextOf(right_type));
  } else {
    // The constant stands in the left operand's place, before the right type, so the order of the
    // operands is kept for operators such as - and /.
    types = {result_type, left_value, value_type_of(right_type)};
    lookup.arguments = {result, right};
    function = find_value_operator_function(&lookup, at, context, name, scope, types, 0);
    missing = format_missing_function(name, TextOf(result->get_type()), TextOf(right_type));
  }
  if (!function) {
    report_missing_operator_function(at, name, missing);
    return nullptr;
  }
  return Expand(operation, lookup, result, at, scope, file, line);
}

// Unlike the value route there is no result argument or result type: the target is the first
// argument, and the expanded body works on it directly. The operation must be a
// CBinaryLValueOperation, or the cast throws.
OperandPtr generate_target_operator_call(IOperation& operation,
                                         const IOperation::ContextPtr& context,
                                         const IOperation::ScopePtr& scope) {
  auto& target_operation = dynamic_cast<CBinaryLValueOperation&>(operation);
  OperandPtr right = Resolved(target_operation.GetRight());
  OperandPtr left = Resolved(target_operation.GetLeft());
  if (!left || !right) return nullptr;
  my_position_iterator at = MakeDeclRecordAt(scope, *left);
  DatatypePtr left_type = left->get_type(), right_type = right->get_type();
  if (!right_type || right_type->get_size() == 0) {
    if (RefusedQuietly(scope, left) || RefusedQuietly(scope, right)) return nullptr;
    report_error_at(at, "void operand type");
    return nullptr;
  }
  if (!left_type) return nullptr;
  const std::string name = operation.get_name();
  // Only a pointer target with a non-pointer right side is scaled; a pointer on the right is taken
  // as it is.
  const bool scaled = left_type->is_pointer() && !right_type->is_pointer();
  const DatatypePtr element = scaled ? left_type->get_pointee_type() : nullptr;
  // Sizes are divided by 8 to give bytes: a 16-bit element gives a step of 2. Without an element
  // type the step is 1.
  const int64_t step = element ? element->get_size() / 8 : 1;

  const_value value;
  bool constant = ConstantOf(right, &value);
  SIntegerType own{};
  // ComparesOrDivides knows "/" but not "/=", so the last character has to go before the test.
  const std::string value_name = name.substr(0, name.size() - 1);  // s /= 7u divides as s / 7u
  if (constant && ReadOtherwiseThanC(value_name, right, left, scope, &own)) {
    right = LoadedConstant(operation, context, scope, at, target_operation.GetRight(), own,
                           right->get_source_file(), right->get_source_line());
    if (!right) return nullptr;
    right_type = right->get_type();
    constant = false;
  }
  SOperatorFunction lookup;
  std::vector<TemplateArgumentValue> types;
  std::shared_ptr<CFunction> function;
  std::string missing;
  if (!constant) {
    // A variable has to be multiplied by generated code; a step of 1, as for a pointer to char,
    // needs none.
    if (scaled && step != 1) {
      auto product = std::make_shared<CMulOperation>(
          target_operation.GetRight(),
          MakeIntOperand(step, scope, right->get_source_file(), right->get_source_line()));
      OperandPtr scaled_value = product->generate(context, scope, false, nullptr);
      if (!scaled_value) return nullptr;
      // The product replaces the operation's right operand, so the scaling is part of the
      // operation from here on and lowering it a second time would scale again.
      target_operation.SetRight(MakeCodeOperandTyped(product, scaled_value->get_type(),
                                                     right->get_source_file(),
                                                     right->get_source_line()));
      right = Resolved(target_operation.GetRight());
      right_type = right->get_type();
    }
    // The target's type comes first, and the right type is added only if it differs: int += int
    // searches with int alone, then with int, int.
    types = {value_type_of(left_type)};
    if (!Same(value_type_of(right_type), value_type_of(left_type)))
      types.push_back(value_type_of(right_type));
    lookup.arguments = {left, right};
    function = find_value_operator_function(&lookup, at, context, name, scope, types, 1);
    if (!function && types.size() == 1) {
      types.push_back(value_type_of(right_type));
      function = find_value_operator_function(&lookup, at, context, name, scope, types, 0);
    }
    missing = format_missing_function(name, TextOf(left_type), TextOf(right_type));
  } else {
    if (scaled) {
      // A constant is scaled at once: p += 3 on a pointer to 16-bit elements searches with the
      // value 6.
      if (const int64_t* number = boost::get<int64_t>(&value)) value = const_value(*number * step);
    }
    types = {value_type_of(left_type), value};
    lookup.arguments = {left};
    function = find_value_operator_function(&lookup, at, context, name, scope, types, 0);
    missing = format_missing_function(name, TextOf(left_type));
  }
  if (!function) {
    report_missing_operator_function(at, name, missing);
    return nullptr;
  }
  // The code goes onto a fresh operand for the same target, because `left` itself is already an
  // argument of the expansion.
  OperandPtr result;
  if (left->get_kind() == kVarOperand) {
    auto variable = std::dynamic_pointer_cast<CVarOperand>(left);
    uint32_t holder = 0;
    // The offset is carried over so that a target inside a larger variable keeps its place;
    // `holder` only receives the call's second output.
    result = MakeVarOperandTyped(variable->GetVar(), left_type, false, left->get_source_file(),
                                 left->get_source_line(), left->get_offset(&holder));
  } else if (left->get_kind() == kIndirectOperand) {
    result = MakeIndirectOperand(left_type, false, left->get_source_file(), left->get_source_line());
  } else {
    // Only a variable or an object reached through a pointer is written.
    report_error_at(at, "left operand must be l-value");
    return nullptr;
  }
  return Expand(operation, lookup, result, at, scope, left->get_source_file(),
                left->get_source_line());
}

}  // namespace halcyra
}  // namespace tarvix
