// The expansion of an inline function's translated body in place of a call:
// fresh labels, scopes and locals per expansion, parameters bound to fresh
// variables or, for reference parameters, to the caller's variables.
#pragma once

#include <cstdint>
#include <vector>

#include "semantics/translation_context.h"

namespace tarvix {
namespace ardix {

class CDataType;
class CFunction;
class COperand;
class CVar;
class CVarContainer;

struct CVarBinding {
  CVar* var;
  CDataType* type;
  uint16_t offset;
};

// Appends the body to `code` (made when null); *return_var names the
// variable standing for the body's "$ret", added to `container`. Null, with
// `code` deleted, when the expansion fails.
COperand* ResolveInlineCodeRefs(const ParseNode& where, COperand* code, CFunction* function,
                                CDataType* prototype, uint16_t return_pointer_level,
                                const std::vector<CVarBinding>& parameters,
                                std::vector<CVarBinding>* slots,
                                const std::vector<CVarBinding>& actuals, CVar** return_var,
                                CVarContainer* container);

}  // namespace ardix
}  // namespace tarvix
