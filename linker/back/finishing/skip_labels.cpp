/*
 * Gives each skip a freshly numbered landing label behind the instruction it skips, stepping over
 * markers that take no room. Earlier landing labels are not removed.
 */
#include "linker/back/finishing/skip_passes.h"

#include "linker/model/linker_exceptions.h"
#include "linker/model/obj_id_map.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

COpcodeList::iterator InsertBefore(COpcodeList& list, COpcodeList::iterator at, COPCODE* op) {
  return list.items().insert(at, op);
}

void AddSkipLabels(COpcodeList& list) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (!IsSkipInstruction(*it)) continue;
    auto skipped = list.NextCodeElement(it);
    if (skipped == list.end()) throw CGeneralException("Internal Error:Failed to find next opcode for skip");
    auto after = std::next(skipped);
    // A skipped instruction that ends the list is an error, even though a label could be appended
    // there.
    if (after == list.end()) throw CGeneralException("Internal Error:Failed to find next opcode after skipped opcode");
    const uint32_t id = IdMap().NewInternalId();
    AsLabelUser(*it)->SetLabelId(id);
    InsertBefore(list, after, new LABEL((*skipped)->position.Snapshot(), U32Operand(id), 0));
  }
}

}  // namespace linker
}  // namespace tarvix
