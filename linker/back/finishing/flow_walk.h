// The control-flow rules that every walk over one code list shares (the
// reachability search, the bank and the code-page analyses): how a path
// goes on from each kind of element. A walk never leaves its list: calls
// return to the element after them, and a jump into another block ends the
// path.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "linker/model/opcode_list.h"

namespace tarvix {
namespace linker {

enum class FlowRule {
  kNext,       // on with the next element
  kEnd,        // the path ends
  kJump,       // on at the target label
  kBoth,       // the next element and the target label
  kJumpTable,  // every entry up to the table's end starts a path
};

// The rule of one element (a table by kind, the GOTO by its goto kind and
// external-target flag).
FlowRule FlowRuleOf(const COPCODE* op);

// Label id -> position of its first LABEL, for one list.
using LabelPositions = std::unordered_map<uint32_t, COpcodeList::iterator>;
LabelPositions FindLabelPositions(COpcodeList& list);

// Where the path goes on from `at`: the position to continue with (the
// list's end when the path ends) and, appended to `pending` in order, the
// further path starts (for kBoth the next element, for a jump table its
// entries). Throws for a missing destination or table end.
COpcodeList::iterator FollowFlow(COpcodeList& list, COpcodeList::iterator at, const LabelPositions& labels,
                                 std::vector<COpcodeList::iterator>& pending);

// A walk from `start` and the pending `starts` (last in, first out).
// `visit` sees every element of a path before it is followed and ends the
// path by answering false. False when more than `step_limit` steps were
// taken (the walk stopped early).
bool WalkFlow(COpcodeList& list, COpcodeList::iterator start, std::vector<COpcodeList::iterator> starts,
              const std::function<bool(COpcodeList::iterator)>& visit, uint64_t step_limit);

}  // namespace linker
}  // namespace tarvix
