#include "linker/back/calls/interrupt_copies.h"

#include <map>
#include <set>

#include "linker/back/calls/call_linking.h"
#include "linker/back/finishing/label_passes.h"
#include "linker/model/code_blocks.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/object_model.h"
#include "linker/opcodes/label_user_opcodes.h"

namespace tarvix {
namespace linker {

namespace {

constexpr uint32_t kUnreached = 9999;

// The functions a block calls directly.
std::set<uint32_t> CalledBy(CCodeBlock& block) {
  std::set<uint32_t> called;
  for (COPCODE* op : block.opcodes) {
    if (op->kind() != kCALL) continue;
    if (LABEL_USER* call = AsLabelUser(op)) called.insert(call->GetLabelId());
  }
  return called;
}

// The copy's code block, resolved as the link resolved the others'.
void AddCopyBlock(CodeBlocks& blocks, CObjFunction* copy) {
  CCodeBlock& block = blocks.AddBlock();
  block.BeginFunction(copy);
  if (!copy->no_body) copy->body.Expand(block);
  block.EndFunction();
  CheckLabelsResolved(block.opcodes);
  MatchScopeEnds(block.opcodes);
  ResolveCallArguments(block.opcodes);
  ResolveExternalCalls(block.opcodes);
}

// The block's calls of `original` (its arguments and return value among
// them) become calls of `copy`.
void Redirect(CCodeBlock& block, const CObjFunction& original, const CObjFunction& copy) {
  block.opcodes.RetargetLabel(original.id, copy.id);
  block.opcodes.RenameVariables(original.parameters, copy.parameters);
  CObjVar* original_ret = original.FindReturnVar();
  CObjVar* copy_ret = copy.FindReturnVar();
  if (original_ret && copy_ret) block.opcodes.RenameVariable(original_ret, copy_ret);
}

}  // namespace

bool GiveInterruptsOwnRoutines(CodeBlocks& blocks, const std::vector<const CObjFunction*>& interrupts,
                               const RoutineCopier& copier) {
  // The threads whose functions call each copyable routine.
  std::map<uint32_t, std::set<uint32_t>> callers;
  for (auto& block : blocks.blocks()) {
    const CObjFunction* f = block->function;
    if (!f || f->thread_number == kUnreached) continue;
    for (uint32_t id : CalledBy(*block))
      if (copier.copyable(id)) callers[id].insert(f->thread_number);
  }
  bool copied = false;
  for (const CObjFunction* interrupt : interrupts) {
    const uint32_t thread = interrupt->thread_number;
    if (thread == kUnreached) continue;
    // One copy per routine for this thread.
    std::map<uint32_t, CObjFunction*> copies;
    const size_t count = blocks.size();
    for (size_t i = 0; i < count; ++i) {
      CCodeBlock& block = blocks[i];
      if (!block.function || block.function->thread_number != thread) continue;
      for (uint32_t id : CalledBy(block)) {
        auto threads = callers.find(id);
        if (threads == callers.end() || threads->second.size() < 2) continue;
        CObjFunction* original = FindFunctionById(id);
        if (!original) continue;
        CObjFunction*& copy = copies[id];
        if (!copy) {
          copy = copier.copy(id);
          if (!copy) throw CGeneralException("Internal Error: no copy of function:" + original->name);
          AddCopyBlock(blocks, copy);
          // The arguments are written to the copy's parameters as they were
          // to the original's.
          auto from = original->parameters.vars().begin();
          for (CObjVar* param : copy->parameters.vars()) {
            if (from == original->parameters.vars().end()) break;
            param->parameter_flags |= (*from)->parameter_flags & 0x10;
            ++from;
          }
          copied = true;
        }
        Redirect(blocks[i], *original, *copy);
      }
    }
  }
  return copied;
}

}  // namespace linker
}  // namespace tarvix
