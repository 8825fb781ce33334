// The choice of the function a call or an operator means, made by the
// symbols: overload resolution over the visible functions, and an instance
// of a function template (re-parsed from its text) when only a template or
// one of its specialisations fits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ir/call_resolution.h"

namespace tarvix {
namespace halcyra {

std::shared_ptr<CFunction> resolve_through_symbols(
    const std::shared_ptr<CScope>& scope, const std::string& name,
    const std::vector<std::shared_ptr<IParam>>& arguments,
    const boost::optional<std::vector<TemplateArgumentValue>>& template_arguments, int mode);

// Makes the symbols' resolution the one every call and operator uses.
void install_symbol_resolver();

}  // namespace halcyra
}  // namespace tarvix
