#include "linker/front/link_back_steps.h"

#include <iostream>

#include <memory>
#include <sstream>

#include "linker/back/call_linking.h"
#include "linker/back/call_tree.h"
#include "linker/back/code_finishing.h"
#include "linker/back/duplicate_functions.h"
#include "linker/back/label_passes.h"
#include "linker/front/object_symbols.h"
#include "linker/model/linker_settings.h"
#include "linker/model/register_file.h"
#include "linker/model/rom_map.h"
#include "linker/model/var_table.h"
#include "linker/routines/delay_routines.h"
#include "linker/routines/linker_routines.h"

namespace tarvix {
namespace linker {

namespace {

std::unique_ptr<CCallTree>& TreeSlot() {
  static std::unique_ptr<CCallTree> tree;
  return tree;
}

CCallTree& Tree() {
  if (!TreeSlot()) TreeSlot().reset(new CCallTree);
  return *TreeSlot();
}

bool NotAvailable(const char* step) {
  std::cout.flush();
  std::cerr << "Error: Link stopped: the step '" << step
            << "' is not available in this linker yet" << std::endl;
  return false;
}

// 13: labels, scopes, arguments and externals of every linked function.
bool ResolveReferences(LinkContext& link) {
  if (!link.prototypes_resolved) return false;
  link.blocks.ResolveAllLabels();
  link.blocks.MatchAllScopeEnds();
  link.blocks.ResolveAllCallArguments();
  return link.blocks.ResolveAllExternalCalls();
}
// 14, 15, 16: call tree, duplicate functions, the startup function's code.
bool BuildCallTree(LinkContext& link) {
  CCallTree& tree = Tree();
  tree.SetAllowances(link.options.stack_depths[0], link.options.stack_depths[1], link.options.stack_depths[2]);
  tree.FindRoots();
  tree.Build(link.blocks);
  return true;
}
bool RemoveDuplicateFunctions(LinkContext& link) {
  EliminateDuplicateFunctions(link.blocks);
  GenerateStartupCode(link.program, link.blocks);
  link.blocks.MatchAllScopeEnds();
  return true;
}
bool ResolveStartupCode(LinkContext& link) {
  COpcodeList& startup = link.blocks.GetBlock("_startup").opcodes;
  CheckLabelsResolved(startup);
  ResolveCallArguments(startup);
  return ResolveExternalCalls(startup);
}
// 17.
bool ListFunctions(LinkContext&) {
  if (!Settings().verbose) return true;
  std::cout << "Available Function List with call count:\n";
  WriteFunctionList(" ", std::cout);
  std::cout << std::endl;
  return true;
}
// 18 to 25.
bool RemoveUnreferencedCode(LinkContext& link) {
  const int level = link.options.optimisation_level;
  Tree().Build(link.blocks);
  // The delays the program calls are known now.
  ReportDelays();
  link.blocks.RemoveUnreferencedFunctions();
  link.blocks.CleanUpAllBlocks(level);
  if (level > 0) {
    Tree().Build(link.blocks);
    link.blocks.DropParamsOfUnreachedFunctions();
    link.blocks.RemoveUnreferencedFunctions();
  }
  return true;
}
bool CheckGlobalsAndExterns(LinkContext&) { return VarTable().CheckGlobalVars(); }
bool PlaceCode(LinkContext& link) {
  // Elements would go on naming a "$ret" that is gone: the link stops.
  if (!link.blocks.ResolveAllIndirectReturnVars()) return false;
  if (!link.blocks.LinkAllExternVars()) return false;
  link.blocks.BindReturnVars();
  link.blocks.AddAllReturnVarLifetimes();
  Tree().Build(link.blocks);
  link.blocks.AddAllReturnPointSaves();
  link.blocks.AddVectorsAndPriorities(link.options.icd2, link.options.optimisation_level);
  // The vectors jump to their functions by name.
  link.blocks.ResolveAllLabels();
  return true;
}
// Above -O0, code that only serves unused variables and unreferenced
// locals go; the call tree follows.
bool OptimiseBankSelection(LinkContext& link) {
  if (link.options.optimisation_level > 0) {
    link.blocks.CountVarReferences();
    link.blocks.RemoveAllUnusedVarCode();
    link.blocks.CountVarReferences();
    link.blocks.RemoveAllUnreferencedLocalVars();
    std::ostringstream removed;
    link.program.global_scope.RemoveUnusedVars(removed);
    if (Settings().verbose && !removed.str().empty())
      std::cout << "Unused Global vars removed:\n" << removed.str() << std::endl;
  }
  Tree().Build(link.blocks);
  return true;
}
// -swcs: return points, the tasks of Sys_Yield, calls, tables and returns.
bool EntryPointPasses(LinkContext& link) {
  link.blocks.AddAllReturnLabels();
  link.blocks.AddTasksToSysYield();
  link.blocks.ConvertAllSwStackCalls();
  link.blocks.BuildAllReturnTables();
  link.blocks.ConvertAllSwStackReturns();
  return true;
}
// 23: the interrupt context areas and every variable's address. A
// variable left in the overflow area fails the link after the report.
bool AllocateInterruptContext(LinkContext& link) {
  if (Tree().AllocateRam(link.program.global_scope.variables())) return true;
  WriteMemoryUsageReport(std::cout);
  std::cout << "\n";
  std::cout.flush();
  return false;
}
bool FinishAllCode(LinkContext& link) {
  link.blocks.SortByPriority();
  link.blocks.ResolveAllOperandValues();
  const bool reserved = FinishCode(link.blocks, link.options.optimisation_level, link.options.dev_mode);
  link.blocks.PatchReturnIndexes();
  // Every misplaced element is listed before the link stops.
  const bool placed = CheckPlacedCode(link.blocks);
  return reserved && placed;
}
// 24: the heap takes the RAM the variables left, before any code is
// encoded (its addresses are link-time values); the dumps follow the code.
bool AllocateRam(LinkContext& link) {
  RegisterFile().ReserveHeap();
  if (!FinishAllCode(link)) return false;
  CCallTree& tree = Tree();
  tree.WriteTreeDump(link.outputs.stream(kOutTree));
  std::ostream& stat = link.outputs.stream(kOutStat);
  tree.WriteResourceDump(stat, tree.global_ram_bits);
  RegisterFile().WriteHeapBlocks(stat);
  return true;
}
bool FinalCodePass(LinkContext&) { return NotAvailable("FinalCodePass"); }
// 26 to 29.
bool WriteAsm(LinkContext&) { return NotAvailable("WriteAsm"); }
bool WriteListing(LinkContext&) { return NotAvailable("WriteListing"); }
bool WriteHexCofCasm(LinkContext&) { return NotAvailable("WriteHexCofCasm"); }
bool WriteReports(LinkContext&) { return NotAvailable("WriteReports"); }

}  // namespace

void WriteMemoryUsageReport(std::ostream& out) {
  out << "Memory Usage Report\n" << "===================\n";
  RegisterFile().WriteRamUsage(out);
  RomMap().WriteUsage(out);
}

void CreateCallTree() { TreeSlot().reset(new CCallTree); }
void ReleaseCallTree() { TreeSlot().reset(); }

void AddInternalFunctions(CObjProgram& program, uint32_t clock_frequency) {
  GenerateLinkerRoutines(Core(), clock_frequency, program.functions, program.rom_objects);
  AddStartupFunction(program);
}

const NamedLinkStep kBackEndSteps[] = {
    {"ResolveReferences", ResolveReferences},
    {"BuildCallTree", BuildCallTree},
    {"RemoveDuplicateFunctions", RemoveDuplicateFunctions},
    {"ResolveStartupCode", ResolveStartupCode},
    {"ListFunctions", ListFunctions},
    {"RemoveUnreferencedCode", RemoveUnreferencedCode},
    {"CheckGlobalsAndExterns", CheckGlobalsAndExterns},
    {"PlaceCode", PlaceCode},
    {"OptimiseBankSelection", OptimiseBankSelection},
    {"EntryPointPasses", EntryPointPasses},
    {"AllocateInterruptContext", AllocateInterruptContext},
    {"AllocateRam", AllocateRam},
    {"FinalCodePass", FinalCodePass},
    {"WriteAsm", WriteAsm},
    {"WriteListing", WriteListing},
    {"WriteHexCofCasm", WriteHexCofCasm},
    {"WriteReports", WriteReports},
};
const size_t kBackEndStepCount = sizeof(kBackEndSteps) / sizeof(kBackEndSteps[0]);

}  // namespace linker
}  // namespace tarvix
