// The copy of an inline function's generated body into the code of the
// operation that uses it: the function's locals, labels and types get
// fresh copies in the caller's scope, and every id of the body is
// translated through the parameter map (parameters to the caller's
// objects, locals to their copies) and shifted by the access offsets.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ir/clone_map.h"
#include "ir/operations/operation.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

// `access` maps a parameter id to the bit offset, within the argument's
// variable, of the part the argument denotes.
void inline_function_body(const std::shared_ptr<CScope>& scope,
                          const std::shared_ptr<CScope>& function, const OperandPtr& result,
                          SCloneMap& parameters, const SCloneMap& access);

// The body's code in code order, its ids translated; the result keeps it.
InstrList gather_inline_code(const std::shared_ptr<CScope>& function, const SCloneMap& parameters,
                             const SCloneMap& access);

class CFunction;

// The lookup's (variable passed, argument index) pairs as the parameter
// map: each parameter of the function stands for the variable passed.
void bind_parameters(const CFunction& function,
                     const std::vector<std::pair<uint32_t, int32_t>>& pairs,
                     SCloneMap* parameters);
// True when the code holds a machine instruction, not only pseudo records.
bool has_real_code(const InstrList& code);

}  // namespace halcyra
}  // namespace tarvix
