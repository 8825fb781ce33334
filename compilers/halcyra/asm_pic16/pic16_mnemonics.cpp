/*
 * Holds the mnemonic tables of the PIC12/16 assembler and binds them to the grammar groups that
 * match them. Small helpers build the rows, each giving a word, its instruction codes and, where
 * needed, a condition on the core. The group constructors pass on a table together with
 * is_enhanced_core, which settles the conditional rows. The tables are namespace-scope objects, so
 * a grammar should not be built during another file's static initialisation, when they may not be
 * filled yet.
 */
#include "asm_pic16/pic16_mnemonics.h"

#include "asm_pic16/enhanced_core.h"

namespace tarvix {
namespace halcyra {
namespace pic16 {
namespace {

// The kinds of row: offered on every core, only on the enhanced core, only
// on the others, or a pair chosen by the core.
asm_mnemonic_row Plain(const char* word, uint32_t code) { return {word, code, 0, kAsmNoKind}; }
// What the two codes mean depends on the table: in kByteopMnemonics the first leaves the result in
// W and the second in memory, while "goto" has one code for a plain goto and one for a label.
asm_mnemonic_row PlainPair(const char* word, uint32_t first, uint32_t second) {
  return {word, first, second, kAsmNoKind};
}
// The second code stays 0 for a word that has just one, such as "movlb"; "asrf" gives both.
asm_mnemonic_row EnhancedOnly(const char* word, uint32_t first, uint32_t second = 0) {
  return {word, first, second, kAsmNoKind, asm_row_test::kWhenTrue};
}
// Used for "retfie", whose enhanced row is in kLiteralMnemonics. The two conditions are opposites,
// so just one of the tables offers the word on a given core.
asm_mnemonic_row NotEnhancedOnly(const char* word, uint32_t code) {
  return {word, code, 0, kAsmNoKind, asm_row_test::kWhenFalse};
}
// Both pairs stay in the row and the core test picks one. They have the same type, so swapping the
// arguments would still compile but give each core the other's codes.
asm_mnemonic_row FlagChosenPair(const char* word, code_pair enhanced, code_pair other) {
  return {word,        enhanced.first, enhanced.second, kAsmNoKind, asm_row_test::kChosen,
          other.first, other.second};
}

}  // namespace

// All four rows are plain, so the core test passed with this table changes nothing. "btfsc" skips
// the next instruction when the bit is 0, "btfss" when it is 1.
const asm_mnemonic_table_rows kBitopMnemonics = {
    Plain("bcf", instr::INSTR_CLR_BIT), Plain("bsf", instr::INSTR_SET_BIT),
    Plain("btfsc", instr::INSTR_TEST_BIT_SKIP_IF_CLR),
    Plain("btfss", instr::INSTR_TEST_BIT_SKIP_IF_SET)};

// "callw" is not here but among the control words, because it takes its target from W and has no
// operand to read.
const asm_mnemonic_table_rows kCallMnemonics = {Plain("call", instr::INSTR_CALL)};

// On the other cores "bra" is "goto".
const asm_mnemonic_table_rows kBranchMnemonics = {
    PlainPair("goto", instr::INSTR_GOTO, instr::INSTR_GOTO_LABEL),
    FlagChosenPair("bra", {instr::INSTR_BRANCH, instr::INSTR_BRA_UNRESOLVED},
                   {instr::INSTR_GOTO, instr::INSTR_GOTO_LABEL})};

// The enhanced core's "retfie" is read here, with its operand; the other
// cores' by the control group.
const asm_mnemonic_table_rows kLiteralMnemonics = {
    Plain("addlw", instr::INSTR_VAL_ADD_W_TO_W),
    Plain("andlw", instr::INSTR_VAL_AND_W_TO_W),
    Plain("iorlw", instr::INSTR_VAL_OR_W_TO_W),
    Plain("xorlw", instr::INSTR_VAL_XOR_W_TO_W),
    Plain("sublw", instr::INSTR_VAL_SUB_W_TO_W),
    Plain("movlw", instr::INSTR_NUM_TO_W),
    Plain("retlw", instr::INSTR_RETLW),
    EnhancedOnly("movlp", instr::INSTR_NUM_TO_PCLATH),
    EnhancedOnly("movlb", instr::INSTR_LBSR),
    EnhancedOnly("retfie", instr::INSTR_RETFIE)};

// Words that are complete without an operand; one that needs an operand belongs in another table.
// The jump_ words are not PIC instructions but the assembler's own names for goto and jump codes.
const asm_mnemonic_table_rows kControlMnemonics = {
    Plain("jump_false", instr::INSTR_GOTO_FALSE),
    Plain("jump_true", instr::INSTR_GOTO_TRUE),
    Plain("jump_end", instr::INSTR_GOTO_END),
    Plain("jump_start", instr::INSTR_JUMP_START),
    Plain("nop", instr::INSTR_NOP),
    Plain("clrwdt", instr::INSTR_CLRWDT),
    Plain("sleep", instr::INSTR_SLEEP),
    Plain("clrw", instr::INSTR_CLRW),
    NotEnhancedOnly("retfie", instr::INSTR_RETFIE),
    Plain("return", instr::INSTR_RETURN),
    EnhancedOnly("brw", instr::INSTR_RELATIVE_W_BRANCH),
    EnhancedOnly("callw", instr::INSTR_RELATIVE_W_CALL),
    EnhancedOnly("reset", instr::INSTR_RESET)};

// Neither instruction has a destination choice, as both write to the file register, so one code
// each is enough.
const asm_mnemonic_table_rows kFileopMnemonics = {Plain("clrf", instr::INSTR_CLR_MEM),
                                                  Plain("movwf", instr::INSTR_W_TO_MEM)};

// The first code of "addwf" is also the code of "addlw", and other rows share codes with literal
// words in the same way, so the code alone does not tell a memory operand from a literal. The
// second code of "movf" is a test, since moving a register onto itself changes nothing but the Z
// flag.
const asm_mnemonic_table_rows kByteopMnemonics = {
    EnhancedOnly("asrf", instr::INSTR_ARITH_RSHIFT_MEM_TO_W, instr::INSTR_ARITH_RSHIFT_MEM_TO_MEM),
    EnhancedOnly("lslf", instr::INSTR_LOGICAL_LSHIFT_MEM_TO_W,
                 instr::INSTR_LOGICAL_LSHIFT_MEM_TO_MEM),
    EnhancedOnly("lsrf", instr::INSTR_LOGICAL_RSHIFT_MEM_TO_W,
                 instr::INSTR_LOGICAL_RSHIFT_MEM_TO_MEM),
    EnhancedOnly("subwfb", instr::INSTR_MEM_SUB_W_SUB_C_TO_W, instr::INSTR_MEM_SUB_W_SUB_C_TO_MEM),
    PlainPair("addwf", instr::INSTR_VAL_ADD_W_TO_W, instr::INSTR_MEM_ADD_W_TO_MEM),
    PlainPair("andwf", instr::INSTR_VAL_AND_W_TO_W, instr::INSTR_MEM_AND_W_TO_MEM),
    PlainPair("comf", instr::INSTR_COMP_VAL_TO_W, instr::INSTR_COMP_MEM_TO_MEM),
    PlainPair("decfsz", instr::INSTR_DEC_MEM_TO_W_SKIP_IF_Z, instr::INSTR_DEC_MEM_SKIP_IF_Z),
    PlainPair("decf", instr::INSTR_DEC_VAL_TO_W, instr::INSTR_DEC_MEM),
    PlainPair("incfsz", instr::INSTR_INC_MEM_TO_W_SKIP_IF_Z, instr::INSTR_INC_MEM_SKIP_IF_Z),
    PlainPair("incf", instr::INSTR_INC_VAL_TO_W, instr::INSTR_INC_MEM),
    PlainPair("iorwf", instr::INSTR_VAL_OR_W_TO_W, instr::INSTR_MEM_OR_W_TO_MEM),
    PlainPair("movf", instr::INSTR_MEM_TO_W, instr::INSTR_TEST_MEM),
    PlainPair("rlf", instr::INSTR_LSHIFT_VAL_TO_W, instr::INSTR_LSHIFT_MEM_TO_MEM),
    PlainPair("rrf", instr::INSTR_RSHIFT_VAL_TO_W, instr::INSTR_RSHIFT_MEM_TO_MEM),
    PlainPair("subwf", instr::INSTR_VAL_SUB_W_TO_W, instr::INSTR_MEM_SUB_W_TO_MEM),
    PlainPair("swapf", instr::INSTR_MEM_SWAP_TO_W, instr::INSTR_MEM_SWAP_TO_MEM),
    PlainPair("xorwf", instr::INSTR_VAL_XOR_W_TO_W, instr::INSTR_MEM_XOR_W_TO_MEM)};

// The test is passed as a function, not as its result, so a group built before the settings are
// final still follows them.
grammar_asm_bitop::grammar_asm_bitop(SInstr& record)
    : grammar_asm_code_group(kBitopMnemonics, record, &is_enhanced_core) {}
grammar_asm_call::grammar_asm_call(SInstr& record)
    : grammar_asm_code_group(kCallMnemonics, record, &is_enhanced_core) {}
grammar_asm_literal::grammar_asm_literal(SInstr& record)
    : grammar_asm_code_group(kLiteralMnemonics, record, &is_enhanced_core) {}
grammar_asm_control::grammar_asm_control(SInstr& record)
    : grammar_asm_code_group(kControlMnemonics, record, &is_enhanced_core) {}
grammar_asm_fileop::grammar_asm_fileop(SInstr& record)
    : grammar_asm_code_group(kFileopMnemonics, record, &is_enhanced_core) {}
// Unlike the code groups, the pair groups receive no record, so choosing between the two codes is
// left to the rule that uses them.
grammar_asm_branch::grammar_asm_branch()
    : grammar_asm_pair_group(kBranchMnemonics, &is_enhanced_core) {}
grammar_asm_byteop::grammar_asm_byteop()
    : grammar_asm_pair_group(kByteopMnemonics, &is_enhanced_core) {}

}  // namespace pic16
}  // namespace halcyra
}  // namespace tarvix
