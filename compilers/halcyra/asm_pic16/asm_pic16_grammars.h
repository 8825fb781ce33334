// The statement grammars of the Halcyra PIC12/16 inline assembler and the
// top grammar of one statement. Every grammar owns its sub-grammars by
// value; the statement grammars write the record the top grammar is
// filling, and the directives append their own records to the output list.
// The forms are those of the PIC18 assembler without its access-bank
// operand, plus the enhanced core's addfsr and moviw/movwi.
#pragma once

#include "asm_common/asm_identifier.h"
#include "asm_common/asm_operand.h"
#include "asm_common/asm_shared_grammars.h"
#include "asm_pic16/pic16_mnemonics.h"

namespace tarvix {
namespace halcyra {
namespace pic16 {

// addfsr n, k (enhanced core).
struct grammar_asm_addfsr : asm_statement_grammar {
  grammar_asm_addfsr(const asm_context& context, SInstr& record, bool flag);
  grammar_asm_identifier identifier;
  grammar_asm_operand operand;
  asm_statement_rule start;
};

// moviw and movwi through FSRn (enhanced core). The locals: which of the
// two mnemonics, and the index or FSR number read so far.
struct grammar_asm_indf : qi::grammar<asm_iterator, void(asm_scope, asm_iterator),
                                      qi::locals<bool, int64_t>, asm_skipper> {
  grammar_asm_indf(const asm_context& context, SInstr& record, bool flag);
  grammar_asm_identifier identifier;
  grammar_asm_operand operand;
  asm_plain_rule register_word;
  qi::rule<asm_iterator, void(asm_scope, asm_iterator), qi::locals<bool, int64_t>, asm_skipper>
      start;
};

// addwf, movf ...: register [offset], destination.
struct grammar_asm_byteop_statement
    : qi::grammar<asm_iterator, void(asm_scope, asm_iterator), qi::locals<code_pair>,
                  asm_skipper> {
  grammar_asm_byteop_statement(const asm_context& context, SInstr& record, bool flag);
  grammar_asm_byteop mnemonics;
  grammar_asm_identifier identifier;
  grammar_asm_operand operand;
  grammar_asm_offset offset;
  asm_pair_statement_rule start;
};

// clrf, movwf: register [offset].
struct grammar_asm_fileop_statement : asm_statement_grammar {
  grammar_asm_fileop_statement(const asm_context& context, SInstr& record, bool flag);
  grammar_asm_fileop mnemonics;
  grammar_asm_identifier identifier;
  grammar_asm_offset offset;
  asm_statement_rule start;
};

// bcf, bsf, btfsc, btfss: register [offset], bit.
struct grammar_asm_bitop_statement : asm_statement_grammar {
  grammar_asm_bitop_statement(const asm_context& context, SInstr& record, bool flag);
  grammar_asm_bitop mnemonics;
  grammar_asm_identifier identifier;
  grammar_asm_operand operand;
  grammar_asm_offset offset;
  asm_statement_rule start;
};

// call: an address or a function.
struct grammar_asm_call_statement : asm_statement_grammar {
  grammar_asm_call_statement(const asm_context& context, SInstr& record, bool flag);
  grammar_asm_call mnemonics;
  grammar_asm_identifier identifier;
  grammar_asm_operand operand;
  asm_statement_rule start;
};

// One statement and an optional comment; the line end and whatever follows
// are the caller's.
struct grammar_asm
    : qi::grammar<asm_iterator, void(asm_scope), qi::locals<asm_iterator>, asm_skipper> {
  grammar_asm(const asm_context& context, SInstr& record, InstrList& output, bool flag);
  grammar_asm(const grammar_asm&) = delete;
  grammar_asm& operator=(const grammar_asm&) = delete;

  grammar_asm_label label;
  grammar_asm_data data;
  grammar_asm_list list;
  grammar_asm_addfsr addfsr;
  grammar_asm_indf indf;
  grammar_asm_byteop_statement byteop;
  grammar_asm_fileop_statement fileop;
  // On the enhanced core also movlp, movlb and retfie.
  grammar_asm_literal_statement literal;
  grammar_asm_bitop_statement bitop;
  // Instructions without operands and the jump pseudo-instructions.
  grammar_asm_inherent_statement control;
  grammar_asm_call_statement call;
  // goto and bra.
  grammar_asm_branch_statement branch;
  asm_plain_rule comment;
  qi::rule<asm_iterator, void(asm_scope), qi::locals<asm_iterator>, asm_skipper> start;
};

}  // namespace pic16
}  // namespace halcyra
}  // namespace tarvix
