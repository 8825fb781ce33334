// The instruction record and the instruction codes of both compiler
// families: what the code generators produce, the object files carry and the
// linker reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvix {
namespace instr {

// Instruction codes, one name per number (the name table in
// instruction_codes.cpp). The selector tables of some Ardix operators name a
// few codes differently; its template reader accepts those names as aliases
// (compilers/ardix/codegen/instr_codes.cpp lists them):
//   3 ADD_OPS_TO_W; 5 A_SUB_B_TO_W, SUB_OPS_TO_W; 1/2 COND_ALWAYS_FALSE/TRUE;
//   17..22 IF_Z, IF_NOT_Z, IF_C, IF_NOT_C, IF_NEG, IF_NOT_NEG (the record
//   after them runs only when the condition holds); 32 AND_FF_W;
//   35..38 IF_N, IF_NOT_N, IF_OV, IF_NOT_OV; 117 GOTO_IF_BIT_CLR.
// Codes 0..63 are template and pseudo codes, 64..95 take a literal, 96..159
// a file register, 160..192 a literal or a file register with W as the
// destination, 193..231 jumps, calls and operand-less instructions,
// 256..8191 pseudo-instructions, 0x2000 and up the enhanced 14-bit core.
// Codes below 64 never leave a compiler: each family resolves them before
// its object file is written, and Halcyra gives two of them meanings of its
// own (INSTR_JUMP_START, INSTR_GOTO_LABEL), which the name table does not
// list because their numbers already carry the Ardix names.
enum EInstruction : uint32_t {
  INSTR_NONE = 0,
  INSTR_ALWAYS_FALSE = 1,  // never written to an object
  INSTR_ALWAYS_TRUE = 2,
  INSTR_SUM_TO_W = 3,
  INSTR_SUM_C_TO_W = 4,
  INSTR_DIFF_TO_W = 5,
  INSTR_DIFF_C_TO_W = 6,
  INSTR_GOTO_FALSE = 7,
  INSTR_GOTO_TRUE = 8,
  INSTR_GOTO_END = 9,
  INSTR_ZERO_TO_W = 10,
  INSTR_JUMP_START = 10,  // Halcyra: jump to the start of the label group
  INSTR_ONE_TO_W = 11,
  INSTR_FF_TO_W = 12,
  INSTR_FF_SUB_W_TO_W = 13,
  INSTR_7F_TO_W = 14,
  INSTR_80_TO_W = 15,
  INSTR_GOTO_UNRESOLVED = 16,
  INSTR_SKIP_IF_NOT_Z = 17,
  INSTR_GOTO_LABEL = 17,  // Halcyra: goto a label, resolved into INSTR_GOTO
  INSTR_SKIP_IF_Z = 18,
  INSTR_SKIP_IF_NOT_C = 19,
  INSTR_SKIP_IF_C = 20,
  INSTR_SKIP_IF_NOT_NEG = 21,
  INSTR_SKIP_IF_NEG = 22,
  INSTR_CLR_C = 23,
  INSTR_SET_C = 24,
  INSTR_CLR_Z = 25,
  INSTR_SET_Z = 26,
  INSTR_80_XOR_W_TO_W = 27,
  INSTR_80_SUB_W_TO_W = 28,
  INSTR_7F_SUB_W_TO_W = 29,
  INSTR_Z_FROM_OPERAND = 30,
  INSTR_FF_XOR_W_TO_W = 31,
  INSTR_FF_AND_W_TO_W = 32,
  INSTR_FF_ADD_W_TO_W = 33,
  INSTR_ONE_ADD_W_TO_W = 34,
  INSTR_SKIP_35 = 35,  // skip if N clear
  INSTR_SKIP_36 = 36,  // skip if N set
  INSTR_SKIP_37 = 37,  // skip if OV clear
  INSTR_SKIP_38 = 38,  // skip if OV set
  INSTR_BC_UNRESOLVED = 39,  // 39..47 become 205..213 in order
  INSTR_BN_UNRESOLVED = 40,
  INSTR_BNC_UNRESOLVED = 41,
  INSTR_BNN_UNRESOLVED = 42,
  INSTR_BNOV_UNRESOLVED = 43,
  INSTR_BNZ_UNRESOLVED = 44,
  INSTR_BOV_UNRESOLVED = 45,
  INSTR_BRA_UNRESOLVED = 46,
  INSTR_BZ_UNRESOLVED = 47,
  INSTR_NUM_TO_W = 64,
  INSTR_RETLW = 65,
  INSTR_DIRECT = 66,
  INSTR_MEM_TO_W = 96,
  INSTR_MEM_ADD_W_ADD_C_TO_W = 97,
  INSTR_MEM_ADD_W_ADD_C_TO_MEM = 98,
  INSTR_MEM_ADD_W_TO_MEM = 99,
  INSTR_MEM_SUB_W_TO_MEM = 100,
  INSTR_COMP_MEM_TO_MEM = 101,
  INSTR_W_TO_MEM = 102,
  INSTR_TEST_MEM = 103,
  INSTR_CLR_MEM = 104,
  INSTR_INC_MEM = 105,
  INSTR_DEC_MEM = 106,
  INSTR_GOTO_IF_NEG = 107,
  INSTR_GOTO_IF_NOT_NEG = 108,
  INSTR_MEM_AND_W_TO_MEM = 109,
  INSTR_MEM_OR_W_TO_MEM = 110,
  INSTR_MEM_XOR_W_TO_MEM = 111,
  INSTR_LSHIFT_MEM_TO_MEM = 112,
  INSTR_RSHIFT_MEM_TO_MEM = 113,
  INSTR_SET_BIT = 114,
  INSTR_CLR_BIT = 115,
  INSTR_GOTO_IF_BIT_SET = 116,
  INSTR_GOTO_IF_BIT_CLEAR = 117,
  INSTR_TOGGLE_BIT = 118,
  INSTR_TEST_BIT_SKIP_IF_SET = 119,
  INSTR_TEST_BIT_SKIP_IF_CLR = 120,
  INSTR_MEM_SWAP_TO_MEM = 121,
  INSTR_INC_MEM_SKIP_IF_Z = 122,
  INSTR_DEC_MEM_SKIP_IF_Z = 123,
  INSTR_MEM_SKIP_IF_EQU = 124,
  INSTR_MEM_SKIP_IF_MORE = 125,
  INSTR_MEM_SKIP_IF_LESS = 126,
  INSTR_MEM_SUB_W_SUB_C_TO_MEM = 127,
  INSTR_MEM_SUB_W_SUB_C_TO_W = 128,
  INSTR_MEM_TEST_SKIP_IF_Z = 129,
  INSTR_SET_MEM = 130,
  INSTR_NEG_MEM = 131,
  INSTR_INC_MEM_SKIP_IF_NOT_Z = 132,
  INSTR_INC_MEM_TO_W_SKIP_IF_NOT_Z = 133,
  INSTR_DEC_MEM_SKIP_IF_NOT_Z = 134,
  INSTR_DEC_MEM_TO_W_SKIP_IF_NOT_Z = 135,
  INSTR_W_SUB_MEM_SUB_C_TO_MEM = 136,
  INSTR_W_SUB_MEM_SUB_C_TO_W = 137,
  INSTR_LSHIFT_NO_C_MEM_TO_MEM = 138,
  INSTR_LSHIFT_NO_C_MEM_TO_W = 139,
  INSTR_RSHIFT_NO_C_MEM_TO_MEM = 140,
  INSTR_RSHIFT_NO_C_MEM_TO_W = 141,
  INSTR_MEM1_TO_MEM2 = 142,  // the only real code with a second operand
  INSTR_VAL_ADD_W_TO_W = 160,
  INSTR_VAL_SUB_W_TO_W = 161,
  INSTR_COMP_VAL_TO_W = 163,
  INSTR_VAL_XOR_W_TO_W = 164,
  INSTR_VAL_OR_W_TO_W = 165,
  INSTR_VAL_AND_W_TO_W = 166,
  INSTR_INC_VAL_TO_W = 167,
  INSTR_DEC_VAL_TO_W = 168,
  INSTR_LSHIFT_VAL_TO_W = 169,
  INSTR_RSHIFT_VAL_TO_W = 170,
  INSTR_INC_MEM_TO_W_SKIP_IF_Z = 171,
  INSTR_DEC_MEM_TO_W_SKIP_IF_Z = 172,
  INSTR_MEM_SWAP_TO_W = 173,
  INSTR_ADDR_TO_W = 174,
  INSTR_INDIRECT_BANK = 175,
  INSTR_VAL_MUL_W = 176,
  INSTR_ADDR_HIGH_TO_W = 182,
  INSTR_INC_W = 192,
  INSTR_GOTO_IF_Z = 193,
  INSTR_GOTO_IF_NOT_Z = 194,
  INSTR_GOTO_IF_C = 195,
  INSTR_GOTO_IF_NOT_C = 196,
  INSTR_NOP = 197,
  INSTR_CALL = 198,
  INSTR_GOTO = 199,
  INSTR_RETURN = 200,
  INSTR_RETFIE = 201,
  INSTR_SLEEP = 202,
  INSTR_CLRW = 203,
  INSTR_CLRWDT = 204,
  INSTR_BRANCH_IF_C = 205,
  INSTR_BRANCH_IF_N = 206,
  INSTR_BRANCH_IF_NOT_C = 207,
  INSTR_BRANCH_IF_NOT_N = 208,
  INSTR_BRANCH_IF_NOT_OV = 209,
  INSTR_BRANCH_IF_NOT_Z = 210,
  INSTR_BRANCH_IF_OV = 211,
  INSTR_BRANCH = 212,
  INSTR_BRANCH_IF_Z = 213,
  INSTR_RCALL = 214,
  INSTR_DAW = 215,
  INSTR_POP = 216,
  INSTR_PUSH = 217,
  INSTR_RESET = 218,
  INSTR_LFSR = 219,
  INSTR_LBSR = 220,
  INSTR_TBLRD = 224,
  INSTR_TBLRD_POST_INC = 225,
  INSTR_TBLRD_POST_DEC = 226,
  INSTR_TBLRD_PRE_INC = 227,
  INSTR_TBLWT = 228,
  INSTR_TBLWT_POST_INC = 229,
  INSTR_TBLWT_POST_DEC = 230,
  INSTR_TBLWT_PRE_INC = 231,
  INSTR_SP = 256,
  INSTR_LABEL = 272,
  INSTR_LIST = 274,  // Halcyra: a list directive, its text kept by the unit
  DBG_CONTEXT_SAVE = 278,
  DBG_CONTEXT_RESTORE = 279,
  INSTR_FUNCTION_START = 280,
  INSTR_FUNCTION_END = 281,
  INSTR_SCOPE_OPEN = 282,
  INSTR_SCOPE_CLOSE = 283,
  DBG_OPTIMIZATION = 284,
  DBG_CODE_DEP = 285,
  INSTR_OPERATION_MARK = 286,  // Halcyra: start (second value not 0) or end of an operation
  INSTR_ARITH_RSHIFT_MEM_TO_MEM = 0x2000,
  INSTR_ARITH_RSHIFT_MEM_TO_W = 0x2001,
  INSTR_LOGICAL_LSHIFT_MEM_TO_MEM = 0x2002,
  INSTR_LOGICAL_LSHIFT_MEM_TO_W = 0x2003,
  INSTR_LOGICAL_RSHIFT_MEM_TO_MEM = 0x2004,
  INSTR_LOGICAL_RSHIFT_MEM_TO_W = 0x2005,
  INSTR_NUM_TO_PCLATH = 0x2050,
  INSTR_ADD_NUM_TO_FSR = 0x2060,
  INSTR_IDX_INDF_TO_W = 0x2080,
  INSTR_W_TO_IDX_INDF = 0x2081,
  INSTR_RELATIVE_W_BRANCH = 0x2100,
  INSTR_RELATIVE_W_CALL = 0x2101,
};

// Operand kinds of a record (the `kind` field).
enum ERecordKind : uint8_t {
  kRecordSelector = 0,      // template selector in the operand field
  kRecordConstant = 1,      // constant; the byte index picks the byte
  kRecordRegister = 2,      // variable id or special register
  kRecordPlaceholder = 3,   // result byte number N (in the byte index)
  kRecordFunctionAddress = 4,
  kRecordSymbolic = 5,
  kRecordOptimizerMark = 6,
  kRecordExpansionMark = 0xFF,
};

constexpr uint32_t kNoFileId = 0xFFFFFFFF;
constexpr uint16_t kNoSourceLine = 0xFFFF;

// Held by value in the lists. The kind is the operand mode of the Halcyra
// lists (1 a literal, 2 a variable by object id, 4 a function pointer by
// object id); extra is the bit number, a conditional jump's label or a
// mark's start flag; the second operand serves movff (and the Halcyra codes
// 3..6).
struct SInstr {
  uint32_t code = 0;
  uint8_t kind = 0;
  uint32_t file_id = kNoFileId;
  uint16_t line = kNoSourceLine;
  uint32_t operand = 0;
  uint16_t byte_index = 0;
  uint32_t extra = 0;
  uint32_t operand2 = 0;
  uint16_t byte_index2 = 0;
  uint32_t extra2 = 0;
  uint32_t reserved = 0;
};

using InstrList = std::vector<SInstr>;

// The code's name without its INSTR_ prefix ("MEM_TO_W"); empty for a
// number without a code.
std::string InstructionCodeName(uint32_t code);
// The code of a name as InstructionCodeName gives it; false for none.
bool InstructionCodeByName(const std::string& name, uint32_t* code);

}  // namespace instr
}  // namespace tarvix
