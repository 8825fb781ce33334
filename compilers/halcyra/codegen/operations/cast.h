// Casts and the compile-time queries (sizeof, isclass, isenum, isfptr,
// isunion): a cast converts a constant now, copies a value into a
// temporary of a wider or differently represented type, and otherwise
// reads the operand in the target type; the queries give constants.
#pragma once

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

// The constant value as the type holds it: cut to its width and extended
// by its signedness, or converted to or from a floating value.
const_value convert_constant(const const_value& value, const DatatypePtr& type);

void install_cast_and_query_generators();

}  // namespace halcyra
}  // namespace tarvix
