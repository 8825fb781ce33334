// The start rule: a BASIC file as a sequence of top-level items (no
// statements), the "#pragma" lines and the inline assembly blocks.
#include "grammar_basic/basic_grammar_definition.h"
#include "grammar_cpp/asm_grammars.h"
#include "grammar_cpp/tree_actions.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {
namespace basic {

void DefineUnitRules(BasicGrammarDefinition& g) {
  using sc::str_p;

  static const asm_statement_grammar asm_statements;
  g.asm_block = asm_statements;
  static const asm_line_grammar pragma_asm_lines;
  g.pragma_asm_line = pragma_asm_lines;

  auto data_value = g.id_word[invalid_flag_action()] | g.value_expression;
  auto data_item = data_value | g.string_literal;
  auto config_setting = g.id_word >> drop_d[tok_p('=')] >> (g.id_word | g.int_constant);
  // The rest of an unknown pragma's line; its line end stays for the
  // skipper.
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

  g.entry = *(g.struct_definition | g.function_decl | g.function_def | g.declaration | g.pragma |
              g.asm_block | g.enum_statement |
              (sc::lexeme_d[ahead(sc::ch_p(';'))] >> error_p("unexpected ';'") >> drop_d[tok_p(';')]));
}

}  // namespace basic
}  // namespace ardix
}  // namespace tarvix
