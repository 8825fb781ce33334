#include <vector>

#include "linker/back/finishing/label_passes.h"

#include "linker/model/linker_exceptions.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

// One walk with the open scopes on a stack: deeply nested scopes (a long
// else-if chain opens two per arm) would make a scan per scope quadratic.
// An end with no open scope belongs to none.
void MatchScopeEnds(COpcodeList& list) {
  std::vector<SCOPE_BEGIN*> open;
  for (COPCODE* op : list) {
    if (op->kind() == kSCOPE_BEGIN) {
      open.push_back(static_cast<SCOPE_BEGIN*>(op));
    } else if (op->kind() == kSCOPE_END && !open.empty()) {
      static_cast<SCOPE_END*>(op)->begin = open.back();
      open.pop_back();
    }
  }
  if (!open.empty()) throw CGeneralException("Error: Failed to find matching scope end for scope\n");
}

}  // namespace linker
}  // namespace tarvix
