// The developer dump of everything the objects gave (view.txt with -dev).
#pragma once

#include <cstdint>
#include <ostream>

#include "linker/model/object_model.h"

namespace tarvix {
namespace linker {

void DumpProgram(const CObjProgram& program, uint16_t version, std::ostream& out);
void DumpScope(const CObjScope& scope, int indent, std::ostream& out);
void DumpDataType(const CObjDataType& type, int indent, std::ostream& out);
void DumpVar(const CObjVar& var, int indent, std::ostream& out);

}  // namespace linker
}  // namespace tarvix
