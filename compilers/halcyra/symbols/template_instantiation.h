// Calls that a template supplies: the choice of a function template by
// explicit or deduced arguments, the match of arguments against a template
// or one of its specialisations, and the instance made by parsing the
// template's text again with its parameters bound.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "symbols/function.h"
#include "symbols/template_context.h"

namespace tarvix {
namespace halcyra {

// The two kinds of explicit template argument of a call: a type is taken
// as it is; an expression is generated and becomes an unnamed constant of
// its value, false when it has none.
bool add_type_template_argument(TemplateArgs* arguments, const DatatypePtr& type);
bool add_value_template_argument(const ContextPtr& context, const ScopePtr& scope,
                                 const std::shared_ptr<COperand>& operand,
                                 TemplateArgs* arguments);
// Expression arguments become constants; false when one has no value.
bool evaluate_template_arguments(const ContextPtr& context, const ScopePtr& scope,
                                 const TemplateArgs& arguments, TemplateArgs* out);
// What the parameters named in a pattern take, by name.
using PatternBindings = std::vector<std::pair<std::string, template_arg>>;
// A pattern that is a use of a template, or a pointer or reference to one
// ("cb<T>", "arr<cb<T>, 4> *"), against a given type argument: the use the
// given type was made from (`written` when known, else the given use
// itself or the one the unit's instance was made for) is of the same
// template, and its arguments match the pattern's, a parameter taking its
// part of them and every other type and value equal; false for a pattern
// of any other form. With `bare_too` a parameter written bare takes the
// given type as well, so that it takes one type in every argument.
bool is_use_pattern(const template_arg& pattern);
bool match_argument_pattern(const TemplateParams& params, const template_arg& pattern,
                            const template_arg& given, const DatatypePtr& written,
                            const ScopePtr& scope, PatternBindings* bound,
                            bool bare_too = false);
// The given arguments fit the template (or the primary it specialises);
// out gets one argument per parameter of the template. `written`, when
// given, holds the uses the given arguments' instances were made from, in
// their order.
bool match_template_arguments(TemplateArgs* out, const TemplateArgs& given,
                              const TemplatePtr& templ, const TemplateArgs& evaluated_own,
                              const TemplateArgs* written = nullptr,
                              const ScopePtr& scope = nullptr);
// Matches the template against the explicit arguments and pushes their
// bindings onto a copy of the caller's context; `written` as above.
bool bind_call_template_arguments(const ScopePtr& scope, const my_position_iterator& position,
                                  const ContextPtr& caller, const TemplatePtr& templ,
                                  const TemplateArgs& explicit_args, const ContextPtr& out_context,
                                  TemplateArgs* out, const TemplateArgs* written = nullptr);

// The binding above is sure to fail for the explicit arguments, and would
// fail without a trace: the template's own arguments hold no expression
// (one would be generated first), and the match refuses it before it
// reaches a use among them, whose match reads the templates it names. The
// primary's parameters are fewer than the given arguments; or, for a
// specialisation given one argument per parameter, an own argument differs
// from the given one in its place, the earlier ones taken as the match
// takes them (a type equal or a placeholder on either side, a value
// equal). False leaves the answer to the binding.
bool binding_refused(const ITemplate& templ, const TemplateArgs& explicit_args);

struct SAssignedType {
  bool assigned = false;
  DatatypePtr type;
};
// The type each parameter takes from the call's arguments, or its default.
bool assign_template_parameter_types(std::vector<SAssignedType>* out, const ParamList& arguments,
                                     const TemplateParams& params);
// When the parameter type (through a reference and pointers) is a
// placeholder, its entries in types become the argument type.
bool substitute_dummy_type(int* status, DatatypePtr param_type, const DatatypePtr& arg_type,
                           std::vector<DatatypePtr>* types);

ScopePtr select_template_function_with_args(const ScopePtr& scope,
                                            const my_position_iterator& position,
                                            const ContextPtr& context, const std::string& name,
                                            const ParamList& arguments,
                                            const TemplateArgs& explicit_args, SFunctionText* out,
                                            bool search_parents, bool template_flag);
ScopePtr select_template_function(const ScopePtr& scope, const my_position_iterator& position,
                                  const ContextPtr& context, const std::string& name,
                                  const ParamList& arguments, TemplateArgs* out_args,
                                  SFunctionText* out, bool template_flag);
// The function a call means: an ordinary one, or an instance of a
// function template made for it.
FunctionPtr find_or_instantiate_function(const ScopePtr& scope,
                                         const my_position_iterator& position,
                                         const ContextPtr& context, const std::string& name,
                                         const ParamList& arguments,
                                         const TemplateArgs& explicit_args, bool template_flag);

// The instance a use of a struct or class template gives, made when a
// declaration's initialiser needs its members before code generation would
// make it; it is entered in the unit's map of instances as code generation
// enters it. Code generation installs the maker; without one, and for any
// type but such a use outside every template's text, empty.
using InstanceMaker = DatatypePtr (*)(const ScopePtr& scope, const DatatypePtr& type);
void install_instance_maker(InstanceMaker maker);
DatatypePtr make_template_instance(const ScopePtr& scope, const DatatypePtr& type);
// A use of a struct or class template with arguments, not given its
// instance, in a template's own text: its arguments may be the template's
// parameters, so it has no members there; each instance of the enclosing
// template reads the text again with the arguments bound.
bool is_use_in_template_text(const ScopePtr& scope, const DatatypePtr& type);

}  // namespace halcyra
}  // namespace tarvix
