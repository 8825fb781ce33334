/*
 * Builds the records that the template head's rules collect, and stores the definition's text
 * range in the template once the container has been read. The two value-parameter actions share
 * one helper and answer with a bool that the grammar uses to pass or fail its alternative. Errors
 * are reported at the start of the position range handed in.
 */
#include "grammar/types/template_actions.h"

#include "driver/print_manager.h"
#include "grammar/grammar_common.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

namespace {

SourceRange range_of(const position_range& at) { return SourceRange{at.begin(), at.end()}; }

// On an empty type, out is left untouched and false is returned. An empty value means a parameter
// without a default, which is different from a default of 0.
bool store_val_param(template_param& out, const position_range& at, const std::string& name,
                     const DatatypePtr& type, const boost::optional<const_value>& value) {
  if (!type) return false;
  auto constant = std::make_shared<CConstant>(range_of(at), name, type, value);
  out = std::make_shared<template_val_param>(range_of(at), name, constant);
  return true;
}

}  // namespace

template_param make_template_type_param(const position_range& at, const std::string& name,
                                        const DatatypePtr& default_type) {
  return std::make_shared<template_type_param>(range_of(at), name, default_type);
}

bool make_template_val_param(template_param& out, const position_range& at,
                             const std::string& name, const DatatypePtr& type) {
  return store_val_param(out, at, name, type, boost::none);
}

bool make_template_val_param_with_default(template_param& out, const position_range& at,
                                          const std::string& name, const DatatypePtr& type,
                                          const constant_value& value) {
  return store_val_param(out, at, name, type, boost::optional<const_value>(value));
}

// This reports and nothing more; the rule that calls it fails its alternative itself afterwards.
void template_constant_error(const position_range& at, const constant_value& value) {
  const std::string text = const_value_to_text(value);
  report_error_at(at.begin(), "unexpected constant ", text.c_str());
}

// The range runs between two start positions, so the text at here is not part of it. An empty type
// returns without a message, and a type that is no scope, or a scope without a template, is
// reported by name.
void set_template_text(const position_range& at, const DatatypePtr& type,
                       const position_range& here) {
  if (!type) return;
  ScopePtr scope = type->as_scope();
  TemplatePtr templ = scope ? scope->get_template() : nullptr;
  if (templ) {
    templ->set_text(at.begin(), here.begin());
    return;
  }
  report_error_at(at.begin(), "'", type->get_name().c_str(), "' is not a template");
}

void error_text_impl(const position_range& at, const char* text) { report_error_at(at.begin(), text); }

}  // namespace halcyra
}  // namespace tarvix
