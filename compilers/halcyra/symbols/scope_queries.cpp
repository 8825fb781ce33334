// Small makers of the scope model: function-pointer types and variables
// the grammars ask for.
#include "symbols/function.h"
#include "symbols/scope.h"
#include "symbols/type_text.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

std::shared_ptr<CFPtrType> create_fptr_type(const SourceRange& position, const ScopePtr& scope,
                                            const DatatypePtr& return_type,
                                            const std::vector<DatatypePtr>& param_types,
                                            const char* name) {
  std::vector<VarPtr> params;
  // A single parameter type of size 0, as in "(void)", means no parameters. A null type does not
  // count as one: it still becomes a parameter.
  const bool only_void = param_types.size() == 1 && param_types.front() &&
                         param_types.front()->get_size() == 0;
  if (!only_void)
    for (const DatatypePtr& type : param_types)
      params.push_back(std::make_shared<CVar>(position, nullptr, type));
  if (return_type && return_type->get_size() != 0) {
    auto global = scope ? scope->get_global_scope() : nullptr;
    if (global) {
      // There is one "$ret" variable per global scope, made on first need and then given the type
      // of the latest call. After a pointer type returning int and one returning char, it is a
      // char, also for whoever got hold of it earlier. Return types of size 0 and calls with no
      // scope leave it alone.
      VarPtr result = global->find_var("$ret", true);
      if (!result) {
        result = global->add_var(std::make_shared<CRetVar>(position, return_type));
        result->set_initialised(true);
      }
      result->set_type(return_type);
    }
  }
  // The made-up name is built from param_types as given, so a lone void still reaches it although
  // params is empty. Without a name or a return type the text is empty.
  const std::string text =
      name ? std::string(name)
           : (return_type ? make_fptr_type_name(*return_type, param_types) : std::string());
  return make_type<CFPtrType>(position, scope, text.c_str(), return_type, params);
}

VarPtr create_sized_var(const SourceRange& position, const char* name, const DatatypePtr& type,
                        uint16_t explicit_size) {
  return std::make_shared<CVar>(position, name, type, explicit_size);
}

VarPtr make_var(const SourceRange& position, const char* name, const DatatypePtr& type,
                const AddressValue& first, const AddressValue& second) {
  return std::make_shared<CVar>(position, name, type, first, second);
}

}  // namespace halcyra
}  // namespace tarvix
