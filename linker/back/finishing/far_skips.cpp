/*
 * Repairs conditional skips that have more than one instruction to jump over, which the hardware
 * cannot do. Each skip carries the id of its landing label, and the code in between is measured by
 * size. A skip that is too far is rewritten to step over a single GOTO. The result tells the
 * caller to place the block again.
 */
#include "linker/back/finishing/skip_passes.h"

#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/obj_id_map.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

namespace {

// Whether a skip whose landing label lies `distance` units behind it still
// skips exactly one instruction.
bool SkipIsNear(COpcodeList& list, COpcodeList::iterator skip, int distance) {
  // PIC16 sizes count words, so one word may lie between. PIC18 sizes count bytes: 2 is one short
  // instruction, while 4 may be one long instruction or two short ones, so the first one's kind
  // decides.
  switch (Core()) {
    case kPic16:
    case kPic16Ext:
      return distance < 2;
    case kPic18: {
      if (distance < 3) return true;
      if (distance >= 5) return false;
      auto next = list.NextCodeElement(skip);
      if (next == list.end()) return false;
      const int kind = (*next)->kind();
      return kind == kGOTO || kind == kCALL || kind == kCALL_ADDR;
    }
    default:
      return true;
  }
}

// Adds up sizes instead of comparing addresses, which are out of date once this pass has inserted
// code. A result of 0 counts as near.
int DistanceToLabel(COpcodeList& list, COpcodeList::iterator skip, const COPCODE* label) {
  int distance = 0;
  for (auto it = std::next(skip); it != list.end(); ++it) {
    if (*it == label) return distance;
    distance += (*it)->size();
  }
  return 0;  // the label lies before the skip
}

}  // namespace

bool FixFarSkips(COpcodeList& list) {
  bool changed = false;
  // The labels the skips land on; the labels this pass adds join them.
  auto labels = list.LabelPositions();
  // Going backwards, a skip is measured after those behind it have grown.
  for (auto it = list.end(); it != list.begin();) {
    --it;
    if (!IsSkipInstruction(*it)) continue;
    if (std::next(it) == list.end()) throw CGeneralException("Error: Conditional Skip with no following code");
    LABEL_USER* skip = AsLabelUser(*it);
    const auto label = labels.find(skip->GetLabelId());
    if (label == labels.end()) throw CGeneralException("Linker Internal Error: Can't find label");
    if (SkipIsNear(list, it, DistanceToLabel(list, it, *label->second))) continue;

    changed = true;
    // Position and landing are taken before the skip is erased or given another label.
    const PosOperand pos = skip->position.Snapshot();
    const uint32_t landing = skip->GetLabelId();
    const uint32_t near_id = IdMap().NewInternalId();
    auto after = std::next(it);
    // A bit test has an opposite: BTFSC to L becomes BTFSS to near, GOTO L, near. A clear bit now
    // runs into the GOTO and still reaches L.
    if (skip->kind() == kBTFSC || skip->kind() == kBTFSS) {
      COPCODE* opposite =
          skip->kind() == kBTFSC
              ? static_cast<COPCODE*>(new BTFSS(pos, U32Operand(near_id), skip->reg, skip->offset, skip->bit))
              : static_cast<COPCODE*>(new BTFSC(pos, U32Operand(near_id), skip->reg, skip->offset, skip->bit));
      list.Erase(it);
      it = InsertBefore(list, after, opposite);
      InsertBefore(list, after, new GOTO(pos, U32Operand(landing), 0));
      labels.emplace(near_id, InsertBefore(list, after, new LABEL(pos, U32Operand(near_id), 0)));
    } else {
      // Other skips keep their condition and need two jumps. When it holds, the skip passes GOTO
      // fall and meets GOTO landing; otherwise GOTO fall leads to the code that followed the skip.
      const uint32_t fall_id = IdMap().NewInternalId();
      skip->SetLabelId(near_id);
      InsertBefore(list, after, new GOTO(pos, U32Operand(fall_id), 0));
      labels.emplace(near_id, InsertBefore(list, after, new LABEL(pos, U32Operand(near_id), 0)));
      InsertBefore(list, after, new GOTO(pos, U32Operand(landing), 0));
      labels.emplace(fall_id, InsertBefore(list, after, new LABEL(pos, U32Operand(fall_id), 0)));
    }
  }
  return changed;
}

}  // namespace linker
}  // namespace tarvix
