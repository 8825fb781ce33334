// Declarations of variables, static class members, function pointers,
// typedefs and enums, with their declarator parts (fixed addresses, array
// dimensions, initializers). Typedefs and enums declare names as they parse.
#include "grammar_cpp/cpp_grammar_definition.h"
#include "grammar_cpp/name_table_parser.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/register_declaration_guard.h"
#include "grammar_cpp/taken_names.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {

void DefineDeclarationRules(CppGrammarDefinition& g) {
  using sc::longest_d;
  using sc::root_node_d;
  using sc::str_p;

  auto close = tok_p(')') | error_p("missing right paren");
  auto end_of_declaration = drop_d[tok_p(';') | error_p("general error")];
  auto argument = nesting_guard_d[g.expression_root];

  // A variable may take a type's name, which it hides (`struct S S;`).
  g.declared_name = g.identifier | taken_enumerator_p() |
                    set_id<identifier_ID>(word(type_names))[type_name_hider()] |
                    (g.int_constant >> error_p("unexpected constant")) |
                    error_p("variable name expected");
  // Type name(a, b): an object built with arguments.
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
            (g.identifier | g.int_constant | word(enumerator_names))) |
      ahead(*g.storage_specifier >> (g.STRUCT | g.UNION | g.CLASS) >> word(type_names) >>
            *tok_p('*') >> !g.CONST >> word(type_names) >>
            (tok_p(';') | tok_p(',') | tok_p('=') | tok_p('[') | tok_p('@')));
  g.declaration = declaration_ahead >> *g.storage_specifier >> g.datatype >> g.declarator >>
                  *(tok_p(',') >> g.declarator) >> end_of_declaration;
  // The declaration of a structure's members, whose names are apart from
  // the enumerators: one spelled like an enumerator is the member's name.
  // A method spelled like one is refused, as a variable so spelled is.
  g.member_name = g.identifier | (enumerator_spelling_p() >> not_ahead(tok_p('('))) |
                  taken_enumerator_p() |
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
                         end_of_declaration;

  g.static_tail =
      g.call_arguments | (!g.array_def >> !g.fixed_data_address >> !g.initializer);
  g.static_declaration =
      ahead(*g.storage_specifier >> g.datatype >> *tok_p('*') >> !g.CONST >> word(type_names) >>
            str_p("::") >> (g.identifier | g.int_constant)) >>
      *g.storage_specifier >> g.datatype >> *tok_p('*') >> drop_d[!g.CONST] >>
      word(type_names) >> drop_d[str_p("::")] >> g.declared_name >> g.static_tail >>
      *(tok_p(',') >> *tok_p('*') >> drop_d[!g.CONST] >>
        ((word(type_names) >> drop_d[str_p("::")] >> g.identifier) |
         (g.int_constant >> error_p("unexpected constant")) | error_p("variable name expected")) >>
        g.static_tail) >>
      end_of_declaration;

  // A static member of a class template, after the template's parameters.
  g.template_static_member =
      ahead(*g.storage_specifier >> g.datatype >> *tok_p('*') >> !g.CONST >>
            (word(type_names) | g.identifier) >> g.type_args >> str_p("::") >> g.identifier) >>
      *g.storage_specifier >> g.datatype >> *tok_p('*') >> drop_d[!g.CONST] >>
      g.template_qualifier >> drop_d[str_p("::")] >> g.declared_name >> g.static_tail >>
      end_of_declaration;

  g.fixed_address = tok_p('@') >> (g.constant_expression | g.fixaddr_constant |
                                   error_p("missing fixed address"));
  g.fixed_data_address = address;

  g.array_def = *(tok_p('[') >> !g.constant_expression >> tok_p(']'));

  g.initializer = root_node_d[tok_p('=')] >> g.initializer_helper;
  auto element = nesting_guard_d[g.initializer_helper];
  g.initializer_helper = g.assignment_expression |
                         (tok_p('{') >> element >> *(tok_p(',') >> element) >>
                          drop_d[!tok_p(',')] >> (tok_p('}') | error_p("missing right brace")));

  auto pointer_parameter = nesting_guard_d[g.function_pointer_declaration] |
                           (g.datatype >> *tok_p('*') >> drop_d[!g.CONST] >> !tok_p('&') >>
                            !g.identifier);
  g.function_pointer_parameters = (tok_p('(') | error_p("missing left paren")) >>
                                  !(pointer_parameter >> *(tok_p(',') >> pointer_parameter)) >>
                                  close;
  // A const pointer to a function (*const f) has no form here: said where
  // the const stands, and the declaration read on without it.
  auto pointer_head = drop_d[tok_p('(')] >> drop_d[tok_p('*') | error_p("missing '*'")] >>
                      drop_d[!(ahead(g.CONST) >> error_p("const function pointer not supported") >> g.CONST)];
  g.function_pointer_declaration =
      *g.storage_specifier >> g.datatype >> *tok_p('*') >> drop_d[!g.CONST] >> pointer_head >>
      ((ahead(g.identifier) >> root_node_d[set_id<function_pointer_declaration_ID>(g.identifier)] >>
        drop_d[tok_p(')') | error_p("missing right paren")]) |
       root_node_d[set_id<function_pointer_declaration_ID>(tok_p(')'))]) >>
      g.function_pointer_parameters;
  // A function pointer variable: an array's dimensions after its name, its
  // initial value after the parameters.
  g.function_pointer_variable =
      *g.storage_specifier >> g.datatype >> *tok_p('*') >> drop_d[!g.CONST] >> pointer_head >>
      ((ahead(g.identifier) >> root_node_d[set_id<function_pointer_declaration_ID>(g.identifier)] >>
        !g.array_def >> drop_d[tok_p(')') | error_p("missing right paren")]) |
       root_node_d[set_id<function_pointer_declaration_ID>(tok_p(')'))]) >>
      g.function_pointer_parameters >> !g.initializer;
  // A member function pointer, whose name may be spelled like an enumerator,
  // alone or an array.
  auto member_pointer_name = g.identifier | enumerator_spelling_p();
  g.member_function_pointer =
      *g.storage_specifier >> g.datatype >> *tok_p('*') >> drop_d[!g.CONST] >> pointer_head >>
      ((ahead(member_pointer_name) >>
        root_node_d[set_id<function_pointer_declaration_ID>(member_pointer_name)] >>
        !g.array_def >> drop_d[tok_p(')') | error_p("missing right paren")]) |
       root_node_d[set_id<function_pointer_declaration_ID>(tok_p(')'))]) >>
      g.function_pointer_parameters;
  g.function_pointer_typedef =
      *g.storage_specifier >> g.datatype >> *tok_p('*') >> drop_d[!g.CONST] >> pointer_head >>
      root_node_d[set_id<function_pointer_declaration_ID>(g.identifier)]
                 [symbol_inserter(type_names)] >>
      drop_d[tok_p(')') | error_p("missing right paren")] >> g.function_pointer_parameters;

  // The type forms are all tried; the longest wins, a later one on equal
  // length.
  auto typedef_type =
      longest_d[g.struct_definition |
                (*(drop_d[g.AUTO] | g.CONST | g.VOLATILE) >> g.type_word) | word(type_names) |
                word(template_type_names) |
                (g.ENUM >> (word(enum_names) |
                            memo(!g.enum_tag >> g.enum_body, g.enum_memo)))];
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

}  // namespace ardix
}  // namespace tarvix
