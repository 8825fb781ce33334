// Function definitions and declarations: at file level (also qualified by a
// class), constructors and destructors outside their class, and member
// functions inside a class body. The function's name is the root of its
// node.
#include "grammar_cpp/cpp_grammar_definition.h"
#include "grammar_cpp/name_table_parser.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/taken_names.h"
#include "grammar_cpp/tree_actions.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {

// The rules try their alternatives in order and keep the first that matches. Most function
// alternatives open with ahead(...), which tests the whole head up to '(' and consumes nothing, so
// the error_p reports behind it are reached only by text that already looks like a function.
void DefineFunctionRules(CppGrammarDefinition& g) {
  using sc::root_node_d;
  using sc::str_p;

  auto name = g.identifier | word(type_names);
  // Only the look-aheads use this narrower form; the reading parts after them take the full
  // g.storage_specifier.
  auto plain_storage = g.storage_specifier - g.VOLATILE;
  auto close = tok_p(')') | error_p("missing right paren");

  // The qualified form comes first: for "A::f(" the plain form would stop after "A" and the '('
  // test would fail at "::". "A::~A" takes the first branch, "f" the second and "::f" the third.
  g.head_name = (name >> str_p("::") >> !tok_p('~') >> name) | (!tok_p('~') >> name) |
                (!str_p("::") >> g.identifier);
  g.bad_name = (name >> str_p("::") >> g.identifier) | (!str_p("::") >> g.identifier);

  // "char* const& p[]" is read as datatype, star, const, '&', name and empty brackets. The name
  // may be absent, and brackets with a size are not part of this rule.
  auto plain_parameter = g.datatype >> *tok_p('*') >> drop_d[!g.CONST] >> !tok_p('&') >>
                         !((g.identifier | taken_enumerator_p()) >> *(tok_p('[') >> tok_p(']')));
  // Function pointers go first, since plain_parameter would accept their return type alone and
  // leave "(*" unread.
  auto member_parameter = g.function_pointer_declaration |
                          (g.storage_specifier >> error_p("unexpected identifier")) |
                          plain_parameter;
  g.member_parameters = member_parameter >> *(tok_p(',') >> member_parameter);
  // An identifier is tried only after every typed form has failed, so "foo x" is reported when foo
  // names no type. g.member_parameters lacks this report.
  auto parameter = member_parameter | (g.identifier >> error_p("unexpected identifier"));
  g.function_parameters = parameter >> *(tok_p(',') >> parameter);

  auto argument = nesting_guard_d[g.expression_root];
  g.member_initializer = root_node_d[tok_p(':')] >> g.identifier >> tok_p('(') >>
                         !(argument >> *(tok_p(',') >> argument)) >> close;
  // The level pushed at '{' is popped only when '}' matches. If the statement list stops earlier
  // the levels stay changed, which is why the memo parsers compare datatype_levels.size() before
  // they remember an outcome.
  auto block = tok_p('{')[push_datatype_level_action()] >>
               keep_d[!statement_nesting_guard_d[g.statement_list]] >>
               tok_p('}')[pop_datatype_level_action()];
  g.function_body = !g.member_initializer >> !g.fixed_address >> block;
  auto member_body = !g.member_initializer >> block;
  auto pure_or_declared = (tok_p('=') >> g.int_constant >> tok_p(';')) | tok_p(';');

  // A head whose return type is a word that names no type.
  g.undefined_return_type =
      !g.storage_specifier >> g.identifier >> *tok_p('*') >> drop_d[!g.CONST] >> g.bad_name >>
      tok_p('(') >> error_p("function has undefined return type");
  // This separates "int f(int a)" and "int f()" from "int x(3)", whose parenthesis opens with a
  // value and which must be left to other rules.
  auto parameters_start = g.datatype | tok_p(')');

  // For "A::f", A gets scope_qualifier_ID and f becomes the root with function_def_ID. The
  // unqualified branch takes only g.identifier, although the look-ahead's g.head_name also lets a
  // type name through.
  auto function_name =
      (set_id<scope_qualifier_ID>(name) >> drop_d[str_p("::")] >> !tok_p('~') >>
       set_id<function_def_ID>(root_node_d[name])) |
      (!set_id<scope_qualifier_ID>(str_p("::")) >> !tok_p('~') >>
       set_id<function_def_ID>(root_node_d[g.identifier]));
  // In "foo f(int a)" with foo unknown, the optional datatype matches nothing, g.head_name takes
  // foo and '(' fails at f. The second alternative then recognises the head and reports the return
  // type.
  g.function_def =
      (ahead(!plain_storage >> !g.datatype >> *tok_p('*') >> !g.CONST >> g.head_name >>
             tok_p('(') >> parameters_start) >>
       !g.storage_specifier >> !g.datatype >> *tok_p('*') >> drop_d[!g.CONST] >> function_name >>
       tok_p('(') >> !g.function_parameters >> close >> (pure_or_declared | g.function_body)) |
      (ahead(!plain_storage >> g.identifier >> *tok_p('*') >> !g.CONST >> g.bad_name >>
             tok_p('(') >> parameters_start) >>
       g.undefined_return_type);

  // A method of a class template, after the template's parameters; the
  // qualifier's arguments are read by the translation.
  auto template_head = (word(type_names) | g.identifier) >> g.type_args >> str_p("::");
  // The look-ahead steps over the arguments with g.type_args, while the reading part uses
  // g.template_qualifier. A body is required, so a head ending in ';' does not match.
  g.template_method_def =
      ahead(!plain_storage >> !g.datatype >> *tok_p('*') >> !g.CONST >> template_head >>
            !tok_p('~') >> name >> tok_p('(')) >>
      !g.storage_specifier >> !g.datatype >> *tok_p('*') >> drop_d[!g.CONST] >>
      g.template_qualifier >> drop_d[str_p("::")] >> !tok_p('~') >>
      set_id<function_def_ID>(root_node_d[name]) >> tok_p('(') >> !g.function_parameters >>
      close >> g.function_body;

  // Both words must be in type_names, as in "A::A(" or "A::~A(", and no return type is read.
  g.member_function_def =
      ahead(word(type_names) >> str_p("::") >> !tok_p('~') >> word(type_names) >> tok_p('(')) >>
      set_id<scope_qualifier_ID>(word(type_names)) >> drop_d[str_p("::")] >> !tok_p('~') >>
      set_id<function_def_ID>(root_node_d[word(type_names)]) >> tok_p('(') >>
      !g.member_parameters >> close >> (tok_p(';') | g.function_body);

  auto qualified = word(type_names) >> str_p("::");
  // "T (*" opens a member pointer to a function returning T, not a head.
  auto head_open = tok_p('(') >> not_ahead(tok_p('*'));
  // A name directly before '(' is tested first, because in "A(int)" the optional datatype would
  // take A as a return type and leave no name. The last alternative reports a qualified head
  // without a return type, such as "A::A(".
  g.in_function_def =
      (((ahead(!tok_p('~') >> name >> head_open)) |
        (ahead(!plain_storage >> !g.datatype >> *tok_p('*') >> !g.CONST >> !qualified >>
               !tok_p('~') >> name >> head_open) >>
         !g.storage_specifier >> !g.datatype >> *tok_p('*') >> drop_d[!g.CONST])) >>
       !(ahead(qualified) >> drop_d[qualified] >> error_p("unexpected identifier")) >>
       !tok_p('~') >> set_id<function_def_ID>(root_node_d[name]) >> tok_p('(') >>
       !g.function_parameters >> close >> (pure_or_declared | member_body)) |
      (ahead(!plain_storage >> g.identifier >> *tok_p('*') >> !g.CONST >> g.bad_name >>
             tok_p('(') >> parameters_start) >>
       g.undefined_return_type) |
      (ahead(qualified >> !tok_p('~') >> name >> tok_p('(')) >> qualified >> !tok_p('~') >> name >>
       tok_p('(') >> error_p("unexpected identifier"));
}

}  // namespace ardix
}  // namespace tarvix
