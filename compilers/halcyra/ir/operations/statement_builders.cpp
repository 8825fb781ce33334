/*
 * Lowers && and || to labels and jumps, turns message arguments into text, and walks units. Both
 * append functions share one routine and differ only in the decided value; it adds five units to
 * the caller's scope and returns that scope, so that the caller can append the right operand's
 * code next. The end label is only jumped to here, not placed. Message names are looked up when
 * the text is rendered, so the result depends on what the scope holds by then.
 */
#include "ir/operations/statement_builders.h"

#include <sstream>

#include "driver/print_manager.h"
#include "ir/label.h"
#include "ir/operands/operand_factory.h"
#include "ir/operations/operation_family.h"
#include "ir/operands/operand_kinds.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

// The operand is the condition itself, tested as if and while test theirs
// (no comparison with zero into a temporary): it decides the value when it
// is false for && (decided 0) and true for || (decided 1).
std::shared_ptr<CScope> AppendStep(const std::shared_ptr<CScope>& scope, const OperandPtr& left,
                                   const std::shared_ptr<CLabel>& end_label,
                                   const std::shared_ptr<CVar>& result, int64_t decided,
                                   uint32_t file, uint16_t line) {
  auto group = std::make_shared<CLabelGroup>();
  // No branch scope: the test jumps to labels of this scope, and naming the
  // scope as its branch would make the scope own itself through its unit
  // (never freed).
  auto condition = std::make_shared<CConditionalOperation>(left, nullptr, nullptr, group, false);
  // The test goes in as an operand unit, so stat_visitor passes it to the operand callback, while
  // the labels, the store and the jump go to the operation callback.
  scope->add_unit(SUnit{kOperandUnit, MakeCodeOperand(condition, file, line), nullptr, nullptr,
                        nullptr});

  auto decided_label = scope->add_label(std::make_shared<CLabel>());
  scope->add_unit(SUnit{kOperationUnit, nullptr,
                        std::make_shared<CLabelOperation>(decided_label, file, line), nullptr,
                        nullptr});
  auto store = std::make_shared<CAssignOperation>(MakeVarOperand(result, true, file, line),
                                                  MakeIntOperand(decided, scope, file, line));
  scope->add_unit(SUnit{kOperationUnit, nullptr, store, nullptr, nullptr});
  // Without this jump the decided path would run on into the next label and evaluate the right
  // operand, overwriting the short circuit.
  scope->add_unit(SUnit{kOperationUnit, nullptr,
                        std::make_shared<CJumpOperation>(end_label, file, line), nullptr,
                        nullptr});

  auto next_label = scope->add_label(std::make_shared<CLabel>());
  scope->add_unit(SUnit{kOperationUnit, nullptr,
                        std::make_shared<CLabelOperation>(next_label, file, line), nullptr,
                        nullptr});
  // The conditional already holds this group by shared pointer, so labels set now still reach it.
  // For && (decided 0) true goes to next_label and false to decided_label; for || (decided 1) the
  // two are swapped.
  group->SetTrue(decided != 0 ? decided_label : next_label);
  group->SetFalse(decided != 0 ? next_label : decided_label);
  return scope;
}

// Expects an integer or a double; boost::get throws bad_get for anything else. Doubles use the
// stream's default six significant digits, so 1.5 gives "1.5", 3.0 gives "3" and 1234567.0 gives
// "1.23457e+06".
std::string ValueText(const const_value& value) {
  if (const int64_t* integer = boost::get<int64_t>(&value)) return std::to_string(*integer);
  std::ostringstream text;
  text << boost::get<double>(value);
  return text.str();
}

class ArgumentText : public boost::static_visitor<std::string> {
 public:
  ArgumentText(const std::shared_ptr<CScope>& scope, const std::shared_ptr<IContext>& context)
      : scope_(scope), context_(context) {}
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(const const_value& value) const { return ValueText(value); }
  // A name that is no constant in this scope or context is printed as written, so an unknown M
  // gives "M" rather than an error. The lookup also yields a type, which the text doesn't need.
  std::string operator()(const SConstantName& constant) const {
    const_value value;
    DatatypePtr type;
    if (scope_ && find_constant_from(context_, scope_, constant.name, &value, &type))
      return ValueText(value);
    return constant.name;
  }
  // Functions are tried before types, so a function hides a type of the same name. Of several
  // functions found, the first supplies the text; a name that is neither stays as written.
  std::string operator()(const STypeOrFunctionName& name) const {
    if (!scope_) return name.name;
    auto functions = scope_->find_functions(name.name, true);
    if (!functions.empty()) return functions.front()->get_type_name();
    if (DatatypePtr type = scope_->find_type(name.name.c_str(), true))
      return type->get_type_name();
    return name.name;
  }

 private:
  std::shared_ptr<CScope> scope_;
  std::shared_ptr<IContext> context_;
};

}  // namespace

std::shared_ptr<CScope> append_and_step(const std::shared_ptr<CScope>& scope,
                                        const OperandPtr& left,
                                        const std::shared_ptr<CLabel>& end_label,
                                        const std::shared_ptr<CVar>& result, uint32_t file,
                                        uint16_t line) {
  return AppendStep(scope, left, end_label, result, 0, file, line);
}

std::shared_ptr<CScope> append_or_step(const std::shared_ptr<CScope>& scope,
                                       const OperandPtr& left,
                                       const std::shared_ptr<CLabel>& end_label,
                                       const std::shared_ptr<CVar>& result, uint32_t file,
                                       uint16_t line) {
  return AppendStep(scope, left, end_label, result, 1, file, line);
}

std::string render_msg_arguments(const std::vector<msg_argument>& arguments,
                                 const std::shared_ptr<CScope>& scope,
                                 const std::shared_ptr<IContext>& context) {
  std::string text;
  // Texts are joined without a separator, so spaces must come from the string arguments
  // themselves.
  for (const msg_argument& argument : arguments)
    text += boost::apply_visitor(ArgumentText(scope, context), argument);
  return text;
}

void stat_visitor(const SUnit& unit, const SStatVisitor& visitor) {
  switch (unit.kind) {
    case kOperandUnit:
      // Either callback may be left empty; units of that kind are then skipped.
      if (visitor.operand) visitor.operand(unit.operand);
      return;
    case kOperationUnit:
      if (visitor.operation) visitor.operation(unit.operation);
      return;
    case kScopeUnit:
      // A scope unit without a scope is passed over silently and is no internal error.
      if (unit.scope)
        for (const SUnit& inner : unit.scope->get_units()) stat_visitor(inner, visitor);
      return;
    default:
      report_internal_error("", "executed unexpected code in stat_visitor");
      return;
  }
}

}  // namespace halcyra
}  // namespace tarvix
