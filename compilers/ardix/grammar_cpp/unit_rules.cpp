// The start rule: a translation unit as a sequence of top-level items, and
// the inline assembly statement that items and statements share.
#include "grammar_cpp/asm_grammars.h"
#include "grammar_cpp/cpp_grammar_definition.h"
#include "grammar_cpp/register_declaration_guard.h"
#include "grammar_cpp/tree_actions.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {

const asm_str_line_grammar& AsmStrLineGrammar() {
  static const asm_str_line_grammar grammar;
  return grammar;
}

void DefineUnitRules(CppGrammarDefinition& g) {
  using sc::access_node_d;

  static const asm_statement_grammar asm_statements;
  g.asm_block = asm_statements;

  // A register declaration of a device header goes to the declaration at
  // once, without the tries as a structure, a typedef, a template, a
  // function head or a static member, which it cannot be
  // (register_declaration_guard.h).
  auto item = (if_register_declaration_p(g.keywords) >> g.declaration) |
              (ahead(g.struct_definition >> tok_p(';')) >> g.defined_struct >> tok_p(';')) |
              g.typedef_declaration | g.template_declaration |
              (unless_register_declaration_p(g.keywords) >>
               (access_node_d[g.member_function_def][qualifier_to_front_action()] |
                access_node_d[g.function_def][qualifier_to_front_action()] |
                g.static_declaration)) |
              g.declaration | (g.identifier >> g.identifier >> error_p("unexpected identifier")) |
              g.function_pointer_variable | g.pragma | g.asm_block | g.enum_statement;
  g.entry = *(item >> *drop_d[tok_p(';')]);
}

}  // namespace ardix
}  // namespace tarvix
