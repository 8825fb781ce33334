// The ten instruction groups of PIC18 inline assembly, one grammar per
// operand shape. Each reads a mnemonic from its table and the operands of
// its shape, and fills the line's one instruction record; a group that
// fails leaves its stores in the record for the next group to overwrite.
#pragma once

#include <cstdint>
#include <string>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_expression_grammar.h"
#include "asm_common/asm_identifier_grammar.h"
#include "asm_pic18/pic18_tables.h"
#include "model/instruction.h"

namespace tarvix {
namespace ardix {

// The mnemonics of one group, without regard to case, yielding the code
// pair. A mnemonic needs no blank after it ("movlw5" is "movlw 5").
struct asm_mnemonic_table : qi::grammar<AsmIterator, AsmCodePair(), asm_skipper> {
  explicit asm_mnemonic_table(Pic18Group group);
  qi::symbols<char, AsmCodePair> mnemonics;
  qi::rule<AsmIterator, AsmCodePair(), asm_skipper> mnemonic;
};

// What every group is built with: the line's record and source position.
struct AsmLineRefs {
  SInstr& record;
  const uint32_t& file_id;
  const uint16_t& line;
};

using AsmGroupRule = qi::rule<AsmIterator, asm_skipper>;
using AsmPairRule = qi::rule<AsmIterator, qi::locals<AsmCodePair>, asm_skipper>;

// The operand parsers of the groups that name a register with an offset
// and read expressions.
struct AsmRegisterOperands {
  asm_identifier_grammar identifier;
  asm_expression_grammar expression;
  asm_offset_grammar offset;
};

struct asm_no_operand_grammar : qi::grammar<AsmIterator, asm_skipper> {
  explicit asm_no_operand_grammar(const AsmLineRefs& refs);
  asm_mnemonic_table table{Pic18Group::kNoOperand};
  AsmGroupRule instruction;
};

struct asm_table_access_grammar : qi::grammar<AsmIterator, asm_skipper> {
  explicit asm_table_access_grammar(const AsmLineRefs& refs);
  asm_mnemonic_table table{Pic18Group::kTableAccess};
  AsmGroupRule instruction;
};

struct asm_movff_grammar : qi::grammar<AsmIterator, asm_skipper> {
  explicit asm_movff_grammar(const AsmLineRefs& refs);
  asm_mnemonic_table table{Pic18Group::kMovff};
  asm_identifier_grammar identifier;
  asm_offset_grammar offset;
  AsmGroupRule instruction;
};

struct asm_file_grammar : qi::grammar<AsmIterator, asm_skipper>,
    AsmRegisterOperands {
  explicit asm_file_grammar(const AsmLineRefs& refs);
  asm_mnemonic_table table{Pic18Group::kFile};
  AsmGroupRule instruction;
};

struct asm_destination_grammar : qi::grammar<AsmIterator, qi::locals<AsmCodePair>, asm_skipper>,
    AsmRegisterOperands {
  explicit asm_destination_grammar(const AsmLineRefs& refs);
  asm_mnemonic_table table{Pic18Group::kDestination};
  AsmPairRule instruction;
};

struct asm_bit_grammar : qi::grammar<AsmIterator, asm_skipper>,
    AsmRegisterOperands {
  explicit asm_bit_grammar(const AsmLineRefs& refs);
  asm_mnemonic_table table{Pic18Group::kBit};
  AsmGroupRule instruction;
};

struct asm_literal_grammar : qi::grammar<AsmIterator, asm_skipper>,
    AsmRegisterOperands {
  explicit asm_literal_grammar(const AsmLineRefs& refs);
  asm_mnemonic_table table{Pic18Group::kLiteral};
  AsmGroupRule instruction;
};

struct asm_lfsr_grammar : qi::grammar<AsmIterator, asm_skipper>,
    AsmRegisterOperands {
  explicit asm_lfsr_grammar(const AsmLineRefs& refs);
  AsmGroupRule instruction;
};

struct asm_call_grammar : qi::grammar<AsmIterator, asm_skipper> {
  explicit asm_call_grammar(const AsmLineRefs& refs);
  asm_mnemonic_table table{Pic18Group::kCall};
  asm_identifier_grammar identifier;
  asm_expression_grammar expression;
  AsmGroupRule instruction;
};

struct asm_branch_grammar : qi::grammar<AsmIterator, qi::locals<AsmCodePair>, asm_skipper> {
  explicit asm_branch_grammar(const AsmLineRefs& refs);
  asm_mnemonic_table table{Pic18Group::kBranch};
  asm_identifier_grammar identifier;
  asm_expression_grammar expression;
  AsmPairRule instruction;
};

// Field stores the group rules share.
struct first_code_impl {
  using result_type = uint32_t;
  uint32_t operator()(const AsmCodePair& codes) const { return codes.first; }
};

// A 16-bit field keeps the low 16 bits: an offset -1 becomes 65535.
struct low16_impl {
  using result_type = uint16_t;
  uint16_t operator()(int32_t value) const { return uint16_t(uint32_t(value)); }
};

// Destination 0 is W; any other value the file register.
struct destination_code_impl {
  using result_type = uint32_t;
  uint32_t operator()(const AsmCodePair& codes, int32_t destination) const {
    return destination == 0 ? codes.first : codes.second;
  }
};

// Only movlw loads an address: the name forms turn any literal mnemonic
// into the address load, so "addlw _x" would silently become a movlw.
struct refuse_address_impl {
  using result_type = void;
  void operator()(const SInstr& record) const;
};

}  // namespace ardix
}  // namespace tarvix
