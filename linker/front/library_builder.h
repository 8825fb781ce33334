// -lib: a library file is the plain concatenation of object and library
// files.
#pragma once

#include "linker/front/linker_options.h"

namespace tarvix {
namespace linker {

// Writes <output folder><project>.lib. Every input is read before the
// library is written, so a library that is also one of its own inputs keeps
// its old content as that input, and a failure leaves no half-written file.
bool CreateLibrary(const LinkerOptions& options);

}  // namespace linker
}  // namespace tarvix
