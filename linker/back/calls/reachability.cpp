/*
 * Clears all marks, gathers each OPTIMISE_OFF as an extra start and lets WalkFlow set the marks
 * through a callback.
 */
#include <iostream>
#include <vector>

#include "linker/back/calls/dead_code.h"
#include "linker/back/finishing/flow_walk.h"

namespace tarvix {
namespace linker {

bool MarkReachable(COpcodeList& list, uint64_t step_limit) {
  std::vector<COpcodeList::iterator> starts;
  for (auto it = list.begin(); it != list.end(); ++it) {
    (*it)->reachable = 0;
    if ((*it)->kind() == kOPTIMISE_OFF) starts.push_back(it);
  }
  const bool finished = WalkFlow(
      list, list.begin(), starts,
      [](COpcodeList::iterator at) {
        // False for an element already marked, true on a first visit, which lets the walk notice a
        // loop or a join.
        if ((*at)->reachable > 0) return false;
        (*at)->reachable = 1;
        return true;
      },
      step_limit);
  if (!finished) std::cout << "*** dead code search - infinite breakout!!" << std::endl;
  return finished;
}

}  // namespace linker
}  // namespace tarvix
