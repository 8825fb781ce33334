// Pointer, reference and pointee types: each a clone of its base for the
// base's owner, registered there once per shape.
#include "driver/print_manager.h"
#include "symbols/type_text.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {
namespace {

// The change goes to a clone, so the base keeps its shape for whoever else holds it. A null base
// gives null silently; a base without an owner is reported with the caller's failure text.
DatatypePtr Derive(const DatatypePtr& base, bool register_it, const char* failure,
                   void (IDatatype::*change)(bool), bool is_const) {
  if (!base) return nullptr;
  ScopePtr owner = base->get_parent();
  if (!owner) {
    report_internal_error_at(base->get_source_range().begin, failure);
    return nullptr;
  }
  DatatypePtr copy = base->clone(owner);
  (copy.get()->*change)(is_const);
  // The owner may answer with an equal type it already has, so callers must use the result and not
  // count on getting the new copy.
  return register_it ? owner->add_type(copy) : copy;
}

}  // namespace

DatatypePtr ITypeContainer::create_pointer_type(const DatatypePtr& base, bool is_const,
                                                bool register_it) {
  return Derive(base, register_it,
                "failed to create a pointer because base type doesn't have an owner",
                &IDatatype::push_pointer_level, is_const);
}

DatatypePtr ITypeContainer::create_reference_type(const DatatypePtr& base, bool is_const,
                                                  bool register_it) {
  return Derive(base, register_it,
                "failed to create a reference because base type doesn't have an owner",
                &IDatatype::set_reference, is_const);
}

DatatypePtr ITypeContainer::create_writable_type(const DatatypePtr& type) {
  if (!type || type->is_reference()) return type;
  // A pointer whose own level is const (char * const) is written by its
  // initialiser as the plain pointer to the same target.
  if (type->is_pointer()) {
    if (!type->is_const_pointer() || type->is_fptr()) return type;
    // For char * const the target is char and the answer is char *; if either step fails, the
    // given type comes back.
    DatatypePtr target = type->get_pointee_type();
    DatatypePtr plain = target ? create_pointer_type(target, false, true) : nullptr;
    return plain ? plain : type;
  }
  DatatypePtr own = const_carrier(type);
  if (!own->is_const()) return type;
  // The name alone is not enough: the type found must also be non-const and compare equal, or the
  // const type itself is returned.
  if (DatatypePtr plain = scope()->find_type(own->get_name().c_str(), true))
    if (!plain->is_const() && plain->is_equal(*own, true)) return plain;
  return type;
}

DatatypePtr IDatatype::get_pointee_type() const {
  ScopePtr owner = get_parent();
  if (!owner) return nullptr;
  DatatypePtr copy = clone(owner);
  // One layer comes off, the reference first: the second call is skipped when the first succeeds,
  // so a reference to char * gives char *, not char.
  if (!copy->clear_reference() && !copy->pop_pointer_level()) return nullptr;
  if (DatatypePtr found = owner->find_equal_type(*copy, false)) return found;
  return owner->add_type(copy);
}

DatatypePtr CAliasType::get_pointee_type() const {
  // The target is asked only when the alias's own levels give nothing.
  if (DatatypePtr own = IDatatype::get_pointee_type()) return own;
  auto target = get_target();
  return target ? target->get_pointee_type() : nullptr;
}

}  // namespace halcyra
}  // namespace tarvix
