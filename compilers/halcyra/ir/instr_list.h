// The instruction record of the Halcyra code lists and the small operations
// the code generators use on the lists: appending typical instructions,
// resolving label-form branches, and copying a list while redirecting the
// object ids it refers to.
#pragma once

#include <cstdint>
#include <map>

#include "instr/instruction_codes.h"
#include "ir/clone_map.h"

namespace tarvix {
namespace halcyra {

using instr::EInstruction;
using instr::InstrList;
using instr::SInstr;

// Operand modes (the record's kind byte).
constexpr uint8_t kModeLiteral = 1;
constexpr uint8_t kModeVariable = 2;
constexpr uint8_t kModeFunctionPointer = 4;

// Each appends one record with the given position and every other field 0.
void emit_call(InstrList* list, uint8_t mode, uint32_t target, uint32_t file, uint16_t line);
void emit_goto(InstrList* list, uint32_t target, uint32_t file, uint16_t line);
void emit_goto_label(InstrList* list, uint32_t label_id, uint32_t file, uint16_t line);
void emit_label(InstrList* list, uint32_t label_id, uint32_t file, uint16_t line);
void emit_retfie(InstrList* list, uint32_t flag, uint32_t file, uint16_t line);
void emit_return(InstrList* list, uint32_t file, uint16_t line);
void emit_jump_start(InstrList* list, uint32_t file, uint16_t line);
void emit_jump_end(InstrList* list, uint32_t file, uint16_t line);
// movlw + movwf, or clrf for 0.
void emit_store_byte(InstrList* list, uint8_t value, uint32_t var_id, uint16_t byte_index,
                     uint32_t file, uint16_t line);

// Turns a label-form jump (17, 39..47) into its resolved code (199,
// 205..213); false for any other code, which is left alone.
bool resolve_branch_code(SInstr* record);

// Appends copies of the source records, their object ids replaced by their
// clones (the flattening pass of inline expansion).
void copy_code_remapped(const SCloneMap& clones, InstrList* destination, const InstrList& source);
// Moves the byte indexes of the copies just made by copy_code_remapped by
// the bit offset the map holds for the object they address.
void shift_byte_indexes(const std::map<uint32_t, uint32_t>& offsets, InstrList* destination,
                        const InstrList& source);

// The copy of an operand's code: labels, variables, functions and scopes the
// records refer to are replaced by their clones. A label id is mapped in
// whichever field holds it, a first operand only when it holds an id (never
// a literal).
InstrList CloneCodeList(const InstrList& source, const SCloneMap& clones);

}  // namespace halcyra
}  // namespace tarvix
