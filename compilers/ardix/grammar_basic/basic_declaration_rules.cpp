// Variable declarations with their declarators, data types, dimensions,
// initializers and fixed addresses, and the "type" and "enum" definitions,
// which enter their names into the word tables as soon as they are read
// (those of a Sub's body until the body ends).
#include "grammar_basic/basic_grammar_definition.h"
#include "grammar_basic/basic_small_grammars.h"
#include "grammar_basic/basic_tree_actions.h"
#include "grammar_cpp/name_table_parser.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {
namespace basic {

void DefineDeclarationRules(BasicGrammarDefinition& g) {
  using sc::access_node_d;

  auto general_error = error_p("general error");
  auto declarator = access_node_d[g.declaration_helper >> !g.initializer][declaration_swap_action()];
  g.declaration = (drop_d[g.DIM] | (g.EXTERN >> !(g.DIM >> general_error)) |
                   (g.STATIC >> !(g.DIM >> general_error))) >>
                  declarator >> *(drop_d[tok_p(',')] >> declarator);

  // A name the file declared as a type, an enum or an enumerator is no
  // identifier. Given to a variable, a member or a parameter it is reported
  // as taken and read as the identifier, as the type rule reads a type name
  // given again, so that the rest of the file is still checked.
  auto taken_name =
      ahead(sc::lexeme_d[basic_taken_name_parser(g.reserved, false)] >>
            (tok_p('(') | tok_p('@') | g.AS)) >>
      set_id<identifier_ID>(leaf_d[sc::lexeme_d[basic_taken_name_parser(g.reserved, true)]]);
  auto declarator_name = g.identifier | taken_name;
  g.declaration_helper = declarator_name >> !g.array_def >> !g.fixed_address >> drop_d[g.AS] >>
                         !g.VOLATILE >> g.datatype;
  g.call_declaration_helper =
      declarator_name >> *(set_id<kOpenIndex>(tok_p('(')) >> set_id<kCloseIndex>(tok_p(')'))) >>
      !g.fixed_address >> drop_d[g.AS] >> !g.VOLATILE >> g.datatype;

  // Any other name parses as a type too, so that the translation can say
  // which type it does not know.
  g.datatype = *g.ROM >> (sc::longest_d[nesting_guard_d[g.struct_definition] | g.BIT | g.BOOLEAN |
                                       g.CHAR | g.INTEGER | g.LONG | g.BYTE | g.WORD | g.DWORD |
                                       g.ZIRKOTASK | (g.STRING >> g.array_def) | g.FLOAT |
                                       g.DOUBLE | prefix(type_names) |
                                       (g.ENUM >> prefix(enum_names))] |
                          set_id<datatype_ID>(g.identifier));

  g.array_def = *(set_id<kOpenIndex>(tok_p('(')) >> nesting_guard_d[g.value_expression] >>
                  set_id<kCloseIndex>(tok_p(')')));
  g.initializer =
      sc::root_node_d[tok_p('=')] >>
      (g.value_expression |
       (tok_p('{') >> g.value_expression >> *(tok_p(',') >> g.value_expression) >>
        !drop_d[tok_p(',')] >> (tok_p('}') | error_p("missing right brace"))) |
       g.string_literal);
  // Before "as", a byte[.bit] address is read as numbers: 32.3 is byte 32,
  // bit 3, never the float 32.3, and 0x20.3 parses too.
  auto byte_bit = g.int_constant >> !(set_id<DOT_ID>(tok_p('.')) >> g.int_constant);
  g.fixed_address = tok_p('@') >> ((ahead(byte_bit >> g.AS) >> byte_bit) | g.value_expression |
                                   g.fixaddr_constant |
                                   error_p("missing fixed address"));

  g.struct_definition =
      g.TYPE >>
      ((g.identifier[basic_name_inserter(type_names)] >>
        *access_node_d[g.declaration_helper][declaration_swap_action()] >>
        (g.END | general_error) >> (drop_d[g.TYPE] | general_error)) |
       (prefix(type_names) >> error_p("unexpected identifier")) | error_p("identifier expected"));
  g.enum_statement = g.ENUM >> !g.identifier[basic_name_inserter(enum_names)] >> g.enum_body >>
                     (g.END | general_error) >> (drop_d[g.ENUM] | general_error);
  g.enum_body =
      *(g.identifier[basic_name_inserter(enumerator_names)] >> !(tok_p('=') >> g.value_expression));
}

}  // namespace basic
}  // namespace ardix
}  // namespace tarvix
