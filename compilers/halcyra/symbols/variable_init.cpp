// Initialisers become assignments. An aggregate is filled as C fills it:
// every scalar in order, a flat list filling nested aggregates (brace
// elision), the scalars no value reaches set to 0; each scalar is written
// as the whole variable seen as the scalar's type at its bit offset.
#include <mutex>

#include "driver/print_manager.h"
#include "ir/label.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/statement_operations.h"
#include "symbols/scope.h"
#include "symbols/source_position.h"
#include "symbols/symbol_parser.h"
#include "symbols/template_instantiation.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

// A part of the initialised variable: its type, its dimensions and where
// it starts, in bits from the variable's start.
struct SPart {
  DatatypePtr type;
  std::vector<uint16_t> dims;
  uint32_t offset = 0;
  uint16_t width = 0;  // a bit field's
};

struct SInitContext {
  VarPtr top;
  ScopePtr scope;
  my_position_iterator position;
  uint32_t file = 0;
  uint16_t line = 0;
  std::vector<OperationPtr> code;
};

bool is_aggregate_type(const DatatypePtr& type) {
  return type && type->get_kind() == kScopeKind && !type->is_pointer() && !type->is_reference();
}

bool is_struct(const SPart& part) { return part.dims.empty() && is_aggregate_type(part.type); }

uint32_t part_bits(const SPart& part) {
  if (part.width != 0) return part.width;
  uint32_t bits = part.type ? part.type->get_size() : 0;
  for (uint16_t dimension : part.dims) bits *= dimension;
  return bits;
}

SPart element_of(const SPart& array, uint32_t index) {
  SPart element{array.type, std::vector<uint16_t>(array.dims.begin() + 1, array.dims.end()), 0};
  element.offset = array.offset + part_bits(element) * index;
  return element;
}

// The members a list fills: all of a struct's, a union's first.
std::vector<SPart> members_of(const SPart& part, bool* is_union) {
  std::vector<SPart> members;
  auto scope = part.type->as_scope();
  if (!scope) return members;
  *is_union = scope->get_container_kind() == kUnionContainer;
  const std::vector<VarPtr> list = scope->get_members();
  // A member of a template's use takes its instance now: the offsets count
  // its size.
  for (const VarPtr& member : list)
    if (DatatypePtr instance = make_template_instance(scope, member->get_type()))
      member->set_type(instance);
  const std::vector<uint16_t> offsets = scope->get_member_offsets();
  for (size_t i = 0; i < list.size() && i < offsets.size(); ++i) {
    members.push_back({list[i]->get_type(), list[i]->GetDimensions(), part.offset + offsets[i],
                       list[i]->get_explicit_size()});
    if (*is_union) break;
  }
  return members;
}

void assign(SInitContext& context, const SPart& part, const OperandPtr& value) {
  // An operand addresses a byte of its variable; a part narrower than a
  // byte is a bit-field inside it.
  // The initialiser is what gives a const object its value: its parts are
  // written like any other.
  OperandPtr target =
      MakeVarOperandTyped(context.top, context.scope->create_writable_type(part.type), false,
                          context.file, context.line, static_cast<uint16_t>(part.offset / 8));
  const uint32_t bits = part_bits(part);
  if (part.width != 0 || bits < 8) {
    target->set_bitfield_width(static_cast<uint16_t>(bits));
    target->set_bitfield_offset(static_cast<uint16_t>(part.offset % 8));
  }
  context.code.push_back(std::make_shared<CAssignOperation>(target, value));
}

void assign_zero(SInitContext& context, const SPart& part) {
  const const_value zero = part.type && part.type->get_kind() == kFloatingKind
                               ? const_value(0.0)
                               : const_value(int64_t{0});
  assign(context, part, MakeTypedValueOperand(zero, part.type, context.file, context.line));
}

void zero(SInitContext& context, const SPart& part);

// The bits of a union after its first member, byte by byte.
void zero_union_rest(SInitContext& context, const SPart& whole, const SPart& first) {
  DatatypePtr byte = context.scope->find_type("unsigned char", true);
  const uint32_t end = whole.offset + part_bits(whole);
  for (uint32_t at = first.offset + part_bits(first); at + 8 <= end; at += 8)
    assign_zero(context, SPart{byte, {}, at});
}

void zero(SInitContext& context, const SPart& part) {
  if (!part.dims.empty()) {
    for (uint32_t i = 0; i < part.dims.front(); ++i) zero(context, element_of(part, i));
  } else if (is_struct(part)) {
    bool is_union = false;
    const std::vector<SPart> members = members_of(part, &is_union);
    for (const SPart& member : members) zero(context, member);
    if (is_union && !members.empty()) zero_union_rest(context, part, members.front());
  } else {
    assign_zero(context, part);
  }
}

bool is_string(const SInitNode& node) {
  return !node.is_list() && node.value->get_kind() == kStringOperand;
}

// A braced list of values only, such as the characters of a string.
bool is_flat_list(const SInitNode& node) {
  if (!node.is_list() || node.list.empty()) return false;
  for (const SInitNode& entry : node.list)
    if (entry.is_list()) return false;
  return true;
}

bool is_char_array(const SPart& part) {
  return part.dims.size() == 1 && part.type && !part.type->is_pointer() &&
         !part.type->is_reference() && !is_aggregate_type(part.type) &&
         part.type->get_kind() != kFloatingKind && part.type->get_size() == 8;
}

std::vector<SInitNode> characters_of(const SInitContext& context, const SInitNode& text) {
  std::vector<SInitNode> list;
  for (const OperandPtr& character :
       string_characters(text.value->print(0), context.scope, context.file, context.line)) {
    list.emplace_back();
    list.back().value = character;
  }
  return list;
}

// A char array's literal may stand in braces of its own: as the literal,
// or as the list of its characters that the declaration made of it. True
// with the characters when the list is such a literal.
bool braced_literal(const SInitContext& context, const SPart& part,
                    const std::vector<SInitNode>& list, std::vector<SInitNode>* characters) {
  if (!is_char_array(part) || list.size() != 1) return false;
  if (is_string(list.front()))
    *characters = characters_of(context, list.front());
  else if (is_flat_list(list.front()))
    *characters = list.front().list;
  else
    return false;
  return true;
}

void init_braced(SInitContext& context, const SPart& part, const std::vector<SInitNode>& list);
void init_from(SInitContext& context, const SPart& part, const std::vector<SInitNode>& list,
               size_t* next, bool open, uint32_t* count);

void init_child(SInitContext& context, const SPart& child, const std::vector<SInitNode>& list,
                size_t* next) {
  if (*next >= list.size()) {
    zero(context, child);
    return;
  }
  const SInitNode& node = list[*next];
  if (node.is_list()) {
    ++*next;
    init_braced(context, child, node.list);
  } else if (is_string(node) && is_char_array(child)) {
    ++*next;
    init_braced(context, child, characters_of(context, node));
  } else if (!child.dims.empty() || is_struct(child)) {
    // A value where an aggregate stands starts filling it from this list.
    init_from(context, child, list, next, false, nullptr);
  } else {
    assign(context, child, node.value);
    ++*next;
  }
}

// Fills the part's elements or members from list[*next] on. An open array
// takes as many elements as the list fills.
void init_from(SInitContext& context, const SPart& part, const std::vector<SInitNode>& list,
               size_t* next, bool open, uint32_t* count) {
  if (!part.dims.empty()) {
    uint32_t i = 0;
    for (; open ? *next < list.size() : i < part.dims.front(); ++i)
      init_child(context, element_of(part, i), list, next);
    if (count) *count = i;
    return;
  }
  bool is_union = false;
  const std::vector<SPart> members = members_of(part, &is_union);
  for (const SPart& member : members) init_child(context, member, list, next);
  if (is_union && !members.empty()) zero_union_rest(context, part, members.front());
}

void report_excess(const SInitContext& context) {
  report_error_at(context.position, "too many initialisers");
}

void init_braced(SInitContext& context, const SPart& part, const std::vector<SInitNode>& list) {
  if (part.dims.empty() && !is_struct(part)) {
    // Braces around a scalar.
    if (list.empty()) {
      zero(context, part);
      return;
    }
    if (list.front().is_list())
      init_braced(context, part, list.front().list);
    else
      assign(context, part, list.front().value);
    if (list.size() > 1) report_excess(context);
    return;
  }
  std::vector<SInitNode> characters;
  if (braced_literal(context, part, list, &characters)) {
    init_braced(context, part, characters);
    return;
  }
  size_t next = 0;
  init_from(context, part, list, &next, false, nullptr);
  if (next < list.size()) report_excess(context);
}

void append(const ScopePtr& scope, const OperationPtr& operation) {
  SUnit unit;
  unit.kind = kOperationUnit;
  unit.operation = operation;
  scope->add_unit(unit);
}

// The code runs once: a guard that the unit's global code clears is tested
// and set around it.
void append_guarded(const SInitContext& context, const SourceRange& declaration) {
  const ScopePtr& scope = context.scope;
  ScopePtr global = scope->get_global_scope();
  if (!global) global = scope;
  DatatypePtr boolean = global->find_type("bool", true);
  VarPtr guard = global->add_temp_var(declaration, boolean);
  auto constant = [&](int64_t value) {
    return MakeNumOperand(value, boolean, context.file, context.line);
  };
  auto guard_operand = [&](bool written) {
    return MakeVarOperandTyped(guard, boolean, written, context.file, context.line);
  };
  append(global, std::make_shared<CAssignOperation>(guard_operand(true), constant(0)));
  auto group = std::make_shared<CLabelGroup>();
  auto test = std::make_shared<CEquOperation>(guard_operand(false), constant(0));
  // The guarded code is no branch scope of its own but the rest of the
  // unit's scope: naming that scope would make the scope own itself through
  // its unit (never freed) and a copy of it copy itself without end.
  auto condition = std::make_shared<CConditionalOperation>(
      MakeCodeOperand(test, context.file, context.line), nullptr, nullptr, group, false);
  SUnit test_unit;
  test_unit.kind = kOperandUnit;
  test_unit.operand = MakeCodeOperand(condition, context.file, context.line);
  scope->add_unit(test_unit);
  auto run = scope->add_label(std::make_shared<CLabel>());
  group->SetTrue(run);
  append(scope, std::make_shared<CLabelOperation>(run, context.file, context.line));
  for (const OperationPtr& operation : context.code) append(scope, operation);
  append(scope, std::make_shared<CAssignOperation>(guard_operand(true), constant(1)));
  auto done = scope->add_label(std::make_shared<CLabel>());
  group->SetFalse(done);
  append(scope, std::make_shared<CLabelOperation>(done, context.file, context.line));
}

}  // namespace

std::vector<OperandPtr> string_characters(const std::string& text, const ScopePtr& scope,
                                          uint32_t file, uint16_t line) {
  std::vector<OperandPtr> characters;
  for (char c : text)
    characters.push_back(
        MakeIntOperand(static_cast<int8_t>(static_cast<unsigned char>(c)), scope, file, line));
  characters.push_back(MakeIntOperand(0, scope, file, line));
  return characters;
}

bool CVar::generate_init_code(const std::shared_ptr<IContext>& parse_context,
                              const std::shared_ptr<CScope>& scope) {
  boost::optional<SourceRange> text = get_initialiser_text();
  if (!text || !scope) return true;
  const SSourceLocation location = get_source_location(get_pos().begin, *scope);
  SInitContext context;
  context.top = shared_from_this();
  context.scope = scope;
  context.position = text->begin;
  context.file = location.file;
  context.line = static_cast<uint16_t>(location.line);
  std::shared_ptr<ISymbolParser> grammar = registered_symbol_parser();
  DatatypePtr type = get_type();
  const bool braced = text->begin != text->end && text->begin.position &&
                      (*text->begin == '{' || *text->begin == '"');
  const bool aggregate = braced && (!is_not_array() || is_aggregate_type(type));
  if (aggregate) {
    // A use of a struct template is given its instance here, before code
    // generation would: the list fills the instance's members.
    if (DatatypePtr instance = make_template_instance(scope, type)) {
      set_type(instance);
      type = instance;
    }
    SInitNode list;
    if (!grammar ||
        !grammar->parse_initialiser_list(parse_context, scope, type, text->begin, text->end,
                                         &list)) {
      report_error_at(text->begin, "failed to parse expression");
      return false;
    }
    // In a template's own text such a use has no members to fill: the list
    // is laid out in each instance, where its arguments are bound.
    if (is_use_in_template_text(scope, type)) return true;
    SPart whole{type, GetDimensions(), 0};
    // char t[] = {"ab"}: the braced literal's characters size the array.
    std::vector<SInitNode> characters;
    if (braced_literal(context, whole, list.list, &characters)) list.list = characters;
    if (!whole.dims.empty() && whole.dims.front() == 0) {
      size_t next = 0;
      uint32_t count = 0;
      init_from(context, whole, list.list, &next, true, &count);
      fix_dimension(0, static_cast<uint16_t>(count));
    } else {
      init_braced(context, whole, list.list);
    }
  } else {
    OperandPtr value;
    if (!grammar ||
        !grammar->parse_expression(parse_context, scope, text->begin, text->end, &value)) {
      report_error_at(text->begin, "failed to parse expression");
      return false;
    }
    if (!value) {
      // No value after a reported error (sizeof of a refused type) is that
      // error's; without a report it is the compiler's.
      if (errors_on_this_thread() == 0)
        report_internal_error_at(text->begin, "unknown error in CVar::generate_init_code");
      return false;
    }
    OperandPtr target = MakeVarOperandTyped(context.top, scope->create_writable_type(type), true,
                                            context.file, context.line);
    context.code.push_back(std::make_shared<CAssignOperation>(target, value));
  }
  if (is_static()) {
    append_guarded(context, get_pos());
  } else {
    for (const OperationPtr& operation : context.code) append(scope, operation);
  }
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
