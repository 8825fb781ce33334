#include "linker/front/link_back_steps.h"

#include <iostream>

#include <memory>
#include <sstream>
#include <vector>

#include "linker/back/calls/call_linking.h"
#include "linker/back/calls/call_tree.h"
#include "linker/back/finishing/code_finishing.h"
#include "linker/back/calls/duplicate_functions.h"
#include "linker/back/calls/interrupt_copies.h"
#include "linker/back/placement/final_code_pass.h"
#include "linker/back/finishing/label_passes.h"
#include "linker/front/object_symbols.h"
#include "linker/model/file_path.h"
#include "linker/model/linker_settings.h"
#include "linker/model/register_file.h"
#include "linker/model/rom_map.h"
#include "linker/model/var_table.h"
#include "linker/routines/delay_routines.h"
#include "linker/routines/linker_routines.h"
#include "linker/writers/assembly_writer.h"
#include "linker/writers/casm_writer.h"
#include "linker/writers/coff_writer.h"
#include "linker/writers/hex_image.h"
#include "platform/platform.h"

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
// Each interrupt's own copies of the shared routines it calls; the call
// tree again when there are any.
bool CopyRoutinesForInterrupts(LinkContext& link) {
  CCallTree& tree = Tree();
  std::vector<const CObjFunction*> interrupts;
  for (const CObjFunction* f : {tree.interrupt, tree.interrupt_low})
    if (f) interrupts.push_back(f);
  if (interrupts.empty()) return true;
  RoutineCopier copier{[&link](uint32_t id) { return link.reader.IsCopyable(id); },
                       [&link](uint32_t id) { return link.reader.ReadFunctionCopy(id); }};
  if (GiveInterruptsOwnRoutines(link.blocks, interrupts, copier)) tree.Build(link.blocks);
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
// 25: developer links keep label ids and the priority order.
bool FinalCodePass(LinkContext& link) {
  linker::FinalCodePass(link.blocks, link.options.dev_mode);
  return true;
}
// 26 to 29.
bool WriteAsm(LinkContext& link) {
  WriteAsmFile(link.outputs.stream(kOutAsm), link.options.target, link.blocks);
  return true;
}
bool WriteListing(LinkContext& link) {
  WriteListingFile(link.outputs.stream(kOutLst), link.blocks);
  return true;
}
// The folders whose source files the CASM file may copy: the working
// folder and the folder of every object given.
std::vector<std::string> CasmSourceFolders(const LinkerOptions& options) {
  std::vector<std::string> folders = {platform::CurrentFolder()};
  for (const std::string& name : options.input_files) {
    const CFilePath path = MakeFilePath(name);
    if (path.extension == "obj") folders.push_back(path.folder.empty() ? "." : path.folder);
  }
  return folders;
}
bool WriteHexCofCasm(LinkContext& link) {
  std::vector<COPCODE*> elements;
  link.blocks.CollectElements(elements);
  CHexImage image;
  // Overlapping code is not the program the code lists describe.
  if (!BuildHexImage(image, elements)) return false;
  WriteHexImage(image, link.outputs.stream(kOutHex), link.options.hex_ela);
  std::vector<uint8_t> cof;
  if (!WriteCoffFile(link, cof)) return false;
  link.outputs.stream(kOutCof).write(reinterpret_cast<const char*>(cof.data()),
                                     static_cast<std::streamsize>(cof.size()));
  CasmSourceFiles sources(CasmSourceFolders(link.options));
  WriteCasmFile(link.outputs.stream(kOutCasm), elements, link.program.source_files, sources);
  return true;
}
bool WriteReports(LinkContext& link) {
  CCallTree& tree = Tree();
  tree.CheckStackUsage(std::cout);
  tree.WarnSharedFunctions(std::cout);
  WriteMemoryUsageReport(std::cout);
  std::cout << "\n";
  WriteMapFile(link.outputs.stream(kOutMap));
  return true;
}

}  // namespace

void CreateCallTree() { TreeSlot().reset(new CCallTree); }
void ReleaseCallTree() { TreeSlot().reset(); }

void AddInternalFunctions(CObjProgram& program, uint32_t clock_frequency) {
  GenerateLinkerRoutines(Core(), clock_frequency, program.functions, program.rom_objects);
  AddStartupFunction(program);
}

const NamedLinkStep kBackEndSteps[] = {
    {"ResolveReferences", ResolveReferences},
    {"BuildCallTree", BuildCallTree},
    {"CopyRoutinesForInterrupts", CopyRoutinesForInterrupts},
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
