// The lowering of the compound assignments (+= -= *= /= %= &= |= ^= <<=
// >>=): the target written in place through the inline operator function of
// the operation's name, or, where an operand lies behind a pointer, the
// operation rebuilt over temporaries that are read and written back.
#pragma once

#include "ir/operations/operation.h"

namespace tarvix {
namespace halcyra {

// Installs the generator of each of the ten compound assignment classes.
void install_compound_lowering();

}  // namespace halcyra
}  // namespace tarvix
