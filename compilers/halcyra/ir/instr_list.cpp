#include "ir/instr_list.h"

namespace tarvix {
namespace halcyra {

namespace {

bool In(uint32_t code, uint32_t first, uint32_t last) { return code >= first && code <= last; }

void Emit(InstrList* list, uint32_t code, uint8_t mode, uint32_t operand, uint16_t byte_index,
          uint32_t file, uint16_t line) {
  SInstr record;
  record.code = code;
  record.kind = mode;
  record.file_id = file;
  record.line = line;
  record.operand = operand;
  record.byte_index = byte_index;
  list->push_back(record);
}

bool HoldsId(const SInstr& record) {
  return record.kind == kModeVariable || record.kind == kModeFunctionPointer;
}

}  // namespace

void emit_call(InstrList* list, uint8_t mode, uint32_t target, uint32_t file, uint16_t line) {
  Emit(list, instr::INSTR_CALL, mode, target, 0, file, line);
}
void emit_goto(InstrList* list, uint32_t target, uint32_t file, uint16_t line) {
  Emit(list, instr::INSTR_GOTO, 0, target, 0, file, line);
}
void emit_goto_label(InstrList* list, uint32_t label_id, uint32_t file, uint16_t line) {
  Emit(list, instr::INSTR_GOTO_LABEL, 0, label_id, 0, file, line);
}
void emit_label(InstrList* list, uint32_t label_id, uint32_t file, uint16_t line) {
  Emit(list, instr::INSTR_LABEL, 0, label_id, 0, file, line);
}
void emit_retfie(InstrList* list, uint32_t flag, uint32_t file, uint16_t line) {
  Emit(list, instr::INSTR_RETFIE, 0, flag, 0, file, line);
}
void emit_return(InstrList* list, uint32_t file, uint16_t line) {
  Emit(list, instr::INSTR_RETURN, 0, 0, 0, file, line);
}
void emit_jump_start(InstrList* list, uint32_t file, uint16_t line) {
  Emit(list, instr::INSTR_JUMP_START, 0, 0, 0, file, line);
}
void emit_jump_end(InstrList* list, uint32_t file, uint16_t line) {
  Emit(list, instr::INSTR_GOTO_END, 0, 0, 0, file, line);
}

void emit_store_byte(InstrList* list, uint8_t value, uint32_t var_id, uint16_t byte_index,
                     uint32_t file, uint16_t line) {
  if (value == 0) {
    Emit(list, instr::INSTR_CLR_MEM, kModeVariable, var_id, byte_index, file, line);
    return;
  }
  Emit(list, instr::INSTR_NUM_TO_W, kModeLiteral, value, 0, file, line);
  Emit(list, instr::INSTR_W_TO_MEM, kModeVariable, var_id, byte_index, file, line);
}

bool resolve_branch_code(SInstr* record) {
  if (record->code == instr::INSTR_GOTO_LABEL) {
    record->code = instr::INSTR_GOTO;
    return true;
  }
  if (In(record->code, instr::INSTR_BC_UNRESOLVED, instr::INSTR_BZ_UNRESOLVED)) {
    record->code = record->code - instr::INSTR_BC_UNRESOLVED + instr::INSTR_BRANCH_IF_C;
    return true;
  }
  return false;
}

void copy_code_remapped(const SCloneMap& clones, InstrList* destination,
                        const InstrList& source) {
  for (const SInstr& record : source) {
    destination->push_back(record);
    SInstr& copy = destination->back();
    uint32_t c = copy.code;
    if (In(c, 3, 6) || c == 142) {
      copy.operand = clones.Map(copy.operand);
      copy.operand2 = clones.Map(copy.operand2);
    } else if (c == 17 || In(c, 96, 106) || In(c, 109, 115) || In(c, 118, 141) ||
               In(c, 171, 173) || c == 175 || c == 272 || c == 285 || In(c, 0x2000, 0x2005)) {
      copy.operand = clones.Map(copy.operand);
    } else if (In(c, 39, 47) || c == 199 || In(c, 205, 213)) {
      if (copy.extra == 0) copy.operand = clones.Map(copy.operand);
    } else if (In(c, 107, 108) || In(c, 116, 117)) {
      copy.operand = clones.Map(copy.operand);
      copy.extra = clones.Map(copy.extra);
    } else if (In(c, 193, 196)) {
      copy.extra = clones.Map(copy.extra);
    } else if (c == 160 || c == 161 || In(c, 163, 170) || c == 174 || c == 176 || c == 182 ||
               c == 219) {
      if (copy.kind == kModeVariable) copy.operand = clones.Map(copy.operand);
    }
  }
}

void shift_byte_indexes(const std::map<uint32_t, uint32_t>& offsets, InstrList* destination,
                        const InstrList& source) {
  if (destination->size() < source.size()) return;
  size_t first = destination->size() - source.size();
  auto shift = [&](uint32_t id, uint16_t* byte_index) {
    auto it = offsets.find(id);
    if (it != offsets.end()) *byte_index = uint16_t(*byte_index + it->second / 8);
  };
  for (size_t i = 0; i < source.size(); ++i) {
    const SInstr& record = source[i];
    SInstr& copy = (*destination)[first + i];
    uint32_t c = record.code;
    if (In(c, 3, 6) || c == 142) {
      shift(record.operand, &copy.byte_index);
      shift(record.operand2, &copy.byte_index2);
    } else if (In(c, 96, 106) || In(c, 109, 115) || In(c, 118, 141) || In(c, 171, 173) ||
               c == 175 || In(c, 0x2000, 0x2005)) {
      shift(record.operand, &copy.byte_index);
    } else if (c == 160 || c == 161 || In(c, 163, 170) || c == 174 || c == 176 || c == 182) {
      if (record.kind == kModeVariable) shift(record.operand, &copy.byte_index);
    }
  }
}

InstrList CloneCodeList(const InstrList& source, const SCloneMap& clones) {
  InstrList copy = source;
  for (SInstr& record : copy) {
    uint32_t c = record.code;
    if (c == 17 || In(c, 39, 47) || c == 272 || In(c, 280, 283)) {
      record.operand = clones.Map(record.operand);
    } else if (c == 199 || In(c, 205, 213)) {
      if (record.extra == 0 || HoldsId(record)) record.operand = clones.Map(record.operand);
    } else if (In(c, 193, 196) || In(c, 107, 108) || In(c, 116, 117)) {
      record.extra = clones.Map(record.extra);
      if (HoldsId(record)) record.operand = clones.Map(record.operand);
    } else if (In(c, 3, 6) || c == 142) {
      // The second operand names the destination variable.
      if (HoldsId(record)) record.operand = clones.Map(record.operand);
      record.operand2 = clones.Map(record.operand2);
    } else if (HoldsId(record)) {
      record.operand = clones.Map(record.operand);
    }
  }
  return copy;
}

}  // namespace halcyra
}  // namespace tarvix
