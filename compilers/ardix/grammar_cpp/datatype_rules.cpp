// Data types, structure definitions and template declarations, with the
// actions that make structure tags and template parameters known as names.
#include "grammar_cpp/cpp_grammar_definition.h"
#include "grammar_cpp/name_table_parser.h"
#include "grammar_cpp/parse_state.h"
#include "grammar_cpp/taken_names.h"
#include "grammar_cpp/tree_actions.h"
#include "grammar_cpp/tree_directives.h"

namespace tarvix {
namespace ardix {

namespace {

struct remember_struct_name_action {
  template <typename IteratorT>
  void operator()(const IteratorT& first, const IteratorT& last) const {
    RememberStructName(std::string(first, last));
  }
};

struct forget_struct_name_action {
  template <typename IteratorT>
  void operator()(const IteratorT&, const IteratorT&) const {
    RememberStructName(std::string());
  }
};

struct struct_name_action {
  template <typename IteratorT>
  void operator()(const IteratorT&, const IteratorT&) const {
    EnterPendingStructName();
  }
};

}  // namespace

void DefineDatatypeRules(CppGrammarDefinition& g) {
  using sc::longest_d;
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
  // The forms are all tried; the longest wins, a later one on equal length
  // (so a template parameter beats a type name of the same spelling).
  g.datatype = *(drop_d[g.AUTO] | g.CONST | g.ROM) >>
               longest_d[nesting_guard_d[g.struct_definition] | g.type_word | g.FLOAT | g.DOUBLE |
                         (word(type_names) >> !g.type_args) | word(template_type_names) |
                         (g.ENUM >> word(enum_names)) | enum_definition];

  auto access = g.PUBLIC | g.PROTECTED | g.PRIVATE;
  // The access word of a base is optional: a class base is private by default.
  auto base = !drop_d[access >> !(g.CLASS | g.STRUCT | g.UNION)] >> word(type_names);
  auto bases = tok_p(':') >> base >> *(tok_p(',') >> base);
  // A tag spelled like an enumerator names no type: the enumerator hides
  // it, and only "struct A" reaches the structure.
  auto name = g.identifier[remember_struct_name_action()] |
              set_id<identifier_ID>(prefix(type_names)) |
              enumerator_spelling_p()[forget_struct_name_action()];
  g.struct_member = drop_d[access >> tok_p(':')] | (!g.VIRTUAL >> g.in_function_def) |
                    g.member_declaration |
                    (g.identifier >> g.identifier >> error_p("unexpected identifier")) |
                    (nesting_guard_d[g.struct_definition] >> error_p("identifier expected")) |
                    g.member_function_pointer;
  auto body = tok_p('{') >> *(g.struct_member >> *drop_d[tok_p(';')]) >>
              (tok_p('}') | error_p("missing right brace"));
  g.struct_definition = memo((g.STRUCT | g.UNION | g.CLASS) >>
                                 ((name >> !g.type_args >> !bases >> !body) | body |
                                  error_p("identifier expected")),
                             g.struct_memo);
  // A structure defined as an item of its own: its tag becomes a type name.
  g.defined_struct = g.struct_definition[struct_name_action()];

  auto parameter =
      ((str_p("class") | str_p("typename")) >> g.identifier[template_type_param_action()]) |
      ((((g.SIGNED | g.UNSIGNED) || (g.CHAR | g.SHORT | g.INT | g.LONG)) | g.BIT | g.BOOL) >>
       g.identifier[template_value_param_action()]);
  // "box<T>" before the "::" of a member defined outside the class (a name
  // of no type is refused by the translation).
  g.template_qualifier = (word(type_names) | g.identifier) >> g.type_args;
  g.template_declaration =
      sc::root_node_d[g.TEMPLATE] >> drop_d[str_p("<")] >> parameter >>
      *(tok_p(',') >> parameter) >> drop_d[str_p(">")[template_names_insert_action()]] >>
      (sc::access_node_d[g.template_method_def][qualifier_to_front_action()] |
       g.template_static_member | g.function_def | g.defined_struct)[template_names_clear_action()];
}

}  // namespace ardix
}  // namespace tarvix
