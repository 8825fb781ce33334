#include "linker/back/placement/code_pages.h"

#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

#include "linker/back/finishing/flow_walk.h"
#include "linker/back/finishing/placeholders.h"
#include "linker/model/code_blocks.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/object_model.h"
#include "linker/model/var_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

namespace {

constexpr uint64_t kPageWalkStepLimit = 100001;

// A path of the walk. A path set aside at a branch carries on with the
// visit counts of the path it left (see AnalyseCodePages): `logged` is the
// length of the log of visits at the time.
struct PageWalk {
  COpcodeList::iterator at;
  int32_t page;
  int32_t unknown;
  bool optimise;
  size_t logged;
};

int32_t PageOf(uint32_t address) {
  return Core() == kPic16 || Core() == kPic16Ext ? static_cast<int32_t>(address >> 11) : 0;
}

bool WritesPclath(const COPCODE* op) {
  if (!op->WritesRegister()) return false;
  CObjVar* var = op->FindRegister();
  if (!var || var->name.size() != 6) return false;
  return var->name == "pclath" || var->name == "pclatu";
}

}  // namespace

bool AddCodePageElements(COpcodeList& list) {
  const bool switches = AddCodePageSwitches(list);
  const bool holders = AddCodePageHolders(list);
  return switches || holders;
}

bool AnalyseCodePages(COpcodeList& list, CCodeBlock& block, bool keep) {
  if (list.empty()) return false;
  const LabelPositions labels = FindLabelPositions(list);
  for (COPCODE* op : list) {
    if (op->kind() == kCODEPAGE_HOLDER) static_cast<CODEPAGE_HOLDER*>(op)->states.clear();
    if (op->kind() == kCODEPAGE_SWITCH) static_cast<CODEPAGE_SWITCH*>(op)->UpdateTargetPage(keep);
  }
  const std::string name = block.GetName();
  const bool all_unknown = name == "_interruptVector" || name == "_interruptVectorLow" || name == "_startup";
  // Each instruction with its place in the list (an instruction's first
  // place, were it listed twice: the places go in from the back).
  uint32_t place_count = static_cast<uint32_t>(list.size());
  for (auto it = list.items().rbegin(); it != list.items().rend(); ++it) (*it)->walk_place = --place_count;
  const auto place_of = [](const COPCODE* op) { return op->walk_place; };
  // How often the path in progress came past each instruction. A path takes
  // over the counts of the one it branched from: the paths are walked
  // depth first, so one count per instruction and a log of the visits,
  // wound back to a path's `logged` length when its turn comes, stand for
  // a copy of the counts per path.
  std::vector<uint32_t> visits(list.size(), 0);
  std::vector<uint32_t> log;
  std::vector<PageWalk> work;
  PageWalk walk{list.begin(), PageOf(list.front()->address()), all_unknown ? -1 : 0, true, 0};
  const auto set_aside = [&](COpcodeList::iterator at) {
    PageWalk branch = walk;
    branch.at = at;
    branch.logged = log.size();
    work.push_back(branch);
  };
  uint64_t steps = 0;
  bool walking = true;
  while (walking) {
    while (walk.at == list.end()) {
      if (work.empty()) {
        walking = false;
        break;
      }
      walk = work.back();
      work.pop_back();
      for (; log.size() > walk.logged; log.pop_back()) --visits[log.back()];
    }
    if (!walking) break;
    COPCODE* op = *walk.at;
    const uint32_t place = place_of(op);
    log.push_back(place);
    if (++visits[place] > 2 && op->kind() != kJMP_TABLE_BEGIN) {
      walk.at = list.end();
      continue;
    }
    auto next = std::next(walk.at);
    switch (op->kind()) {
      case kOPTIMISE_ON:
        walk.optimise = true;
        walk.at = next;
        break;
      case kOPTIMISE_OFF:
        walk.optimise = false;
        walk.at = next;
        break;
      case kJMP_TABLE_BEGIN: {
        std::vector<COpcodeList::iterator> entries;
        FollowFlow(list, walk.at, labels, entries);
        for (auto entry : entries) set_aside(entry);
        walk.at = list.end();
        break;
      }
      case kRET_TABLE_BEGIN: {
        auto it = next;
        for (; it != list.end() && (*it)->kind() != kRET_TABLE_END; ++it) {
          if ((*it)->kind() != kCODEPAGE_SWITCH) continue;
          auto* page_switch = static_cast<CODEPAGE_SWITCH*>(*it);
          walk.page = page_switch->AddPageUse(PageOf(page_switch->address()), 0);
        }
        walk.at = list.end();
        break;
      }
      case kRETURN: case kRETLW: case kRETFIE: case kRET_TABLE_END: case kFUNCTION_END:
        walk.at = list.end();
        break;
      case kCODEPAGE_HOLDER: {
        auto* holder = static_cast<CODEPAGE_HOLDER*>(op);
        if (holder->HasState(walk.page, walk.unknown)) {
          walk.at = list.end();
        } else {
          holder->AddPageUse(walk.page, walk.unknown);
          walk.at = next;
        }
        break;
      }
      case kCODEPAGE_SWITCH: {
        auto* page_switch = static_cast<CODEPAGE_SWITCH*>(op);
        walk.page = page_switch->AddPageUse(walk.page, walk.unknown);
        walk.unknown = 0;
        walk.at = next;
        break;
      }
      case kCALL: {
        CObjFunction* callee = AsLabelUser(op)->GetTargetFunction();
        if (!callee) throw CGeneralException("Linker Internal Error: Cant find Called Function");
        walk.page = callee->exit_page;
        walk.unknown = callee->exit_page_unknown_bits;
        walk.at = next;
        break;
      }
      case kCALL_ADDR:
        walk.page = 0;
        walk.unknown = -1;
        walk.at = next;
        break;
      default: {
        if (IsSkipInstruction(op) || IsConditionalBranch(op) || op->kind() == kBRA) {
          if (AsLabelUser(op)->HasAbsoluteTarget()) {
            // Out of the list: only the way past a conditional one stays.
            walk.at = op->kind() == kBRA ? list.end() : next;
            break;
          }
        }
        if (IsSkipInstruction(op) || IsConditionalBranch(op)) {
          auto target = labels.find(AsLabelUser(op)->GetLabelId());
          if (target == labels.end())
            throw CGeneralException("Linker Internal Error: Cant find Conditional Branch destination");
          set_aside(next);
          walk.at = target->second;
          break;
        }
        if (op->kind() == kGOTO) {
          const GOTO* jump = static_cast<const GOTO*>(op);
          if (jump->IsMode2()) {
            walk.at = list.end();
          } else if (jump->IsMode1()) {
            walk.page = PageOf(op->address() + op->size());
            walk.unknown = 0;
            walk.at = next;
          } else if (jump->IsFixed()) {
            walk.at = list.end();
          } else {
            if (!walk.optimise) set_aside(next);
            auto target = labels.find(jump->GetLabelId());
            if (target == labels.end()) throw CGeneralException("Linker Internal Error: Cant find Goto destination");
            walk.at = target->second;
          }
          break;
        }
        if (op->kind() == kBRA) {
          if (!walk.optimise) set_aside(next);
          auto target = labels.find(AsLabelUser(op)->GetLabelId());
          if (target == labels.end()) throw CGeneralException("Linker Internal Error: Cant find Goto destination");
          walk.at = target->second;
          break;
        }
        if (!walk.optimise) {
          if (op->kind() == kMOVLP) {
            const int32_t value = (op->GetLiteralValue() >> 3) & 15;
            walk.page = value;
            walk.unknown |= value;
          } else if (WritesPclath(op)) {
            walk.page = 0;
            walk.unknown = -1;
          }
        }
        walk.at = next;
        break;
      }
    }
    if (++steps > kPageWalkStepLimit) {
      std::cout << "*** infinite breakout!!\n";
      break;
    }
  }

  bool changed = false;
  if (CObjFunction* function = block.function) {
    // Its callers take the page a function returns with from here: when
    // it moves (the function now ends in another page), they are walked
    // again, or a caller's jumps after the call keep the old page.
    const int32_t exit_page = function->exit_page;
    const int32_t exit_unknown = function->exit_page_unknown_bits;
    CODEPAGE_HOLDER* holder = nullptr;
    bool first = true;
    for (COPCODE* op : list) {
      if (op->kind() == kCODEPAGE_HOLDER) holder = static_cast<CODEPAGE_HOLDER*>(op);
      if (op->kind() != kRETURN && op->kind() != kRETLW && op->kind() != kRETFIE) continue;
      if (holder) {
        if (first) function->exit_page = holder->Pages();
        first = false;
        function->exit_page_unknown_bits |= (holder->Pages() ^ function->exit_page) | holder->UnknownSummary();
        function->exit_page |= holder->Pages();
      } else {
        function->exit_page_unknown_bits = -1;
        function->exit_page = 0;
      }
    }
    // A bit the callers cannot count on carries no page: it is kept clear,
    // so that a function whose returns meet with that bit now set, now
    // clear, is not taken for one that moved (its callers walked again on
    // every pass, and the block that truly alternates never counted as the
    // one that changes).
    function->exit_page &= ~function->exit_page_unknown_bits;
    // Once the block's switches only grow, what it returns with only loses
    // precision: a page bit that has been both is not known. A caller
    // that passes on the page of a callee whose place alternates would
    // otherwise alternate with it for ever.
    if (keep) {
      function->exit_page_unknown_bits |= (function->exit_page ^ exit_page) & ~exit_unknown;
      function->exit_page &= ~function->exit_page_unknown_bits;
    }
    changed = function->exit_page != exit_page || function->exit_page_unknown_bits != exit_unknown;
  }

  for (COPCODE* op : list) {
    if (op->kind() != kCODEPAGE_SWITCH) continue;
    auto* page_switch = static_cast<CODEPAGE_SWITCH*>(op);
    if (page_switch->size() != page_switch->previous_size) {
      page_switch->previous_size = page_switch->size();
      changed = true;
    }
  }
  return changed;
}

}  // namespace linker
}  // namespace tarvix
