/*
 * Holds the PIC18 mnemonic tables that map each word to one or two instruction codes. The group
 * grammars take a table and either write the row's code into the record or hand out its pair for a
 * later choice. The rows are tried from top to bottom, so a new word must go above any word that
 * is its prefix. The tables are filled through ordinary function calls, so a grammar built by
 * another file's static initialiser may find them not yet filled.
 */
#include "asm_pic18/pic18_mnemonics.h"

namespace tarvix {
namespace halcyra {
namespace {

// A row that writes only its code, or gives a pair.
asm_mnemonic_row Code(const char* word, uint32_t code) { return {word, code, 0, kAsmNoKind}; }
// Neither code is written when the word matches; the grammar that receives the pair chooses once
// it has read the operand.
asm_mnemonic_row Pair(const char* word, uint32_t first, uint32_t second) {
  return {word, first, second, kAsmNoKind};
}

}  // namespace

// The one row here that also sets a kind, kModeVariable, since both operands of movff are
// registers.
const asm_mnemonic_table_rows kPic18MovffMnemonic = {
    {"movff", instr::INSTR_MEM1_TO_MEM2, 0, kModeVariable}};

// The star and sign are part of the word. Both tblrd*+ and tblrd*- must precede tblrd*, which
// would otherwise match first and leave the sign unread; tblrd+* has no such clash.
const asm_mnemonic_table_rows kPic18TableMnemonics = {
    Code("tblrd*+", instr::INSTR_TBLRD_POST_INC), Code("tblrd*-", instr::INSTR_TBLRD_POST_DEC),
    Code("tblrd*", instr::INSTR_TBLRD),           Code("tblrd+*", instr::INSTR_TBLRD_PRE_INC),
    Code("tblwt*+", instr::INSTR_TBLWT_POST_INC), Code("tblwt*-", instr::INSTR_TBLWT_POST_DEC),
    Code("tblwt*", instr::INSTR_TBLWT),           Code("tblwt+*", instr::INSTR_TBLWT_PRE_INC)};

// Longer words lead here too: addwfc before addwf, subwfb before subwf, decfsz before decf and
// incfsz before incf. The older spellings rlf and rrf give the same codes as rlcf and rrcf, the
// rotates through carry, while rlncf and rrncf leave carry out. For movf the register form only
// tests, because writing a value back to its own register changes nothing but the flags. In subfwb
// the register is subtracted from W, the reverse of subwfb.
const asm_mnemonic_table_rows kPic18RegisterDestMnemonics = {
    Pair("addwfc", instr::INSTR_MEM_ADD_W_ADD_C_TO_W, instr::INSTR_MEM_ADD_W_ADD_C_TO_MEM),
    Pair("rlcf", instr::INSTR_LSHIFT_VAL_TO_W, instr::INSTR_LSHIFT_MEM_TO_MEM),
    Pair("rrcf", instr::INSTR_RSHIFT_VAL_TO_W, instr::INSTR_RSHIFT_MEM_TO_MEM),
    Pair("rlncf", instr::INSTR_LSHIFT_NO_C_MEM_TO_W, instr::INSTR_LSHIFT_NO_C_MEM_TO_MEM),
    Pair("rrncf", instr::INSTR_RSHIFT_NO_C_MEM_TO_W, instr::INSTR_RSHIFT_NO_C_MEM_TO_MEM),
    Pair("subwfb", instr::INSTR_MEM_SUB_W_SUB_C_TO_W, instr::INSTR_MEM_SUB_W_SUB_C_TO_MEM),
    Pair("subfwb", instr::INSTR_W_SUB_MEM_SUB_C_TO_W, instr::INSTR_W_SUB_MEM_SUB_C_TO_MEM),
    Pair("dcfsnz", instr::INSTR_DEC_MEM_TO_W_SKIP_IF_NOT_Z, instr::INSTR_DEC_MEM_SKIP_IF_NOT_Z),
    Pair("infsnz", instr::INSTR_INC_MEM_TO_W_SKIP_IF_NOT_Z, instr::INSTR_INC_MEM_SKIP_IF_NOT_Z),
    Pair("addwf", instr::INSTR_VAL_ADD_W_TO_W, instr::INSTR_MEM_ADD_W_TO_MEM),
    Pair("andwf", instr::INSTR_VAL_AND_W_TO_W, instr::INSTR_MEM_AND_W_TO_MEM),
    Pair("comf", instr::INSTR_COMP_VAL_TO_W, instr::INSTR_COMP_MEM_TO_MEM),
    Pair("decfsz", instr::INSTR_DEC_MEM_TO_W_SKIP_IF_Z, instr::INSTR_DEC_MEM_SKIP_IF_Z),
    Pair("decf", instr::INSTR_DEC_VAL_TO_W, instr::INSTR_DEC_MEM),
    Pair("incfsz", instr::INSTR_INC_MEM_TO_W_SKIP_IF_Z, instr::INSTR_INC_MEM_SKIP_IF_Z),
    Pair("incf", instr::INSTR_INC_VAL_TO_W, instr::INSTR_INC_MEM),
    Pair("iorwf", instr::INSTR_VAL_OR_W_TO_W, instr::INSTR_MEM_OR_W_TO_MEM),
    Pair("movf", instr::INSTR_MEM_TO_W, instr::INSTR_TEST_MEM),
    Pair("rlf", instr::INSTR_LSHIFT_VAL_TO_W, instr::INSTR_LSHIFT_MEM_TO_MEM),
    Pair("rrf", instr::INSTR_RSHIFT_VAL_TO_W, instr::INSTR_RSHIFT_MEM_TO_MEM),
    Pair("subwf", instr::INSTR_VAL_SUB_W_TO_W, instr::INSTR_MEM_SUB_W_TO_MEM),
    Pair("swapf", instr::INSTR_MEM_SWAP_TO_W, instr::INSTR_MEM_SWAP_TO_MEM),
    Pair("xorwf", instr::INSTR_VAL_XOR_W_TO_W, instr::INSTR_MEM_XOR_W_TO_MEM)};

// These take no destination operand, so one code is enough. The cpfs words compare the register
// with W and skip the next instruction when the register is equal, greater or less.
const asm_mnemonic_table_rows kPic18RegisterMnemonics = {
    Code("clrf", instr::INSTR_CLR_MEM),
    Code("movwf", instr::INSTR_W_TO_MEM),
    Code("cpfseq", instr::INSTR_MEM_SKIP_IF_EQU),
    Code("cpfsgt", instr::INSTR_MEM_SKIP_IF_MORE),
    Code("cpfslt", instr::INSTR_MEM_SKIP_IF_LESS),
    Code("mulwf", instr::INSTR_VAL_MUL_W),
    Code("negf", instr::INSTR_NEG_MEM),
    Code("setf", instr::INSTR_SET_MEM),
    Code("tstfsz", instr::INSTR_MEM_TEST_SKIP_IF_Z)};

// Several codes are shared with the register tables: addlw and addwf with destination 0 both give
// INSTR_VAL_ADD_W_TO_W, and mullw and mulwf both give INSTR_VAL_MUL_W. The code alone therefore
// does not tell a literal from a register. On the PIC18, return and retfie take a fast-return
// operand, which is why they sit here and not with the inherent words.
const asm_mnemonic_table_rows kPic18LiteralMnemonics = {Code("addlw", instr::INSTR_VAL_ADD_W_TO_W),
                                                        Code("andlw", instr::INSTR_VAL_AND_W_TO_W),
                                                        Code("iorlw", instr::INSTR_VAL_OR_W_TO_W),
                                                        Code("xorlw", instr::INSTR_VAL_XOR_W_TO_W),
                                                        Code("sublw", instr::INSTR_VAL_SUB_W_TO_W),
                                                        Code("movlw", instr::INSTR_NUM_TO_W),
                                                        Code("retlw", instr::INSTR_RETLW),
                                                        Code("retfie", instr::INSTR_RETFIE),
                                                        Code("return", instr::INSTR_RETURN),
                                                        Code("mullw", instr::INSTR_VAL_MUL_W),
                                                        Code("movlb", instr::INSTR_LBSR)};

// The two test words differ only in the bit value that skips the next instruction: btfsc skips on
// 0, btfss on 1.
const asm_mnemonic_table_rows kPic18BitMnemonics = {
    Code("bcf", instr::INSTR_CLR_BIT), Code("bsf", instr::INSTR_SET_BIT),
    Code("btfsc", instr::INSTR_TEST_BIT_SKIP_IF_CLR),
    Code("btfss", instr::INSTR_TEST_BIT_SKIP_IF_SET), Code("btg", instr::INSTR_TOGGLE_BIT)};

// The four jump_ words are not PIC18 instructions but words of this assembler that give jump
// codes. On the device, push and pop work on the return stack, not on data.
const asm_mnemonic_table_rows kPic18InherentMnemonics = {
    Code("jump_false", instr::INSTR_GOTO_FALSE),
    Code("jump_true", instr::INSTR_GOTO_TRUE),
    Code("jump_end", instr::INSTR_GOTO_END),
    Code("jump_start", instr::INSTR_JUMP_START),
    Code("nop", instr::INSTR_NOP),
    Code("clrwdt", instr::INSTR_CLRWDT),
    Code("sleep", instr::INSTR_SLEEP),
    Code("daw", instr::INSTR_DAW),
    Code("pop", instr::INSTR_POP),
    Code("push", instr::INSTR_PUSH),
    Code("reset", instr::INSTR_RESET)};

// grammar_asm_call compares the code with INSTR_CALL to accept a second operand, so the two words
// must keep different codes.
const asm_mnemonic_table_rows kPic18CallMnemonics = {Code("call", instr::INSTR_CALL),
                                                     Code("rcall", instr::INSTR_RCALL)};

// The word bn must stay below bnc, bnn, bnov and bnz: placed first, it could take the start of bnz
// and leave z to be read as the target.
const asm_mnemonic_table_rows kPic18BranchMnemonics = {
    Pair("goto", instr::INSTR_GOTO, instr::INSTR_GOTO_LABEL),
    Pair("bra", instr::INSTR_BRANCH, instr::INSTR_BRA_UNRESOLVED),
    Pair("bnc", instr::INSTR_BRANCH_IF_NOT_C, instr::INSTR_BNC_UNRESOLVED),
    Pair("bnn", instr::INSTR_BRANCH_IF_NOT_N, instr::INSTR_BNN_UNRESOLVED),
    Pair("bnov", instr::INSTR_BRANCH_IF_NOT_OV, instr::INSTR_BNOV_UNRESOLVED),
    Pair("bnz", instr::INSTR_BRANCH_IF_NOT_Z, instr::INSTR_BNZ_UNRESOLVED),
    Pair("bov", instr::INSTR_BRANCH_IF_OV, instr::INSTR_BOV_UNRESOLVED),
    Pair("bz", instr::INSTR_BRANCH_IF_Z, instr::INSTR_BZ_UNRESOLVED),
    Pair("bc", instr::INSTR_BRANCH_IF_C, instr::INSTR_BC_UNRESOLVED),
    Pair("bn", instr::INSTR_BRANCH_IF_N, instr::INSTR_BN_UNRESOLVED)};

}  // namespace halcyra
}  // namespace tarvix
