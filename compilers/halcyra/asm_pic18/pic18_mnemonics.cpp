#include "asm_pic18/pic18_mnemonics.h"

namespace tarvix {
namespace halcyra {
namespace {

// A row that writes only its code, or gives a pair.
asm_mnemonic_row Code(const char* word, uint32_t code) { return {word, code, 0, kAsmNoKind}; }
asm_mnemonic_row Pair(const char* word, uint32_t first, uint32_t second) {
  return {word, first, second, kAsmNoKind};
}

}  // namespace

const asm_mnemonic_table_rows kPic18MovffMnemonic = {{"movff", 142, 0, kAsmKindVariable}};

const asm_mnemonic_table_rows kPic18TableMnemonics = {
    Code("tblrd*+", 225), Code("tblrd*-", 226), Code("tblrd*", 224), Code("tblrd+*", 227),
    Code("tblwt*+", 229), Code("tblwt*-", 230), Code("tblwt*", 228), Code("tblwt+*", 231)};

const asm_mnemonic_table_rows kPic18RegisterDestMnemonics = {
    Pair("addwfc", 97, 98),   Pair("rlcf", 169, 112),   Pair("rrcf", 170, 113),
    Pair("rlncf", 139, 138),  Pair("rrncf", 141, 140),  Pair("subwfb", 128, 127),
    Pair("subfwb", 137, 136), Pair("dcfsnz", 135, 134), Pair("infsnz", 133, 132),
    Pair("addwf", 160, 99),   Pair("andwf", 166, 109),  Pair("comf", 163, 101),
    Pair("decfsz", 172, 123), Pair("decf", 168, 106),   Pair("incfsz", 171, 122),
    Pair("incf", 167, 105),   Pair("iorwf", 165, 110),  Pair("movf", 96, 103),
    Pair("rlf", 169, 112),    Pair("rrf", 170, 113),    Pair("subwf", 161, 100),
    Pair("swapf", 173, 121),  Pair("xorwf", 164, 111)};

const asm_mnemonic_table_rows kPic18RegisterMnemonics = {
    Code("clrf", 104),   Code("movwf", 102), Code("cpfseq", 124), Code("cpfsgt", 125),
    Code("cpfslt", 126), Code("mulwf", 176), Code("negf", 131),   Code("setf", 130),
    Code("tstfsz", 129)};

const asm_mnemonic_table_rows kPic18LiteralMnemonics = {
    Code("addlw", 160), Code("andlw", 166),  Code("iorlw", 165),  Code("xorlw", 164),
    Code("sublw", 161), Code("movlw", 64),   Code("retlw", 65),   Code("retfie", 201),
    Code("return", 200), Code("mullw", 176), Code("movlb", 220)};

const asm_mnemonic_table_rows kPic18BitMnemonics = {
    Code("bcf", 115), Code("bsf", 114), Code("btfsc", 120), Code("btfss", 119), Code("btg", 118)};

const asm_mnemonic_table_rows kPic18InherentMnemonics = {
    Code("jump_false", 7), Code("jump_true", 8), Code("jump_end", 9),  Code("jump_start", 10),
    Code("nop", 197),      Code("clrwdt", 204),  Code("sleep", 202),   Code("daw", 215),
    Code("pop", 216),      Code("push", 217),    Code("reset", 218)};

const asm_mnemonic_table_rows kPic18CallMnemonics = {Code("call", 198), Code("rcall", 214)};

const asm_mnemonic_table_rows kPic18BranchMnemonics = {
    Pair("goto", 199, 17), Pair("bra", 212, 46),  Pair("bnc", 207, 41), Pair("bnn", 208, 42),
    Pair("bnov", 209, 43), Pair("bnz", 210, 44),  Pair("bov", 211, 45), Pair("bz", 213, 47),
    Pair("bc", 205, 39),   Pair("bn", 206, 40)};

}  // namespace halcyra
}  // namespace tarvix
