// Access through pointers on the 14-bit cores. On the mid-range core the
// indirect-access register reaches a 256-byte half of RAM and IRP (STATUS
// bit 7) picks the half, so a 16-bit pointer's high byte counts by its bit
// 0 only. The enhanced core has no IRP: FSR0H takes the whole high byte.
#include <memory>

#include "codegen/instr_codes.h"
#include "codegen/links/operator_links.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/object_id.h"
#include "model/operand.h"
#include "model/scope.h"
#include "model/var.h"
#include "pic16/pic16_routines.h"

namespace tarvix {
namespace ardix {

namespace {

constexpr uint32_t kIrpBit = 7;

SInstr Record(uint32_t code, uint8_t kind, uint32_t operand, uint16_t byte_index, uint32_t extra) {
  SInstr r;
  r.code = code;
  r.kind = kind;
  r.operand = operand;
  r.byte_index = byte_index;
  r.extra = extra;
  return r;
}

// A 16-bit pointer already in the indirect-access register, moved on by
// `bytes` (back, when negative). A data object never crosses a 256-byte
// boundary of banked RAM, so IRP stays and FSR0L takes the step modulo 256;
// the enhanced core's linear memory does cross them, so there the carry
// (or the borrow of a step back) goes into FSR0H.
COperand* StepIndirectRegister(int32_t bytes, COperand* operand) {
  std::unique_ptr<COperand> code(NewCodeOperand());
  InstrList& list = code->list1;
  if (bytes < 0 && GetModelSettings().EnhancedCore) {
    const int32_t back = -bytes;
    list.push_back(Record(INSTR_NUM_TO_W, kRecordConstant, uint32_t(back & 0xFF), 0, 0));
    list.push_back(Record(INSTR_MEM_SUB_W_TO_MEM, kRecordRegister, kRegFSR0L, 0, 0));
    list.push_back(Record(INSTR_TEST_BIT_SKIP_IF_SET, kRecordRegister, kRegSTATUS, 0, kStatusC));
    list.push_back(Record(INSTR_DEC_MEM, kRecordRegister, kRegFSR0H, 0, 0));
    if (back > 0xFF) {
      list.push_back(Record(INSTR_NUM_TO_W, kRecordConstant, uint32_t(back >> 8), 0, 0));
      list.push_back(Record(INSTR_MEM_SUB_W_TO_MEM, kRecordRegister, kRegFSR0H, 0, 0));
    }
  } else {
    list.push_back(Record(INSTR_NUM_TO_W, kRecordConstant, uint32_t(bytes & 0xFF), 0, 0));
    list.push_back(Record(INSTR_MEM_ADD_W_TO_MEM, kRecordRegister, kRegFSR0L, 0, 0));
  }
  if (bytes >= 0 && GetModelSettings().EnhancedCore) {
    list.push_back(Record(INSTR_TEST_BIT_SKIP_IF_CLR, kRecordRegister, kRegSTATUS, 0, kStatusC));
    list.push_back(Record(INSTR_INC_MEM, kRecordRegister, kRegFSR0H, 0, 0));
    if (bytes > 0xFF) {
      list.push_back(Record(INSTR_NUM_TO_W, kRecordConstant, uint32_t(bytes >> 8), 0, 0));
      list.push_back(Record(INSTR_MEM_ADD_W_TO_MEM, kRecordRegister, kRegFSR0H, 0, 0));
    }
  }
  CDataType* type = operand->data_type;
  uint16_t level = operand->pointer_level;
  uint8_t write_back = operand->access_flag1;
  operand->MoveCodeFrom(code.get());
  operand->data_type = type;
  operand->pointer_level = level;
  operand->access_flag1 = write_back;
  operand->access_flag2 = 1;
  return operand;
}

}  // namespace

bool Pic16LoadPointerHigh(std::vector<SInstr>* records, bool as_value) {
  if (GetModelSettings().EnhancedCore) {
    if (as_value) {
      // FSR0H takes the whole byte, and so does the value.
      records->push_back(Record(INSTR_MEM_TO_W, kRecordSelector, kSelectLeft, 1, 0));
      records->push_back(Record(INSTR_W_TO_MEM, kRecordSelector, kSelectResult, 1, 0));
      return true;
    }
    records->push_back(Record(INSTR_INDIRECT_BANK, kRecordSelector, kSelectLeft, 1, 1));
    return true;
  }
  const uint32_t label = AllocObjectId();
  if (as_value) {
    // Bit 0 of the high byte, which IRP would take, as 0 or 1.
    records->push_back(Record(INSTR_CLR_MEM, kRecordSelector, kSelectResult, 1, 0));
    records->push_back(Record(INSTR_GOTO_IF_BIT_CLEAR, kRecordSelector, kSelectLeft, 1, label));
    records->push_back(Record(INSTR_INC_MEM, kRecordSelector, kSelectResult, 1, 0));
    records->push_back(Record(INSTR_LABEL, kRecordSelector, label, 0, 0));
    return true;
  }
  records->push_back(Record(INSTR_CLR_BIT, kRecordRegister, kRegisterStatusId, 0, kIrpBit));
  records->push_back(Record(INSTR_GOTO_IF_BIT_CLEAR, kRecordSelector, kSelectLeft, 1, label));
  records->push_back(Record(INSTR_SET_BIT, kRecordRegister, kRegisterStatusId, 0, kIrpBit));
  records->push_back(Record(INSTR_LABEL, kRecordSelector, label, 0, 0));
  return true;
}

COperand* Pic16ApplyConstStep(uint16_t bits, COperand* operand, CVar* pointer, bool backwards) {
  if (bits < 8) return operand;
  CDataType* pointer_type = GetPointerDataType();
  CGlobalScope* global = GlobalScope();
  if (!pointer_type || !global) {
    delete operand;
    return nullptr;
  }
  const int32_t bytes = backwards ? -int32_t(bits / 8) : int32_t(bits / 8);
  if (!pointer && pointer_type->GetBitSize() > 8) return StepIndirectRegister(bytes, operand);
  CVar* target_var = pointer ? pointer : global->FindVarById(kRegisterFsrId, false);
  if (!target_var) {
    delete operand;
    return nullptr;
  }
  CDataType* constant_type = GetConstantType(bytes);
  if (!constant_type || constant_type->GetBitSize() > pointer_type->GetBitSize()) constant_type = pointer_type;
  int32_t added = bytes;
  if (backwards) {
    // Back by k: -k in the pointer's width, so that the high byte takes
    // the borrow.
    const uint32_t width = pointer_type->GetBitSize();
    added = int32_t(uint32_t(bytes) & (width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1));
    constant_type = pointer_type;
  }
  std::unique_ptr<COperand> constant(NewConstOperand(added, constant_type, 0));
  std::unique_ptr<COperand> target(NewVarOperand(target_var, pointer_type, 0));
  if (!constant || !target) {
    delete operand;
    return nullptr;
  }
  if (pointer) target->SetPointerLevel(int(target->GetPointerLevel()) - int(pointer->pointer_level));
  std::unique_ptr<COperand> sum;
  {
    CPlusassignBitOperation add(constant.get(), target.get(), nullptr, true);
    sum.reset(add.generate(0, 0));
  }
  if (!sum) {
    delete operand;
    return nullptr;
  }
  CDataType* type = operand->data_type;
  uint16_t level = operand->pointer_level;
  uint8_t write_back = operand->access_flag1;
  uint8_t indirect = operand->access_flag2;
  operand->MoveCodeFrom(sum.get());
  operand->data_type = type;
  operand->pointer_level = level;
  operand->access_flag1 = write_back;
  operand->access_flag2 = pointer ? indirect : 1;
  return operand;
}

}  // namespace ardix
}  // namespace tarvix
