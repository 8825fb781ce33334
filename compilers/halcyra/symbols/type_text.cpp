#include "symbols/type_text.h"

#include <string>
#include <typeinfo>
#include <unordered_map>

#include "ir/object_id.h"

#include "symbols/enum_element.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {
namespace {

bool SameLevels(const IDatatype& a, const IDatatype& b, bool ignore_qualifiers) {
  return a.get_pointer_levels(ignore_qualifiers) == b.get_pointer_levels(ignore_qualifiers) &&
         a.get_reference(ignore_qualifiers) == b.get_reference(ignore_qualifiers);
}

// The flag on the type or, for an alias, on the target it names.
bool CarriesFlag(const IDatatype& type, bool (*flag)(const IDatatype&)) {
  if (flag(type)) return true;
  // Only an alias says it is one: the cast needs no look-up of the type's
  // bases, which a struct's many make slow.
  auto* alias = type.is_alias() ? static_cast<const CAliasType*>(&type) : nullptr;
  DatatypePtr target = alias ? alias->get_target() : nullptr;
  return target && CarriesFlag(*target, flag);
}

bool SameQualifiers(const IDatatype& a, const IDatatype& b, bool ignore_qualifiers) {
  if (carries_volatile(a) != carries_volatile(b)) return false;
  return ignore_qualifiers || carries_const(a) == carries_const(b);
}

bool FPtrEqual(const CFPtrType& a, const CFPtrType& b) {
  auto a_return = a.get_return_type(), b_return = b.get_return_type();
  if (!a_return || !b_return) {
    if (a_return || b_return) return false;
  } else if (!a_return->is_equal(*b_return)) {
    return false;
  }
  auto a_params = a.get_params(), b_params = b.get_params();
  if (a_params.size() != b_params.size()) return false;
  for (size_t i = 0; i < a_params.size(); ++i) {
    auto a_type = a_params[i] ? a_params[i]->get_type() : nullptr;
    auto b_type = b_params[i] ? b_params[i]->get_type() : nullptr;
    if (!a_type || !b_type || !a_type->is_equal(*b_type)) return false;
  }
  return true;
}

template <bool (IDatatype::*Has)() const, bool (IDatatype::*Remove)()>
bool StripLevel(DatatypePtr& type, const char* failure) {
  if (!type || !(type.get()->*Has)()) return false;
  while (true) {
    DatatypePtr copy = type->clone(type->get_parent());
    type = copy;
    if ((copy.get()->*Remove)()) return true;
    // The level is the alias target's: continue on a clone of the target.
    if (!copy->is_alias()) return false;
    auto* alias = dynamic_cast<CAliasType*>(copy.get());
    if (!alias) throw std::string(failure);
    DatatypePtr target = alias->get_target();
    if (!target) return false;
    type = target;
    if (!(type.get()->*Has)()) {
      type = target->clone(target->get_parent());
      return false;
    }
  }
}

// A struct whose stripped clone may be kept: one without units,
// functions, templates or types of its own (their clones go deep, and
// units may be made on the first read, taking ids once only).
bool keeps_stripped_clone(const IDatatype& type) {
  if (typeid(type) != typeid(CScope)) return false;
  const CScope& scope = static_cast<const CScope&>(type);
  return !scope.has_deferred_units() && scope.unit_count() == 0 && scope.function_count() == 0 &&
         scope.template_count() == 0 && scope.type_count() == 0;
}

// What the clone copies of a kept struct and its answers read: a source
// that has changed since is stripped anew.
struct SStripSource {
  PointerLevels levels;
  Reference reference;
  bool is_const = false;
  bool is_volatile = false;
  bool rom = false;
  size_t vars = 0;
  size_t members = 0;
  size_t labels = 0;

  explicit SStripSource(const CScope& scope)
      : levels(scope.get_pointer_levels(false)),
        reference(scope.get_reference(false)),
        is_const(scope.is_const()),
        is_volatile(scope.is_volatile()),
        rom(scope.is_rom()),
        vars(scope.var_count()),
        members(scope.member_count()),
        labels(scope.label_count()) {}
  bool operator==(const SStripSource& other) const {
    return levels == other.levels && reference == other.reference &&
           is_const == other.is_const && is_volatile == other.is_volatile && rom == other.rom &&
           vars == other.vars && members == other.members && labels == other.labels;
  }
};

struct SStripMemo {
  std::weak_ptr<IDatatype> source;
  SStripSource described;
  bool stripped = false;
  DatatypePtr answer;
  uint32_t ids = 0;
};

// Keyed by the source, the level stripped and whether ids are copied (a
// copy then takes no new id for the objects it copies). Each thread
// keeps its own: the ids a strip takes do not depend on the thread.
using StripKey = std::pair<const IDatatype*, int>;
struct SStripKeyHash {
  size_t operator()(const StripKey& key) const {
    return std::hash<const void*>()(key.first) * 4 + static_cast<size_t>(key.second);
  }
};
thread_local std::unordered_map<StripKey, SStripMemo, SStripKeyHash> t_strip_memos;

template <bool (*Strip)(DatatypePtr&)>
bool StripToRead(DatatypePtr& type, int kind) {
  if (!type || typeid(*type) != typeid(CScope)) return Strip(type);
  const SStripSource described(static_cast<const CScope&>(*type));
  const StripKey key(type.get(), kind * 2 + (CopyingObjectIds() ? 1 : 0));
  auto found = t_strip_memos.find(key);
  if (found != t_strip_memos.end() && found->second.described == described &&
      found->second.source.lock() == type) {
    SkipObjectIds(found->second.ids);
    type = found->second.answer;
    return found->second.stripped;
  }
  if (!keeps_stripped_clone(*type)) return Strip(type);
  SStripMemo memo{type, described, false, nullptr, 0};
  const uint32_t before = ThreadNewIdCount();
  memo.stripped = Strip(type);
  memo.ids = ThreadNewIdCount() - before;
  memo.answer = type;
  t_strip_memos.insert_or_assign(key, std::move(memo));
  return t_strip_memos.at(key).stripped;
}

}  // namespace

bool strip_ptr_to_read(DatatypePtr& type) { return StripToRead<&strip_ptr>(type, 0); }

bool strip_ref_to_read(DatatypePtr& type) { return StripToRead<&strip_ref>(type, 1); }

bool carries_const(const IDatatype& type) {
  return CarriesFlag(type, [](const IDatatype& at) { return at.is_const(); });
}

bool carries_volatile(const IDatatype& type) {
  return CarriesFlag(type, [](const IDatatype& at) { return at.is_volatile(); });
}

bool names_volatile_typedef(const IDatatype& type) {
  DatatypePtr held;
  const IDatatype* at = &type;
  // Bounded: a malformed alias cycle must not hang the look-up.
  for (int step = 0; at && step < 256; ++step) {
    // The aliases are the types that say so (CAliasType and the class
    // derived from it).
    if (!at->is_alias()) return false;
    auto* alias = static_cast<const CAliasType*>(at);
    if (alias->names_volatile()) return true;
    held = alias->get_target();
    at = held.get();
  }
  return false;
}

bool IDatatype::is_equal(const IDatatype& other, bool ignore_qualifiers) const {
  if (this == &other) return true;
  if (is_rom() != other.is_rom()) return false;
  if (is_fptr() != other.is_fptr()) return false;
  if (is_fptr()) {
    if (!SameQualifiers(*this, other, ignore_qualifiers)) return false;
    if (!SameLevels(*this, other, ignore_qualifiers)) return false;
    auto* a = dynamic_cast<const CFPtrType*>(
        const_cast<IDatatype*>(this)->resolve(false).get());
    auto* b = dynamic_cast<const CFPtrType*>(
        const_cast<IDatatype&>(other).resolve(false).get());
    return a && b && FPtrEqual(*a, *b);
  }
  auto mine = const_cast<IDatatype*>(this)->resolve(false);
  auto theirs = const_cast<IDatatype&>(other).resolve(false);
  if (!mine || !theirs || !mine->has_same_name(*theirs)) return false;
  if (!SameQualifiers(*this, other, ignore_qualifiers)) return false;
  if (!SameLevels(*this, other, ignore_qualifiers)) return false;
  auto my_scope = const_cast<IDatatype*>(this)->as_scope();
  auto their_scope = const_cast<IDatatype&>(other).as_scope();
  if (!my_scope && !their_scope) return true;
  if (!my_scope || !their_scope) return false;
  if (my_scope == their_scope) return true;
  // Named structs of one tag and kind are one type, whatever the object;
  // unnamed ones compare by their members once the other has its body.
  if (my_scope->get_container_kind() != their_scope->get_container_kind()) return false;
  if (my_scope->is_unnamed() && their_scope->is_unnamed() &&
      !(their_scope->has_body() && my_scope->members_equal(*their_scope)))
    return false;
  // Instances of templates are one type only when made from equal
  // templates with equal arguments.
  TemplatePtr my_template = my_scope->get_template();
  TemplatePtr their_template = their_scope->get_template();
  if (!my_template && !their_template) return true;
  if (!my_template || !their_template || !my_template->is_equal(*their_template)) return false;
  const TemplateArgs my_args = my_scope->get_template_args();
  const TemplateArgs their_args = their_scope->get_template_args();
  if (my_args.size() != their_args.size()) return false;
  for (size_t i = 0; i < my_args.size(); ++i)
    if (!template_args_equal(my_args[i], their_args[i])) return false;
  return true;
}

bool CEnumType::is_same_enum(const CEnumType& other) const {
  if (!is_equal(other)) return false;
  auto my_base = get_base_type(), their_base = other.get_base_type();
  if (!my_base || !their_base || !my_base->is_equal(*their_base)) return false;
  auto mine = get_impl()->get_elements();
  auto theirs = other.get_impl()->get_elements();
  if (mine.size() != theirs.size()) return false;
  for (size_t i = 0; i < mine.size(); ++i)
    if (!mine[i]->is_equal(*theirs[i])) return false;
  return true;
}

std::string const_prefix_text(bool is_const) { return is_const ? "const " : ""; }
std::string volatile_prefix_text(bool is_volatile) { return is_volatile ? "volatile " : ""; }

std::string IDatatype::get_pointer_suffix() const {
  std::string text;
  for (bool level_const : own_pointer_levels(false)) text += level_const ? " * const" : " *";
  Reference reference = own_reference(false);
  if (reference) text += *reference ? " &const" : " &";
  return text;
}

std::string IDatatype::get_text(uint16_t indent) const {
  return std::string(indent, ' ') + volatile_prefix_text(is_volatile()) +
         const_prefix_text(is_const()) + get_type_name() + get_pointer_suffix();
}

std::string CAliasType::get_text(uint16_t indent) const { return IDatatype::get_text(indent); }

std::string CTemplAliasType::get_text(uint16_t indent) const {
  std::string text = CAliasType::get_text(indent);
  auto resolved = const_cast<CTemplAliasType*>(this)->resolve(false);
  if (resolved) {
    std::string name = resolved->get_type_name();
    if (!name.empty() && name != get_type_name()) text += "|" + name;
  }
  return text;
}

std::string make_fptr_type_name(const IDatatype& return_type,
                                const std::vector<DatatypePtr>& param_types) {
  std::string text = return_type.get_name() + " (*)(";
  for (size_t i = 0; i < param_types.size(); ++i) {
    if (i) text += ",";
    if (param_types[i]) text += param_types[i]->get_name();
  }
  return text + ")";
}

std::string normalize_blanks(const char* text) {
  if (!text) return "";
  std::string rest(text), result;
  auto append = [&result](const std::string& word) {
    if (word.empty()) return;
    if (!result.empty()) result += ' ';
    result += word;
  };
  size_t blank;
  while ((blank = rest.find(' ')) != std::string::npos) {
    append(rest.substr(0, blank));
    size_t next = blank;
    while (next < rest.size() && static_cast<unsigned char>(rest[next]) < '!') ++next;
    rest.erase(0, next);
  }
  append(rest);
  return result;
}

bool strip_ptr(DatatypePtr& type) {
  return StripLevel<&IDatatype::is_pointer, &IDatatype::pop_pointer_level>(type, "strip_ptr");
}

bool strip_ref(DatatypePtr& type) {
  return StripLevel<&IDatatype::is_reference, &IDatatype::clear_reference>(type, "strip_ref");
}

DatatypePtr const_carrier(const DatatypePtr& type) {
  if (!type || !type->is_alias() || type->is_pointer() || type->is_reference()) return type;
  DatatypePtr target = type->resolve(false);
  if (!target || target->is_pointer() || target->is_reference()) return type;
  return target;
}

}  // namespace halcyra
}  // namespace tarvix
