// The instruction forms of PIC12/16 inline assembly, one grammar per
// operand shape, tried by the line grammar in a fixed order. Each form
// reads a mnemonic from its table and its operands, and fills the line's
// instruction record as its parts match: a form that fails leaves its
// stores for the next form to overwrite.
#pragma once

#include <cstdint>
#include <string>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_expression_grammar.h"
#include "asm_common/asm_identifier_grammar.h"
#include "model/instruction.h"
#include "pic16/pic16_tables.h"

namespace tarvix {
namespace ardix {

// What every form is built with: the line's record and source position,
// and the core chosen when the line's grammar was made.
struct Pic16LineRefs {
  SInstr& record;
  const uint32_t& file_id;
  const uint16_t& line;
  bool enhanced;
};

// The entries of one table, without regard to case, yielding the code
// pair. Enhanced-only entries are left out for the mid-range core, so the
// table goes on to the next entry ("subwfb" reads as "subwf" and a "b").
struct pic16_mnemonic_table : qi::grammar<AsmIterator, AsmCodePair(), asm_skipper> {
  pic16_mnemonic_table(Pic16Table table, bool enhanced);
  qi::symbols<char, AsmCodePair> mnemonics;
  qi::rule<AsmIterator, AsmCodePair(), asm_skipper> mnemonic;
};

using Pic16FormRule = qi::rule<AsmIterator, asm_skipper>;
using Pic16PairRule = qi::rule<AsmIterator, qi::locals<AsmCodePair>, asm_skipper>;

struct Pic16Operands {
  asm_identifier_grammar identifier;
  asm_expression_grammar expression;
  asm_offset_grammar offset;
};

struct pic16_byte_form : qi::grammar<AsmIterator, qi::locals<AsmCodePair>, asm_skipper>,
    Pic16Operands {
  explicit pic16_byte_form(const Pic16LineRefs& refs);
  pic16_mnemonic_table table;
  Pic16PairRule instruction;
};

struct pic16_file_form : qi::grammar<AsmIterator, asm_skipper>, Pic16Operands {
  explicit pic16_file_form(const Pic16LineRefs& refs);
  pic16_mnemonic_table table;
  Pic16FormRule instruction;
};

struct pic16_bit_form : qi::grammar<AsmIterator, asm_skipper>, Pic16Operands {
  explicit pic16_bit_form(const Pic16LineRefs& refs);
  pic16_mnemonic_table table;
  Pic16FormRule instruction;
};

struct pic16_literal_form : qi::grammar<AsmIterator, asm_skipper>, Pic16Operands {
  explicit pic16_literal_form(const Pic16LineRefs& refs);
  pic16_mnemonic_table table;
  Pic16FormRule instruction;
};

struct pic16_no_operand_form : qi::grammar<AsmIterator, asm_skipper> {
  explicit pic16_no_operand_form(const Pic16LineRefs& refs);
  pic16_mnemonic_table table;
  Pic16FormRule instruction;
};

struct pic16_call_form : qi::grammar<AsmIterator, asm_skipper>, Pic16Operands {
  explicit pic16_call_form(const Pic16LineRefs& refs);
  pic16_mnemonic_table table;
  Pic16FormRule instruction;
};

struct pic16_jump_form : qi::grammar<AsmIterator, qi::locals<AsmCodePair>, asm_skipper>,
    Pic16Operands {
  explicit pic16_jump_form(const Pic16LineRefs& refs);
  pic16_mnemonic_table table;
  Pic16PairRule instruction;
};

// addfsr n, k
struct pic16_fsr_add_form : qi::grammar<AsmIterator, asm_skipper>, Pic16Operands {
  explicit pic16_fsr_add_form(const Pic16LineRefs& refs);
  Pic16FormRule instruction;
};

// moviw and movwi with their six operand forms.
struct pic16_indf_move_form : qi::grammar<AsmIterator, qi::locals<bool, int32_t>, asm_skipper>,
    Pic16Operands {
  explicit pic16_indf_move_form(const Pic16LineRefs& refs);
  qi::rule<AsmIterator, int32_t(), asm_skipper> fsr;
  qi::rule<AsmIterator, qi::locals<bool, int32_t>, asm_skipper> instruction;
};

// Field stores and checks the forms share.
struct pic16_first_code_impl {
  using result_type = uint32_t;
  uint32_t operator()(const AsmCodePair& codes) const { return codes.first; }
};

// A 16-bit field keeps the low 16 bits: an offset -1 becomes 65535.
struct pic16_low16_impl {
  using result_type = uint16_t;
  uint16_t operator()(int32_t value) const { return uint16_t(uint32_t(value)); }
};

struct pic16_destination_code_impl {
  using result_type = uint32_t;
  uint32_t operator()(const AsmCodePair& codes, int32_t destination) const {
    return destination == 0 ? codes.first : codes.second;
  }
};

// Ends the line (AsmLineError) when `value` lies outside lo..hi: a value
// the instruction's field cannot hold would be cut to another one.
struct pic16_check_range_impl {
  using result_type = int32_t;
  int32_t operator()(int32_t value, int32_t lo, int32_t hi, const std::string& what) const;
};

// The range of a literal mnemonic's constant (by its code).
struct pic16_check_literal_impl {
  using result_type = int32_t;
  int32_t operator()(int32_t value, uint32_t code) const;
};

// Only movlw loads an address: a name after any other literal mnemonic
// ends the line instead of turning it into movlw's record.
struct pic16_refuse_address_impl {
  using result_type = void;
  void operator()(const SInstr& record) const;
};

struct pic16_set_indf_impl {
  using result_type = void;
  void operator()(SInstr& record, uint32_t form_code, int32_t fsr_number) const {
    SetIndfOperand(record, form_code, fsr_number);
  }
};

}  // namespace ardix
}  // namespace tarvix
