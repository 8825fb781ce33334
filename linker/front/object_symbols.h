// Output names of variables and functions, the checks of the function table
// (prototypes, redefinitions), the function list and signatures, and the
// code made of the user data records.
#pragma once

#include <list>
#include <ostream>
#include <string>

#include "linker/model/object_model.h"

namespace tarvix {
namespace linker {

class CodeBlocks;

// Installs the naming of scope variables and the prototype resolution into
// the linked-code model (once per process is enough).
void InstallObjectSymbols();
// A new link starts the running number of temporary names afresh.
void ResetObjectSymbols();

void AssignVarAsmName(CObjVar* var, const std::string& prefix, int level, int scope_number);
void AssignVarListAsmNames(std::list<CObjVar*>& list, const std::string& prefix, int level, int scope_number);
void AssignFunctionAsmName(CObjFunction* function);
void AssignMissingAsmNames(CObjProgram& program);

void RetypeEnumVar(CObjVar* var);
void ResolveEnumVars(std::list<CObjVar*>& list);
void ResolveEnumMembers(std::list<CObjDataType*>& types);
void FinishFunction(CObjFunction* function);

// The definition's id for a prototype's id (the id itself for a function);
// 0 after a reported mismatch or a missing definition.
uint32_t ResolvePrototype(uint32_t id);
bool CheckReferencedPrototypes();
// Throws CGeneralException listing every redefinition.
void CheckRedefinitions();

void WriteSignature(const CObjFunction& function, std::ostream& out);
std::string SignatureText(const CObjFunction& function);
void WriteParameterTypes(const CObjFunction& function, std::ostream& out);
void WriteFunctionList(const std::string& prefix, std::ostream& out);

void RemoveUnreferencedVars(std::list<CObjVar*>& list, std::ostream& out, bool destroy);
void ReportUnreferencedVars(CObjFunction& function);

// Expands every function into the code blocks, then the user data.
void BuildProgramCode(CObjProgram& program, CodeBlocks& blocks);
void BuildUserDataCode(CObjProgram& program, CodeBlocks& blocks);

// What the fixed-address reservation prints after an item's output name:
// a function's signature, or the item's own name.
std::string ReservationItemText(const CObjFunction* function, const std::string& item_name);

}  // namespace linker
}  // namespace tarvix
