#include "codegen/pointer_operations.h"

#include <stdexcept>

#include "codegen/instr_codes.h"
#include "codegen/operand_marks.h"
#include "model/data_type.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/scope.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

// The mid-range core's FSR0H is IRP (STATUS bit 7): its byte is 0 or 1.
constexpr uint32_t kIrpBit = 7;

void AddRegister(SInstrArray* array, uint32_t code, uint32_t reg, int16_t byte = 0,
                 uint32_t extra = 0) {
  AppendInstrRecordFlag(array, code, kRecordRegister, reg, byte, extra);
}

// Expands and frees the records.
COperand* ExpandRecords(COperation* op, SInstrArray* array, int32_t file_id, uint16_t line) {
  COperand* out = op->ExpandTemplate(array->records, array->count, file_id, line, 0);
  FreeInstrRecords(array);
  return out;
}

// The operation's byte records on FSR0H need a byte operand; with 8-bit
// data pointers FSR0H plays no part and the answer is an empty byte.
COperand* EmptyByte() { return NewCodeOperandOfType(GetUnsignedCharType(), 0); }

}  // namespace

std::string& PointerFaultSupportAddress() {
  static std::string address = "https://tarvix.example.org";
  return address;
}

COperand* CPrimaryPointerOperation::generate(int32_t file_id, uint16_t line) {
  if (!operand) return nullptr;
  bool stacked = operand->access_flag2 != 0;
  SInstrArray array;
  CVar* high = nullptr;
  if (auto variant = GetVariantRoutines().LoadPointerHigh; variant && WidePointers() && !stacked) {
    std::vector<SInstr> records;
    if (!variant(&records, false)) return nullptr;
    for (const SInstr& r : records)
      AppendInstrRecordFlag(&array, r.code, r.kind, r.operand, int16_t(r.byte_index), r.extra);
  } else if (WidePointers()) {
    if (stacked) {
      // The high byte lies at FSR0 + 1 and is lost once FSR0L changes.
      CScope* scope = CurrentScope();
      high = scope ? scope->AddTempVar(GetUnsignedCharType(), 0) : nullptr;
      if (!high) return nullptr;
      AddRegister(&array, INSTR_INC_MEM, kRegFSR0L);
      if (GetModelSettings().Pic16Build) {
        // The 14-bit cores step FSR back themselves.
        AddRegister(&array, INSTR_MEM_TO_W, kRegINDF0);
        AddRegister(&array, INSTR_DEC_MEM, kRegFSR0L);
      } else {
        AddRegister(&array, INSTR_MEM_TO_W, kRegPOSTDEC0);
      }
      AddRegister(&array, INSTR_W_TO_MEM, high->id);
    } else {
      AppendInstrRecord(&array, INSTR_INDIRECT_BANK, kSelectLeft, 1, 1);
    }
  }
  if (stacked)
    AddRegister(&array, INSTR_MEM_TO_W, kRegINDF0);
  else
    AppendInstrRecord(&array, INSTR_MEM_TO_W, kSelectLeft, 0, 0);
  AddRegister(&array, INSTR_W_TO_MEM, kRegFSR0L);
  if (high) AddRegister(&array, INSTR_INDIRECT_BANK, high->id, 0, 1);

  // A stacked pointer is read through FSR0 by the records above, from its
  // first byte on: the expansion must not fetch its lower bytes first.
  uint8_t mark = operand->access_flag2;
  const bool fetched_first = IsStacked(operand);
  operand->access_flag2 = 0;
  SetStacked(operand, false);
  COperand* out = ExpandRecords(this, &array, file_id, line);
  SetStacked(operand, fetched_first);
  operand->access_flag2 = mark;
  if (out) {
    out->data_type = operand->data_type;
    out->pointer_level = operand->pointer_level;
    out->access_flag1 = operand->access_flag1;
    out->access_flag2 = 1;
  }
  return out;
}

COperand* CPointerFromOperation::generate(int32_t file_id, uint16_t line) {
  if (!operand) return nullptr;
  int width = operand->GetBitSize();
  const char* fault = width == 8 ? "error #217. Please report to "
                      : width == 16 ? "error #218. Please report to "
                      : width == 32 ? "error #219. Please report to "
                                    : nullptr;
  if (fault && (!result || result->kind != kResultCondition)) {
    Reporter().PrintInternalError(fault + PointerFaultSupportAddress());
    throw std::logic_error(fault + PointerFaultSupportAddress());
  }
  SInstrArray array;
  if (width == 8) {
    AddRegister(&array, INSTR_TEST_MEM, kRegINDF0);
  } else if (width == 16) {
    AddRegister(&array, INSTR_MEM_TO_W, kRegPOSTINC0);
    AddRegister(&array, INSTR_VAL_OR_W_TO_W, kRegPOSTDEC0);
  } else if (width == 32) {
    AddRegister(&array, INSTR_MEM_TO_W, kRegPOSTINC0);
    AddRegister(&array, INSTR_VAL_OR_W_TO_W, kRegPOSTINC0);
    AddRegister(&array, INSTR_VAL_OR_W_TO_W, kRegPOSTINC0);
    AddRegister(&array, INSTR_VAL_OR_W_TO_W, kRegINDF0);
  }
  if (fault) {
    AppendInstrRecord(&array, INSTR_SKIP_IF_NOT_Z, kSelectNone, 0, 0);
    AppendInstrRecord(&array, INSTR_GOTO_FALSE, kSelectNone, 0, 0);
  }
  // The records above read the value's bytes through FSR0 themselves, from
  // its first byte on: the expansion must not fetch the lower bytes first.
  const bool stacked = IsStacked(operand);
  SetStacked(operand, false);
  COperand* out = ExpandRecords(this, &array, file_id, line);
  SetStacked(operand, stacked);
  if (out) {
    out->data_type = operand->data_type;
    out->pointer_level = operand->pointer_level;
  }
  return out;
}

COperand* CGetHiPtrValueOperation::generate(int32_t file_id, uint16_t line) {
  if (!WidePointers()) return EmptyByte();
  SInstrArray array;
  if (MidRangeCore()) {
    AppendInstrRecord(&array, INSTR_CLR_MEM, kSelectLeft, int16_t(byte_index), 0);
    AddRegister(&array, INSTR_TEST_BIT_SKIP_IF_CLR, kRegSTATUS, 0, kIrpBit);
    AppendInstrRecord(&array, INSTR_INC_MEM, kSelectLeft, int16_t(byte_index), 0);
  } else {
    AddRegister(&array, INSTR_MEM_TO_W, kRegFSR0H);
    AppendInstrRecord(&array, INSTR_W_TO_MEM, kSelectLeft, int16_t(byte_index), 0);
  }
  return ExpandRecords(this, &array, file_id, line);
}

COperand* CSetHiPtrValueOperation::generate(int32_t file_id, uint16_t line) {
  if (!WidePointers()) return EmptyByte();
  SInstrArray array;
  if (MidRangeCore()) {
    AppendInstrRecord(&array, INSTR_INDIRECT_BANK, kSelectLeft, int16_t(byte_index), 1);
  } else {
    AppendInstrRecord(&array, INSTR_MEM_TO_W, kSelectLeft, int16_t(byte_index), 0);
    AddRegister(&array, INSTR_W_TO_MEM, kRegFSR0H);
  }
  return ExpandRecords(this, &array, file_id, line);
}

}  // namespace ardix
}  // namespace tarvix
