// The type words, storage words and array dimensions in front of a
// declarator, resolved to one data type of the scope chain.
#pragma once

#include <cstdint>

#include "model/template_arg.h"
#include "model/var.h"
#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class CDataType;

struct StorageWords {
  bool is_static = false;
  bool is_extern = false;
  bool is_inline = false;
  bool is_volatile = false;
  bool is_const = false;
};

// Null on failure (reported unless `report` is false). *stop is where the
// declarators begin.
CDataType* ResolveDataType(NodeRange range, ParseNodeIterator* stop, StorageWords* words,
                           bool report, DimensionList* dims, const TemplArgList* template_args);

enum class DimensionsRead { kNone, kRead, kMalformed, kFailed };

// Reads the "[ expression ]" groups of an array node (id 114) into dims.
// An empty group gives 0 when `allow_empty`, else it is malformed. `bit_type`
// refuses any dimension; `where` is the node messages stand at.
DimensionsRead ReadArrayDimensions(const ParseNode& array_node, bool bit_type, bool allow_empty,
                                   bool report, const ParseNode& where, DimensionList* dims);

}  // namespace ardix
}  // namespace tarvix
