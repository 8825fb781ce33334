// "__rom_get"(objNumb, idx): byte idx of ROM object objNumb in W. The
// objects are numbered in the order read and stored beside the routine:
// RETLW tables reached by computed jumps on the 14-bit cores, raw words
// read with a table read on the PIC18.
#pragma once

#include <list>
#include <memory>

#include "linker/model/object_model.h"

namespace tarvix {
namespace linker {

using RomObjects = std::list<std::unique_ptr<CObjRomObject>>;

// Both append and register the routine even past a limit; null then, after
// the limit's message.
CObjFunction* BuildRomGetPic16(std::list<CObjFunction*>& functions, const RomObjects& objects);
CObjFunction* BuildRomGetPic18(std::list<CObjFunction*>& functions, const RomObjects& objects);

}  // namespace linker
}  // namespace tarvix
