/*
 * Writes a scope tree as text, one callback call per line. dump_scope_contents emits types and
 * variables first, then a global scope's functions and global units, and last the scope's own
 * units. Functions pass themselves back to it as scopes, while dump_unit and dump_nested_scope
 * call each other for blocks inside blocks. The indent travels down as an argument, so the dump
 * functions share no state.
 */
#include "symbols/symbol_dump.h"

#include <cstdio>

#include "driver/print_manager.h"
#include "ir/operands/operand.h"
#include "ir/operations/operation.h"
#include "symbols/function.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

std::string Hex(uint32_t value) {
  // The longest result is "0x" with eight digits and the terminator, 11 bytes.
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", value);
  return text;
}

}  // namespace

std::string indent_text(uint16_t count) { return std::string(count, ' '); }

std::string dump_type_line(const DatatypePtr& type, uint16_t indent) {
  DatatypePtr stripped = type;
  unsigned levels = 0;
  // Peels one pointer per turn: for a double pointer to unsigned char the text is "unsigned char"
  // and the level 2.
  while (stripped && stripped->is_pointer()) {
    DatatypePtr lower = stripped->get_pointee_type();
    if (!lower) break;  // a pointer type whose owner is gone: show it as it is
    stripped = lower;
    ++levels;
  }
  // The id is that of the full type, not of the stripped one, so pointer types to the same base
  // stay distinguishable.
  return indent_text(indent) + "type: " + stripped->get_text(0) +
         " ptr level: " + std::to_string(levels) + " " + Hex(type->get_id());
}

std::string dump_var_line(const CVar& variable, uint16_t indent) {
  std::string line = indent_text(indent) + "var: " + variable.get_name() + " " +
                     Hex(variable.get_id()) + " (type: ";
  DatatypePtr type = variable.get_type();
  if (type) {
    // The levels the declared type reports already hold those of the
    // aliases it goes through; they are counted once.
    const unsigned levels = static_cast<uint8_t>(type->get_pointer_levels(false).size());
    // Order matters: aliases first, then one reference, then the pointers beneath. Each step keeps
    // the last type reached when the next is missing, so type never becomes null here.
    while (type->is_alias()) {
      auto* alias = dynamic_cast<CAliasType*>(type.get());
      DatatypePtr target = alias ? alias->get_target() : nullptr;
      if (!target) break;
      type = target;
    }
    if (type->is_reference()) {
      if (DatatypePtr lower = type->get_pointee_type()) type = lower;
    }
    while (type->is_pointer()) {
      DatatypePtr lower = type->get_pointee_type();
      if (!lower) break;
      type = lower;
    }
    // Unlike in dump_type_line, name and id both belong to the innermost type reached; only the
    // level count tells of the declared one.
    line += type->get_text(0) + " " + Hex(type->get_id()) + ", ptr level: " +
            std::to_string(levels);
  } else {
    line += "empty, ptr level: 0";
  }
  line += ", size: " + std::to_string(variable.get_size());
  const int32_t function = variable.get_param_func();
  // With -1 there is no function to name, so the parameter index is left out as well.
  if (function != -1) {
    line += ", func: " + Hex(static_cast<uint32_t>(function)) +
            ", param: " + Hex(variable.get_param_index());
  }
  line += ")";
  if (variable.is_ghost()) line += " ghost";
  return line;
}

std::string dump_param_line(const IParam& param, uint16_t indent) {
  std::string line = indent_text(indent) + "par: ";
  VarPtr variable = param.get_var();
  // A parameter without a variable still gets its line, so the listing shows every parameter.
  if (!variable) return line + "???";
  DatatypePtr type = variable->get_type();
  line += variable->get_name() + " " + Hex(variable->get_id()) + " (type: ";
  line += type ? type->get_text(0) + " " + Hex(type->get_id()) : std::string("???");
  return line + ")";
}

void dump_vars(const std::shared_ptr<CScope>& scope, uint16_t indent, const DumpLine& out) {
  for (const auto& entry : scope->get_vars())
    if (entry.second->is_active()) out(dump_var_line(*entry.second, indent));
}

void dump_function(const std::shared_ptr<CFunction>& function, uint16_t indent,
                   const DumpLine& out) {
  // A system function is skipped whole, with its parameters and body.
  if (!function || function->is_system()) return;
  out(function->get_text(indent) +
      (function->is_inline() ? " (INLINE, won't go into obj file)" : ""));
  for (const ParamPtr& param : function->get_params()) out(dump_param_line(*param, indent + 2));
  // The callee adds two blanks itself, so passing the plain indent lines the body up with the
  // parameters above.
  dump_scope_contents(function, indent, out);
}

void dump_unit(const SUnit& unit, uint16_t indent, const DumpLine& out) {
  switch (unit.kind) {
    case kOperandUnit:
      // A missing operand or operation prints a bare "NULL" at column 0, whatever the indent.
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
  // An inactive scope leaves no trace, not even its braces, and hides what is nested in it.
  if (!scope || !scope->is_active()) return;
  out(indent_text(indent) + "{ " + Hex(scope->get_id()));
  for (const auto& entry : scope->get_types()) out(dump_type_line(entry.second, indent + 2));
  dump_vars(scope, indent + 2, out);
  for (const SUnit& unit : scope->get_units()) dump_unit(unit, indent + 2, out);
  out(indent_text(indent) + "}");
}

void dump_scope_contents(const std::shared_ptr<CScope>& scope, uint16_t indent,
                         const DumpLine& out) {
  if (!scope) return;
  for (const auto& entry : scope->get_types()) out(dump_type_line(entry.second, indent + 2));
  dump_vars(scope, indent + 2, out);
  if (auto global = scope->as_global_scope()) {
    // Functions get the indent unchanged: at global level their headers are passed 0 while types
    // and variables stand at 2.
    for (const auto& entry : global->get_functions()) dump_function(entry.second, indent, out);
    for (const SUnit& unit : global->get_global_units()) dump_unit(unit, indent + 2, out);
  }
  for (const SUnit& unit : scope->get_units()) dump_unit(unit, indent + 2, out);
}

void dump_global_scope(const std::shared_ptr<CGlobal_Scope>& scope, const DumpLine& out) {
  // An empty std::function tests false, which selects the collected printing below.
  if (out) {
    out("--- DUMP START ---");
    dump_scope_contents(scope, 0, out);
    out("--- DUMP END ---");
    return;
  }
  // Files compiled at the same time print their dumps whole, one after the
  // other, never line by line into each other.
  std::string text = "--- DUMP START ---";
  // Each line brings its own leading newline, so the text ends without one.
  dump_scope_contents(scope, 0, [&text](const std::string& line) { text += "\n" + line; });
  text += "\n--- DUMP END ---";
  print_info(text.c_str());
}

}  // namespace halcyra
}  // namespace tarvix
