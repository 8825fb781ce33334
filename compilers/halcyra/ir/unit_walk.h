// The walk over a parsed unit that hands every unit of the global scope to
// the code generation, and the filter that then drops the placements of
// compiler-made labels nothing jumps to, so that the object writer and the
// listings see only the code that matters.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "ir/instr_list.h"
#include "ir/operations/operation.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

// The code generation's entry for one unit of the global scope.
using UnitGenerator = std::function<void(const SUnit&)>;

// Hands the global scope's units in order to the generator, stopping before
// the next unit once the abort flag is set, then filters the labels of the
// whole scope tree (also after an abort).
void generate_units(const std::shared_ptr<CGlobal_Scope>& global, const UnitGenerator& generate,
                    const std::atomic<bool>& abort_flag);

// Placements of unnamed labels with use count 0, found from the label scope
// outwards, and records of code 0 are removed; the order of the rest stays.
void drop_unused_labels(InstrList& code, const std::shared_ptr<CScope>& label_scope);

namespace label_filter {
// An inactive scope keeps its code, the functions inside it included.
void filter_scope(const std::shared_ptr<CScope>& scope);
void filter_operand(const std::shared_ptr<CScope>& label_scope, const OperandPtr& operand);
void filter_operation(const std::shared_ptr<CScope>& label_scope, const OperationPtr& operation);
void filter_function(const std::shared_ptr<CScope>& function);
}  // namespace label_filter

}  // namespace halcyra
}  // namespace tarvix
