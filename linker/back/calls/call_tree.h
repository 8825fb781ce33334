// The call tree: for every thread of the target program (the startup code
// with main, the interrupts, the Tasks and other entry points) the
// functions it reaches, built from the linked code; from it each function's
// thread, call count, depth and height, the functions that must use the
// software call stack, the recursion and sharing warnings, the hardware
// stack check, and the live ranges of locals for the RAM allocation.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

namespace tarvix {
namespace linker {

class CCodeBlock;
class CObjFunction;
class CObjVar;
class CObjVarList;
class CodeBlocks;

namespace STACK_MANAGER {

class CStackChangePoint {
 public:
  enum Kind { kCallBranch = 0, kPush = 1, kPop = 2 };
  explicit CStackChangePoint(int point_kind) : kind(point_kind) {}
  virtual ~CStackChangePoint() = default;
  // Byte sizes of the variables that become live here.
  virtual void CollectSizes(std::set<uint32_t>& sizes) = 0;

  int kind;
  std::list<CObjVar*> vars;
};

class CVarsPush : public CStackChangePoint {
 public:
  explicit CVarsPush(std::list<CObjVar*> live) : CStackChangePoint(kPush) { vars = std::move(live); }
  void CollectSizes(std::set<uint32_t>& sizes) override;
  // Places the variables of at least `size_class` bytes that become live
  // here; the bits newly placed.
  uint32_t Allocate(uint32_t size_class, bool& changed);
};

class CVarsPop : public CStackChangePoint {
 public:
  explicit CVarsPop(std::list<CObjVar*> ended) : CStackChangePoint(kPop) { vars = std::move(ended); }
  void CollectSizes(std::set<uint32_t>&) override {}
  // Frees the variables of at least `size_class` bytes whose last live
  // range ends here; the bits released.
  uint32_t Release(uint32_t size_class);
};

// One function reached in one thread.
class CCallBranch : public CStackChangePoint {
 public:
  explicit CCallBranch(CObjFunction* owner) : CStackChangePoint(kCallBranch), function(owner) {}
  ~CCallBranch() override;
  void CollectSizes(std::set<uint32_t>& sizes) override;

  void BuildFromCode(CodeBlocks& blocks, CCodeBlock& block, uint32_t thread);
  void SetThread(uint32_t thread);
  void MarkCovered();
  void ComputeDepth(uint32_t depth);
  void ComputeRamPeak();
  bool CheckRecursion(bool all_threads);
  void MarkSwStack(int32_t limit);
  // One walk of the node's thread for one size class.
  void AllocatePass(uint32_t size_class, bool& changed);
  // Every push's byte sizes, callees once per path.
  void CollectTreeSizes(std::set<uint32_t>& sizes);
  std::vector<CCallBranch*> Callees() const;
  // Deletes the pushes and pops; callee nodes belong to the node map.
  void ClearElements();

  std::list<CStackChangePoint*> elements;
  std::set<uint32_t> calling_threads;
  CObjFunction* function;
  uint32_t thread = 0;
  uint8_t thread_root = 0;
  uint8_t shared = 0;
  uint8_t covered = 0;
  uint8_t yields = 0;
  uint32_t call_count = 0;
  uint32_t ram_peak = 0;  // bits
  uint32_t depth = 0;
  uint32_t height = 0;
  int32_t visit = 0;
  uint8_t software_stack = 0;
};

}  // namespace STACK_MANAGER

class CCallRoot : public STACK_MANAGER::CCallBranch {
 public:
  CCallRoot() : CCallBranch(nullptr) {}
  ~CCallRoot() override;
  void Reset();
  STACK_MANAGER::CCallBranch* FindNode(uint32_t function_id) const;
  // -1 when the function has no node.
  int32_t GetHeight(uint32_t function_id) const;
  STACK_MANAGER::CCallBranch* NewNode(CObjFunction* function, uint32_t in_thread);
  void BuildThreads(CodeBlocks& blocks);
  void AddSharedRoots();
  void DropForeignVars();
  void CheckStackDepth(int32_t s1, const CObjFunction* interrupt, int32_t a2, const CObjFunction* interrupt_low,
                       int32_t a3);
  void WarnSharedFunctions(std::ostream& out, uint32_t interrupt_thread, uint32_t interrupt_low_thread);
  void PushGlobals(const std::list<CObjVar*>& globals);
  // The globals first, then each thread until a walk moves nothing; each
  // thread's bytes are committed before the next thread is placed.
  void AllocateVars();

  std::map<uint32_t, std::unique_ptr<STACK_MANAGER::CCallBranch>> nodes;
  uint32_t next_thread = 0;
  std::set<uint32_t> sizes;
};

CCallRoot& CallRoot();

class CCallTree {
 public:
  CCallTree();
  void SetAllowances(int32_t s1, int32_t s2, int32_t s3);
  void FindRoots();
  void Build(CodeBlocks& blocks);
  void CheckStackUsage(std::ostream& out);
  void WriteStackReport(std::ostream& out);
  void WarnSharedFunctions(std::ostream& out);
  // The .tree file: every root with its callees in braces.
  void WriteTreeDump(std::ostream& out);
  // The .stat file: the global RAM figure (bits) and every node's RAM peak
  // and code size.
  void WriteResourceDump(std::ostream& out, uint32_t global_ram_bits);
  // Every variable's data address: the interrupt context areas, the
  // globals, then the overlaid locals of each thread. False when a variable
  // was left in the overflow area. `global_vars` receives the PIC16
  // interrupt's bank-selected context area.
  bool AllocateRam(CObjVarList& global_vars);

  CObjFunction* main = nullptr;
  CObjFunction* startup = nullptr;
  CObjFunction* interrupt = nullptr;
  CObjFunction* interrupt_low = nullptr;
  std::vector<CObjFunction*> roots;
  int32_t s1 = 0, s2 = 0, s3 = 0;
  uint32_t global_ram_bits = 0;
  std::list<CObjVar*> globals;

 private:
  void WriteStackLine(std::ostream& out, const CObjFunction* function, int32_t allowance, int32_t extra);
};

}  // namespace linker
}  // namespace tarvix
