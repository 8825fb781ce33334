#include "codegen/operations/switch_lowering.h"

#include <map>
#include <string>

#include "driver/print_manager.h"
#include "ir/label.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/statement_operations.h"

namespace tarvix {
namespace halcyra {

namespace {

void AddOperation(const std::shared_ptr<CScope>& scope, const OperationPtr& operation) {
  scope->add_unit(SUnit{kOperationUnit, nullptr, operation, nullptr, nullptr});
}

std::shared_ptr<CLabel> NewLabel(const std::shared_ptr<CScope>& scope) {
  auto label = std::make_shared<CLabel>();
  std::shared_ptr<CLabel> added = scope->add_label(label);
  return added ? added : label;
}

}  // namespace

void lower_switch(const std::shared_ptr<IContext>& /*context*/, const my_position_iterator& at,
                  const std::shared_ptr<CScope>& scope, OperandPtr& selector,
                  const std::vector<SSwitchCase>& cases) {
  if (!scope || !selector) return;
  const uint32_t file = selector->get_source_file();
  const uint16_t line = selector->get_source_line();

  const int kind = selector->get_kind();
  if (kind != kNumOperand && kind != kVarOperand) {
    SourceRange range{at, at};
    auto temporary = scope->add_temp_var(range, std::make_shared<CLazyType>(range, scope));
    // The copy is generated with the units around it: generated while the
    // statement is parsed, it would find the operator functions of the
    // selector's expression not yet usable and its variables not yet set.
    // The temporary's type is the one the copy decides.
    auto copy = std::make_shared<CAssignOperation>(MakeVarOperand(temporary, true, file, line),
                                                   selector);
    scope->add_unit(SUnit{kOperationUnit, nullptr, copy, nullptr, nullptr});
    selector = MakeVarOperand(temporary, false, file, line);
  }

  // Two entries of one value would leave the earlier test jumping to a
  // label nothing places.
  std::map<int64_t, std::shared_ptr<CLabel>> case_labels;
  std::shared_ptr<CLabel> default_label;
  // Each default entry places a label of its own; the last one is jumped to.
  std::vector<std::shared_ptr<CLabel>> default_labels;
  for (const SSwitchCase& entry : cases) {
    if (!entry.is_case) {
      if (default_label) report_error_at(at, "duplicate 'default' label");
      default_label = NewLabel(scope);
      default_labels.push_back(default_label);
      continue;
    }
    if (case_labels.count(entry.value)) {
      std::string text = "duplicate case value '" + std::to_string(entry.value) + "'";
      report_error_at(at, text.c_str());
      continue;
    }
    auto target = NewLabel(scope);
    case_labels[entry.value] = target;
    auto group = std::make_shared<CLabelGroup>();
    auto test = std::make_shared<CEquOperation>(selector, MakeIntOperand(entry.value, scope, file, line));
    auto matched = make_type<CScope>(SourceRange{at, at}, "switch/case", scope, kNoContainer);
    auto conditional = std::make_shared<CConditionalOperation>(MakeCodeOperand(test, file, line),
                                                               matched, nullptr, group, false);
    scope->add_unit(SUnit{kOperandUnit, MakeCodeOperand(conditional, file, line), nullptr,
                          nullptr, nullptr});
    auto on_true = NewLabel(scope);
    group->SetTrue(on_true);
    AddOperation(scope, std::make_shared<CLabelOperation>(on_true, file, line));
    AddOperation(matched, std::make_shared<CJumpOperation>(target, file, line));
    scope->add_unit(SUnit{kScopeUnit, nullptr, nullptr, matched, nullptr});
    auto on_false = NewLabel(scope);
    group->SetFalse(on_false);
    AddOperation(scope, std::make_shared<CLabelOperation>(on_false, file, line));
  }

  std::shared_ptr<CLabel> end;
  if (default_label) {
    AddOperation(scope, std::make_shared<CJumpOperation>(default_label, file, line));
  } else {
    end = NewLabel(scope);
    AddOperation(scope, std::make_shared<CJumpOperation>(end, file, line));
  }

  std::map<int64_t, bool> placed;
  size_t next_default = 0;
  for (const SSwitchCase& entry : cases) {
    std::shared_ptr<CLabel> label;
    if (entry.is_case) {
      if (placed[entry.value]) continue;  // the duplicate reported above
      placed[entry.value] = true;
      label = case_labels[entry.value];
    } else {
      label = default_labels[next_default++];
    }
    AddOperation(scope, std::make_shared<CLabelOperation>(label, file, line));
    if (entry.body) scope->add_unit(SUnit{kScopeUnit, nullptr, nullptr, entry.body, nullptr});
  }
  if (end) AddOperation(scope, std::make_shared<CLabelOperation>(end, file, line));
}

}  // namespace halcyra
}  // namespace tarvix
