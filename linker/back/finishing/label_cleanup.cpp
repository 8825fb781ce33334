#include <set>

#include "linker/back/finishing/label_passes.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

void CleanUpLabels(COpcodeList& list) {
  std::set<uint32_t> used;
  for (COPCODE* op : list)
    if (LABEL_USER* user = AsLabelUser(op)) used.insert(user->GetLabelId());

  for (auto it = list.begin(); it != list.end();) {
    if ((*it)->kind() == kLABEL) {
      LABEL* label = static_cast<LABEL*>(*it);
      if (label->mode.Get() == 0 && used.count(label->GetLabelId()) == 0) {
        it = list.Erase(it);
        continue;
      }
    }
    ++it;
  }

  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->kind() != kLABEL) continue;
    const uint32_t kept = static_cast<LABEL*>(*it)->GetLabelId();
    for (auto next = std::next(it); next != list.end() && (*next)->size() == 0;) {
      if ((*next)->kind() != kLABEL) {
        ++next;
        continue;
      }
      list.RetargetLabel(static_cast<LABEL*>(*next)->GetLabelId(), kept);
      next = list.Erase(next);
    }
  }
}

void NumberLabels(COpcodeList& list, uint32_t& counter, std::map<uint32_t, LABEL*>& labels) {
  for (COPCODE* op : list) {
    if (op->kind() != kLABEL) continue;
    LABEL* label = static_cast<LABEL*>(op);
    labels[label->GetLabelId()] = label;
    label->label_number = counter++;
  }
}

}  // namespace linker
}  // namespace tarvix
