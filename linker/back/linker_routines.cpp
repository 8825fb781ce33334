/*
 * Hands the making of the linker's own routines to a replaceable function pointer and supplies the
 * built-in maker. GenerateLinkerRoutines calls whichever generator is set at that moment, so a
 * replacement must be set before it. The built-in one adds its function to both the program and
 * the function table.
 */
#include "linker/back/linker_routines.h"

#include "linker/model/function_table.h"
#include "linker/model/obj_id_map.h"
#include "linker/model/object_model.h"

namespace tarvix {
namespace linker {

namespace {

constexpr uint32_t kByteTypeId = 0xF0000001;
constexpr uint32_t kVoid = 0xF0000000;
// Byte 0 the pointer value, then the arguments.
constexpr uint16_t kArgumentBlockBytes = 8;

LinkerRoutineGenerator& Generator() {
  static LinkerRoutineGenerator generator = MakeMinimalLinkerRoutines;
  return generator;
}

}  // namespace

void SetLinkerRoutineGenerator(LinkerRoutineGenerator generator) {
  Generator() = generator ? generator : MakeMinimalLinkerRoutines;
}

bool GenerateLinkerRoutines(CObjProgram& program, uint32_t clock_frequency) {
  return Generator()(program, clock_frequency);
}

bool MakeMinimalLinkerRoutines(CObjProgram& program, uint32_t) {
  CObjFunctionTable& table = FunctionTable();
  // A prototype does not count as a definition, so "__fptr" is still made when only its prototype
  // is known.
  for (const auto& entry : table.defined)
    if (entry.second->name == "__fptr" && !entry.second->prototype) return true;
  auto* fptr = new CObjFunction;
  fptr->InitInternal("__fptr", kVoid);
  program.functions.push_back(fptr);
  table.RegisterFunction(fptr);
  // The new variables are made between EnterFunction and LeaveFunction, after the function and its
  // body scope are in the table.
  table.EnterFunction(fptr);
  table.scopes[fptr->body.id] = &fptr->body;
  ++table.scope_counter;
  auto* block = new CObjVar(IdMap().NewInternalId(), "__fptr_args", kByteTypeId, 0, fptr->id, 0);
  block->SetDimensionCount(1);
  block->SetDimension(0, kArgumentBlockBytes);
  fptr->parameters.AddVar(block);
  fptr->body.variables().AddVar(new CObjVar(IdMap().NewInternalId(), "$ret", kByteTypeId, 0, 0xFFFFFFFF, 0));
  table.LeaveFunction();
  return true;
}

}  // namespace linker
}  // namespace tarvix
