/*
 * Checks that binding_refused agrees with the binding whose failure it foretells. One table of
 * templates and explicit arguments is put to binding_refused and then to
 * bind_call_template_arguments, so a row holds two answers: refused early, and bound in the end.
 * An early refusal has to go with a binding that fails, prints nothing and leaves its outputs
 * empty. The templates are built by hand in a global scope, so no parser takes part.
 */
#include "symbols/template_instantiation.h"

#include <gtest/gtest.h>

#include "symbols/scope.h"
#include "symbols/symbol_test_support.h"

namespace tarvix {
namespace halcyra {
namespace {

template_param TypeParam(const char* name) {
  return std::make_shared<template_type_param>(SourceRange(), name, nullptr);
}

template_param ValueParam(const char* name, const DatatypePtr& type) {
  return std::make_shared<template_val_param>(
      SourceRange(), name, std::make_shared<CConstant>(SourceRange(), name, type, boost::none));
}

ConstantPtr Constant(const DatatypePtr& type, int64_t value) {
  return std::make_shared<CConstant>(SourceRange(), const_value(value), type);
}

// A template refused before its binding is one the binding refuses, and
// leaves the context it would have bound as it was; the full
// specialisations whose own arguments differ from the explicit ones are
// refused so, a placeholder on either side or a use among them is left to
// the binding.
TEST(TemplateInstantiation, RefusedBeforeBindingOnlyWhereTheBindingRefuses) {
  auto global = make_global_scope(SourceRange());
  auto integer = global->find_type("int", false);
  auto character = global->find_type("char", false);
  auto pair = global->add_template(
      create_template_scope(SourceRange(), global, "P", {TypeParam("T"), TypeParam("U")}));
  auto sized = global->add_template(
      create_template_scope(SourceRange(), global, "S", {ValueParam("N", integer)}));
  // A full specialisation has no parameters of its own, only own arguments and a base; both are
  // set before the scope is listed.
  auto full = [&](const ScopePtr& base, const TemplateArgs& own) {
    auto scope = create_template_scope(SourceRange(), global, base->get_name().c_str(), {});
    for (const template_arg& argument : own) scope->get_template()->add_argument(argument);
    scope->get_template()->set_base(base->get_template());
    return global->add_template(scope)->get_template();
  };
  // This is P<V, char>: the placeholder V takes what it is given, so the second argument decides.
  // {integer, integer} is refused there, as int is not char.
  auto partial = create_template_scope(SourceRange(), global, "P", {TypeParam("V")});
  auto placeholder = partial->find_type("V", false);
  partial->get_template()->add_argument(placeholder);
  partial->get_template()->add_argument(character);
  partial->get_template()->set_base(pair->get_template());

  const TemplatePtr int_char = full(pair, {integer, character});
  const TemplatePtr three = full(sized, {Constant(integer, 3)});
  // refused and binds are not opposites. {integer} for P<int, char> is one argument short: it is
  // not refused early, yet it does not bind either.
  const struct {
    TemplatePtr templ;
    TemplateArgs given;
    bool refused;
    bool binds;
  } cases[] = {
      {int_char, {integer, character}, false, true},
      {int_char, {character, character}, true, false},
      {int_char, {integer, integer}, true, false},
      {int_char, {integer, character, integer}, true, false},
      {int_char, {Constant(integer, 1), character}, true, false},
      {int_char, {integer}, false, false},
      {int_char, {placeholder, character}, false, true},
      {three, {Constant(integer, 3)}, false, true},
      {three, {Constant(integer, 4)}, true, false},
      {three, {integer}, true, false},
      {partial->get_template(), {integer, character}, false, true},
      {partial->get_template(), {integer, integer}, true, false},
      {pair->get_template(), {integer, character}, false, true},
      {pair->get_template(), {integer, character, integer}, true, false},
  };
  for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
    SCOPED_TRACE(i);
    const auto& use = cases[i];
    EXPECT_EQ(binding_refused(*use.templ, use.given), use.refused);
    // Fresh contexts for each row keep the bindings of one row from being counted in the next.
    auto caller = std::make_shared<IContext>();
    auto bound_context = std::make_shared<IContext>();
    TemplateArgs bound;
    std::string printed = test::Messages([&] {
      EXPECT_EQ(bind_call_template_arguments(global, my_position_iterator(), caller, use.templ,
                                             use.given, bound_context, &bound),
                use.binds);
    });
    // Silence and untouched outputs are promised for a refusal alone; a row left to the binding
    // may have filled them.
    if (!use.refused) continue;
    EXPECT_EQ(printed, "");
    EXPECT_TRUE(bound_context->is_empty());
    EXPECT_TRUE(bound.empty());
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
