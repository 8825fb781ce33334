// The statement grammars of the Halcyra PIC18 inline assembler and the top
// grammar of one statement. Every grammar owns its sub-grammars by value;
// the statement grammars write the record the top grammar is filling, and
// the directives append their own records to the output list.
#pragma once

#include "asm_common/asm_identifier.h"
#include "asm_common/asm_operand.h"
#include "asm_common/asm_shared_grammars.h"
#include "asm_pic18/pic18_mnemonics.h"

namespace tarvix {
namespace halcyra {

// bcf, bsf, btg, btfsc, btfss: register [offset], bit [, access].
struct grammar_asm_bit : asm_statement_grammar {
  grammar_asm_bit(const asm_context& context, SInstr& record, bool flag);
  grammar_asm_bit_mnemonics mnemonics;
  grammar_asm_identifier identifier;
  grammar_asm_operand operand;
  grammar_asm_offset offset;
  asm_statement_rule start;
};

// call and rcall: an address or a function [, fast].
struct grammar_asm_call : asm_statement_grammar {
  grammar_asm_call(const asm_context& context, SInstr& record, bool flag);
  grammar_asm_identifier identifier;
  grammar_asm_operand operand;
  grammar_asm_call_mnemonics mnemonics;
  asm_statement_rule start;
};

// clrf, movwf ...: register [offset] [, access].
struct grammar_asm_register : asm_statement_grammar {
  grammar_asm_register(const asm_context& context, SInstr& record, bool flag);
  grammar_asm_register_mnemonics mnemonics;
  grammar_asm_identifier identifier;
  grammar_asm_operand operand;
  grammar_asm_offset offset;
  asm_statement_rule start;
};

// addwf, movf ...: register [offset], destination [, access].
struct grammar_asm_register_dest : qi::grammar<asm_iterator, void(asm_scope, asm_iterator),
                                               qi::locals<code_pair>, asm_skipper> {
  grammar_asm_register_dest(const asm_context& context, SInstr& record, bool flag);
  grammar_asm_register_dest_mnemonics mnemonics;
  grammar_asm_identifier identifier;
  grammar_asm_operand operand;
  grammar_asm_offset offset;
  qi::rule<asm_iterator, void(asm_scope, asm_iterator), qi::locals<code_pair>, asm_skipper> start;
};

// movff source [offset], destination [offset].
struct grammar_asm_movff : asm_statement_grammar {
  grammar_asm_movff(const asm_context& context, SInstr& record, bool flag);
  grammar_asm_movff_mnemonic mnemonics;
  grammar_asm_identifier identifier;
  grammar_asm_offset offset;
  asm_statement_rule start;
};

// lfsr [FSR] number, address or name [offset].
struct grammar_asm_lfsr : asm_statement_grammar {
  grammar_asm_lfsr(const asm_context& context, SInstr& record, bool flag);
  grammar_asm_identifier identifier;
  grammar_asm_operand operand;
  grammar_asm_offset offset;
  asm_statement_rule start;
};

// One statement and an optional comment; the line end and whatever follows
// are the caller's.
struct grammar_asm
    : qi::grammar<asm_iterator, void(asm_scope), qi::locals<asm_iterator>, asm_skipper> {
  grammar_asm(const asm_context& context, SInstr& record, InstrList& output, bool flag);
  grammar_asm(const grammar_asm&) = delete;
  grammar_asm& operator=(const grammar_asm&) = delete;

  // Instructions without operands and the jump pseudo-instructions.
  grammar_asm_inherent_statement inherent;
  grammar_asm_register_dest register_dest;
  grammar_asm_register register_;
  grammar_asm_bit bit;
  grammar_asm_literal_statement literal;
  grammar_asm_call call;
  // goto, bra and the conditional branches.
  grammar_asm_branch_statement branch;
  grammar_asm_label label;
  grammar_asm_data data;
  grammar_asm_list list;
  grammar_asm_movff movff;
  grammar_asm_lfsr lfsr;
  // The table reads and writes.
  grammar_asm_inherent_statement table;
  asm_plain_rule comment;
  qi::rule<asm_iterator, void(asm_scope), qi::locals<asm_iterator>, asm_skipper> start;
};

}  // namespace halcyra
}  // namespace tarvix
