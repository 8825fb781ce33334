// The type, member and variable sections of a scope block.
#include <set>
#include <typeinfo>

#include <boost/core/demangle.hpp>

#include "driver/print_manager.h"
#include "object/object_writer.h"
#include "symbols/function.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

namespace {

// Writes the type, member and variable sections of a scope block into the image. Each section is a
// tag, a 16-bit count, the records and an end tag, so each writer first settles what goes out and
// then counts it. The type section puts a member section after a container's record and a
// parameter section after a function pointer's, nested inside its own. An unresolved or missing
// user type is reported and writing goes on, while a class mismatch or a failed record returns
// false, which leaves a partly written section behind.
std::string ClassName(const IDatatype& type) { return boost::core::demangle(typeid(type).name()); }

// The types of a map that get a record, in record order: the types declared
// inside an aggregate come before it.
void collect_types(const std::vector<std::pair<uint32_t, DatatypePtr>>& types,
                   std::vector<DatatypePtr>* list) {
  for (const auto& entry : types) {
    const DatatypePtr& type = entry.second;
    // A skipped type is not walked into either, so nothing is collected through an alias or a
    // reference.
    if (!type || type->is_reference() || type->is_alias() ||
        (type->is_pointer() && type->is_container()))
      continue;
    if (type->is_container()) {
      if (auto scope = type->as_scope()) collect_types(scope->get_types(), list);
    }
    list->push_back(type);
  }
}

// The container's kind byte for a type kind (the reader's meaning holds:
// every scalar is simple).
uint8_t KindByte(uint16_t kind) {
  // Aggregates do not come here: the caller takes their kind from the container itself. 0xFF goes
  // with the caller's internal error for a type of no kind, whose record is still written.
  switch (kind) {
    case kFPtrKind:
      return container::kKindFunctionPointer;
    case kNoKind:
      return 0xFF;
    default:
      return container::kKindSimple;
  }
}

bool ParameterSection(const DatatypePtr& type, container::ImageWriter& out) {
  auto fptr = std::dynamic_pointer_cast<CFPtrType>(type);
  if (!fptr) {
    std::string text =
        "invalid function pointer type (expected CFPtrType, got " + ClassName(*type) + ")";
    report_internal_error("", text.c_str());
    return false;
  }
  // The return value goes first, as an unnamed variable, followed by the parameters. That is why
  // the count is one more than the parameters: a pointer to a function of two parameters announces
  // 3 records, one without parameters still announces 1.
  auto params = fptr->get_params();
  out.Tag(container::kTagVarSection);
  out.U16(static_cast<uint16_t>(params.size() + 1));
  CVar result(fptr->get_source_range(), "", fptr->get_return_type());
  if (!serialize_var(result, fptr->get_parent(), out)) return false;
  for (const auto& param : params)
    if (!param || !serialize_param(*param, fptr->get_parent(), out, true)) return false;
  out.Tag(container::kTagEnd);
  return true;
}

}  // namespace

bool write_type_section(const std::shared_ptr<CScope>& scope, container::ImageWriter& out) {
  std::vector<DatatypePtr> list;
  collect_types(scope->get_types(), &list);
  out.Tag(container::kTagStructSection);
  // The count is out before the first record, so each entry of the list must write exactly one
  // record or end the whole section with false. A lazy type or one of no kind is therefore
  // reported and still written, not skipped.
  out.U16(static_cast<uint16_t>(list.size()));
  // The entry is copied because the loop below may replace it, which must not change the list.
  for (DatatypePtr type : list) {
    if (type->is_lazy()) report_error_at(type->get_source_range().begin, "unresolved 'auto' type");
    // An enum is written as its base type: the id, name, size and sign below all come from the
    // type this loop ends on. The limit of 64 steps ends the walk even if base types form a ring.
    for (int step = 0; step < 64; ++step) {
      auto as_enum = type->as_enum();
      if (!as_enum || !as_enum->get_base_type()) break;
      type = as_enum->get_base_type();
    }
    container::TypeRecord record;
    record.id = type->get_id();
    record.name = type->get_name();
    // The linker takes types of one name in several objects for one type:
    // the instances of a class template differ by their decorated names.
    if (auto scope = type->as_scope()) record.name += scope->get_decorated_name();
    uint16_t kind = type->get_kind();
    std::shared_ptr<CScope> aggregate;
    if (kind == kNoKind) report_internal_error("", "found data type with unknown type");
    if (kind == kScopeKind) {
      aggregate = type->as_scope();
      if (!aggregate) {
        std::string text =
            "invalid container type (expected CScope, got " + ClassName(*type) + ")";
        report_internal_error("", text.c_str());
        return false;
      }
      record.kind = static_cast<uint8_t>(aggregate->get_container_kind());
    } else {
      record.kind = KindByte(kind);
    }
    // Id, name and kind describe the type itself, but size and sign describe what its pointers
    // finally lead to. A pointer to a pointer to an 8-bit type gets pointer level 2 and bit size
    // 8. Counting stops at level 255.
    DatatypePtr inner = type;
    if (inner->is_reference() && inner->get_pointee_type()) inner = inner->get_pointee_type();
    while (inner->is_pointer() && inner->get_pointee_type() && record.pointer_level < 255) {
      inner = inner->get_pointee_type();
      ++record.pointer_level;
    }
    uint16_t bits = inner->get_size();
    // Sizes are in bits and go up to whole bytes, except for bool and bit, which keep theirs: 12
    // bits become (12 + 7) / 8 * 8 = 16.
    if (inner->get_kind() != kBoolKind && inner->get_kind() != kBitKind && bits % 8 != 0)
      bits = static_cast<uint16_t>((bits + 7) / 8 * 8);
    record.bit_size = bits;
    record.is_signed = inner->is_signed() ? 1 : 0;
    container::WriteType(out, record);
    // The test is on the inner type, so what was reached through pointers also gets its section
    // behind the record.
    if (inner->is_container()) {
      auto members = inner->as_scope();
      if (!members) {
        std::string text =
            "invalid container type (expected CScope, got " + ClassName(*inner) + ")";
        report_internal_error("", text.c_str());
        return false;
      }
      if (!write_member_section(members, out)) return false;
    } else if (inner->is_fptr()) {
      if (!ParameterSection(inner, out)) return false;
    }
  }
  out.Tag(container::kTagEnd);
  return true;
}

bool write_member_section(const std::shared_ptr<CScope>& aggregate, container::ImageWriter& out) {
  // The bytes that hold bit fields go out as unnamed bytes, in their place
  // among the whole members; each at the first field it holds.
  DatatypePtr byte_type = aggregate->find_type("unsigned char", true);
  std::vector<std::shared_ptr<CVar>> list;
  const std::vector<std::shared_ptr<CVar>> members = aggregate->get_members();
  const std::vector<uint16_t> offsets = aggregate->get_member_offsets();
  // Offsets are in bits and an explicit size marks a bit field. Fields at offsets 8, 11 and 16
  // fall into bytes 1, 1 and 2, so the set lets two unnamed bytes through and drops the second
  // field.
  std::set<uint16_t> field_bytes;
  for (size_t i = 0; i < members.size() && i < offsets.size(); ++i) {
    const std::shared_ptr<CVar>& member = members[i];
    if (member->get_explicit_size() == 0)
      list.push_back(member);
    else if (field_bytes.insert(uint16_t(offsets[i] / 8)).second)
      list.push_back(std::make_shared<CVar>(member->get_pos(), "", byte_type));
  }

  // Members with a missing or unresolved type are reported and left out before the count is taken,
  // so count and records agree. The method still returns true then; the reported error is the only
  // sign.
  std::vector<std::shared_ptr<CVar>> kept;
  for (const auto& member : list) {
    DatatypePtr type = member->get_storage_type();
    std::string name = member->get_name();
    if (!type) {
      std::string text = "member '" + name + "' has NULL data type";
      report_error_at(member->get_pos().begin, text.c_str());
    } else if (type->is_lazy()) {
      std::string text = "member '" + name + "' has unresolved 'auto' data type";
      report_error_at(member->get_pos().begin, text.c_str());
    } else {
      kept.push_back(member);
    }
  }
  out.Tag(container::kTagVarSection);
  out.U16(static_cast<uint16_t>(kept.size()));
  for (const auto& member : kept)
    if (!serialize_var(*member, aggregate, out)) return false;
  out.Tag(container::kTagEnd);
  return true;
}

bool write_var_section(const std::shared_ptr<CScope>& scope, container::ImageWriter& out) {
  // The type is kept beside the variable because a return variable may be written with another
  // type than its own storage type.
  struct Kept {
    std::shared_ptr<CVar> variable;
    DatatypePtr type;
  };
  std::vector<Kept> kept;
  FunctionPtr function = scope->get_function();
  for (const auto& entry : scope->get_vars()) {
    const std::shared_ptr<CVar>& variable = entry.second;
    if (!variable || variable->is_ghost()) continue;
    DatatypePtr type = variable->get_storage_type();
    // A return variable takes its own function's return type.
    if (variable->is_ret_var() && function && function->get_return_type())
      type = function->get_return_type();
    std::string name = variable->get_name();
    if (!type) {
      // A return variable without a type is dropped silently; for another variable this is an
      // error.
      if (!variable->is_ret_var()) {
        std::string text = "variable '" + name + "' has NULL data type";
        report_error_at(variable->get_pos().begin, text.c_str());
      }
      continue;
    }
    if (type->is_lazy()) {
      std::string text = "variable '" + name + "' has unresolved 'auto' data type";
      report_error_at(variable->get_pos().begin, text.c_str());
      continue;
    }
    // Register ids, both ends of the range included, get no record. This and the next tests come
    // after the type checks, so a variable that would be dropped here still has a bad type
    // reported.
    uint32_t id = variable->get_id();
    if (id >= container::kFirstRegisterId && id <= container::kLastRegisterId) continue;
    if (!variable->is_active()) continue;
    // A variable of size 0 has nothing to place and is dropped, but containers and pointers are
    // written whatever size they give.
    if (!type->is_container() && variable->get_size() == 0 && !type->is_pointer()) continue;
    kept.push_back({variable, type});
  }
  out.Tag(container::kTagVarSection);
  out.U16(static_cast<uint16_t>(kept.size()));
  // The type chosen above is handed over explicitly, so that a return variable's record shows the
  // function's return type.
  for (const Kept& entry : kept)
    if (!serialize_var(*entry.variable, scope, out, entry.type)) return false;
  out.Tag(container::kTagEnd);
  return true;
}

}  // namespace halcyra
}  // namespace tarvix
