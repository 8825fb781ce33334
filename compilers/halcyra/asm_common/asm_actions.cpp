#include "asm_common/asm_actions.h"

#include <limits>

#include "driver/print_manager.h"
#include "ir/label.h"
#include "symbols/constant.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/source_position.h"
#include "symbols/template_context.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

constexpr uint32_t kNoExcludedLabel = std::numeric_limits<uint32_t>::max();

uint32_t low32(int64_t value) { return static_cast<uint32_t>(static_cast<uint64_t>(value)); }

std::string position_prefix(const asm_scope& scope, uint32_t file, uint16_t line) {
  return format_source_position(scope ? scope->get_file_name(file) : nullptr, line);
}

SInstr data_record(const asm_scope& scope, const asm_iterator& at, uint32_t value) {
  asm_location place = asm_location_of(at, scope);
  SInstr record = asm_cleared_record(instr::INSTR_DIRECT, place.file, place.line);
  record.kind = kModeLiteral;
  record.operand = value;
  return record;
}

// Struct, union and class types are scopes; their kind is the container's.
uint32_t type_kind(const DatatypePtr& type) {
  if (!type->is_pointer()) {
    if (auto scope = type->as_scope()) return scope->get_container_kind();
  }
  return type->get_kind();
}

}  // namespace

asm_location asm_location_of(const asm_iterator& position, const asm_scope& scope) {
  asm_location place;
  if (!scope) return place;
  SSourceLocation location = get_source_location(position, *scope);
  place.file = location.file;
  place.line = static_cast<uint16_t>(location.line);
  return place;
}

void report_asm_error(const asm_scope& scope, const asm_location& at, const std::string& text) {
  report_error(position_prefix(scope, at.file, at.line).c_str(), text.c_str());
}

bool resolve_asm_constant(const asm_context& context, const asm_scope& scope,
                          const std::string& name, const asm_location& at, int64_t* value) {
  const_value found_value;
  if (!scope->find_constant(context, name, &found_value, true)) return false;
  if (const_value_as_integer(&found_value, *value)) return true;
  report_asm_error(scope, at, "integer constant expected");
  return false;
}

std::shared_ptr<CVar> resolve_asm_variable(const asm_scope& scope, const std::string& name,
                                           const asm_location& at, bool report) {
  const std::string wanted = !name.empty() && name[0] == '_' ? name.substr(1) : "$" + name;
  // From the innermost scope outwards; a function's parameters (an inline
  // operator function's operands among them) hide the globals of their name.
  for (std::shared_ptr<CScope> current = scope; current; current = current->get_parent()) {
    if (auto variable = current->find_var(wanted, false)) return variable;
    if (auto parameter = current->find_param_by_name(wanted.c_str(), false)) return parameter;
  }
  if (!report) return nullptr;
  std::string text =
      name.empty() ? "empty assembly identifier" : "unknown assembly identifier '" + name + "'";
  if (!name.empty() && scope->find_var(name, true))
    text += " (did you forget to put '_' in front of variable name)";
  report_asm_error(scope, at, text);
  return nullptr;
}

void instr_op__impl::operator()(const asm_scope& r1, const std::string& name,
                                const asm_iterator& r2) const {
  if (flag) return;
  asm_location at = asm_location_of(r2, r1);
  int64_t value = 0;
  if (resolve_asm_constant(*context, r1, name, at, &value)) {
    record->operand = low32(value);
    record->kind = kModeLiteral;
    return;
  }
  if (auto variable = resolve_asm_variable(r1, name, at, true)) {
    record->operand = variable->get_id();
    record->kind = kModeVariable;
  }
}

void address_op_impl::operator()(const asm_scope& r1, const std::string& name,
                                 const asm_iterator& r2, uint32_t address_code, bool allowed,
                                 bool& pass) const {
  if (flag) return;
  instr_op__impl{flag, context, record}(r1, name, r2);
  if (record->kind != kModeVariable) return;
  if (allowed) record->code = address_code;
  else pass = false;
}

void instr_op2_impl::operator()(const asm_scope& r1, const std::string& name,
                                const asm_iterator& r2) const {
  if (flag) return;
  if (auto variable = resolve_asm_variable(r1, name, asm_location_of(r2, r1), true))
    record->operand2 = variable->get_id();
}

void call_op_impl::operator()(const asm_scope& r1, const std::string& name,
                              const asm_iterator& r2) const {
  if (flag) return;
  asm_location at = asm_location_of(r2, r1);
  std::vector<FunctionPtr> candidates = r1->find_functions(name, true);
  if (candidates.size() == 1) {
    record->operand = candidates.front()->get_id();
  } else if (candidates.empty()) {
    report_asm_error(r1, at, "unknown function '" + name + "'");
  } else {
    report_asm_error(r1, at,
                     "assembly calls to overloaded functions are not supported (function '" +
                         name + "')");
  }
}

void unexpected_id_error__impl::operator()(const asm_iterator& r2, const std::string& name) const {
  if (flag) return;
  report_error_at(r2, "unexpected identifier '", name.c_str(), "'");
}

void num_data_op_impl::operator()(const asm_scope& r1, InstrList* r3, int64_t value,
                                  const asm_iterator& r2) const {
  if (flag) return;
  r3->push_back(data_record(r1, r2, low32(value)));
}

void str_data_op_impl::operator()(const asm_scope& r1, InstrList* r3, const std::string& text,
                                  const asm_iterator& r2) const {
  if (flag) return;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\' && i + 1 < text.size()) {
      c = text[++i];
      if (c == 'n') c = '\n';
      else if (c == 'r') c = '\r';
      else if (c == 't') c = '\t';
    }
    r3->push_back(data_record(r1, r2, static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(c)))));
  }
  r3->push_back(data_record(r1, r2, 0));
}

void str_list_op_impl::operator()(const asm_scope& r1, InstrList* r3, const std::string& text,
                                  const asm_iterator& r2) const {
  if (flag) return;
  auto outermost = r1 ? r1->get_global_scope() : nullptr;
  auto global = outermost ? outermost->as_global_scope() : nullptr;
  if (!global) throw std::string("failed to get global scope from str_list_op_impl");
  const uint32_t id = global->add_list_string(text);
  asm_location place = asm_location_of(r2, r1);
  SInstr record = asm_cleared_record(instr::INSTR_LIST, place.file, place.line);
  record.operand = id;
  r3->push_back(record);
}

int64_t const_value_impl::operator()(const asm_scope& r1, const std::string& name,
                                     bool& pass) const {
  if (flag) return 0;
  const_value value;
  int64_t number = 0;
  if (r1->find_constant(*context, name, &value, true) && const_value_as_integer(&value, number))
    return number;
  pass = false;
  return 0;
}

const char* asm_type_query_keyword(asm_type_query query) {
  switch (query) {
    case asm_type_query::kSizeofBytes: return "sizeof";
    case asm_type_query::kSizeofBits: return "_sizeof";
    case asm_type_query::kIsEnum: return "isenum";
    case asm_type_query::kIsClass: return "isclass";
    case asm_type_query::kIsUnion: return "isunion";
    case asm_type_query::kIsFptr: return "isfptr";
  }
  return "";
}

int64_t type_query_impl::operator()(const asm_scope& r1, const std::string& name,
                                    bool& pass) const {
  if (flag) return 0;
  DatatypePtr type = r1->find_type(name.c_str(), true);
  if (!type) type = find_type_by_qualified_name(r1, *context, name);
  if (!type) {
    report_error("", "unknown operand '", name.c_str(), "' of assembly '",
                 asm_type_query_keyword(query), "' operation");
    pass = false;
    return 0;
  }
  const uint32_t kind = type_kind(type);
  switch (query) {
    case asm_type_query::kSizeofBytes: return type->get_size() / 8;
    case asm_type_query::kSizeofBits: return type->get_size();
    case asm_type_query::kIsEnum: return kind == kEnumKind;
    case asm_type_query::kIsClass: return kind == kStructContainer || kind == kClassContainer;
    case asm_type_query::kIsUnion: return kind == kUnionContainer;
    case asm_type_query::kIsFptr: return kind == kFPtrKind;
  }
  return 0;
}

int64_t asm_binary_impl::operator()(char op, int64_t left, int64_t right, bool& pass) const {
  const uint64_t a = static_cast<uint64_t>(left);
  const uint64_t b = static_cast<uint64_t>(right);
  switch (op) {
    case '&': return (left != 0 && right != 0) ? 1 : 0;  // "&&"
    case '|': return (left != 0 || right != 0) ? 1 : 0;  // "||"
    case 'o': return static_cast<int64_t>(a | b);
    case '^': return static_cast<int64_t>(a ^ b);
    case 'a': return static_cast<int64_t>(a & b);
    case '<': return static_cast<int64_t>(a << (b & 63));
    case '>': {
      const unsigned count = static_cast<unsigned>(b & 63);
      // Arithmetic shift without relying on the implementation's.
      return left < 0 ? static_cast<int64_t>(~(~a >> count)) : static_cast<int64_t>(a >> count);
    }
    case '+': return static_cast<int64_t>(a + b);
    case '-': return static_cast<int64_t>(a - b);
    case '*': return static_cast<int64_t>(a * b);
    case '/':
    case '%':
      if (right == 0 || (left == std::numeric_limits<int64_t>::min() && right == -1)) {
        pass = false;
        return 0;
      }
      return op == '/' ? left / right : left % right;
  }
  pass = false;
  return 0;
}

int64_t asm_unary_impl::operator()(char op, int64_t value) const {
  const uint64_t v = static_cast<uint64_t>(value);
  switch (op) {
    case '-': return static_cast<int64_t>(0 - v);
    case '!': return value == 0 ? 1 : 0;
    default: return static_cast<int64_t>(~v);
  }
}

void label_op_impl::operator()(const asm_scope& r1, const std::string& name,
                               const asm_iterator& r2) const {
  if (flag) return;
  asm_location at = asm_location_of(r2, r1);
  std::shared_ptr<CLabel> label = r1->find_label(name, false, kNoExcludedLabel);
  uint32_t defined_file = 0;
  uint16_t defined_line = 0;
  if (label && label->GetAddress(&defined_file, &defined_line)) {
    const char* file = r1->get_file_name(defined_file);
    report_error_at(r2, "duplicate label '", name.c_str(), "', already defined on ",
                    (std::string(file ? file : "???") + ":" + std::to_string(defined_line)).c_str());
    return;
  }
  if (!label) label = r1->add_label(std::make_shared<CLabel>(name));
  if (!label) {
    report_internal_error_at(r2, "can't add label '", name.c_str(), "'");
    return;
  }
  label->SetAddress(at.file, at.line);
  *record = asm_cleared_record(instr::INSTR_LABEL, at.file, at.line);
  record->operand = label->get_id();
}

void jump_op_impl::operator()(const asm_scope& r1, const std::string& name,
                              const code_pair& codes, const asm_iterator& r2) const {
  if (flag) return;
  asm_location at = asm_location_of(r2, r1);
  record->file_id = at.file;
  record->line = at.line;
  std::shared_ptr<CLabel> label = r1->find_label(name, true, kNoExcludedLabel);
  if (label) {
    record->code = codes.first;
  } else {
    label = std::make_shared<CLabel>(name);
    label->SetReference(at.file, at.line);
    label = r1->add_label(label);
    record->code = codes.second;
  }
  record->operand = label->Reference();
  record->extra = kAsmTargetLabel;
}

void jump_num_impl::operator()(const asm_scope& r1, int64_t number, const code_pair& codes,
                               const asm_iterator& r2) const {
  if (flag) return;
  asm_location at = asm_location_of(r2, r1);
  record->file_id = at.file;
  record->line = at.line;
  record->code = codes.first;
  record->operand = low32(number);
  record->extra = kAsmTargetNumber;
}

}  // namespace halcyra
}  // namespace tarvix
