#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "linker/back/finishing/label_passes.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

bool CleanUpLabels(COpcodeList& list) {
  // The ids aimed at, sorted for the look-ups; the ids of the labels as
  // they stand, for the answer.
  std::vector<uint32_t> used;
  std::vector<uint32_t> defined;
  for (COPCODE* op : list) {
    if (op->kind() == kLABEL)
      defined.push_back(static_cast<LABEL*>(op)->GetLabelId());
    else if (LABEL_USER* user = AsLabelUser(op))
      used.push_back(user->GetLabelId());
  }
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());

  // One walk drops the labels nothing aims at and folds each run of
  // labels with no code between them into its first one. The folds are
  // collected and their users retargeted in one walk at the end: a walk of
  // the whole list per folded label is quadratic in a long function.
  // Applied in turn, the folds send a label id through every later fold of
  // the id it has become; composing them from the last one back gives each
  // id its final target.
  const auto unused = [&used](const LABEL* label) {
    return label->mode.Get() == 0 && !std::binary_search(used.begin(), used.end(), label->GetLabelId());
  };
  bool erased = false;
  std::vector<std::pair<uint32_t, uint32_t>> folds;
  for (auto it = list.begin(); it != list.end();) {
    if ((*it)->kind() != kLABEL) {
      ++it;
      continue;
    }
    if (unused(static_cast<LABEL*>(*it))) {
      it = list.Erase(it);
      erased = true;
      continue;
    }
    const uint32_t kept = static_cast<LABEL*>(*it)->GetLabelId();
    for (auto next = std::next(it); next != list.end() && (*next)->size() == 0;) {
      if ((*next)->kind() != kLABEL) {
        ++next;
        continue;
      }
      LABEL* label = static_cast<LABEL*>(*next);
      if (unused(label)) {
        erased = true;
      } else {
        folds.emplace_back(label->GetLabelId(), kept);
      }
      next = list.Erase(next);
    }
    ++it;
  }
  // A second clean-up finds nothing to do unless a label kept here shares
  // its id with one that went: its users may have been retargeted.
  const auto settled = [&defined] {
    std::sort(defined.begin(), defined.end());
    return std::adjacent_find(defined.begin(), defined.end()) == defined.end();
  };
  if (folds.empty()) return !erased || settled();
  std::unordered_map<uint32_t, uint32_t> target;
  for (auto fold = folds.rbegin(); fold != folds.rend(); ++fold) {
    auto later = target.find(fold->second);
    target[fold->first] = later == target.end() ? fold->second : later->second;
  }
  for (COPCODE* op : list) {
    LABEL_USER* user = AsLabelUser(op);
    if (!user) continue;
    auto found = target.find(user->GetLabelId());
    if (found != target.end()) user->SetLabelId(found->second);
  }
  return settled();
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
