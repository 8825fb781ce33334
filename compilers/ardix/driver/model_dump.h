// The -dev dump of the model's global scope and functions.
#pragma once

#include <iosfwd>

namespace tarvix {
namespace ardix {

class CGlobalScope;
class CScope;
struct DumpedScope;

DumpedScope DumpedScopeOf(CScope* scope);
// The scope dump of the global scope, then every function's dump.
void DumpModelGlobalScope(std::ostream& out, CGlobalScope* global);

}  // namespace ardix
}  // namespace tarvix
