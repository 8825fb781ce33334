// Turns one of our objects back into a unit the gpsim helper runs without
// our linker: each function's code sections in order (the two records of
// a movff joined again), its variables sized by their type records, fixed
// addresses kept, and each argument temporary on the parameter its
// function and parameter marks name.
#pragma once

#include <string>

#include "ir/gpsim_program.h"
#include "object/image_decoder.h"

namespace tarvix {
namespace halcyra {

// False with a reason when the image has no main or a record is broken.
bool UnitFromImage(const SDecodedImage& image, SGpsimUnit* unit, std::string* error);
// Reads the object file, then as above.
bool UnitFromObjectFile(const std::string& path, SGpsimUnit* unit, std::string* error);

}  // namespace halcyra
}  // namespace tarvix
