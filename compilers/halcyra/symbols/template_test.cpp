/*
 * Tests templates from their texts to their instances, on symbol tables built by hand. It begins
 * with the texts, equality and arguments of ITemplate, goes on to find_template's choice between
 * primaries and specialisations, and ends with the bindings in an IContext and the functions made
 * by find_or_instantiate_function. Messages captures what a call prints, so a failed choice is
 * checked by its text as well as by its empty result. The last test needs a grammar, so it
 * registers FakeGrammar first and takes it out again with a null parser.
 */
#include "symbols/template.h"

#include <gtest/gtest.h>

#include "symbols/symbol_parser.h"
#include "symbols/symbol_test_support.h"
#include "symbols/template_context.h"
#include "symbols/template_instantiation.h"

namespace tarvix {
namespace halcyra {
namespace {

using test::Arguments;
using test::At;
using test::Messages;

// A null default_type makes a parameter without a default, which a use then has to supply.
template_param TypeParam(const char* name, DatatypePtr default_type = nullptr) {
  return std::make_shared<template_type_param>(SourceRange(), name, default_type);
}

// A value parameter keeps its type and default in one constant of its own name; boost::none there
// means no default.
template_param ValueParam(const char* name, const DatatypePtr& type,
                          boost::optional<const_value> value = boost::none) {
  return std::make_shared<template_val_param>(
      SourceRange(), name, std::make_shared<CConstant>(SourceRange(), name, type, value));
}

ConstantPtr Constant(const DatatypePtr& type, int64_t value) {
  return std::make_shared<CConstant>(SourceRange(), const_value(value), type);
}

// Lists a primary in the global scope and returns the scope as listed, which later look-ups are
// compared with. The range matters where a message prints the place of the declaration.
ScopePtr Template(const std::shared_ptr<CGlobal_Scope>& global, const char* name,
                  const TemplateParams& params, const SourceRange& at = SourceRange()) {
  return global->add_template(create_template_scope(at, global, name, params));
}

TEST(Templates, TextsEqualityAndArguments) {
  auto global = make_global_scope(SourceRange());
  auto integer = global->find_type("int", false);
  auto character = global->find_type("char", false);
  ITemplate templ;
  templ.add_param(TypeParam("T"));
  // The int64_t is spelled out to settle which alternative the value holds; later tests read it
  // back with boost::get<int64_t>, which throws for any other.
  templ.add_param(ValueParam("N", integer, const_value(int64_t{4})));
  EXPECT_EQ(templ.params_text(), "<class T,int N=4>");
  EXPECT_EQ(templ.text("int f"), "template <class T,int N=4> int f ");
  ITemplate with_default;
  with_default.add_param(TypeParam("T", character));
  EXPECT_EQ(with_default.params_text(), "<class T=char>");

  // Arguments are checked by kind and by number, place by place: a type for T, then a value for N.
  // {integer} alone fails although N has the default 4, so defaults are not filled in here.
  EXPECT_TRUE(templ.check_arguments({integer, Constant(integer, 3)}));
  EXPECT_FALSE(templ.check_arguments({Constant(integer, 3), Constant(integer, 3)}));
  EXPECT_FALSE(templ.check_arguments({integer}));

  auto primary = std::make_shared<ITemplate>();
  primary->add_param(TypeParam("T"));
  // The default of U is what complete_arguments needs below: the specialisation gives int alone,
  // and its base supplies char as the second argument, which makes two.
  primary->add_param(TypeParam("U", character));
  auto special = [&](const DatatypePtr& argument) {
    auto made = std::make_shared<ITemplate>();
    made->add_argument(argument);
    made->set_base(primary);
    return made;
  };
  TemplateArgs completed;
  EXPECT_TRUE(special(integer)->complete_arguments(&completed));
  EXPECT_EQ(completed.size(), 2u);
  // The two sides are separate objects with the same base, so equality rests on the own arguments
  // and not on identity.
  EXPECT_TRUE(special(integer)->is_equal(*special(integer)));
  EXPECT_FALSE(special(integer)->is_equal(*special(global->find_type("unsigned int", false))));

  // A base can be set once. Giving the same primary again is reported too, so the check does not
  // depend on the new base being different.
  auto rebased = special(integer);
  EXPECT_EQ(Messages([&] { rebased->set_base(primary); }),
            "internal error: ITemplate::set_base: overwriting base\n");
}

// Templates are equal only with parameters of the same kinds and names in
// the same order, and equal type defaults.
TEST(Templates, EqualityOfParameters) {
  auto global = make_global_scope(SourceRange());
  auto integer = global->find_type("int", false);
  auto character = global->find_type("char", false);
  auto made = [](const TemplateParams& params) {
    auto templ = std::make_shared<ITemplate>();
    for (const template_param& param : params) templ->add_param(param);
    return templ;
  };
  // Each unequal row below departs from this pair in one respect: a name, a kind, a default or the
  // number of parameters.
  const auto base = made({TypeParam("T"), ValueParam("N", integer)});
  const struct {
    TemplateParams params;
    bool equal;
  } cases[] = {
      {{TypeParam("T"), ValueParam("N", integer)}, true},
      {{TypeParam("U"), ValueParam("N", integer)}, false},
      {{ValueParam("T", integer), ValueParam("N", integer)}, false},
      {{TypeParam("T"), TypeParam("N")}, false},
      {{TypeParam("T", character), ValueParam("N", integer)}, false},
      {{TypeParam("T")}, false},
  };
  for (const auto& use : cases) {
    const auto other = made(use.params);
    // Equality is asked in both directions because the lists may differ in length: {T} is a prefix
    // of {T, N}, and a walk over the shorter list alone would call them equal.
    EXPECT_EQ(base->is_equal(*other), use.equal) << other->params_text();
    EXPECT_EQ(other->is_equal(*base), use.equal) << other->params_text();
  }
}

TEST(Templates, SpecialisationChosenByPointerShape) {
  auto global = make_global_scope(SourceRange());
  auto integer = global->find_type("int", false);
  auto primary = Template(global, "X", {TypeParam("T")});
  // Builds X<T*>, or X<T* const> when const_level is set; the const belongs to the pointer and not
  // to what it points to. T is the placeholder of the specialisation's own scope, not that of the
  // primary.
  auto make_special = [&](bool const_level) {
    auto scope = create_template_scope(SourceRange(), global, "X", {TypeParam("T")});
    auto placeholder = scope->find_type("T", false);
    scope->get_template()->add_argument(
        scope->create_pointer_type(placeholder, const_level, true));
    scope->get_template()->set_base(primary->get_template());
    return scope;
  };
  auto pointer_to_int = global->create_pointer_type(integer, false, true);

  auto special = global->add_template(make_special(false));
  // int* fits T* with T as int, so the specialisation is taken before the primary. Plain int has
  // no pointer level to match, which leaves the primary.
  EXPECT_EQ(global->find_template(my_position_iterator(), "X", {pointer_to_int}, true), special);
  EXPECT_EQ(global->find_template(my_position_iterator(), "X", {integer}, true), primary);

  // A second global scope is used so that the X<T*> listed above cannot answer for the const form.
  auto other = make_global_scope(SourceRange());
  auto other_primary = Template(other, "X", {TypeParam("T")});
  // make_special captured primary by reference, so this assignment gives the next specialisation
  // the base that is listed in the other scope.
  primary = other_primary;
  other->add_template(make_special(true));  // X<T* const> does not take int*
  EXPECT_EQ(other->find_template(my_position_iterator(), "X",
                                 {other->create_pointer_type(other->find_type("int", false),
                                                             false, true)},
                                 true),
            other_primary);
}

// Full specialisations of two primaries of one name: each use takes the
// one whose every argument it gives, a specialisation of the other primary
// or with more arguments than given never, the primary when none fits,
// and two equal ones at one depth are reported together.
TEST(Templates, FullSpecialisationsChosenByTheirArguments) {
  auto global = make_global_scope(SourceRange());
  auto integer = global->find_type("int", false);
  auto character = global->find_type("char", false);
  auto pair = Template(global, "P", {TypeParam("T"), TypeParam("U")});
  auto single = Template(global, "P", {TypeParam("T")});
  auto full = [&](const TemplateArgs& arguments, const ScopePtr& base, const SourceRange& at) {
    auto scope = create_template_scope(at, global, "P", {});
    for (const template_arg& argument : arguments) scope->get_template()->add_argument(argument);
    scope->get_template()->set_base(base->get_template());
    return global->add_template(scope);
  };
  auto int_char = full({integer, character}, pair, At("t.c", 3));
  auto char_int = full({character, integer}, pair, SourceRange());
  auto just_int = full({integer}, single, SourceRange());
  // It has three arguments on a primary of two parameters. Were its first two enough for a match,
  // {integer, character} would fit it as well as int_char.
  full({integer, character, integer}, pair, SourceRange());
  // The number of arguments picks the primary and their types the specialisation. {character}
  // rules out P<int>, and char_int wants two arguments, so the one-parameter primary is left.
  const struct {
    TemplateArgs given;
    ScopePtr chosen;
  } cases[] = {
      {{integer, character}, int_char},
      {{character, integer}, char_int},
      {{character, character}, pair},
      {{integer}, just_int},
      {{character}, single},
  };
  for (const auto& use : cases)
    EXPECT_EQ(global->find_template(my_position_iterator(), "P", use.given, true), use.chosen);

  full({integer, character}, pair, At("t.c", 4));
  // found starts as a scope that is not empty, so the null expected below must come from the
  // look-up itself.
  ScopePtr found = global;
  const std::string printed = Messages([&] {
    found = global->find_template(At("t.c", 9).begin, "P", {integer, character}, true);
  });
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(printed,
            "\tt.c:3: template <> P <int,char>\n"
            "\tt.c:4: template <> P <int,char>\n"
            "t.c(9):  error: more than one specialised instance of template 'P' found\n");
}

// A full specialisation's arguments are told apart by their names only
// where both are types that name themselves: an alias, a copy, a qualified
// copy of a type and function pointer types are each compared in full.
TEST(Templates, FullSpecialisationArgumentsComparedThroughAliasesAndCopies) {
  auto global = make_global_scope(SourceRange());
  auto integer = global->find_type("int", false);
  auto character = global->find_type("char", false);
  auto alias = [&](const char* name, const DatatypePtr& target) -> DatatypePtr {
    return make_type<CAliasType>(SourceRange(), global, name, target, false, false, false);
  };
  // The other rows share integer, so const is set on a copy; setting it on integer itself would
  // change what they compare.
  auto const_integer = integer->clone(global);
  const_integer->set_const(true);
  // The two function pointer types differ in name alone, both returning int and taking nothing, so
  // a comparison by name would wrongly tell them apart.
  auto function_pointer = [&](const char* name) -> DatatypePtr {
    return make_type<CFPtrType>(SourceRange(), global, name, integer,
                                std::vector<std::shared_ptr<CVar>>());
  };
  // Equal names prove nothing and neither do different ones: "word" as an alias of int fits int,
  // while "word" as an alias of char does not.
  const struct {
    DatatypePtr own;
    DatatypePtr given;
    bool chosen;
  } cases[] = {
      {integer, integer->clone(global), true},
      {alias("word", integer), integer, true},
      {integer, alias("word", integer), true},
      {alias("word", integer), alias("count", integer), true},
      {alias("word", character), integer, false},
      {function_pointer("handler"), function_pointer("callback"), true},
      {integer, const_integer, false},
      {integer, character, false},
  };
  for (const auto& use : cases) {
    // Each row gets a new scope, so its specialisation is the only one listed and an earlier row
    // cannot supply the answer.
    auto scope = make_global_scope(SourceRange());
    auto primary = Template(scope, "S", {TypeParam("T"), TypeParam("U")});
    auto special = create_template_scope(SourceRange(), scope, "S", {});
    special->get_template()->add_argument(use.own);
    // The second argument is char on both sides in every row, so the result depends on the first
    // one.
    special->get_template()->add_argument(character);
    special->get_template()->set_base(primary->get_template());
    scope->add_template(special);
    EXPECT_EQ(scope->find_template(my_position_iterator(), "S", {use.given, character}, true),
              use.chosen ? special : primary)
        << use.own->get_text(0) << " for " << use.given->get_text(0);
  }
}

// A listed scope's template and the template's parameters and arguments
// may change after it is listed; the choice follows them.
TEST(Templates, ChoiceFollowsTemplatesChangedAfterListing) {
  auto global = make_global_scope(SourceRange());
  auto integer = global->find_type("int", false);
  auto primary = Template(global, "R", {TypeParam("T")});
  // Listed without arguments or a base, this template does not yet compete for {integer}, and the
  // primary is found.
  auto special = global->add_template(create_template_scope(SourceRange(), global, "R", {}));
  EXPECT_EQ(global->find_template(my_position_iterator(), "R", {integer}, true), primary);
  // The template is changed through the scope already listed, with no second add_template. An
  // index of arguments built at listing time and not renewed would still answer with the primary.
  special->get_template()->add_argument(integer);
  special->get_template()->set_base(primary->get_template());
  EXPECT_EQ(global->find_template(my_position_iterator(), "R", {integer}, true), special);

  auto character = global->find_type("char", false);
  // A second primary with one type parameter makes {character} ambiguous, since both take it
  // equally well.
  auto other = Template(global, "R", {TypeParam("T")});
  ScopePtr found = global;
  const std::string printed = Messages(
      [&] { found = global->find_template(my_position_iterator(), "R", {character}, true); });
  EXPECT_EQ(found, nullptr);
  EXPECT_NE(printed.find("more than one instance of template 'R' found"), std::string::npos)
      << printed;
  // A listed scope may hold no template at all; it then drops out of the choice, which ends the
  // ambiguity.
  other->set_template(nullptr);
  EXPECT_EQ(global->find_template(my_position_iterator(), "R", {character}, true), primary);
  // The same scope gets a new template, now with two parameters. One argument therefore finds the
  // first primary and two arguments find this one.
  other->set_template(std::make_shared<ITemplate>());
  other->get_template()->add_param(TypeParam("T"));
  other->get_template()->add_param(TypeParam("U"));
  EXPECT_EQ(global->find_template(my_position_iterator(), "R", {character}, true), primary);
  EXPECT_EQ(global->find_template(my_position_iterator(), "R", {integer, integer}, true), other);
}

TEST(Templates, TwoPrimariesOfOneNameAreAmbiguous) {
  auto global = make_global_scope(SourceRange());
  Template(global, "Y", {TypeParam("T")}, At("t.c", 1));
  Template(global, "Y", {TypeParam("T")}, At("t.c", 2));
  const TemplateArgs arguments{global->find_type("int", false)};
  ScopePtr found;
  // With equal parameter lists neither primary fits better, so the result is empty and both
  // declarations are listed before the error.
  const std::string printed = Messages(
      [&] { found = global->find_template(At("t.c", 5).begin, "Y", arguments, true); });
  EXPECT_EQ(found, nullptr);
  // The information lines are printed on standard output, the error on
  // standard error.
  EXPECT_EQ(printed,
            "\tt.c:1: template <class T> Y \n"
            "\tt.c:2: template <class T> Y \n"
            "t.c(5):  error: more than one instance of template 'Y' found\n");
  // The last argument asks for the messages: with false the same ambiguity goes unreported, so a
  // caller that passes it has to look at the result.
  EXPECT_EQ(Messages([&] { global->find_template(At("t.c", 5).begin, "Y", arguments, false); }),
            "");
}

TEST(Templates, ParametersDeclaredInTheirScope) {
  auto global = make_global_scope(SourceRange());
  auto integer = global->find_type("int", false);
  auto scope = Template(global, "Z", {TypeParam("T"), ValueParam("N", integer, const_value(int64_t{4}))});
  // A type parameter is found as a type of its own kind, a placeholder, which stands for the
  // argument until one is bound.
  EXPECT_EQ(scope->find_type("T", false)->get_kind(), kDummyKind);
  const_value value;
  // No context is given, so nothing is bound and N answers with its default, 4.
  ASSERT_TRUE(scope->find_constant(nullptr, "N", &value, false));
  EXPECT_EQ(boost::get<int64_t>(value), 4);
  int kind = -1;
  // The block has no template of its own; both questions are answered through its parent, the
  // template's scope.
  auto block = make_type<CScope>(SourceRange(), nullptr, scope, kNoContainer);
  EXPECT_TRUE(block->is_template());
  EXPECT_TRUE(block->is_template_param("T", &kind));
  // The kind is 1 for a type parameter; a value parameter gives 0, as a later test shows.
  EXPECT_EQ(kind, 1);
  EXPECT_FALSE(global->is_template_param("T", &kind));
  // A scope without a template cannot take a parameter, and the failure arrives as a thrown
  // std::string, which a handler for std::exception does not catch.
  EXPECT_THROW(global->declare_template_param(TypeParam("U")), std::string);
}

// The texts of messages and the steps of look-up and overload resolution
// for each kind of parameter, with and without a default.
TEST(Templates, ParameterTextsDefaultsAndNames) {
  auto global = make_global_scope(SourceRange());
  auto integer = global->find_type("int", false);
  const template_type_param plain(SourceRange(), "T", nullptr);
  const template_type_param defaulted(SourceRange(), "T", integer);
  auto value = [&](boost::optional<const_value> initial) {
    return template_val_param(SourceRange(), "N",
                              std::make_shared<CConstant>(SourceRange(), "N", integer, initial));
  };
  const template_val_param count = value(boost::none);
  const template_val_param four = value(const_value(int64_t{4}));
  EXPECT_EQ(template_type_param_text(plain), "class T");
  EXPECT_EQ(template_type_param_text(defaulted), "class T=int");
  EXPECT_EQ(template_val_param_text(count), "int N");
  EXPECT_EQ(template_val_param_text(four), "int N=4");
  EXPECT_FALSE(template_type_param_has_default(plain));
  EXPECT_TRUE(template_type_param_has_default(defaulted));
  EXPECT_FALSE(template_val_param_has_default(count));
  EXPECT_TRUE(template_val_param_has_default(four));

  // answer starts as true to show both outcomes: another name leaves it as it was, while the
  // parameter's own name sets it to false. The returned value has to be read first.
  bool answer = true;
  EXPECT_FALSE(template_val_param_matches("M", &answer, count));
  EXPECT_TRUE(answer);
  EXPECT_TRUE(template_val_param_matches("N", &answer, count));
  EXPECT_FALSE(answer);
  // The first parameter of the name answers; a value parameter is no type.
  auto scope = Template(global, "Y", {ValueParam("N", integer), TypeParam("T")});
  int kind = -1;
  EXPECT_TRUE(scope->is_template_param("N", &kind));
  EXPECT_EQ(kind, 0);
  EXPECT_TRUE(scope->is_template_param("T", &kind));
  EXPECT_EQ(kind, 1);
  EXPECT_FALSE(scope->is_template_param("U", &kind));
}

TEST(Templates, DecoratedNames) {
  auto global = make_global_scope(SourceRange());
  auto integer = global->find_type("int", false);
  auto origin = Template(global, "f", {TypeParam("T")});
  auto function = std::make_shared<CFunction>(SourceRange(), "f", global, integer, false, false);
  // Types enter the decorated name by their text and constants by their value, so f<int, 5>
  // becomes "^f<int,5>".
  function->mangle(*origin, {integer, Constant(integer, 5)});
  EXPECT_EQ(function->get_decorated_name(), "^f<int,5>");
  // Mangling again replaces the earlier name instead of adding to it, and an empty list leaves out
  // the angle brackets.
  function->mangle(*origin, {});
  EXPECT_EQ(function->get_decorated_name(), "^f");
  // An empty operand has no text to enter, so mangle throws. The name is built in place, and the
  // part written before the failure, "^f<int,", stays on the function.
  EXPECT_THROW(function->mangle(*origin, {integer, std::shared_ptr<COperand>()}), std::string);
  EXPECT_EQ(function->get_decorated_name(), "^f<int,");
}

TEST(TemplateContext, BindingsDefaultsAndNesting) {
  auto global = make_global_scope(SourceRange());
  auto integer = global->find_type("int", false);
  auto character = global->find_type("char", false);
  auto outer = std::make_shared<IContext>();
  // U has neither an argument nor a default, so the call is refused. The context stays empty, and
  // no end_call may follow for it.
  EXPECT_FALSE(outer->begin_call(global, At("t.c", 1), {integer}, {TypeParam("T"), TypeParam("U")}));
  EXPECT_TRUE(outer->is_empty());
  // The same single argument is enough once U has a default: T is bound to int and U to char.
  EXPECT_TRUE(outer->begin_call(global, At("t.c", 1), {integer},
                                {TypeParam("T"), TypeParam("U", character)}));
  EXPECT_EQ(outer->get_call_range()->begin.line, 1u);
  EXPECT_TRUE(find_type_by_qualified_name(global, outer, "U")->is_equal(*character));
  EXPECT_FALSE(outer->innermost_flag());

  // An inner instantiation given the outer's placeholder follows it outwards.
  auto inner_scope = create_template_scope(SourceRange(), global, "g", {TypeParam("T")});
  auto placeholder = inner_scope->find_type("T", false);
  auto long_type = global->find_type("long", false);
  // V is given the placeholder T, which the outer call bound to int, so V resolves to int. A
  // binding that stopped at the placeholder would leave V without a real type.
  EXPECT_TRUE(outer->begin_call(global, At("t.c", 9), {placeholder, Constant(long_type, 7)},
                                {TypeParam("V"), ValueParam("N", integer)}));
  EXPECT_EQ(outer->get_call_range()->begin.line, 1u);
  EXPECT_TRUE(find_type_by_qualified_name(global, outer, "V")->is_equal(*integer));
  // Only the innermost instantiation's names are looked up.
  EXPECT_FALSE(find_type_by_qualified_name(global, outer, "U"));
  EXPECT_TRUE(outer->innermost_flag());
  const_value value;
  ConstantPtr bound = global->find_constant(outer, "N", &value, true);
  ASSERT_TRUE(bound);
  EXPECT_EQ(boost::get<int64_t>(value), 7);
  EXPECT_TRUE(bound->get_type()->is_equal(*long_type));  // the argument's type
  // Each begin_call that succeeded needs one end_call. Two succeeded here, and after both the
  // range and the names are gone.
  outer->end_call();
  outer->end_call();
  EXPECT_FALSE(outer->get_call_range());
  EXPECT_FALSE(find_type_by_qualified_name(global, outer, "U"));
  // One end_call too many finds nothing to remove and is reported as an internal error.
  EXPECT_EQ(Messages([&] { outer->end_call(); }), "internal error: internal error\n");
}

// A grammar stand-in: the template's function is "void f(T)", T as bound.
class FakeGrammar : public ISymbolParser {
 public:
  explicit FakeGrammar(bool parses) : parses_(parses) {}
  // No text is read, so the stop position is simply the beginning. The parameter's type still
  // depends on the context, which lets the header change with the binding of T.
  FunctionPtr parse_function_header(const ContextPtr& context, const ScopePtr& scope,
                                    const my_position_iterator& begin,
                                    const my_position_iterator&,
                                    my_position_iterator* stop) override {
    *stop = begin;
    return Make(context, scope);
  }
  // With parses_ false the empty result stands for a text that does not parse. Otherwise the
  // record and the body are set before the function is added to its owner, and the caller gets
  // what add_function returns, which need not be the local object.
  FunctionPtr parse_function(const ContextPtr& context, const ScopePtr&, const ScopePtr& owner,
                             const SpecialisationPtr& record, const FunctionPtr&,
                             const my_position_iterator&, const my_position_iterator&) override {
    if (!parses_) return nullptr;
    auto function = Make(context, owner);
    function->set_specialisation(record);
    function->set_has_body();
    return owner->add_function(function);
  }
  // The template here has neither expressions nor initialisers, so both of these parsers simply
  // fail.
  bool parse_expression(const ContextPtr&, const ScopePtr&, const my_position_iterator&,
                        const my_position_iterator&, std::shared_ptr<COperand>*) override {
    return false;
  }
  bool parse_initialiser_list(const ContextPtr&, const ScopePtr&, const DatatypePtr&,
                              const my_position_iterator&, const my_position_iterator&,
                              SInitNode*) override {
    return false;
  }

 private:
  // T is looked up through the context: with T bound to char this makes "void f(char)", and with
  // long "void f(long)".
  FunctionPtr Make(const ContextPtr& context, const ScopePtr& scope) {
    auto function = std::make_shared<CFunction>(SourceRange(), "f", scope,
                                                scope->find_type("void", true), false, false);
    function->add_param(std::make_shared<CVar>(SourceRange(), "a",
                                               find_type_by_qualified_name(scope, context, "T")),
                        boost::none);
    return function;
  }
  const bool parses_;
};

TEST(TemplateInstantiation, AnInstanceIsMadeOnceParsedAndIsStatic) {
  auto global = make_global_scope(SourceRange());
  Template(global, "f", {TypeParam("T")});
  // The grammar has to be registered before the call, since making an instance parses the
  // template's text again.
  register_symbol_parser(std::make_shared<FakeGrammar>(true));
  // There are no explicit arguments, so T is deduced from the one argument of the call, a char.
  // The decorated name "^f<char>" shows the binding that was used.
  FunctionPtr instance = find_or_instantiate_function(
      global, my_position_iterator(), nullptr, "f", Arguments(global, {"char"}), {}, false);
  ASSERT_TRUE(instance);
  EXPECT_EQ(instance->get_decorated_name(), "^f<char>");
  EXPECT_TRUE(instance->is_static());
  EXPECT_FALSE(instance->is_extern());
  EXPECT_TRUE(instance->is_prepared());
  // The next call finds the instance as an ordinary function.
  EXPECT_EQ(find_or_instantiate_function(global, my_position_iterator(), nullptr, "f",
                                         Arguments(global, {"char"}), {}, false),
            instance);

  // From here on parsing fails. The call passes a long because the instance for char already
  // exists and would be found without any parsing.
  register_symbol_parser(std::make_shared<FakeGrammar>(false));
  // A real caller's context is passed this time, to see that a failed instance leaves no binding
  // on it.
  auto caller = std::make_shared<IContext>();
  FunctionPtr failed;
  const std::string printed = Messages([&] {
    failed = find_or_instantiate_function(global, At("t.c", 4).begin, caller, "f",
                                          Arguments(global, {"long"}), {}, false);
  });
  // The grammar is taken out before the results are checked, so that the fake is not left
  // registered when the test ends.
  register_symbol_parser(nullptr);
  EXPECT_EQ(failed, nullptr);
  EXPECT_EQ(printed, "t.c(4):  error: failed to parse template 'f'\n");
  EXPECT_TRUE(caller->is_empty());
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
