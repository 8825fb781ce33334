#include "ir/operands/operand_types.h"

#include <algorithm>
#include <typeinfo>

#include "ir/object_id.h"

#include "symbols/datatype.h"
#include "symbols/scope.h"
#include "symbols/type_text.h"

namespace tarvix {
namespace halcyra {
namespace {

// A const level on the first side only may not meet a plain one. Under a
// pointer or reference the const of "const u8" is its target's.
bool ConstRefused(const DatatypePtr& first, const DatatypePtr& second, bool const_flag) {
  if (const_flag) return false;
  if (!first->is_pointer() && !first->is_reference() && !second->is_reference())
    return first->is_const() && !second->is_const();
  return carries_const(*first) && !carries_const(*second);
}

// The stripped types are only read here.
bool DropReference(DatatypePtr& type) { return strip_ref_to_read(type) && type; }
bool DropPointer(DatatypePtr& type) { return strip_ptr_to_read(type) && type; }

}  // namespace

DatatypePtr enum_as_integer(DatatypePtr type) {
  // A pointer to an enum answers as the enum: the integer is taken under
  // its levels, which stay.
  if (type && type->is_pointer() && !type->is_reference() && !type->is_fptr() &&
      type->as_enum()) {
    DatatypePtr target = type->get_pointee_type();
    DatatypePtr integer = target ? enum_as_integer(target) : nullptr;
    auto owner = integer ? integer->get_parent() : nullptr;
    if (!owner || integer == target) return type;
    DatatypePtr pointer = owner->create_pointer_type(integer, type->is_const_pointer(), true);
    return pointer ? pointer : type;
  }
  for (int step = 0; type && step < 64; ++step) {
    auto enumeration = type->as_enum();
    if (!enumeration || !enumeration->get_base_type()) break;
    type = enumeration->get_base_type();
  }
  return type;
}

DatatypePtr get_value_type(const COperand& operand) {
  DatatypePtr type = operand.get_type();
  if (type && type->is_reference()) type = type->get_pointee_type();
  return enum_as_integer(type);
}

int match_operand_types(const COperand& first, const COperand& second, int mode,
                        bool const_flag) {
  if (mode == 2) return 2;
  DatatypePtr a = first.get_type();
  DatatypePtr b = second.get_type();
  if (!a || !b) return 2;
  if (a->is_rom() != b->is_rom()) return 2;
  if (a->is_equal(*b, const_flag)) return mode == 0 ? 0 : 1;
  // A value parameter gets a copy: the const of the argument, or of the
  // object its reference names, stays with the argument.
  if (!b->is_reference() && !b->is_pointer()) const_flag = true;
  while (a->is_reference() && b->is_reference()) {
    if (ConstRefused(a, b, const_flag)) return 2;
    if (!DropReference(a) || !DropReference(b)) return 2;
  }
  if (ConstRefused(a, b, const_flag)) return 2;
  if (a->is_reference() && !DropReference(a)) return 2;
  if (b->is_reference() && !DropReference(b)) return 2;
  if (!CopyingObjectIds() && typeid(*a) == typeid(CPlainType) && typeid(*b) == typeid(CPlainType) &&
      a->is_pointer() && b->is_pointer()) {
    // Plain types keep their const through every strip: the first test
    // stands for all, and one clone of each side for the level-by-level
    // ones, whose ids are taken as they would have been.
    if (ConstRefused(a, b, const_flag)) return 2;
    size_t levels = std::min(a->get_pointer_levels(false).size(), b->get_pointer_levels(false).size());
    SkipObjectIds(static_cast<uint32_t>(2 * (levels - 1)));
    a = a->clone(a->get_parent());
    b = b->clone(b->get_parent());
    for (size_t level = 0; level < levels; ++level) {
      a->pop_pointer_level();
      b->pop_pointer_level();
    }
  }
  while (a->is_pointer() && b->is_pointer()) {
    if (ConstRefused(a, b, const_flag)) return 2;
    if (!DropPointer(a) || !DropPointer(b)) return 2;
  }
  if (a->is_reference() || b->is_reference() || a->is_pointer() || b->is_pointer()) return 2;
  // A struct passes as its own type only, whatever reference or pointer
  // levels led to it.
  if (a->is_container() || b->is_container())
    return a->is_container() && b->is_container() && a->is_equal(*b, true) ? 1 : 2;
  return 1;
}

}  // namespace halcyra
}  // namespace tarvix
