// Sub and function definitions and their external declarations. The name
// is the root of the header: the parameters, the result type, the body and
// the closing "end" become its children.
#include "grammar_basic/basic_grammar_definition.h"
#include "grammar_basic/basic_small_grammars.h"
#include "grammar_basic/basic_tree_actions.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {
namespace basic {

void DefineFunctionRules(BasicGrammarDefinition& g) {
  using sc::access_node_d;
  using sc::root_node_d;

  auto parameter = !(g.BYREF | g.BYVAL) >>
                   access_node_d[g.call_declaration_helper][declaration_swap_action()];
  g.parameters = tok_p('(') >> !(parameter >> *(tok_p(',') >> parameter)) >>
                 (tok_p(')') | error_p("missing right paren"));
  auto result_type = g.function_def_helper | error_p("missing data type");
  auto body = keep_d[!statement_nesting_guard_d[local_names_d[g.statement_list]]] >>
              (g.END | error_p("general error"));

  g.function_def =
      (ahead(g.SUB >> g.identifier >> tok_p('(')) >> drop_d[g.SUB] >>
       set_id<function_def_ID>(root_node_d[g.identifier]) >> g.parameters >> body >>
       drop_d[g.SUB | error_p("general error")]) |
      (ahead(g.FUNCTION >> g.identifier >> tok_p('(')) >> drop_d[g.FUNCTION] >>
       set_id<function_def_ID>(root_node_d[g.identifier]) >> g.parameters >> result_type >> body >>
       drop_d[g.FUNCTION | error_p("general error")]);

  g.function_decl =
      (ahead(g.EXTERN >> g.SUB >> g.identifier >> tok_p('(')) >> drop_d[g.EXTERN] >>
       drop_d[g.SUB] >> set_id<function_decl_ID>(root_node_d[g.identifier]) >> g.parameters) |
      (ahead(g.EXTERN >> g.FUNCTION >> g.identifier >> tok_p('(')) >> drop_d[g.EXTERN] >>
       drop_d[g.FUNCTION] >> set_id<function_decl_ID>(root_node_d[g.identifier]) >>
       g.parameters >> result_type);

  g.function_def_helper = g.AS >> g.datatype;
}

}  // namespace basic
}  // namespace ardix
}  // namespace tarvix
