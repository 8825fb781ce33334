#include "driver/scope_dump.h"

#include <ostream>

namespace tarvix {
namespace ardix {

void DumpScope(std::ostream& out, const DumpedScope& scope) {
  if (!scope.types.empty()) {
    out << "types:\n";
    for (const DumpedType& type : scope.types) {
      out << type.text << "(0x" << std::hex << type.id << ", sc: 0x" << type.scope_id << std::dec
          << ")\n";
      if (type.kind == 2 || type.kind == 3 || type.kind == 5) {
        for (const DumpedMember& member : type.members)
          out << "    (" << member.original_name << ") " << member.type_text << "(0x" << std::hex
              << member.type_id << std::dec << ")\n";
      }
    }
  }
  if (!scope.variables.empty()) {
    out << "vars:\n";
    for (const DumpedVariable& var : scope.variables) {
      out << var.name << "(0x" << std::hex << var.id << ", sc: 0x" << var.scope_id
          << ", type: 0x" << var.type_id;
      if (var.alias_target_id != kNoId) out << ", parent: 0x" << var.alias_target_id;
      if (var.function_id != kNoId)
        out << ", func: 0x" << var.function_id << ", param: 0x" << var.parameter_number;
      out << std::dec << ")\n";
    }
  }
  if (!scope.code.empty()) {
    out << "code:\n";
    for (const std::string& line : scope.code) out << line;
  }
}

void DumpFunction(std::ostream& out, const DumpedFunction& function) {
  out << function.name << ": -----\n";
  if (!function.parameters.empty()) {
    out << "par:\n";
    for (const DumpedVariable& par : function.parameters)
      out << par.name << "(0x" << std::hex << par.id << ", sc: 0x" << par.scope_id << std::dec
          << ")\n";
  }
  DumpScope(out, function.scope);
}

void DumpGlobalScope(std::ostream& out, const DumpedScope& global,
                     const std::vector<DumpedFunction>& functions) {
  DumpScope(out, global);
  for (const DumpedFunction& function : functions)
    if (!function.is_inline && !function.is_pure_virtual) DumpFunction(out, function);
}

}  // namespace ardix
}  // namespace tarvix
