// The statement and directive grammars that read alike on every family: a
// label, "data", "list", the literal statements,
// the statements without operands and the branches. The directives append
// their own records to the output list; the statements write the record the
// top grammar is filling.
#pragma once

#include "asm_common/asm_identifier.h"
#include "asm_common/asm_mnemonic_group.h"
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

// movlw, addlw ... from the family's literal mnemonics (`rows`, with
// `test` answering the core-dependent ones): one literal form [offset].
// The address forms (HIGH, LOW, a bare variable) belong to movlw only.
struct grammar_asm_literal_statement
    : qi::grammar<asm_iterator, void(asm_scope, asm_iterator), qi::locals<uint32_t>,
                  asm_skipper> {
  grammar_asm_literal_statement(const asm_context& context, SInstr& record, bool flag,
                                const asm_mnemonic_table_rows& rows,
                                asm_core_test test = nullptr);
  grammar_asm_code_group mnemonics;
  grammar_asm_identifier identifier;
  grammar_asm_operand operand;
  grammar_asm_offset offset;
  qi::rule<asm_iterator, void(asm_scope, asm_iterator), qi::locals<uint32_t>, asm_skipper> start;
};

// Mnemonics without operands from the family's table (`rows`, with `test`
// answering the core-dependent ones).
struct grammar_asm_inherent_statement : asm_statement_grammar {
  grammar_asm_inherent_statement(SInstr& record, bool flag, const asm_mnemonic_table_rows& rows,
                                 asm_core_test test = nullptr);
  grammar_asm_code_group mnemonics;
  asm_statement_rule start;
};

// goto, bra ... from the family's pair table (known target, new label): an
// address or a label.
struct grammar_asm_branch_statement
    : qi::grammar<asm_iterator, void(asm_scope, asm_iterator), qi::locals<code_pair>,
                  asm_skipper> {
  grammar_asm_branch_statement(const asm_context& context, SInstr& record, bool flag,
                               const asm_mnemonic_table_rows& rows, asm_core_test test = nullptr);
  grammar_asm_pair_group mnemonics;
  grammar_asm_identifier identifier;
  grammar_asm_operand operand;
  asm_pair_statement_rule start;
};

}  // namespace halcyra
}  // namespace tarvix
