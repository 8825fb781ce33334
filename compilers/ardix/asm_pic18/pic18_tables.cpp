/*
 * Holds the mnemonic table of the PIC18 inline assembler and gives two ways into its vocabulary: a
 * list of register names with their object ids, and a reverse lookup from a group and a first code
 * to the mnemonic's text. The order of the rows carries meaning, so "bn" stands after "bnc",
 * "bnn", "bnov" and "bnz". One word may stand in two groups, as "retfie" and "return" do without
 * and with a literal, so only group and text together identify a row. The register list is built
 * on first use and then shared by later calls.
 */
#include "asm_pic18/pic18_tables.h"

#include <vector>

#include "codegen/instr_codes.h"
#include "model/instruction.h"

namespace tarvix {
namespace ardix {

namespace {
using G = Pic18Group;
}  // namespace

// Within a group a mnemonic that begins with another comes first
// ("tblrd*+" before "tblrd*", "subwfb" before "subwf").
const Pic18Mnemonic kPic18Mnemonics[] = {
    {"nop", G::kNoOperand, {INSTR_NOP, 0}},
    {"clrwdt", G::kNoOperand, {INSTR_CLRWDT, 0}},
    {"sleep", G::kNoOperand, {INSTR_SLEEP, 0}},
    {"daw", G::kNoOperand, {INSTR_DAW, 0}},
    {"pop", G::kNoOperand, {INSTR_POP, 0}},
    {"push", G::kNoOperand, {INSTR_PUSH, 0}},
    {"reset", G::kNoOperand, {INSTR_RESET, 0}},
    {"retfie", G::kNoOperand, {INSTR_RETFIE, 0}},
    {"return", G::kNoOperand, {INSTR_RETURN, 0}},

    {"tblrd*+", G::kTableAccess, {INSTR_TBLRD_POST_INC, 0}},
    {"tblrd*-", G::kTableAccess, {INSTR_TBLRD_POST_DEC, 0}},
    {"tblrd*", G::kTableAccess, {INSTR_TBLRD, 0}},
    {"tblrd+*", G::kTableAccess, {INSTR_TBLRD_PRE_INC, 0}},
    {"tblwt*+", G::kTableAccess, {INSTR_TBLWT_POST_INC, 0}},
    {"tblwt*-", G::kTableAccess, {INSTR_TBLWT_POST_DEC, 0}},
    {"tblwt*", G::kTableAccess, {INSTR_TBLWT, 0}},
    {"tblwt+*", G::kTableAccess, {INSTR_TBLWT_PRE_INC, 0}},

    {"movff", G::kMovff, {INSTR_MEM1_TO_MEM2, 0}},

    {"cpfseq", G::kFile, {INSTR_MEM_SKIP_IF_EQU, 0}},
    {"cpfsgt", G::kFile, {INSTR_MEM_SKIP_IF_MORE, 0}},
    {"cpfslt", G::kFile, {INSTR_MEM_SKIP_IF_LESS, 0}},
    {"mulwf", G::kFile, {INSTR_VAL_MUL_W, 0}},
    {"negf", G::kFile, {INSTR_NEG_MEM, 0}},
    {"setf", G::kFile, {INSTR_SET_MEM, 0}},
    {"tstfsz", G::kFile, {INSTR_MEM_TEST_SKIP_IF_Z, 0}},
    {"clrf", G::kFile, {INSTR_CLR_MEM, 0}},
    {"movwf", G::kFile, {INSTR_W_TO_MEM, 0}},

    {"bcf", G::kBit, {INSTR_CLR_BIT, 0}},
    {"bsf", G::kBit, {INSTR_SET_BIT, 0}},
    {"btfsc", G::kBit, {INSTR_TEST_BIT_SKIP_IF_CLR, 0}},
    {"btfss", G::kBit, {INSTR_TEST_BIT_SKIP_IF_SET, 0}},
    {"btg", G::kBit, {INSTR_TOGGLE_BIT, 0}},

    // The codes are those of the W forms of the file-register instructions:
    // the operand's kind tells a literal from a variable.
    {"addlw", G::kLiteral, {INSTR_VAL_ADD_W_TO_W, 0}},
    {"andlw", G::kLiteral, {INSTR_VAL_AND_W_TO_W, 0}},
    {"iorlw", G::kLiteral, {INSTR_VAL_OR_W_TO_W, 0}},
    {"xorlw", G::kLiteral, {INSTR_VAL_XOR_W_TO_W, 0}},
    {"sublw", G::kLiteral, {INSTR_VAL_SUB_W_TO_W, 0}},
    {"movlw", G::kLiteral, {INSTR_NUM_TO_W, 0}},
    {"retlw", G::kLiteral, {INSTR_RETLW, 0}},
    {"retfie", G::kLiteral, {INSTR_RETFIE, 0}},
    {"return", G::kLiteral, {INSTR_RETURN, 0}},
    {"mullw", G::kLiteral, {INSTR_VAL_MUL_W, 0}},
    {"movlb", G::kLiteral, {INSTR_LBSR, 0}},

    {"rlcf", G::kDestination, {INSTR_LSHIFT_VAL_TO_W, INSTR_LSHIFT_MEM_TO_MEM}},
    {"rrcf", G::kDestination, {INSTR_RSHIFT_VAL_TO_W, INSTR_RSHIFT_MEM_TO_MEM}},
    {"rlncf", G::kDestination, {INSTR_LSHIFT_NO_C_MEM_TO_W, INSTR_LSHIFT_NO_C_MEM_TO_MEM}},
    {"rrncf", G::kDestination, {INSTR_RSHIFT_NO_C_MEM_TO_W, INSTR_RSHIFT_NO_C_MEM_TO_MEM}},
    {"subwfb", G::kDestination, {INSTR_MEM_SUB_W_SUB_C_TO_W, INSTR_MEM_SUB_W_SUB_C_TO_MEM}},
    {"subfwb", G::kDestination, {INSTR_W_SUB_MEM_SUB_C_TO_W, INSTR_W_SUB_MEM_SUB_C_TO_MEM}},
    {"dcfsnz", G::kDestination, {INSTR_DEC_MEM_TO_W_SKIP_IF_NOT_Z, INSTR_DEC_MEM_SKIP_IF_NOT_Z}},
    {"infsnz", G::kDestination, {INSTR_INC_MEM_TO_W_SKIP_IF_NOT_Z, INSTR_INC_MEM_SKIP_IF_NOT_Z}},
    {"addwfc", G::kDestination, {INSTR_MEM_ADD_W_ADD_C_TO_W, INSTR_MEM_ADD_W_ADD_C_TO_MEM}},
    {"addwf", G::kDestination, {INSTR_VAL_ADD_W_TO_W, INSTR_MEM_ADD_W_TO_MEM}},
    {"andwf", G::kDestination, {INSTR_VAL_AND_W_TO_W, INSTR_MEM_AND_W_TO_MEM}},
    {"comf", G::kDestination, {INSTR_COMP_VAL_TO_W, INSTR_COMP_MEM_TO_MEM}},
    {"decfsz", G::kDestination, {INSTR_DEC_MEM_TO_W_SKIP_IF_Z, INSTR_DEC_MEM_SKIP_IF_Z}},
    {"decf", G::kDestination, {INSTR_DEC_VAL_TO_W, INSTR_DEC_MEM}},
    {"incfsz", G::kDestination, {INSTR_INC_MEM_TO_W_SKIP_IF_Z, INSTR_INC_MEM_SKIP_IF_Z}},
    {"incf", G::kDestination, {INSTR_INC_VAL_TO_W, INSTR_INC_MEM}},
    {"iorwf", G::kDestination, {INSTR_VAL_OR_W_TO_W, INSTR_MEM_OR_W_TO_MEM}},
    {"movf", G::kDestination, {INSTR_MEM_TO_W, INSTR_TEST_MEM}},
    {"rlf", G::kDestination, {INSTR_LSHIFT_VAL_TO_W, INSTR_LSHIFT_MEM_TO_MEM}},
    {"rrf", G::kDestination, {INSTR_RSHIFT_VAL_TO_W, INSTR_RSHIFT_MEM_TO_MEM}},
    {"subwf", G::kDestination, {INSTR_VAL_SUB_W_TO_W, INSTR_MEM_SUB_W_TO_MEM}},
    {"swapf", G::kDestination, {INSTR_MEM_SWAP_TO_W, INSTR_MEM_SWAP_TO_MEM}},
    {"xorwf", G::kDestination, {INSTR_VAL_XOR_W_TO_W, INSTR_MEM_XOR_W_TO_MEM}},

    {"call", G::kCall, {INSTR_CALL, 0}},
    {"rcall", G::kCall, {INSTR_RCALL, 0}},

    {"goto", G::kBranch, {INSTR_GOTO, INSTR_GOTO_UNRESOLVED}},
    {"bra", G::kBranch, {INSTR_BRANCH, INSTR_BRA_UNRESOLVED}},
    {"bnc", G::kBranch, {INSTR_BRANCH_IF_NOT_C, INSTR_BNC_UNRESOLVED}},
    {"bnn", G::kBranch, {INSTR_BRANCH_IF_NOT_N, INSTR_BNN_UNRESOLVED}},
    {"bnov", G::kBranch, {INSTR_BRANCH_IF_NOT_OV, INSTR_BNOV_UNRESOLVED}},
    {"bnz", G::kBranch, {INSTR_BRANCH_IF_NOT_Z, INSTR_BNZ_UNRESOLVED}},
    {"bov", G::kBranch, {INSTR_BRANCH_IF_OV, INSTR_BOV_UNRESOLVED}},
    {"bz", G::kBranch, {INSTR_BRANCH_IF_Z, INSTR_BZ_UNRESOLVED}},
    {"bc", G::kBranch, {INSTR_BRANCH_IF_C, INSTR_BC_UNRESOLVED}},
    {"bn", G::kBranch, {INSTR_BRANCH_IF_N, INSTR_BN_UNRESOLVED}},
};
// Counted here because the header declares the array without a bound, so sizeof cannot be applied
// to it in other files. The table has no closing row, so a loop over it must stop at this count; a
// new row is counted by itself.
const std::size_t kPic18MnemonicCount = sizeof(kPic18Mnemonics) / sizeof(kPic18Mnemonics[0]);

// Hands out the address and length of the static list below, not a copy. The list lives until the
// program ends, so a caller may keep the result but must not free it.
AsmRegisterTable Pic18Registers() {
  // The lambda runs once, at the first call; C++ guards the initialization of a local static
  // against a second thread. The vector is const because growing it later could move its storage
  // and leave the tables already handed out pointing at freed memory.
  static const std::vector<AsmRegister> rows = [] {
    std::vector<AsmRegister> made;
    // Only the name and the id are taken over, in the order of kPic18RegisterNames.
    for (size_t i = 0; i < kPic18RegisterNameCount; ++i)
      made.push_back({kPic18RegisterNames[i].name, kPic18RegisterNames[i].id});
    return made;
  }();
  return {rows.data(), rows.size()};
}

// A linear search in which the first fitting row wins. In the destination group "rlcf" and "rlf"
// share their first code, so INSTR_LSHIFT_VAL_TO_W gives "rlcf", the earlier row; "rrcf" wins over
// "rrf" in the same way. Moving such rows changes the text that is returned.
std::string Pic18MnemonicText(Pic18Group group, uint32_t first_code) {
  // The group must match as well, since codes repeat across groups: INSTR_VAL_ADD_W_TO_W is
  // "addlw" among the literals and "addwf" among the destinations. The second code of a row is not
  // compared.
  for (std::size_t i = 0; i < kPic18MnemonicCount; ++i)
    if (kPic18Mnemonics[i].group == group && kPic18Mnemonics[i].codes.first == first_code)
      return kPic18Mnemonics[i].text;
  return std::string();
}

}  // namespace ardix
}  // namespace tarvix
