#include "linker/front/link_back_steps.h"

#include <iostream>

#include "linker/model/linker_settings.h"
#include "linker/front/object_symbols.h"

namespace tarvix {
namespace linker {

namespace {

bool NotAvailable(const char* step) {
  std::cout.flush();
  std::cerr << "Error: Link stopped after reading and checking the input files: the step '" << step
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
bool BuildCallTree(LinkContext&) { return NotAvailable("BuildCallTree"); }
bool RemoveDuplicateFunctions(LinkContext&) { return NotAvailable("RemoveDuplicateFunctions"); }
bool ResolveStartupCode(LinkContext&) { return NotAvailable("ResolveStartupCode"); }
// 17.
bool ListFunctions(LinkContext&) {
  if (!Settings().verbose) return true;
  std::cout << "Available Function List with call count:\n";
  WriteFunctionList(" ", std::cout);
  std::cout << std::endl;
  return true;
}
// 18 to 25.
bool RemoveUnreferencedCode(LinkContext&) { return NotAvailable("RemoveUnreferencedCode"); }
bool CheckGlobalsAndExterns(LinkContext&) { return NotAvailable("CheckGlobalsAndExterns"); }
bool PlaceCode(LinkContext&) { return NotAvailable("PlaceCode"); }
bool OptimiseBankSelection(LinkContext&) { return NotAvailable("OptimiseBankSelection"); }
bool EntryPointPasses(LinkContext&) { return NotAvailable("EntryPointPasses"); }
bool AllocateInterruptContext(LinkContext&) { return NotAvailable("AllocateInterruptContext"); }
bool AllocateRam(LinkContext&) { return NotAvailable("AllocateRam"); }
bool FinalCodePass(LinkContext&) { return NotAvailable("FinalCodePass"); }
// 26 to 29.
bool WriteAsm(LinkContext&) { return NotAvailable("WriteAsm"); }
bool WriteListing(LinkContext&) { return NotAvailable("WriteListing"); }
bool WriteHexCofCasm(LinkContext&) { return NotAvailable("WriteHexCofCasm"); }
bool WriteReports(LinkContext&) { return NotAvailable("WriteReports"); }

}  // namespace

void ReserveRomAbove(int32_t) {}
void ReserveRomBelow(int32_t) {}
void CreateCallTree() {}
void ReleaseCallTree() {}

void AddInternalFunctions(CObjProgram& program, uint32_t) { AddStartupFunction(program); }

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
