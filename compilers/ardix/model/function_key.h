// Matching a function against a mangled name.
#pragma once

#include <string>

#include "model/function.h"

namespace tarvix {
namespace ardix {

// function.GetMangledName() == key, without building the mangled name of a
// function of another name (the mangled name starts with the plain one): a
// look-up over every function of a unit would build one per function for
// each declaration.
inline bool HasMangledName(const CFunction& function, const std::string& key) {
  return key.compare(0, function.name.size(), function.name) == 0 &&
         function.GetMangledName() == key;
}

}  // namespace ardix
}  // namespace tarvix
