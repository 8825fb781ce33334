// Keywords, identifiers and the literal constants of the BASIC grammar.
// Keywords match in any letter case and never run into a following word
// character.
#include "grammar_basic/basic_grammar_definition.h"
#include "grammar_basic/basic_small_grammars.h"
#include "grammar_cpp/small_grammars.h"

namespace tarvix {
namespace ardix {
namespace basic {

namespace {

// Words for the table that the identifier parser is given, spelled in lower case. An entry here
// makes no keyword rule, as "let" and "wend" show, and a rule below does not enter its word here;
// a new keyword has to be considered in both places.
const char* const kReservedWords[] = {
    "_asm",    "as",      "asm",    "bit",     "boolean", "branch",   "byref",  "byte",
    "byval",   "call",    "case",   "char",    "dim",     "do",       "double", "dword",
    "else",    "elseif",  "end",    "enum",    "exit",    "extern",   "false",  "float",
    "for",     "function", "goto",  "if",      "integer", "land",     "let",    "long",
    "loop",    "lor",     "lxor",   "next",    "select",  "single",   "static", "step",
    "string",  "sub",     "then",   "to",      "true",    "type",     "until",  "volatile",
    "wend",    "while",   "word"};

}  // namespace

// Must have run on g before anything is parsed with it, since a Spirit Classic rule without a
// definition matches nothing. Rules refer to each other by reference, so other rules may mention
// these before they are assigned.
void DefineWordRules(BasicGrammarDefinition& g) {
  // Filled first, so that the table is complete when the identifier parser receives it.
  for (const char* word : kReservedWords) g.reserved.InsertIfAbsent(word);

  g.IF = basic_keyword("if");
  g.THEN = basic_keyword("then");
  g.ELSEIF = basic_keyword("elseif");
  // Does not match the front of "elseif", because a keyword must end where the word ends;
  // alternatives need not try the longer word first. The same holds for "do" and "double".
  g.ELSE = basic_keyword("else");
  g.WHILE = basic_keyword("while");
  g.DO = basic_keyword("do");
  g.UNTIL = basic_keyword("until");
  g.LOOP = basic_keyword("loop");
  g.EXIT = basic_keyword("exit");
  g.FOR = basic_keyword("for");
  g.TO = basic_keyword("to");
  g.STEP = basic_keyword("step");
  g.NEXT = basic_keyword("next");
  g.SELECT = basic_keyword("select");
  g.CASE = basic_keyword("case");
  g.GOTO = basic_keyword("goto");
  g.CALL = basic_keyword("call");
  g.AND = basic_keyword("and");
  g.OR = basic_keyword("or");
  g.XOR = basic_keyword("xor");
  g.MOD = basic_keyword("mod");
  g.TYPE = basic_keyword("type");
  g.ENUM = basic_keyword("enum");
  g.END = basic_keyword("end");
  g.DIM = basic_keyword("dim");
  g.AS = basic_keyword("as");
  g.EXTERN = basic_keyword("extern");
  g.STATIC = basic_keyword("static");
  g.VOLATILE = basic_keyword("volatile");
  g.ROM = basic_keyword("rom");
  g.SUB = basic_keyword("sub");
  g.FUNCTION = basic_keyword("function");
  g.BYREF = basic_keyword("byref");
  g.BYVAL = basic_keyword("byval");
  g.CHAR = basic_keyword("char");
  g.INTEGER = basic_keyword("integer");
  g.LONG = basic_keyword("long");
  g.BYTE = basic_keyword("byte");
  g.WORD = basic_keyword("word");
  g.DWORD = basic_keyword("dword");
  g.BIT = basic_keyword("bit");
  g.BOOLEAN = basic_keyword("boolean");
  g.STRING = basic_keyword("string");
  g.FLOAT = basic_keyword("float");
  g.DOUBLE = basic_keyword("double");
  g.ZIRKOTASK = basic_keyword("zirkotask");
  g.DOT = tok_p('.');

  // Static because a Spirit Classic rule keeps a reference to a grammar object, not a copy: a
  // plain local would be gone once this function returns. The object is built on the first call
  // and shared by later ones. Unlike identifier, id_word is not handed the reserved table.
  static const id_grammar id_words;
  g.id_word = id_words;
  // lexeme_d turns off skipping between characters, so "my var" is not read as one name.
  g.identifier = leaf_d[sc::lexeme_d[basic_identifier_parser(g.reserved)]];

  // These four are static for the same reason as id_words.
  static const basic_int_constant_grammar int_constants;
  static const float_constant_grammar float_constants;
  static const string_literal_grammar string_literals;
  static const basic_fixaddr_constant_grammar fixed_addresses;
  g.int_constant = int_constants;
  g.float_constant = float_constants;
  g.string_literal = string_literals;
  g.fixaddr_constant = fixed_addresses;
}

}  // namespace basic
}  // namespace ardix
}  // namespace tarvix
