/*
 * Strips marked code regions and scope entries of variables that have neither references nor a
 * fixed address, going by the reference counts as they stand, so CodeBlocks::CountVarReferences
 * has to run first.
 */
#include "linker/back/calls/unused_vars.h"

#include "linker/front/object_symbols.h"
#include "linker/model/code_blocks.h"
#include "linker/model/object_model.h"
#include "linker/model/var_table.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

void RemoveUnusedVarCode(COpcodeList& list) {
  for (auto it = list.begin(); it != list.end();) {
    if ((*it)->kind() != kCODE_DEP_BEGIN) {
      ++it;
      continue;
    }
    const uint32_t id = (*it)->GetRegisterId();
    CObjVar* var = FindVar(id);
    // An id the variable table does not know counts as unused, so its region goes as well.
    if (var && (var->reference_count > 0 || var->fixed_address)) {
      ++it;
      continue;
    }
    auto end = std::next(it);
    while (end != list.end() && !((*end)->kind() == kCODE_DEP_END && (*end)->GetRegisterId() == id)) ++end;
    if (end == list.end()) {
      ++it;
      continue;
    }
    // Taken before the erasing, so the end marker goes too and the loop resumes right after the
    // region.
    const auto stop = std::next(end);
    while (it != stop) it = list.Erase(it);
  }
}

void RemoveUnreferencedLocalVars(CCodeBlock& block) {
  for (COPCODE* op : block.opcodes) {
    if (op->kind() != kSCOPE_BEGIN) continue;
    static_cast<SCOPE_BEGIN*>(op)->variables.remove_if(
        [](const CObjVar* var) { return var->reference_count == 0 && !var->fixed_address; });
  }
  if (block.function) ReportUnreferencedVars(*block.function);
}

}  // namespace linker
}  // namespace tarvix
