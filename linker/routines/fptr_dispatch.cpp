/*
 * Builds the routine that turns a function pointer's number into a call. NumberFptrFunctions picks
 * the functions and gives them their numbers; BuildFptr then emits a computed jump, a jump table
 * in the same order and one stub for each function. Table position and function_number must agree,
 * or a pointer would reach the wrong function. The PIC16 and PIC18 entry points differ only in the
 * flag that selects address arithmetic, jump and copy instructions.
 */
#include "linker/routines/fptr_dispatch.h"

#include <algorithm>

#include "linker/model/function_table.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/var_table.h"
#include "linker/routines/routine_builder.h"

namespace tarvix {
namespace linker {

namespace {

using namespace instr;

bool HasBody(const CObjFunction& f) { return !f.prototype && !f.no_body; }

// A prototype stands for the definition of its output name; routines made
// by the linker get theirs only later and go by their name.
bool StandsFor(const CObjFunction& prototype, const CObjFunction& definition) {
  if (!definition.assembler_name.empty() && !prototype.assembler_name.empty())
    return definition.assembler_name == prototype.assembler_name;
  return definition.name == prototype.name;
}

uint16_t ReturnBytes(const CObjFunction& f) {
  const CObjVar* ret = FindVarByName(f.body.variables(), "$ret");
  return ret ? static_cast<uint16_t>(ret->GetByteSize()) : 0;
}

void BuildFptr(std::list<CObjFunction*>& functions, bool pic18) {
  const std::vector<CObjFunction*> numbered = NumberFptrFunctions();
  const CObjDataType* largest = VarTable().FindLargestFptrType();
  const int argument_bytes = largest ? largest->SumMemberBytes(1, 0x7FFFFFFF) : 0;
  uint16_t return_bytes = 0;
  // The stubs share one $ret, so it takes the size of the largest return value, or 0 if no
  // function returns anything.
  for (const CObjFunction* f : numbered) return_bytes = std::max(return_bytes, ReturnBytes(*f));

  CRoutineBuilder routine("__fptr");
  CObjVar* data = routine.AddParam("data", argument_bytes + 1);
  CObjVar* ret = routine.AddLocal("$ret", return_bytes);
  CObjVar* local = routine.AddLocal("data", 2);
  const uint32_t table = routine.NewLabel(), jump_table = routine.NewLabel();

  routine.Optimisation(false);
  routine.Num(kCodeAvoidBoundaryBegin, 2048);
  routine.Var(INSTR_MEM_TO_W, data, 0);
  routine.Var(INSTR_W_TO_MEM, local, 0);
  routine.Var(INSTR_CLR_MEM, local, 1);
  if (pic18) {
    // Table entries are two bytes apart.
    routine.Var(INSTR_LSHIFT_MEM_TO_MEM, local, 0);
    routine.Var(INSTR_LSHIFT_MEM_TO_MEM, local, 1);
    routine.LabelByteToW(table, kLow);
    routine.Var(INSTR_MEM_ADD_W_TO_MEM, local, 0);
    routine.LabelByteToW(table, kHigh);
    routine.Var(INSTR_MEM_ADD_W_ADD_C_TO_MEM, local, 1);
    routine.LabelByteToW(table, kUpper);
    // The carry of the high-byte addition still has to be intact here, because it is added into
    // the upper byte; keep instructions that change it out of this sequence.
    routine.Reg(INSTR_CLR_MEM, kRegPclatu);
    routine.Reg(INSTR_MEM_ADD_W_ADD_C_TO_MEM, kRegPclatu);
    routine.Var(INSTR_MEM_TO_W, local, 1);
    routine.Reg(INSTR_W_TO_MEM, kRegPclath);
  } else {
    routine.LabelByteToW(table, kLow);
    routine.Var(INSTR_MEM_ADD_W_TO_MEM, local, 0);
    routine.LabelByteToW(table, kHigh);
    // The high byte of local was cleared above, so it now counts the carry of the low addition:
    // 0xFE + 3 leaves 0x01 and a carry.
    routine.Bit(INSTR_TEST_BIT_SKIP_IF_CLR, kRegStatus, kCarryBit);
    routine.Var(INSTR_INC_MEM, local, 1);
    routine.Var(INSTR_VAL_ADD_W_TO_W, local, 1);
    routine.Reg(INSTR_W_TO_MEM, kRegPclath);
  }
  // Writing PCL makes the jump and takes the upper address bits from the PCLATH latch, so this
  // write must come last.
  routine.Var(INSTR_MEM_TO_W, local, 0);
  routine.Reg(INSTR_W_TO_MEM, kRegPcl);

  // Each entry must be as long as the index step. On PIC18 a goto takes four bytes, but the short
  // branch fits the two-byte step.
  const uint16_t jump = pic18 ? INSTR_BRANCH : INSTR_GOTO;
  routine.Label(table);
  routine.Num(kCodeJumpTableBegin, jump_table);
  routine.Num(kCodeJumpTableEntry, jump_table);
  // Entry 0 belongs to the null pointer and jumps to itself, so calling through null loops here
  // forever.
  routine.Emit(jump, kModeFunction, table);
  std::vector<uint32_t> stubs;
  // Entry j + 1 leads to stub j, matching function_number, which starts at 1.
  for (size_t j = 0; j < numbered.size(); ++j) {
    stubs.push_back(routine.NewLabel());
    routine.Num(kCodeJumpTableEntry, jump_table);
    routine.Emit(jump, kModeFunction, stubs.back());
  }
  routine.Num(kCodeJumpTableEnd, jump_table);

  for (size_t j = 0; j < numbered.size(); ++j) {
    CObjFunction& f = *numbered[j];
    routine.Label(stubs[j]);
    CObjScope* scope = routine.EnterScope();
    // Stand-ins for f's parameters in the stub's scope, bound to them when
    // calls are linked; the copies name the parameters themselves.
    uint8_t index = 0;
    for (CObjVar* p : f.parameters.vars()) {
      CObjVar* stand_in = new CObjVar(IdMap().NewInternalId(), "", p->type_id, 0, f.id, index++);
      stand_in->pointer_level = p->pointer_level;
      if (p->dimension_count) {
        stand_in->SetDimensionCount(p->dimension_count);
        for (uint8_t d = 0; d < p->dimension_count; ++d) stand_in->SetDimension(d, p->dimensions[d]);
      }
      scope->variables().AddVar(stand_in);
    }
    // Copies one byte. The PIC18 form names source and destination in two consecutive emits that
    // must stay together; the PIC16 form goes through W and overwrites it.
    auto copy = [&](uint32_t from, uint16_t from_byte, uint32_t to, uint16_t to_byte) {
      if (pic18) {
        routine.Emit(INSTR_MEM1_TO_MEM2, kModeOtherVar, from, from_byte);
        routine.Emit(INSTR_MEM1_TO_MEM2, kModeOtherVar, to, to_byte);
      } else {
        routine.Emit(INSTR_MEM_TO_W, kModeOtherVar, from, from_byte);
        routine.Emit(INSTR_W_TO_MEM, kModeOtherVar, to, to_byte);
      }
    };
    // Byte 0 is the function number, so arguments start at 1: parameters of 2 and 1 bytes come
    // from bytes 1 to 2 and byte 3.
    uint16_t position = 1;
    for (CObjVar* p : f.parameters.vars())
      for (uint16_t b = 0; b < p->GetByteSize(); ++b) copy(data->id, position++, p->id, b);
    routine.Emit(INSTR_CALL, kModeFunction, f.id);
    // Reference parameters go back where they came from.
    position = 1;
    for (CObjVar* p : f.parameters.vars()) {
      const bool reference = (p->flags & 8) != 0;
      // The position advances over parameters passed by value too, so a later reference parameter
      // returns to the bytes it was read from.
      for (uint16_t b = 0; b < p->GetByteSize(); ++b, ++position)
        if (reference) copy(p->id, b, data->id, position);
    }
    if (const CObjVar* f_ret = FindVarByName(f.body.variables(), "$ret"))
      for (uint16_t i = 0; i < f_ret->GetByteSize(); ++i) copy(f_ret->id, i, ret->id, i);
    routine.LeaveScope();
    routine.Op(INSTR_RETURN);
  }
  routine.Op(kCodeAvoidBoundaryEnd);
  routine.Optimisation(true);
  routine.Op(INSTR_RETURN);
  routine.Finish(functions);
}

}  // namespace

// Writes function_number as a side effect. The numbers follow the order of the defined table, so
// they stay the same on a repeated call only while that table and the address_taken flags are
// unchanged.
std::vector<CObjFunction*> NumberFptrFunctions() {
  const CObjFunctionTable& table = FunctionTable();
  std::vector<const CObjFunction*> taken_prototypes;
  for (const auto& entry : table.prototypes)
    if (entry.second->address_taken) taken_prototypes.push_back(entry.second);
  std::vector<CObjFunction*> numbered;
  for (const auto& entry : table.defined) {
    CObjFunction* f = entry.second;
    // Any name beginning with "Task" is passed over, such as "TaskList". This happens before
    // counting, so the numbers have no gaps.
    if (!HasBody(*f) || f->name.compare(0, 4, "Task") == 0) continue;
    bool taken = f->address_taken != 0;
    for (const CObjFunction* prototype : taken_prototypes) taken = taken || StandsFor(*prototype, *f);
    if (!taken) continue;
    numbered.push_back(f);
    f->function_number = static_cast<uint8_t>(numbered.size());
  }
  return numbered;
}

bool BuildFptrPic16(std::list<CObjFunction*>& functions) {
  BuildFptr(functions, false);
  return true;
}

bool BuildFptrPic18(std::list<CObjFunction*>& functions) {
  BuildFptr(functions, true);
  return true;
}

}  // namespace linker
}  // namespace tarvix
