// The run-time library's heap functions, which manage memory behind the
// compiler's back: some load and store rules must not touch their code.
#pragma once

#include <string>

namespace tarvix {
namespace ardix {

bool IsHeapBuiltinName(const std::string& name);

}  // namespace ardix
}  // namespace tarvix
