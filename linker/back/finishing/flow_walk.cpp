/*
 * Follows the possible paths through one code list, using a stack of path starts still to be
 * taken. WalkFlow maps label ids to positions once, then alternates between the caller's visit and
 * FollowFlow, which picks the next position by the element's rule and pushes the other branches.
 * No visited elements are remembered here: visit has to refuse those it has seen, or a loop in the
 * code runs until the step limit. The labels must stay in place during a walk, as their positions
 * are not looked up again.
 */
#include "linker/back/finishing/flow_walk.h"

#include "linker/model/linker_exceptions.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

namespace {

// The rule of the elements whose rule does not depend on their operands;
// all others go on with the next element.
FlowRule KindRule(int kind) {
  switch (kind) {
    case kRETURN: case kRETLW: case kRETFIE: case kRET_TABLE_END: case kFUNCTION_END:
      return FlowRule::kEnd;
    case kBRA:
      return FlowRule::kJump;
    case kBC: case kBN: case kBNC: case kBNN: case kBNOV: case kBNZ: case kBOV: case kBZ:
    case kCPFSEQ: case kCPFSGT: case kCPFSLT: case kDECFSZ: case kDCFSNZ: case kINCFSZ: case kINFSNZ:
    case kTSTFSZ: case kBTFSC: case kBTFSS:
      return FlowRule::kBoth;
    case kJMP_TABLE_BEGIN:
      return FlowRule::kJumpTable;
    // Calls land here too. A new kind that branches needs its own case, or walks will run straight
    // past it.
    default:
      return FlowRule::kNext;
  }
}

// The order of the tests matters: mode 2 ends the path and mode 1 goes on, whatever IsFixed says.
FlowRule GotoRule(const GOTO& jump) {
  if (jump.IsMode2()) return FlowRule::kEnd;
  if (jump.IsMode1()) return FlowRule::kNext;
  return jump.IsFixed() ? FlowRule::kEnd : FlowRule::kJump;
}

// The element must be a label user, since the result of AsLabelUser is used unchecked.
COpcodeList::iterator TargetOf(COPCODE* op, const LabelPositions& labels, const char* missing) {
  auto found = labels.find(AsLabelUser(op)->GetLabelId());
  if (found == labels.end()) throw CGeneralException(missing);
  return found->second;
}

}  // namespace

FlowRule FlowRuleOf(const COPCODE* op) {
  if (op->kind() == kGOTO) {
    if (const GOTO* jump = dynamic_cast<const GOTO*>(op)) return GotoRule(*jump);
  }
  return KindRule(op->kind());
}

LabelPositions FindLabelPositions(COpcodeList& list) {
  LabelPositions labels;
  // emplace leaves an existing entry alone, so of several labels with one id the first in the list
  // counts.
  for (auto it = list.begin(); it != list.end(); ++it)
    if ((*it)->kind() == kLABEL) labels.emplace(static_cast<LABEL*>(*it)->GetLabelId(), it);
  return labels;
}

COpcodeList::iterator FollowFlow(COpcodeList& list, COpcodeList::iterator at, const LabelPositions& labels,
                                 std::vector<COpcodeList::iterator>& pending) {
  const FlowRule rule = FlowRuleOf(*at);
  // A branch to a numeric program address leaves the list: only the path
  // past a conditional one stays in this walk.
  const LABEL_USER* user = AsLabelUser(*at);
  // This must come before the switch: a numeric target has no label, and TargetOf would throw for
  // it.
  if (user && user->HasAbsoluteTarget() && (rule == FlowRule::kBoth || rule == FlowRule::kJump))
    return rule == FlowRule::kBoth ? std::next(at) : list.end();
  switch (rule) {
    case FlowRule::kNext:
      return std::next(at);
    case FlowRule::kEnd:
      return list.end();
    case FlowRule::kJump:
      return TargetOf(*at, labels, "Linker Internal Error: Cant find Goto destination");
    case FlowRule::kBoth: {
      auto target = TargetOf(*at, labels, "Linker Internal Error: Cant find Conditional Branch destination");
      // Pushed after the look-up, so a missing destination throws with pending unchanged. The
      // target is walked first and the next element waits.
      pending.push_back(std::next(at));
      return target;
    }
    case FlowRule::kJumpTable:
      // Entries are pushed in list order; WalkFlow takes from the back, so the last entry is
      // walked first.
      for (auto it = std::next(at);; ++it) {
        if (it == list.end()) throw CGeneralException("Linker Internal Error: End of code before end of jump table.");
        if ((*it)->kind() == kJMP_TABLE_END) break;
        if ((*it)->kind() == kJMP_TABLE_ENTRY) pending.push_back(it);
      }
      return list.end();
  }
  return list.end();
}

bool WalkFlow(COpcodeList& list, COpcodeList::iterator start, std::vector<COpcodeList::iterator> starts,
              const std::function<bool(COpcodeList::iterator)>& visit, uint64_t step_limit) {
  const LabelPositions labels = FindLabelPositions(list);
  uint64_t steps = 0;
  auto at = start;
  for (;;) {
    // A loop, not a single test, because a stored start may itself be the list's end, as after a
    // conditional branch in last place.
    while (at == list.end()) {
      if (starts.empty()) return true;
      at = starts.back();
      starts.pop_back();
    }
    if (!visit(at)) {
      at = list.end();
      continue;
    }
    at = FollowFlow(list, at, labels, starts);
    // Counts followed elements only; one that visit refuses costs nothing. With a limit of 2 the
    // third step returns false.
    if (++steps > step_limit) return false;
  }
}

}  // namespace linker
}  // namespace tarvix
