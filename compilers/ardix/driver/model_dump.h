// The -dev dump of the model's global scope and functions.
#pragma once

#include <iosfwd>

namespace tarvix {
namespace ardix {

class CGlobalScope;
class CScope;
struct DumpedScope;

DumpedScope DumpedScopeOf(CScope* scope);
// The scope dump of the global scope, then every function's dump. Code
// lines wait for the instruction listing texts; until then a scope's code
// is left out of its dump.
void DumpModelGlobalScope(std::ostream& out, CGlobalScope* global);

}  // namespace ardix
}  // namespace tarvix
