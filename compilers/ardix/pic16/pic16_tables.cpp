/*
 * Holds the assembler vocabulary of the PIC12/16 cores as constant tables, with lookups between
 * spellings, instruction codes and indirect operands. A mnemonic row ties a spelling to an operand
 * shape, one or two record codes and an enhanced-core flag. Indirect moves take two steps: a form
 * and a direction give a form code, then that code and an FSR number are turned into the record's
 * final code and operand. Both steps read the same rows, so they have to agree on the form codes.
 */
#include "pic16/pic16_tables.h"

#include "model/object_id.h"

namespace tarvix {
namespace ardix {

namespace {
using T = Pic16Table;
}  // namespace

// Within a table a mnemonic that begins with another stands before it
// ("decfsz" before "decf", "clrwdt" before "clrw"), so the longest match
// is also the first one. addwfc is enhanced-only: on the mid-range core
// its encoding is sublw.
const Pic16Mnemonic kPic16Mnemonics[] = {
    {"asrf", T::kByte, {INSTR_ARITH_RSHIFT_MEM_TO_W, INSTR_ARITH_RSHIFT_MEM_TO_MEM}, true},
    {"lslf", T::kByte, {INSTR_LOGICAL_LSHIFT_MEM_TO_W, INSTR_LOGICAL_LSHIFT_MEM_TO_MEM}, true},
    {"lsrf", T::kByte, {INSTR_LOGICAL_RSHIFT_MEM_TO_W, INSTR_LOGICAL_RSHIFT_MEM_TO_MEM}, true},
    {"subwfb", T::kByte, {INSTR_MEM_SUB_W_SUB_C_TO_W, INSTR_MEM_SUB_W_SUB_C_TO_MEM}, true},
    {"addwfc", T::kByte, {INSTR_MEM_ADD_W_ADD_C_TO_W, INSTR_MEM_ADD_W_ADD_C_TO_MEM}, true},
    {"addwf", T::kByte, {INSTR_VAL_ADD_W_TO_W, INSTR_MEM_ADD_W_TO_MEM}, false},
    {"andwf", T::kByte, {INSTR_VAL_AND_W_TO_W, INSTR_MEM_AND_W_TO_MEM}, false},
    {"comf", T::kByte, {INSTR_COMP_VAL_TO_W, INSTR_COMP_MEM_TO_MEM}, false},
    {"decfsz", T::kByte, {INSTR_DEC_MEM_TO_W_SKIP_IF_Z, INSTR_DEC_MEM_SKIP_IF_Z}, false},
    {"decf", T::kByte, {INSTR_DEC_VAL_TO_W, INSTR_DEC_MEM}, false},
    {"incfsz", T::kByte, {INSTR_INC_MEM_TO_W_SKIP_IF_Z, INSTR_INC_MEM_SKIP_IF_Z}, false},
    {"incf", T::kByte, {INSTR_INC_VAL_TO_W, INSTR_INC_MEM}, false},
    {"iorwf", T::kByte, {INSTR_VAL_OR_W_TO_W, INSTR_MEM_OR_W_TO_MEM}, false},
    {"movf", T::kByte, {INSTR_MEM_TO_W, INSTR_TEST_MEM}, false},
    {"rlf", T::kByte, {INSTR_LSHIFT_VAL_TO_W, INSTR_LSHIFT_MEM_TO_MEM}, false},
    {"rrf", T::kByte, {INSTR_RSHIFT_VAL_TO_W, INSTR_RSHIFT_MEM_TO_MEM}, false},
    {"subwf", T::kByte, {INSTR_VAL_SUB_W_TO_W, INSTR_MEM_SUB_W_TO_MEM}, false},
    {"swapf", T::kByte, {INSTR_MEM_SWAP_TO_W, INSTR_MEM_SWAP_TO_MEM}, false},
    {"xorwf", T::kByte, {INSTR_VAL_XOR_W_TO_W, INSTR_MEM_XOR_W_TO_MEM}, false},

    {"clrf", T::kFile, {INSTR_CLR_MEM, 0}, false},
    {"movwf", T::kFile, {INSTR_W_TO_MEM, 0}, false},

    // The W codes of the file-register forms: the operand's kind tells a
    // literal from a register.
    {"addlw", T::kLiteral, {INSTR_VAL_ADD_W_TO_W, 0}, false},
    {"andlw", T::kLiteral, {INSTR_VAL_AND_W_TO_W, 0}, false},
    {"iorlw", T::kLiteral, {INSTR_VAL_OR_W_TO_W, 0}, false},
    {"xorlw", T::kLiteral, {INSTR_VAL_XOR_W_TO_W, 0}, false},
    {"sublw", T::kLiteral, {INSTR_VAL_SUB_W_TO_W, 0}, false},
    {"movlw", T::kLiteral, {INSTR_NUM_TO_W, 0}, false},
    {"retlw", T::kLiteral, {INSTR_RETLW, 0}, false},
    {"movlp", T::kLiteral, {INSTR_NUM_TO_PCLATH, 0}, true},
    {"movlb", T::kLiteral, {INSTR_LBSR, 0}, true},
    {"retfie", T::kLiteral, {INSTR_RETFIE, 0}, true},

    {"bcf", T::kBit, {INSTR_CLR_BIT, 0}, false},
    {"bsf", T::kBit, {INSTR_SET_BIT, 0}, false},
    {"btfsc", T::kBit, {INSTR_TEST_BIT_SKIP_IF_CLR, 0}, false},
    {"btfss", T::kBit, {INSTR_TEST_BIT_SKIP_IF_SET, 0}, false},

    {"nop", T::kNoOperand, {INSTR_NOP, 0}, false},
    {"clrwdt", T::kNoOperand, {INSTR_CLRWDT, 0}, false},
    {"sleep", T::kNoOperand, {INSTR_SLEEP, 0}, false},
    {"clrw", T::kNoOperand, {INSTR_CLRW, 0}, false},
    {"retfie", T::kNoOperand, {INSTR_RETFIE, 0}, true},
    {"return", T::kNoOperand, {INSTR_RETURN, 0}, false},
    {"brw", T::kNoOperand, {INSTR_RELATIVE_W_BRANCH, 0}, true},
    {"callw", T::kNoOperand, {INSTR_RELATIVE_W_CALL, 0}, true},
    {"reset", T::kNoOperand, {INSTR_RESET, 0}, true},

    {"call", T::kCall, {INSTR_CALL, 0}, false},

    {"goto", T::kJump, {INSTR_GOTO, INSTR_GOTO_UNRESOLVED}, false},
    {"bra", T::kJump, {INSTR_BRANCH, INSTR_BRA_UNRESOLVED}, true},
};
// Derived from the array, so a new row is counted without a second edit.
const std::size_t kPic16MnemonicCount = sizeof(kPic16Mnemonics) / sizeof(kPic16Mnemonics[0]);

// The rows are static because the returned table points at them; an automatic array would be gone
// once the function returns.
AsmRegisterTable Pic16Registers() {
  static const AsmRegister rows[] = {
      {"STATUS", kRegisterStatusId},
      {"INDF", kRegisterIndfId},
      {"FSR", kRegisterFsrId},
  };
  return {rows, sizeof(rows) / sizeof(rows[0])};
}

// The table is part of the key because codes are shared: INSTR_VAL_ADD_W_TO_W is "addwf" under
// kByte but "addlw" under kLiteral. Only the first code of a row is compared, so a code that
// stands second, such as INSTR_MEM_ADD_W_TO_MEM, is no key.
std::string Pic16MnemonicText(Pic16Table table, uint32_t first_code) {
  for (std::size_t i = 0; i < kPic16MnemonicCount; ++i)
    if (kPic16Mnemonics[i].table == table && kPic16Mnemonics[i].codes.first == first_code)
      return kPic16Mnemonics[i].text;
  // Empty text tells the caller that no row matched.
  return std::string();
}

namespace {

// One addressing form: a form code for each direction, and the operand for each FSR choice, which
// both directions share.
struct IndirectRow {
  uint32_t to_w_code;    // moviw
  uint32_t from_w_code;  // movwi
  uint32_t operand_fsr1;
  uint32_t operand_fsr2;
  uint32_t operand_other;
};

// Rows in the order of Pic16IndirectForm. The pre-decrement values of FSR1
// and FSR number 2 are 0x20 and 0x21, as the linker reads them.
const IndirectRow kIndirectRows[] = {
    {48, 53, 0xFF000014, 0xFF000015, 0xFF000013},
    {49, 54, 0xFF000020, 0xFF000021, 0xFF000019},
    {50, 55, 0xFF00000A, 0xFF00000E, 0xFF000006},
    {51, 56, 0xFF00000B, 0xFF00000F, 0xFF000007},
    {52, 57, 0xFF000008, 0xFF00000C, 0xFF000002},
    {INSTR_IDX_INDF_TO_W, INSTR_W_TO_IDX_INDF, 0xFF000008, 0xFF00000C, 0xFF000002},
};

}  // namespace

// The form is used directly as a row index, so its enumerators and the rows must keep the same
// order and number.
uint32_t Pic16IndirectFormCode(bool to_w, Pic16IndirectForm form) {
  const IndirectRow& row = kIndirectRows[static_cast<int>(form)];
  return to_w ? row.to_w_code : row.from_w_code;
}

// Rewrites code and operand only; the record's other fields stay as they were. With form code 54
// and FSR 1, the second row matches in the from-W direction, giving operand 0xFF000020 and code
// INSTR_W_TO_MEM. A form code found in no row leaves the record untouched.
void SetIndfOperand(SInstr& record, uint32_t form_code, int32_t fsr_number) {
  for (const IndirectRow& row : kIndirectRows) {
    bool to_w = row.to_w_code == form_code;
    if (!to_w && row.from_w_code != form_code) continue;
    // Every number other than 1 or 2 takes the last column.
    record.operand = fsr_number == 1   ? row.operand_fsr1
                     : fsr_number == 2 ? row.operand_fsr2
                                       : row.operand_other;
    // Codes 48 to 51 and 53 to 56 belong to the first four rows, where the operand alone expresses
    // the form, so a plain move code is enough. 52 and 57 fall outside and become the indexed
    // codes, like the last row, which has the same operands. Renumbering the form codes means
    // changing these bounds too.
    bool modified = form_code < 52 || (form_code >= 53 && form_code < 57);
    if (modified)
      record.code = to_w ? INSTR_MEM_TO_W : INSTR_W_TO_MEM;
    else
      record.code = to_w ? INSTR_IDX_INDF_TO_W : INSTR_W_TO_IDX_INDF;
    return;
  }
}

}  // namespace ardix
}  // namespace tarvix
