// Data types, struct and union definitions and template definitions. In C
// a struct tag names no type of its own: only typedefs make type names.
#include "grammar_c/c_grammar_definition.h"
#include "grammar_cpp/name_table_parser.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/taken_names.h"
#include "grammar_cpp/tree_actions.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {
namespace c_only {

void DefineDatatypeRules(COnlyGrammarDefinition& g) {
  using sc::str_p;

  auto type_argument = nesting_guard_d[g.template_argument] | nesting_guard_d[g.datatype] |
                       word(template_value_names);
  g.type_args = str_p("<") >> type_argument >> *(tok_p(',') >> type_argument) >> str_p(">");
  g.type_word = ((g.SIGNED | g.UNSIGNED) ||
                 (g.CHAR | g.SHORT | g.INT | g.LONG | g.VOID | g.BIT | g.BOOL));

  // An enum defined where its type is written (`enum E {A, B} x;`). The body
  // declares its enumerators, which the identifier rule then refuses, so a
  // second try at the same place (a look-ahead, then the declaration or the
  // enum statement) takes the remembered match.
  auto enum_definition =
      g.ENUM >> memo(!g.enum_tag >> g.enum_body, g.enum_memo);
  // One size word per type: after "long" the type is complete. An enum's
  // body is tried before its name alone, which a look-ahead's parse of the
  // body has already declared.
  g.datatype = *(drop_d[g.AUTO] | g.CONST | g.ROM) >>
               (nesting_guard_d[g.struct_definition] | g.type_word | g.FLOAT | g.DOUBLE |
                (word(type_names) >> !g.type_args) | word(template_type_names) |
                enum_definition | (g.ENUM >> word(enum_names)));

  g.struct_member = g.member_declaration |
                    (g.identifier >> g.identifier >> error_p("unexpected identifier")) |
                    (nesting_guard_d[g.struct_definition] >> error_p("identifier expected")) |
                    g.member_function_pointer;
  auto body = tok_p('{') >> *(g.struct_member >> *drop_d[tok_p(';')]) >>
              (tok_p('}') | error_p("missing right brace"));
  // Tried by several alternatives at the same place (see parse_memo).
  g.struct_definition =
      memo((g.STRUCT | g.UNION) >> ((g.identifier >> !body) |
                                    (enumerator_spelling_p() >> !body) | body |
                                    (word(type_names) >> error_p("unexpected identifier")) |
                                    error_p("identifier expected")),
           g.struct_memo);
  g.defined_struct = g.struct_definition;

  auto parameter =
      ((str_p("class") | str_p("typename")) >> g.identifier[template_type_param_action()]) |
      ((g.SIGNED | g.UNSIGNED | g.CHAR | g.SHORT | g.INT | g.LONG | g.BIT | g.BOOL) >>
       g.identifier[template_value_param_action()]);
  g.template_declaration =
      sc::root_node_d[g.TEMPLATE] >> drop_d[str_p("<")] >> parameter >>
      *(tok_p(',') >> parameter) >> drop_d[str_p(">")[template_names_insert_action()]] >>
      g.function_def[template_names_clear_action()];
}

}  // namespace c_only
}  // namespace ardix
}  // namespace tarvix
