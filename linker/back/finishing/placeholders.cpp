#include "linker/back/finishing/placeholders.h"

#include <unordered_map>

#include "linker/back/finishing/skip_passes.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

namespace {

// The skips that skip exactly the next instruction (TSTFSZ among them).
bool IsPlainSkip(const COPCODE* op) {
  switch (op->kind()) {
    case kCPFSEQ: case kCPFSGT: case kCPFSLT: case kDECFSZ: case kDCFSNZ:
    case kINCFSZ: case kINFSNZ: case kTSTFSZ: case kBTFSC: case kBTFSS:
      return true;
    default:
      return false;
  }
}

bool IsSkipOrConditionalBranch(const COPCODE* op) {
  return IsPlainSkip(op) || (op->kind() >= kBC && op->kind() <= kBZ && op->kind() != kBRA);
}

bool IsReturnKind(const COPCODE* op) { return op->kind() >= kRETFIE && op->kind() <= kRETURN; }

// The nearest element before `at` that takes room or is a label or a
// function start; the list's first element when there is none.
COpcodeList::iterator PreviousCodeElement(COpcodeList& list, COpcodeList::iterator at) {
  while (at != list.begin()) {
    --at;
    if ((*at)->size() > 0 || (*at)->kind() == kLABEL || (*at)->kind() == kFUNCTION_BEGIN) return at;
  }
  return list.begin();
}

}  // namespace

bool AddCodePageHolders(COpcodeList& list) {
  bool changed = false;
  bool holder_there = false;
  // Where each label stands first, as FindLabel finds it, made at the first
  // skip that asks: the holders that go in are no labels.
  std::unordered_map<uint32_t, COpcodeList::iterator> labels;
  bool labels_found = false;
  for (auto at = list.begin(); at != list.end(); ++at) {
    COPCODE* op = *at;
    if (!holder_there) {
      if (IsSkipOrConditionalBranch(op)) {
        if (!labels_found) {
          labels = list.LabelPositions();
          labels_found = true;
        }
        auto found = labels.find(AsLabelUser(op)->GetLabelId());
        if (found != labels.end()) {
          auto label = found->second;
          InsertBefore(list, at, new CODEPAGE_HOLDER((*label)->position.Snapshot()));
          changed = true;
        }
      } else if (IsReturnKind(op)) {
        InsertBefore(list, at, new CODEPAGE_HOLDER(op->position.Snapshot()));
        changed = true;
      } else if (op->kind() == kJMP_TABLE_BEGIN) {
        InsertBefore(list, at, new CODEPAGE_HOLDER(op->position.Snapshot()));
      }
    }
    if (op->kind() == kCODEPAGE_HOLDER) {
      holder_there = true;
    } else if ((op->size() > 0 || op->kind() == kLABEL) && op->kind() != kCODEPAGE_SWITCH) {
      if (!IsPlainSkip(op)) holder_there = false;
    }
  }
  return changed;
}

bool AddCodePageSwitches(COpcodeList& list) {
  bool changed = false;
  bool switch_there = false;
  for (auto at = list.begin(); at != list.end(); ++at) {
    COPCODE* op = *at;
    if (!switch_there && (op->kind() == kGOTO || op->kind() == kCALL || op->kind() == kCALL_ADDR)) {
      auto previous = PreviousCodeElement(list, at);
      CODEPAGE_SWITCH* page_switch = new CODEPAGE_SWITCH(op);
      InsertBefore(list, IsPlainSkip(*previous) ? previous : at, page_switch);
      changed = true;
    }
    if (op->kind() == kCODEPAGE_SWITCH)
      switch_there = true;
    else if (op->size() > 0 && !IsPlainSkip(op))
      switch_there = false;
    else if (op->kind() == kLABEL)
      switch_there = false;
  }
  return changed;
}

}  // namespace linker
}  // namespace tarvix
