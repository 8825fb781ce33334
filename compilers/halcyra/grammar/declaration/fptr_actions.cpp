/*
 * Builds and registers a function pointer's type, then puts a variable of that type into the
 * scope. A declarator with dimensions is handed to the element and variable code that other
 * declarators use, while a plain pointer is found or created here and takes its storage words
 * directly. Constness is a later step that finds the variable again by name, so it has an effect
 * only after the declaration has succeeded.
 */
#include "grammar/declaration/fptr_actions.h"

#include <algorithm>

#include "driver/print_manager.h"
#include "grammar/declaration/declaration_actions.h"
#include "grammar/declaration/type_actions.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

bool has_dimensions(const element_parts& parts) { return !parts.dims.empty(); }

// The type is registered before the name is checked, so a declaration refused for its name has
// still added its type to the scope.
bool declare_fptr_variable(const lookup_list& lookup, const position_range& at,
                           const scope_arg& scope, const DatatypePtr& return_type,
                           const std::vector<DatatypePtr>& parameters, const std::string& name,
                           const element_parts& parts,
                           const boost::optional<position_range>& initializer,
                           const qualifier_words& storage) {
  check_written_fptr_rom(at.begin(), return_type, parameters);
  // Unnamed, so each declaration keeps a type of its own.
  DatatypePtr type =
      create_fptr_type(SourceRange{at.begin(), at.end()}, scope, return_type, parameters, "");
  // The scope may answer with another instance; the variable must carry that one. An empty answer
  // keeps the type just made.
  if (auto registered = scope->add_type(type)) type = registered;
  if (has_dimensions(parts)) {
    // An array goes the way of an array of a typedef's function pointers:
    // its dimensions checked, its storage words and initializer list taken
    // as every declarator's are; volatile as the plain form takes it.
    element_parts element = parts;
    element.pos = at;
    element.name = name;
    // Without a type here make_element_var_impl would refuse the element.
    element.vtype = type;
    std::shared_ptr<CVar> array = make_element_var_impl(lookup, scope, element);
    if (!array) return false;
    if (initializer) set_var_initialiser(array, *initializer);
    if (std::find(storage.begin(), storage.end(), "volatile") != storage.end())
      array->set_volatile(true);
    return declare_variables(lookup, at, scope, {array}, type, storage, false);
  }
  auto earlier = scope->find_var(name, false);
  // Only an extern declaration may be repeated. A static one followed by extern stops here, before
  // its storage words are looked at.
  if (earlier && !earlier->is_extern()) {
    report_error_at(at.begin(), "failed to add variable '", name.c_str(),
                    "', variable with this name already declared on ",
                    declared_at(*earlier).c_str());
    return false;
  }
  std::shared_ptr<CVar> variable = earlier;
  if (!variable) {
    SourceRange range{at.begin(), at.end()};
    variable = scope->add_var(std::make_shared<CVar>(range, name.c_str(), type));
  }
  // is_extern() alone can't tell an extern written now from one left by the earlier declaration.
  // For "extern" followed by "register" this stays false, and the flag is cleared below.
  bool says_extern = false;
  for (const auto& word : storage) {
    if (word == "static") {
      if (earlier && earlier->is_extern()) {
        report_error_at(at.begin(), "mismatch in variable '", name.c_str(),
                        "' storage, variable with this name already declared on ",
                        declared_at(*earlier).c_str(), " as 'extern'");
        return false;
      }
      variable->set_static(true);
    } else if (word == "volatile") {
      variable->set_volatile(true);
    } else if (word == "extern") {
      if (earlier && earlier->is_static()) {
        report_error_at(at.begin(), "mismatch in variable '", name.c_str(),
                        "' storage, variable with this name already declared on ",
                        declared_at(*earlier).c_str(), " as 'static'");
        return false;
      }
      variable->set_extern(true);
      says_extern = true;
    }
  }
  // A declaration without extern turns an extern one into the definition.
  if (variable->is_extern() && !says_extern) variable->set_extern(false);
  if (!initializer) return true;
  // Generating the assignment parses this text again, so the range has to be stored first.
  variable->set_initialiser_text(SourceRange{initializer->begin(), initializer->end()});
  variable->set_initialised(true);
  return variable->generate_init_code(nullptr, scope);
}

void make_fptr_variable_const(const scope_arg& scope, const std::string& name) {
  std::shared_ptr<CVar> variable = scope ? scope->find_var(name, false) : nullptr;
  if (!variable) return;
  // When no const type comes back, the variable keeps the type it had.
  if (DatatypePtr type = handle_type_impl(scope, variable->get_type(), true))
    variable->set_type(type);
}

}  // namespace halcyra
}  // namespace tarvix
