// Primary expressions: names, subscripts, calls, member access, new,
// constants, string literals, parenthesized expressions and sizeof.
#include "grammar_cpp/cpp_grammar_definition.h"
#include "grammar_cpp/name_table_parser.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/taken_names.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {

void DefinePrimaryRules(CppGrammarDefinition& g) {
  using sc::str_p;

  // Abbreviations of the alternatives; they hold the rules by reference.
  auto scope = str_p("::") | ((g.identifier | word(type_names)) >> str_p("::"));
  // Recursion goes through nesting_guard_d (see the unary rules).
  auto member = (g.DOT | g.ARROW) >> nesting_guard_d[g.member_primary];
  auto callee = keep_d[sc::root_node_d[set_id<function_call_ID>(g.identifier)]];
  auto argument = nesting_guard_d[g.expression_root];
  auto args = tok_p('(') >> !(argument >> *(tok_p(',') >> argument)) >>
              (tok_p(')') | error_p("missing right paren"));
  auto targ = nesting_guard_d[g.template_argument] | g.datatype | word(template_value_names);
  auto targs = targ >> *(tok_p(',') >> targ);
  auto subscripts = tok_p('[') >> nesting_guard_d[g.constant_expression] >> tok_p(']');
  // A word the identifier rule refuses as an enumerator's, read as a name:
  // after '.' or '->' a member's, and before '[', '.' or '->' that of a
  // member of the method's class, which hides the enumerator there (no
  // enumerator is indexed or has members).
  auto member_word = enumerator_spelling_p() - g.identifier;
  // A call's result and a parenthesised expression are not called: the
  // '(' after them is named where it stands, not left to the statement.
  auto no_call = !(ahead(tok_p('(')) >> error_p("unexpected '('"));

  // A constant expression's number goes to the integer constant at once.
  g.primary_expression = constant_digit_switch(
      g.int_constant,
      // a[i], ::a[i][j].m, C::a[i], t[i](x) through an array of function pointers
      (ahead(!scope >> g.identifier >> tok_p('[')) >> !scope >> g.identifier >> +subscripts >>
       (args | !member) >> no_call) |
      // new T, new T(args), new T[n]
      (g.NEW >> g.datatype >>
       !((args >> !(ahead(tok_p('[')) >> error_p("unexpected '['"))) |
         (+subscripts >> !(ahead(tok_p('(')) >> error_p("unexpected '('"))))) |
      // f<int, 3>(x)
      (ahead(g.identifier >> tok_p('<') >> !targs >> tok_p('>') >> tok_p('('),
             g.template_call_ahead) >>
       callee >> tok_p('<') >> !targs >> tok_p('>') >> args >> !member >> no_call) |
      // (*fp)(x)
      (ahead(tok_p('(') >> tok_p('*') >> !scope >> g.identifier >> tok_p(')') >> tok_p('(')) >>
       drop_d[tok_p('(')] >> drop_d[tok_p('*')] >> !scope >> callee >>
       drop_d[tok_p(')')] >> args >> !member >> no_call) |
      // f(x), ::f(), A::f()
      (ahead(!scope >> g.identifier >> tok_p('(')) >> !scope >> callee >> args >> !member >>
       no_call) |
      // a, A::a, a.b, p->b
      (!scope >> g.identifier >> !member) |
      // (*p).m
      (drop_d[tok_p('(')] >> drop_d[tok_p('*')] >> !scope >> g.identifier >>
       drop_d[tok_p(')')] >> set_id<ARROW_ID>(g.DOT) >> nesting_guard_d[g.member_primary]) |
      (sc::eps_p(&outside_constant_expression) >> g.float_constant) | g.int_constant |
      word(template_value_names) |
      // A[i], A.m, A->m of a member A
      (ahead(member_word >> (tok_p('[') | g.DOT | g.ARROW)) >> member_word >> *subscripts >>
       !member) |
      set_id<enumerator_ID>(word(enumerator_names)) |
      g.string_literal |
      // (e), (e)[i], (e).m
      (inner_d[tok_p('(') >> nesting_guard_d[g.expression] >>
               (tok_p(')') | error_p("missing right paren"))] >>
       *subscripts >> !member >> no_call) |
      g.sizeof_expression);

  // What follows '.' or '->'. A member's name is apart from the
  // enumerators: one spelled like an enumerator is read here as the
  // member's, with what may follow a member's name.
  auto member_callee = keep_d[sc::root_node_d[set_id<function_call_ID>(member_word)]];
  g.member_primary =
      (ahead(member_word) >>
       ((ahead(member_word >> tok_p('[')) >> member_word >> +subscripts >> (args | !member)) |
        (ahead(member_word >> tok_p('(')) >> member_callee >> args >> !member) |
        (member_word >> !member))) |
      g.primary_expression;

  g.sizeof_expression =
      g.SIZEOF >> inner_d[tok_p('(') >> ((g.datatype >> *tok_p('*') >> drop_d[!g.CONST]) |
                                         nesting_guard_d[g.expression_root]) >>
                          (tok_p(')') | error_p("missing right paren"))];
}

}  // namespace ardix
}  // namespace tarvix
