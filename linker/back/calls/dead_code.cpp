/*
 * Walks an opcode list once and erases, or merely lists, the opcodes whose reachable count is zero
 * or less. The counts must be set beforehand, as nothing here computes them. Block markers and the
 * optimise switches stay even when unreachable.
 */
#include "linker/back/calls/dead_code.h"

#include <iostream>

#include "linker/front/object_symbols.h"
#include "linker/model/linker_settings.h"
#include "linker/model/object_model.h"

namespace tarvix {
namespace linker {

namespace {

// Relies on the marker kinds being contiguous in their enumeration.
bool IsBlockMarker(int kind) { return kind >= kFUNCTION_BEGIN && kind <= kSCOPE_END; }

}  // namespace

// Returns true only if something was erased, so a listing run with remove at 0 returns false.
bool RemoveDeadCode(COpcodeList& list, int remove, const CObjFunction* function) {
  const bool verbose = Settings().verbose;
  bool optimise = true;
  bool listed = false;
  bool removed = false;
  for (auto it = list.begin(); it != list.end();) {
    COPCODE* op = *it;
    // Switches apply in list order, and each call starts with optimising on.
    if (op->kind() == kOPTIMISE_OFF) optimise = false;
    if (op->kind() == kOPTIMISE_ON) optimise = true;
    const bool dead = op->reachable <= 0 && !IsBlockMarker(op->kind()) && op->kind() != kOPTIMISE_OFF &&
                      op->kind() != kOPTIMISE_ON && optimise;
    if (!dead) {
      ++it;
      continue;
    }
    if (verbose) {
      if (!listed) {
        std::cout << (remove != 0 ? "Dead code being removed" : "Dead code - but NOT removed");
        if (function)
          std::cout << " from:" << SignatureText(*function);
        else
          std::cout << ":";
        std::cout << '\n';
      }
      op->WriteText(std::cout, false, false);
      listed = true;
    }
    if (remove != 0) {
      it = list.Erase(it);
      removed = true;
    } else {
      ++it;
    }
  }
  if (listed) std::cout << '\n';
  return removed;
}

}  // namespace linker
}  // namespace tarvix
