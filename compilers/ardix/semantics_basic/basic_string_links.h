// The string links of the Zorbel compilers: assignment, comparison and
// concatenation of strings, arrays of the type "string" closed by a zero
// byte inside the variable.
#pragma once

namespace tarvix {
namespace ardix {

// Installs the four links into the shared operation chains.
void InstallBasicStringLinks();

}  // namespace ardix
}  // namespace tarvix
