#include "model/operand.h"

#include <new>

#include "model/data_type.h"
#include "model/instr_description.h"
#include "model/scope.h"
#include "model/var.h"

namespace tarvix {
namespace ardix {

namespace {
void Append(InstrList* to, InstrList* from) {
  // Into an empty list the records move without a copy.
  if (to->empty())
    to->swap(*from);
  else
    to->insert(to->end(), from->begin(), from->end());
  from->clear();
}
}  // namespace

COperand::COperand(uint32_t kind, CDataType* type, uint16_t byte_offset, uint16_t pointer_level)
    : byte_offset(byte_offset), data_type(type), pointer_level(pointer_level), kind(kind) {}

COperand::COperand(const COperand& other)
    : work_word1(other.work_word1),
      work_word2(other.work_word2),
      list1(other.list1),
      list2(other.list2),
      list3(other.list3),
      byte_offset(other.byte_offset),
      data_type(other.data_type),
      pointer_level(other.pointer_level),
      access_flag1(other.access_flag1),
      access_flag2(other.access_flag2),
      boolean_flag(other.boolean_flag),
      array_flag(other.array_flag),
      work_flag1(other.work_flag1),
      work_flag2(other.work_flag2),
      work_flag3(other.work_flag3),
      kind(other.kind),
      counter(other.counter) {
  if (kind == kOperandVar) var = other.var;
  if (kind == kOperandConst) {
    value = other.value;
    written_type = other.written_type;
  }
  if (kind == kOperandString) text = other.text;
}

COperand::~COperand() = default;

std::string COperand::GetText() const {
  uint32_t level = (kind == kOperandString ? 1u : data_type ? data_type->GetOwnPointerLevel() : 0u) +
                   pointer_level;
  if (!data_type) return std::string();
  if (!array_flag) return data_type->GetText(uint16_t(level));
  return data_type->GetText(uint16_t(level ? level - 1 : 0)) + "[]";
}

uint16_t COperand::BitSizeAtLevel(uint32_t level) const {
  if (level > 0) {
    CDataType* pointer_type = GetPointerDataType();
    return pointer_type ? pointer_type->GetBitSize() : DataPointerBitSize();
  }
  return data_type ? data_type->GetBitSize() : 0;
}

uint16_t COperand::GetBitSize() const { return BitSizeAtLevel(pointer_level); }

bool COperand::IsSigned() const {
  if (pointer_level > 0) return false;
  return data_type && data_type->IsSigned();
}

uint16_t COperand::GetPointerLevel() const {
  uint32_t type_level =
      kind == kOperandString ? 1u : data_type ? data_type->GetOwnPointerLevel() : 0u;
  return uint16_t(type_level + pointer_level);
}

void COperand::SetPointerLevel(int level) {
  pointer_level = (level & 0x8000) ? 0 : uint16_t(level);
}

InstrList* COperand::GetCodeList(int number) {
  switch (number) {
    case 1:
      return &list1;
    case 2:
      return &list2;
    case 3:
      return &list3;
    default:
      return nullptr;
  }
}

bool COperand::AddLineInfo(uint32_t label_id, uint32_t file_id, uint16_t line, int list_number) {
  InstrList* list = GetCodeList(list_number);
  if (!list) return false;
  SInstr record;
  record.code = INSTR_LABEL;
  record.kind = 0;
  record.file_id = file_id;
  record.line = line;
  record.operand = label_id;
  list->push_back(record);
  return true;
}

bool COperand::MoveCodeFrom(COperand* source, CDataType* type) {
  if (!source) return false;
  if (source != this) Append(&list1, &source->list1);
  data_type = type ? type : source->data_type;
  pointer_level = source->pointer_level;
  access_flag1 = source->access_flag1;
  access_flag2 = source->access_flag2;
  return true;
}

bool COperand::MoveCode(COperand* source, int from, int to) {
  if (!source) return false;
  InstrList* source_list = source->GetCodeList(from);
  InstrList* target_list = GetCodeList(to);
  if (!source_list || !target_list) return false;
  if (source_list != target_list) Append(target_list, source_list);
  return true;
}

bool COperand::MoveAllCode(COperand* source) {
  for (int list = 1; list <= 3; ++list)
    if (!MoveCode(source, list, list)) return false;
  return true;
}

void COperand::PrintCode() const {
  for (const SInstr& record : list1) FormatInstrDescription(record);
}

CVarOperand::CVarOperand(CVar* variable, CDataType* type, uint16_t byte_offset,
                         uint16_t pointer_level)
    : COperand(kOperandVar, type, byte_offset, pointer_level) {
  var = variable;
}

uint16_t CVarOperand::GetBitSize() const {
  // Only a variable operand with its variable is a CVarOperand; anything
  // else sized here is measured like a plain operand.
  if (kind != kOperandVar || !var) return COperand::GetBitSize();
  uint32_t type_level = data_type ? data_type->GetOwnPointerLevel() : 0u;
  return BitSizeAtLevel(pointer_level + type_level);
}

CConstOperand::CConstOperand(int64_t number, CDataType* type, uint16_t byte_offset)
    : COperand(kOperandConst, type, byte_offset, 0) {
  value = number;
}

CCodeOperand::CCodeOperand(CDataType* type, uint16_t byte_offset)
    : COperand(kOperandCode, type, byte_offset, 0) {}

CStringOperand::CStringOperand(const std::string& literal, CDataType* type)
    : COperand(kOperandString, type, 0, 0) {
  text = literal;
}

std::string CStringOperand::GetText() const { return "-string-"; }

COperand* NewVarOperand(CVar* variable, CDataType* type, uint16_t byte_offset) {
  if (!variable) return nullptr;
  if (!type) type = variable->GetDataType();
  uint16_t level = uint16_t(variable->GetOwnPointerLevel() +
                            (variable->GetDimensionCount() != 0 ? 1 : 0));
  return new (std::nothrow) CVarOperand(variable, type, byte_offset, level);
}

COperand* NewConstOperand(int32_t number, CDataType* type, uint16_t byte_offset) {
  int64_t value = number;
  if (type) {
    bool is_signed = type->IsSigned();
    switch (type->GetBitSize()) {
      case 8:
        value = is_signed ? int64_t(int8_t(value)) : int64_t(uint8_t(value));
        break;
      case 16:
        value = is_signed ? int64_t(int16_t(value)) : int64_t(uint16_t(value));
        break;
      case 32:
        value = is_signed ? int64_t(int32_t(value)) : int64_t(uint32_t(value));
        break;
      default:
        break;
    }
    CBaseType* base = type->GetBaseType();
    if (type->GetKind() == kKindScalar && base && !base->IsFloat() && !base->IsString()) {
      if (CDataType* fitting = GetConstantType(value)) type = fitting;
    }
  }
  return new (std::nothrow) CConstOperand(value, type, byte_offset);
}

COperand* NewCodeOperand(uint16_t value) { return new (std::nothrow) CCodeOperand(nullptr, value); }

COperand* NewCodeOperandOfType(CDataType* type, uint16_t value) {
  return new (std::nothrow) CCodeOperand(type, value);
}

COperand* NewStringOperand(const std::string& literal, CDataType* type) {
  return new (std::nothrow) CStringOperand(literal, type);
}

void COperand::ClearCode(int selector) {
  if (selector == 0 || selector == 1) list1.clear();
  if (selector == 0 || selector == 2) list2.clear();
  if (selector == 0 || selector == 3) list3.clear();
}

COperand* COperand::FlattenCode() {
  list1.insert(list1.end(), list2.begin(), list2.end());
  list2.clear();
  list1.insert(list1.end(), list3.begin(), list3.end());
  list3.clear();
  return this;
}

void COpResult::InitFromOperand(const COperand* operand) {
  InitType(operand->data_type, operand->pointer_level);
  const CVar* var = operand->GetVar();
  if (var && (var->attributes & kVarStatic)) flag3 = 1;
}

void COpResult::InitType(CDataType* type, uint16_t level) {
  kind = kResultTyped;
  data_type = type;
  pointer_level = level;
  flag1 = flag2 = flag3 = 0;
}

void COpResult::InitKind(uint32_t result_kind) {
  kind = result_kind;
  data_type = nullptr;
  pointer_level = 0;
  flag1 = flag2 = flag3 = 0;
}

void COpResult::InitTargets(uint32_t first, uint32_t second) {
  InitKind(kResultCondition);
  target1 = first;
  target2 = second;
}

uint16_t COpResult::GetBitSize() const {
  uint32_t level = pointer_level + (data_type ? data_type->GetOwnPointerLevel() : 0u);
  if (level != 0) {
    CDataType* pointer_type = GetPointerDataType();
    return pointer_type ? pointer_type->GetBitSize() : DataPointerBitSize();
  }
  return data_type ? data_type->GetBitSize() : 0;
}

}  // namespace ardix
}  // namespace tarvix
