// The RAM pass over the call tree: the interrupt context areas, the
// globals, then the locals of every thread, overlaid where their live
// ranges never meet.
#include <map>

#include "linker/back/calls/call_tree.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/object_model.h"
#include "linker/model/ram_blocks.h"
#include "linker/model/register_file.h"
#include "linker/model/var_table.h"

namespace tarvix {
namespace linker {

namespace {

// The globals loop in AllocateRam passes over the first and third of these ids; the second stays a
// candidate there like an ordinary variable.
constexpr uint32_t kInt1ContextId = 0xF8000000;
constexpr uint32_t kInt1BContextId = 0xF8000001;
constexpr uint32_t kInt2ContextId = 0xF8000002;

// How many pushes hold each variable live at this point of the walk.
std::map<const CObjVar*, uint32_t>& OverlayCounts() {
  // Shared by the pushes and pops of the walk. It is cleared before each AllocateVars run, because
  // a count left over would make Allocate take a variable as already placed.
  static std::map<const CObjVar*, uint32_t> counts;
  return counts;
}

bool TakesRamOfItsOwn(const CObjVar& var) {
  return !var.owner_type && var.id < 0xFF000000u && !(var.flags & 1) && var.parent_id == 0 &&
         !IsArgumentPlaceholder(var) && !var.fixed_address && var.GetBitSize() != 0;
}

bool Eligible(const CObjVar& var, uint32_t size_class) {
  // Size classes run from large to small, and a pass takes the variables of at least its class:
  // with classes 10, 2 and 1, a 2-byte variable sits out the first pass only.
  return (var.GetByteSize() & 0xFFFF) >= size_class && TakesRamOfItsOwn(var);
}

uint32_t SizeInBits(const CObjVar& var) { return var.IsBitType() ? 1 : var.GetByteSize() * 8; }

void FixContext(uint32_t id, int32_t address, uint16_t bytes, bool fixed) {
  CObjVar* area = FindVarById(id);
  area->SetAddress(static_cast<uint32_t>(address));
  // A fixed area fails TakesRamOfItsOwn from here on, so no push gives it a second address.
  area->fixed_address = fixed ? 1 : 0;
  area->SetDimensionCount(1);
  area->SetDimension(0, bytes);
}

}  // namespace

namespace STACK_MANAGER {

uint32_t CVarsPush::Allocate(uint32_t size_class, bool& changed) {
  uint32_t bits = 0;
  for (CObjVar* var : vars) {
    if (!Eligible(*var, size_class)) continue;
    // Only the step from 0 to 1 places the variable and counts its bits; further pushes just raise
    // the count.
    if (OverlayCounts()[var]++ == 0) {
      AllocateVar(*var, changed);
      bits += SizeInBits(*var);
    }
  }
  return bits;
}

uint32_t CVarsPop::Release(uint32_t size_class) {
  uint32_t bits = 0;
  for (CObjVar* var : vars) {
    if (!Eligible(*var, size_class)) continue;
    uint32_t& count = OverlayCounts()[var];
    // A pop without its push frees nothing that another variable holds.
    if (count == 0) continue;
    if (--count == 0) {
      auto record = RamAllocations().find(var);
      if (record != RamAllocations().end()) FreeInBlocks(record->second);
      bits += SizeInBits(*var);
    }
  }
  return bits;
}

void CCallBranch::AllocatePass(uint32_t size_class, bool& changed) {
  for (CStackChangePoint* element : elements) {
    switch (element->kind) {
      case kPush:
        static_cast<CVarsPush*>(element)->Allocate(size_class, changed);
        break;
      case kPop:
        static_cast<CVarsPop*>(element)->Release(size_class);
        break;
      default: {
        CCallBranch& callee = *static_cast<CCallBranch*>(element);
        // Shared functions of another thread are placed by their own root.
        if (callee.thread != thread || callee.visit != 0) break;
        // visit marks the functions on the current call path, which ends recursion. It is lowered
        // after the walk, so a function called from two places is walked at both, where different
        // variables may be live.
        ++callee.visit;
        callee.AllocatePass(size_class, changed);
        --callee.visit;
      }
    }
  }
}

// Unlike AllocatePass, this follows calls into functions of other threads too, so one set of
// classes serves all thread roots.
void CCallBranch::CollectTreeSizes(std::set<uint32_t>& sizes) {
  for (CStackChangePoint* element : elements) {
    if (element->kind != kCallBranch) {
      element->CollectSizes(sizes);
      continue;
    }
    CCallBranch& callee = *static_cast<CCallBranch*>(element);
    if (callee.visit != 0) continue;
    ++callee.visit;
    callee.CollectTreeSizes(sizes);
    --callee.visit;
  }
}

}  // namespace STACK_MANAGER

// Adds a push without a pop, so the globals stay live throughout.
void CCallRoot::PushGlobals(const std::list<CObjVar*>& list) {
  elements.push_back(new STACK_MANAGER::CVarsPush(list));
}

// Places the globals first, then one thread root after the other, with CommitAllocations closing
// each stage.
void CCallRoot::AllocateVars() {
  using STACK_MANAGER::CCallBranch;
  using STACK_MANAGER::CVarsPush;
  CommitAllocations();
  for (auto size = sizes.rbegin(); size != sizes.rend(); ++size) {
    bool changed = false;
    // Nothing is popped in this loop, so a global is placed in the first class it is large enough
    // for: a 10-byte one with classes 10, 2 and 1 ends at count 3 but is allocated once.
    for (STACK_MANAGER::CStackChangePoint* element : elements)
      if (element->kind == kPush) static_cast<CVarsPush*>(element)->Allocate(*size, changed);
  }
  CommitAllocations();
  for (STACK_MANAGER::CStackChangePoint* element : elements) {
    if (element->kind != kCallBranch) continue;
    CCallBranch& thread_root = *static_cast<CCallBranch*>(element);
    bool changed;
    // Rounds over all classes repeat until one reports no change, since a variable reached by
    // several call paths can change after others were already walked.
    do {
      changed = false;
      for (auto size = sizes.rbegin(); size != sizes.rend(); ++size) {
        ++thread_root.visit;
        thread_root.AllocatePass(*size, changed);
        --thread_root.visit;
      }
    } while (changed);
    CommitAllocations();
  }
}

bool CCallTree::AllocateRam(CObjVarList& global_vars) {
  CCallRoot& root = CallRoot();
  CRegisterFile& registers = RegisterFile();
  OverlayCounts().clear();
  registers.BuildRamBlocks();
  CommitAllocations();
  global_ram_bits = 0;

  if (interrupt) {
    uint32_t n = 0;
    if (Core() == kPic16) {
      const int32_t a = registers.AllocUnbanked(1);
      if (a == -1) throw CGeneralException("Error: Unable to allocate memory for interrupt context saving");
      FixContext(kInt1ContextId, a, 1, true);
      // Created only when missing, so a repeated run does not add it twice. n counts just the
      // unbanked byte.
      if (!FindVar(kInt1BContextId)) {
        CObjVar* banked = new CObjVar(kInt1BContextId, "Int1BContext", 0xF0000001, 1, 0xFFFFFFFF, 0);
        banked->SetDimensionCount(1);
        banked->SetDimension(0, 3);
        global_vars.AddVar(banked);
      }
      n = 1;
    } else if (Core() == kPic18 && !Settings().isr_no_context) {
      n = Settings().isr_no_shadow ? 7 : 4;
      const int32_t a = registers.AllocUnbanked(n);
      if (a == -1) throw CGeneralException("Error: Unable to allocate memory for interrupt context saving");
      FixContext(kInt1ContextId, a, static_cast<uint16_t>(n), true);
    }
    global_ram_bits += n * 8;
    CommitAllocations();
  }
  if (interrupt_low && Core() == kPic18) {
    const int32_t a = registers.AllocUnbanked(7);
    if (a == -1) throw CGeneralException("Error: Unable to allocate memory for interrupt_low context saving");
    // Not fixed, unlike the other area; the loop over the globals leaves it out by its id.
    FixContext(kInt2ContextId, a, 7, false);
    global_ram_bits += 56;
    CommitAllocations();
  }

  globals.clear();
  for (const auto& entry : VarTable().vars()) {
    CObjVar* var = entry.second;
    // The context areas take RAM only through the interrupt steps above;
    // unreserved they have no size.
    if (entry.first == kInt1ContextId || entry.first == kInt2ContextId) continue;
    if (entry.first > 0xFEFFFFFFu || !TakesRamOfItsOwn(*var) || var->IsPlaced()) continue;
    if (!var->global && !(var->flags & 2)) continue;
    globals.push_back(var);
    global_ram_bits += var->GetBitSize();
  }
  root.PushGlobals(globals);

  root.sizes.clear();
  root.visit = 0;
  // Must follow PushGlobals, so that the sizes of the globals are among the classes.
  root.CollectTreeSizes(root.sizes);
  // Taken after the context areas are reserved, so a second run starts with these still held.
  const std::vector<uint8_t> masks = registers.SaveUsedMasks();
  std::map<CObjVar*, uint32_t> addresses;
  for (const auto& entry : VarTable().vars()) addresses[entry.second] = entry.second->address;
  root.AllocateVars();
  // Banks filled one after another can leave their tails too short for
  // the next array. Where that left a variable without room on the
  // enhanced core, the pass runs again with the arrays packed into linear
  // memory first.
  if (registers.CountOverflowUsed() > 0 && Core() == kPic16Ext) {
    // Masks, addresses, records and counts go back together: with the old counts, Allocate would
    // skip the globals.
    registers.RestoreUsedMasks(masks);
    for (const auto& entry : addresses) entry.first->address = entry.second;
    ResetRamAllocations();
    OverlayCounts().clear();
    struct LinearFirst {
      // The destructor clears the setting even when AllocateVars throws, so it does not outlive
      // this second run.
      LinearFirst() { SetLinearArraysFirst(true); }
      ~LinearFirst() { SetLinearArraysFirst(false); }
    } linear_first;
    root.AllocateVars();
  }
  return registers.CountOverflowUsed() < 1;
}

}  // namespace linker
}  // namespace tarvix
