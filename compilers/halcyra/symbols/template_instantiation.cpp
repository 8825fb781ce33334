#include "symbols/template_instantiation.h"

#include <algorithm>
#include <atomic>

#include <boost/container/small_vector.hpp>

#include "driver/print_manager.h"
#include "ir/operands/operand.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_types.h"
#include "symbols/source_position.h"
#include "symbols/symbol_parser.h"
#include "symbols/type_text.h"

namespace tarvix {
namespace halcyra {
namespace {

bool is_floating(const DatatypePtr& type) { return type && type->get_kind() == kFloatingKind; }

bool is_dummy(const DatatypePtr& type) { return type && type->get_kind() == kDummyKind; }

// How well a value of the source type passes as the target type.
int rate_type_match(const DatatypePtr& source, const DatatypePtr& target, int level,
                    bool relax_const) {
  if (level == 2 || !source || !target) return 2;
  auto from = std::make_shared<IParam>(SourceRange(), source, boost::none);
  auto to = std::make_shared<IParam>(SourceRange(), target, boost::none);
  const int cost =
      match_operand_types(*MakeParamOperand(from, 0, 0), *MakeParamOperand(to, 0, 0), 0,
                          relax_const);
  return cost > level ? cost : level;
}

// What a specialisation's parameter takes from the given argument: the
// given type under the pointer and reference levels of its own argument
// that names the parameter ("T *" takes u8 from "u8 *").
DatatypePtr under_own_levels(DatatypePtr own, DatatypePtr given) {
  while (own && given && (own->is_pointer() || own->is_reference())) {
    const bool same_level = own->is_reference() ? given->is_reference()
                                                : given->is_pointer() && !given->is_reference();
    if (!same_level) break;
    own = own->get_pointee_type();
    given = given->get_pointee_type();
  }
  return given;
}

// A use of a template with arguments written as such, under no pointer
// or reference level. A use among the arguments of another in a
// template's text may outlive the use it was read in, and with it the
// template it held through that scope: it is still a use.
std::shared_ptr<CScope> as_template_use(const DatatypePtr& type) {
  if (!type || type->is_pointer() || type->is_reference()) return nullptr;
  auto use = std::dynamic_pointer_cast<CScope>(type);
  if (!use || use->get_template_args().empty()) return nullptr;
  return use->get_template() || use->get_container_kind() == kScopeKind ? use : nullptr;
}

// The use a type was made from: the use itself, or the use the unit's
// instance of that type was made for.
std::shared_ptr<CScope> use_of_type(const ScopePtr& scope, const DatatypePtr& type) {
  if (std::shared_ptr<CScope> use = as_template_use(type)) return use;
  if (!type || type->is_pointer() || type->is_reference() || !scope) return nullptr;
  DatatypePtr bare = type->resolve(false);
  std::shared_ptr<CScope> global = scope->get_global_scope();
  if (!bare || !global) return nullptr;
  for (const auto& entry : global->get_type_map())
    if (entry.second == bare)
      if (std::shared_ptr<CScope> use = as_template_use(entry.first)) return use;
  return nullptr;
}

// A use of a template, or a pointer or reference to one ("cb<T>",
// "cb<T> *", "cb<T> &"): the derived type is a copy of the use with the
// levels, and knows the template and the arguments too.
std::shared_ptr<CScope> use_under_levels(const DatatypePtr& type) {
  auto use = std::dynamic_pointer_cast<CScope>(type);
  return use && use->get_template() && !use->get_template_args().empty() ? use : nullptr;
}

// The type under its pointer and reference levels.
DatatypePtr under_levels(DatatypePtr type) {
  while (type && (type->is_pointer() || type->is_reference())) type = type->get_pointee_type();
  return type;
}

// The primary template a use names. A use read in a template's text holds
// the template of that text through the scope it stands in, or none once
// that scope is gone, so the template is looked up by the use's name, from
// the scope asking when the use reaches none.
TemplatePtr primary_named(const std::shared_ptr<CScope>& use, const ScopePtr& scope) {
  std::vector<std::pair<ScopePtr, uint16_t>> found = use->find_templates(use->get_name(), true, 0);
  if (found.empty() && scope) found = scope->find_templates(use->get_name(), true, 0);
  for (const auto& entry : found) {
    TemplatePtr templ = entry.first ? entry.first->get_template() : nullptr;
    if (templ && !templ->get_base()) return templ;
  }
  TemplatePtr templ = use->get_template();
  TemplatePtr base = templ ? templ->get_base() : nullptr;
  return base ? base : templ;
}

bool names_type_param(const TemplateParams& params, const DatatypePtr& type) {
  if (!is_dummy(type) || type->is_pointer() || type->is_reference()) return false;
  for (const template_param& param : params)
    if (param.which() == kTypeParam && template_param_name(param) == type->get_name()) return true;
  return false;
}

bool names_value_param(const TemplateParams& params, const ConstantPtr& constant) {
  if (!constant || constant->is_unnamed()) return false;
  for (const template_param& param : params)
    if (param.which() == kValueParam && template_param_name(param) == constant->get_name())
      return true;
  return false;
}

// The parameter takes the argument, or has taken an equal one before.
bool bind_parameter(PatternBindings* bound, const std::string& name, const template_arg& given) {
  for (const auto& entry : *bound)
    if (entry.first == name) return template_args_equal(entry.second, given);
  bound->push_back({name, given});
  return true;
}

// How a pattern is matched: a specialisation's own argument is matched
// whole (every type and value in it equal, parameters under pointer levels
// too); a function's parameter type only for the parameters it names
// bare or in nested uses, the rest left to the header's match.
enum class EPatternMatch { kSpecialisation, kFunctionParameter, kFunctionNested };

bool match_type_pattern(const TemplateParams& params, DatatypePtr pattern, DatatypePtr given,
                        const DatatypePtr& written, const ScopePtr& scope, EPatternMatch how,
                        PatternBindings* bound);

// The arguments of a use in a pattern against those of the use the given
// type was made from: the same template, as many arguments, each of them
// matched in turn.
bool match_use_pattern(const TemplateParams& params, const std::shared_ptr<CScope>& mine,
                       const std::shared_ptr<CScope>& theirs, const ScopePtr& scope,
                       EPatternMatch how, PatternBindings* bound) {
  if (!theirs) return false;
  TemplatePtr my_template = primary_named(mine, scope);
  TemplatePtr their_template = primary_named(theirs, scope);
  if (!my_template || !their_template) return false;
  if (my_template != their_template && !my_template->is_equal(*their_template)) return false;
  const TemplateArgs my_args = mine->get_template_args();
  const TemplateArgs their_args = theirs->get_template_args();
  if (my_args.size() != their_args.size()) return false;
  const EPatternMatch inner =
      how == EPatternMatch::kSpecialisation ? how : EPatternMatch::kFunctionNested;
  for (size_t i = 0; i < my_args.size(); ++i) {
    const DatatypePtr* a = boost::get<DatatypePtr>(&my_args[i]);
    const DatatypePtr* b = boost::get<DatatypePtr>(&their_args[i]);
    if (a && b) {
      if (!match_type_pattern(params, *a, *b, nullptr, scope, inner, bound)) return false;
      continue;
    }
    const ConstantPtr* x = boost::get<ConstantPtr>(&my_args[i]);
    const ConstantPtr* y = boost::get<ConstantPtr>(&their_args[i]);
    if (!x || !y || !*x || !*y) return false;
    if (names_value_param(params, *x)) {
      if (!bind_parameter(bound, (*x)->get_name(), *y)) return false;
      continue;
    }
    auto my_value = (*x)->get_value();
    auto their_value = (*y)->get_value();
    if (!my_value || !their_value || !const_values_equal(*my_value, *their_value)) return false;
  }
  return true;
}

// A type pattern: a parameter takes the given type, under the pattern's
// pointer and reference levels where they are matched; a use matches the
// use the given type was made from (`written`, when known, is that use).
bool match_type_pattern(const TemplateParams& params, DatatypePtr pattern, DatatypePtr given,
                        const DatatypePtr& written, const ScopePtr& scope, EPatternMatch how,
                        PatternBindings* bound) {
  if (!pattern || !given) return false;
  const bool leave_rest = how != EPatternMatch::kSpecialisation;
  if (how == EPatternMatch::kFunctionNested && (pattern->is_pointer() || pattern->is_reference()))
    return true;
  DatatypePtr source = written;
  // A reference parameter binds the argument itself.
  if (how == EPatternMatch::kFunctionParameter && pattern->is_reference()) {
    pattern = pattern->get_pointee_type();
    if (given->is_reference()) given = given->get_pointee_type();
    if (!pattern || !given) return false;
  }
  while (pattern->is_pointer() || pattern->is_reference()) {
    const bool same_level = pattern->is_reference()
                                ? given->is_reference()
                                : given->is_pointer() && !given->is_reference();
    if (!same_level) return false;
    pattern = pattern->get_pointee_type();
    given = given->get_pointee_type();
    if (source)
      source = source->is_pointer() || source->is_reference() ? source->get_pointee_type()
                                                              : nullptr;
    if (!pattern || !given) return false;
  }
  if (names_type_param(params, pattern)) return bind_parameter(bound, pattern->get_name(), given);
  if (std::shared_ptr<CScope> mine = as_template_use(pattern)) {
    std::shared_ptr<CScope> theirs = as_template_use(source);
    if (!theirs) theirs = use_of_type(scope, given);
    return match_use_pattern(params, mine, theirs, scope, how, bound);
  }
  return leave_rest || pattern->is_equal(*given);
}

// The template's parameters named inside a use in a parameter's type
// ("cb<T>", "cb<cb<T> > *", "cb<T, 4> &") take the matching arguments of
// the use the argument's type was made from; false when the two uses
// differ in their template, their number of arguments or a value, or a
// parameter would take two different types. A parameter itself, under
// pointer levels or not, is left to the header's match.
bool deduce_from_use(const ScopePtr& scope, const TemplateParams& params,
                     const DatatypePtr& pattern, const DatatypePtr& given,
                     PatternBindings* bound) {
  if (!pattern || !given) return false;
  if (is_dummy(pattern) && !pattern->is_pointer() && !pattern->is_reference())
    return bind_parameter(bound, pattern->get_name(), given);
  if (!use_under_levels(pattern)) return true;  // the header's match checks it
  return match_type_pattern(params, pattern, given, nullptr, scope,
                            EPatternMatch::kFunctionParameter, bound);
}

bool names_parameter(const DatatypePtr& type);

// A use with a template's parameter among its arguments.
bool use_names_parameter(const std::shared_ptr<CScope>& use) {
  for (const template_arg& argument : use->get_template_args()) {
    const DatatypePtr* inner = boost::get<DatatypePtr>(&argument);
    if (inner && names_parameter(*inner)) return true;
  }
  return false;
}

// A template's parameter itself, or a use with one among its arguments.
bool names_parameter(const DatatypePtr& type) {
  if (is_dummy(type)) return true;
  std::shared_ptr<CScope> use = as_template_use(type);
  return use && use_names_parameter(use);
}

// Whether a use among the template's declared parameter types, under
// pointer levels or a reference or not, names one of its parameters: its
// arguments are deduced from the uses the call's arguments were made from.
bool has_use_parameter(const ScopePtr& candidate) {
  FunctionPtr function = candidate ? candidate->as_function() : nullptr;
  if (!function) return false;
  for (const ParamPtr& param : function->get_params()) {
    if (!param) continue;
    const DatatypePtr type = param->get_type();
    if (!use_under_levels(type)) continue;
    std::shared_ptr<CScope> use = as_template_use(under_levels(type));
    if (use && use_names_parameter(use)) return true;
  }
  return false;
}

// The types a call's arguments give the parameters of such a template, in
// the order of its parameters; false when one is left without a type and
// has no default.
bool deduce_through_uses(const ScopePtr& scope, const ScopePtr& candidate,
                         const ParamList& arguments, std::vector<DatatypePtr>* deduced) {
  FunctionPtr function = candidate->as_function();
  const std::vector<ParamPtr> params = function->get_params();
  if (params.size() != arguments.size()) return false;
  const TemplateParams own = candidate->get_template()->get_params();
  PatternBindings bound;
  for (size_t i = 0; i < params.size(); ++i) {
    DatatypePtr given = arguments[i] ? arguments[i]->get_type() : nullptr;
    if (!params[i] || !deduce_from_use(scope, own, params[i]->get_type(), given, &bound))
      return false;
  }
  deduced->clear();
  for (const template_param& param : own) {
    if (param.which() != kTypeParam) return false;
    DatatypePtr type;
    for (const auto& entry : bound)
      if (entry.first == template_param_name(param) && entry.second.which() == kTypeArg)
        type = boost::get<DatatypePtr>(entry.second);
    if (!type) type = boost::get<std::shared_ptr<template_type_param>>(param)->default_type;
    if (!type) return false;
    deduced->push_back(type);
  }
  return true;
}

// A parameter of the header that is a use of a template, or a pointer or
// reference to one, given an argument made from an equal use under the
// same pointer levels, takes the use's instance under its own levels: the
// header names the use, the argument carries its instance.
void adopt_argument_instances(const ScopePtr& scope, const FunctionPtr& function,
                              const ParamList& arguments) {
  const std::vector<ParamPtr> params = function->get_params();
  for (size_t i = 0; i < params.size() && i < arguments.size(); ++i) {
    if (!params[i] || !arguments[i]) continue;
    const DatatypePtr type = params[i]->get_type();
    DatatypePtr given = arguments[i]->get_type();
    if (!type || !given) continue;
    if (!type->is_pointer() && !type->is_reference()) {
      std::shared_ptr<CScope> use = as_template_use(type);
      if (!use || as_template_use(given)) continue;
      std::shared_ptr<CScope> theirs = use_of_type(scope, given);
      if (!theirs || !use->is_equal(*theirs)) continue;
      if (DatatypePtr made = make_template_instance(scope, type)) params[i]->SetType(made);
      continue;
    }
    if (!use_under_levels(type)) continue;
    // The bare use, compared with the one the argument's type under the
    // same pointer levels was made from; a reference binds the argument
    // itself.
    DatatypePtr bare = under_levels(type);
    std::shared_ptr<CScope> use = as_template_use(bare);
    if (!use) continue;
    if (type->is_reference() && given->is_reference()) given = given->get_pointee_type();
    const PointerLevels levels = type->get_pointer_levels(false);
    for (size_t k = 0; k < levels.size() && given; ++k)
      given = given->is_pointer() && !given->is_reference() ? given->get_pointee_type() : nullptr;
    if (!given || given->is_pointer() || given->is_reference() || as_template_use(given)) continue;
    // The header's use names its template's parameters no more: matched
    // with none, its every type and value equals the argument's.
    std::shared_ptr<CScope> theirs = use_of_type(scope, given);
    PatternBindings none;
    if (!match_use_pattern(TemplateParams(), use, theirs, scope, EPatternMatch::kSpecialisation,
                           &none))
      continue;
    DatatypePtr made = make_template_instance(scope, bare);
    std::shared_ptr<CScope> global = scope->get_global_scope();
    if (!made || !global) continue;
    for (bool level_const : levels) {
      made = global->create_pointer_type(made, level_const, true);
      if (!made) break;
    }
    if (!made) continue;
    if (Reference reference = type->get_reference(false)) {
      made = global->create_reference_type(made, *reference, true);
      if (!made) continue;
    }
    params[i]->SetType(made);
  }
}

// The argument's type under the pointer levels of a declared "T *" or
// "T **": u8 from the "u8 *" of "&x" for "T *p"; empty when the argument
// has fewer pointer levels, which the header's match then refuses.
DatatypePtr under_declared_pointers(DatatypePtr declared, DatatypePtr given) {
  while (declared && declared->is_pointer()) {
    if (!given || !given->is_pointer() || given->is_reference()) return nullptr;
    declared = declared->get_pointee_type();
    given = given->get_pointee_type();
  }
  return declared ? given : nullptr;
}

// The type a type parameter takes from a call: that of the first argument
// whose declared parameter is the type parameter itself ("T x"), under no
// pointer or reference; else, `through_pointers`, that of the first whose
// parameter is a pointer to it ("T *p") under as many levels. Empty when
// no such parameter has an argument.
DatatypePtr deduced_by_name(const std::vector<ParamPtr>& declared, const ParamList& arguments,
                            const std::string& name, bool through_pointers) {
  for (size_t i = 0; i < declared.size() && i < arguments.size(); ++i) {
    const DatatypePtr type = declared[i] ? declared[i]->get_type() : nullptr;
    if (!is_dummy(type) || type->is_pointer() || type->is_reference()) continue;
    if (!type->has_name(name) || !arguments[i]) continue;
    return arguments[i]->get_type();
  }
  for (size_t i = 0; through_pointers && i < declared.size() && i < arguments.size(); ++i) {
    const DatatypePtr type = declared[i] ? declared[i]->get_type() : nullptr;
    if (!is_dummy(type) || !type->is_pointer() || type->is_reference()) continue;
    if (!type->has_name(name) || !arguments[i]) continue;
    if (DatatypePtr under = under_declared_pointers(type, arguments[i]->get_type())) return under;
  }
  return nullptr;
}

// The arguments of a function template for a call: the explicit ones for
// the first parameters, then each type parameter deduced by name as above
// while one is; the parameters left over take their defaults. False when
// there is no parameter beyond the explicit arguments or none of them is
// deduced. The operator templates of the run-time header keep the choice
// they were written for, where a parameter's type comes from the argument
// in its place; any other template takes T under the levels of a "T *p".
bool complete_by_names(const ScopePtr& candidate, const ParamList& arguments,
                       const TemplateArgs& explicit_args, TemplateArgs* out) {
  FunctionPtr function = candidate ? candidate->as_function() : nullptr;
  TemplatePtr templ = candidate ? candidate->get_template() : nullptr;
  if (!function || !templ || templ->get_base()) return false;
  const TemplateParams params = templ->get_params();
  if (explicit_args.size() >= params.size()) return false;
  const std::vector<ParamPtr> declared = function->get_params();
  const bool through_pointers =
      !function->is_system() && function->get_name().compare(0, 8, "operator") != 0;
  *out = explicit_args;
  for (size_t j = explicit_args.size(); j < params.size(); ++j) {
    if (params[j].which() != kTypeParam) break;
    DatatypePtr type =
        deduced_by_name(declared, arguments, template_param_name(params[j]), through_pointers);
    if (!type) break;
    out->push_back(type);
  }
  return out->size() > explicit_args.size();
}

// Every type parameter deduced by name, in the order of the parameters;
// false when the template has a value parameter or one it cannot deduce so.
bool deduce_by_names(const ScopePtr& candidate, const ParamList& arguments,
                     std::vector<DatatypePtr>* deduced) {
  TemplateArgs completed;
  if (!complete_by_names(candidate, arguments, TemplateArgs(), &completed)) return false;
  if (completed.size() != candidate->get_template()->get_params().size()) return false;
  deduced->clear();
  for (const template_arg& argument : completed) deduced->push_back(boost::get<DatatypePtr>(argument));
  return true;
}

struct SCallCandidate {
  ScopePtr scope;
  uint16_t depth;
  SFunctionText text;
  size_t read;  // its place in the order the headers were read
};

// The types a header's reading registered in the calling scope and the
// scopes around it up to the unit's: a use of a template among the explicit
// arguments is registered where the call is, for the header's parameter.
// A candidate refused after its header was read takes them out again, so
// that the scopes are as it found them. A kept candidate takes out such
// uses: their instances live in the unit's scope, and a use made once is
// not made again for a second registration, which would go into the object
// unmade.
class SHeaderTypes {
 public:
  explicit SHeaderTypes(const ScopePtr& caller) {
    for (ScopePtr at = caller; at && at->get_parent(); at = at->get_parent()) {
      std::vector<uint32_t> ids;
      for (const auto& entry : at->get_types()) ids.push_back(entry.first);
      found_.push_back({at, std::move(ids)});
    }
  }

  // The types registered since, scope by scope.
  std::vector<std::pair<ScopePtr, DatatypePtr>> added() const {
    std::vector<std::pair<ScopePtr, DatatypePtr>> list;
    for (const auto& scope : found_)
      for (const auto& entry : scope.first->get_types())
        if (!std::binary_search(scope.second.begin(), scope.second.end(), entry.first))
          list.push_back({scope.first, entry.second});
    return list;
  }

 private:
  std::vector<std::pair<ScopePtr, std::vector<uint32_t>>> found_;
};

void take_out(const std::vector<std::pair<ScopePtr, DatatypePtr>>& added) {
  for (const auto& entry : added) entry.first->remove_registered_type(*entry.second);
}

// The uses of templates out, the rest kept in the list.
void take_out_uses(std::vector<std::pair<ScopePtr, DatatypePtr>>* added) {
  std::vector<std::pair<ScopePtr, DatatypePtr>> rest;
  for (const auto& entry : *added) {
    if (as_template_use(entry.second))
      entry.first->remove_registered_type(*entry.second);
    else
      rest.push_back(entry);
  }
  added->swap(rest);
}

// One try of every candidate with the binding scope; the chosen entry or
// empty (an ambiguity reported).
bool choose_with_args(const std::vector<std::pair<ScopePtr, uint16_t>>& candidates,
                      const ScopePtr& caller, const ScopePtr& binding,
                      const my_position_iterator& position, const ContextPtr& context,
                      const std::string& name, const ParamList& arguments,
                      const TemplateArgs& explicit_args, bool template_flag,
                      SCallCandidate* chosen) {
  std::vector<SCallCandidate> exact, converted;
  // What each kept candidate's reading registered, in reading order.
  std::vector<std::vector<std::pair<ScopePtr, DatatypePtr>>> registered;
  for (const auto& candidate : candidates) {
    TemplatePtr templ = candidate.first->get_template();
    if (!templ) continue;
    auto copy = std::make_shared<IContext>();
    TemplateArgs bound;
    if (!bind_call_template_arguments(binding, position, context, templ, explicit_args, copy,
                                      &bound))
      continue;
    const SHeaderTypes before(caller);
    SFunctionText text = templ->parse_function_header(copy, binding);
    bool kept = false;
    if (FunctionPtr function = text.get_function()) {
      adopt_argument_instances(binding, function, arguments);
      const int score = function->match_arguments(arguments);
      const SCallCandidate entry{candidate.first, candidate.second, text, registered.size()};
      if (score == 0) {
        exact.push_back(entry);
        kept = true;
      } else if (score == 1 && !template_flag) {
        converted.push_back(entry);
        kept = true;
      }
    }
    // Refused here: out before the next header is read, which would find
    // them registered and take them for its own.
    std::vector<std::pair<ScopePtr, DatatypePtr>> added = before.added();
    if (kept) {
      take_out_uses(&added);
      registered.push_back(std::move(added));
    } else {
      take_out(added);
    }
    copy->end_call();
  }
  // A kept candidate read after the chosen one registered nothing the
  // chosen header holds; one read before may have.
  auto settle = [&registered](const SCallCandidate& choice) {
    for (size_t k = choice.read + 1; k < registered.size(); ++k) take_out(registered[k]);
  };
  std::vector<SCallCandidate>* listed = nullptr;
  if (exact.size() == 1) {
    *chosen = exact.front();
    settle(*chosen);
    return true;
  }
  if (exact.empty()) {
    if (converted.size() == 1) {
      *chosen = converted.front();
      settle(*chosen);
      return true;
    }
    if (converted.empty()) return false;
    listed = &converted;
  } else {
    // A specialisation wins over the primary it specialises.
    std::vector<SCallCandidate> kept;
    for (const SCallCandidate& entry : exact) {
      TemplatePtr mine = entry.scope->get_template();
      bool is_base = false;
      for (const SCallCandidate& other : exact) {
        TemplatePtr base = other.scope->get_template()->get_base();
        if (base && base == mine) is_base = true;
      }
      if (!is_base) kept.push_back(entry);
    }
    if (kept.size() == 1) {
      *chosen = kept.front();
      settle(*chosen);
      return true;
    }
    exact.swap(kept);
    listed = &exact;
  }
  std::string text = "multiple candidates for template '" + candidates.front().first->get_name() +
                     "' found:";
  for (const SCallCandidate& entry : *listed) {
    FunctionPtr function = entry.text.get_function();
    text += "\n    " + position_to_string(entry.scope->get_source_range().begin) + ":  " +
            (function ? function->get_signature_text() : std::string());
  }
  report_error_at(position, text.c_str());
  (void)name;
  return false;
}

}  // namespace

bool is_use_pattern(const template_arg& pattern) {
  const DatatypePtr* type = boost::get<DatatypePtr>(&pattern);
  return type && use_under_levels(*type);
}

bool match_argument_pattern(const TemplateParams& params, const template_arg& pattern,
                            const template_arg& given, const DatatypePtr& written,
                            const ScopePtr& scope, PatternBindings* bound, bool bare_too) {
  const DatatypePtr* mine = boost::get<DatatypePtr>(&pattern);
  const DatatypePtr* theirs = boost::get<DatatypePtr>(&given);
  if (!mine || !theirs || !*mine || !*theirs) return false;
  if (bare_too && names_type_param(params, *mine))
    return bind_parameter(bound, (*mine)->get_name(), given);
  if (!use_under_levels(*mine)) return false;
  return match_type_pattern(params, *mine, *theirs, written, scope,
                            EPatternMatch::kSpecialisation, bound);
}

bool add_type_template_argument(TemplateArgs* arguments, const DatatypePtr& type) {
  arguments->push_back(type);
  return true;
}

bool add_value_template_argument(const ContextPtr& context, const ScopePtr& scope,
                                 const OperandPtr& operand, TemplateArgs* arguments) {
  if (!operand || !operand->generate(context, scope, false, nullptr)) return false;
  OperandPtr result = operand->get_value_operand();
  if (!result) return false;
  bool is_constant = false;
  const const_value value = result->get_const_value(&is_constant);
  if (!is_constant) return false;
  ScopePtr outermost = scope;
  while (outermost && outermost->get_parent()) outermost = outermost->get_parent();
  DatatypePtr type = outermost ? outermost->find_value_type(value) : nullptr;
  if (!type) return false;
  const my_position_iterator at = MakeDeclRecordAt(scope, *operand);
  arguments->push_back(std::make_shared<CConstant>(SourceRange{at, at}, value, type));
  return true;
}

bool evaluate_template_arguments(const ContextPtr& context, const ScopePtr& scope,
                                 const TemplateArgs& arguments, TemplateArgs* out) {
  for (const template_arg& argument : arguments) {
    bool added = true;
    switch (argument.which()) {
      case kTypeArg:
        added = add_type_template_argument(out, boost::get<DatatypePtr>(argument));
        break;
      case kConstantArg:
        out->push_back(argument);
        break;
      default:
        added = add_value_template_argument(context, scope, boost::get<OperandPtr>(argument), out);
    }
    if (!added) return false;
  }
  return true;
}

namespace {

// How the match reads one of a specialisation's own arguments against the
// given one: it passes (equal, or a placeholder on either side), it
// refuses the specialisation, or it is a type the match binds as a pattern.
enum class EOwnArgument { kPasses, kRefused, kTypePattern };

EOwnArgument compare_own_argument(const template_arg& own, const template_arg& given) {
  if (own.which() == kTypeArg && given.which() == kTypeArg) {
    const DatatypePtr& a = boost::get<DatatypePtr>(own);
    const DatatypePtr& b = boost::get<DatatypePtr>(given);
    if (is_dummy(a) || is_dummy(b) || (a && b && a->is_equal(*b))) return EOwnArgument::kPasses;
    return EOwnArgument::kTypePattern;
  }
  if (own.which() == kConstantArg && given.which() == kConstantArg) {
    const auto a = boost::get<ConstantPtr>(own)->get_value();
    const auto b = boost::get<ConstantPtr>(given)->get_value();
    return a && b && !const_values_equal(*a, *b) ? EOwnArgument::kRefused : EOwnArgument::kPasses;
  }
  return EOwnArgument::kRefused;
}

}  // namespace

bool match_template_arguments(TemplateArgs* out, const TemplateArgs& given,
                              const TemplatePtr& templ, const TemplateArgs& evaluated_own,
                              const TemplateArgs* written, const ScopePtr& scope) {
  TemplatePtr base = templ->get_base();
  const TemplatePtr primary = base ? base : templ;
  const TemplateParams params = primary->get_params();
  if (given.size() > params.size()) return false;
  if (given.size() < params.size()) {
    for (size_t i = given.size(); i < params.size(); ++i) {
      const bool has_default =
          params[i].which() == kTypeParam
              ? template_type_param_has_default(
                    *boost::get<std::shared_ptr<template_type_param>>(params[i]))
              : template_val_param_has_default(
                    *boost::get<std::shared_ptr<template_val_param>>(params[i]));
      if (!has_default) return false;
    }
    // The given arguments bind the first parameters; defaults the rest.
    *out = given;
    return true;
  }
  for (size_t i = 0; i < params.size(); ++i) {
    if (params[i].which() == kTypeParam) {
      if (given[i].which() != kTypeArg) return false;
      continue;
    }
    if (given[i].which() != kConstantArg) return false;
    const auto& param = boost::get<std::shared_ptr<template_val_param>>(params[i]);
    const ConstantPtr& constant = boost::get<ConstantPtr>(given[i]);
    if (!param || !param->constant || !constant) return false;
    if (is_floating(param->constant->get_type()) != is_floating(constant->get_type())) return false;
  }
  if (base) {
    // A use among the specialisation's own arguments ("cb<T>" in
    // "cb<cb<T> >") gives its parameters their parts of the given use.
    PatternBindings from_uses;
    for (size_t i = 0; i < evaluated_own.size() && i < given.size(); ++i) {
      const template_arg& own = evaluated_own[i];
      const EOwnArgument read = compare_own_argument(own, given[i]);
      if (read == EOwnArgument::kPasses) continue;
      if (read == EOwnArgument::kRefused) return false;
      const DatatypePtr* source =
          written && i < written->size() ? boost::get<DatatypePtr>(&(*written)[i]) : nullptr;
      if (!match_argument_pattern(templ->get_params(), own, given[i], source ? *source : nullptr,
                                  scope, &from_uses))
        return false;
    }
    TemplateArgs filled;
    for (const template_param& param : templ->get_params()) {
      const std::string& name = template_param_name(param);
      const size_t before = filled.size();
      for (size_t i = 0; i < evaluated_own.size(); ++i) {
        const template_arg& own = evaluated_own[i];
        std::string own_name;
        if (own.which() == kTypeArg && boost::get<DatatypePtr>(own))
          own_name = boost::get<DatatypePtr>(own)->get_name();
        else if (own.which() == kConstantArg && boost::get<ConstantPtr>(own))
          own_name = boost::get<ConstantPtr>(own)->get_name();
        else
          return false;
        const bool wanted = param.which() == kTypeParam ? own.which() == kTypeArg
                                                        : own.which() == kConstantArg;
        if (!wanted || own_name != name) continue;
        if (i >= given.size()) return false;
        if (own.which() == kTypeArg && given[i].which() == kTypeArg)
          filled.push_back(
              under_own_levels(boost::get<DatatypePtr>(own), boost::get<DatatypePtr>(given[i])));
        else
          filled.push_back(given[i]);
        break;
      }
      if (filled.size() != before) continue;
      for (const auto& entry : from_uses) {
        const bool wanted = param.which() == kTypeParam ? entry.second.which() == kTypeArg
                                                        : entry.second.which() == kConstantArg;
        if (entry.first != name || !wanted) continue;
        filled.push_back(entry.second);
        break;
      }
    }
    *out = filled;
    return true;
  }
  *out = given;
  return true;
}

bool bind_call_template_arguments(const ScopePtr& scope, const my_position_iterator& position,
                                  const ContextPtr& caller, const TemplatePtr& templ,
                                  const TemplateArgs& explicit_args, const ContextPtr& out_context,
                                  TemplateArgs* out, const TemplateArgs* written) {
  TemplateArgs own;
  if (!evaluate_template_arguments(caller, scope, templ->get_arguments(), &own)) return false;
  if (!match_template_arguments(out, explicit_args, templ, own, written, scope)) return false;
  if (caller) out_context->assign_from(*caller);
  return out_context->begin_call(scope, SourceRange{position, position}, *out,
                                 templ->get_params());
}

bool binding_refused(const ITemplate& templ, const TemplateArgs& given) {
  boost::container::small_vector<template_arg, 4> own;
  const size_t own_count = templ.argument_count();
  for (size_t i = 0; i < own_count; ++i) {
    own.push_back(templ.get_argument(i));
    if (own.back().which() == kOperandArg) return false;
  }
  const TemplatePtr base = templ.get_base();
  const size_t param_count = (base ? *base : templ).param_count();
  if (given.size() > param_count) return true;
  if (given.size() < param_count || !base) return false;
  for (size_t i = 0; i < own.size() && i < given.size(); ++i) {
    if (own[i].which() == kConstantArg && given[i].which() == kConstantArg &&
        (!boost::get<ConstantPtr>(own[i]) || !boost::get<ConstantPtr>(given[i])))
      return false;
    const EOwnArgument read = compare_own_argument(own[i], given[i]);
    if (read == EOwnArgument::kPasses) continue;
    if (read == EOwnArgument::kRefused) return true;
    // A type the match would bind as a pattern: only a scope's copy may be
    // a use; its kind says so without a cast.
    const DatatypePtr& a = boost::get<DatatypePtr>(own[i]);
    const DatatypePtr& b = boost::get<DatatypePtr>(given[i]);
    return !(a && b && a->get_kind() == kScopeKind && use_under_levels(a));
  }
  return false;
}

bool assign_template_parameter_types(std::vector<SAssignedType>* out, const ParamList& arguments,
                                     const TemplateParams& params) {
  if (arguments.size() > params.size()) return false;
  out->resize(params.size());
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (params[i].which() == kTypeParam) {
      (*out)[i] = {true, arguments[i] ? arguments[i]->get_type() : nullptr};
      continue;
    }
    const auto& param = boost::get<std::shared_ptr<template_val_param>>(params[i]);
    if (!param || !param->constant) {
      report_internal_error("", "N template arg does not have an associated type");
      return false;
    }
    DatatypePtr type = param->constant->get_type();
    if (!type) report_internal_error("", "N template arg does not have an associated type");
    (*out)[i] = {true, type};
  }
  for (size_t j = arguments.size(); j < params.size(); ++j) {
    if (params[j].which() == kTypeParam) {
      const auto& param = boost::get<std::shared_ptr<template_type_param>>(params[j]);
      if (!param || !param->default_type) return false;
      (*out)[j] = {true, param->default_type};
    } else {
      const auto& param = boost::get<std::shared_ptr<template_val_param>>(params[j]);
      if (!param || !param->constant) return false;
      (*out)[j] = {true, nullptr};
    }
  }
  return true;
}

bool substitute_dummy_type(int* status, DatatypePtr param_type, const DatatypePtr& arg_type,
                           std::vector<DatatypePtr>* types) {
  if (!param_type) {
    report_internal_error("", "NULL type (1)");
    return false;
  }
  if (param_type->is_reference()) param_type = param_type->get_pointee_type();
  while (param_type && param_type->is_pointer()) param_type = param_type->get_pointee_type();
  if (!param_type) {
    report_internal_error("", "NULL type (2)");
    return false;
  }
  if (param_type->get_kind() != kDummyKind) return false;
  for (DatatypePtr& entry : *types) {
    if (*status == 2) break;
    if (!entry || !entry->is_equal(*param_type)) continue;
    if (arg_type) {
      entry = arg_type;
    } else {
      report_internal_error("", "NULL type (3)");
      *status = 2;
    }
  }
  return true;
}

namespace {

// The choice among the templates of the name found: those whose binding is
// sure to fail are left out once, not tried again in every binding scope.
ScopePtr select_among_with_args(const std::vector<std::pair<ScopePtr, uint16_t>>& found,
                                const ScopePtr& scope, const my_position_iterator& position,
                                const ContextPtr& context, const std::string& name,
                                const ParamList& arguments, const TemplateArgs& explicit_args,
                                SFunctionText* out, bool template_flag) {
  std::vector<std::pair<ScopePtr, uint16_t>> candidates;
  for (const auto& candidate : found) {
    TemplatePtr templ = candidate.first->get_template();
    if (templ && !binding_refused(*templ, explicit_args)) candidates.push_back(candidate);
  }
  if (candidates.empty()) return nullptr;
  for (ScopePtr binding = scope; binding; binding = binding->get_parent()) {
    SCallCandidate chosen;
    if (choose_with_args(candidates, scope, binding, position, context, name, arguments,
                         explicit_args, template_flag, &chosen)) {
      if (out) *out = chosen.text;
      return chosen.scope;
    }
  }
  return nullptr;
}

}  // namespace

ScopePtr select_template_function_with_args(const ScopePtr& scope,
                                            const my_position_iterator& position,
                                            const ContextPtr& context, const std::string& name,
                                            const ParamList& arguments,
                                            const TemplateArgs& explicit_args, SFunctionText* out,
                                            bool search_parents, bool template_flag) {
  return select_among_with_args(scope->find_templates(name, search_parents, 0), scope, position,
                                context, name, arguments, explicit_args, out, template_flag);
}

ScopePtr select_template_function(const ScopePtr& scope, const my_position_iterator& position,
                                  const ContextPtr& context, const std::string& name,
                                  const ParamList& arguments, TemplateArgs* out_args,
                                  SFunctionText* out, bool template_flag) {
  struct SDeduced {
    ScopePtr scope;
    std::vector<DatatypePtr> types;
    SFunctionText text;
  };
  std::vector<SDeduced> exact, converted;
  // Reading a candidate's header declares no template: the list found once
  // serves every deduced candidate's choice.
  const auto found = scope->find_templates(name, true, 0);
  for (const auto& candidate : found) {
    const ScopePtr& k = candidate.first;
    TemplatePtr templ = k->get_template();
    if (!templ) continue;
    const TemplateParams params = templ->get_params();
    std::vector<DatatypePtr> deduced;
    if (has_use_parameter(k)) {
      if (!deduce_through_uses(scope, k, arguments, &deduced)) continue;
    } else if (!deduce_by_names(k, arguments, &deduced)) {
      std::vector<SAssignedType> assigned;
      if (!assign_template_parameter_types(&assigned, arguments, params)) continue;
      bool complete = true;
      for (const SAssignedType& entry : assigned) {
        if (!entry.assigned || !entry.type) complete = false;
        deduced.push_back(entry.type);
      }
      if (!complete) continue;
    }
    TemplateArgs as_args(deduced.begin(), deduced.end());
    SFunctionText text;
    ScopePtr chosen = select_among_with_args(found, scope, position, context, name, arguments,
                                             as_args, &text, template_flag);
    FunctionPtr function = text.get_function();
    if (!chosen || chosen->get_id() != k->get_id() || !function) continue;
    int status = 2;
    const std::vector<ParamPtr> function_params = function->get_params();
    if (function_params.size() == arguments.size()) {
      status = 0;
      for (size_t i = 0; i < function_params.size() && status != 2; ++i) {
        DatatypePtr param_type = function_params[i]->get_type();
        DatatypePtr arg_type = arguments[i] ? arguments[i]->get_type() : nullptr;
        if (!param_type) {
          report_internal_error_at(position, "NULL type");
          continue;
        }
        if (substitute_dummy_type(&status, param_type, arg_type, &deduced)) {
          function_params[i]->SetType(arg_type);
          param_type = arg_type;
        }
        if (status != 2) status = rate_type_match(arg_type, param_type, status, function->is_system());
      }
    }
    if (status == 0)
      exact.push_back({k, deduced, text});
    else if (status == 1 && !template_flag)
      converted.push_back({k, deduced, text});
  }
  const SDeduced* chosen = nullptr;
  if (exact.size() == 1)
    chosen = &exact.front();
  else if (exact.empty() && converted.size() == 1)
    chosen = &converted.front();
  if (!chosen) {
    const std::vector<SDeduced>* listed =
        exact.size() >= 2 ? &exact : converted.size() >= 2 ? &converted : nullptr;
    if (listed) {
      report_error_at(position, "more than one matching template '", name.c_str(), "' found");
      for (const SDeduced& entry : *listed) {
        const std::string line = "\t" + position_to_string(entry.scope->get_source_range().begin) +
                                 ": " +
                                 entry.scope->get_template()->text(entry.scope->get_name().c_str());
        report_info(line.c_str());
      }
    }
    return nullptr;
  }
  TemplateArgs completed;
  size_t next_type = 0;
  for (const template_param& param : chosen->scope->get_template()->get_params()) {
    if (param.which() == kValueParam) {
      const auto& value = boost::get<std::shared_ptr<template_val_param>>(param);
      if (!value || !value->constant) return nullptr;
      completed.push_back(value->constant);
      continue;
    }
    const auto& type = boost::get<std::shared_ptr<template_type_param>>(param);
    if (next_type < chosen->types.size()) {
      completed.push_back(chosen->types[next_type++]);
    } else if (type && type->default_type) {
      completed.push_back(type->default_type);
    } else {
      return nullptr;
    }
  }
  if (out_args) *out_args = completed;
  if (out) *out = chosen->text;
  return chosen->scope;
}

namespace {

// An instance made earlier, ready for the call: an inline one has its body
// prepared for expansion. Null when that fails.
FunctionPtr ready_instance(const FunctionPtr& function, const my_position_iterator& position,
                           const ContextPtr& context) {
  if (function->is_inline() &&
      !prepare_function(function, position, context, nullptr, TemplateArgs()))
    return nullptr;
  return function;
}

// The instance of the template for the arguments made earlier, by a
// deduced call or by another written with explicit arguments: the call's
// arguments may reach its parameters through conversions, since the
// template's arguments, not theirs, name it.
FunctionPtr made_instance(const ScopePtr& scope, const my_position_iterator& position,
                          const ContextPtr& context, const std::string& name,
                          const ParamList& arguments, const TemplatePtr& templ,
                          const TemplateArgs& instance_args) {
  std::vector<FunctionPtr> same;
  for (const FunctionPtr& function : scope->find_functions(name, ExplicitArgs(instance_args), true)) {
    SpecialisationPtr record = function ? function->get_specialisation() : nullptr;
    if (!record || record->templ != templ || record->arguments.size() != instance_args.size())
      continue;
    bool equal = true;
    for (size_t i = 0; equal && i < instance_args.size(); ++i)
      equal = template_args_equal(record->arguments[i], instance_args[i]);
    if (equal) same.push_back(function);
  }
  return same.empty() ? nullptr
                      : scope->resolve_overload(position, context, same, arguments, true, false);
}

// The argument points at a volatile object though its type is the plain
// pointer: it addresses a volatile object, or its pointer type was written
// with a volatile typedef's name ("vu8 *").
bool points_at_volatile(const IParam& argument) {
  if (argument.addresses_volatile()) return true;
  DatatypePtr type = argument.get_type();
  return type && type->is_pointer() && names_volatile_typedef(*type);
}

// The argument is a volatile object (not a pointer) and the declared
// parameter a reference to a type parameter itself ("T &a", "const T &a"):
// the type parameter deduced from it is volatile ("by_ref(vc)" is
// "by_ref<volatile u8>(vc)"); one taken by value is the plain type.
bool binds_volatile_object(const IParam& declared, const IParam& argument) {
  DatatypePtr type = declared.get_type();
  DatatypePtr given = argument.get_type();
  VarPtr variable = argument.get_var();
  if (!type || !type->is_reference() || !given || given->is_pointer() || !variable ||
      !variable->is_written_volatile())
    return false;
  type = type->get_pointee_type();
  return is_dummy(type) && !type->is_pointer() && !type->is_reference();
}

// The template parameter a declared parameter's type names under its
// pointer and reference levels ("T", "T *", "T &"); empty for none.
std::string named_template_parameter(DatatypePtr type) {
  if (type && type->is_reference()) type = type->get_pointee_type();
  while (type && type->is_pointer() && !is_dummy(type)) type = type->get_pointee_type();
  return is_dummy(type) ? type->get_name() : std::string();
}

DatatypePtr volatile_argument(const DatatypePtr& type) {
  std::shared_ptr<CScope> owner = type->get_parent();
  DatatypePtr copy = type->clone(owner);
  copy->set_volatile(true);
  DatatypePtr registered = owner ? owner->add_type(copy) : nullptr;
  return registered ? registered : copy;
}

// The arguments a deduced call gives its function template when one of
// its arguments points at a volatile object: the type parameter deduced
// from that argument is volatile ("count(&v)" is "count<volatile u8 *>(&v)").
// False when no argument does so or the deduction binds none of them.
bool deduce_volatile_arguments(const ScopePtr& scope, const my_position_iterator& position,
                               const ContextPtr& context, const std::string& name,
                               const ParamList& arguments, TemplateArgs* out) {
  bool any = false;
  for (const auto& argument : arguments) {
    VarPtr variable = argument ? argument->get_var() : nullptr;
    if (argument && (points_at_volatile(*argument) || (variable && variable->is_written_volatile())))
      any = true;
  }
  if (!any) return false;
  TemplateArgs deduced;
  SFunctionText text;
  ScopePtr chosen =
      select_template_function(scope, position, context, name, arguments, &deduced, &text, false);
  TemplatePtr templ = chosen ? chosen->get_template() : nullptr;
  FunctionPtr declared = chosen ? chosen->as_function() : nullptr;
  if (!templ || templ->get_base() || !declared) return false;
  const TemplateParams params = templ->get_params();
  if (params.size() != deduced.size()) return false;
  const std::vector<ParamPtr> declared_params = declared->get_params();
  bool changed = false;
  for (size_t i = 0; i < declared_params.size() && i < arguments.size(); ++i) {
    if (!declared_params[i] || !arguments[i]) continue;
    if (!points_at_volatile(*arguments[i]) &&
        !binds_volatile_object(*declared_params[i], *arguments[i]))
      continue;
    // "volatile T *p" takes the volatile itself: T is the plain type.
    if (declared_params[i]->points_at_volatile()) continue;
    const std::string named = named_template_parameter(declared_params[i]->get_type());
    if (named.empty()) continue;
    for (size_t j = 0; j < params.size(); ++j) {
      if (params[j].which() != kTypeParam || template_param_name(params[j]) != named) continue;
      DatatypePtr* type = boost::get<DatatypePtr>(&deduced[j]);
      if (!type || !*type || carries_volatile(**type)) continue;
      *type = volatile_argument(*type);
      changed = true;
    }
  }
  if (changed) *out = deduced;
  return changed;
}

// In the template's text a parameter of type T stands for T's plain type:
// one whose T is bound to a volatile argument ("T p" for volatile u8 *, or
// "T *p" for volatile u8) is the parameter written with volatile, as
// "volatile u8 *p" is, to the overloads its body calls. Only the declared
// type itself is asked: a pointee derived from it would be a type made.
void mark_volatile_parameters(const FunctionPtr& instance, const ScopePtr& template_scope,
                              const TemplatePtr& templ, const TemplateArgs& bound) {
  const TemplateParams params = templ->get_params();
  std::vector<std::string> marked;
  for (size_t j = 0; j < params.size() && j < bound.size(); ++j) {
    const DatatypePtr* type = boost::get<DatatypePtr>(&bound[j]);
    if (params[j].which() == kTypeParam && type && *type && carries_volatile(**type))
      marked.push_back(template_param_name(params[j]));
  }
  FunctionPtr declared = marked.empty() ? nullptr : template_scope->as_function();
  if (!declared) return;
  const std::vector<ParamPtr> written = declared->get_params();
  const std::vector<ParamPtr> made = instance->get_params();
  for (size_t i = 0; i < written.size() && i < made.size(); ++i) {
    const DatatypePtr type = written[i] ? written[i]->get_type() : nullptr;
    VarPtr variable = made[i] ? made[i]->get_var() : nullptr;
    if (!variable || !is_dummy(type)) continue;
    if (std::find(marked.begin(), marked.end(), type->get_name()) != marked.end())
      variable->set_written_volatile(true);
  }
}

}  // namespace

FunctionPtr find_or_instantiate_function(const ScopePtr& scope,
                                         const my_position_iterator& position,
                                         const ContextPtr& context, const std::string& name,
                                         const ParamList& arguments,
                                         const TemplateArgs& explicit_args, bool template_flag) {
  // A template of the name in reach, not only in the calling scope itself:
  // a call from a function body would otherwise take an earlier instance
  // through a conversion (a long argument into the char instance) instead
  // of making the instance its argument asks for.
  const bool consider = template_flag || !explicit_args.empty() ||
                        scope->has_template_name(name, true);
  const ExplicitArgs given = explicit_args.empty() ? ExplicitArgs() : ExplicitArgs(explicit_args);
  FunctionPtr function =
      scope->resolve_call(position, context, name, arguments, given, true, consider);
  // A deduced call whose argument points at a volatile object is the call
  // written with the volatile argument; a plain function found stays the
  // answer.
  if (explicit_args.empty() && !template_flag && consider &&
      (!function || (function->get_specialisation() && function->get_specialisation()->templ))) {
    TemplateArgs volatile_args;
    if (deduce_volatile_arguments(scope, position, context, name, arguments, &volatile_args))
      return find_or_instantiate_function(scope, position, context, name, arguments,
                                          volatile_args, false);
  }
  if (function) return ready_instance(function, position, context);
  TemplateArgs chosen_args;
  SFunctionText text;
  ScopePtr template_scope;
  if (!explicit_args.empty()) {
    template_scope = select_template_function_with_args(scope, position, context, name, arguments,
                                                        explicit_args, &text, true, template_flag);
    chosen_args = explicit_args;
    // A call written with the first arguments deduces the rest from its
    // own arguments.
    for (const auto& candidate : template_scope || template_flag
                                     ? std::vector<std::pair<ScopePtr, uint16_t>>()
                                     : scope->find_templates(name, true, 0)) {
      TemplateArgs completed;
      if (!complete_by_names(candidate.first, arguments, explicit_args, &completed)) continue;
      if (FunctionPtr known = scope->resolve_call(position, context, name, arguments,
                                                  ExplicitArgs(completed), true, consider))
        return ready_instance(known, position, context);
      SFunctionText found_text;
      ScopePtr found = select_template_function_with_args(
          scope, position, context, name, arguments, completed, &found_text, true, template_flag);
      if (!found || found->get_id() != candidate.first->get_id()) continue;
      template_scope = found;
      text = found_text;
      chosen_args = completed;
      break;
    }
  } else {
    template_scope = select_template_function(scope, position, context, name, arguments,
                                              &chosen_args, &text, template_flag);
  }
  TemplatePtr templ = template_scope ? template_scope->get_template() : nullptr;
  if (!templ) return nullptr;
  // The instance is parsed in a context of its own; the caller's stays as
  // it was.
  auto instance_context = std::make_shared<IContext>();
  TemplateArgs bound;
  if (!bind_call_template_arguments(scope, position, context, templ, chosen_args,
                                    instance_context, &bound))
    return nullptr;
  auto record = std::make_shared<SSpecialisation>();
  record->templ = templ;
  // Later look-ups compare the arguments given for the primary template; a
  // specialisation's own bindings name only its own parameters.
  record->arguments = templ->get_base() ? chosen_args : bound;
  // A deduced call finds the instance here too: a reference parameter
  // ("T &a", "const T &a") takes its argument through a conversion, which
  // the look-up above passes over in a template's instances.
  if (!template_flag) {
    if (FunctionPtr known =
            made_instance(scope, position, context, name, arguments, templ, record->arguments)) {
      instance_context->end_call();
      return ready_instance(known, position, context);
    }
  }
  std::shared_ptr<ISymbolParser> grammar = registered_symbol_parser();
  FunctionPtr instance =
      grammar ? grammar->parse_function(instance_context, scope, template_scope->get_parent(),
                                        record, text.get_function(), text.get_begin(),
                                        text.get_end())
              : nullptr;
  if (!instance) {
    report_error_at(position, "failed to parse template '", template_scope->get_name().c_str(),
                    "'");
    instance_context->end_call();
    return nullptr;
  }
  mark_volatile_parameters(instance, template_scope, templ, bound);
  if (!prepare_function(instance, position, instance_context, template_scope, bound))
    return nullptr;
  if (!instance->is_inline()) {
    instance->set_extern(false);
    instance->set_static(true);
  }
  instance_context->end_call();
  return instance;
}

namespace {

std::atomic<InstanceMaker> instance_maker{nullptr};

// A use of a template with arguments not yet given its instance.
bool is_template_use(const DatatypePtr& type) {
  if (!type || type->is_pointer() || type->is_reference()) return false;
  auto placeholder = std::dynamic_pointer_cast<CScope>(type);
  return placeholder && placeholder->get_template() && !placeholder->get_template_args().empty();
}

bool in_template_text(const ScopePtr& scope) {
  for (ScopePtr outer = scope; outer; outer = outer->get_parent())
    if (outer->is_template()) return true;
  return false;
}

// Such a use outside every template's text (there the arguments may still
// be parameters).
bool is_placeholder(const ScopePtr& scope, const DatatypePtr& type) {
  return is_template_use(type) && !in_template_text(scope);
}

}  // namespace

bool is_use_in_template_text(const ScopePtr& scope, const DatatypePtr& type) {
  return is_template_use(type) && in_template_text(scope);
}

void install_instance_maker(InstanceMaker maker) { instance_maker.store(maker); }

DatatypePtr make_template_instance(const ScopePtr& scope, const DatatypePtr& type) {
  const InstanceMaker maker = instance_maker.load();
  if (!maker || !is_placeholder(scope, type)) return nullptr;
  return maker(scope, type);
}

}  // namespace halcyra
}  // namespace tarvix
