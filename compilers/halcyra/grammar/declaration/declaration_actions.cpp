#include "grammar/declaration/declaration_actions.h"

#include <algorithm>
#include <utility>

#include "driver/print_manager.h"
#include "grammar/types/plaintype_actions.h"
#include "ir/operands/operand.h"
#include "ir/operands/operand_factory.h"
#include "symbols/scope.h"
#include "symbols/symbol_parser.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

std::string declared_at(const CVar& variable) {
  std::string file;
  uint16_t line = 0;
  iterator_position_text(variable.get_pos().begin, &file, &line);
  return file + ":" + std::to_string(line);
}

namespace {

bool is_element_var(const CVar& variable) {
  return dynamic_cast<const CElementVar*>(&variable) != nullptr;
}

bool same_type(const DatatypePtr& a, const DatatypePtr& b) {
  return a == b || (a && b && a->is_equal(*b));
}

// A later declaration of an extern variable must give it the same type and
// dimensions; it may complete an open first dimension.
bool completes_declaration(const CVar& earlier, const CVar& later) {
  if (!same_type(earlier.get_type(), later.get_type())) return false;
  const std::vector<uint16_t> before = earlier.GetDimensions(), after = later.GetDimensions();
  if (before.size() != after.size()) return false;
  for (size_t i = 0; i < before.size(); ++i)
    if (before[i] != after[i] && !(i == 0 && (before[i] == 0 || after[i] == 0))) return false;
  return true;
}

void append_characters(const position_range& at, const scope_arg& scope, const std::string& text,
                       init_entries& list) {
  const source_location place = get_source_location(at, scope);
  for (const OperandPtr& character : string_characters(text, scope, place.file, place.line))
    list.push_back(character);
}

}  // namespace

void add_storage_words(qualifier_words& words, const qualifier_words& qualifiers) {
  for (const std::string& word : qualifiers)
    if (word == "static" || word == "extern") words.push_back(word);
}

bool declare_variables(const lookup_list&, const position_range& at, const scope_arg& scope,
                       const std::vector<std::shared_ptr<CVar>>& vars, const DatatypePtr& type,
                       const qualifier_words& words, bool written_volatile) {
  if (!scope) return false;
  if (type && !scope->find_equal_type(*type, true)) scope->add_type(type);
  const my_position_iterator pos = at.begin();
  const bool says_extern = std::find(words.begin(), words.end(), "extern") != words.end();
  for (const std::shared_ptr<CVar>& entry : vars) {
    if (!entry) {
      report_internal_error_at(pos, "empty var name");
      continue;
    }
    const std::string name = entry->get_name();
    std::shared_ptr<CVar> existing = scope->find_var(name, false);
    if (existing && !is_element_var(*existing) && !existing->is_extern()) {
      report_error_at(pos, "failed to add variable '", name.c_str(),
                      "', variable with this name already declared on ",
                      declared_at(*existing).c_str());
      return false;
    }
    std::shared_ptr<CVar> variable;
    if (existing) {
      if (!is_element_var(*existing) && !completes_declaration(*existing, *entry)) {
        report_error_at(pos, "mismatch in variable '", name.c_str(),
                        "' type, variable with this name already declared on ",
                        declared_at(*existing).c_str());
        return false;
      }
      const std::vector<uint16_t> dims = entry->GetDimensions();
      if (!dims.empty() && dims.front() != 0 && !existing->is_not_array() &&
          existing->GetDimensions().front() == 0)
        existing->fix_dimension(0, dims.front());
      if (entry->is_initialised()) existing->set_initialised(true);
      if (boost::optional<SourceRange> text = entry->get_initialiser_text())
        existing->set_initialiser_text(*text);
      variable = existing;
    } else {
      variable = scope->add_var(entry);
      if (!variable) variable = entry;
    }
    for (const std::string& word : words) {
      if (word == "static") {
        if (existing && existing->is_extern()) {
          report_error_at(pos, "mismatch in variable '", name.c_str(),
                          "' storage, variable with this name already declared on ",
                          declared_at(*existing).c_str(), " as 'extern'");
          return false;
        }
        variable->set_static(true);
      } else if (word == "extern") {
        if (existing && existing->is_static()) {
          report_error_at(pos, "mismatch in variable '", name.c_str(),
                          "' storage, variable with this name already declared on ",
                          declared_at(*existing).c_str(), " as 'static'");
          return false;
        }
        variable->set_extern(true);
      }
    }
    if (written_volatile) variable->set_written_volatile(true);
    // A declaration without extern turns an extern one into the definition.
    if (variable->is_extern() && !says_extern) variable->set_extern(false);
    if (!variable->generate_init_code(nullptr, scope)) return false;
    const my_position_iterator place = variable->get_pos().begin;
    DatatypePtr declared = variable->get_type();
    if (declared && declared->is_rom()) {
      if (!variable->is_initialised()) {
        report_error_at(place, "rom variable must be initialised");
        return false;
      }
      if (!check_rom_shape(place, declared)) return false;
    }
    // An extern declaration may leave the size to the definition.
    if (!variable->is_not_array() && variable->get_element_count() == 0 && !says_extern)
      report_error_at(place, "zero array dimension");
  }
  return true;
}

bool check_rom_shape(const my_position_iterator& place, const DatatypePtr& type) {
  if (!type || !type->is_rom()) return true;
  DatatypePtr pointee = type->get_pointee_type();
  if (type->get_pointer_levels(false).size() == 1 && pointee && pointee->get_size() == 8)
    return true;
  report_error_at(place, "rom variable must be of 'char *' type");
  return false;
}

bool check_written_rom_shape(const my_position_iterator& place, const DatatypePtr& type) {
  return current_instance_context() || check_rom_shape(place, type);
}

bool check_written_fptr_rom(const my_position_iterator& place, const DatatypePtr& return_type,
                            const std::vector<DatatypePtr>& parameters) {
  bool shaped = check_written_rom_shape(place, return_type);
  for (const DatatypePtr& parameter : parameters)
    shaped = check_written_rom_shape(place, parameter) && shaped;
  return shaped;
}

void add_init_element(const position_range& at, init_entries& entries, const scope_arg& scope,
                      const DatatypePtr& type, const std::shared_ptr<COperand>& value) {
  // In a struct or union only the member a string meets tells whether it
  // is a pointer's value or an array's characters: the filling decides.
  const bool aggregate = is_tag_type(type) && !type->as_enum();
  if (!value || value->get_kind() != kStringOperand || (type && type->is_pointer()) ||
      aggregate) {
    entries.push_back(value);
    return;
  }
  init_entries characters;
  append_characters(at, scope, value->print(0), characters);
  entries.push_back(characters);
}

// The nested list is moved, not copied: a copy at every level would cost
// the square of the nesting depth.
void add_nested_list(init_entries& entries, init_entries& nested) {
  entries.push_back(std::move(nested));
}

void expand_string_initialiser(const position_range& at, init_entries& entries,
                               const scope_arg& scope, const std::string& text) {
  append_characters(at, scope, text, entries);
}

SInitNode to_init_node(const init_entries& entries) {
  SInitNode node;
  for (const init_entry& entry : entries) {
    SInitNode child;
    if (const auto* value = boost::get<std::shared_ptr<COperand>>(&entry))
      child.value = *value;
    else
      child.list = to_init_node(boost::get<init_entries>(entry)).list;
    node.list.push_back(std::move(child));
  }
  return node;
}

void set_var_initialiser(const std::shared_ptr<CVar>& variable, const position_range& text) {
  if (!variable) return;
  variable->set_initialiser_text(SourceRange{text.begin(), text.end()});
  variable->set_initialised(true);
}

DatatypePtr variable_type(const std::shared_ptr<CVar>& variable) {
  return variable ? variable->get_type() : nullptr;
}

bool is_tag_type(const DatatypePtr& type) {
  if (!type || type->is_pointer() || type->is_reference()) return false;
  if (type->as_enum()) return true;
  auto scope = type->as_scope();
  if (!scope) return false;
  const uint32_t kind = scope->get_container_kind();
  return kind == kStructContainer || kind == kUnionContainer || kind == kClassContainer;
}

void register_tag_type(const scope_arg& scope, const DatatypePtr& type) {
  if (scope && type && !scope->find_equal_type(*type, true)) scope->add_type(type);
}

bool register_template_type(const scope_arg& scope, const DatatypePtr& type) {
  auto templated = type ? type->as_scope() : nullptr;
  if (!templated || !scope) return false;
  scope->add_template(templated);
  return true;
}

scope_arg make_private_scope(const scope_arg& scope) {
  if (!scope) return scope;
  return std::make_shared<CScope>(scope->get_source_range(), "", scope, kNoContainer);
}

}  // namespace halcyra
}  // namespace tarvix
