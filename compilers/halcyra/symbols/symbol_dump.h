// The -dump listing of a compiled unit: every type with its object id,
// nested levels two blanks further in, printed at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

using DumpLine = std::function<void(const std::string& line)>;

std::string indent_text(uint16_t count);
std::string dump_type_line(const DatatypePtr& type, uint16_t indent);
class CFunction;
class CVar;
class IParam;
std::string dump_var_line(const CVar& variable, uint16_t indent);
std::string dump_param_line(const IParam& param, uint16_t indent);
void dump_function(const std::shared_ptr<CFunction>& function, uint16_t indent,
                   const DumpLine& out);
void dump_unit(const SUnit& unit, uint16_t indent, const DumpLine& out);
void dump_nested_scope(const std::shared_ptr<CScope>& scope, uint16_t indent, const DumpLine& out);
void dump_scope_contents(const std::shared_ptr<CScope>& scope, uint16_t indent,
                         const DumpLine& out);
// Between "--- DUMP START ---" and "--- DUMP END ---"; lines go to print_info
// unless another output is given.
void dump_global_scope(const std::shared_ptr<CGlobal_Scope>& scope, const DumpLine& out = {});

}  // namespace halcyra
}  // namespace tarvix
