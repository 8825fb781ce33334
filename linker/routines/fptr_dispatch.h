// "__fptr"(data): a function pointer is a small number. Byte 0 of the
// argument block holds it, the bytes after it the arguments; the routine
// jumps through a table to a stub that copies the arguments into the
// function's parameters, calls it, and copies reference parameters and the
// return value back.
#pragma once

#include <list>
#include <vector>

#include "linker/model/object_model.h"

namespace tarvix {
namespace linker {

// The functions a pointer may name, numbered 1, 2, ... in id order into
// their function-pointer number (0 is the null pointer). A function counts
// when its address is taken or a prototype whose address is taken stands
// for it; Task functions never do.
std::vector<CObjFunction*> NumberFptrFunctions();

// Both append and register the routine; always true.
bool BuildFptrPic16(std::list<CObjFunction*>& functions);
bool BuildFptrPic18(std::list<CObjFunction*>& functions);

}  // namespace linker
}  // namespace tarvix
