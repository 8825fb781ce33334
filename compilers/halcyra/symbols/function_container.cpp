// Functions in scopes: a later declaration of a function is tied to the
// earlier one, other signatures are overloads, and a call finds the one
// function it means.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/object_id.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_types.h"
#include "symbols/function.h"
#include "symbols/source_position.h"
#include "symbols/symbol_locks.h"
#include "symbols/template_context.h"
#include "symbols/type_text.h"

namespace tarvix {
namespace halcyra {
namespace {

using ListRead = std::shared_lock<ObjectLock>;

bool names_template(const SpecialisationPtr& record) { return record && record->templ; }

// Constants agree where the function's argument is one; other kinds are
// compared elsewhere.
bool constants_agree(const TemplateArgs& mine, const TemplateArgs& given) {
  if (mine.size() != given.size()) return false;
  for (size_t i = 0; i < mine.size(); ++i) {
    if (mine[i].which() != kConstantArg) continue;
    if (given[i].which() != kConstantArg) return false;
    const ConstantPtr& a = boost::get<ConstantPtr>(mine[i]);
    const ConstantPtr& b = boost::get<ConstantPtr>(given[i]);
    if (!a || !b) return false;
    auto x = a->get_value(), y = b->get_value();
    if (x.has_value() != y.has_value()) return false;
    if (x && !const_values_equal(*x, *y)) return false;
  }
  return true;
}

// The first constant argument: its place in `at` and the constant (null
// where it has none); false when no argument is a constant.
bool first_constant(const TemplateArgs& arguments, size_t* at, ConstantPtr* constant) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i].which() != kConstantArg) continue;
    *at = i;
    *constant = boost::get<ConstantPtr>(arguments[i]);
    return true;
  }
  return false;
}

bool has_constant(const TemplateArgs& arguments) {
  size_t at = 0;
  ConstantPtr constant;
  return first_constant(arguments, &at, &constant);
}

// A type argument's volatile makes an instance apart from the plain
// argument's, though its parameters, which stand for the plain type, read
// the same.
bool is_volatile_argument(const template_arg& argument) {
  const DatatypePtr* type = boost::get<DatatypePtr>(&argument);
  return type && *type && carries_volatile(**type);
}

bool has_volatile_argument(const TemplateArgs& arguments) {
  for (const template_arg& argument : arguments)
    if (is_volatile_argument(argument)) return true;
  return false;
}

bool volatile_arguments_agree(const TemplateArgs& mine, const TemplateArgs& theirs) {
  if (mine.size() != theirs.size()) return false;
  for (size_t i = 0; i < mine.size(); ++i)
    if (is_volatile_argument(mine[i]) != is_volatile_argument(theirs[i])) return false;
  return true;
}

// Counts the warnings of report_qualifier this thread gave.
thread_local uint64_t qualifier_reports = 0;

void report_qualifier(const CFunction& added, const CFunction& earlier, bool added_has,
                      const char* word) {
  ++qualifier_reports;
  const std::string text = std::string(added_has ? "unexpected '" : "missing '") + word +
                           "' qualifier in function '" + added.get_name() +
                           "' declared earlier in " +
                           position_to_string(earlier.get_source_range().begin);
  report_warning_at(added.get_source_range().begin, text.c_str());
}

// The header, then one line per candidate: its place and its text.
void report_candidates(const my_position_iterator& position, const char* header,
                       const std::vector<FunctionPtr>& listed) {
  std::string text = header;
  for (const FunctionPtr& function : listed) {
    text += "\n";
    text += position_to_string(function->get_source_range().begin) + ": " + function->get_text(0);
  }
  report_error_at(position, text.c_str());
}

// Whether an earlier function may be what an instance of a template is
// declared as: an instance of the same template with the same constants.
bool can_answer_instance(const SpecialisationPtr& own, const FunctionPtr& earlier) {
  const SpecialisationPtr theirs = earlier->get_specialisation();
  return names_template(theirs) && theirs->templ->get_id() == own->templ->get_id() &&
         constants_agree(own->arguments, theirs->arguments);
}

bool same_qualifiers(const CFunction& added, const CFunction& earlier) {
  return added.is_system() == earlier.is_system() && added.is_inline() == earlier.is_inline();
}

// CFunction::match_arguments makes operands for a parameter whose type is
// not the same as the other's (their ids are part of the output), and only
// then; the rest of the signature test only reads.
bool signature_test_makes_nothing(const std::vector<ParamPtr>& own, const CFunction& earlier) {
  const std::vector<ParamPtr> theirs = earlier.get_params();
  if (own.size() != theirs.size()) return true;
  for (size_t i = 0; i < own.size(); ++i) {
    if (!own[i] || !theirs[i]) return true;
    if (!own[i]->has_same_type(*theirs[i])) return false;
  }
  return true;
}

// Every change noted while an index exists, in order; each index reads on
// from where it stopped. The log lives as long as the process.
struct SChangeLog {
  std::mutex lock;
  std::vector<const void*> changed;
};

SChangeLog& change_log() {
  static SChangeLog* log = new SChangeLog;
  return *log;
}

std::atomic<int> live_indexes{0};

// Equal constants give equal texts.
std::string constant_key(const ConstantPtr& constant) {
  const auto value = constant->get_value();
  if (!value) return "n";
  if (value->which() == 0) return "i" + std::to_string(boost::get<int64_t>(*value));
  double number = boost::get<double>(*value);
  if (number == 0) number = 0;  // -0 equals 0
  uint64_t bits = 0;
  std::memcpy(&bits, &number, sizeof bits);
  return "d" + std::to_string(bits);
}

std::string template_key(const SpecialisationPtr& record) {
  return "T" + std::to_string(record->templ->get_id());
}

// The part of a key for the constant argument `i`.
std::string constant_arg_key(size_t i, const ConstantPtr& constant) {
  return ":" + std::to_string(i) + ":" + constant_key(constant);
}

// Takes `at` out of the set filed under `key`, and the set once empty.
void unfile(std::map<std::string, std::set<uint32_t>>* filed, const std::string& key, uint32_t at) {
  auto found = filed->find(key);
  if (found == filed->end()) return;
  found->second.erase(at);
  if (found->second.empty()) filed->erase(found);
}

// The key under which every earlier instance that can answer an instance
// of this record is filed: its template's with the first constant; false
// when no earlier function can answer it.
bool answer_key(const SpecialisationPtr& own, std::string* key) {
  *key = template_key(own);
  size_t at = 0;
  ConstantPtr constant;
  if (!first_constant(own->arguments, &at, &constant)) return true;
  if (!constant) return false;
  *key += constant_arg_key(at, constant);
  return true;
}

// The part of a key for a type argument at `i`: the name an equal type
// resolves to, or "*" where equal types may differ in name (an alias, a
// function pointer) and for the other kinds of argument.
std::string type_arg_key(size_t i, const template_arg& argument) {
  const DatatypePtr* type = boost::get<DatatypePtr>(&argument);
  const bool named = type && *type && !(*type)->is_alias() && !(*type)->is_fptr();
  return "A" + std::to_string(i) + ":" + (named ? (*type)->get_name() : std::string("*"));
}

// The key of the slots whose type argument at `i` may equal the given
// type, beside those filed under "*"; false where any may.
bool given_type_key(size_t i, const template_arg& argument, std::string* key) {
  const DatatypePtr* type = boost::get<DatatypePtr>(&argument);
  if (!type || !*type || (*type)->is_fptr()) return false;
  DatatypePtr resolved = (*type)->resolve(false);
  if (!resolved) return false;
  *key = "A" + std::to_string(i) + ":" + resolved->get_name();
  return true;
}

// A shape's qualifiers and number of parameters. Every shape whose
// qualifiers are a function's and whose count is not passes the test of
// same_qualifiers and signature_test_makes_nothing against it.
using ShapeGroup = std::pair<int, size_t>;

// A shape is "s", a digit for system and one for inline, then a type per
// parameter.
ShapeGroup shape_group(const std::string& shape) {
  return {(shape[1] == '1' ? 2 : 0) + (shape[2] == '1' ? 1 : 0),
          (shape.size() - 3) / sizeof(const void*)};
}

ShapeGroup function_group(const CFunction& function, size_t params) {
  return {(function.is_system() ? 2 : 0) + (function.is_inline() ? 1 : 0), params};
}

// For each parameter the name its type resolves to, which every type it
// is equal to has, "=" before it; "?" where the type is missing, equal
// types may differ in name (function pointers) or it is a reference the
// earlier function's side of IParam::has_same_type looks through; empty
// for a missing parameter.
std::vector<std::string> param_type_keys(const std::vector<ParamPtr>& params, bool earlier) {
  std::vector<std::string> keys;
  keys.reserve(params.size());
  for (const ParamPtr& param : params) {
    if (!param) {
      keys.emplace_back();
      continue;
    }
    const DatatypePtr type = param->get_type();
    const DatatypePtr resolved =
        !type || type->is_fptr() || (earlier && type->is_reference()) ? nullptr : type->resolve(false);
    keys.push_back(resolved ? "=" + resolved->get_name() : std::string("?"));
  }
  return keys;
}

// signature_test_makes_nothing fails for parameters of these keys: before
// any missing parameter, two types differ in name (the types before them
// are equal, or the test fails there).
bool keys_fail_test(const std::vector<std::string>& own, const std::vector<std::string>& theirs) {
  if (own.size() != theirs.size()) return false;
  for (size_t i = 0; i < own.size(); ++i) {
    if (own[i].empty() || theirs[i].empty()) return false;
    if (own[i] != "?" && theirs[i] != "?" && own[i] != theirs[i]) return true;
  }
  return false;
}

}  // namespace

// The functions of a name in the order of the container's list, each filed
// by what the look-ups ask: by its qualifiers and parameter types (the
// functions of one shape give one answer to the test of signature_test_
// makes_nothing; the shapes by their group, and the names its parameter
// types resolve to), by the constants of its record, and whether a call
// without template arguments may mean it. A noted change files the
// function again.
struct SFunctionIndex {
  struct SName;
  struct SSlot {
    FunctionPtr function;
    std::string shape;
    std::vector<std::string> answer_keys;
    std::string explicit_key;
    std::vector<std::string> type_keys;
    // The param_type_keys of its parameters.
    std::vector<std::string> param_keys;
    bool plain = false;
  };
  struct SName {
    std::vector<SSlot> slots;
    // The functions of each shape, by the shape's group.
    std::map<ShapeGroup, std::map<std::string, std::set<uint32_t>>> shapes;
    std::map<std::string, std::set<uint32_t>> answers;
    std::map<std::string, std::set<uint32_t>> explicit_keys;
    // By the type each argument of the record names (type_arg_key).
    std::map<std::string, std::set<uint32_t>> type_keys;
    std::set<uint32_t> plain;
  };

  SFunctionIndex() {
    live_indexes.fetch_add(1);
    SChangeLog& log = change_log();
    std::lock_guard<std::mutex> hold(log.lock);
    log_position = log.changed.size();
  }
  ~SFunctionIndex() { live_indexes.fetch_sub(1); }
  SFunctionIndex(const SFunctionIndex&) = delete;
  SFunctionIndex& operator=(const SFunctionIndex&) = delete;

  void file(SName* name, uint32_t at) {
    SSlot& slot = name->slots[at];
    if (!slot.shape.empty()) {
      auto group = name->shapes.find(shape_group(slot.shape));
      if (group != name->shapes.end()) {
        unfile(&group->second, slot.shape, at);
        if (group->second.empty()) name->shapes.erase(group);
      }
    }
    for (const std::string& key : slot.answer_keys) unfile(&name->answers, key, at);
    name->plain.erase(at);
    if (!slot.explicit_key.empty()) unfile(&name->explicit_keys, slot.explicit_key, at);
    for (const std::string& key : slot.type_keys) unfile(&name->type_keys, key, at);
    slot.type_keys.clear();
    slot.explicit_key.clear();
    slot.shape.clear();
    slot.param_keys.clear();
    slot.answer_keys.clear();
    slot.plain = false;
    const FunctionPtr function = slot.function;
    if (!function) return;
    watch(function.get(), name, at);
    std::string shape(1, 's');
    shape += function->is_system() ? '1' : '0';
    shape += function->is_inline() ? '1' : '0';
    const std::vector<ParamPtr> params = function->get_params();
    for (const ParamPtr& param : params) {
      const void* type = reinterpret_cast<const void*>(1);
      if (param) {
        if (VarPtr variable = param->get_var()) watch(variable.get(), name, at);
        type = param->get_type().get();
      }
      shape.append(reinterpret_cast<const char*>(&type), sizeof type);
    }
    slot.shape = shape;
    slot.param_keys = param_type_keys(params, true);
    name->shapes[shape_group(shape)][shape].insert(at);
    const SpecialisationPtr record = function->get_specialisation();
    if (names_template(record)) {
      slot.answer_keys.push_back(template_key(record));
      for (size_t i = 0; i < record->arguments.size(); ++i) {
        if (record->arguments[i].which() != kConstantArg) continue;
        const ConstantPtr& constant = boost::get<ConstantPtr>(record->arguments[i]);
        if (!constant) continue;
        slot.answer_keys.push_back(template_key(record) + constant_arg_key(i, constant));
      }
      for (const std::string& key : slot.answer_keys) name->answers[key].insert(at);
      // Explicit template arguments fit only with the constant the record
      // has first, or any when it has none.
      slot.explicit_key = "E" + std::to_string(record->arguments.size());
      size_t first = 0;
      ConstantPtr constant;
      if (first_constant(record->arguments, &first, &constant)) {
        if (constant)
          slot.explicit_key += constant_arg_key(first, constant);
        else
          slot.explicit_key.clear();
      }
      if (!slot.explicit_key.empty()) name->explicit_keys[slot.explicit_key].insert(at);
      for (size_t i = 0; i < record->arguments.size(); ++i)
        slot.type_keys.push_back(type_arg_key(i, record->arguments[i]));
      for (const std::string& key : slot.type_keys) name->type_keys[key].insert(at);
    }
    slot.plain = !names_template(record) || !has_constant(record->arguments);
    if (slot.plain) name->plain.insert(at);
  }

  // Files `function` after the functions the name has.
  void append(SName* name, const FunctionPtr& function) {
    name->slots.push_back(SSlot());
    name->slots.back().function = function;
    file(name, static_cast<uint32_t>(name->slots.size() - 1));
  }

  void watch(const void* object, SName* name, uint32_t at) {
    watchers[object].insert(std::make_pair(name, at));
  }

  // Files again each function a change noted since the last look names.
  void catch_up() {
    std::vector<const void*> changed;
    {
      SChangeLog& log = change_log();
      std::lock_guard<std::mutex> hold(log.lock);
      if (log_position == log.changed.size()) return;
      changed.assign(log.changed.begin() + static_cast<std::ptrdiff_t>(log_position),
                     log.changed.end());
      log_position = log.changed.size();
    }
    for (const void* object : changed) {
      auto watched = watchers.find(object);
      if (watched == watchers.end()) continue;
      const std::set<std::pair<SName*, uint32_t>> places = watched->second;
      for (const auto& place : places) file(place.first, place.second);
    }
  }

  size_t log_position = 0;
  std::map<std::string, SName> names;
  std::unordered_map<const void*, std::set<std::pair<SName*, uint32_t>>> watchers;
};

namespace {

// Counts every change of any container's function list and of any
// function's signature.
std::atomic<uint64_t> function_changes{0};

// The last match_declaration of find_declaration on this thread that found
// nothing, warned of nothing, and the ids it took: the same match in
// add_function, with nothing changed and no id taken since, finds nothing
// again after taking as many ids, so it takes them without the work.
struct SUnmatched {
  const void* container = nullptr;
  std::weak_ptr<CFunction> function;
  std::weak_ptr<SSpecialisation> record;
  bool has_record = false;
  uint64_t changes = 0;
  uint32_t ids_after = 0;
  uint32_t ids_taken = 0;
};
thread_local SUnmatched last_unmatched;

}  // namespace

void note_signature_change(const void* changed) {
  function_changes.fetch_add(1, std::memory_order_acq_rel);
  if (live_indexes.load() == 0) return;
  SChangeLog& log = change_log();
  std::lock_guard<std::mutex> hold(log.lock);
  log.changed.push_back(changed);
}

namespace {

// A name with fewer functions is looked up by scanning them.
constexpr size_t kIndexedFrom = 8;

}  // namespace

bool CFunction::has_same_signature(const CFunction& earlier) const {
  if (!IDatatype::is_equal(earlier)) return false;
  TemplatePtr mine = get_template(), theirs = earlier.get_template();
  if (static_cast<bool>(mine) != static_cast<bool>(theirs)) return false;
  if (mine && !mine->is_equal(*theirs)) return false;
  const std::vector<ParamPtr> their_params = earlier.get_params();
  if (match_arguments(their_params) != 0) return false;
  // f(volatile u8 *) is an overload apart from f(u8 *).
  const std::vector<ParamPtr> my_params = get_params();
  for (size_t i = 0; i < my_params.size() && i < their_params.size(); ++i)
    if (my_params[i] && their_params[i] &&
        my_params[i]->points_at_volatile() != their_params[i]->points_at_volatile())
      return false;
  DatatypePtr my_return = get_return_type(), their_return = earlier.get_return_type();
  if (my_return == their_return) return true;
  return my_return && their_return && my_return->is_equal(*their_return);
}

int CFunction::match_arguments(const ParamList& arguments) const {
  const std::vector<ParamPtr> params = get_params();
  if (arguments.size() != params.size()) return 2;
  int score = 0;
  for (size_t i = 0; i < params.size() && score < 2; ++i) {
    if (!params[i] || !arguments[i]) return 2;
    if (params[i]->has_same_type(*arguments[i])) continue;
    OperandPtr source = MakeParamOperand(arguments[i], 0, 0);
    OperandPtr target = MakeParamOperand(params[i], 0, 0);
    const int cost = match_operand_types(*source, *target, 0, is_system());
    if (cost > score) score = cost;
  }
  return score;
}

namespace {

// The argument is the parameter's type but for qualifiers a by-value
// parameter never sees: the copy it takes of a "const u8" is a u8.
bool copies_same_type(const IParam& param, const IParam& argument) {
  DatatypePtr mine = param.get_type();
  DatatypePtr theirs = argument.get_type();
  if (theirs && theirs->is_reference()) theirs = theirs->get_pointee_type();
  if (!mine || !theirs || mine->is_pointer() || mine->is_reference() || theirs->is_pointer())
    return false;
  return theirs->is_equal(*mine, true);
}

// A pointer parameter takes a copy of the argument too: an argument whose
// own level is const ("char * const q") is the plain pointer to the same
// target there, so h(q) finds h(char *) before h(const char *).
bool copies_same_pointer(const IParam& param, const IParam& argument) {
  DatatypePtr mine = param.get_type();
  DatatypePtr theirs = argument.get_type();
  if (!mine || !theirs || !mine->is_pointer() || mine->is_reference() || !theirs->is_pointer() ||
      theirs->is_reference() || theirs->is_fptr() || !theirs->is_const_pointer())
    return false;
  ScopePtr owner = theirs->get_parent();
  DatatypePtr plain = owner ? owner->create_writable_type(theirs) : nullptr;
  return plain && plain != theirs && plain->is_equal(*mine);
}

// The null pointer constant goes to any pointer parameter; other integers
// stay refused there.
bool takes_null_pointer(const IParam& param, const IParam& argument) {
  if (!argument.is_null_pointer_constant()) return false;
  DatatypePtr type = param.get_type();
  return type && !type->is_reference() && (type->is_pointer() || type->is_fptr());
}

}  // namespace

CFunction::ECallRank CFunction::rank_call(const ParamList& arguments) const {
  const std::vector<ParamPtr> params = get_params();
  if (arguments.size() != params.size()) return kCallRefused;
  ECallRank rank = kCallExact;
  for (size_t i = 0; i < params.size() && rank != kCallRefused; ++i) {
    if (!params[i] || !arguments[i]) return kCallRefused;
    ECallRank own = kCallRefused;
    if (params[i]->has_same_type(*arguments[i])) {
      own = kCallExact;
    } else {
      OperandPtr source = MakeParamOperand(arguments[i], 0, 0);
      OperandPtr target = MakeParamOperand(params[i], 0, 0);
      const int cost = match_operand_types(*source, *target, 0, is_system());
      own = cost == 0 ? kCallExact : cost == 1 ? kCallConverted : kCallRefused;
      if (own == kCallRefused && takes_null_pointer(*params[i], *arguments[i]))
        own = kCallNullPointer;
      if (own == kCallConverted && copies_same_type(*params[i], *arguments[i]))
        own = kCallQualified;
      if (own == kCallConverted && copies_same_pointer(*params[i], *arguments[i]))
        own = kCallExact;
    }
    // A pointer to volatile passed as a plain one, or the other way round,
    // is exact but for the target's qualifier.
    const DatatypePtr type = params[i]->get_type();
    if (own == kCallExact && type && type->is_pointer() &&
        params[i]->points_at_volatile() != arguments[i]->points_at_volatile())
      own = kCallQualified;
    if (own > rank) rank = own;
  }
  return rank;
}

namespace {

// The index's functions of the name, filed when the name has enough of
// them; empty otherwise. The caller holds the index lock.
SFunctionIndex::SName* index_name(std::shared_ptr<SFunctionIndex>* index,
                                  const std::multimap<std::string, FunctionPtr>& functions,
                                  const std::string& name) {
  if (*index) {
    (*index)->catch_up();
    auto known = (*index)->names.find(name);
    if (known != (*index)->names.end()) return &known->second;
  }
  const auto range = functions.equal_range(name);
  if (static_cast<size_t>(std::distance(range.first, range.second)) < kIndexedFrom) return nullptr;
  if (!*index) *index = std::make_shared<SFunctionIndex>();
  SFunctionIndex::SName* entry = &(*index)->names[name];
  for (auto at = range.first; at != range.second; ++at) (*index)->append(entry, at->second);
  return entry;
}

}  // namespace

bool IFunctionContainer::indexed_declaration_candidates(const FunctionPtr& function,
                                                        std::vector<FunctionPtr>* out,
                                                        std::vector<bool>* full_test) const {
  const SpecialisationPtr own = function->get_specialisation();
  const std::vector<ParamPtr> own_params = function->get_params();
  const ShapeGroup own_group = function_group(*function, own_params.size());
  const std::vector<std::string> own_keys = param_type_keys(own_params, false);
  // Each function chosen by its place, and whether its shape failed the
  // test below; a place chosen twice fails when either does.
  struct SChosen {
    uint32_t at;
    bool full;
    FunctionPtr function;
  };
  std::vector<SChosen> chosen;
  std::vector<std::pair<std::string, FunctionPtr>> shapes;
  // The shapes that fail the test below.
  std::vector<std::string> tested;
  {
    std::lock_guard<std::mutex> hold(index_lock_);
    SFunctionIndex::SName* entry = index_name(&index_, functions_, function->get_name());
    if (!entry) return false;
    std::string key;
    if (answer_key(own, &key)) {
      auto answers = entry->answers.find(key);
      if (answers != entry->answers.end())
        for (uint32_t at : answers->second) chosen.push_back({at, false, entry->slots[at].function});
    }
    // The groups of the function's qualifiers and another count pass, those
    // of other qualifiers fail, and so does a shape of the function's group
    // whose keys fail; the rest are tested.
    for (const auto& group : entry->shapes) {
      const bool qualifiers_agree = group.first.first == own_group.first;
      if (qualifiers_agree && group.first.second != own_group.second) continue;
      for (const auto& shape : group.second) {
        const SFunctionIndex::SSlot& first = entry->slots[*shape.second.begin()];
        if (!qualifiers_agree || keys_fail_test(own_keys, first.param_keys))
          tested.push_back(shape.first);
        else
          shapes.emplace_back(shape.first, first.function);
      }
    }
  }
  // The shape's first function stands for all of it; the test runs outside
  // the index lock, as it compares types.
  for (const auto& shape : shapes)
    if (!same_qualifiers(*function, *shape.second) ||
        !signature_test_makes_nothing(own_params, *shape.second))
      tested.push_back(shape.first);
  if (!tested.empty()) {
    std::lock_guard<std::mutex> hold(index_lock_);
    SFunctionIndex::SName* entry = index_name(&index_, functions_, function->get_name());
    if (!entry) return false;
    for (const std::string& shape : tested) {
      auto group = entry->shapes.find(shape_group(shape));
      if (group == entry->shapes.end()) continue;
      auto members = group->second.find(shape);
      if (members == group->second.end()) continue;
      for (uint32_t at : members->second) chosen.push_back({at, true, entry->slots[at].function});
    }
  }
  // The later look of a place chosen twice gives its function.
  std::stable_sort(chosen.begin(), chosen.end(),
                   [](const SChosen& a, const SChosen& b) { return a.at < b.at; });
  for (size_t i = 0; i < chosen.size(); ++i) {
    bool full = chosen[i].full;
    while (i + 1 < chosen.size() && chosen[i + 1].at == chosen[i].at) full |= chosen[++i].full;
    out->push_back(chosen[i].function);
    full_test->push_back(full);
  }
  return true;
}

bool IFunctionContainer::indexed_plain_functions(const std::string& name,
                                                 std::vector<FunctionPtr>* out) const {
  std::lock_guard<std::mutex> hold(index_lock_);
  SFunctionIndex::SName* entry = index_name(&index_, functions_, name);
  if (!entry) return false;
  for (uint32_t at : entry->plain) out->push_back(entry->slots[at].function);
  return true;
}

namespace {

// The functions of the name whose record's first constant the explicit
// arguments have (or whose record has none), in the list's order. With
// `agreeing`, only those whose record may name an equal type where the
// first explicit type argument stands.
bool indexed_explicit_functions(std::mutex* lock, std::shared_ptr<SFunctionIndex>* index,
                                const std::multimap<std::string, FunctionPtr>& functions,
                                const std::string& name, const TemplateArgs& explicit_args,
                                bool agreeing, std::vector<FunctionPtr>* out) {
  std::lock_guard<std::mutex> hold(*lock);
  SFunctionIndex::SName* entry = index_name(index, functions, name);
  if (!entry) return false;
  const std::string size = "E" + std::to_string(explicit_args.size());
  std::vector<const std::set<uint32_t>*> keyed;
  auto add = [&](const std::string& key) {
    auto found = entry->explicit_keys.find(key);
    if (found != entry->explicit_keys.end()) keyed.push_back(&found->second);
  };
  add(size);
  for (size_t i = 0; i < explicit_args.size(); ++i) {
    if (explicit_args[i].which() != kConstantArg) continue;
    const ConstantPtr& constant = boost::get<ConstantPtr>(explicit_args[i]);
    if (constant) add(size + constant_arg_key(i, constant));
  }
  std::string type_key;
  size_t typed = 0;
  while (agreeing && typed < explicit_args.size() &&
         !given_type_key(typed, explicit_args[typed], &type_key))
    ++typed;
  if (agreeing && typed < explicit_args.size()) {
    // The few filed under the type (or "*") that a key above chose, in
    // place order. The smaller side is walked and the other asked: the
    // instances of one operator (one per constant of a long switch) all
    // share the type, and a walk of their places for every look-up would
    // grow with their count.
    std::vector<const std::set<uint32_t>*> typed_places;
    size_t typed_count = 0, keyed_count = 0;
    for (const std::string& key : {type_key, "A" + std::to_string(typed) + ":*"}) {
      auto found = entry->type_keys.find(key);
      if (found == entry->type_keys.end()) continue;
      typed_places.push_back(&found->second);
      typed_count += found->second.size();
    }
    for (const std::set<uint32_t>* chosen : keyed) keyed_count += chosen->size();
    auto in_any = [](const std::vector<const std::set<uint32_t>*>& sets, uint32_t at) {
      for (const std::set<uint32_t>* places : sets)
        if (places->count(at)) return true;
      return false;
    };
    const bool walk_keyed = keyed_count < typed_count;
    std::set<uint32_t> places;
    for (const std::set<uint32_t>* walked : walk_keyed ? keyed : typed_places)
      places.insert(walked->begin(), walked->end());
    for (uint32_t at : places)
      if (in_any(walk_keyed ? typed_places : keyed, at)) out->push_back(entry->slots[at].function);
    return true;
  }
  // One key's set is already in the list's order; only several are merged.
  std::set<uint32_t> merged;
  if (keyed.size() > 1)
    for (const std::set<uint32_t>* places : keyed) merged.insert(places->begin(), places->end());
  const std::set<uint32_t>& chosen = keyed.size() == 1 ? *keyed.front() : merged;
  out->reserve(out->size() + chosen.size());
  for (uint32_t at : chosen) out->push_back(entry->slots[at].function);
  return true;
}

}  // namespace

FunctionPtr IFunctionContainer::match_declaration(const FunctionPtr& function,
                                                  const SpecialisationPtr& record) const {
  // Only a function of the same name has the same signature: the others
  // need not be looked at, and a unit's instances of one operator would
  // otherwise make each declaration scan all that came before. Of those,
  // an instance looks only at the ones the index says the loop below
  // would not pass over.
  const SpecialisationPtr own = function->get_specialisation();
  const bool instance = record && names_template(own);
  std::vector<FunctionPtr> named;
  std::vector<bool> full_test;
  if (!instance || !indexed_declaration_candidates(function, &named, &full_test)) {
    named.clear();
    full_test.clear();
    const auto range = functions_.equal_range(function->get_name());
    for (auto at = range.first; at != range.second; ++at) named.push_back(at->second);
  }
  full_test.resize(named.size(), false);
  const std::vector<ParamPtr> own_params = instance ? function->get_params() : std::vector<ParamPtr>();
  for (size_t place = 0; place < named.size(); ++place) {
    const FunctionPtr& earlier = named[place];
    if (!earlier) continue;
    // The instances of one operator (one per constant of a long switch)
    // all share a name: an earlier one that cannot be the answer is passed
    // over without the full signature test, when that test could neither
    // warn nor make the operands of a type match. The index has already
    // found the functions of a shape that fails the second or third test.
    if (instance && !full_test[place] && !can_answer_instance(own, earlier) &&
        same_qualifiers(*function, *earlier) && signature_test_makes_nothing(own_params, *earlier))
      continue;
    if (!function->has_same_signature(*earlier)) continue;
    if (function->is_system() != earlier->is_system())
      report_qualifier(*function, *earlier, function->is_system(), "system");
    if (function->is_inline() != earlier->is_inline())
      report_qualifier(*function, *earlier, function->is_inline(), "inline");
    if (!record) return earlier;
    SpecialisationPtr mine = function->get_specialisation();
    SpecialisationPtr theirs = earlier->get_specialisation();
    if (names_template(mine)) {
      if (names_template(theirs) && theirs->templ->get_id() == mine->templ->get_id() &&
          constants_agree(mine->arguments, theirs->arguments) &&
          volatile_arguments_agree(mine->arguments, theirs->arguments))
        return earlier;
    } else if (!names_template(theirs)) {
      return earlier;
    }
  }
  return nullptr;
}

FunctionPtr IFunctionContainer::add_function(const FunctionPtr& function) {
  // Upgrade mode keeps other adders out between the match and the insert,
  // so two threads never both store one function.
  boost::upgrade_lock<ObjectLock> look(list_lock_);
  const SpecialisationPtr record = function->get_specialisation();
  SUnmatched unmatched;
  std::swap(unmatched, last_unmatched);
  const bool repeated = unmatched.container == this && unmatched.function.lock() == function &&
                        unmatched.has_record == static_cast<bool>(record) &&
                        unmatched.record.lock() == record &&
                        unmatched.changes == function_changes.load(std::memory_order_acquire) &&
                        unmatched.ids_after == ThreadNewIdCount();
  if (repeated) {
    SkipObjectIds(unmatched.ids_taken);
  } else if (FunctionPtr earlier = match_declaration(function, record)) {
    if (settings().developer) {
      const std::string text = "--- function '" + function->get_name() +
                               "' was not added because similar function '" +
                               earlier->get_name() + "' already exists ---";
      print_info(text.c_str());
    }
    return earlier;
  }
  function->set_parent(scope()->as_scope());
  scope()->note_symbols(kFunctionSymbols);
  boost::upgrade_to_unique_lock<ObjectLock> change(look);
  auto range = functions_.equal_range(function->get_name());
  FunctionPtr added = functions_.emplace_hint(range.second, function->get_name(), function)->second;
  function_changes.fetch_add(1, std::memory_order_acq_rel);
  std::lock_guard<std::mutex> hold(index_lock_);
  if (index_) {
    auto known = index_->names.find(function->get_name());
    if (known != index_->names.end()) index_->append(&known->second, added);
  }
  return added;
}

FunctionPtr IFunctionContainer::find_declaration(const FunctionPtr& function,
                                                 const SpecialisationPtr& record,
                                                 bool search_parents) const {
  {
    ListRead read(list_lock_);
    const uint64_t changes = function_changes.load(std::memory_order_acquire);
    const uint64_t reports = qualifier_reports;
    const uint32_t ids_before = ThreadNewIdCount();
    last_unmatched = SUnmatched();
    if (FunctionPtr found = match_declaration(function, record)) return found;
    if (reports == qualifier_reports) {
      last_unmatched.container = this;
      last_unmatched.function = function;
      last_unmatched.record = record;
      last_unmatched.has_record = static_cast<bool>(record);
      last_unmatched.changes = changes;
      last_unmatched.ids_after = ThreadNewIdCount();
      last_unmatched.ids_taken = last_unmatched.ids_after - ids_before;
    }
  }
  if (!search_parents) return nullptr;
  auto parent = scope()->get_parent();
  return parent ? parent->find_declaration(function, record, true) : nullptr;
}

std::vector<std::pair<std::string, FunctionPtr>> IFunctionContainer::get_functions() const {
  ListRead read(list_lock_);
  return {functions_.begin(), functions_.end()};
}

size_t IFunctionContainer::function_count() const {
  ListRead read(list_lock_);
  return functions_.size();
}

FunctionPtr IFunctionContainer::replace_function(const FunctionPtr& replacement,
                                                 const FunctionPtr& old) {
  std::unique_lock<ObjectLock> change(list_lock_);
  for (auto& entry : functions_) {
    if (entry.second != old) continue;
    entry.second = replacement;
    function_changes.fetch_add(1, std::memory_order_acq_rel);
    std::lock_guard<std::mutex> hold(index_lock_);
    if (index_) {
      auto known = index_->names.find(entry.first);
      if (known != index_->names.end()) {
        // The entry's place among the functions of its name.
        uint32_t at = 0;
        for (auto before = functions_.lower_bound(entry.first); &*before != &entry; ++before) ++at;
        if (at < known->second.slots.size()) {
          known->second.slots[at].function = replacement;
          index_->file(&known->second, at);
        }
      }
    }
    return replacement;
  }
  return nullptr;
}

std::vector<FunctionPtr> IFunctionContainer::find_functions_here(
    const std::string& name, const ExplicitArgs& explicit_args) const {
  return functions_here(name, explicit_args, false);
}

std::vector<FunctionPtr> IFunctionContainer::functions_here(const std::string& name,
                                                            const ExplicitArgs& explicit_args,
                                                            bool agreeing) const {
  std::vector<FunctionPtr> named;
  {
    // The index's list holds the functions the test below may keep.
    ListRead read(list_lock_);
    const bool indexed =
        explicit_args ? indexed_explicit_functions(&index_lock_, &index_, functions_, name,
                                                   *explicit_args, agreeing, &named)
                      : indexed_plain_functions(name, &named);
    if (!indexed) {
      auto range = functions_.equal_range(name);
      for (auto entry = range.first; entry != range.second; ++entry) named.push_back(entry->second);
    }
  }
  std::vector<FunctionPtr> found;
  for (const FunctionPtr& function : named) {
    SpecialisationPtr record = function->get_specialisation();
    if (explicit_args) {
      if (names_template(record) && constants_agree(record->arguments, *explicit_args))
        found.push_back(function);
    } else if (!names_template(record) || (!has_constant(record->arguments) &&
                                            !has_volatile_argument(record->arguments))) {
      // A deduced argument is never volatile: an instance made for one is
      // named by explicit arguments alone.
      found.push_back(function);
    }
  }
  return found;
}

std::vector<FunctionPtr> IFunctionContainer::find_functions(const std::string& name,
                                                            const ExplicitArgs& explicit_args,
                                                            bool search_parents) const {
  return functions_outwards(name, explicit_args, search_parents, false);
}

std::vector<FunctionPtr> IFunctionContainer::functions_outwards(const std::string& name,
                                                                const ExplicitArgs& explicit_args,
                                                                bool search_parents,
                                                                bool agreeing) const {
  std::vector<FunctionPtr> found = functions_here(name, explicit_args, agreeing);
  if (!search_parents) return found;
  for (const auto& parent : scope()->get_ancestors_holding(kFunctionSymbols)) {
    auto outer = parent.first->functions_here(name, explicit_args, agreeing);
    found.insert(found.end(), outer.begin(), outer.end());
  }
  return found;
}

std::vector<FunctionPtr> IFunctionContainer::find_functions(const std::string& name,
                                                            bool search_parents) const {
  return find_functions(name, boost::none, search_parents);
}

FunctionPtr IFunctionContainer::choose_candidate(const my_position_iterator& position,
                                                 const std::shared_ptr<IContext>& context,
                                                 const std::vector<FunctionPtr>& candidates,
                                                 const ParamList& arguments,
                                                 bool template_flag) const {
  // Inside an instantiation that binds values, a template of the name here
  // is the one meant.
  const bool drop_named_templates = context && context->innermost_flag();
  std::vector<std::pair<FunctionPtr, CFunction::ECallRank>> scored;
  for (const FunctionPtr& function : candidates) {
    if (function && drop_named_templates &&
        scope()->has_template_name(function->get_name(), false))
      continue;
    CFunction::ECallRank rank = CFunction::kCallRefused;
    if (function)
      rank = function->rank_call(arguments);
    else
      report_internal_error_at(position, "NULL function pointer for range");
    scored.emplace_back(function, rank);
  }
  std::vector<FunctionPtr> exact;
  for (const auto& entry : scored)
    if (entry.second == CFunction::kCallExact) exact.push_back(entry.first);
  if (exact.size() > 1) {
    report_candidates(position, "multiple call candidates found (2):", exact);
    return nullptr;
  }
  if (exact.size() == 1) return exact.front();
  // An exact match but for the qualifiers a parameter takes or drops wins
  // over a conversion, and stands for an exact one in a call written with
  // template arguments.
  std::vector<FunctionPtr> qualified;
  for (const auto& entry : scored)
    if (entry.first && entry.second == CFunction::kCallQualified)
      qualified.push_back(entry.first);
  if (qualified.size() > 1) {
    report_candidates(position, "multiple call candidates found (2):", qualified);
    return nullptr;
  }
  if (qualified.size() == 1) return qualified.front();
  if (template_flag) return nullptr;
  std::vector<FunctionPtr> remaining;
  FunctionPtr choice;
  bool ambiguous = false;
  for (const auto& entry : scored) {
    if (!entry.first || entry.first->is_system()) continue;
    remaining.push_back(entry.first);
    if (entry.second != CFunction::kCallConverted) continue;
    if (choice) ambiguous = true;
    else choice = entry.first;
  }
  if (!choice && !ambiguous) {
    for (const auto& entry : scored) {
      if (!entry.first || entry.first->is_system()) continue;
      if (entry.second != CFunction::kCallNullPointer) continue;
      if (choice) ambiguous = true;
      else choice = entry.first;
    }
  }
  if (ambiguous) {
    report_candidates(position, "multiple call candidates found (3):", remaining);
    return nullptr;
  }
  return choice;
}

FunctionPtr IFunctionContainer::resolve_overload(const my_position_iterator& position,
                                                 const std::shared_ptr<IContext>& context,
                                                 const std::vector<FunctionPtr>& candidates,
                                                 const ParamList& arguments,
                                                 bool search_parents, bool template_flag) const {
  if (candidates.empty()) return nullptr;
  if (FunctionPtr chosen = choose_candidate(position, context, candidates, arguments, template_flag))
    return chosen;
  if (!search_parents) return nullptr;
  auto parent = scope()->get_parent();
  return parent ? parent->resolve_overload(position, context, candidates, arguments, true,
                                           template_flag)
                : nullptr;
}

FunctionPtr IFunctionContainer::resolve_call(const my_position_iterator& position,
                                             const std::shared_ptr<IContext>& context,
                                             const std::string& name, const ParamList& arguments,
                                             const ExplicitArgs& explicit_args,
                                             bool search_parents, bool template_flag) const {
  // The test below keeps only records whose type arguments equal the
  // explicit ones: the index leaves out those it would refuse by name.
  const bool agreeing = template_flag && explicit_args;
  std::vector<FunctionPtr> candidates =
      functions_outwards(name, explicit_args, search_parents, agreeing);
  if (!candidates.empty() && agreeing) {
    std::vector<FunctionPtr> kept;
    for (const FunctionPtr& function : candidates) {
      SpecialisationPtr record = function->get_specialisation();
      const TemplateArgs none;
      const TemplateArgs& mine = record ? record->arguments : none;
      bool agree = true;
      for (size_t i = 0; agree && i < mine.size() && i < explicit_args->size(); ++i) {
        if (mine[i].which() != kTypeArg || (*explicit_args)[i].which() != kTypeArg) continue;
        const DatatypePtr& a = boost::get<DatatypePtr>(mine[i]);
        const DatatypePtr& b = boost::get<DatatypePtr>((*explicit_args)[i]);
        agree = a && b && a->is_equal(*b);
      }
      if (agree) kept.push_back(function);
    }
    candidates.swap(kept);
  }
  return resolve_overload(position, context, candidates, arguments, search_parents,
                          template_flag);
}

FunctionPtr IFunctionContainer::find_single_function(const my_position_iterator& position,
                                                     const std::string& name,
                                                     const ExplicitArgs& explicit_args,
                                                     bool search_parents) const {
  return select_single_candidate(position, find_functions(name, explicit_args, search_parents));
}

FunctionPtr select_single_candidate(const my_position_iterator& position,
                                    const std::vector<FunctionPtr>& candidates) {
  if (candidates.size() == 1) return candidates.front();
  if (candidates.size() > 1) report_candidates(position, "multiple call candidates found (1):", candidates);
  return nullptr;
}

bool is_main_function(const CFunction& function) { return function.get_name() == "main"; }

bool is_interrupt_function(const CFunction& function, bool* high_priority) {
  const std::string name = function.get_name();
  if (name == "interrupt") {
    if (high_priority) *high_priority = true;
    return true;
  }
  if (name == "interrupt_low") {
    if (high_priority) *high_priority = false;
    return true;
  }
  return false;
}

}  // namespace halcyra
}  // namespace tarvix
