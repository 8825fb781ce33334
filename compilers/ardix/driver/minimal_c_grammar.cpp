#include "driver/minimal_grammars.h"
#include "driver/source_scanner.h"

namespace tarvix {
namespace ardix {

namespace {

struct minimal_c_grammar : public sc::grammar<minimal_c_grammar> {
  template <typename ScannerT>
  struct definition {
    explicit definition(const minimal_c_grammar&) {
      using sc::ch_p;
      using sc::no_node_d;
      using sc::str_p;
      using sc::token_node_d;

      identifier = sc::lexeme_d[token_node_d[(sc::alpha_p | ch_p('_')) >>
                                              *(sc::alnum_p | ch_p('_'))]];
      int_const = sc::lexeme_d[token_node_d[((ch_p('0') >> sc::as_lower_d[ch_p('x')] >>
                                               +sc::xdigit_p) |
                                              +sc::digit_p) >>
                                             ~sc::eps_p(sc::alnum_p | ch_p('_'))]];
      string_literal =
          sc::lexeme_d[token_node_d[ch_p('"') >>
                                    *((ch_p('\\') >> sc::anychar_p) |
                                      (sc::anychar_p - ch_p('"') - ch_p('\\') - ch_p('\n'))) >>
                                    ch_p('"')]];
      function_call = identifier >> sc::lexeme_d[token_node_d[ch_p('(')]] >>
                      !(expression >> *(no_node_d[ch_p(',')] >> expression)) >>
                      sc::lexeme_d[token_node_d[ch_p(')')]];
      primary_expression = function_call | identifier | int_const | string_literal |
                           (no_node_d[ch_p('(')] >> expression >> no_node_d[ch_p(')')]);
      binary_operator =
          sc::lexeme_d[token_node_d[str_p("==") | str_p("!=") | str_p("<=") | str_p(">=") | str_p("&&") |
                       str_p("||") | str_p("<<") | str_p(">>") | ch_p('+') | ch_p('-') |
                       ch_p('*') | ch_p('/') | ch_p('%') | ch_p('<') | ch_p('>') | ch_p('&') |
                       ch_p('|') | ch_p('^') | ch_p('=')]];
      expression =
          nesting_limit_d[primary_expression >> *(binary_operator >> primary_expression)];

      declarator = *sc::lexeme_d[token_node_d[ch_p('*')]] >> identifier >>
                   !(sc::lexeme_d[token_node_d[ch_p('[')] >> !int_const >> token_node_d[ch_p(']')]]) >>
                   !(no_node_d[ch_p('=')] >> expression);
      type_words = identifier >> *(identifier >> sc::eps_p(identifier | ch_p('*'))) >>
                   *sc::lexeme_d[token_node_d[ch_p('*')]];
      declaration = type_words >> declarator >> *(no_node_d[ch_p(',')] >> declarator) >>
                    no_node_d[ch_p(';')];
      parameter = +(identifier | sc::lexeme_d[token_node_d[ch_p('*')]]);
      parameters = no_node_d[ch_p('(')] >> !(parameter >> *(no_node_d[ch_p(',')] >> parameter)) >>
                   no_node_d[ch_p(')')];
      function_head = type_words >> identifier >> parameters;
      function_decl = function_head >> no_node_d[ch_p(';')];
      function_def = function_head >> compound_statement;

      return_statement = sc::lexeme_d[token_node_d[str_p("return") >>
                                                   ~sc::eps_p(sc::alnum_p | ch_p('_'))]] >>
                         !expression >> no_node_d[ch_p(';')];
      compound_statement =
          nesting_limit_d[no_node_d[ch_p('{')] >> *statement >> no_node_d[ch_p('}')]];
      statement = compound_statement | return_statement | declaration |
                  (expression >> no_node_d[ch_p(';')]) | no_node_d[ch_p(';')];
      translation_unit = *(function_def | function_decl | declaration);
    }

    template <int Id>
    using tagged_rule = sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<Id>>;

    tagged_rule<1> identifier;
    tagged_rule<4> int_const;
    tagged_rule<8> string_literal;
    tagged_rule<500> function_call;
    tagged_rule<101> primary_expression;
    tagged_rule<0> binary_operator;
    tagged_rule<103> expression;
    tagged_rule<111> declarator;
    tagged_rule<109> type_words;
    tagged_rule<107> declaration;
    tagged_rule<151> parameter;
    tagged_rule<152> parameters;
    tagged_rule<153> function_head;
    tagged_rule<153> function_decl;
    tagged_rule<110> function_def;
    tagged_rule<127> return_statement;
    tagged_rule<112> compound_statement;
    tagged_rule<105> statement;
    tagged_rule<0> translation_unit;

    const tagged_rule<0>& start() const { return translation_unit; }
  };
};

}  // namespace

UnitParse ParseMinimalCUnit(const char* first, const char* last, const SourcePosition& start) {
  static const minimal_c_grammar grammar;
  return ParseTranslationUnit(grammar, first, last, start);
}

}  // namespace ardix
}  // namespace tarvix
