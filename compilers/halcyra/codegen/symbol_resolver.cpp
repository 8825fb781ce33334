/*
 * Turns a call's name, arguments and optional template arguments into one lookup in the symbols,
 * converting the template arguments to the form it takes; the resolver is handed over as a
 * callback.
 */
#include "codegen/symbol_resolver.h"

#include "symbols/constant.h"
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/template_instantiation.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

std::shared_ptr<CFunction> resolve_through_symbols(
    const std::shared_ptr<CScope>& scope, const std::string& name,
    const std::vector<std::shared_ptr<IParam>>& arguments,
    const boost::optional<std::vector<TemplateArgumentValue>>& template_arguments, int mode) {
  if (!scope) return nullptr;
  // Messages of the resolution stand at the first argument, where the call
  // sites put the operation's position.
  my_position_iterator position;
  // With no usable first argument, position stays default-constructed.
  if (!arguments.empty() && arguments.front() && arguments.front()->get_var())
    position = arguments.front()->get_var()->get_pos().begin;
  // Stays empty both for no template argument list and for an empty one, so the lookup sees no
  // difference.
  TemplateArgs explicit_args;
  bool has_constant = false;
  if (template_arguments) {
    for (const TemplateArgumentValue& argument : *template_arguments) {
      if (const DatatypePtr* type = boost::get<DatatypePtr>(&argument)) {
        explicit_args.push_back(*type);
        continue;
      }
      // Whatever is not a type must be a constant: this form of boost::get throws otherwise.
      const const_value& value = boost::get<const_value>(argument);
      explicit_args.push_back(std::make_shared<CConstant>(SourceRange{position, position}, value,
                                                          scope->find_value_type(value)));
      // With mode 1, f<char> is looked up strictly but f<char, 4> is not.
      has_constant = true;
    }
  }
  // A constant among the template arguments makes the lookup lenient.
  const bool strict = mode != 0 && !has_constant;
  // A new context each time keeps one lookup's bindings out of the next.
  return find_or_instantiate_function(scope, position, std::make_shared<IContext>(), name,
                                      arguments, explicit_args, strict);
}

void install_symbol_resolver() { SetCallResolver(&resolve_through_symbols); }

}  // namespace halcyra
}  // namespace tarvix
