#include "grammar/declaration/element_actions.h"

#include "driver/print_manager.h"
#include "symbols/function.h"
#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

namespace {

constexpr int64_t kMostElements = 0xFFFF;
constexpr int64_t kWidestBitField = 7;

// The registered instance of the type in its owner's tables: by id, then
// an equal one, else the type registered there now.
DatatypePtr registered_instance(const scope_arg& owner, const DatatypePtr& type) {
  if (DatatypePtr same = owner->find_type_by_id(type->get_id(), true)) return same;
  if (DatatypePtr equal = owner->find_equal_type(*type, true)) return equal;
  if (DatatypePtr added = owner->add_type(type)) return added;
  return type;
}

// Each written dimension within 1..65535 (0 stands for an open or zero
// dimension) and the element count within 16 bits.
bool dimensions_in_range(const std::vector<int64_t>& dims) {
  uint64_t count = 1;
  for (int64_t dim : dims) {
    if (dim < 0 || dim > kMostElements) return false;
    count *= static_cast<uint64_t>(dim);
    if (count > static_cast<uint64_t>(kMostElements)) return false;
  }
  return true;
}

// Resolves a name standing for a part to an integer constant's value;
// false for a real constant, which can place nothing.
bool resolve_address(const scope_arg& scope, AddressValue* part) {
  const std::string* name = boost::get<std::string>(part);
  if (!name) return true;
  const_value value;
  if (!scope->find_constant(nullptr, *name, &value, true)) return true;
  const int64_t* number = boost::get<int64_t>(&value);
  if (!number) return false;
  *part = static_cast<uint32_t>(*number);
  return true;
}

bool is_number(const AddressValue& part) { return boost::get<uint32_t>(&part) != nullptr; }

}  // namespace

void begin_element(element_parts& parts, const position_range& at) { parts = element_parts{at}; }

void set_element_type(element_parts& parts, const DatatypePtr& type) { parts.vtype = type; }

void set_element_name(element_parts& parts, const std::string& name) { parts.name = name; }

void add_element_dimension(element_parts& parts, int64_t count) { parts.dims.push_back(count); }

void set_address_number(element_parts& parts, int part, int64_t value) {
  (part == 1 ? parts.addr : parts.addr2) = static_cast<uint32_t>(value);
}

void set_address_name(element_parts& parts, int part, const std::string& name) {
  (part == 1 ? parts.addr : parts.addr2) = name;
}

void set_element_width(element_parts& parts, int64_t width) { parts.width = width; }

std::shared_ptr<CVar> make_element_var_impl(const lookup_list&, const scope_arg& scope,
                                            const element_parts& parts) {
  const my_position_iterator at = parts.pos.begin();
  const SourceRange range{parts.pos.begin(), parts.pos.end()};
  if (!parts.vtype) {
    // A type refused with its own report (an enum redefined with another
    // body, an unknown enum) reaches a declarator as no type: that report
    // is the user's; only a type lost without one is the compiler's fault.
    if (errors_on_this_thread() == 0) report_internal_error_at(at, "adding var with NULL type");
    return nullptr;
  }
  scope_arg owner = parts.vtype->get_parent();
  if (!owner) {
    report_internal_error_at(at, "missing type owner");
    return nullptr;
  }
  DatatypePtr type = registered_instance(owner, parts.vtype);
  if (parts.width != 0) {
    if (!is_no_address(parts.addr)) {
      report_error_at(at, "bit fields can't have fixed address");
      return nullptr;
    }
    if (!parts.dims.empty()) {
      report_error_at(at, "arrays of bit fields are illegal");
      return nullptr;
    }
    if (parts.width < 1 || parts.width > kWidestBitField) {
      report_error_at(at, "valid bit field size range is from 1 to 7");
      return nullptr;
    }
    return std::make_shared<CVar>(range, parts.name.c_str(), type,
                                  static_cast<uint16_t>(parts.width));
  }
  if (!dimensions_in_range(parts.dims)) {
    report_error_at(at, "array dimension out of range");
    return nullptr;
  }
  AddressValue first = parts.addr, second = parts.addr2;
  if (!resolve_address(scope, &first) || !resolve_address(scope, &second)) {
    report_error_at(at, "invalid fixed address for '", parts.name.c_str());
    return nullptr;
  }
  // Resolved names count only when both parts end up numbers; otherwise
  // both stay as written for the later placement.
  std::shared_ptr<CVar> variable =
      is_number(first) && is_number(second)
          ? std::make_shared<CVar>(range, parts.name.c_str(), type, first, second)
          : std::make_shared<CVar>(range, parts.name.c_str(), type, parts.addr, parts.addr2);
  FunctionPtr function = scope ? scope->get_function() : nullptr;
  if (function && static_cast<CScope*>(function.get()) == scope.get())
    variable->set_initialised(true);
  if (!parts.dims.empty()) {
    variable->set_initialised(true);
    for (int64_t dim : parts.dims) variable->add_dimension(static_cast<uint16_t>(dim));
  }
  check_array_index_limit(*variable, at);
  return variable;
}

}  // namespace halcyra
}  // namespace tarvix
