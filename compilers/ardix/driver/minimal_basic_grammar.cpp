#include "driver/minimal_grammars.h"
#include "driver/source_scanner.h"

namespace tarvix {
namespace ardix {

namespace {

struct minimal_basic_grammar : public sc::grammar<minimal_basic_grammar> {
  template <typename ScannerT>
  struct definition {
    explicit definition(const minimal_basic_grammar&) {
      using sc::ch_p;
      using sc::no_node_d;
      using sc::token_node_d;

      auto word_end = ~sc::eps_p(sc::alnum_p | ch_p('_'));
      dim_word = sc::lexeme_d[token_node_d[sc::as_lower_d["dim"] >> word_end]];
      as_word = sc::lexeme_d[token_node_d[sc::as_lower_d["as"] >> word_end]];
      end_word = sc::lexeme_d[token_node_d[sc::as_lower_d["end"] >> word_end]];
      call_word = sc::lexeme_d[token_node_d[sc::as_lower_d["call"] >> word_end]];
      identifier = sc::lexeme_d[token_node_d[(sc::alpha_p | ch_p('_')) >>
                                              *(sc::alnum_p | ch_p('_'))]] -
                   (dim_word | as_word | end_word | call_word);
      int_const = sc::lexeme_d[token_node_d[+sc::digit_p >> word_end]];
      operand = identifier | int_const | (no_node_d[ch_p('(')] >> expression >> no_node_d[ch_p(')')]);
      expression = nesting_limit_d[operand >> *(sc::lexeme_d[token_node_d[ch_p('+') | ch_p('-') |
                                                                     ch_p('*') | ch_p('/')]] >>
                                                operand)];
      statement = (dim_word >> identifier >> as_word >> identifier) |
                  (call_word >> identifier) | end_word |
                  (identifier >> no_node_d[ch_p('=')] >> expression);
      program = *statement;
    }

    template <int Id>
    using tagged_rule = sc::rule<ScannerT, sc::parser_context<>, sc::parser_tag<Id>>;

    tagged_rule<42> dim_word;
    tagged_rule<43> as_word;
    tagged_rule<46> end_word;
    tagged_rule<47> call_word;
    tagged_rule<1> identifier;
    tagged_rule<4> int_const;
    tagged_rule<101> operand;
    tagged_rule<103> expression;
    tagged_rule<105> statement;
    tagged_rule<0> program;

    const tagged_rule<0>& start() const { return program; }
  };
};

}  // namespace

UnitParse ParseMinimalBasicUnit(const char* first, const char* last,
                                const SourcePosition& start) {
  static const minimal_basic_grammar grammar;
  return ParseTranslationUnit(grammar, first, last, start);
}

}  // namespace ardix
}  // namespace tarvix
