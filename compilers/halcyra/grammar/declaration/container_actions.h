// The actions of struct and union phrases: find or create the container,
// decide its kind, keep it to one body, add members and validate the phrase.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "grammar/declaration/grammar_element.h"
#include "grammar/declaration/grammar_types.h"
#include "grammar/grammar_literal.h"
#include "symbols/datatype.h"
#include "symbols/template.h"

namespace tarvix {
namespace halcyra {

class CVar;

// Validation modes of a container phrase.
enum EContainerMode : unsigned { kDefinitionMode = 1, kDeclarationMode = 2, kUseMode = 3 };

std::string container_kind_name(uint32_t kind);

// While a struct or class template's text is parsed again for an instance,
// the first new container of the template's name takes the instance's name
// on this thread: each instance is a type of its own, named with its
// arguments.
class instance_name_guard {
 public:
  instance_name_guard(std::string template_name, std::string instance_name);
  ~instance_name_guard();
  instance_name_guard(const instance_name_guard&) = delete;
  instance_name_guard& operator=(const instance_name_guard&) = delete;

 private:
  std::string previous_template_, previous_instance_;
};

scope_arg container_impl(const lookup_list& lookup, const position_range& at,
                         const scope_arg& scope, const std::string& name, uint32_t kind,
                         const TemplateParams& params, bool& is_template);
bool template_kind_impl(const position_range& at, const scope_arg& scope, const std::string& name,
                        uint32_t& kind);
bool container_kind_impl(const lookup_list& lookup, const position_range& at,
                         const scope_arg& scope, const std::string& name, uint32_t& kind);
// The arguments of a template use or specialisation, kept on the
// container until it is validated.
void add_targ_type_impl(const position_range& at, const scope_arg& scope,
                        const scope_arg& container,
                        const DatatypePtr& type);
void add_targ_const_impl(const position_range& at, const scope_arg& scope,
                         const scope_arg& container, const constant_value& value);
bool check_body_impl(const position_range& at, const scope_arg& container);
void mark_body_impl(const scope_arg& container);
// `written_volatile`: volatile stood among the member's leading words.
void add_member_impl(const position_range& at, const scope_arg& container,
                     const std::shared_ptr<CVar>& member, bool written_volatile);
// A member that is a function pointer of that return and parameter types,
// or with dimensions an array of them, added as add_member_impl adds one.
void add_fptr_member_impl(const lookup_list& lookup, const position_range& at,
                          const scope_arg& container, const DatatypePtr& return_type,
                          const std::vector<DatatypePtr>& parameters, const std::string& name,
                          const element_parts& parts);
// Gives a parsed type up again; always false, so its alternative fails.
bool discard_type_impl(const scope_arg& scope, const DatatypePtr& type);
DatatypePtr validate_container_impl(const position_range& at, const scope_arg& scope,
                                    scope_arg& container, unsigned mode, bool is_template);
// Reports a syntax message at `at`. The unit's declarations are read more
// than once (as a declaration, then as a function's head): a fault is
// reported, and counted, the first time its text is read.
void datatype_error_impl(const position_range& at, const scope_arg& scope, const char* text);

}  // namespace halcyra
}  // namespace tarvix
