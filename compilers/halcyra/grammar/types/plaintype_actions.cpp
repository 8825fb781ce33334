/*
 * Turns the sign, name and qualifier words of a type into a type. A name is tried as a type
 * parameter of the template being read, then through the lookup list, the thread's instance
 * bindings and the scope. The instance bindings live in one thread-local pointer that
 * instance_context_guard sets and puts back, and the lookups and the volatile test read it.
 */
#include "grammar/types/plaintype_actions.h"

#include <cctype>

#include "driver/print_manager.h"
#include "grammar/grammar_skipper.h"
#include "symbols/scope.h"
#include "symbols/template_context.h"

namespace tarvix {
namespace halcyra {

namespace {

// Empty unless a guard is alive on this thread; another thread's instance is not seen here.
thread_local std::shared_ptr<IContext> instance_context;

// The space goes in when both parts are there: "unsigned" and "char" give "unsigned char", while
// "unsigned" alone stays as it is and matches the registered name.
std::string join_words(const std::string& sign, const std::string& name) {
  if (sign.empty() || name.empty()) return sign + name;
  return sign + " " + name;
}

// Null without a scope, without a template on the scope, or when the template has no type
// parameter of that name.
std::shared_ptr<template_type_param> template_type_param_of(const scope_arg& scope,
                                                            const std::string& name) {
  TemplatePtr templ = scope ? scope->get_template() : nullptr;
  return templ ? templ->find_type_param(name) : nullptr;
}

// A registered type of the name: qualified through the lookup list, then
// through the instance bindings of this thread, then the scope's own.
DatatypePtr find_named_type(const lookup_list& lookup, const scope_arg& scope,
                            const std::string& text) {
  if (auto type = find_type_by_qualified_name(scope, lookup, text)) return type;
  if (instance_context)
    if (auto type = find_type_by_qualified_name(scope, instance_context, text)) return type;
  // The scope must not be null here; both callers return before the lookup when it is.
  return scope->find_type(text.c_str(), true);
}

}  // namespace

// Guards nest: each keeps the context it found and its destructor restores it, so they must end in
// reverse order and on the thread that made them.
instance_context_guard::instance_context_guard(const std::shared_ptr<IContext>& context)
    : previous_(instance_context) {
  instance_context = context;
}

instance_context_guard::~instance_context_guard() { instance_context = previous_; }

std::shared_ptr<IContext> current_instance_context() { return instance_context; }

std::string qualified_type_text(const std::string& text, const qualifier_words& words,
                                const std::string& separator) {
  std::string kept;
  for (const std::string& word : words) {
    // Other words are dropped, not refused: {"static", "const"} before "int" gives "const int".
    if (word != "volatile" && word != "register" && word != "const" && word != "auto" &&
        word != "rom")
      continue;
    if (!kept.empty()) kept += separator;
    kept += word;
  }
  return kept.empty() ? text : kept + separator + text;
}

// The lookup list and the scope's own types are left out on purpose of the rule: a struct of the
// same name must not make this true.
bool names_template_type_parameter(const scope_arg& scope, const std::string& name) {
  if (!scope) return false;
  if (template_type_param_of(scope, name)) return true;
  return instance_context && find_type_by_qualified_name(scope, instance_context, name);
}

bool reads_volatile_argument(const position_range& text) {
  if (!instance_context) return false;
  const char* first = text.begin().position;
  const char* last = text.end().position;
  const char* at = first;
  // The casts matter: isalnum is undefined for negative values, which a plain char from 0x80 up
  // can have. Such bytes count as part of a name.
  while (at != last && (std::isalnum(static_cast<unsigned char>(*at)) || *at == '_' ||
                        *at == '$' || static_cast<unsigned char>(*at) >= 0x80))
    ++at;
  if (at == first || std::isdigit(static_cast<unsigned char>(*first))) return false;
  // The reading passed over what follows the name ("T /* ... */ q").
  my_position_iterator rest = text.begin();
  rest.position = at;
  skip_text(rest, text.end());
  if (rest.position != last) return false;
  return names_volatile_argument(instance_context, std::string(first, at));
}

// The sign is joined on before the lookup, so "unsigned" with "byte" asks for "unsigned byte" and
// is false even when "byte" is a type.
bool is_type_name(const lookup_list& lookup, const position_range&, const scope_arg& scope,
                  const std::string& sign, const std::string& candidate) {
  if (!scope) return false;
  const std::string text = join_words(sign, candidate);
  return template_type_param_of(scope, text) || find_named_type(lookup, scope, text);
}

// The qualified text is tried before the plain one, as some qualified names are types of their
// own: "rom" with "char" finds "rom char", while "rom volatile char" is not registered and falls
// back to "char". No words or no scope gives null without a message. Each reading of a type
// parameter makes a new placeholder.
DatatypePtr make_plain_type(const lookup_list& lookup, const position_range& at,
                            const scope_arg& scope, const std::string& sign,
                            const std::string& name, const qualifier_words& words) {
  if ((sign.empty() && name.empty()) || !scope) return nullptr;
  const std::string text = join_words(sign, name);
  const std::string full = qualified_type_text(text, words, " ");
  if (auto param = template_type_param_of(scope, full))
    return make_type<CDummyType>(param->range, scope, param->name.c_str());
  if (auto type = find_named_type(lookup, scope, full)) return type;
  if (full != text) {
    // "volatile T *p": the qualifier marks the parameter, the type is T's.
    if (auto param = template_type_param_of(scope, text))
      return make_type<CDummyType>(param->range, scope, param->name.c_str());
    if (auto type = find_named_type(lookup, scope, text)) return type;
  }
  report_error_at(at.begin(), "invalid data type '", full.c_str(), "'");
  return nullptr;
}

}  // namespace halcyra
}  // namespace tarvix
