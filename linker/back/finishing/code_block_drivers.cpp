// The per-block drivers of the container: one pass over every block, in
// container order or from the last block to the first.
#include <iostream>
#include <set>

#include "linker/back/calls/call_linking.h"
#include "linker/back/calls/dead_code.h"
#include "linker/back/finishing/label_passes.h"
#include "linker/back/finishing/skip_passes.h"
#include "linker/back/calls/software_stack.h"
#include "linker/model/function_table.h"
#include "linker/back/calls/unused_vars.h"
#include "linker/model/code_blocks.h"
#include "linker/model/linker_settings.h"
#include "linker/model/object_model.h"
#include "linker/model/renumber_table.h"
#include "linker/model/var_table.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

namespace {

// Every SCOPE_BEGIN of the block forgets the variables the test picks.
template <typename Test>
void DropScopeVars(CCodeBlock& block, Test test) {
  for (COPCODE* op : block.opcodes)
    if (op->kind() == kSCOPE_BEGIN) static_cast<SCOPE_BEGIN*>(op)->variables.remove_if(test);
}

bool IsTemplate(const CObjFunction& function) { return (function.flags & 4) != 0; }

// The variables the elements of the blocks name that the variable table
// knows now; the blocks of functions that go themselves are left out.
std::set<uint32_t> KnownVarsNamed(const CodeBlocks::Blocks& blocks) {
  std::set<uint32_t> ids;
  for (const auto& block : blocks) {
    // 9999 in thread_number marks a function that is to go; RemoveUnreferencedFunctions picks by
    // the same value.
    if (block->function && block->function->thread_number == 9999) continue;
    for (COPCODE* op : block->opcodes)
      for (uint32_t id : {op->GetRegisterId(), op->GetSecondRegisterId()})
        if (id != 0 && FindVar(id)) ids.insert(id);
  }
  return ids;
}

// A function no call reaches any more had its calls in code the dead-code
// pass took away; what stays of that code (the part of an assembly body,
// which the pass keeps whole) may still read its return value or write its
// parameters. Those elements never run, and with the function gone they
// would name nothing.
void EraseUsesOfVars(CCodeBlock& block, const std::set<uint32_t>& ids) {
  size_t erased = 0;
  for (auto it = block.opcodes.begin(); it != block.opcodes.end();) {
    COPCODE* op = *it;
    // One matching id is enough to take the whole element. The set never holds 0, since
    // KnownVarsNamed leaves it out, so elements that name no variable stay.
    if (ids.count(op->GetRegisterId()) == 0 && ids.count(op->GetSecondRegisterId()) == 0) {
      ++it;
      continue;
    }
    it = block.opcodes.Erase(it);
    ++erased;
  }
  if (erased != 0 && Settings().verbose)
    std::cout << "Dead code being removed from:" << block.GetName() << ": " << erased
              << " element(s) naming variables of removed functions\n\n";
}

}  // namespace

void CodeBlocks::ResolveAllLabels() {
  for (size_t i = blocks_.size(); i-- > 0;) CheckLabelsResolved(blocks_[i]->opcodes);
}

void CodeBlocks::MatchAllScopeEnds() {
  for (auto& block : blocks_) MatchScopeEnds(block->opcodes);
}

void CodeBlocks::ResolveAllCallArguments() {
  for (auto& block : blocks_) ResolveCallArguments(block->opcodes);
}

bool CodeBlocks::ResolveAllExternalCalls() {
  bool ok = true;
  // The call stands left of the && so that it runs for each block even after one has failed; the
  // result is false if any failed. The next two drivers work the same way.
  for (auto& block : blocks_) ok = ResolveExternalCalls(block->opcodes) && ok;
  return ok;
}

// Once every block is resolved, the global return variables leave the variable table one by one:
// each lookup finds one that is still registered, until there is none.
bool CodeBlocks::ResolveAllIndirectReturnVars() {
  bool ok = true;
  for (auto& block : blocks_) ok = ResolveIndirectReturnVars(block->opcodes) && ok;
  while (CObjVar* ret = VarTable().LookupGlobalReturnVar()) UnregisterVar(ret);
  return ok;
}

bool CodeBlocks::LinkAllExternVars() {
  bool ok = true;
  std::list<CObjVar*> reported;
  for (auto& block : blocks_) ok = LinkExternVars(block->opcodes, reported) && ok;
  return ok;
}

void CodeBlocks::BindReturnVars() {
  for (auto& block : blocks_) {
    if (!block->function) continue;
    for (CObjVar* var : block->function->body.variables().vars())
      if (IsReturnVarName(var->name)) var->function_id = block->function->id;
  }
}

void CodeBlocks::AddAllReturnVarLifetimes() {
  for (auto& block : blocks_) AddReturnVarLifetimes(block->opcodes, block->function ? block->function->id : 0);
}

void CodeBlocks::RetargetLabelEverywhere(uint32_t from, uint32_t to) {
  for (auto& block : blocks_) block->opcodes.RetargetLabel(from, to);
}

void CodeBlocks::ResolveAllOperandValues() {
  for (auto& block : blocks_) block->opcodes.ResolveAllOperands();
}

// The labels that AddSkipLabels puts in serve the marking and removal, and go again before
// CleanUpLabels, also when the marking broke off. The index is tested before it is decremented, so
// an empty container does nothing.
void CodeBlocks::CleanUpAllBlocks(int level) {
  for (size_t i = blocks_.size(); i-- > 0;) {
    CCodeBlock& block = *blocks_[i];
    AddSkipLabels(block.opcodes);
    // After a breakout the marks are incomplete: live code would go.
    if (MarkReachable(block.opcodes)) RemoveDeadCode(block.opcodes, level, block.function);
    block.opcodes.ClearSkipLabels();
    CleanUpLabels(block.opcodes);
  }
}

// The counts start from zero each time and hold what the elements name at this moment.
// RemoveAllUnusedVarCode and RemoveAllUnreferencedLocalVars act on a count of 0 without a fixed
// address, so stale counts would cost live variables.
void CodeBlocks::CountVarReferences() {
  VarTable().ClearReferenceCounts();
  for (auto& block : blocks_) block->opcodes.CountReferences();
}

void CodeBlocks::RemoveAllUnusedVarCode() {
  for (auto& block : blocks_) RemoveUnusedVarCode(block->opcodes);
}

void CodeBlocks::RemoveAllUnreferencedLocalVars() {
  for (auto& block : blocks_) RemoveUnreferencedLocalVars(*block);
}

// Goes in three steps: the scopes of other functions let go of the variables, the names in use are
// noted, then each function is removed and the kept blocks are rid of elements that named its
// variables. Without the first step, scopes would hold pointers to variables that are gone.
void CodeBlocks::RemoveUnreferencedFunctions() {
  std::set<uint32_t> going;
  for (auto& block : blocks_)
    if (block->function && block->function->thread_number == 9999) going.insert(block->function->id);
  if (going.empty()) return;
  // The scopes of every other function forget the variables of those that
  // go, while those variables still exist; the scope lists do not own them.
  for (auto& other : blocks_) {
    if (!other->function) continue;
    const uint32_t own = other->function->id;
    // With functions 5 and 7 going, function 3 forgets the variables of both, while 5 forgets
    // those of 7 but keeps its own, which go with it.
    DropScopeVars(*other, [&going, own](const CObjVar* var) {
      return var->function_id != own && going.count(var->function_id) != 0;
    });
  }
  // What the kept blocks name, read once: removals only take names away.
  std::set<uint32_t> named = KnownVarsNamed(blocks_);
  bool reported = false;
  for (size_t i = 0; i < blocks_.size();) {
    CObjFunction* function = blocks_[i]->function;
    if (!function || function->thread_number != 9999) {
      ++i;
      continue;
    }
    const bool library = function->from_library != 0;
    const bool templated = IsTemplate(*function);
    // Library functions, templates and methods go silently unless verbose is on. The lines are
    // printed before the removal because they read the function.
    if (!(library || templated || function->GetMethodClass()) || Settings().verbose) {
      if (!reported) std::cout << "Warning unreferenced functions removed:\n";
      reported = true;
      if (library) std::cout << "  Lib function:";
      if (templated) std::cout << "  Template function:";
      std::cout << "\t " << function->name << "\t in: " << function->GetSourceFileName() << '\n';
    }
    // The next block moves into place i, so the index stays; the block goes before the function it
    // points at.
    EraseBlock(i);
    if (CObjProgram* program = CurrentProgram())
      program->RemoveFunction(function);
    else
      delete function;
    // Only what the removal took out of the variable table: a caller that
    // goes too needs no mending.
    std::set<uint32_t> gone;
    // A name that FindVar no longer knows disappeared with this function. It moves from named to
    // gone, so each lost variable is dealt with once.
    for (auto it = named.begin(); it != named.end();) {
      if (FindVar(*it)) {
        ++it;
        continue;
      }
      gone.insert(*it);
      it = named.erase(it);
    }
    if (!gone.empty())
      for (auto& block : blocks_)
        if (!(block->function && block->function->thread_number == 9999))
          EraseUsesOfVars(*block, gone);
  }
  if (reported) std::cout << '\n';
}

// Only variables with bit 0x10 in parameter_flags are dropped, and the function's own scopes keep
// them.
void CodeBlocks::DropParamsOfUnreachedFunctions() {
  for (auto& block : blocks_) {
    if (!block->function || block->function->thread_number != 9999) continue;
    const uint32_t id = block->function->id;
    for (auto& other : blocks_) {
      if (other->function && other->function->id == id) continue;
      DropScopeVars(*other, [id](const CObjVar* var) {
        return (var->parameter_flags & 0x10) != 0 && var->function_id == id;
      });
    }
  }
}

// The removed function's own block is renamed along with the rest. Return variables are swapped
// only if both functions have one.
void CodeBlocks::ReplaceFunctionVars(const CObjFunction& removed, const CObjFunction& kept) {
  CObjVar* removed_ret = removed.FindReturnVar();
  CObjVar* kept_ret = kept.FindReturnVar();
  for (auto& block : blocks_) {
    block->opcodes.RenameVariables(removed.parameters, kept.parameters);
    if (removed_ret && kept_ret) block->opcodes.RenameVariable(removed_ret, kept_ret);
  }
}

// Both blocks are copied with a fresh id map each, so code that differs only in its own ids can
// still match. Elements of size 0 are left out and do not count as a difference.
bool CodeBlocks::HaveEqualCode(CCodeBlock& a, CCodeBlock& b) {
  auto copy = [](CCodeBlock& block, COpcodeList& into) {
    CCopyIdMap ids;
    for (COPCODE* op : block.opcodes)
      if (op->size() != 0) into.PushBack(op->CopyRenumbered(ids));
  };
  COpcodeList first, second;
  copy(a, first);
  copy(b, second);
  if (first.size() != second.size()) return false;
  for (auto x = first.begin(), y = second.begin(); x != first.end(); ++x, ++y)
    if (!*x || !*y || !(*x)->Matches(**y)) return false;
  return true;
}

void CodeBlocks::AddAllReturnLabels() {
  if (Settings().hardware_call_stack) return;
  for (auto& block : blocks_)
    if (block->function) AddReturnLabels(block->opcodes);
}

// The ids of the task functions join the return points of Sys_Yield, so its return can go to a
// task. Names must begin with Task: Task1 and TaskIdle do, MyTask does not. This has to come
// before BuildAllReturnTables, which makes the table from that list.
void CodeBlocks::AddTasksToSysYield() {
  if (Settings().hardware_call_stack) return;
  CObjFunction* yield = nullptr;
  for (const auto& entry : FunctionTable().defined)
    if (entry.second->assembler_name == "Sys_Yield" && !entry.second->prototype) yield = entry.second;
  if (!yield) return;
  for (auto& block : blocks_)
    if (block->function && block->function->name.compare(0, 4, "Task") == 0)
      yield->call_info.return_label_ids.push_back(block->function->id);
}

void CodeBlocks::ConvertAllSwStackCalls() {
  if (Settings().hardware_call_stack) return;
  for (auto& block : blocks_)
    if (block->function) ConvertSwStackCalls(block->opcodes);
}

void CodeBlocks::BuildAllReturnTables() {
  if (Settings().hardware_call_stack) return;
  for (auto& block : blocks_)
    if (block->function && block->function->software_return) BuildReturnTable(*block);
}

void CodeBlocks::ConvertAllSwStackReturns() {
  if (Settings().hardware_call_stack) return;
  for (auto& block : blocks_)
    if (block->function && block->function->software_return) ConvertSwStackReturns(*block);
}

void CodeBlocks::AddAllReturnPointSaves() {
  if (Settings().hardware_call_stack) return;
  for (auto& block : blocks_) {
    if (!block->function || !block->function->software_return) continue;
    AddReturnPointSave(*block);
    ProtectFptrReturnPoint(*block);
  }
}

// Fills one map from return point to index for all blocks; the elements need their addresses
// first, as the short form's indexes are byte offsets.
void CodeBlocks::ComputeAllReturnTableIndexes(std::map<uint32_t, uint32_t>& indexes) {
  for (auto& block : blocks_) ComputeReturnTableIndexes(block->opcodes, indexes);
}

// Two passes, because a jump may name a label in a later block: all labels are numbered first,
// from 1 on through every block, and only then looked up.
void CodeBlocks::NumberLabelTargets() {
  uint32_t counter = 1;
  std::map<uint32_t, LABEL*> labels;
  for (auto& block : blocks_) NumberLabels(block->opcodes, counter, labels);
  for (auto& block : blocks_) block->opcodes.SetLabelNumbers(labels);
}

}  // namespace linker
}  // namespace tarvix
