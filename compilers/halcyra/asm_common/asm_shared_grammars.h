// The statement and directive grammars that read alike on every family: a
// label, "data" and "list". The directives append their own records to the
// output list; the label writes the record the top grammar is filling.
#pragma once

#include "asm_common/asm_identifier.h"
#include "asm_common/asm_operand.h"

namespace tarvix {
namespace halcyra {

using asm_statement_grammar = qi::grammar<asm_iterator, void(asm_scope, asm_iterator), asm_skipper>;
using asm_directive_grammar =
    qi::grammar<asm_iterator, void(asm_scope, asm_iterator, InstrList*), asm_skipper>;

// A name and ":".
struct grammar_asm_label : asm_statement_grammar {
  grammar_asm_label(SInstr& record, bool flag);
  grammar_asm_identifier identifier;
  asm_statement_rule start;
};

// "data" and a list of numbers and quoted texts.
struct grammar_asm_data : asm_directive_grammar {
  grammar_asm_data(const asm_context& context, bool flag);
  grammar_asm_operand operand;
  grammar_asm_string string;
  asm_directive_rule start;
};

// "list" and a quoted text.
struct grammar_asm_list : asm_directive_grammar {
  explicit grammar_asm_list(bool flag);
  grammar_asm_string string;
  asm_directive_rule start;
};

}  // namespace halcyra
}  // namespace tarvix
