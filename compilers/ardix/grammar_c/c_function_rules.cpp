// Function definitions and prototypes at file level. The function's name is
// the root of its node; a "::" qualifier in front of it keeps its own node.
#include "grammar_c/c_grammar_definition.h"
#include "grammar_cpp/name_table_parser.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/taken_names.h"
#include "grammar_cpp/tree_actions.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {
namespace c_only {

void DefineFunctionRules(COnlyGrammarDefinition& g) {
  using sc::root_node_d;
  using sc::str_p;

  auto name = g.identifier | word(type_names);
  auto close = tok_p(')') | error_p("missing right paren");

  g.head_name = (name >> str_p("::") >> !tok_p('~') >> name) | (!tok_p('~') >> name) |
                (!str_p("::") >> g.identifier);
  g.bad_name = (name >> str_p("::") >> g.identifier) | (!str_p("::") >> g.identifier);

  auto plain_parameter = g.datatype >> *tok_p('*') >> drop_d[!g.CONST] >> !tok_p('&') >>
                         !((g.identifier | taken_enumerator_p()) >> *(tok_p('[') >> tok_p(']')));
  auto parameter = g.function_pointer_declaration |
                   (g.storage_specifier >> error_p("unexpected identifier")) | plain_parameter |
                   (g.identifier >> error_p("unexpected identifier"));
  g.function_parameters = parameter >> *(tok_p(',') >> parameter);

  auto body = !g.fixed_address >> tok_p('{')[push_datatype_level_action()] >>
              keep_d[!statement_nesting_guard_d[g.statement_list]] >>
              tok_p('}')[pop_datatype_level_action()];

  // A head whose return type is a word that names no type.
  g.undefined_return_type =
      !g.storage_specifier >> g.identifier >> *tok_p('*') >> drop_d[!g.CONST] >> g.bad_name >>
      tok_p('(') >> error_p("function has undefined return type");
  // The head is a function's only when its parameter list begins like one:
  // "int x(5);" is a variable.
  auto parameters_start = g.datatype | tok_p(')');

  auto function_name =
      (set_id<scope_qualifier_ID>(name) >> drop_d[str_p("::")] >> !tok_p('~') >>
       set_id<function_def_ID>(root_node_d[name])) |
      (!set_id<scope_qualifier_ID>(str_p("::")) >> !tok_p('~') >>
       set_id<function_def_ID>(root_node_d[g.identifier]));
  g.function_def =
      (ahead(!(g.storage_specifier | g.ROM) >> !g.datatype >> *tok_p('*') >> !g.CONST >>
             g.head_name >> tok_p('(') >> parameters_start) >>
       !g.storage_specifier >> !g.datatype >> *tok_p('*') >> drop_d[!g.CONST] >> function_name >>
       tok_p('(') >> !g.function_parameters >> close >> (tok_p(';') | body)) |
      (ahead(!g.storage_specifier >> g.identifier >> *tok_p('*') >> !g.CONST >> g.bad_name >>
             tok_p('(') >> parameters_start) >>
       g.undefined_return_type);
}

}  // namespace c_only
}  // namespace ardix
}  // namespace tarvix
