// Binding of one code list to the definitions of other objects: argument
// placeholders to parameters, calls of prototypes and through function
// pointers to their implementations, extern variables to their
// definitions, "$ret" variables to their functions, and the live ranges of
// return values.
#pragma once

#include <cstdint>
#include <list>

#include "linker/model/opcode_list.h"

namespace tarvix {
namespace linker {

class CObjFunction;
class CObjVar;

// The function-pointer dispatch routine with its body; throws the
// unresolved-function error when the link has none.
CObjFunction* RequireFptrFunction();

// Placeholders for argument n of a function become its parameter n (or
// the argument block of __fptr for calls through a pointer), in the
// elements and in the scope variable lists.
void ResolveCallArguments(COpcodeList& list);
// Calls of prototypes take the implementation (its parameters and "$ret"
// replace the prototype's); calls through a pointer go to __fptr. False
// when a call stays unresolved.
bool ResolveExternalCalls(COpcodeList& list);
// Global "$ret" variables of calls through a pointer become __fptr's.
bool ResolveIndirectReturnVars(COpcodeList& list);
// Extern variables become their definitions; `reported` keeps the
// mismatched declarations reported so far in the run.
bool LinkExternVars(COpcodeList& list, std::list<CObjVar*>& reported);
// VAR_LIFETIME_BEGIN for the block's own "$ret" and VAR_LIFETIME_END after
// the last use of each called function's "$ret".
void AddReturnVarLifetimes(COpcodeList& list, uint32_t function_id);

}  // namespace linker
}  // namespace tarvix
