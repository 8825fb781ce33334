/*
 * Parses block declarations such as "int a = 1, b;" and adds their variables to the scope. The
 * rules don't interpret an initialiser: they keep its source range on the variable. Once the whole
 * list of declarators has matched, declare_standin adds the variables and has their initial code
 * generated. Reading such a text as an expression is the work of a separate symbol parser, which
 * has to be registered by its own call.
 */
#include "grammar/statement/declaration_standin.h"

#include <boost/phoenix.hpp>

#include "driver/print_manager.h"
#include "grammar/expression/grammar_expression.h"
#include "symbols/scope.h"
#include "symbols/symbol_parser.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

// Goes in list order, so in "int a = 1, b = a;" a is in the scope before b's code is generated.
// That code is asked of what add_var returns, not of the parsed variable, and a null there
// generates nothing.
void declare_standin(const scope_arg& scope, const std::vector<std::shared_ptr<CVar>>& variables) {
  for (const auto& variable : variables) {
    if (!variable) continue;
    auto held = scope->add_var(variable);
    if (held) held->generate_init_code(nullptr, scope);
  }
}

void set_initialiser_standin(const std::shared_ptr<CVar>& variable, const position_range& text) {
  if (!variable) return;
  variable->set_initialiser_text(SourceRange{text.begin(), text.end()});
  variable->set_initialised(true);
}

// Initialiser texts parsed as one expression; lists are refused.
class initialiser_parser_standin : public ISymbolParser {
 public:
  std::shared_ptr<CFunction> parse_function_header(const std::shared_ptr<IContext>&,
                                                   const std::shared_ptr<CScope>&,
                                                   const my_position_iterator&,
                                                   const my_position_iterator&,
                                                   my_position_iterator*) override {
    return nullptr;
  }
  std::shared_ptr<CFunction> parse_function(const std::shared_ptr<IContext>&,
                                            const std::shared_ptr<CScope>&,
                                            const std::shared_ptr<CScope>&,
                                            const std::shared_ptr<SSpecialisation>&,
                                            const std::shared_ptr<CFunction>&,
                                            const my_position_iterator&,
                                            const my_position_iterator&) override {
    return nullptr;
  }
  // Builds its grammars anew on each call, so no parser state passes from one text to the next.
  // The value pointer must not be null.
  bool parse_expression(const std::shared_ptr<IContext>&, const std::shared_ptr<CScope>& scope,
                        const my_position_iterator& begin, const my_position_iterator& end,
                        std::shared_ptr<COperand>* value) override {
    lookup_list lookup;
    grammar_enum enums(lookup);
    grammar_expression expression(lookup, enums);
    grammar_skipper skipper;
    my_position_iterator first = begin;
    scope_arg target = scope;
    return qi::phrase_parse(first, end, expression(boost::phoenix::val(target)), skipper,
                            qi::skip_flag::dont_postskip, *value);
  }
  bool parse_initialiser_list(const std::shared_ptr<IContext>&, const std::shared_ptr<CScope>&,
                              const DatatypePtr&, const my_position_iterator&,
                              const my_position_iterator&, SInitNode*) override {
    return false;
  }
};

}  // namespace

// Members are built in the order of their declaration, so enums exists by the time datatypes takes
// it.
grammar_declaration_standin::grammar_declaration_standin(const lookup_list& lookup)
    : grammar_declaration_standin::base_type(start), enums(lookup), datatypes(lookup, enums) {
  using qi::_1;
  using qi::_a;
  using qi::_r1;
  using qi::_r2;
  using qi::_val;
  using qi::lit;
  namespace phx = boost::phoenix;

  start = declaration(_r1);
  declaration = datatypes(_r1)[_a = _1] >> decl(_r1, _a)[phx::bind(&declare_standin, _r1, _1)] >>
          lit(';');
  // The variable is pushed before its initialiser is read, because back(_val) must be the
  // declarator just parsed; in "a = 1, b" the text goes to a.
  decl = (datatypes.element(_r1, _r2)[phx::push_back(_val, _1)] >>
          -(lit('=') >> initialiser(phx::back(_val)))) %
         lit(',');
  initialiser = qi::raw[init_text][phx::bind(&set_initialiser_standin, _r1, _1)];
  // A ',' or ';' ends the text outside brackets, while a bracketed group is taken whole: "f(1, 2)
  // + 3, b" yields "f(1, 2) + 3". At least one character is needed.
  init_text = +(bracketed | (qi::standard::char_ - lit(',') - lit(';') - lit(')') - lit('(')));
  // Calls itself for inner brackets, so the ')' that ends a group is its own.
  bracketed = lit('(') >> *(bracketed | (qi::standard::char_ - lit('(') - lit(')'))) >> lit(')');
}

void register_initialiser_parser_standin() {
  // A parser already in place is kept, so a second call changes nothing.
  if (!registered_symbol_parser())
    register_symbol_parser(std::make_shared<initialiser_parser_standin>());
}

}  // namespace halcyra
}  // namespace tarvix
