#include "symbols/symbol_dump.h"

#include <cstdio>

#include "driver/print_manager.h"
#include "ir/operand.h"
#include "ir/operation.h"

namespace tarvix {
namespace halcyra {
namespace {

std::string Hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", value);
  return text;
}

}  // namespace

std::string indent_text(uint16_t count) { return std::string(count, ' '); }

std::string dump_type_line(const DatatypePtr& type, uint16_t indent) {
  DatatypePtr stripped = type;
  unsigned levels = 0;
  while (stripped && stripped->is_pointer()) {
    DatatypePtr lower = stripped->get_pointee_type();
    if (!lower) break;  // a pointer type whose owner is gone: show it as it is
    stripped = lower;
    ++levels;
  }
  return indent_text(indent) + "type: " + stripped->get_text(0) +
         " ptr level: " + std::to_string(levels) + " " + Hex(type->get_id());
}

void dump_unit(const SUnit& unit, uint16_t indent, const DumpLine& out) {
  switch (unit.kind) {
    case kOperandUnit:
      out(unit.operand ? unit.operand->print(indent) : "NULL");
      break;
    case kOperationUnit:
      out(unit.operation ? unit.operation->dump(indent) : "NULL");
      break;
    case kScopeUnit:
      dump_nested_scope(unit.scope, indent, out);
      break;
    default:  // pragma records and functions (dumped from the function list)
      break;
  }
}

void dump_nested_scope(const std::shared_ptr<CScope>& scope, uint16_t indent,
                       const DumpLine& out) {
  if (!scope || !scope->is_active()) return;
  out(indent_text(indent) + "{ " + Hex(scope->get_id()));
  for (const auto& entry : scope->get_types()) out(dump_type_line(entry.second, indent + 2));
  for (const SUnit& unit : scope->get_units()) dump_unit(unit, indent + 2, out);
  out(indent_text(indent) + "}");
}

void dump_scope_contents(const std::shared_ptr<CScope>& scope, uint16_t indent,
                         const DumpLine& out) {
  if (!scope) return;
  for (const auto& entry : scope->get_types()) out(dump_type_line(entry.second, indent + 2));
  for (const SUnit& unit : scope->get_units()) dump_unit(unit, indent + 2, out);
}

void dump_global_scope(const std::shared_ptr<CGlobal_Scope>& scope, const DumpLine& out) {
  DumpLine print = out ? out : [](const std::string& line) { print_info(line.c_str()); };
  print("--- DUMP START ---");
  dump_scope_contents(scope, 0, print);
  print("--- DUMP END ---");
}

}  // namespace halcyra
}  // namespace tarvix
