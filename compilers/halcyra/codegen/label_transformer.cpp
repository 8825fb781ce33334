#include "codegen/label_transformer.h"

#include "driver/print_manager.h"
#include "driver/settings.h"

namespace tarvix {
namespace halcyra {

SLabelTransformer::SLabelTransformer(std::shared_ptr<CLabelGroup> labels, int* error_code,
                                     uint32_t* file_number, uint16_t* line_number)
    : group(std::move(labels)), error(error_code), file(file_number), line(line_number) {
  if (error) *error = kNoJumpError;
}

namespace label_transformer {

void apply(const SLabelTransformer& state, const SUnit& unit) {
  switch (unit.kind) {
    case kOperandUnit:
      transform_operand(state, unit.operand);
      break;
    case kOperationUnit:
      transform_operation(state, unit.operation);
      break;
    case kScopeUnit:
      if (unit.scope && unit.scope->jumps_resolved()) break;
      transform_scope(state, unit.scope);
      break;
    default:
      report_internal_error("", "executed unexpected code in label_transformer");
  }
}

void transform_scope(const SLabelTransformer& state, const std::shared_ptr<CScope>& scope) {
  if (!scope || !scope->is_active()) return;
  for (const SUnit& unit : scope->get_units()) apply(state, unit);
}

void transform_operation(const SLabelTransformer& state, const OperationPtr& operation) {
  if (!operation) return;
  for (const OperandPtr& operand : operation->get_operands()) transform_operand(state, operand);
}

void transform_operand(const SLabelTransformer& state, const OperandPtr& operand) {
  if (!operand) return;
  InstrList code = operand->get_code();
  if (rewrite_jump_pseudo_ops(state, code)) operand->set_code(std::move(code));
  if (operand->get_kind() == kCodeOperand) transform_operation(state, operand->get_operation());
}

}  // namespace label_transformer

namespace {

constexpr uint32_t kOptimisationMarker = 284;

// A jump of an operator body is the compiler's own flow, not an instruction
// a user wrote: once it names its label, the linker may chain it, drop it
// or shorten it like every jump the compiler makes. The two markers that
// keep the assembly lines of a body out of the linker's optimisation come
// off it; the body's other instructions keep theirs.
void ReleaseJump(InstrList& code, size_t& at) {
  if (settings().optimisation_level == 0) return;
  if (at == 0 || at + 1 >= code.size()) return;
  const SInstr &before = code[at - 1], &after = code[at + 1];
  if (before.code != kOptimisationMarker || before.operand != 0) return;
  if (after.code != kOptimisationMarker || after.operand == 0) return;
  code.erase(code.begin() + static_cast<std::ptrdiff_t>(at) + 1);
  code.erase(code.begin() + static_cast<std::ptrdiff_t>(at) - 1);
  --at;
}

}  // namespace

bool rewrite_jump_pseudo_ops(const SLabelTransformer& state, InstrList& code) {
  bool seen = false;
  for (size_t at = 0; at < code.size(); ++at) {
    SInstr& record = code[at];
    std::shared_ptr<CLabel> target;
    int missing = kNoJumpError;
    switch (record.code) {
      case instr::INSTR_GOTO_FALSE:
        target = state.group ? state.group->GetFalse() : nullptr;
        break;
      case instr::INSTR_GOTO_TRUE:
        target = state.group ? state.group->GetTrue() : nullptr;
        break;
      case instr::INSTR_GOTO_END:
        target = state.group ? state.group->GetEnd() : nullptr;
        missing = kMissingBreak;
        break;
      case instr::INSTR_JUMP_START:
        target = state.group ? state.group->GetStart() : nullptr;
        missing = kMissingContinue;
        break;
      default:
        continue;
    }
    seen = true;
    if (target) {
      record.code = instr::INSTR_GOTO;
      record.operand = target->Reference();
      ReleaseJump(code, at);
    } else if (missing != kNoJumpError && state.error) {
      *state.error = missing;
      if (state.file) *state.file = record.file_id;
      if (state.line) *state.line = uint16_t(record.line);
    }
  }
  return seen;
}

}  // namespace halcyra
}  // namespace tarvix
