#include "codegen/address_operations.h"

#include <stdexcept>
#include <string>

#include "codegen/instr_codes.h"
#include "codegen/links/link_records.h"
#include "codegen/links/operator_links.h"
#include "model/data_type.h"
#include "model/function.h"
#include "model/global_scope.h"
#include "model/model_services.h"
#include "model/scope.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {

std::string FileName(int32_t file_id) {
  CGlobalScope* global = GlobalScope();
  return global ? global->GetFileName(uint32_t(file_id)) : std::string();
}

// The method whose body is being translated, when it has a `this`.
CFunction* CurrentMethod() {
  CScope* scope = CurrentScope();
  CFunction* function = scope ? scope->GetFunction() : nullptr;
  if (!function || function->is_static || !function->GetOwnerClass()) return nullptr;
  return function;
}

// The id of the variable `var` stands for, through its aliases.
uint32_t NamedVarId(const CVar* var) {
  CScope* scope = CurrentScope();
  // A chain longer than the unit's variables can only be a loop.
  for (int steps = 0; var->alias_target != 0 && scope && steps < 65536; ++steps) {
    const CVar* next = scope->FindVarById(var->alias_target, true);
    if (!next) break;
    var = next;
  }
  return var->id;
}

// An unnamed byte in the current scope that carries the function-pointer
// type a CALL through W goes by; null after reporting when it can't be made.
CVar* AddCallThroughVar(CDataType* pointer_type, int32_t file_id, uint16_t line) {
  CScope* scope = CurrentScope();
  CVar* var = scope ? scope->AddVar("", GetUnsignedCharType(), 0, nullptr, nullptr) : nullptr;
  if (!var) {
    Reporter().ReportInternalErrorAt(FileName(file_id), line, "can't create temporary variable");
    return nullptr;
  }
  var->function_id = pointer_type->id;
  var->param_number = 255;
  return var;
}

}  // namespace

// ---- address of a variable ----

COperand* CVarAddrOperation::PrepareResult(COperand* res, int32_t, uint16_t) {
  if (res && operand) {
    res->data_type = operand->data_type;
    res->pointer_level = uint16_t(operand->pointer_level + 1);
  }
  return res;
}

COperand* CVarAddrOperation::generate(int32_t file_id, uint16_t line) {
  if (!operand || operand->kind != kOperandVar || !operand->var) return nullptr;
  // The '&' translation hands the variable over typed as a pointer, so the
  // variable itself tells a bit apart.
  if (operand->GetBitSize() == 1 || operand->var->GetBitSize() == 1) {
    Reporter().ReportErrorAt(FileName(file_id), line, "can not get address of a 'bit' variable");
    return nullptr;
  }
  COperand* out = nullptr;
  CFunction* method = CurrentMethod();
  CDataType* owner = method ? method->GetOwnerClass() : nullptr;
  std::string name = operand->var->GetOriginalName();
  // A member of the object lies at an offset from "this"; a local or a
  // parameter of the member's name is a variable of its own.
  CVar* member = owner ? owner->FindMember(name) : nullptr;
  CVar* this_var = member && member->id == NamedVarId(operand->var)
                       ? method->FindVar("this", nullptr, false, nullptr)
                       : nullptr;
  if (this_var) {
    COperand* self_op = NewVarOperand(this_var, nullptr, 0);
    self_op->MoveAllCode(operand);
    // The member's own offset in the object, and the element's in the
    // member (&a[2] comes as the member at an offset).
    uint16_t bits = owner->GetMemberOffsetByName(name);
    int32_t bytes = (bits == kNoOffset ? 0 : bits / 8) + operand->byte_offset / 8;
    if (bytes == 0) {
      out = self_op;
    } else {
      // "this" is added to in its whole width: an object above the first
      // 256 bytes keeps its high byte.
      CDataType* self_type = self_op->data_type;
      uint16_t self_level = self_op->pointer_level;
      self_op->SetPointerLevel(0);
      CDataType* pointer_type = GetPointerDataType();
      self_op->data_type = pointer_type ? pointer_type : GetUnsignedCharType();
      COperand* constant = NewConstOperand(bytes, GetConstantType(bytes), 0);
      {
        CPlusOperation plus(constant, self_op, result, true);
        out = plus.generate(file_id, line);
      }
      if (out) {
        out->data_type = self_type;
        out->SetPointerLevel(self_level);
      }
      delete self_op;
      delete constant;
    }
  } else {
    LinkRecords records;
    if (WidePointers()) {
      records.Add(INSTR_ADDR_HIGH_TO_W, kSelectLeft, 0);
      records.Add(INSTR_W_TO_MEM, kSelectResult, 1);
    }
    records.Add(INSTR_ADDR_TO_W, kSelectLeft, 0);
    records.Add(INSTR_W_TO_MEM, kSelectResult, 0);
    out = records.Expand(this, file_id, line);
  }
  if (out) out->array_flag = operand->array_flag;
  return out;
}

// ---- address of a function ----

CFuncAddrOperation::CFuncAddrOperation(uint32_t id, COpResult* res)
    : C1OpOperation(nullptr, res), function_id(id) {
  CGlobalScope* global = GlobalScope();
  CFunction* function = global ? global->FindFunctionById(id) : nullptr;
  if (!function) {
    std::string text = "no function with id " + std::to_string(id);
    Reporter().PrintInternalError(text);
    throw std::logic_error(text);
  }
  if (result && result->kind == kResultFromOperands) {
    result->data_type = function->GetType();
    result->pointer_level = function->return_pointer_level;
    result->kind = kResultTyped;
  }
  function->called_indirectly = true;
}

COperand* CFuncAddrOperation::generate(int32_t file_id, uint16_t line) {
  SInstrArray array;
  AppendInstrRecordFlag(&array, INSTR_NUM_TO_W, kRecordFunctionAddress, function_id, 0, 0);
  AppendInstrRecord(&array, INSTR_W_TO_MEM, kSelectResult, 0, 0);
  COperand* out = ExpandTemplate(array.records, array.count, file_id, line, 0);
  FreeInstrRecords(&array);
  return out;
}

// ---- FSR0 preparation ----

COperand* CIndirectPrepareOperation::generate(int32_t file_id, uint16_t line) {
  if (!operand || operand->kind != kOperandVar) return nullptr;
  SInstrArray array;
  if (WidePointers()) AppendInstrRecord(&array, INSTR_INDIRECT_BANK, kSelectLeft, 0, 0);
  AppendInstrRecord(&array, INSTR_ADDR_TO_W, kSelectLeft, int16_t(offset / 8), 0);
  AppendInstrRecordFlag(&array, INSTR_W_TO_MEM, kRecordRegister, kRegFSR0L, 0, 0);
  COperand* out = ExpandTemplate(array.records, array.count, file_id, line, 0);
  FreeInstrRecords(&array);
  if (out) out->access_flag2 = 1;
  return out;
}

// ---- calls ----

namespace {

// The pointer value is in W: it goes into an unnamed byte that carries the
// function-pointer type, and the CALL goes by that type. False after
// reporting when the byte can't be made.
bool AppendCallThroughW(SInstrArray* array, CDataType* pointer_type, int32_t file_id,
                        uint16_t line) {
  CVar* through = AddCallThroughVar(pointer_type, file_id, line);
  if (!through) return false;
  AppendInstrRecordFlag(array, INSTR_W_TO_MEM, kRecordRegister, through->id, 0, 0);
  AppendInstrRecordFlag(array, INSTR_CALL, kRecordFunctionAddress, pointer_type->id, 0, 0);
  return true;
}

}  // namespace

COperand* CCallOperation::generate(int32_t file_id, uint16_t line) {
  SInstrArray array;
  if (!pointer_call) {
    // A direct call names its function the way every other CALL of the
    // unit does: the id in the operand field of a plain record.
    AppendInstrRecord(&array, INSTR_CALL, callee_id, 0, 0);
  } else {
    CScope* scope = CurrentScope();
    CDataType* pointer_type = scope ? scope->FindDataTypeById(callee_id) : nullptr;
    if (!pointer_type) return nullptr;
    AppendInstrRecord(&array, INSTR_MEM_TO_W, kSelectLeft, 0, 0);
    if (!AppendCallThroughW(&array, pointer_type, file_id, line)) {
      FreeInstrRecords(&array);
      return nullptr;
    }
  }
  COperand* out = ExpandTemplate(array.records, array.count, file_id, line, 0);
  FreeInstrRecords(&array);
  return out;
}

COperand* CVirtualCallOperation::generate(int32_t file_id, uint16_t line) {
  if (!method_type) return nullptr;
  SInstrArray array;
  if (!AppendCallThroughW(&array, method_type, file_id, line)) {
    FreeInstrRecords(&array);
    return nullptr;
  }
  COperand* out = ExpandTemplate(array.records, array.count, file_id, line, 0);
  FreeInstrRecords(&array);
  return out;
}

// ---- array index ----

COperand* CArrayIndexOperation::generate(int32_t file_id, uint16_t line) {
  if (!operand || !accumulator) return nullptr;
  // The offset's own type: the index type, or a signed pointer-wide one
  // for a signed index through a pointer.
  CDataType* index_type = accumulator->data_type ? accumulator->data_type : GetIndexDataType();
  COperand* scaled = operand;
  COperand* temp_operand = nullptr;
  if (element_size >= 2) {
    COperand* size = NewConstOperand(element_size, GetConstantType(element_size), 0);
    COpResult product_type(index_type, 0);
    COperand* product;
    {
      CMulBitOperation multiply(size, operand, &product_type, true);
      product = multiply.generate(file_id, line);
    }
    delete size;
    if (!product) return nullptr;
    CScope* scope = CurrentScope();
    CVar* temp = scope ? scope->AddTempVar(index_type, 0) : nullptr;
    if (!temp) {
      delete product;
      return nullptr;
    }
    temp_operand = NewVarOperand(temp, index_type, 0);
    COperand* stored;
    {
      CAssignOperation assign(product, temp_operand, nullptr, false);
      stored = assign.generate(file_id, line);
    }
    delete product;
    if (!stored) {
      delete temp_operand;
      return nullptr;
    }
    for (int list = 1; list <= 3; ++list) temp_operand->MoveCode(stored, list, list);
    delete stored;
    temp->assigned = true;
    scaled = temp_operand;
  }
  COperand* out;
  if (first_index) {
    {
      CAssignOperation assign(scaled, accumulator, nullptr, false);
      out = assign.generate(file_id, line);
    }
    if (out && accumulator->kind == kOperandVar && accumulator->var)
      accumulator->var->assigned = true;
  } else {
    CPlusassignBitOperation add(scaled, accumulator, nullptr, true);
    out = add.generate(file_id, line);
  }
  if (out) {
    out->data_type = accumulator->data_type;
    out->pointer_level = accumulator->pointer_level;
  }
  delete temp_operand;
  return out;
}

}  // namespace ardix
}  // namespace tarvix
