#include "codegen/instr_codes.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace tarvix {
namespace ardix {

namespace {

bool In(uint32_t code, uint32_t first, uint32_t last) { return code >= first && code <= last; }

struct CodeName {
  uint32_t code;
  const char* name;
};

// One name per code, in code order.
const CodeName kCodeNames[] = {
    {0, "NONE"},
    {1, "ALWAYS_FALSE"},
    {2, "ALWAYS_TRUE"},
    {3, "SUM_TO_W"},
    {4, "SUM_C_TO_W"},
    {5, "DIFF_TO_W"},
    {6, "DIFF_C_TO_W"},
    {7, "GOTO_FALSE"},
    {8, "GOTO_TRUE"},
    {9, "GOTO_END"},
    {10, "ZERO_TO_W"},
    {11, "ONE_TO_W"},
    {12, "FF_TO_W"},
    {13, "FF_SUB_W_TO_W"},
    {14, "7F_TO_W"},
    {15, "80_TO_W"},
    {16, "GOTO_UNRESOLVED"},
    {17, "SKIP_IF_NOT_Z"},
    {18, "SKIP_IF_Z"},
    {19, "SKIP_IF_NOT_C"},
    {20, "SKIP_IF_C"},
    {21, "SKIP_IF_NOT_NEG"},
    {22, "SKIP_IF_NEG"},
    {23, "CLR_C"},
    {24, "SET_C"},
    {25, "CLR_Z"},
    {26, "SET_Z"},
    {27, "80_XOR_W_TO_W"},
    {28, "80_SUB_W_TO_W"},
    {29, "7F_SUB_W_TO_W"},
    {30, "Z_FROM_OPERAND"},
    {31, "FF_XOR_W_TO_W"},
    {32, "FF_AND_W_TO_W"},
    {33, "FF_ADD_W_TO_W"},
    {34, "ONE_ADD_W_TO_W"},
    {35, "SKIP_35"},
    {36, "SKIP_36"},
    {37, "SKIP_37"},
    {38, "SKIP_38"},
    {39, "BC_UNRESOLVED"},
    {40, "BN_UNRESOLVED"},
    {41, "BNC_UNRESOLVED"},
    {42, "BNN_UNRESOLVED"},
    {43, "BNOV_UNRESOLVED"},
    {44, "BNZ_UNRESOLVED"},
    {45, "BOV_UNRESOLVED"},
    {46, "BRA_UNRESOLVED"},
    {47, "BZ_UNRESOLVED"},
    {64, "NUM_TO_W"},
    {65, "RETLW"},
    {66, "DIRECT"},
    {96, "MEM_TO_W"},
    {97, "MEM_ADD_W_ADD_C_TO_W"},
    {98, "MEM_ADD_W_ADD_C_TO_MEM"},
    {99, "MEM_ADD_W_TO_MEM"},
    {100, "MEM_SUB_W_TO_MEM"},
    {101, "COMP_MEM_TO_MEM"},
    {102, "W_TO_MEM"},
    {103, "TEST_MEM"},
    {104, "CLR_MEM"},
    {105, "INC_MEM"},
    {106, "DEC_MEM"},
    {107, "GOTO_IF_NEG"},
    {108, "GOTO_IF_NOT_NEG"},
    {109, "MEM_AND_W_TO_MEM"},
    {110, "MEM_OR_W_TO_MEM"},
    {111, "MEM_XOR_W_TO_MEM"},
    {112, "LSHIFT_MEM_TO_MEM"},
    {113, "RSHIFT_MEM_TO_MEM"},
    {114, "SET_BIT"},
    {115, "CLR_BIT"},
    {116, "GOTO_IF_BIT_SET"},
    {117, "GOTO_IF_BIT_CLEAR"},
    {118, "TOGGLE_BIT"},
    {119, "TEST_BIT_SKIP_IF_SET"},
    {120, "TEST_BIT_SKIP_IF_CLR"},
    {121, "MEM_SWAP_TO_MEM"},
    {122, "INC_MEM_SKIP_IF_Z"},
    {123, "DEC_MEM_SKIP_IF_Z"},
    {124, "MEM_SKIP_IF_EQU"},
    {125, "MEM_SKIP_IF_MORE"},
    {126, "MEM_SKIP_IF_LESS"},
    {127, "MEM_SUB_W_SUB_C_TO_MEM"},
    {128, "MEM_SUB_W_SUB_C_TO_W"},
    {129, "MEM_TEST_SKIP_IF_Z"},
    {130, "SET_MEM"},
    {131, "NEG_MEM"},
    {132, "INC_MEM_SKIP_IF_NOT_Z"},
    {133, "INC_MEM_TO_W_SKIP_IF_NOT_Z"},
    {134, "DEC_MEM_SKIP_IF_NOT_Z"},
    {135, "DEC_MEM_TO_W_SKIP_IF_NOT_Z"},
    {136, "W_SUB_MEM_SUB_C_TO_MEM"},
    {137, "W_SUB_MEM_SUB_C_TO_W"},
    {138, "LSHIFT_NO_C_MEM_TO_MEM"},
    {139, "LSHIFT_NO_C_MEM_TO_W"},
    {140, "RSHIFT_NO_C_MEM_TO_MEM"},
    {141, "RSHIFT_NO_C_MEM_TO_W"},
    {142, "MEM1_TO_MEM2"},
    {160, "VAL_ADD_W_TO_W"},
    {161, "VAL_SUB_W_TO_W"},
    {163, "COMP_VAL_TO_W"},
    {164, "VAL_XOR_W_TO_W"},
    {165, "VAL_OR_W_TO_W"},
    {166, "VAL_AND_W_TO_W"},
    {167, "INC_VAL_TO_W"},
    {168, "DEC_VAL_TO_W"},
    {169, "LSHIFT_VAL_TO_W"},
    {170, "RSHIFT_VAL_TO_W"},
    {171, "INC_MEM_TO_W_SKIP_IF_Z"},
    {172, "DEC_MEM_TO_W_SKIP_IF_Z"},
    {173, "MEM_SWAP_TO_W"},
    {174, "ADDR_TO_W"},
    {175, "INDIRECT_BANK"},
    {176, "VAL_MUL_W"},
    {182, "ADDR_HIGH_TO_W"},
    {192, "INC_W"},
    {193, "GOTO_IF_Z"},
    {194, "GOTO_IF_NOT_Z"},
    {195, "GOTO_IF_C"},
    {196, "GOTO_IF_NOT_C"},
    {197, "NOP"},
    {198, "CALL"},
    {199, "GOTO"},
    {200, "RETURN"},
    {201, "RETFIE"},
    {202, "SLEEP"},
    {203, "CLRW"},
    {204, "CLRWDT"},
    {205, "BRANCH_IF_C"},
    {206, "BRANCH_IF_N"},
    {207, "BRANCH_IF_NOT_C"},
    {208, "BRANCH_IF_NOT_N"},
    {209, "BRANCH_IF_NOT_OV"},
    {210, "BRANCH_IF_NOT_Z"},
    {211, "BRANCH_IF_OV"},
    {212, "BRANCH"},
    {213, "BRANCH_IF_Z"},
    {214, "RCALL"},
    {215, "DAW"},
    {216, "POP"},
    {217, "PUSH"},
    {218, "RESET"},
    {219, "LFSR"},
    {220, "LBSR"},
    {224, "TBLRD"},
    {225, "TBLRD_POST_INC"},
    {226, "TBLRD_POST_DEC"},
    {227, "TBLRD_PRE_INC"},
    {228, "TBLWT"},
    {229, "TBLWT_POST_INC"},
    {230, "TBLWT_POST_DEC"},
    {231, "TBLWT_PRE_INC"},
    {256, "SP"},
    {272, "LABEL"},
    {278, "DBG_CONTEXT_SAVE"},
    {279, "DBG_CONTEXT_RESTORE"},
    {280, "FUNCTION_START"},
    {281, "FUNCTION_END"},
    {282, "SCOPE_OPEN"},
    {283, "SCOPE_CLOSE"},
    {284, "DBG_OPTIMIZATION"},
    {285, "DBG_CODE_DEP"},
    {0x2000, "ARITH_RSHIFT_MEM_TO_MEM"},
    {0x2001, "ARITH_RSHIFT_MEM_TO_W"},
    {0x2002, "LOGICAL_LSHIFT_MEM_TO_MEM"},
    {0x2003, "LOGICAL_LSHIFT_MEM_TO_W"},
    {0x2004, "LOGICAL_RSHIFT_MEM_TO_MEM"},
    {0x2005, "LOGICAL_RSHIFT_MEM_TO_W"},
    {0x2050, "NUM_TO_PCLATH"},
    {0x2060, "ADD_NUM_TO_FSR"},
    {0x2080, "IDX_INDF_TO_W"},
    {0x2081, "W_TO_IDX_INDF"},
    {0x2100, "RELATIVE_W_BRANCH"},
    {0x2101, "RELATIVE_W_CALL"},
};

// Names the selector tables of some operators use for the same codes.
const CodeName kCodeAliases[] = {
    {1, "COND_ALWAYS_FALSE"}, {2, "COND_ALWAYS_TRUE"}, {3, "ADD_OPS_TO_W"},
    {5, "A_SUB_B_TO_W"},      {5, "SUB_OPS_TO_W"},     {17, "IF_Z"},
    {18, "IF_NOT_Z"},         {19, "IF_C"},            {20, "IF_NOT_C"},
    {21, "IF_NEG"},           {22, "IF_NOT_NEG"},      {32, "AND_FF_W"},
    {35, "IF_N"},             {36, "IF_NOT_N"},        {37, "IF_OV"},
    {38, "IF_NOT_OV"},        {117, "GOTO_IF_BIT_CLR"},
    {14, "NUM_127_TO_W"},     {15, "NUM_128_TO_W"},    {27, "XOR_80_W"},
    {118, "TGL_BIT"},        {12, "NUM_255_TO_W"},
};

void AppendRecord(SInstrArray* array, const SInstr& record) {
  // Copied on every append: the arrays hold a few dozen records at most.
  uint16_t count = uint16_t(array->count + 1);
  SInstr* grown = new SInstr[count];
  if (array->records) std::copy(array->records, array->records + array->count, grown);
  delete[] array->records;
  grown[count - 1] = record;
  array->records = grown;
  array->count = count;
}

}  // namespace

bool IsDataOperandCode(uint32_t c) { return In(c, 64, 191) || In(c, 0x2000, 0x20FF); }
bool HasDataOperand(uint32_t c) { return In(c, 96, 192) || In(c, 0x2000, 0x20FF); }
bool IsLiteralCode(uint32_t c) { return In(c, 64, 95) || In(c, 0x2050, 0x207F); }
bool IsFileRegisterCode(uint32_t c) {
  return In(c, 96, 102) || In(c, 104, 159) || In(c, 0x2000, 0x204F) || In(c, 0x2080, 0x20FF);
}
bool IsValueCode(uint32_t c) { return c == 103 || In(c, 160, 192) || In(c, 0x2000, 0x2100); }
bool IsPseudoCode(uint32_t c) { return In(c, 256, 8191); }
bool IsSkipCode(uint32_t c) {
  return In(c, 17, 22) || In(c, 35, 38) || c == 119 || c == 120 || In(c, 122, 126) || c == 129 ||
         In(c, 132, 135) || c == 171 || c == 172;
}
bool IsZeroTestCode(uint32_t c) {
  return c == 17 || c == 18 || c == 122 || c == 123 || c == 129 || In(c, 132, 135) || c == 171 ||
         c == 172 || c == 193 || c == 194 || c == 210 || c == 213;
}
bool ReadsW(uint32_t c) {
  return c == 65 || In(c, 97, 100) || c == 102 || In(c, 109, 111) || c == 127 || c == 128 ||
         c == 136 || c == 137 || c == 160 || c == 161 || In(c, 164, 166) || c == 176 || c == 192;
}
bool WritesW(uint32_t c) {
  return c == 64 || c == 96 || c == 97 || c == 128 || c == 137 || c == 139 || c == 141 ||
         c == 160 || c == 161 || In(c, 163, 170) || c == 173 || c == 174 || c == 182 ||
         c == 0x2001 || c == 0x2003 || c == 0x2005;
}
bool WritesFileRegister(uint32_t c) {
  return In(c, 98, 106) || In(c, 109, 115) || c == 118 || In(c, 121, 123) || c == 127 ||
         In(c, 130, 132) || c == 134 || c == 136 || c == 138 || c == 140 || c == 0x2000 ||
         c == 0x2002 || c == 0x2004;
}
bool ChangesZeroFlag(uint32_t c) {
  return In(c, 96, 101) || In(c, 103, 106) || In(c, 109, 111) || c == 122 || c == 123 ||
         In(c, 127, 129) || In(c, 131, 137) || c == 160 || c == 161 || In(c, 163, 168) ||
         c == 171 || c == 172 || c == 198 || c == 200 || c == 201 || In(c, 8192, 8197) ||
         c == 8449;
}
bool KeepsZeroFlag(uint32_t c) {
  return c == 64 || c == 102 || c == 112 || c == 113 || c == 121 || c == 130 || In(c, 138, 142) ||
         c == 169 || c == 170 || c == 173 || c == 174 || c == 176 || c == 182 || c == 197 ||
         In(c, 202, 204) || c == 216 || c == 217 || c == 8272 || c == 8288;
}
bool IsRealInstruction(uint32_t c) { return c > 0 && !IsPseudoCode(c); }

bool GetJumpTarget(const SInstr& r, uint32_t* label) {
  uint32_t c = r.code;
  if (c == 107 || c == 108 || c == 116 || c == 117 || In(c, 193, 196)) {
    *label = r.extra;
    return true;
  }
  if (c == 199 || In(c, 205, 213) || c == 0x2100) {
    *label = r.operand;
    return true;
  }
  return false;
}

std::string InstrCodeName(uint32_t code) {
  auto it = std::lower_bound(std::begin(kCodeNames), std::end(kCodeNames), code,
                             [](const CodeName& row, uint32_t c) { return row.code < c; });
  if (it == std::end(kCodeNames) || it->code != code) return std::string();
  return it->name;
}

bool InstrCodeByName(const std::string& text, uint32_t* code) {
  std::string name = text;
  if (name.compare(0, 7, "CINSTR_") == 0)
    name.erase(0, 7);
  else if (name.compare(0, 6, "INSTR_") == 0)
    name.erase(0, 6);
  for (const CodeName& row : kCodeNames)
    if (name == row.name) return *code = row.code, true;
  for (const CodeName& row : kCodeAliases)
    if (name == row.name) return *code = row.code, true;
  return false;
}

SInstr MakeRecord(uint32_t code, uint8_t kind, uint32_t operand, uint16_t byte_index,
                  int32_t file_id, uint16_t line) {
  SInstr r;
  r.code = code;
  r.kind = kind;
  r.operand = operand;
  r.byte_index = byte_index;
  r.file_id = uint32_t(file_id);
  r.line = line;
  return r;
}

void AppendInstrRecord(SInstrArray* array, uint32_t code, uint32_t operand, int16_t byte_index,
                       uint32_t bit_or_target) {
  AppendInstrRecordFlag(array, code, kRecordSelector, operand, byte_index, bit_or_target);
}

void AppendInstrRecordFlag(SInstrArray* array, uint32_t code, uint8_t kind, uint32_t operand,
                           int16_t byte_index, uint32_t bit_or_target) {
  SInstr record;
  record.code = code;
  record.kind = kind;
  record.file_id = kNoFileId;
  record.line = kNoSourceLine;
  record.operand = operand;
  record.byte_index = uint16_t(byte_index);
  record.extra = bit_or_target;
  AppendRecord(array, record);
}

void FreeInstrRecords(SInstrArray* array) {
  if (!array) return;
  delete[] array->records;
  array->records = nullptr;
  array->count = 0;
}

}  // namespace ardix
}  // namespace tarvix
