/*
 * Walks and edits a function's opcode list for the linker's passes: counting references,
 * renumbering and retargeting labels, renaming variables, shortening jump chains and measuring
 * code. An opcode's size() separates code from labels and markers, which take no space, so
 * searches and size sums step over them. The list owns its opcodes, so an opcode is deleted when
 * it is erased or replaced. The insertion position is a stored iterator that has to be moved off
 * an element before that element goes. Passes that write numbers or pages into operands need the
 * label numbers or addresses to be known first.
 */
#include "linker/model/opcode_list.h"

#include <chrono>

#include "linker/model/function_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"
#include "linker/model/object_model.h"
#include "linker/opcodes/pic_opcodes.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

namespace {

// Counts one use of the variable. With flag bit 4 and a parent, the parent is counted too, so a
// parent reached only through its members still shows as used. Null is ignored, which lets callers
// pass a failed lookup straight in.
void CountVar(CObjVar* var) {
  if (!var) return;
  ++var->reference_count;
  if ((var->flags & 4) && var->parent_id != 0) {
    if (CObjVar* parent = FindVar(var->parent_id)) ++parent->reference_count;
  }
}

}  // namespace

void COpcodeList::Clear() {
  for (COPCODE* op : items_) delete op;
  items_.clear();
  // The old insertion position may point at an element that is gone, so it goes back to the end.
  insertion_ = items_.end();
}

// Expects a real element, not end(). An insertion position on that element moves to the next one
// first, since erasing the node would leave it dangling. Loops must go on from the returned
// iterator.
COpcodeList::iterator COpcodeList::Erase(iterator at) {
  if (at == insertion_) ++insertion_;
  COPCODE* op = *at;
  iterator next = items_.erase(at);
  delete op;
  return next;
}

// Adds to the existing counts without resetting them, so a second walk counts everything twice. An
// opcode naming the same variable in both operands counts it twice.
void COpcodeList::CountReferences() {
  for (COPCODE* op : items_) {
    if (op->kind() == kCODE_DEP_BEGIN || op->kind() == kCODE_DEP_END) continue;
    CountVar(FindVar(op->GetRegisterId()));
    CountVar(op->FindSecondRegister());
  }
}

void COpcodeList::ResolveAllOperands() {
  for (COPCODE* op : items_) op->ResolveOperands();
}

void COpcodeList::WriteAllText(std::ostream& out, bool listing, bool markers) {
  for (COPCODE* op : items_) op->WriteText(out, listing, markers);
}

int COpcodeList::GetCodeSize() const {
  int total = 0;
  for (const COPCODE* op : items_) total += op->size();
  return total;
}

void COpcodeList::ClearSkipLabels() {
  for (COPCODE* op : items_)
    if (IsSkipInstruction(op)) AsLabelUser(op)->SetLabelId(0);
}

void COpcodeList::RetargetLabel(uint32_t old_id, uint32_t new_id) {
  for (COPCODE* op : items_) {
    LABEL_USER* user = AsLabelUser(op);
    if (user && user->GetLabelId() == old_id) user->SetLabelId(new_id);
  }
}

// A label user whose id is not in the map keeps the number it had.
void COpcodeList::SetLabelNumbers(const std::map<uint32_t, LABEL*>& labels) {
  for (COPCODE* op : items_) {
    LABEL_USER* user = AsLabelUser(op);
    if (!user) continue;
    auto it = labels.find(user->GetLabelId());
    if (it != labels.end()) user->set_label_number(it->second->label_number);
  }
}

// Label addresses must be assigned before this runs, as the page is worked out from the address of
// the partner's label. Only a page still holding 0x7FFFFFFF is filled in; any other value stays.
void COpcodeList::SetCodePageTargets() {
  for (COPCODE* op : items_) {
    if (op->kind() != kCODEPAGE_SWITCH) continue;
    CODEPAGE_SWITCH* page_switch = static_cast<CODEPAGE_SWITCH*>(op);
    LABEL_USER* user = AsLabelUser(page_switch->partner());
    if (user && page_switch->page == 0x7FFFFFFF)
      page_switch->page = static_cast<int32_t>(CodePageOf(user->GetLabelAddress()));
  }
}

// A label of mode 3 takes its number through the nearest MOVLW before it in the list. With MOVLW
// 0, then label 40 and the map {40: 6}, the literal becomes 6. A label with no MOVLW before it, or
// without a number, changes nothing.
void COpcodeList::SetReturnLabelLiterals(const std::map<uint32_t, uint32_t>& numbers) {
  COPCODE* last_movlw = nullptr;
  for (COPCODE* op : items_) {
    if (op->kind() == kMOVLW) {
      last_movlw = op;
    } else if (op->kind() == kLABEL) {
      LABEL* label = static_cast<LABEL*>(op);
      if (label->mode.Get() != 3 || !last_movlw) continue;
      auto it = numbers.find(label->GetLabelId());
      if (it != numbers.end()) last_movlw->literal.Set(static_cast<int32_t>(it->second));
    }
  }
}

void COpcodeList::ResolveTaskIds(const std::map<uint32_t, uint32_t>& numbers) {
  for (COPCODE* op : items_) {
    if (op->kind() != kMOVLW || op->literal_kind.Get() != kLiteralFunctionId) continue;
    uint32_t id = static_cast<uint32_t>(op->literal.Get());
    CObjFunction* function = FindFunctionById(id);
    if (!function || function->name.compare(0, 4, "Task") != 0) continue;
    auto it = numbers.find(id);
    if (it == numbers.end()) continue;
    op->literal.Set(static_cast<int32_t>(it->second));
    // The literal is now a plain number; with the old kind, a second run would look it up again as
    // a function id.
    op->literal_kind.Set(kLiteralNumber);
  }
}

// Covers both register operands and the variable lists of scope markers. Members of the old
// variable that an opcode uses are moved to the new parent; that changes the shared variable
// object, so other lists see it as well.
void COpcodeList::RenameVariable(CObjVar* old_var, CObjVar* new_var) {
  if (old_var == new_var) return;
  for (COPCODE* op : items_) {
    uint32_t id = op->GetRegisterId();
    if (id != 0) {
      if (id == old_var->id) {
        op->reg.Set(new_var->id);
      } else if (CObjVar* var = FindVar(id)) {
        if (var->parent_id == old_var->id) var->parent_id = new_var->id;
      }
    }
    uint32_t second = op->GetSecondRegisterId();
    if (second != 0) {
      if (second == old_var->id) {
        op->SetSecondRegisterId(new_var->id);
      } else if (CObjVar* var = op->FindSecondRegister()) {
        if (var->parent_id == old_var->id) var->parent_id = new_var->id;
      }
    }
    if (op->kind() == kSCOPE_BEGIN) ReplaceVariable(static_cast<SCOPE_BEGIN*>(op)->variables, old_var, new_var);
  }
}

// Pairs the lists by position and ignores the surplus of the longer one. The pairs are applied in
// turn, so a later pair also acts on names set by an earlier one.
void COpcodeList::RenameVariables(const CObjVarList& old_vars, const CObjVarList& new_vars) {
  auto a = old_vars.vars().begin();
  auto b = new_vars.vars().begin();
  for (; a != old_vars.vars().end() && b != new_vars.vars().end(); ++a, ++b) RenameVariable(*a, *b);
}

// Repeats until a round changes nothing, because retargeting one jump can expose the next link of
// a chain. Fixed jumps and those between OPTIMISE_OFF and OPTIMISE_ON are left alone. Returns
// whether any jump was altered.
bool COpcodeList::ChainGotos() {
  bool result = false;
  bool optimise = true;
  bool changed = true;
  // Jumps are retargeted or replaced in place: no label comes or goes.
  const auto labels = LabelPositions();
  while (changed) {
    changed = false;
    for (auto it = items_.begin(); it != items_.end(); ++it) {
      COPCODE* op = *it;
      if (op->kind() == kOPTIMISE_OFF) optimise = false;
      if (op->kind() == kOPTIMISE_ON) optimise = true;
      if (!optimise || op->kind() != kGOTO) continue;
      GOTO* jump = static_cast<GOTO*>(op);
      if (jump->IsFixed()) continue;
      const auto found = labels.find(jump->GetLabelId());
      if (found == labels.end()) continue;
      // Labels and markers take no space, so the jump really lands on the first sized element
      // after its label.
      auto next = std::next(found->second);
      while (next != items_.end() && (*next)->size() == 0) ++next;
      if (next == items_.end()) continue;
      COPCODE* target = *next;
      if (target->kind() == kGOTO && target != jump) {
        GOTO* second = static_cast<GOTO*>(target);
        // Equal labels leave nothing to gain, and counting them as a change would keep the outer
        // loop running forever.
        if (second->GetLabelId() != jump->GetLabelId() && !second->IsFixed()) {
          jump->SetLabelId(second->GetLabelId());
          changed = true;
        }
      } else if (target->kind() == kRETURN || target->kind() == kRETLW || target->kind() == kRETFIE) {
        // The list deletes each of its elements, so the return has to be cloned, not shared. The
        // clone takes over the jump's list node, which keeps the loop iterator valid.
        COPCODE* copy = target->Clone();
        if (it == insertion_) insertion_ = std::next(it);
        delete jump;
        *it = copy;
        changed = true;
      }
    }
    if (changed) result = true;
  }
  return result;
}

bool COpcodeList::RemoveOrphanPageSwitches() {
  bool removed = false;
  for (auto it = items_.begin(); it != items_.end();) {
    if ((*it)->kind() == kCODEPAGE_SWITCH && (*it)->partner() == nullptr) {
      it = Erase(it);
      removed = true;
    } else {
      ++it;
    }
  }
  return removed;
}

COpcodeList::iterator COpcodeList::FindLabel(uint32_t id) {
  for (auto it = items_.begin(); it != items_.end(); ++it)
    if ((*it)->kind() == kLABEL && static_cast<LABEL*>(*it)->GetLabelId() == id) return it;
  return items_.end();
}

// emplace keeps the first entry for a repeated id, which matches FindLabel. An iterator stays
// usable until its label is erased.
std::unordered_map<uint32_t, COpcodeList::iterator> COpcodeList::LabelPositions() {
  std::unordered_map<uint32_t, iterator> positions;
  for (auto it = items_.begin(); it != items_.end(); ++it)
    if ((*it)->kind() == kLABEL) positions.emplace(static_cast<LABEL*>(*it)->GetLabelId(), it);
  return positions;
}

// The position belongs to this list but the result belongs to the other one, so compare it with
// other.end(). That value means either no branch or no such label.
COpcodeList::iterator COpcodeList::FindBranchTarget(iterator at, COpcodeList& other) {
  if (at == items_.end() || !(IsSkipInstruction(*at) || IsConditionalBranch(*at))) return other.end();
  return other.FindLabel(AsLabelUser(*at)->GetLabelId());
}

// Leaves out both ends. If b does not come after a, the walk runs into the end of the list and the
// answer is 0.
int COpcodeList::GetCodeSizeBetween(iterator a, iterator b) {
  int total = 0;
  if (a == items_.end()) return 0;
  for (auto it = std::next(a); it != b; ++it) {
    if (it == items_.end()) return 0;
    total += (*it)->size();
  }
  return total;
}

COpcodeList::iterator COpcodeList::NextCodeElement(iterator at) {
  if (at == items_.end()) return at;
  for (auto it = std::next(at); it != items_.end(); ++it)
    if ((*it)->size() > 0) return it;
  return items_.end();
}

// Unlike NextCodeElement, also stops at labels and function starts, where control may enter from
// elsewhere.
COpcodeList::iterator COpcodeList::NextCodeOrLabel(iterator at) {
  if (at == items_.end()) return at;
  for (auto it = std::next(at); it != items_.end(); ++it)
    if ((*it)->size() > 0 || (*it)->kind() == kLABEL || (*it)->kind() == kFUNCTION_BEGIN) return it;
  return items_.end();
}

// Searches back from the insertion position, not from the end, so it finds the code that a newly
// inserted opcode would follow.
COPCODE* COpcodeList::LastCodeElement() {
  for (auto it = insertion_; it != items_.begin();) {
    --it;
    if ((*it)->size() > 0) return *it;
  }
  return nullptr;
}

COpcodeList::iterator COpcodeList::FindElement(const COPCODE* op) {
  for (auto it = items_.begin(); it != items_.end(); ++it)
    if (*it == op) return it;
  return items_.end();
}

// Replaces the first match only.
void ReplaceVariable(std::list<CObjVar*>& vars, CObjVar* old_var, CObjVar* new_var) {
  for (CObjVar*& var : vars) {
    if (var == old_var) {
      var = new_var;
      return;
    }
  }
}

int IndexOf(const std::list<uint32_t>& values, uint32_t value) {
  int index = 0;
  for (uint32_t v : values) {
    if (v == value) return index;
    ++index;
  }
  return -1;
}

CObjVar* FindReturnVarInList(const std::list<CObjVar*>& vars) {
  for (CObjVar* var : vars)
    if (IsReturnVarName(var->name)) return var;
  return nullptr;
}

// A steady clock is unaffected by changes to the system time; only differences between two
// readings mean anything.
static int64_t PerformanceCounter() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void CPhaseTimer::StartTimer() {
  running = 1;
  start = PerformanceCounter();
}

// Adds the interval to the total, so repeated start and stop pairs accumulate. A stop without a
// start does nothing.
void CPhaseTimer::StopTimer() {
  if (!running) return;
  running = 0;
  total += PerformanceCounter() - start;
}

}  // namespace linker
}  // namespace tarvix
