// Statements of function bodies: blocks, selection, loops, switch with its
// case groups, jumps, labels, delete, declarations and expression
// statements. Missing tokens are reported and the parse goes on.
#include "grammar_cpp/cpp_grammar_definition.h"
#include "grammar_cpp/name_table_parser.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/taken_names.h"
#include "grammar_cpp/tree_actions.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {

// Fills in the statement rules of g, from single statements up to blocks and case groups. Spirit
// holds rules by reference, so they can name one another before they are defined, while the local
// parsers are copied into the rules that use them. A choice whose last arm is a bare error_p
// cannot fail: it reports, matches empty and lets the parse go on.
void DefineStatementRules(CppGrammarDefinition& g) {
  using sc::root_node_d;

  // Only the pointer is kept, so the message must outlive the grammar, as a literal does.
  auto semicolon = [](const char* message) {
    return drop_d[tok_p(';') | error_p(message)];
  };
  auto open = drop_d[tok_p('(') | error_p("missing left paren")];
  auto close = drop_d[tok_p(')') | error_p("missing right paren")];
  auto body = tok_p(';') | statement_nesting_guard_d[g.statement];
  auto condition = open >> g.expression >> close;

  // For `while (a) b; else c;` this reports the else and drops `else c;` whole, so the loop's own
  // tree stands.
  auto stray_else = ahead(g.ELSE) >> error_p("unexpected 'else'") >> drop_d[g.ELSE] >>
                    drop_d[tok_p(';') | statement_nesting_guard_d[g.statement]];
  // The first arm that matches wins. `foo bar;` that is no declaration must meet the
  // two-identifier arm before the expression arm, which would take `foo` alone and report a
  // missing semicolon.
  g.statement =
      ((ahead(g.struct_definition >> tok_p(';')) >> g.defined_struct >> tok_p(';')) | g.asm_block |
       g.label_statement | statement_nesting_guard_d[g.compound_statement] | g.static_declaration |
       g.declaration | (g.identifier >> g.identifier >> error_p("unexpected identifier")) |
       (sc::access_node_d[g.expression][deref_statement_action()] >>
        semicolon("missing semicolon")) |
       g.selection_statement |
       ((g.for_loop_statement | g.while_loop_statement | g.do_while_loop_statement) >>
        !stray_else) |
       g.switch_statement | g.typedef_declaration | (g.BREAK >> semicolon("missing semicolon")) |
       (g.CONTINUE >> semicolon("missing semicolon")) | g.return_statement | g.goto_statement |
       g.enum_statement | g.function_pointer_variable | g.delete_statement) >>
      *drop_d[tok_p(';')];

  g.statement_list = +(g.statement | drop_d[tok_p(';')]);
  // The list is optional, so `{}` matches too.
  g.compound_statement =
      keep_d[tok_p('{')[push_datatype_level_action()] >> !g.statement_list >>
             drop_d[tok_p('}')[pop_datatype_level_action()] | error_p("missing right brace")]];

  // In `if (a) if (b) c; else d;` the inner body takes the else first, so it belongs to `if (b)`.
  g.selection_statement =
      g.IF >> ((condition >> body >> !(g.ELSE >> body)) | error_p("error in 'if' expression"));
  g.while_loop_statement =
      g.WHILE >> ((condition >> body) | error_p("error in 'while' expression"));
  g.do_while_loop_statement =
      g.DO >> ((body >> g.WHILE >> condition >> semicolon("missing semicolon")) |
               error_p("error in 'do/while' expression"));
  // The semicolons stay in the tree, which tells `for (;a;)` from `for (;;a)`. None is asked for
  // after g.declaration, which has to take its own.
  g.for_loop_statement =
      g.FOR >>
      ((open >>
        ((g.expression >> tok_p(';')) | g.declaration | tok_p(';') | error_p("missing semicolon")) >>
        !g.expression >> (tok_p(';') | error_p("missing semicolon")) >> !g.expression >>
        (tok_p(')') | error_p("missing right paren")) >> body) |
       error_p("error in 'for' expression"));
  g.switch_statement =
      g.SWITCH >> ((condition >> drop_d[tok_p('{') | error_p("missing left brace")] >>
                    *g.case_statement >> drop_d[tok_p('}') | error_p("missing right brace")]) |
                   error_p("error in 'switch' expression"));
  // In `case 1: case 2: f();` the first group has no statements.
  g.case_statement = ((g.CASE >> g.case_label) | g.DEFAULT) >>
                     (tok_p(':') | error_p("missing colon")) >>
                     !statement_nesting_guard_d[g.statement_list];
  g.case_label = g.constant_expression |
                 (drop_d[tok_p('(')] >> nesting_guard_d[g.case_label] >> drop_d[tok_p(')')]);

  g.return_statement =
      g.RETURN >>
      !(g.expression | drop_d[tok_p('(') >> tok_p(')') >> error_p("general error")]) >>
      semicolon("missing semicolon");
  // Labels are apart from the enumerators: a label may be spelled like one.
  auto label_name = g.identifier | enumerator_spelling_p();
  // The character after the colon keeps `a::f();` from being read as a label.
  g.label_statement = ahead(label_name >> tok_p(':') >> not_char(':')) >>
                      set_id<label_ID>(label_name) >> drop_d[tok_p(':')];
  g.goto_statement =
      drop_d[g.GOTO] >> set_id<GOTO_ID>(label_name) >> semicolon("missing semicolon");
  // The brackets leave no node, so `delete [] p;` and `delete p;` give the same tree.
  g.delete_statement =
      root_node_d[g.DELETE] >>
      drop_d[!(tok_p('[') >> (tok_p(']') | error_p("missing right bracket")))] >>
      (g.identifier | error_p("identifier expected")) >> semicolon("missing semicolon");
}

}  // namespace ardix
}  // namespace tarvix
