/*
 * Appends, resolves and copies instruction records. The emit functions share one helper that fills
 * a fresh record, and the copying functions leave it to ForEachIdField to say which fields hold
 * ids, so literals pass through unchanged. Call order matters for two of them: copy_code_remapped
 * appends the copies, and shift_byte_indexes then adjusts that tail using the same source list.
 */
#include "ir/instr_list.h"

#include "ir/id_fields.h"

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


}  // namespace

void emit_call(InstrList* list, uint8_t mode, uint32_t target, uint32_t file, uint16_t line) {
  Emit(list, instr::INSTR_CALL, mode, target, 0, file, line);
}
// Mode 0 with `extra` left at 0 makes ForEachIdField treat the target as a label id, so copies
// remap it.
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
  // Clearing takes one record and leaves W alone; any other value has to be loaded into W first.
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
    // Both code ranges run in the same order, so the distance from the first code carries over: 44
    // - 39 + 205 = 210.
    record->code = record->code - instr::INSTR_BC_UNRESOLVED + instr::INSTR_BRANCH_IF_C;
    return true;
  }
  return false;
}

void copy_code_remapped(const SCloneMap& clones, InstrList* destination,
                        const InstrList& source) {
  for (const SInstr& record : source) {
    // The record is appended first and patched in place, so the source keeps its ids for
    // shift_byte_indexes to look up.
    destination->push_back(record);
    ForEachIdField(destination->back(),
                   [&](const SIdField& field) { *field.id = clones.Map(*field.id); });
  }
}
void shift_byte_indexes(const std::map<uint32_t, uint32_t>& offsets, InstrList* destination,
                        const InstrList& source) {
  // The copies are taken to be the last source.size() records, so nothing may be appended between
  // the copy and this call. A shorter destination is left alone, which also keeps the subtraction
  // below from wrapping.
  if (destination->size() < source.size()) return;
  size_t first = destination->size() - source.size();
  for (size_t i = 0; i < source.size(); ++i) {
    const SInstr& record = source[i];
    SInstr& copy = (*destination)[first + i];
    ForEachIdField(copy, [&](const SIdField& field) {
      if (field.kind != EIdKind::kVariable) return;
      // The offsets are keyed by the ids before the copy redirected them.
      uint32_t id = field.byte_index == &copy.byte_index2 ? record.operand2 : record.operand;
      auto it = offsets.find(id);
      if (it == offsets.end()) return;
      // Offsets are in bits, byte indexes in bytes: 16 moves the index by 2. An lfsr field carries
      // no byte index, so its loaded address moves instead.
      if (field.byte_index)
        *field.byte_index = uint16_t(*field.byte_index + it->second / 8);
      else if (field.address_offset)
        *field.address_offset += it->second / 8;
    });
  }
}

InstrList CloneCodeList(const InstrList& source, const SCloneMap& clones) {
  InstrList copy = source;
  for (SInstr& record : copy)
    ForEachIdField(record, [&](const SIdField& field) { *field.id = clones.Map(*field.id); });
  return copy;
}

}  // namespace halcyra
}  // namespace tarvix
