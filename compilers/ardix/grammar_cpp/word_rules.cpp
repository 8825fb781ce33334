// Keywords, identifiers and tokens; the identifier, storage-word and
// fixed-address grammars.
#include "grammar_cpp/cpp_grammar_definition.h"
#include "grammar_cpp/small_grammars.h"

namespace tarvix {
namespace ardix {

namespace {

// Both keyword helpers of this function matter together: Spirit's lexeme_d stops the skipper, so
// the tail check looks at the character directly behind the word. Without that check DO would
// match the first two letters of "double", and INT the first three of "integer".
template <typename RuleT>
void DefineKeyword(RuleT& rule, const char* word) {
  rule = sc::lexeme_d[sc::str_p(word) >> not_ahead(WordTailSet())];
}

// These words are kept out of identifier through g.keywords, which gives none of them a rule.
// "static", "extern" and "register", for example, stand here but get no DefineKeyword call in
// DefineWordRules, so a new keyword may need an entry in both places.
const char* const kReservedWords[] = {
    "auto",   "break",    "case",     "char",      "const",    "continue", "default",  "do",
    "double", "else",     "enum",     "extern",    "float",    "for",      "goto",     "if",
    "int",    "long",     "register", "return",    "short",    "signed",   "sizeof",   "static",
    "struct", "switch",   "typedef",  "union",     "unsigned", "void",     "volatile", "while",
    "bit",    "inline",   "asm",      "_asm",      "rom",      "ram",      "bool",     "true",
    "false",  "class",    "public",   "protected", "private",  "friend",   "virtual",  "new",
    "delete", "template", "class",    "typename"};

}  // namespace

void DefineWordRules(CppGrammarDefinition& g) {
  // The list holds "class" twice, so the insertion has to tolerate a word that is already there.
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
  DefineKeyword(g.CLASS, "class");
  DefineKeyword(g.PUBLIC, "public");
  DefineKeyword(g.PROTECTED, "protected");
  DefineKeyword(g.PRIVATE, "private");
  DefineKeyword(g.FRIEND, "friend");
  DefineKeyword(g.VIRTUAL, "virtual");
  DefineKeyword(g.NEW, "new");
  DefineKeyword(g.DELETE, "delete");
  g.DOT = tok_p('.');
  // The two characters must be adjacent: "->" matches and "- >" does not.
  g.ARROW = sc::lexeme_d[sc::ch_p('-') >> sc::ch_p('>')];
  DefineKeyword(g.SIZEOF, "sizeof");
  DefineKeyword(g.VOLATILE, "volatile");
  DefineKeyword(g.CONST, "const");
  DefineKeyword(g.AUTO, "auto");
  DefineKeyword(g.ENUM, "enum");
  DefineKeyword(g.ROM, "rom");
  DefineKeyword(g.FAR, "far");
  DefineKeyword(g.TEMPLATE, "template");

  g.logical_and_operator = sc::no_node_d[sc::lexeme_d[sc::ch_p('&') >> sc::ch_p('&')]];

  // A Spirit rule refers to the grammar assigned to it instead of copying it, so the three grammar
  // objects in this function are static and outlive the call.
  static const id_grammar id_words;
  // In the difference below, an exclusion rejects a word when it matches at least as much text as
  // id_word does. For L before a quote both match one character, so L is no identifier; a match
  // shorter than the word rejects nothing.
  g.id_word = id_words;
  // A word that merely begins with a keyword ends the exclusions: the name
  // tables are consulted only for words that begin with no keyword. An "L"
  // right before a quote is the prefix of a wide literal, not a name (the
  // constants are tried after names).
  g.identifier =
      leaf_d[set_id<identifier_ID>(g.id_word) -
             (sc::lexeme_d[name_table_parser(g.keywords, false)] |
              sc::lexeme_d[sc::ch_p('L') >> ahead(sc::chset_p("'\""))] | word(type_names) |
              word(enum_names) | word(enumerator_names) | word(template_type_names))];

  static const storage_specifier_grammar storage_words;
  g.storage_specifier = storage_words;
  static const fixaddr_constant_grammar fixed_addresses;
  g.fixaddr_constant = fixed_addresses;
}

}  // namespace ardix
}  // namespace tarvix
