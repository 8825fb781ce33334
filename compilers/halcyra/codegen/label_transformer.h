// Turns the pseudo-jumps of break, continue and a condition's two ways out
// into gotos to the labels of the statement that encloses them.
#pragma once

#include <cstdint>
#include <memory>

#include "ir/label.h"
#include "ir/operations/operation.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

// Error codes left for the caller.
constexpr int kNoJumpError = 0;
constexpr int kMissingContinue = 3;
constexpr int kMissingBreak = 4;

struct SLabelTransformer {
  // With an error code, the last unresolved break or continue leaves its
  // code and position there.
  SLabelTransformer(std::shared_ptr<CLabelGroup> group, int* error, uint32_t* file,
                    uint16_t* line);
  std::shared_ptr<CLabelGroup> group;
  int* error;
  uint32_t* file;
  uint16_t* line;
};

namespace label_transformer {
void apply(const SLabelTransformer& state, const SUnit& unit);
void transform_scope(const SLabelTransformer& state, const std::shared_ptr<CScope>& scope);
void transform_operation(const SLabelTransformer& state, const OperationPtr& operation);
void transform_operand(const SLabelTransformer& state, const OperandPtr& operand);
}  // namespace label_transformer

// True when the list held a pseudo-jump, rewritten or not.
bool rewrite_jump_pseudo_ops(const SLabelTransformer& state, InstrList& code);

}  // namespace halcyra
}  // namespace tarvix
