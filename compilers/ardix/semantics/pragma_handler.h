// #pragma lines: clock, raw data, configuration words, per-function
// optimisation and the link text.
#pragma once

#include <string>

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

// False when the arguments were unusable; the walker then reports
// "error in pragma directive".
bool HandlePragma(const ParseNode& pragma);

// After a function body: the command line's values again, nothing pending.
void RestoreOptimizeSettings(int saved_level, int saved_promotion);

// Where libtgx.so is loaded from (the compiler's own folder by default).
void SetTgxLibraryFolder(const std::string& folder);

}  // namespace ardix
}  // namespace tarvix
