// Keywords, identifiers and tokens of the C grammar, and the small grammars
// it reads constants, storage words and fixed addresses with. C reserves
// fewer words than C++: the access, class-member and heap words are
// identifiers here.
#include "grammar_c/c_grammar_definition.h"
#include "grammar_cpp/small_grammars.h"

namespace tarvix {
namespace ardix {
namespace c_only {

namespace {

template <typename RuleT>
void DefineKeyword(RuleT& rule, const char* word) {
  rule = sc::lexeme_d[sc::str_p(word) >> not_ahead(WordTailSet())];
}

const char* const kReservedWords[] = {
    "auto",   "break",  "case",     "char",   "const",    "continue", "default",
    "do",     "double", "else",     "enum",   "extern",   "float",    "for",
    "goto",   "if",     "int",      "long",   "register", "return",   "short",
    "signed", "sizeof", "static",   "struct", "switch",   "typedef",  "union",
    "unsigned", "void", "volatile", "while",  "bit",      "inline",   "asm",
    "_asm",   "rom",    "ram",      "bool",   "true",     "false",    "template",
    "class",  "typename"};

}  // namespace

void DefineWordRules(COnlyGrammarDefinition& g) {
  for (const char* word : kReservedWords) g.keywords.InsertIfAbsent(word);

  DefineKeyword(g.IF, "if");
  DefineKeyword(g.ELSE, "else");
  DefineKeyword(g.TYPEDEF, "typedef");
  DefineKeyword(g.WHILE, "while");
  DefineKeyword(g.DO, "do");
  DefineKeyword(g.FOR, "for");
  DefineKeyword(g.SWITCH, "switch");
  DefineKeyword(g.CASE, "case");
  DefineKeyword(g.DEFAULT, "default");
  DefineKeyword(g.BREAK, "break");
  DefineKeyword(g.CONTINUE, "continue");
  DefineKeyword(g.RETURN, "return");
  DefineKeyword(g.GOTO, "goto");
  DefineKeyword(g.SIGNED, "signed");
  DefineKeyword(g.UNSIGNED, "unsigned");
  DefineKeyword(g.CHAR, "char");
  DefineKeyword(g.SHORT, "short");
  DefineKeyword(g.INT, "int");
  DefineKeyword(g.LONG, "long");
  DefineKeyword(g.VOID, "void");
  DefineKeyword(g.BIT, "bit");
  DefineKeyword(g.BOOL, "bool");
  DefineKeyword(g.FLOAT, "float");
  DefineKeyword(g.DOUBLE, "double");
  DefineKeyword(g.STRUCT, "struct");
  DefineKeyword(g.UNION, "union");
  g.DOT = tok_p('.');
  g.ARROW = sc::lexeme_d[sc::ch_p('-') >> sc::ch_p('>')];
  DefineKeyword(g.SIZEOF, "sizeof");
  DefineKeyword(g.VOLATILE, "volatile");
  DefineKeyword(g.CONST, "const");
  DefineKeyword(g.AUTO, "auto");
  DefineKeyword(g.ENUM, "enum");
  DefineKeyword(g.ROM, "rom");
  // A token where a fixed address may stand, an identifier everywhere else.
  DefineKeyword(g.FAR, "far");
  DefineKeyword(g.TEMPLATE, "template");

  g.logical_and_operator = sc::no_node_d[sc::lexeme_d[sc::ch_p('&') >> sc::ch_p('&')]];

  static const id_grammar id_words;
  g.id_word = id_words;
  // A word that merely begins with a keyword ends the exclusions: the name
  // tables are consulted only for words that begin with no keyword. An "L"
  // right before a quote is the prefix of a wide literal, not a name.
  g.identifier =
      leaf_d[set_id<identifier_ID>(g.id_word) -
             (sc::lexeme_d[name_table_parser(g.keywords, false)] |
              sc::lexeme_d[sc::ch_p('L') >> ahead(sc::chset_p("'\""))] | word(type_names) |
              word(enum_names) | word(enumerator_names) | word(template_type_names))];

  static const int_constant_grammar int_constants;
  static const float_constant_grammar float_constants;
  static const string_literal_grammar string_literals;
  static const storage_specifier_grammar storage_words;
  static const fixaddr_constant_grammar fixed_addresses;
  g.int_constant = int_constants;
  g.float_constant = float_constants;
  g.string_literal = string_literals;
  g.storage_specifier = storage_words;
  g.fixaddr_constant = fixed_addresses;
}

}  // namespace c_only
}  // namespace ardix
}  // namespace tarvix
