// Access through pointers: *p, the read of the object a pointer reaches
// into a variable, and the store of a value into it. The system header's
// "operator*" functions address the object through the indirect address
// (indirect_address.h): *p points it at the object, and a read or store
// through a pointer that is not already such an object sets it first.
#pragma once

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

void install_dereference_generators();

}  // namespace halcyra
}  // namespace tarvix
