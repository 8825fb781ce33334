// The start rule: a translation unit as a sequence of file-level items; the
// "#pragma" directives and the inline assembly blocks.
#include "grammar_c/c_grammar_definition.h"
#include "grammar_cpp/asm_grammars.h"
#include "grammar_cpp/register_declaration_guard.h"
#include "grammar_cpp/tree_actions.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {
namespace c_only {

void DefineUnitRules(COnlyGrammarDefinition& g) {
  using sc::access_node_d;
  using sc::str_p;

  static const asm_statement_grammar asm_statements;
  g.asm_block = asm_statements;
  static const asm_line_grammar pragma_asm_lines;
  g.pragma_asm_line = pragma_asm_lines;

  auto data_value = g.id_word[invalid_flag_action()] | g.constant_expression;
  auto data_item = data_value | g.string_literal;
  auto config_setting = g.id_word >> drop_d[tok_p('=')] >> (g.id_word | g.int_constant);
  // An unknown pragma is skipped to the end of its own line: only blanks
  // are passed before its text, so that a bare "#pragma" leaves the next
  // line alone.
  auto rest_of_line = no_skip_d[drop_d[*sc::blank_p] >> *(sc::anychar_p - sc::eol_p)];
  g.pragma =
      sc::root_node_d[str_p("#pragma")] >>
      ((str_p("CLOCK_FREQ") >> g.int_constant) |
       ((str_p("RESERVE_ADDR_0") | str_p("RESERVE_ADDR_1") | str_p("RESERVE_ADDR_2") |
         str_p("RESERVE_ADDR_3")) >>
        (tok_p(';') | g.pragma_asm_line)) |
       (str_p("DATA") >> data_value >> drop_d[tok_p(',')] >> data_item >>
        *(drop_d[tok_p(',')] >> data_item)) |
       (str_p("OPTIMIZE") >> g.string_literal) | (str_p("LINK") >> g.string_literal) |
       (sc::as_lower_d[str_p("config")] >> config_setting >> *(tok_p(',') >> config_setting)) |
       (warning_p("unknown or invalid pragma (ignored)") >> rest_of_line));

  // A register declaration of a device header goes to the declaration at
  // once, without the tries as a structure, a typedef, a template or a
  // function head, which it cannot be (register_declaration_guard.h).
  auto item = (if_register_declaration_p(g.keywords) >> g.declaration) |
              (ahead(g.struct_definition >> tok_p(';')) >> g.defined_struct >> tok_p(';')) |
              g.typedef_declaration | g.template_declaration |
              (unless_register_declaration_p(g.keywords) >>
               access_node_d[g.function_def][qualifier_to_front_action()]) |
              g.declaration |
              (g.identifier >> g.identifier >> error_p("unexpected identifier")) |
              g.function_pointer_variable | g.pragma | g.asm_block | g.enum_statement;
  g.entry = *(item >> *drop_d[tok_p(';')]);
}

}  // namespace c_only
}  // namespace ardix
}  // namespace tarvix
