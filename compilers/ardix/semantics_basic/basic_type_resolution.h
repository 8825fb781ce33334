// The type part of a BASIC declarator or parameter: storage words, "rom",
// the type words or a type name, and the length of a String(n) type.
#pragma once

#include "model/var.h"
#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class CDataType;

struct BasicStorage {
  bool is_static = false;
  bool is_extern = false;
  bool is_volatile = false;
};

// A BASIC String type.
bool IsStringType(const CDataType* type);

// Null on failure, reported when `report` is set (the dimension messages
// always). *position is the first node after the type part. A String(n)
// type appends n + 1 to `dims` when given.
CDataType* ResolveBasicDataType(NodeRange range, ParseNodeIterator* position,
                                BasicStorage* storage, bool report, DimensionList* dims);

// The type named in a cast, by the BASIC type words.
CDataType* BasicCastType(NodeRange range, ParseNodeIterator* stop);

// The "( count )" groups of an array node (id 114): "()" gives 0; a count
// that is no constant is "invalid array dimension" at `where`. One-bit
// types take no dimensions. False after a report, or for a malformed group
// (no report).
bool ReadBasicDimensions(const ParseNode& array_node, bool bit_type, bool string_type,
                         const ParseNode& where, DimensionList* dims);

}  // namespace ardix
}  // namespace tarvix
