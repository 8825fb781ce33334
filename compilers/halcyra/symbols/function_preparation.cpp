// Making a function ready to be called or instantiated, once.
#include <chrono>
#include <mutex>

#include "driver/print_manager.h"
#include "symbols/function.h"
#include "symbols/template_context.h"

namespace tarvix {
namespace halcyra {
namespace {

// Long enough for any preparation that makes progress; a wait beyond it
// means two preparations wait on each other.
constexpr std::chrono::seconds kPreparationWait(120);

std::mutex pass_lock;
SPreparationPasses& registered_passes() {
  static SPreparationPasses passes;
  return passes;
}

// Inside an instantiation the function's operands may still carry the
// template's placeholder types; the global scope keeps what the pass maps.
void run_type_substitution(const SPreparationPasses& passes, const FunctionPtr& function,
                           const ContextPtr& context) {
  if (!passes.substitute_types || !context || context->is_empty()) return;
  std::shared_ptr<CScope> global = function->get_global_scope();
  if (!global) return;
  CScope::TypeMap map = global->get_type_map();
  passes.substitute_types(function, context, &map);
  global->set_type_map(map);
}

void resolve_fixed_address(const FunctionPtr& function, const ContextPtr& context) {
  const AddressValue address = function->get_fixed_address();
  const std::string* name = boost::get<std::string>(&address);
  if (!name) return;
  auto owner = function->get_parent();
  const_value value;
  ConstantPtr constant = owner ? owner->find_constant(context, *name, &value, true) : nullptr;
  if (!constant) return;  // the object writer reports a name left over
  int64_t number = 0;
  if (const_value_as_integer(&value, number)) {
    function->set_fixed_address(static_cast<uint32_t>(number));
    return;
  }
  const std::string text = "failed to evaluate function fixed address '" + *name + "'";
  report_error_at(function->get_source_range().begin, text.c_str());
}

}  // namespace

void register_preparation_pass(SPreparationPasses passes) {
  std::lock_guard<std::mutex> hold(pass_lock);
  registered_passes() = std::move(passes);
}

bool prepare_function(const FunctionPtr& function, const my_position_iterator& position,
                      const ContextPtr& context, const ScopePtr& template_scope,
                      const TemplateArgs& arguments) {
  if (!function) return false;
  if (!function->is_defined()) {
    report_error_at(position, "function '", function->get_name().c_str(),
                    "' is not resolved yet");
    return false;
  }
  SPreparationPasses passes;
  {
    std::lock_guard<std::mutex> hold(pass_lock);
    passes = registered_passes();
  }
  const bool done = function->prepare_once(
      [&] {
        run_type_substitution(passes, function, context);
        if (template_scope) function->mangle(*template_scope, arguments);
        if (passes.stat_visitor)
          for (const SUnit& unit : function->get_units())
            passes.stat_visitor(function, context, unit);
        resolve_fixed_address(function, context);
      },
      std::chrono::duration_cast<std::chrono::milliseconds>(kPreparationWait));
  if (!done) {
    report_internal_error_at(position, "preparation of function '", function->get_name().c_str(),
                             "' did not finish");
    return false;
  }
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
