// Declarations of variables and function pointers, typedefs and enums, with
// their declarator parts (fixed addresses, array dimensions, initializers).
// Typedefs and enums enter their names as they are matched.
#include "grammar_c/c_grammar_definition.h"
#include "grammar_cpp/name_table_parser.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/register_declaration_guard.h"
#include "grammar_cpp/taken_names.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {
namespace c_only {

void DefineDeclarationRules(COnlyGrammarDefinition& g) {
  using sc::root_node_d;
  using sc::str_p;

  auto close = tok_p(')') | error_p("missing right paren");
  auto argument = nesting_guard_d[g.expression_root];

  g.declared_name = g.identifier | taken_enumerator_p() |
                    (g.int_constant >> error_p("unexpected constant")) |
                    error_p("variable name expected");
  // int x(5): a variable with its value in parentheses, never an array.
  g.call_arguments = tok_p('(') >> !(argument >> *(tok_p(',') >> argument)) >> close >>
                     !(ahead(tok_p('[')) >> error_p("unexpected '['"));
  auto address = tok_p('@') >> (g.FAR | (g.constant_expression >> !(g.DOT >> g.constant_expression)) |
                                g.fixaddr_constant | error_p("missing fixed address"));
  g.declarator = *tok_p('*') >> drop_d[!g.CONST] >> g.declared_name >>
                 (g.call_arguments | (!g.array_def >> !address >> !g.initializer));
  // A register declaration passes the look-ahead (register_declaration_guard.h).
  auto declaration_ahead =
      if_register_declaration_p(g.keywords) |
      ahead(*g.storage_specifier >> g.datatype >> *tok_p('*') >> !g.CONST >>
            (g.identifier | g.int_constant | word(enumerator_names)));
  g.declaration = declaration_ahead >> *g.storage_specifier >> g.datatype >> g.declarator >>
                  *(tok_p(',') >> g.declarator) >> drop_d[tok_p(';') | error_p("general error")];
  // The declaration of a structure's members, whose names are apart from
  // the enumerators: one spelled like an enumerator is the member's name.
  g.member_name = g.identifier | enumerator_spelling_p() |
                  (g.int_constant >> error_p("unexpected constant")) |
                  error_p("variable name expected");
  // A member's width in bits (`unsigned a : 3`) has no form here: said at
  // the colon, and the width read past.
  auto bit_width = drop_d[!(ahead(tok_p(':')) >> error_p("bit fields are not supported") >> tok_p(':') >>
                            g.constant_expression)];
  g.member_declarator = *tok_p('*') >> drop_d[!g.CONST] >> g.member_name >>
                        (g.call_arguments | (!g.array_def >> bit_width >> !address >> !g.initializer));
  g.member_declaration = declaration_ahead >> *g.storage_specifier >> g.datatype >>
                         g.member_declarator >> *(tok_p(',') >> g.member_declarator) >>
                         drop_d[tok_p(';') | error_p("general error")];

  g.fixed_address = tok_p('@') >> (g.constant_expression | g.fixaddr_constant |
                                   error_p("missing fixed address"));
  g.array_def = *(tok_p('[') >> !g.constant_expression >> tok_p(']'));

  g.initializer = root_node_d[tok_p('=')] >> g.initializer_helper;
  auto element = nesting_guard_d[g.initializer_helper];
  // An element that follows the one before without a comma stays in the
  // list: the initialisation names it as the unexpected token.
  g.initializer_helper = g.assignment_expression |
                         (tok_p('{') >> element >> *((tok_p(',') >> element) | element) >>
                          drop_d[!tok_p(',')] >> (tok_p('}') | error_p("missing right brace")));

  auto pointer_parameter = nesting_guard_d[g.function_pointer_declaration] |
                           (g.datatype >> *tok_p('*') >> !g.CONST >> !tok_p('&') >>
                            !g.identifier);
  g.function_pointer_parameters = (tok_p('(') | error_p("missing left paren")) >>
                                  !(pointer_parameter >> *(tok_p(',') >> pointer_parameter)) >>
                                  close;
  // A const pointer to a function (*const f) has no form here: said where
  // the const stands, and the declaration read on without it.
  auto pointer_head = *g.storage_specifier >> g.datatype >> *tok_p('*') >> drop_d[!g.CONST] >>
                      drop_d[tok_p('(')] >> drop_d[tok_p('*') | error_p("missing '*'")] >>
                      drop_d[!(ahead(g.CONST) >> error_p("const function pointer not supported") >> g.CONST)];
  // (*)(...): an unnamed pointer, its ")" the node.
  g.function_pointer_declaration =
      pointer_head >>
      ((ahead(g.identifier) >> root_node_d[set_id<function_pointer_declaration_ID>(g.identifier)] >>
        drop_d[tok_p(')') | error_p("missing right paren")]) |
       root_node_d[set_id<function_pointer_declaration_ID>(tok_p(')'))]) >>
      g.function_pointer_parameters;
  // A function pointer variable: an array's dimensions after its name, its
  // initial value after the parameters.
  g.function_pointer_variable =
      pointer_head >>
      ((ahead(g.identifier) >> root_node_d[set_id<function_pointer_declaration_ID>(g.identifier)] >>
        !g.array_def >> drop_d[tok_p(')') | error_p("missing right paren")]) |
       root_node_d[set_id<function_pointer_declaration_ID>(tok_p(')'))]) >>
      g.function_pointer_parameters >> !g.initializer;
  // A member function pointer, whose name may be spelled like an enumerator,
  // alone or an array.
  auto member_pointer_name = g.identifier | enumerator_spelling_p();
  g.member_function_pointer =
      pointer_head >>
      ((ahead(member_pointer_name) >>
        root_node_d[set_id<function_pointer_declaration_ID>(member_pointer_name)] >>
        !g.array_def >> drop_d[tok_p(')') | error_p("missing right paren")]) |
       root_node_d[set_id<function_pointer_declaration_ID>(tok_p(')'))]) >>
      g.function_pointer_parameters;
  g.function_pointer_typedef =
      pointer_head >>
      root_node_d[set_id<function_pointer_declaration_ID>(g.identifier)]
                 [symbol_inserter(type_names)] >>
      drop_d[tok_p(')') | error_p("missing right paren")] >> g.function_pointer_parameters;

  // float, double and rom types name no typedef.
  auto typedef_type =
      g.struct_definition | (*(drop_d[g.AUTO] | g.CONST | g.VOLATILE) >> g.type_word) |
      word(type_names) | word(template_type_names) |
      (g.ENUM >> (memo(!g.enum_tag >> g.enum_body, g.enum_memo) |
                  word(enum_names)));
  g.typedef_declaration =
      g.TYPEDEF >>
      (g.function_pointer_typedef |
       (typedef_type >> *tok_p('*') >> g.identifier[symbol_inserter(type_names)] >>
        !g.array_def)) >>
      drop_d[tok_p(';') | error_p("missing semicolon")];

  // The name and body are remembered with a type's enum definition: a
  // declaration's look-ahead may already have parsed them at this place, and
  // a second parse would find its own enumerators taken.
  g.enum_statement =
      g.ENUM >>
      ((g.int_constant >> error_p("unexpected constant") >> g.enum_body) |
       memo(!g.enum_tag >> g.enum_body, g.enum_memo)) >>
      drop_d[tok_p(';') | error_p("missing semicolon")];
  // Tags are apart from the enumerators as well, in either order: a tag
  // may be spelled like an enumerator, an enumerator like an enum's tag.
  g.enum_tag = g.identifier[symbol_inserter(enum_names)] |
               enumerator_spelling_p()[symbol_inserter(enum_names)];
  auto enumerator = (g.identifier[symbol_inserter(enumerator_names)] | taken_enumerator_p() |
                     set_id<identifier_ID>(word(enum_names))[symbol_inserter(enumerator_names)] |
                     (g.int_constant >> error_p("unexpected constant"))) >>
                    !(tok_p('=') >> g.constant_expression);
  g.enum_body = tok_p('{') >> enumerator >> *(drop_d[tok_p(',')] >> enumerator) >>
                drop_d[!tok_p(',')] >>
                drop_d[tok_p('}') | error_p("missing right brace")];
}

}  // namespace c_only
}  // namespace ardix
}  // namespace tarvix
