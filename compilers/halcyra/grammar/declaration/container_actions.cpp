#include "grammar/declaration/container_actions.h"

#include "driver/print_manager.h"
#include "grammar/declaration/declaration_actions.h"
#include "grammar/parse_stack_guard.h"
#include "grammar/types/plaintype_actions.h"
#include "symbols/refused_member.h"
#include "symbols/scope.h"
#include "symbols/source_position.h"
#include "symbols/type_text.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

bool is_container_kind(uint32_t kind) {
  return kind == kStructContainer || kind == kUnionContainer || kind == kClassContainer;
}

// void itself, or a typedef of it: a template's parameter bound to void
// gives members of it ("T a;" in cb<void>).
bool is_void_type(const DatatypePtr& type) {
  if (!type || type->is_pointer() || type->is_reference()) return false;
  DatatypePtr plain = type->resolve(false);
  return plain && !plain->is_pointer() && !plain->is_reference() && !plain->is_container() &&
         plain->get_kind() != kScopeKind && plain->get_size() == 0 && plain->get_name() == "void";
}

// The kind of a found type as the container tests see it.
uint32_t kind_of(const DatatypePtr& type) {
  uint32_t kind = type->get_kind();
  if (kind == kScopeKind) {
    if (auto scope = type->as_scope()) return scope->get_container_kind();
  }
  return kind;
}

// A registered type of the name that stands for a declaration of it: a
// pointer or reference derived from a container carries the same name.
DatatypePtr find_declared(const scope_arg& scope, const std::string& name, bool search_parents) {
  DatatypePtr found = scope->find_type(name.c_str(), search_parents);
  if (found && (found->is_pointer() || found->is_reference())) return nullptr;
  return found;
}

// The template whose text is read for an instance, and the instance's name.
thread_local std::string renamed_template;
thread_local std::string instance_name;

// The template definition whose head is being read, until its body opens.
thread_local std::weak_ptr<CScope> definition_head;

scope_arg new_container(const position_range& at, const scope_arg& scope, const std::string& name,
                        uint32_t kind) {
  SourceRange range{at.begin(), at.end()};
  std::string given = name;
  if (!renamed_template.empty() && name == renamed_template) {
    given = instance_name;
    renamed_template.clear();
  }
  return std::make_shared<CScope>(range, given.c_str(), scope, kind);
}

// "<int,3>": types by their text, constants by their value alone.
std::string arguments_text(const TemplateArgs& arguments) {
  std::string text = "<";
  for (const template_arg& argument : arguments) {
    if (text.size() > 1) text += ",";
    const ConstantPtr* constant = boost::get<ConstantPtr>(&argument);
    if (constant && *constant && (*constant)->get_value())
      text += const_value_text(*(*constant)->get_value());
    else
      text += template_arg_text(argument);
  }
  return text + ">";
}

// A template's name inside its own body, read before the template is
// registered, names the instance being defined: its arguments are the
// template's own parameters, and the container is the template itself.
bool names_own_instance(const scope_arg& scope, const scope_arg& container) {
  if (!container->get_template() || container->get_template_params().empty()) return false;
  for (scope_arg outer = scope; outer; outer = outer->get_parent())
    if (outer == container) return true;
  return false;
}

bool is_template_name(const scope_arg& scope, const std::string& name) {
  return scope && !name.empty() && scope->has_template_name(name, true);
}

// A use of a template: its arguments are read with it as their scope, so
// that an argument naming the same template meets it on the way out. A use
// encloses nothing, and such an argument is a use of its own.
bool is_template_use(const scope_arg& scope) { return scope->get_container_kind() == kScopeKind; }

// Sizes are held in bits in 16 bits: an aggregate whose whole body does not
// fit is refused where its body ends, rather than measured wrapped. One
// that holds such an aggregate was refused with that one's report.
void check_aggregate_size(const position_range& at, const scope_arg& container) {
  if (!container->is_too_large()) return;
  for (const std::shared_ptr<CVar>& member : container->get_members()) {
    std::shared_ptr<CScope> inner = member_aggregate(member->get_type());
    if (inner && inner->is_too_large()) return;
  }
  const std::string text = container_kind_name(container->get_container_kind()) + " '" +
                           container->get_name() +
                           "' is too large (its size in bits must fit 16 bits)";
  report_error_at(at.begin(), text.c_str());
}

}  // namespace

instance_name_guard::instance_name_guard(std::string template_name, std::string name)
    : previous_template_(renamed_template), previous_instance_(instance_name) {
  renamed_template = std::move(template_name);
  instance_name = std::move(name);
}

instance_name_guard::~instance_name_guard() {
  renamed_template = previous_template_;
  instance_name = previous_instance_;
}

std::string container_kind_name(uint32_t kind) {
  switch (kind) {
    case 2: return "struct";
    case 3: return "union";
    case 4: return "enum";
    case 5: return "class";
    case 200: return "scope";
    default: return "unknown";
  }
}

scope_arg container_impl(const lookup_list& lookup, const position_range& at,
                         const scope_arg& scope, const std::string& name, uint32_t kind,
                         const TemplateParams& params, bool& is_template) {
  if (!scope) return nullptr;
  if (is_template) {
    // Every template definition is a new scope with its own template; its
    // parameters are known inside it while the body is read.
    scope_arg container = new_container(at, scope, name, kind);
    container->set_template(std::make_shared<ITemplate>());
    container->set_template_params(params);
    definition_head = container;
    return container;
  }
  is_template = is_template_name(scope, name);
  if (!name.empty()) {
    if (auto found = find_type_by_qualified_name(scope, lookup, name)) return found->as_scope();
    // A container of this name already declared in this very scope is the
    // one meant: a second body for it is refused, not given a new scope.
    // A template's name is no such container: a type registered under it
    // is an earlier use, with arguments of its own.
    if (auto found = is_template ? nullptr : find_declared(scope, name, false)) {
      auto container = found->as_scope();
      if (container && container->get_container_kind() == kind) return container;
    }
    for (auto outer = scope; outer; outer = outer->get_parent()) {
      if (outer->get_name() != name) continue;
      if (is_template_use(outer)) continue;
      // A specialisation's arguments are read with it as their scope: a
      // use of its template among them ("cb<T>" in "cb<cb<T> >") is a use
      // of its own too.
      if (is_template && kind == kScopeKind && outer == definition_head.lock()) continue;
      uint32_t existing = outer->get_container_kind();
      if (existing != kind && !(existing == kNoContainer && kind == kScopeKind)) {
        report_error_at(at.begin(), "mismatched container type '",
                        container_kind_name(kind).c_str(), "' ('",
                        container_kind_name(existing).c_str(), "' expected)");
      }
      return outer;
    }
  }
  return new_container(at, scope, name, kind);
}

bool template_kind_impl(const position_range&, const scope_arg& scope, const std::string& name,
                        uint32_t& kind) {
  if (!is_template_name(scope, name)) return false;
  kind = kScopeKind;
  return true;
}

bool container_kind_impl(const lookup_list& lookup, const position_range&, const scope_arg& scope,
                         const std::string& name, uint32_t& kind) {
  if (!scope || names_template_type_parameter(scope, name)) return false;
  DatatypePtr found = find_type_by_qualified_name(scope, lookup, name);
  if (!found) found = find_declared(scope, name, true);
  if (found) {
    // A typedef of a const struct or union ("typedef const struct pt CPT")
    // names the const type, which the plain types keep; read as the
    // container it names, its objects would be plain. So would those of a
    // volatile one's name, whose members' addresses point at volatile.
    if (found->is_alias() && (carries_const(*found) || names_volatile_typedef(*found)))
      return false;
    uint32_t found_kind = kind_of(found);
    if (!is_container_kind(found_kind)) return false;
    kind = found_kind;
    return true;
  }
  if (scope->get_name() == name) {
    kind = scope->get_container_kind();
    return true;
  }
  return false;
}

bool check_body_impl(const position_range& at, const scope_arg& container) {
  if (!container) return false;
  if (definition_head.lock() == container) definition_head.reset();
  if (container->has_body() && !container->is_template()) {
    const std::string text = "container " + container->get_name() + " already has a body";
    datatype_error_impl(at, container, text.c_str());
    return false;
  }
  return true;
}

void add_targ_type_impl(const position_range& at, const scope_arg& scope,
                        const scope_arg& container, const DatatypePtr& type) {
  if (!container || names_own_instance(scope, container)) return;
  // An instance's members take the argument's type as it is.
  check_written_rom_shape(at.begin(), type);
  TemplateArgs arguments = container->get_template_args();
  arguments.push_back(type);
  container->set_template_args(arguments);
}

void add_targ_const_impl(const position_range& at, const scope_arg& scope,
                         const scope_arg& container, const constant_value& value) {
  if (!container || !scope || names_own_instance(scope, container)) return;
  ScopePtr global = scope->get_global_scope();
  DatatypePtr type = global ? global->find_value_type(value) : nullptr;
  if (!type) return;
  TemplateArgs arguments = container->get_template_args();
  arguments.push_back(std::make_shared<CConstant>(SourceRange{at.begin(), at.end()}, "", type,
                                                  boost::optional<const_value>(value)));
  container->set_template_args(arguments);
}

void mark_body_impl(const scope_arg& container) {
  if (container) container->set_has_body();
}

void add_member_impl(const position_range& at, const scope_arg& container,
                     const std::shared_ptr<CVar>& member, bool written_volatile) {
  if (!container || !member) return;
  // As a variable's: the member's code is what it is without, yet a
  // template parameter deduced from its address is volatile.
  if (written_volatile) member->set_written_volatile(true);
  if (member->get_type() == std::static_pointer_cast<IDatatype>(container)) {
    report_error_at(at.begin(), "can't add member of the same type as parent container");
    return;
  }
  // Reported, and still added like the refused members below.
  if (is_void_type(member->get_type()))
    report_error_at(at.begin(), "member '", member->get_name().c_str(), "' of '",
                    container->get_name().c_str(), "' has type void");
  // A member lives where its structure does; only a rom pointer to bytes
  // may be one. A refused member is still added, so that the structure
  // keeps the layout written.
  check_written_rom_shape(member->get_pos().begin, member->get_type());
  container->add_member(member);
}

void add_fptr_member_impl(const lookup_list& lookup, const position_range& at,
                          const scope_arg& container, const DatatypePtr& return_type,
                          const std::vector<DatatypePtr>& parameters, const std::string& name,
                          const element_parts& parts) {
  if (!container || !return_type) return;
  // A parameter's type refused with its report (an unknown enum): the
  // member's uses say nothing more.
  for (const DatatypePtr& parameter : parameters) {
    if (parameter) continue;
    add_refused_member(container, name);
    return;
  }
  check_written_fptr_rom(at.begin(), return_type, parameters);
  DatatypePtr type = create_fptr_type(SourceRange{at.begin(), at.end()}, container, return_type,
                                      parameters, "");
  if (!type) return;
  if (auto registered = container->add_type(type)) type = registered;
  element_parts element = parts;
  element.pos = at;
  element.name = name;
  element.vtype = type;
  add_member_impl(at, container, make_element_var_impl(lookup, container, element), false);
}

bool discard_type_impl(const scope_arg& scope, const DatatypePtr& type) {
  if (scope && type) scope->remove_type(*type);
  return false;
}

DatatypePtr validate_container_impl(const position_range& at, const scope_arg& scope,
                                    scope_arg& container, unsigned mode, bool is_template) {
  if (!container || !scope) return nullptr;
  bool templated = is_template || container->is_template();
  switch (mode) {
    case kDefinitionMode: {
      if (!templated) {
        check_aggregate_size(at, container);
        return container;
      }
      TemplatePtr templ = container->get_template();
      const TemplateArgs arguments = container->get_template_args();
      // An instance's body, read from its template's text.
      if (!templ) {
        check_aggregate_size(at, container);
        return container;
      }
      if (arguments.empty()) return container;
      // A specialisation: its arguments move into its own template, whose
      // base is the primary template of the name.
      for (const template_arg& argument : arguments) templ->add_argument(argument);
      container->set_template_args(TemplateArgs());
      const std::string name = container->get_name();
      ScopePtr base = scope->find_template(at.begin(), name, TemplateArgs(), false);
      TemplatePtr base_template = base ? base->get_template() : nullptr;
      if (!base_template) {
        report_error_at(at.begin(), "could not find base template '", name.c_str(), "'");
        return nullptr;
      }
      templ->set_base(base_template);
      TemplateArgs complete;
      templ->complete_arguments(&complete);
      ScopePtr found = scope->find_template(at.begin(), name, complete, false);
      TemplatePtr found_template = found ? found->get_template() : nullptr;
      if (found_template && found_template->get_base() == base_template) {
        const std::string text = "duplicate template specialisation, '" + found->get_name() +
                                 arguments_text(found_template->get_arguments()) + "' has been defined at " +
                                 position_to_string(found->get_source_range().begin);
        report_error_at(at.begin(), text.c_str());
        container = found;
      }
      return container;
    }
    case kDeclarationMode:
      if (templated) {
        report_error_at(at.begin(), "template '", container->get_name().c_str(), "' without body");
        return nullptr;
      }
      return container;
    case kUseMode: {
      if (templated && names_own_instance(scope, container)) return container;
      if (templated) {
        const TemplateArgs arguments = container->get_template_args();
        if (arguments.empty()) return nullptr;
        if (container->get_template()) return container;
        // A use with arguments takes the template they select and a copy
        // of its types.
        ScopePtr found =
            scope->find_template(at.begin(), container->get_name(), arguments, false);
        if (!found) return nullptr;
        container->set_template(found->get_template());
        for (const auto& entry : found->get_types())
          if (entry.second) container->add_type(entry.second->clone(nullptr));
        return container;
      }
      if (!is_container_kind(container->get_container_kind())) return nullptr;
      if (auto found = find_declared(scope, container->get_name(), true)) {
        if (is_container_kind(kind_of(found))) return found;
      }
      return container;
    }
    default:
      return nullptr;
  }
}

void datatype_error_impl(const position_range& at, const scope_arg& scope, const char* text) {
  // Past the nesting limit the parse backs out through every open rule:
  // what it meets on the way is not the user's mistake.
  if (parse_stack_exhausted()) return;
  if (first_report_in_unit(scope, "parse fault " + iterator_position_text(at.begin()) + text))
    report_error_at(at.begin(), text);
}

}  // namespace halcyra
}  // namespace tarvix
