#include "codegen/operations/switch_lowering.h"

#include <map>
#include <mutex>
#include <string>

#include "ir/operand_checks.h"
#include "driver/print_manager.h"
#include "ir/label.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/resolved_operand.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/operation_generators.h"
#include "ir/operations/result_types.h"
#include "ir/operations/statement_operations.h"
#include "symbols/datatype.h"

namespace tarvix {
namespace halcyra {

namespace {

void AddOperation(const std::shared_ptr<CScope>& scope, const OperationPtr& operation) {
  scope->add_unit(SUnit{kOperationUnit, nullptr, operation, nullptr, nullptr});
}

// The distinct case values of one switch as the source wrote them. Two of
// them may become one value in the selector's type (0x8000 and -32768 with
// an int selector); that is known only once the selector has its type.
struct SCaseValues {
  std::vector<int64_t> values;
  std::once_flag checked;
};

// selector == case value, the value converted to the selector's promoted
// type as C converts a case label: 0x8000 is -32768 for an int selector,
// 0xFFFF is -1, while 0x1FF stays 511 for an unsigned char (promoted to
// int) and never matches.
class CCaseTestOperation final : public CBinaryOperation {
 public:
  CCaseTestOperation(OperandPtr selector, OperandPtr value, std::shared_ptr<SCaseValues> values)
      : CBinaryOperation("operator==", std::move(selector), std::move(value)),
        values_(std::move(values)) {}
  CCaseTestOperation(const CCaseTestOperation& source, SCloneMap& clones, const ScopePtr& scope)
      : CBinaryOperation(source, clones, scope), values_(source.values_) {}
  std::shared_ptr<IOperation> clone(SCloneMap& clones, const ScopePtr& scope) override {
    return std::make_shared<CCaseTestOperation>(*this, clones, scope);
  }
  std::string dump(uint16_t indent) const override {
    return FamilyDump(*this, traits::Equ::kTraits, indent);
  }
  DatatypePtr get_result_type(const ScopePtr& scope) const override {
    return binary_result_type(*this, EResultRule::kBool, scope);
  }
  const std::shared_ptr<SCaseValues>& values() const { return values_; }

 private:
  const std::shared_ptr<SCaseValues> values_;
};

// Values that the conversion to `type` makes equal are the duplicates C
// refuses, reported once per switch.
void CheckConvertedValues(SCaseValues& cases, SIntegerType type, const COperand& selector,
                          const IOperation::ScopePtr& scope) {
  std::call_once(cases.checked, [&] {
    std::map<int64_t, int64_t> seen;
    for (int64_t value : cases.values) {
      const int64_t converted = c_value_of(value, type);
      if (!seen.emplace(converted, value).second) {
        const std::string text = "duplicate case value '" + std::to_string(converted) + "'";
        report_error_at(MakeDeclRecordAt(scope, selector), text.c_str());
      }
    }
  });
}

// C's promoted type of the selector; a 24-bit integer is promoted to
// itself, between int and long.
bool SelectorType(const OperandPtr& selector, const IOperation::ScopePtr& scope,
                  SIntegerType* type) {
  if (c_promoted_type(selector, scope, type)) return true;
  const DatatypePtr own = Resolved(selector)->get_type();
  if (!own || own->is_pointer() || own->get_kind() != kPlainKind || own->get_size() != 24)
    return false;
  *type = SIntegerType{24, own->is_signed()};
  return true;
}

OperandPtr GenerateCaseTest(IOperation& operation, const IOperation::ContextPtr& context,
                            const IOperation::ScopePtr& scope, bool written,
                            const OperandPtr& expected) {
  auto& test = dynamic_cast<CCaseTestOperation&>(operation);
  OperandPtr selector = test.GetLeft(), value = test.GetRight();
  if (!selector || !value) return nullptr;
  // The selector's type is known once it is generated: a temporary takes
  // the type of the copy made before the tests.
  if (!selector->generate(context, scope, false, nullptr)) return nullptr;
  SIntegerType promoted{};
  bool is_constant = false;
  const const_value number = value->get_const_value(&is_constant);
  const int64_t* raw = boost::get<int64_t>(&number);
  if (raw && SelectorType(selector, scope, &promoted)) {
    CheckConvertedValues(*test.values(), promoted, *selector, scope);
    value = make_c_constant(*raw, promoted, scope, value->get_source_file(),
                            value->get_source_line());
  }
  auto equal = std::make_shared<CEquOperation>(selector, value);
  OperandPtr result = equal->generate(context, scope, written, expected);
  if (!result) return nullptr;
  operation.AddOperand(MakeCodeOperandTyped(equal, result->get_type(), operation.get_source_file(),
                                            operation.get_source_line()));
  return result;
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
  static std::once_flag installed;
  std::call_once(installed, [] { SetOperationGenerator<CCaseTestOperation>(&GenerateCaseTest); });
  const uint32_t file = selector->get_source_file();
  const uint16_t line = selector->get_source_line();

  const int kind = selector->get_kind();
  // A name declared with a refused type (reported) stays as it is, so that
  // each test fails quietly on it.
  if (kind != kNumOperand && kind != kVarOperand && !RefusedQuietly(scope, selector)) {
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
  auto values = std::make_shared<SCaseValues>();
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
    values->values.push_back(entry.value);
    auto group = std::make_shared<CLabelGroup>();
    auto test = std::make_shared<CCaseTestOperation>(
        selector, MakeIntOperand(entry.value, scope, file, line), values);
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
