// Casts and the compile-time queries (sizeof, isclass, isenum, isfptr,
// isunion): a cast converts a constant now, copies a value into a
// temporary of a wider or differently represented type, and otherwise
// reads the operand in the target type; the queries give constants.
#pragma once

#include "ir/operations/operation.h"
#include "symbols/constant.h"

namespace tarvix {
namespace halcyra {

void install_cast_and_query_generators();

}  // namespace halcyra
}  // namespace tarvix
