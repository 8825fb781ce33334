/*
 * Builds the call graph of the linked program and derives from it how deep calls nest, how much
 * memory is live and which functions return by a software stack. CCallTree finds the thread roots,
 * and Build walks the opcodes of each into nodes held by the single CCallRoot, one node per
 * function. The elements of a node keep pushes, pops and calls in code order. The allowances and
 * FindRoots have to come before Build, and the reports after it, since they read the heights and
 * thread numbers stored there.
 */
#include "linker/back/calls/call_tree.h"

#include <algorithm>
#include <iostream>

#include "linker/model/code_blocks.h"
#include "linker/model/function_table.h"
#include "linker/model/linker_exceptions.h"
#include "linker/model/linker_settings.h"
#include "linker/model/object_model.h"
#include "linker/model/var_table.h"
#include "linker/opcodes/label_user_opcodes.h"
#include "linker/opcodes/marker_opcodes.h"

namespace tarvix {
namespace linker {

using STACK_MANAGER::CCallBranch;
using STACK_MANAGER::CStackChangePoint;
using STACK_MANAGER::CVarsPop;
using STACK_MANAGER::CVarsPush;

namespace {

bool Named(const CObjFunction* function, const char* name) { return function && function->name == name; }

// Variables of a scope that live on the stack of their function: no
// "$ret", nothing at a fixed address, no globals.
std::list<CObjVar*> StackVars(const std::list<CObjVar*>& vars) {
  std::list<CObjVar*> kept;
  for (CObjVar* var : vars)
    if (!IsReturnVarName(var->name) && !var->fixed_address && !var->global) kept.push_back(var);
  return kept;
}

// The function a variable belongs to, a prototype's implementation taken
// for the prototype; none without owner.
CObjFunction* OwnerOf(const CObjVar* var) {
  // Prototype and implementation are paired by assembler name. With no implementation the result
  // is null, which DropForeignVars takes as not foreign.
  CObjFunctionTable& table = FunctionTable();
  auto proto = table.prototypes.find(var->function_id);
  if (proto == table.prototypes.end()) return FindFunctionById(var->function_id);
  for (const auto& entry : table.defined)
    if (entry.second->assembler_name == proto->second->assembler_name) return entry.second;
  return nullptr;
}

// Prototypes are included, so that the resets in Build also reach functions that get no node.
std::vector<CObjFunction*> AllFunctions() {
  std::vector<CObjFunction*> all;
  for (const auto& entry : FunctionTable().defined) all.push_back(entry.second);
  for (const auto& entry : FunctionTable().prototypes) all.push_back(entry.second);
  return all;
}

// Raises a node's visit counter for the time of a walk through it.
struct Visit {
  // A nonzero counter means that the node lies on the current path, which is how the walks below
  // stop at recursion. The destructor lowers it on every way out, so other paths can enter the
  // node again.
  explicit Visit(CCallBranch& node) : node_(node) { ++node_.visit; }
  ~Visit() { --node_.visit; }
  CCallBranch& node_;
};

}  // namespace

namespace STACK_MANAGER {

void CVarsPush::CollectSizes(std::set<uint32_t>& sizes) {
  for (CObjVar* var : vars) sizes.insert(var->GetByteSize());
}

CCallBranch::~CCallBranch() { ClearElements(); }

// Pushes and pops belong to this list, while call nodes belong to CCallRoot::nodes and are only
// referred to. The kind of each element is read first, so the nodes named here must still exist.
void CCallBranch::ClearElements() {
  for (CStackChangePoint* element : elements)
    if (element->kind != kCallBranch) delete element;
  elements.clear();
}

void CCallBranch::CollectSizes(std::set<uint32_t>& sizes) {
  for (CStackChangePoint* element : elements)
    if (element->kind != kCallBranch) element->CollectSizes(sizes);
}

std::vector<CCallBranch*> CCallBranch::Callees() const {
  std::vector<CCallBranch*> callees;
  for (CStackChangePoint* element : elements)
    if (element->kind == kCallBranch) callees.push_back(static_cast<CCallBranch*>(element));
  return callees;
}

// Appends the events of one function in code order and descends into each callee that has no node
// yet. The node of a callee is registered before the descent, so a recursive call finds it and the
// walk ends.
void CCallBranch::BuildFromCode(CodeBlocks& blocks, CCodeBlock& block, uint32_t in_thread) {
  CObjFunction* f = block.function;
  CCallRoot& root = CallRoot();
  bool pushed_params = false;
  bool main_entered = false;
  try {
    if (f && f->thread_entry && !f->parameters.vars().empty()) {
      elements.push_back(new CVarsPush(f->parameters.vars()));
      pushed_params = true;
    }
    for (COPCODE* op : block.opcodes) {
      switch (op->kind()) {
        case kCALL: {
          LABEL_USER* call = AsLabelUser(op);
          CObjFunction* g = call ? FindFunctionById(call->GetLabelId()) : nullptr;
          if (!g) break;
          if (CCallBranch* m = root.FindNode(g->id)) {
            elements.push_back(m);
            // The function was first reached from another thread. It becomes a shared subtree of
            // its own, and its callees are marked as covered by it.
            if (m->thread != in_thread) {
              m->calling_threads.insert(in_thread);
              if (!m->covered) {
                m->shared = m->covered = 1;
                m->MarkCovered();
              }
            }
            ++m->call_count;
            break;
          }
          CCallBranch* m = root.NewNode(g, in_thread);
          elements.push_back(m);
          m->calling_threads.insert(in_thread);
          try {
            m->BuildFromCode(blocks, blocks.GetBlockOfFunction(g->id), in_thread);
          } catch (const CGeneralException& e) {
            // The text grows while the error travels up: a callee without a block gives "<text>
            // for call in function:'a'", and each caller further up adds its own part.
            throw CGeneralException(e.Text() + " for call");
          }
          ++m->call_count;
          break;
        }
        case kGOTO:
          // The startup code enters main by a jump instead of a call. It is only noted here and
          // followed after the loop.
          if (AsLabelUser(op) && AsLabelUser(op)->GetLabelName() == "main") main_entered = true;
          break;
        case kSCOPE_BEGIN: {
          std::list<CObjVar*> vars = StackVars(static_cast<SCOPE_BEGIN*>(op)->variables);
          if (!vars.empty()) elements.push_back(new CVarsPush(std::move(vars)));
          break;
        }
        case kSCOPE_END: {
          // The pop takes its variables from the matching SCOPE_BEGIN through the same filter, so
          // both sides name the same set.
          const SCOPE_BEGIN* begin = static_cast<SCOPE_END*>(op)->begin;
          std::list<CObjVar*> vars = begin ? StackVars(begin->variables) : std::list<CObjVar*>();
          if (!vars.empty()) elements.push_back(new CVarsPop(std::move(vars)));
          break;
        }
        case kVAR_LIFETIME_BEGIN:
          elements.push_back(new CVarsPush({FindVarById(op->GetRegisterId())}));
          break;
        case kVAR_LIFETIME_END:
          elements.push_back(new CVarsPop({FindVarById(op->GetRegisterId())}));
          break;
        default:
          break;
      }
    }
    if (main_entered) {
      CCodeBlock& main_block = blocks.GetBlock("main");
      CCallBranch* m = root.FindNode(main_block.function->id);
      // If main already has a node, only the edge and the count are added; its code is not walked
      // twice.
      const bool fresh = m == nullptr;
      if (fresh) m = root.NewNode(main_block.function, in_thread);
      ++m->call_count;
      elements.push_back(m);
      if (fresh) m->BuildFromCode(blocks, main_block, in_thread);
    }
    // Balances the push at the top, as parameters of a thread entry stay live for its whole run.
    if (pushed_params) elements.push_back(new CVarsPop(f->parameters.vars()));
  } catch (const CGeneralException& e) {
    if (!f) throw;
    throw CGeneralException(e.Text() + " in function:'" + f->name + "'");
  }
}

// Gives the subtree one thread number but stops at thread roots, which keep their own.
void CCallBranch::SetThread(uint32_t in_thread) {
  Visit visiting(*this);
  thread = in_thread;
  for (CCallBranch* callee : Callees())
    if (!callee->thread_root && callee->visit == 0) callee->SetThread(in_thread);
}

void CCallBranch::MarkCovered() {
  Visit visiting(*this);
  for (CCallBranch* callee : Callees()) {
    if (callee->thread_root || callee->visit != 0) continue;
    // A covered callee is reached through the shared node above it, so it must not become a shared
    // root itself.
    callee->shared = 0;
    callee->covered = 1;
    callee->MarkCovered();
  }
}

// Depth is the longest way down from a root and height the longest chain of calls below a node. If
// A calls B and C, and B calls C, then C gets depth 2 and height 0, B gets 1 and 1, and A gets 0
// and 2. The callee has to be finished before its height is read.
void CCallBranch::ComputeDepth(uint32_t at_depth) {
  Visit visiting(*this);
  depth = std::max(depth, at_depth);
  for (CCallBranch* callee : Callees()) {
    if (callee->visit != 0) continue;
    callee->ComputeDepth(at_depth + 1);
    height = std::max(height, callee->height + 1);
  }
}

// Sums are in bits and start with the parameters. With 8 bits of parameters, a push of 16, a pop
// of 16 and a push of 8, the peak is 24.
void CCallBranch::ComputeRamPeak() {
  int32_t live = 0;
  if (function)
    for (CObjVar* param : function->parameters.vars()) live += static_cast<int32_t>(param->GetBitSize() & 0xFFFF);
  for (CStackChangePoint* element : elements) {
    if (element->kind != kCallBranch) {
      int32_t sum = 0;
      for (CObjVar* var : element->vars) {
        // Return values and bound parameters of other functions also occur in these lists; they
        // count only where this function owns them.
        const bool foreign = IsReturnVarName(var->name) || (var->parameter_flags & 0x10);
        if (!foreign || (function && var->function_id == function->id))
          sum += static_cast<int32_t>(var->GetBitSize() & 0xFFFF);
      }
      live += element->kind == kPush ? sum : -sum;
    }
    if (live > static_cast<int32_t>(ram_peak)) ram_peak = static_cast<uint32_t>(live);
  }
}

// Returns whether the node can reach Sys_Yield and warns about cycles on the way. `all_threads`
// holds for the direct callees only, since the descent passes false.
bool CCallBranch::CheckRecursion(bool all_threads) {
  Visit visiting(*this);
  yields = 0;
  for (CCallBranch* callee : Callees()) {
    if (Named(callee->function, "Sys_Yield")) yields = 1;
    if (callee->thread != thread && !all_threads) continue;
    if (callee->visit != 0) {
      // The flag sits on the function, so several cycles through it give one warning.
      if (callee->function && !callee->function->recursion_warned) {
        callee->function->recursion_warned = 1;
        std::cout << "Warning: Recursion may cause call stack overflow in function:'" << callee->function->name
                  << "'\n";
      }
    } else if (callee->CheckRecursion(false)) {
      yields = 1;
    }
  }
  return yields != 0;
}

void CCallBranch::MarkSwStack(int32_t limit) {
  Visit visiting(*this);
  // With a limit of 3, heights 0, 1 and 2 stay on the hardware stack and 3 and above do not. The
  // comparison is unsigned, so the limits -1 and -2 that stem from "no allowance" become huge and
  // are not reached by height.
  const bool reaches = static_cast<uint32_t>(height) >= static_cast<uint32_t>(limit) || yields ||
                       Named(function, "__fptr");
  if (reaches && !Named(function, "__rom_get")) software_stack = 1;
  for (CCallBranch* callee : Callees()) {
    // A caller of __fptr uses the software stack whatever its height.
    if (Named(callee->function, "__fptr")) software_stack = 1;
    if (callee->visit == 0) callee->MarkSwStack(limit);
  }
}

}  // namespace STACK_MANAGER

// ---- CCallRoot ------------------------------------------------------------------

CCallRoot& CallRoot() {
  static CCallRoot root;
  return root;
}

CCallRoot::~CCallRoot() { Reset(); }

void CCallRoot::Reset() {
  // Every node's own pushes and pops go while all nodes still exist: the
  // lists name each other.
  for (auto& entry : nodes) entry.second->ClearElements();
  ClearElements();
  nodes.clear();
  sizes.clear();
  next_thread = 0;
}

CCallBranch* CCallRoot::FindNode(uint32_t function_id) const {
  auto it = nodes.find(function_id);
  return it == nodes.end() ? nullptr : it->second.get();
}

int32_t CCallRoot::GetHeight(uint32_t function_id) const {
  const CCallBranch* node = FindNode(function_id);
  return node ? static_cast<int32_t>(node->height) : -1;
}

// An older node under the same id is destroyed here, so BuildFromCode asks FindNode first; other
// element lists may still point at that node.
CCallBranch* CCallRoot::NewNode(CObjFunction* owner, uint32_t in_thread) {
  std::unique_ptr<CCallBranch>& slot = nodes[owner->id];
  slot.reset(new CCallBranch(owner));
  slot->thread = in_thread;
  return slot.get();
}

void CCallRoot::BuildThreads(CodeBlocks& blocks) {
  for (CCallBranch* node : Callees()) {
    CCodeBlock& block = blocks.GetBlockOfFunction(node->function->id);
    // The start of the thread counts as one call, unless another thread already calls this root
    // and has made it shared.
    if (!node->shared) ++node->call_count;
    node->BuildFromCode(blocks, block, node->thread);
  }
}

void CCallRoot::AddSharedRoots() {
  // A copy of the root list from before the loop, which itself appends to the elements.
  const std::vector<CCallBranch*> roots = Callees();
  for (auto& entry : nodes) {
    CCallBranch* node = entry.second.get();
    if (!node->shared || std::find(roots.begin(), roots.end(), node) != roots.end()) continue;
    elements.push_back(node);
    node->SetThread(next_thread++);
  }
}

// Removes variables whose owner runs in another thread, then the pushes and pops left empty. It
// compares the thread numbers stored in the functions, so Build has to write those first.
void CCallRoot::DropForeignVars() {
  std::vector<CCallBranch*> all;
  for (auto& entry : nodes) all.push_back(entry.second.get());
  all.push_back(this);
  for (CCallBranch* node : all) {
    const uint32_t t = node->thread;
    auto foreign = [t](const CObjVar* var) {
      const CObjFunction* owner = OwnerOf(var);
      return owner && owner->thread_number != t;
    };
    for (auto it = node->elements.begin(); it != node->elements.end();) {
      CStackChangePoint* element = *it;
      if (element->kind == CStackChangePoint::kCallBranch) {
        ++it;
        continue;
      }
      element->vars.remove_if([&](const CObjVar* var) {
        // A return value begins in the callee and ends in the caller. If the two are in different
        // threads, the caller's pop has no push in its own thread and is dropped.
        if (element->kind == CStackChangePoint::kPop && IsReturnVarName(var->name) && foreign(var)) return true;
        return (var->parameter_flags & 0x10) != 0 && foreign(var);
      });
      if (element->vars.empty()) {
        delete element;
        it = node->elements.erase(it);
      } else {
        ++it;
      }
    }
  }
}

void CCallRoot::CheckStackDepth(int32_t s1, const CObjFunction* interrupt, int32_t a2,
                                const CObjFunction* interrupt_low, int32_t a3) {
  const std::vector<CCallBranch*> roots = Callees();
  // The yield flags come first because MarkSwStack reads them. For __fptr they are computed once
  // more with callees of other threads included.
  for (CCallBranch* node : roots) node->CheckRecursion(false);
  for (CCallBranch* node : roots)
    if (Named(node->function, "__fptr")) node->CheckRecursion(true);
  for (CCallBranch* node : roots) {
    if (interrupt && node->function == interrupt)
      node->MarkSwStack(a2);
    else if (interrupt_low && node->function == interrupt_low)
      node->MarkSwStack(a3);
    else if (!node->shared)
      node->MarkSwStack(s1);
  }
  for (auto& entry : nodes) {
    CCallBranch* node = entry.second.get();
    if (Named(node->function, "Sys_Yield")) node->software_stack = 1;
    node->function->software_return = node->software_stack;
  }
}

void CCallRoot::WarnSharedFunctions(std::ostream& out, uint32_t interrupt_thread, uint32_t interrupt_low_thread) {
  for (auto& entry : nodes) {
    CCallBranch* node = entry.second.get();
    // Each interrupt counts as one caller and all other threads together as one more. Two tasks
    // give 1 and no warning; a task and an interrupt give 2.
    int n = 0;
    bool other = false;
    for (uint32_t t : node->calling_threads) {
      if (t == interrupt_thread || t == interrupt_low_thread)
        ++n;
      else
        other = true;
    }
    if (other) ++n;
    if (n > 1 && !Named(node->function, "SysiSignalSemaphore"))
      out << "Serious Warning: Possible sw stack corruption, function '" << node->function->name
          << "' called by more than one asynchronous thread (main/Task, interrupt, interrupt low)\n";
  }
  for (auto& entry : nodes) {
    CCallBranch* node = entry.second.get();
    // Here every thread counts separately, so two tasks that share a yielding function are enough.
    if (node->calling_threads.size() > 1 && node->yields && !Named(node->function, "__fptr"))
      out << "Serious Warning: Possible sw stack corruption, function:'" << node->function->name
          << "' calls a yielding funcion (Sys_) and is called in more than one execution thread.\n";
  }
}

// ---- CCallTree ------------------------------------------------------------------

CCallTree::CCallTree() { CallRoot().Reset(); }

// The values belong to main with the tasks, to interrupt and to interrupt_low, in this order; -1
// means no allowance.
void CCallTree::SetAllowances(int32_t first, int32_t second, int32_t third) {
  s1 = first;
  s2 = second;
  s3 = third;
}

void CCallTree::FindRoots() {
  CObjFunctionTable& table = FunctionTable();
  startup = table.FindFunctionByName("_startup");
  main = table.FindFunctionByName("main");
  interrupt = table.FindFunctionByName("interrupt");
  interrupt_low = table.FindFunctionByName("interrupt_low");
  if (!startup) throw CGeneralException("Internal Error: _startup function not found");
  // The order fixes the thread numbers, as Build counts up from 0 for _startup. main is not listed
  // by name, because the walk of _startup reaches it through its jump.
  roots = {startup};
  if (interrupt) roots.push_back(interrupt);
  if (interrupt_low) roots.push_back(interrupt_low);
  for (const auto& entry : table.defined) {
    CObjFunction* f = entry.second;
    if (f->prototype) continue;
    const bool fixed_entry = f->has_fixed_address && f->name != "main" && f->name != "interrupt" &&
                             f->name != "interrupt_low";
    if (f->name.compare(0, 4, "Task") == 0 || f->root || fixed_entry) roots.push_back(f);
  }
}

// Each step feeds the next. All root nodes exist before the first walk, so a call from one thread
// into another root is recognised. Thread numbers precede DropForeignVars, which precedes the
// memory peaks, and the heights precede CheckStackDepth.
void CCallTree::Build(CodeBlocks& blocks) {
  CCallRoot& root = CallRoot();
  root.Reset();
  for (CObjFunction* function : roots) {
    CCallBranch* node = root.NewNode(function, root.next_thread++);
    node->thread_root = 1;
    node->SetThread(node->thread);
    root.elements.push_back(node);
  }
  root.BuildThreads(blocks);
  root.AddSharedRoots();
  for (CCallBranch* node : root.Callees()) node->function->thread_entry = 1;
  const std::vector<CObjFunction*> all = AllFunctions();
  // 9999 stands for functions outside the graph, so their variables count as foreign in the
  // threads numbered from 0.
  for (CObjFunction* f : all) f->thread_number = 9999;
  for (auto& entry : root.nodes) entry.second->function->thread_number = entry.second->thread;
  root.DropForeignVars();
  for (CObjFunction* f : all) f->call_info.call_depth = 0;
  for (CCallBranch* node : root.Callees()) {
    // A shared node gets its depth through its callers; starting it at 0 would add nothing.
    if (node->shared) continue;
    node->visit = 0;
    node->ComputeDepth(0);
  }
  for (auto& entry : root.nodes) {
    entry.second->function->call_info.call_depth = entry.second->depth;
    entry.second->function->call_height = entry.second->height;
  }
  for (CObjFunction* f : all) f->call_info.call_count = 0;
  for (auto& entry : root.nodes) entry.second->function->call_info.call_count = entry.second->call_count;
  for (auto& entry : root.nodes) entry.second->ComputeRamPeak();
  // An interrupt takes one hardware level for its own return address, so an allowance of 4 leaves
  // a limit of 3 for its calls.
  root.CheckStackDepth(s1, interrupt, s2 - 1, interrupt_low, s3 - 1);
}

void CCallTree::WarnSharedFunctions(std::ostream& out) {
  CallRoot().WarnSharedFunctions(out, interrupt ? interrupt->thread_number : 9999,
                                 interrupt_low ? interrupt_low->thread_number : 9999);
}

// Splits each height into the part within the allowance and the excess: height 5 with allowance 3
// gives 3 and 2. Without warnings or the verbose setting nothing is written.
void CCallTree::CheckStackUsage(std::ostream& out) {
  const uint32_t d_max = Settings().hardware_stack_depth;
  const bool hardware_only = Settings().hardware_call_stack;
  CCallRoot& root = CallRoot();
  int32_t b = main ? root.GetHeight(main->id) : -1, c = 0;
  if (s1 != -1 && s1 < b) {
    c = b - s1;
    b = s1;
  }
  int32_t d = 0, e = 0;
  if (interrupt_low) {
    // The added 1 is the return address of the interrupt itself.
    d = root.GetHeight(interrupt_low->id) + 1;
    if (s3 != -1 && s3 < d) {
      e = d - s3;
      d = s3;
    }
  }
  int32_t f = 0, g = 0;
  if (interrupt) {
    f = root.GetHeight(interrupt->id) + 1;
    if (s2 != -1 && s2 < f) {
      g = f - s2;
      f = s2;
    }
  }
  // Both interrupts can come on top of the deepest call in main, so the three parts add up: with a
  // depth of 31, 20 + 6 + 6 = 32 exceeds it. The sum is signed and 64 bits wide because b can be
  // -1.
  const bool exceeds = static_cast<int64_t>(d_max) < static_cast<int64_t>(b) + d + f;
  if (hardware_only) {
    // Without a software stack the excess has nowhere to go, so each part that is over its
    // allowance gets a warning, and the total is judged only if none is.
    if (c != 0) out << "Serious Warning: main and Task(s) exceed hardware call stack allowance!\n";
    if (e != 0) out << "Serious Warning: interrupt_low exceeds hardware call stack allowance!\n";
    if (g != 0) out << "Serious Warning: interrupt exceeds hardware call stack allowance!\n";
    if (c == 0 && e == 0 && g == 0) {
      if (exceeds)
        out << "Serious Warning: Call stack usage exceeds:" << d_max << "!\n";
      else if (!Settings().verbose)
        return;
    }
  } else {
    if (exceeds)
      out << "Serious Warning: Call stack usage exceeds:" << d_max << "!\n";
    else if (!Settings().verbose)
      return;
  }
  WriteStackReport(out);
  out << '\n';
  out.flush();
}

void CCallTree::WriteStackReport(std::ostream& out) {
  out << "\nCall Stack Usage Report\n=======================\n";
  out << " main and Task(s): ";
  WriteStackLine(out, main, s1, 0);
  if (interrupt) {
    out << " interrupt: ";
    WriteStackLine(out, interrupt, s2, 1);
  }
  if (interrupt_low) {
    out << " interrupt_low: ";
    WriteStackLine(out, interrupt_low, s3, 1);
  }
}

// For height 5, extra 0 and allowance 3, `used` is 3 and `over` is 2. This prints as "hw used:5,
// exceeded by:2" on a hardware-only stack and as "hw used:3, sw used:2" otherwise.
void CCallTree::WriteStackLine(std::ostream& out, const CObjFunction* function, int32_t allowance, int32_t extra) {
  int32_t used = extra + (function ? CallRoot().GetHeight(function->id) : -1);
  int32_t over = 0;
  if (allowance != -1 && allowance < used) {
    over = used - allowance;
    used = allowance;
  }
  if (allowance != -1) out << "hw allocated:" << allowance << ", ";
  if (Settings().hardware_call_stack)
    out << "hw used:" << used + over << ", exceeded by:" << over << '\n';
  else
    out << "hw used:" << used << ", sw used:" << over << '\n';
}

}  // namespace linker
}  // namespace tarvix
