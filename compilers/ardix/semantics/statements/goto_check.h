// The jumps of a finished function body whose label never got defined.
#pragma once

namespace tarvix {
namespace ardix {

class CFunction;

void ResolveGotoLabel(CFunction* function);

}  // namespace ardix
}  // namespace tarvix
