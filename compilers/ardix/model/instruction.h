// The instruction record of the Ardix instruction lists and the instruction
// codes shared by the code generation, the data model and the object file.
// Both live in common/ for the two compiler families; the Ardix sources keep
// naming them as members of their own namespace.
#pragma once

#include <cstddef>
#include <cstdint>

#include "instr/instruction_codes.h"

namespace tarvix {
namespace ardix {

using instr::EInstruction;
using instr::INSTR_NONE;
using instr::INSTR_ALWAYS_FALSE;
using instr::INSTR_ALWAYS_TRUE;
using instr::INSTR_SUM_TO_W;
using instr::INSTR_SUM_C_TO_W;
using instr::INSTR_DIFF_TO_W;
using instr::INSTR_DIFF_C_TO_W;
using instr::INSTR_GOTO_FALSE;
using instr::INSTR_GOTO_TRUE;
using instr::INSTR_GOTO_END;
using instr::INSTR_ZERO_TO_W;
using instr::INSTR_ONE_TO_W;
using instr::INSTR_FF_TO_W;
using instr::INSTR_FF_SUB_W_TO_W;
using instr::INSTR_7F_TO_W;
using instr::INSTR_80_TO_W;
using instr::INSTR_GOTO_UNRESOLVED;
using instr::INSTR_SKIP_IF_NOT_Z;
using instr::INSTR_SKIP_IF_Z;
using instr::INSTR_SKIP_IF_NOT_C;
using instr::INSTR_SKIP_IF_C;
using instr::INSTR_SKIP_IF_NOT_NEG;
using instr::INSTR_SKIP_IF_NEG;
using instr::INSTR_CLR_C;
using instr::INSTR_SET_C;
using instr::INSTR_CLR_Z;
using instr::INSTR_SET_Z;
using instr::INSTR_80_XOR_W_TO_W;
using instr::INSTR_80_SUB_W_TO_W;
using instr::INSTR_7F_SUB_W_TO_W;
using instr::INSTR_Z_FROM_OPERAND;
using instr::INSTR_FF_XOR_W_TO_W;
using instr::INSTR_FF_AND_W_TO_W;
using instr::INSTR_FF_ADD_W_TO_W;
using instr::INSTR_ONE_ADD_W_TO_W;
using instr::INSTR_SKIP_35;
using instr::INSTR_SKIP_36;
using instr::INSTR_SKIP_37;
using instr::INSTR_SKIP_38;
using instr::INSTR_BC_UNRESOLVED;
using instr::INSTR_BN_UNRESOLVED;
using instr::INSTR_BNC_UNRESOLVED;
using instr::INSTR_BNN_UNRESOLVED;
using instr::INSTR_BNOV_UNRESOLVED;
using instr::INSTR_BNZ_UNRESOLVED;
using instr::INSTR_BOV_UNRESOLVED;
using instr::INSTR_BRA_UNRESOLVED;
using instr::INSTR_BZ_UNRESOLVED;
using instr::INSTR_NUM_TO_W;
using instr::INSTR_RETLW;
using instr::INSTR_DIRECT;
using instr::INSTR_MEM_TO_W;
using instr::INSTR_MEM_ADD_W_ADD_C_TO_W;
using instr::INSTR_MEM_ADD_W_ADD_C_TO_MEM;
using instr::INSTR_MEM_ADD_W_TO_MEM;
using instr::INSTR_MEM_SUB_W_TO_MEM;
using instr::INSTR_COMP_MEM_TO_MEM;
using instr::INSTR_W_TO_MEM;
using instr::INSTR_TEST_MEM;
using instr::INSTR_CLR_MEM;
using instr::INSTR_INC_MEM;
using instr::INSTR_DEC_MEM;
using instr::INSTR_GOTO_IF_NEG;
using instr::INSTR_GOTO_IF_NOT_NEG;
using instr::INSTR_MEM_AND_W_TO_MEM;
using instr::INSTR_MEM_OR_W_TO_MEM;
using instr::INSTR_MEM_XOR_W_TO_MEM;
using instr::INSTR_LSHIFT_MEM_TO_MEM;
using instr::INSTR_RSHIFT_MEM_TO_MEM;
using instr::INSTR_SET_BIT;
using instr::INSTR_CLR_BIT;
using instr::INSTR_GOTO_IF_BIT_SET;
using instr::INSTR_GOTO_IF_BIT_CLEAR;
using instr::INSTR_TOGGLE_BIT;
using instr::INSTR_TEST_BIT_SKIP_IF_SET;
using instr::INSTR_TEST_BIT_SKIP_IF_CLR;
using instr::INSTR_MEM_SWAP_TO_MEM;
using instr::INSTR_INC_MEM_SKIP_IF_Z;
using instr::INSTR_DEC_MEM_SKIP_IF_Z;
using instr::INSTR_MEM_SKIP_IF_EQU;
using instr::INSTR_MEM_SKIP_IF_MORE;
using instr::INSTR_MEM_SKIP_IF_LESS;
using instr::INSTR_MEM_SUB_W_SUB_C_TO_MEM;
using instr::INSTR_MEM_SUB_W_SUB_C_TO_W;
using instr::INSTR_MEM_TEST_SKIP_IF_Z;
using instr::INSTR_SET_MEM;
using instr::INSTR_NEG_MEM;
using instr::INSTR_INC_MEM_SKIP_IF_NOT_Z;
using instr::INSTR_INC_MEM_TO_W_SKIP_IF_NOT_Z;
using instr::INSTR_DEC_MEM_SKIP_IF_NOT_Z;
using instr::INSTR_DEC_MEM_TO_W_SKIP_IF_NOT_Z;
using instr::INSTR_W_SUB_MEM_SUB_C_TO_MEM;
using instr::INSTR_W_SUB_MEM_SUB_C_TO_W;
using instr::INSTR_LSHIFT_NO_C_MEM_TO_MEM;
using instr::INSTR_LSHIFT_NO_C_MEM_TO_W;
using instr::INSTR_RSHIFT_NO_C_MEM_TO_MEM;
using instr::INSTR_RSHIFT_NO_C_MEM_TO_W;
using instr::INSTR_MEM1_TO_MEM2;
using instr::INSTR_VAL_ADD_W_TO_W;
using instr::INSTR_VAL_SUB_W_TO_W;
using instr::INSTR_COMP_VAL_TO_W;
using instr::INSTR_VAL_XOR_W_TO_W;
using instr::INSTR_VAL_OR_W_TO_W;
using instr::INSTR_VAL_AND_W_TO_W;
using instr::INSTR_INC_VAL_TO_W;
using instr::INSTR_DEC_VAL_TO_W;
using instr::INSTR_LSHIFT_VAL_TO_W;
using instr::INSTR_RSHIFT_VAL_TO_W;
using instr::INSTR_INC_MEM_TO_W_SKIP_IF_Z;
using instr::INSTR_DEC_MEM_TO_W_SKIP_IF_Z;
using instr::INSTR_MEM_SWAP_TO_W;
using instr::INSTR_ADDR_TO_W;
using instr::INSTR_INDIRECT_BANK;
using instr::INSTR_VAL_MUL_W;
using instr::INSTR_ADDR_HIGH_TO_W;
using instr::INSTR_INC_W;
using instr::INSTR_GOTO_IF_Z;
using instr::INSTR_GOTO_IF_NOT_Z;
using instr::INSTR_GOTO_IF_C;
using instr::INSTR_GOTO_IF_NOT_C;
using instr::INSTR_NOP;
using instr::INSTR_CALL;
using instr::INSTR_GOTO;
using instr::INSTR_RETURN;
using instr::INSTR_RETFIE;
using instr::INSTR_SLEEP;
using instr::INSTR_CLRW;
using instr::INSTR_CLRWDT;
using instr::INSTR_BRANCH_IF_C;
using instr::INSTR_BRANCH_IF_N;
using instr::INSTR_BRANCH_IF_NOT_C;
using instr::INSTR_BRANCH_IF_NOT_N;
using instr::INSTR_BRANCH_IF_NOT_OV;
using instr::INSTR_BRANCH_IF_NOT_Z;
using instr::INSTR_BRANCH_IF_OV;
using instr::INSTR_BRANCH;
using instr::INSTR_BRANCH_IF_Z;
using instr::INSTR_RCALL;
using instr::INSTR_DAW;
using instr::INSTR_POP;
using instr::INSTR_PUSH;
using instr::INSTR_RESET;
using instr::INSTR_LFSR;
using instr::INSTR_LBSR;
using instr::INSTR_TBLRD;
using instr::INSTR_TBLRD_POST_INC;
using instr::INSTR_TBLRD_POST_DEC;
using instr::INSTR_TBLRD_PRE_INC;
using instr::INSTR_TBLWT;
using instr::INSTR_TBLWT_POST_INC;
using instr::INSTR_TBLWT_POST_DEC;
using instr::INSTR_TBLWT_PRE_INC;
using instr::INSTR_SP;
using instr::INSTR_LABEL;
using instr::DBG_CONTEXT_SAVE;
using instr::DBG_CONTEXT_RESTORE;
using instr::INSTR_FUNCTION_START;
using instr::INSTR_FUNCTION_END;
using instr::INSTR_SCOPE_OPEN;
using instr::INSTR_SCOPE_CLOSE;
using instr::DBG_OPTIMIZATION;
using instr::DBG_CODE_DEP;
using instr::INSTR_ARITH_RSHIFT_MEM_TO_MEM;
using instr::INSTR_ARITH_RSHIFT_MEM_TO_W;
using instr::INSTR_LOGICAL_LSHIFT_MEM_TO_MEM;
using instr::INSTR_LOGICAL_LSHIFT_MEM_TO_W;
using instr::INSTR_LOGICAL_RSHIFT_MEM_TO_MEM;
using instr::INSTR_LOGICAL_RSHIFT_MEM_TO_W;
using instr::INSTR_NUM_TO_PCLATH;
using instr::INSTR_ADD_NUM_TO_FSR;
using instr::INSTR_IDX_INDF_TO_W;
using instr::INSTR_W_TO_IDX_INDF;
using instr::INSTR_RELATIVE_W_BRANCH;
using instr::INSTR_RELATIVE_W_CALL;

using instr::ERecordKind;
using instr::kRecordSelector;
using instr::kRecordConstant;
using instr::kRecordRegister;
using instr::kRecordPlaceholder;
using instr::kRecordFunctionAddress;
using instr::kRecordSymbolic;
using instr::kRecordOptimizerMark;
using instr::kRecordExpansionMark;

using instr::InstrList;
using instr::kNoFileId;
using instr::kNoSourceLine;
using instr::SInstr;

// Appends a context save (278) or restore (279) record; the operand is 1
// when the flag is false and 0 when it is true.
void AddContextSaveInstr(InstrList* list, uint32_t file_id, uint16_t line, bool flag);
void AddContextRestoreInstr(InstrList* list, uint32_t file_id, uint16_t line, bool flag);

// Removes the last record of a non-empty list; the count before the removal.
size_t DropLastInstr(InstrList* list);

// Removes the last record when it is an INSTR_ALWAYS_FALSE; true when it did.
bool DropTrailingInstr(InstrList* list);

// Appends the record, but before a decided condition's mark (INSTR_ALWAYS_TRUE
// or INSTR_ALWAYS_FALSE) that ends the list: whoever reads the condition
// looks for the mark last.
void InsertBeforeDecidedMark(InstrList* list, const SInstr& record);

// A template or pseudo code below 64 that the code generation resolves
// before the object file is written: the linker has no form for it. The
// decided conditions (1, 2), which the writer drops, are not among them.
bool IsUnwritableCode(uint32_t code);

}  // namespace ardix
}  // namespace tarvix
