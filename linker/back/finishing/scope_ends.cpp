#include "linker/back/finishing/label_passes.h"

#include "linker/model/linker_exceptions.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

void MatchScopeEnds(COpcodeList& list) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->kind() != kSCOPE_BEGIN) continue;
    int depth = 0;
    auto end = it;
    for (; end != list.end(); ++end) {
      if ((*end)->kind() == kSCOPE_BEGIN) {
        ++depth;
      } else if ((*end)->kind() == kSCOPE_END) {
        if (depth == 1) break;
        --depth;
      }
    }
    if (end == list.end()) throw CGeneralException("Error: Failed to find matching scope end for scope\n");
    static_cast<SCOPE_END*>(*end)->begin = static_cast<SCOPE_BEGIN*>(*it);
  }
}

}  // namespace linker
}  // namespace tarvix
