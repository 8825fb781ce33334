// The indirect address through which a pointer reaches its object, kept
// and set by the operations on pointers. halcyra_pic18 holds it in the
// system variable `fsr` (FSR0). halcyra_pic16 has no such variable: its
// address is the 9-bit FSR with IRP (STATUS bit 7) on the classic cores
// and the FSR0 pair on the enhanced core, moved to and from an
// "unsigned short" with records of its own. Every operation that keeps,
// sets or moves on the indirect address goes through these three.
#pragma once

#include <cstdint>
#include <memory>

#include <boost/optional.hpp>

#include "grammar/my_position_iterator.h"
#include "ir/instr_list.h"
#include "ir/operations/operation.h"
#include "symbols/datatype.h"

namespace tarvix {
namespace halcyra {

class CVar;

// Code that copies the current indirect address into `target`, a two-byte
// variable. Both sides are typed `as` when given, else as the indirect
// address's own type ("unsigned short"). `value`, when given, receives the
// operand that then holds the address. Empty after the report.
OperandPtr SaveIndirectAddress(const std::shared_ptr<CVar>& target, const DatatypePtr& as,
                               const IOperation::ContextPtr& context,
                               const IOperation::ScopePtr& scope, const my_position_iterator& at,
                               uint32_t file, uint16_t line, OperandPtr* value = nullptr);

// Code that points the indirect address at the address held in the two
// bytes of `source` from byte `offset` on (an element's view when given). Both sides are typed `as` when
// given, else as the indirect address's own type. Empty after the report.
OperandPtr PointIndirectAddress(const std::shared_ptr<CVar>& source,
                                boost::optional<uint16_t> offset,
                                const DatatypePtr& as, const IOperation::ContextPtr& context,
                                const IOperation::ScopePtr& scope, const my_position_iterator& at,
                                uint32_t file, uint16_t line);

// Appends to `operation` the code that moves the indirect address on by
// `bytes` (also by 0); false after the report.
bool AdvanceIndirectAddress(IOperation& operation, int64_t bytes,
                            const IOperation::ContextPtr& context, const IOperation::ScopePtr& scope,
                            const my_position_iterator& at, uint32_t file, uint16_t line);

// The records that copy the indirect address into bytes 0 and 1 of the
// variable `target` (load) and that set it from them (store), for the
// classic (five records each) or the enhanced core (the FSR0 pair).
InstrList LoadIndirectAddressRecords(uint32_t target, uint16_t first_byte, bool enhanced,
                                     uint32_t file, uint16_t line);
InstrList StoreIndirectAddressRecords(uint32_t source, uint16_t first_byte, bool enhanced,
                                      uint32_t file, uint16_t line);

}  // namespace halcyra
}  // namespace tarvix
