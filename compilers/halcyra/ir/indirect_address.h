// The indirect address through which a pointer reaches its object, kept
// and set by the operations on pointers. halcyra_pic18 holds it in the
// system variable `fsr` (FSR0). On the 12/14-bit cores it is the 9-bit
// FSR with IRP (STATUS bit 7), or the enhanced core's FSR0 pair, which no
// two-byte variable covers: halcyra_pic16 moves it to and from an
// "unsigned short" with records of its own. Every operation that keeps,
// sets or moves on the indirect address goes through these three.
#pragma once

#include <cstdint>
#include <memory>

#include <boost/optional.hpp>

#include "grammar/my_position_iterator.h"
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
// bytes of `source` from byte `offset` on (an element's view when given).
// Both sides are typed `as` when given, else as the indirect address's own
// type. Empty after the report.
OperandPtr PointIndirectAddress(const std::shared_ptr<CVar>& source,
                                boost::optional<uint16_t> offset, const DatatypePtr& as,
                                const IOperation::ContextPtr& context,
                                const IOperation::ScopePtr& scope, const my_position_iterator& at,
                                uint32_t file, uint16_t line);

// Appends to `operation` the code that moves the indirect address on by
// `bytes` (also by 0); `as` types the address being moved when given (a
// pointer to bytes steps by bytes). `kept`, when given, holds the
// temporary the 12/14-bit cores move the address in: made when empty,
// used again by later steps of one operation. False after the report.
bool AdvanceIndirectAddress(IOperation& operation, int64_t bytes, const DatatypePtr& as,
                            const IOperation::ContextPtr& context,
                            const IOperation::ScopePtr& scope, const my_position_iterator& at,
                            uint32_t file, uint16_t line,
                            std::shared_ptr<CVar>* kept = nullptr);

}  // namespace halcyra
}  // namespace tarvix
