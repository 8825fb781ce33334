#include "grammar/expression/expression_actions.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <type_traits>

#include "driver/print_manager.h"
#include "grammar/declaration/declaration_actions.h"
#include "grammar/expression/num_actions.h"
#include "grammar/statement/untaken_arms.h"
#include "grammar/types/plaintype_actions.h"
#include "ir/operand_checks.h"
#include "ir/operands/operand_classes.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "symbols/constant.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/template_context.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

uint64_t& expression_action_calls() {
  thread_local uint64_t calls = 0;
  return calls;
}

namespace {

void count() { ++expression_action_calls(); }

// A use of a struct or class template with arguments has no members until
// code generation makes its instance, nor has an aggregate holding one its
// size.
bool is_template_use(const DatatypePtr& type, int depth = 0) {
  std::shared_ptr<CScope> scope =
      type->is_pointer() || type->is_reference() ? nullptr : type->as_scope();
  if (!scope) return false;
  if (!scope->get_template_args().empty() && scope->get_template()) return true;
  if (depth == 8 || !type->is_container()) return false;
  for (const std::shared_ptr<CVar>& member : scope->get_members()) {
    DatatypePtr held = member ? member->get_type() : nullptr;
    if (held && is_template_use(held, depth + 1)) return true;
  }
  return false;
}

// The deepest expression tree the parser builds. Code generation, its
// lowering, the copies of inline expansion and the release of the tree each
// recurse once per level, on the worker's stack; a chain of operators
// (x+x+...+x) grows the tree by one level per operator without any
// recursion of the parser. Measured, a whole compile takes about 1.2 KB of
// stack per level (sums, products, quotients, comparisons, ?:, inline and
// template copies alike): one of 10,000 levels compiles on a stack of 16 to
// 18 MB (the parser's guard keeps a quarter of it free), under a third of a
// worker's 64 MB, and a sum of 8,000 terms compiles.
constexpr uint32_t kMaxExpressionDepth = 10000;

// An && or || makes each operation above it a step of branches, and the
// code of a chain of them takes time and memory that grow faster than its
// length: a tree holding one stays within the 2,000 levels every tree had
// before the limit above was raised.
constexpr uint32_t kMaxShortCircuitDepth = 2000;

// The top bit of an operand's nesting depth marks an && or || in its tree.
constexpr uint32_t kHoldsShortCircuit = 0x80000000u;

// The operands below an operation: how deep the deepest is, and whether
// any holds an && or ||.
struct Inner {
  uint32_t depth = 0;
  bool short_circuit = false;
};

void add(Inner& inner, const OperandPtr& operand) {
  if (!operand) return;
  const uint32_t mark = operand->get_nesting_depth();
  inner.depth = std::max(inner.depth, mark & ~kHoldsShortCircuit);
  inner.short_circuit = inner.short_circuit || (mark & kHoldsShortCircuit) != 0;
}
void add(Inner& inner, const operand_list& operands) {
  for (const OperandPtr& operand : operands) add(inner, operand);
}
template <class Other>
void add(Inner&, const Other&) {}

template <class... Inputs>
Inner inner_of(const Inputs&... inputs) {
  Inner inner;
  (void)std::initializer_list<int>{(add(inner, inputs), 0)...};
  return inner;
}

bool too_deep(const Inner& inner) {
  return inner.depth >= kMaxExpressionDepth ||
         (inner.short_circuit && inner.depth >= kMaxShortCircuitDepth);
}

// The operand of an operation over `inner`; null, with the error, when
// that is too deep.
OperandPtr nest(const position_range& at, const Inner& inner, OperandPtr operand) {
  if (too_deep(inner)) {
    report_error_at(at.begin(), "expression too deeply nested");
    return nullptr;
  }
  if (operand)
    operand->set_nesting_depth((inner.depth + 1) | (inner.short_circuit ? kHoldsShortCircuit : 0));
  return operand;
}

// Over leaves only.
OperandPtr wrap(const OperationPtr& operation, const source_location& where) {
  return MakeCodeOperand(operation, where.file, where.line);
}

OperandPtr wrap(const position_range& at, const Inner& inner, const OperationPtr& operation,
                const source_location& where) {
  if (too_deep(inner)) return nest(at, inner, nullptr);
  return nest(at, inner, MakeCodeOperand(operation, where.file, where.line));
}

template <class Operation, class... Inputs>
OperandPtr build(const position_range& at, const scope_arg& scope, Inputs... inputs) {
  Inner inner = inner_of(inputs...);
  inner.short_circuit = inner.short_circuit ||
                        std::is_same<Operation, CLogicalandOperation>::value ||
                        std::is_same<Operation, CLogicalorOperation>::value;
  if (too_deep(inner)) return nest(at, inner, nullptr);
  return wrap(at, inner, std::make_shared<Operation>(std::move(inputs)...),
              get_source_location(at, scope));
}

// A constant of the name in this scope alone: a named constant, else an
// enum element of one of its types.
bool find_constant_here(const scope_arg& scope, const std::string& name, const_value* value) {
  if (scope->find_constant_value(nullptr, name, value)) return true;
  boost::optional<const_value> element;
  uint32_t file = 0;
  uint16_t line = 0;
  if (scope->find_enum_element(nullptr, name, &element, &file, &line) && element) {
    *value = *element;
    return true;
  }
  return false;
}

// The scope and the enclosing scopes that may hold what a name means,
// nearest first; the blocks that declare nothing are left out.
boost::container::small_vector<ScopePtr, 8> NameScopes(const scope_arg& scope) {
  boost::container::small_vector<ScopePtr, 8> chain;
  if (!scope) return chain;
  chain.push_back(scope);
  for (const auto& outer : scope->get_ancestors_holding(kNameSymbols))
    chain.push_back(outer.first);
  return chain;
}

// In the text of a template, or of an instance being read. Only whether
// the name is bound is asked, not its value: the name stays in the text as
// read, so the read does not depend on the value (find_template_value
// would count it as a look-up of the value).
bool names_value_parameter(const scope_arg& scope, const std::string& name) {
  const ContextPtr context = current_instance_context();
  if (context && context->find_bound_constant(name)) return true;
  TemplatePtr templ = scope->get_template();
  return templ && templ->find_val_param(name);
}

}  // namespace

OperandPtr binary_op_impl(const position_range& at, const scope_arg& scope, const std::string& op,
                          const OperandPtr& left, const OperandPtr& right) {
  count();
  if (!left || !right) return nullptr;
  // Told apart by their characters: every operand of an expression passes
  // here, so no string is compared.
  const char first = op.empty() ? '\0' : op[0];
  const char second = op.size() == 2 ? op[1] : '\0';
  if (op.size() <= 2) {
    switch (first) {
      case '+':
        if (!second) return build<CAddOperation>(at, scope, left, right);
        break;
      case '-':
        if (!second) return build<CSubOperation>(at, scope, left, right);
        break;
      case '<':
        if (!second) return build<CLessOperation>(at, scope, left, right);
        if (second == '=') return build<CLessequOperation>(at, scope, left, right);
        if (second == '<') return build<CLeftshiftOperation>(at, scope, left, right);
        break;
      case '>':
        if (!second) return build<CMoreOperation>(at, scope, left, right);
        if (second == '=') return build<CMoreequOperation>(at, scope, left, right);
        if (second == '>') return build<CRightshiftOperation>(at, scope, left, right);
        break;
      case '=':
        if (second == '=') return build<CEquOperation>(at, scope, left, right);
        break;
      case '!':
        if (second == '=') return build<CNequOperation>(at, scope, left, right);
        break;
      case '&':
        if (!second) return build<CBitwiseandOperation>(at, scope, left, right);
        if (second == '&') return build<CLogicalandOperation>(at, scope, left, right);
        break;
      case '|':
        if (!second) return build<CBitwiseorOperation>(at, scope, left, right);
        if (second == '|') return build<CLogicalorOperation>(at, scope, left, right);
        break;
      case '^':
        if (!second) return build<CBitwisexorOperation>(at, scope, left, right);
        break;
      case '*':
        if (!second) return build<CMulOperation>(at, scope, left, right);
        break;
      case '/':
        if (!second) return build<CDivOperation>(at, scope, left, right);
        break;
      case '%':
        if (!second) return build<CRemOperation>(at, scope, left, right);
        break;
      default:
        break;
    }
  }
  report_internal_error_at(at.begin(), "unknown operation ", op.c_str());
  return nullptr;
}

OperandPtr assign_op_impl(const position_range& at, const scope_arg& scope, char op,
                          const OperandPtr& left, const OperandPtr& right) {
  count();
  if (!left || !right) return nullptr;
  switch (op) {
    case '=': return build<CAssignOperation>(at, scope, left, right);
    case '+': return build<CAssignAddOperation>(at, scope, left, right);
    case '-': return build<CAssignSubOperation>(at, scope, left, right);
    case '*': return build<CAssignMulOperation>(at, scope, left, right);
    case '/': return build<CAssignDivOperation>(at, scope, left, right);
    case '%': return build<CAssignRemOperation>(at, scope, left, right);
    case '<': return build<CAssignLeftshiftOperation>(at, scope, left, right);
    case '>': return build<CAssignRightshiftOperation>(at, scope, left, right);
    case '&': return build<CAssignBitwiseandOperation>(at, scope, left, right);
    case '|': return build<CAssignBitwiseorOperation>(at, scope, left, right);
    case '^': return build<CAssignBitwisexorOperation>(at, scope, left, right);
    default: {
      std::string text = std::string("unknown operation '") + op + "='";
      report_internal_error_at(at.begin(), text.c_str());
      return nullptr;
    }
  }
}

OperandPtr ternary_impl(const position_range& at, const scope_arg& scope,
                        const OperandPtr& condition, const OperandPtr& second,
                        const OperandPtr& third) {
  count();
  if (!condition || !second || !third) return nullptr;
  return build<CTernaryOperation>(at, scope, condition, second, third);
}

// An empty operand gives no increment: there is nothing to step.
OperandPtr increment_impl(const position_range& at, const scope_arg& scope,
                          const OperandPtr& operand, int postfix) {
  count();
  if (!operand) return nullptr;
  if (postfix) {
    auto where = get_source_location(at, scope);
    return nest(at, inner_of(operand), MakePostFixOperand(operand, 1, where.file, where.line));
  }
  return build<CIncOperation>(at, scope, operand);
}

OperandPtr decrement_impl(const position_range& at, const scope_arg& scope,
                          const OperandPtr& operand, int postfix) {
  count();
  if (!operand) return nullptr;
  if (postfix) {
    auto where = get_source_location(at, scope);
    return nest(at, inner_of(operand), MakePostFixOperand(operand, 2, where.file, where.line));
  }
  return build<CDecOperation>(at, scope, operand);
}

bool is_function_name(const position_range&, const scope_arg& scope, const OperandPtr& operand) {
  count();
  return operand && operand->get_kind() == kIdOperand &&
         !scope->find_functions(operand->get_name(), true).empty();
}

OperandPtr address_of_impl(const position_range& at, const scope_arg& scope,
                           const OperandPtr& operand) {
  count();
  if (!operand) return nullptr;
  // The address a reference parameter received is the object's.
  if (OperandPtr pointer = PassedAddressOf(operand)) return pointer;
  return build<CAddressOperation>(at, scope, operand);
}

OperandPtr negation_impl(const position_range& at, const scope_arg& scope,
                         const OperandPtr& operand) {
  count();
  if (!operand) return nullptr;
  return build<CNegationOperation>(at, scope, operand);
}

OperandPtr bitwise_not_impl(const position_range& at, const scope_arg& scope,
                            const OperandPtr& operand) {
  count();
  if (!operand) return nullptr;
  return build<CBitwisenotOperation>(at, scope, operand);
}

OperandPtr cast_impl(const position_range& at, const scope_arg&, const OperandPtr& operand,
                     const DatatypePtr& type, bool written_volatile) {
  count();
  if (!operand) return nullptr;
  // A type refused with its report (an unknown enum) leaves nothing to
  // cast to, as it leaves sizeof nothing to measure.
  if (!type && errors_on_this_thread() != 0) return nullptr;
  // No code holds a value of a refused rom type: the cast is left out.
  if (!check_written_rom_shape(at.begin(), type)) return operand;
  return nest(at, inner_of(operand),
              MakeCodeOperand(std::make_shared<CCastOperation>(operand, type, written_volatile),
                              operand->get_source_file(), operand->get_source_line()));
}

OperandPtr deref_impl(const position_range& at, const scope_arg& scope, const OperandPtr& operand) {
  count();
  if (!operand) return nullptr;
  return build<CDerefOperation>(at, scope, operand);
}

OperandPtr logical_not_impl(const position_range& at, const scope_arg& scope,
                            const OperandPtr& operand) {
  count();
  if (!operand) return nullptr;
  return build<CLogicalnotOperation>(at, scope, operand);
}

OperandPtr index_list_impl(const position_range& at, const scope_arg& scope,
                           const OperandPtr& base, const operand_list& subscripts) {
  count();
  if (!base) return nullptr;
  for (const auto& subscript : subscripts)
    if (!subscript) return nullptr;
  auto where = get_source_location(at, scope);
  auto index = [&](const OperandPtr& indexed, const operand_list& list) -> OperandPtr {
    if (!indexed) return nullptr;
    return wrap(at, inner_of(subscripts, indexed),
                std::make_shared<CIndexOperation>(indexed, list), where);
  };
  if (base->get_kind() == kVarOperand) {
    auto variable = std::static_pointer_cast<CVarOperand>(base)->GetVar();
    size_t dimensions = variable ? variable->GetDimensions().size() : 0;
    if (dimensions < subscripts.size()) {
      OperandPtr current = base;
      size_t next = 0;
      if (dimensions > 0) {
        current = index(current, operand_list(subscripts.begin(), subscripts.begin() + dimensions));
        next = dimensions;
      }
      for (; next < subscripts.size(); ++next)
        current = index(current, operand_list{subscripts[next]});
      return current;
    }
  }
  return index(base, subscripts);
}

// After a member access without an object there is nothing to index.
OperandPtr index_impl(const position_range& at, const scope_arg& scope, const OperandPtr& base,
                      const operand_list& subscripts) {
  count();
  if (!base) return nullptr;
  return build<CIndexOperation>(at, scope, base, subscripts);
}

namespace {

OperandPtr member_access(const position_range& at, const scope_arg& scope,
                         const OperandPtr& object, const std::string& member, int32_t flag) {
  count();
  if (!object) return nullptr;
  // A member of the struct a reference parameter names is reached through
  // the address it received.
  if (flag == 0)
    if (OperandPtr pointer = PassedAddressOf(object))
      return member_access(at, scope, pointer, member, 1);
  auto where = get_source_location(at, scope);
  return wrap(at, inner_of(object),
              std::make_shared<CMemberOperation>(object, member, where.file, where.line, flag),
              where);
}

// A parameter written with two or more dimensions is read as a pointer
// that carries them, so that m[i][j] steps by rows.
OperandPtr ShapedVarOperand(const std::shared_ptr<CVar>& variable, uint32_t file, uint16_t line) {
  OperandPtr operand = MakeVarOperand(variable, false, file, line);
  std::vector<uint16_t> shape = variable->get_pointee_dimensions();
  if (!shape.empty()) operand->set_dimensions(std::move(shape));
  return operand;
}

}  // namespace

OperandPtr member_impl(const position_range& at, const scope_arg& scope, const OperandPtr& object,
                       const std::string& member) {
  return member_access(at, scope, object, member, 0);
}

OperandPtr member_ptr_impl(const position_range& at, const scope_arg& scope,
                           const OperandPtr& object, const std::string& member) {
  return member_access(at, scope, object, member, 1);
}

OperandPtr identifier_impl(const lookup_list&, const position_range& at, const scope_arg& scope,
                           const std::string& name) {
  count();
  auto where = get_source_location(at, scope);
  const_value value;
  for (const ScopePtr& current : NameScopes(scope)) {
    if (find_constant_here(current, name, &value)) break;
    // A template's value parameter hides the program's names outside the
    // template (the system header's N of a program's global N): it stays a
    // name, which code generation reads as the instance's argument.
    if (!current->get_parent() && names_value_parameter(scope, name)) break;
    if (auto variable = current->find_var(name, false)) {
      if (!current->get_parent()) note_outer_name(name);
      return ShapedVarOperand(variable, where.file, where.line);
    }
    // A function's parameters stand between its body and the outer scopes.
    if (auto function = std::dynamic_pointer_cast<CFunction>(current))
      if (auto parameter = current->find_param_by_name(name.c_str(), false)) {
        // The body reads and writes the object through the address the
        // parameter received.
        DecideAddress(*parameter, ReceivesAddresses(*function));
        if (PassesAddress(parameter.get())) {
          DatatypePtr pointer = PassedPointerType(scope, parameter->get_type());
          if (pointer)
            return deref_impl(
                at, scope, MakeVarOperandTyped(parameter, pointer, false, where.file, where.line));
        }
        return ShapedVarOperand(parameter, where.file, where.line);
      }
  }
  note_outer_name(name);
  return MakeIdOperand(name, where.file, where.line);
}

OperandPtr id_operand_impl(const position_range& at, const scope_arg& scope,
                           const std::string& name) {
  count();
  auto where = get_source_location(at, scope);
  note_outer_name(name);
  return MakeIdOperand(name, where.file, where.line);
}

OperandPtr constant_impl(const position_range& at, const scope_arg& scope,
                         const constant_value& value) {
  count();
  if (const int64_t* integer = boost::get<int64_t>(&value)) {
    if (*integer > 0xFFFFFFFFll || *integer < -2147483648ll) {
      report_error_at(at.begin(), "integer constant '", std::to_string(*integer).c_str(),
                      "' does not fit in any integer type");
      return nullptr;
    }
  }
  auto where = get_source_location(at, scope);
  return MakeValueOperand(value, scope, where.file, where.line);
}

namespace {

// C's type of an integer literal at the PIC widths: a decimal without a
// suffix is the first of int, long and unsigned long that holds it; in
// hex, octal or binary the first of int, unsigned int, long and unsigned
// long; a U picks the unsigned ones and an L the long ones.
const char* LiteralTypeName(const char* begin, const char* end, int64_t value) {
  // Read in place: every literal of a parse asks, most of them a digit or
  // two long.
  auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  if (begin != end && (*begin == '-' || *begin == '+')) ++begin;
  if (begin == end || !std::isdigit(static_cast<unsigned char>(*begin))) return nullptr;
  const char* digits_end = end;
  while (digits_end != begin && (lower(digits_end[-1]) == 'u' || lower(digits_end[-1]) == 'l'))
    --digits_end;
  const size_t length = static_cast<size_t>(digits_end - begin);
  bool radix = (length >= 2 && begin[0] == '0' && (lower(begin[1]) == 'x' || lower(begin[1]) == 'b')) ||
               (length > 1 && lower(digits_end[-1]) == 'b');
  if (!radix && length > 1 && begin[0] == '0' &&
      std::all_of(begin, digits_end, [](char c) { return c >= '0' && c <= '7'; }))
    radix = true;  // octal
  bool is_unsigned = false, is_long = false;
  for (const char* at = digits_end; at != end; ++at) {
    is_unsigned = is_unsigned || lower(*at) == 'u';
    is_long = is_long || lower(*at) == 'l';
  }
  if (value < 0) return nullptr;
  if (!is_unsigned && !is_long && value <= 0x7FFF) return "signed int";
  if (!is_long && (radix || is_unsigned) && value <= 0xFFFF) return "unsigned int";
  if (!is_unsigned && value <= 0x7FFFFFFF) return "signed long";
  return "unsigned long";
}

}  // namespace

OperandPtr literal_type_impl(const position_range& text, const scope_arg& scope,
                             const OperandPtr& constant) {
  auto number = std::dynamic_pointer_cast<CNumOperand>(constant);
  if (!number || !scope) return constant;
  const const_value value = number->get_value();
  const int64_t* integer = boost::get<int64_t>(&value);
  if (!integer) return constant;
  const char* name = LiteralTypeName(text.begin().position, text.end().position, *integer);
  DatatypePtr type = name ? scope->find_type(name, true) : nullptr;
  if (type) number->set_source_type(type);
  return constant;
}

OperandPtr string_operand_impl(const position_range& at, const scope_arg& scope,
                               const std::string& text) {
  count();
  auto where = get_source_location(at, scope);
  return MakeStringOperand(text, where.file, where.line);
}

OperandPtr nullptr_impl(const position_range& at, const scope_arg& scope) {
  count();
  auto where = get_source_location(at, scope);
  auto operand = MakeIntOperand(0, scope, where.file, where.line);
  if (!operand) return nullptr;
  auto global = scope->get_global_scope();
  auto void_type = global ? global->find_type("void", true) : nullptr;
  operand->set_type(void_type ? global->create_pointer_type(void_type, false, true) : nullptr);
  return operand;
}

namespace {

bool answer(EQuery query, uint32_t kind) {
  switch (query) {
    case kIsclass: return kind == 2 || kind == 5;
    case kIsenum: return kind == 4;
    case kIsfptr: return kind == 6;
    case kIsunion: return kind == 3;
  }
  return false;
}

OperationPtr query_operation(EQuery query, const OperandPtr& operand) {
  switch (query) {
    case kIsclass: return std::make_shared<CIsclassOperation>(operand);
    case kIsenum: return std::make_shared<CIsenumOperation>(operand);
    case kIsfptr: return std::make_shared<CIsfptrOperation>(operand);
    case kIsunion: return std::make_shared<CIsunionOperation>(operand);
  }
  return nullptr;
}

}  // namespace

OperandPtr query_type_impl(const position_range& at, const scope_arg& scope, EQuery query,
                           const DatatypePtr& type) {
  count();
  if (!type) return nullptr;
  auto where = get_source_location(at, scope);
  if (type->get_kind() == kDummyKind)
    return wrap(query_operation(query, MakeIdOperand(type->get_name(), where.file, where.line)),
                where);
  return MakeIntOperand(answer(query, query_kind(type)) ? 1 : 0, scope, where.file, where.line);
}

OperandPtr query_expr_impl(const lookup_list& lookup, const position_range& at,
                           const scope_arg& scope, EQuery query, const OperandPtr& operand) {
  count();
  if (!operand) return nullptr;
  auto where = get_source_location(at, scope);
  DatatypePtr type = operand->get_type();
  if (!type) type = find_type_by_qualified_name(scope, lookup, operand->get_name());
  if (!type || type->get_kind() == kDummyKind)
    return wrap(at, inner_of(operand), query_operation(query, operand), where);
  return MakeIntOperand(answer(query, query_kind(type)) ? 1 : 0, scope, where.file, where.line);
}

OperandPtr sizeof_type_impl(const position_range& at, const scope_arg& scope,
                            const DatatypePtr& type, int unit) {
  count();
  if (!type) return nullptr;
  auto where = get_source_location(at, scope);
  if (type->get_kind() == kDummyKind)
    return wrap(std::make_shared<CSizeofOperation>(
                    MakeIdOperand(type->get_name(), where.file, where.line), unit),
                where);
  if (is_template_use(type)) {
    // The name carries the use, whose instance code generation asks.
    OperandPtr named = MakeIdOperand(type->get_name(), where.file, where.line);
    named->set_type(type);
    return wrap(std::make_shared<CSizeofOperation>(named, unit), where);
  }
  uint32_t size = type->get_size();
  return MakeIntOperand(unit == 1 ? size : size >> 3, scope, where.file, where.line);
}

OperandPtr sizeof_expr_impl(const lookup_list& lookup, const position_range& at,
                            const scope_arg& scope, const OperandPtr& operand, int unit) {
  count();
  if (!operand) return nullptr;
  auto where = get_source_location(at, scope);
  DatatypePtr type = operand->get_type();
  if (!type) type = find_type_by_qualified_name(scope, lookup, operand->get_name());
  if (!type || type->get_kind() == kDummyKind || is_template_use(type))
    return wrap(at, inner_of(operand), std::make_shared<CSizeofOperation>(operand, unit), where);
  uint32_t size = type->get_size();
  if (unit == 0) size >>= 3;
  if (operand->get_kind() == kVarOperand) {
    auto variable = std::static_pointer_cast<CVarOperand>(operand)->GetVar();
    if (variable && !variable->is_not_array()) {
      uint16_t elements = variable->get_element_count();
      if (elements != 0) size *= elements;
    }
  }
  return MakeIntOperand(size, scope, where.file, where.line);
}

void invalid_operand_impl(const position_range& at) {
  count();
  report_error_at(at.begin(), "invalid operand");
}

namespace {

// A callee that is no function, as the message names it: a number (a
// literal or a folded constant expression), a named constant or an enum
// element, a variable of an arithmetic, enum or pointer type. Empty when the
// callee may be a function, or is known only once code is generated (an
// expression, a function pointer, a template's parameter type, a name of
// nothing yet).
std::string not_callable_text(const scope_arg& scope, const OperandPtr& callee) {
  switch (callee->get_kind()) {
    case kNumOperand: {
      // A constant address cast to a function pointer is called; a pointer
      // constant is refused with its type once code is generated.
      DatatypePtr type = callee->get_type();
      if (type && (type->get_kind() == kFPtrKind || type->is_pointer())) return std::string();
      return const_value_text(std::static_pointer_cast<CNumOperand>(callee)->get_value());
    }
    case kIdOperand: {
      // A name the parse left as a name: a function's, or a constant's.
      const std::string name = callee->get_name();
      if (!scope || !scope->find_functions(name, true).empty() ||
          scope->has_template_name(name, true))
        return std::string();
      const_value value;
      for (const ScopePtr& current : NameScopes(scope))
        if (find_constant_here(current, name, &value)) return name;
      return std::string();
    }
    case kVarOperand: {
      auto variable = std::static_pointer_cast<CVarOperand>(callee)->GetVar();
      DatatypePtr type = variable ? variable->get_type() : nullptr;
      switch (type ? type->get_kind() : uint16_t(kNoKind)) {
        case kPlainKind:
        case kFloatingKind:
        case kEnumKind:
        case kBoolKind:
        case kBitKind:
          return variable->get_name();
        default:
          return std::string();
      }
    }
    default:
      return std::string();
  }
}

}  // namespace

// An empty callee has no call: the error that emptied it is reported.
OperandPtr function_call_impl(const position_range& at, const scope_arg& scope,
                              const OperandPtr& callee, const template_argument_list& targs,
                              const operand_list& arguments) {
  count();
  if (!callee) return nullptr;
  const std::string refused = not_callable_text(scope, callee);
  if (!refused.empty()) {
    // A text read again is refused again, but reported and counted once.
    if (first_report_in_unit(scope,
                             "not a function " + iterator_position_text(at.begin()) + refused))
      report_error_at(at.begin(), "'", refused.c_str(), "' is not a function");
    return nullptr;
  }
  auto where = get_source_location(at, scope);
  auto call = std::make_shared<CCallOperation>(callee, targs, where.file, where.line);
  for (const auto& argument : arguments) call->AddArgument(argument);
  return wrap(at, inner_of(callee, arguments), call, where);
}

void type_argument_impl(template_argument_list& list, const DatatypePtr& type) {
  count();
  list.emplace_back(type);
}

bool constant_argument_impl(const lookup_list&, const position_range& at, const scope_arg& scope,
                            template_argument_list& list, const std::string& name) {
  count();
  const_value value;
  bool found = false;
  for (const ScopePtr& current : NameScopes(scope))
    if ((found = find_constant_here(current, name, &value))) break;
  if (!found) return false;
  auto where = get_source_location(at, scope);
  list.emplace_back(MakeValueOperand(value, scope, where.file, where.line));
  return true;
}

void value_argument_impl(const position_range& at, const scope_arg& scope,
                         template_argument_list& list, const constant_value& value) {
  count();
  auto where = get_source_location(at, scope);
  list.emplace_back(MakeValueOperand(value, scope, where.file, where.line));
}

void expression_argument_impl(template_argument_list& list, const OperandPtr& operand) {
  count();
  list.emplace_back(operand);
}

OperandPtr qualified_name_impl(const position_range& at, const scope_arg& scope,
                               const std::string& name,
                               const std::vector<DatatypePtr>& qualifiers) {
  count();
  auto where = get_source_location(at, scope);
  OperandPtr current = MakeIdOperand(name, where.file, where.line);
  for (auto qualifier = qualifiers.rbegin(); qualifier != qualifiers.rend(); ++qualifier)
    current = wrap(
        std::make_shared<CNamespaceOperation>(current, *qualifier, where.file, where.line), where);
  return current;
}

OperandPtr bit_access_impl(const position_range& at, const scope_arg& scope,
                           const std::string& name, const constant_value& value) {
  count();
  const int64_t* bit = boost::get<int64_t>(&value);
  if (!bit) return nullptr;
  auto where = get_source_location(at, scope);
  return MakeBitAccessOperand(name, static_cast<uint16_t>(*bit), false, where.file, where.line);
}

bool has_template_name(const scope_arg& scope, const OperandPtr& callee) {
  if (!scope || !callee) return false;
  int kind = callee->get_kind();
  if (kind != kIdOperand && kind != kVarOperand) return false;
  return scope->has_template_name(callee->get_name(), true);
}

}  // namespace halcyra
}  // namespace tarvix
