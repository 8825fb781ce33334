// The references an object makes among its own records, checked once it has
// been read: a variable, data type or jump target that an id names must
// exist. A damaged object fails here, as a bad input file, and not later in
// a pass that would take the missing record for a fault of its own.
#pragma once

#include <list>
#include <string>

#include "linker/model/object_model.h"

namespace tarvix {
namespace linker {

// Checks what one object gave: the nested scope of the program's global
// scope it filled and the functions it added (`first` to the end of the
// program's list) from `file`. Throws CBadObjException for the first
// reference that names nothing, and notes `file` as the one that named each
// id it checks.
void CheckObjectReferences(CObjScope& global_part, std::list<CObjFunction*>::iterator first,
                           std::list<CObjFunction*>::iterator last, const std::string* file);

// A variable that code uses and that got no memory: when its record makes
// it an argument of a function that names nothing of its object (a
// compiler's object may hold such a placeholder where no code uses it),
// throws CBadObjException naming the file; so it does for a variable an
// object's records named (a damaged record can keep it out of every
// allocation); otherwise returns.
void CheckUnplacedVar(const CObjVar& var);

}  // namespace linker
}  // namespace tarvix
