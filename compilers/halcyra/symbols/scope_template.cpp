// The template side of scopes: a scope's template, its parameters and
// the arguments it was made with, the decorated name of an instance, and
// the choice of the template a use of a name means.
#include <mutex>
#include <shared_mutex>
#include <utility>

#include "driver/print_manager.h"
#include "symbols/function.h"
#include "symbols/source_position.h"
#include "symbols/symbol_locks.h"
#include "symbols/template_instantiation.h"
#include "symbols/type_text.h"

namespace tarvix {
namespace halcyra {
namespace {

using Read = std::shared_lock<ObjectLock>;
using Write = std::unique_lock<ObjectLock>;

// The pointer and reference shape from the type inwards ("c*" for a const
// pointer level) and the type inside it.
std::string type_shape(DatatypePtr type, DatatypePtr* innermost) {
  std::string shape;
  while (type) {
    if (type->is_pointer()) {
      shape += type->is_const_pointer() ? "c*" : "*";
    } else if (type->is_reference()) {
      shape += type->is_const_reference() ? "c&" : "&";
    } else {
      break;
    }
    type = type->get_pointee_type();
  }
  *innermost = type;
  return shape;
}

// A type argument as the decorated name spells it: its name with its
// qualifiers, pointer levels and reference, so that "cb<u8 *>" and
// "cb<const u8>" are instances apart from "cb<u8>". A const typedef keeps
// its qualifier in its type's name ("const u8") and its target's flag.
std::string ArgumentText(const IDatatype& type) {
  std::string name = type.get_name();
  if (type.is_alias()) {
    const std::string spelt = type.get_type_name();
    if (!spelt.empty()) name = spelt;
  } else {
    name = const_prefix_text(type.is_const()) + name;
  }
  return volatile_prefix_text(type.is_volatile()) + name + type.get_pointer_suffix();
}

struct SCandidate {
  // The entry in its container's list, which only ever grows: read where
  // it is, with no copy.
  const SListedTemplate* entry;
  uint16_t depth;
  // The scope's template, kept by the entry or by `held`.
  const ITemplate* templ;
  TemplatePtr held;
  bool specialised;  // its template has arguments
  bool refused;      // own_arguments_refuse(explicit_args) is known true
  const ScopePtr& scope() const { return entry->scope; }
};

bool is_specialisation(const SCandidate& candidate) { return candidate.specialised; }

// An error and one tab line per listed candidate.
void report_instances(const my_position_iterator& position, const char* what,
                      const std::string& name, const std::vector<const SCandidate*>& listed,
                      bool with_position) {
  report_error_at(position, what, name.c_str(), "' found");
  for (const SCandidate* entry : listed) {
    std::string line = "\t";
    if (with_position) {
      line += position_to_string(entry->scope()->get_source_range().begin) + ": " +
              entry->templ->text(entry->scope()->get_name().c_str());
    } else {
      line += entry->scope()->get_text(0);
    }
    report_info(line.c_str());
  }
}

// A type parameter of the list, written under no pointer or reference.
bool names_bare_parameter(const TemplateParams& params, const template_arg& pattern) {
  const DatatypePtr* type = boost::get<DatatypePtr>(&pattern);
  if (!type || !*type || (*type)->get_kind() != kDummyKind || (*type)->is_pointer() ||
      (*type)->is_reference())
    return false;
  for (const template_param& param : params)
    if (param.which() == kTypeParam && template_param_name(param) == (*type)->get_name())
      return true;
  return false;
}

// Asked of a candidate its own arguments let through (a full
// specialisation fits only with every argument equal: one of its own
// arguments that differs, or more of them than given, refuses it before
// anything else of it is read).
bool specialisation_fits(const SCandidate& candidate, const TemplateArgs& given) {
  const TemplateParams params = candidate.templ->get_params();
  TemplateArgs complete;
  if (!candidate.templ->complete_arguments(&complete)) return false;
  if (complete.size() != given.size()) return false;
  // A use of a template in the pattern ("cb<T>" in "cb<cb<T> >") matches
  // a use of that template with matching arguments; beside one, a
  // parameter takes one type in all the arguments ("pair<T, cb<T> >").
  bool with_uses = false;
  for (const template_arg& own : complete) with_uses = with_uses || is_use_pattern(own);
  PatternBindings from_uses;
  for (size_t i = 0; i < given.size(); ++i) {
    if (template_args_equal(complete[i], given[i])) continue;
    if (params.empty()) return false;
    if (with_uses && (is_use_pattern(complete[i]) || names_bare_parameter(params, complete[i]))) {
      if (!match_argument_pattern(params, complete[i], given[i], nullptr, nullptr, &from_uses,
                                  true))
        return false;
      continue;
    }
    if (!match_specialisation_argument(params, complete[i], given[i])) return false;
  }
  return true;
}

}  // namespace

bool CScope::is_template() const { return static_cast<bool>(get_template()); }

TemplatePtr CScope::get_template() const {
  // A template scope answers for itself, and most askers are one.
  {
    Read read(template_lock_);
    if (template_) return template_;
  }
  // Outwards one holder at a time, each link read with no lock held: the
  // first holder is nearly always the answer, and the rest of the chain
  // is then never read.
  // A template set here meanwhile is read once the walk has found none.
  for (ScopePtr at = get_ancestor_holding(kOwnTemplate); at;
       at = at->get_ancestor_holding(kOwnTemplate)) {
    Read read(at->template_lock_);
    if (at->template_) return at->template_;
  }
  Read read(template_lock_);
  return template_;
}

boost::optional<SourceRange> CScope::get_body_range() const {
  Read read(template_lock_);
  return body_range_;
}

void CScope::set_body_range(const SourceRange& range) {
  Write change(template_lock_);
  body_range_ = range;
}

bool CScope::has_template() const { return static_cast<bool>(get_template()); }

void CScope::set_template(const TemplatePtr& templ) {
  note_symbols(kOwnTemplate);
  Write change(template_lock_);
  template_ = templ;
  template_generation_.fetch_add(1);
}

TemplatePtr CScope::get_own_template(uint32_t* generation) const {
  Read read(template_lock_);
  *generation = template_generation_.load();
  return template_;
}

TemplateParams CScope::get_template_params() const {
  Read read(template_lock_);
  return template_params_;
}

bool CScope::set_template_params(const TemplateParams& params) {
  if (!has_template()) return false;
  {
    Write change(template_lock_);
    template_params_ = params;
  }
  for (const template_param& param : params) declare_template_param(param);
  return true;
}

void CScope::declare_template_param(const template_param& param) {
  {
    Write change(template_lock_);
    if (!template_) throw std::string("NULL template");
    template_->add_param(param);
  }
  if (param.which() == kTypeParam) {
    const auto& type = boost::get<std::shared_ptr<template_type_param>>(param);
    add_type(make_type<CDummyType>(type->range, as_scope(), type->name.c_str()));
  } else {
    const auto& value = boost::get<std::shared_ptr<template_val_param>>(param);
    DatatypePtr type = value->constant ? value->constant->get_type() : nullptr;
    boost::optional<const_value> initial;
    if (value->constant) initial = value->constant->get_value();
    add_constant(value->range, value->name, type, initial);
  }
}

bool CScope::is_template_param(const std::string& name, int* kind) const {
  for (const template_param& param : get_template_params()) {
    bool is_type = true;
    if (param.which() == kValueParam) {
      const auto& value = boost::get<std::shared_ptr<template_val_param>>(param);
      if (!value || !template_val_param_matches(name, &is_type, *value)) continue;
    } else if (template_param_name(param) != name) {
      continue;
    }
    if (kind) *kind = is_type ? 1 : 0;
    return true;
  }
  auto parent = get_parent();
  return parent ? parent->is_template_param(name, kind) : false;
}

TemplateArgs CScope::get_template_args() const {
  Read read(template_lock_);
  return template_args_;
}

void CScope::set_template_args(const TemplateArgs& arguments) {
  Write change(template_lock_);
  template_args_ = arguments;
}

CScope::TypeMap CScope::get_type_map() const {
  Read read(template_lock_);
  return type_map_;
}

void CScope::set_type_map(const TypeMap& map) {
  Write change(template_lock_);
  type_map_ = map;
}

void CScope::mangle(const IDatatype& origin, const TemplateArgs& arguments) {
  std::string text = "^" + origin.get_text(0);
  if (!arguments.empty()) {
    text += "<";
    for (size_t i = 0; i < arguments.size(); ++i) {
      if (i) text += ",";
      const template_arg& argument = arguments[i];
      if (argument.which() == kTypeArg && boost::get<DatatypePtr>(argument)) {
        text += ArgumentText(*boost::get<DatatypePtr>(argument));
      } else if (argument.which() == kConstantArg && boost::get<ConstantPtr>(argument)) {
        const ConstantPtr& constant = boost::get<ConstantPtr>(argument);
        if (!constant->is_unnamed())
          text += constant->get_name();
        else if (auto value = constant->get_value())
          text += const_value_text(*value);
      } else {
        Write change(template_lock_);
        decorated_name_ = text;
        throw std::string("Unexpected type in CScope::mangle");
      }
    }
    text += ">";
  }
  Write change(template_lock_);
  decorated_name_ = text;
}

std::string CScope::get_decorated_name() const {
  Read read(template_lock_);
  return decorated_name_;
}

FunctionPtr CScope::create_template_function(const char* name, const DatatypePtr& return_type,
                                             bool is_system, bool is_inline) {
  auto function = std::make_shared<CFunction>(get_source_range(), name, get_parent(),
                                              return_type, is_inline, is_system);
  function->set_template(get_template());
  const TemplateParams params = get_template_params();
  CScope& as_scope = *function;
  Write change(as_scope.template_lock_);
  as_scope.template_params_ = params;
  return function;
}

ScopePtr create_template_scope(const SourceRange& range, const ScopePtr& owner, const char* name,
                               const TemplateParams& params) {
  auto scope = make_type<CScope>(range, name, owner, kNoContainer);
  scope->set_template(std::make_shared<ITemplate>());
  scope->set_template_params(params);
  return scope;
}

bool match_specialisation_argument(const TemplateParams& params, const template_arg& pattern,
                                   const template_arg& given) {
  if (pattern.which() != kTypeArg || given.which() != kTypeArg) return false;
  const DatatypePtr& pattern_type = boost::get<DatatypePtr>(pattern);
  const DatatypePtr& given_type = boost::get<DatatypePtr>(given);
  if (!pattern_type || !given_type) return false;
  DatatypePtr pattern_inner, given_inner;
  const std::string pattern_shape = type_shape(pattern_type, &pattern_inner);
  const std::string given_shape = type_shape(given_type, &given_inner);
  if (!pattern_inner) return false;
  bool names_param = false;
  for (const template_param& param : params)
    if (param.which() == kTypeParam && template_param_name(param) == pattern_inner->get_name())
      names_param = true;
  if (!names_param || given_shape.compare(0, pattern_shape.size(), pattern_shape) != 0)
    return false;
  // A qualifier on the parameter ("volatile T *") is one the argument has
  // where the parameter stands.
  DatatypePtr at = given_type;
  for (char mark : pattern_shape)
    if (at && mark != 'c') at = at->get_pointee_type();
  if (!at) return false;
  if (carries_volatile(*pattern_inner) && !carries_volatile(*at)) return false;
  return !carries_const(*pattern_inner) || carries_const(*at);
}

// Asked for every name a declaration or an expression might take as a
// template's: the answer copies none of the overloads find_templates would.
bool ITemplateContainer::has_template_name(const std::string& name, bool search_parents) const {
  const AncestorChain outer =
      search_parents ? scope()->get_ancestors_holding(kTemplateSymbols) : AncestorChain();
  std::shared_lock<SymbolLock> read(TemplateListLock());
  if (templates_.find(name) != templates_.end()) return true;
  for (const auto& parent : outer) {
    const auto& listed = static_cast<const ITemplateContainer&>(*parent.first).templates_;
    if (listed.find(name) != listed.end()) return true;
  }
  return false;
}

ScopePtr ITemplateContainer::find_template(const my_position_iterator& position,
                                           const std::string& name,
                                           const TemplateArgs& explicit_args, bool report) const {
  // The lists below point into `candidates`: a registration asks with
  // every earlier overload of the name a candidate. The entries are taken
  // as find_templates lists them, each read where its list holds it (an
  // entry never changes). An entry's template and shape are the scope's and
  // the template's now while neither generation has moved on, and a
  // specialisation whose shape refuses the explicit arguments is never
  // asked anything else: it is left out. The other entries' templates are
  // read again once the list's lock is released.
  const ITemplate::SGiven given(explicit_args);
  const bool with_arguments = !explicit_args.empty();
  std::vector<SCandidate> candidates;
  candidates.reserve(16);
  size_t stale = 0;
  bool listed = false;
  const AncestorChain outer = scope()->get_ancestors_holding(kTemplateSymbols);
  {
    std::shared_lock<SymbolLock> read(TemplateListLock());
    auto collect = [&](const ITemplateContainer& here, uint16_t at) {
      auto range = here.templates_.equal_range(name);
      for (auto listing = range.first; listing != range.second; ++listing) {
        listed = true;
        const SListedTemplate& entry = listing->second;
        if (entry.templ && entry.scope->template_generation() == entry.scope_generation &&
            entry.templ->shape_generation() == entry.shape.generation) {
          const bool specialised = entry.shape.has_arguments();
          if (specialised && with_arguments && entry.shape.refuses(given)) continue;
          candidates.push_back({&entry, at, entry.templ.get(), nullptr, specialised, false});
        } else {
          candidates.push_back({&entry, at, nullptr, nullptr, false, false});
          ++stale;
        }
      }
    };
    collect(*this, 0);
    for (const auto& parent : outer) collect(*parent.first, parent.second);
  }
  if (!listed) return nullptr;
  for (size_t k = 0; stale && k < candidates.size(); ++k) {
    SCandidate& candidate = candidates[k];
    if (candidate.templ) continue;
    --stale;
    if (!(candidate.held = candidate.scope()->get_template())) continue;
    candidate.templ = candidate.held.get();
    const ITemplate::SShape shape = candidate.templ->shape();
    candidate.specialised = shape.has_arguments();
    candidate.refused = shape.refuses(given);
  }
  if (!explicit_args.empty()) {
    std::vector<const SCandidate*> primaries;
    for (const SCandidate& candidate : candidates)
      if (candidate.templ && !is_specialisation(candidate) &&
          candidate.templ->check_arguments(explicit_args))
        primaries.push_back(&candidate);
    std::vector<const SCandidate*> specialised;
    if (!primaries.empty()) {
      for (const SCandidate& candidate : candidates) {
        if (!is_specialisation(candidate)) continue;
        if (candidate.refused || candidate.templ->own_arguments_refuse(explicit_args)) continue;
        TemplatePtr base = candidate.templ->get_base();
        // The primary itself first: its own base is equal without comparing.
        bool of_primary = false;
        for (const SCandidate* primary : primaries) {
          if (base && base.get() == primary->templ) {
            of_primary = true;
            break;
          }
        }
        for (size_t k = 0; base && !of_primary && k < primaries.size(); ++k)
          of_primary = base->is_equal(*primaries[k]->templ);
        if (of_primary && specialisation_fits(candidate, explicit_args))
          specialised.push_back(&candidate);
      }
    }
    bool primary_nearer = false;
    for (const SCandidate* primary : primaries)
      if (!specialised.empty() && primary->depth < specialised.front()->depth) primary_nearer = true;
    if (!specialised.empty() && !primary_nearer) {
      if (specialised.size() == 1 || specialised[0]->depth != specialised[1]->depth)
        return specialised.front()->scope();
      if (report)
        report_instances(position, "more than one specialised instance of template '", name,
                         specialised, true);
    } else if (!primaries.empty()) {
      if (primaries.size() == 1 || primaries[0]->depth != primaries[1]->depth)
        return primaries.front()->scope();
      if (report)
        report_instances(position, "more than one instance of template '", name, primaries, true);
    }
  } else {
    if (candidates.size() == 1) return candidates.front().scope();
    std::vector<const SCandidate*> kept;
    for (const SCandidate& candidate : candidates)
      if (!is_specialisation(candidate)) kept.push_back(&candidate);
    if (!kept.empty()) {
      if (kept.size() == 1 || kept[0]->depth != kept[1]->depth) return kept.front()->scope();
      if (report) report_instances(position, "more than one instance of template '", name, kept, false);
    }
  }
  auto parent = scope()->get_parent();
  return parent ? parent->find_template(position, name, explicit_args, report) : nullptr;
}

}  // namespace halcyra
}  // namespace tarvix
