// Which fields of an instruction record hold object ids, by instruction
// code and operand mode: the one table that copying code for an inline
// expansion, moving byte offsets, redirecting element variables to their
// holders and resolving labels all read, so they never disagree about a
// field. A register operand holds an id only in the variable mode; in the
// literal mode it is an address or a value and is never translated.
#pragma once

#include <cstdint>
#include <functional>

#include "ir/instr_list.h"

namespace tarvix {
namespace halcyra {

enum class EIdKind { kLabel, kVariable, kFunction, kObject };

struct SIdField {
  EIdKind kind;
  uint32_t* id;
  // The byte index that goes with a variable; null for the others, and for
  // a variable whose address the record loads.
  uint16_t* byte_index;
  // The byte offset into the variable whose address the record loads (an
  // lfsr, whose byte index field holds the FSR number); null otherwise.
  uint32_t* address_offset = nullptr;
};

// Calls the visitor for every id-bearing field of the record, in field order.
void ForEachIdField(SInstr& record, const std::function<void(const SIdField&)>& visit);

}  // namespace halcyra
}  // namespace tarvix
