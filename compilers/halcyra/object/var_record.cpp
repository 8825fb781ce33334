// The record of one variable in a variable section.
#include <boost/variant/get.hpp>

#include "driver/print_manager.h"
#include "ir/operand_checks.h"
#include "symbols/function.h"
#include "object/object_writer.h"
#include "symbols/expansion_locals.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

uint32_t object_file_id(const std::shared_ptr<CScope>& scope, const my_position_iterator& at,
                        uint16_t* line) {
  std::string file;
  iterator_position_text(at, &file, line);
  uint32_t number = scope && !file.empty() ? scope->find_file_id(file.c_str()) : 0;
  return number != 0 ? number : container::kNoneId;
}

DatatypePtr record_base_type(DatatypePtr type) {
  // Bounded: a malformed alias cycle must not hang the writer.
  for (int step = 0; type && step < 256; ++step) {
    if (type->is_pointer() || type->is_reference()) {
      if (DatatypePtr pointee = type->get_pointee_type()) {
        type = pointee;
        continue;
      }
    }
    if (auto as_enum = type->as_enum()) {
      if (as_enum->get_base_type()) {
        type = as_enum->get_base_type();
        continue;
      }
    }
    auto alias = std::dynamic_pointer_cast<CAliasType>(type);
    if (alias && alias->get_target()) {
      type = alias->get_target();
      continue;
    }
    break;
  }
  return type;
}

uint32_t base_type_id(DatatypePtr type) {
  type = record_base_type(type);
  return type ? type->get_id() : 0;
}

namespace {

// A fixed address that names no constant (`char x @ y;`) is the user's
// fault, reported as the declaration's other bad addresses are.
bool UnresolvedAddress(const CVar& variable) {
  report_error_at(variable.get_pos().begin, "invalid fixed address for '", variable.get_name().c_str());
  return false;
}

}  // namespace

bool serialize_var(const CVar& variable, const std::shared_ptr<CScope>& scope,
                   container::ImageWriter& out, const DatatypePtr& type) {
  DatatypePtr storage = type ? type : variable.get_storage_type();
  std::string name = variable.get_name();
  if (!storage) {
    std::string text = "NULL type of variable '" + name + "'";
    report_internal_error_at(variable.get_pos().begin, text.c_str());
    return false;
  }
  container::VarRecord record;
  record.id = variable.get_id();
  record.name = name;
  // A local that an operator's or an inline function's body brings into the
  // file's own code (a global's initialiser, a static's run-once guard) is
  // that expansion's alone, as a temporary is: named, it would be a global
  // of the file, and two expansions would be two globals of one name.
  if (scope && scope->get_global_scope() == scope && is_expansion_local(record.id))
    record.name.clear();
  record.type_id = base_type_id(storage);
  if (variable.is_extern()) record.flags |= container::kVarExtern;
  if (variable.is_static()) record.flags |= container::kVarStatic;
  if (storage->get_reference(false)) record.flags |= container::kVarReference;
  // Every level once: an alias reports its target's levels with its own.
  record.pointer_level = static_cast<uint8_t>(storage->get_pointer_levels(false).size());
  record.dimensions = variable.GetDimensions();
  if (record.dimensions.size() > 255) record.dimensions.resize(255);

  uint32_t place = container::kNoneId;
  AddressValue first = variable.get_first_address();
  if (const uint32_t* number = boost::get<uint32_t>(&first)) {
    place = *number;
  } else {
    return UnresolvedAddress(variable);
  }
  AddressValue second = variable.get_second_address();
  if (const uint32_t* bit = boost::get<uint32_t>(&second)) {
    if (place != kNoAddress && *bit != kNoAddress) place = place * 8 + *bit;
  } else {
    return UnresolvedAddress(variable);
  }
  record.place = place;
  int32_t function = variable.get_param_func();
  record.function_id = function < 0 ? container::kNoneId : static_cast<uint32_t>(function);
  record.parameter_number = variable.get_param_index();
  record.file_id = object_file_id(scope, variable.get_pos().begin, &record.line);
  container::WriteVar(out, record);
  return true;
}

bool serialize_param(const CVar& variable, const std::shared_ptr<CScope>& scope,
                     container::ImageWriter& out, bool receives) {
  DatatypePtr type = variable.get_type();
  DatatypePtr held;
  if (receives && PassesAddress(&variable) && scope)
    held = scope->create_pointer_type(type->get_pointee_type(), false, false);
  return serialize_var(variable, scope, out, held);
}

}  // namespace halcyra
}  // namespace tarvix
