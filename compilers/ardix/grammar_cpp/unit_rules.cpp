// A small unit of declarations, functions and statements around the
// expression rules, standing in until the full declaration and statement
// rules arrive: data types of type words, variables, typedef and enum names,
// prototypes, and bodies of blocks, declarations, return and expression
// statements.
#include "grammar_cpp/cpp_grammar_definition.h"
#include "grammar_cpp/name_table_parser.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {

namespace {

struct push_datatype_level_action {
  void operator()(char) const { PushDatatypeLevel(); }
};
struct pop_datatype_level_action {
  void operator()(char) const { PopDatatypeLevel(); }
};

}  // namespace

void DefineUnitRules(CppGrammarDefinition& g) {
  using sc::no_node_d;

  // Syntax errors of declarations and statements are reported by their full
  // rules; here a unit that does not fit simply stops the parse.
  auto semicolon = no_node_d[tok_p(';')];
  auto type_word = g.CHAR | g.SHORT | g.INT | g.LONG | g.VOID | g.BIT | g.BOOL | g.FLOAT | g.DOUBLE;
  g.datatype = (!(g.SIGNED | g.UNSIGNED) >> +type_word) | g.SIGNED | g.UNSIGNED |
               ((g.STRUCT | g.UNION | g.CLASS) >> g.identifier) | word(type_names);

  g.declarator = *tok_p('*') >> g.identifier >>
                 !(tok_p('[') >> !g.constant_expression >> tok_p(']')) >>
                 !(tok_p('=') >> g.assignment_expression);
  g.declaration = g.datatype >> g.declarator >> *(tok_p(',') >> g.declarator) >> semicolon;
  g.typedef_declaration =
      g.TYPEDEF >> g.datatype >> g.identifier[symbol_inserter(type_names)] >> semicolon;
  auto enumerator =
      g.identifier[symbol_inserter(enumerator_names)] >> !(tok_p('=') >> g.constant_expression);
  g.enum_body = enumerator >> *(tok_p(',') >> enumerator);
  g.enum_statement = g.ENUM >> !g.identifier[symbol_inserter(enum_names)] >>
                     no_node_d[tok_p('{')] >> g.enum_body >> no_node_d[tok_p('}')] >> semicolon;

  g.parameter = g.datatype >> *tok_p('*') >> !g.identifier;
  g.parameters = tok_p('(') >> !(g.parameter >> *(tok_p(',') >> g.parameter)) >> tok_p(')');
  g.function_decl =
      g.datatype >> *tok_p('*') >> g.identifier >> g.parameters >> no_node_d[tok_p(';')];
  g.function_def =
      g.datatype >> *tok_p('*') >> g.identifier >> g.parameters >> g.compound_statement;

  g.compound_statement = keep_d[tok_p('{')[push_datatype_level_action()]] >> *g.statement >>
                         no_node_d[tok_p('}')[pop_datatype_level_action()]];
  g.return_statement = g.RETURN >> !g.expression >> semicolon;
  g.statement = nesting_guard_d[g.compound_statement] | g.return_statement | g.typedef_declaration |
                g.enum_statement | g.declaration | (g.expression >> semicolon) |
                no_node_d[tok_p(';')];

  g.entry = *((g.function_def | g.function_decl | g.typedef_declaration | g.enum_statement |
               g.declaration) >>
              *no_node_d[tok_p(';')]);
}

}  // namespace ardix
}  // namespace tarvix
