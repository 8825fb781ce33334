// Functions in scopes: a later declaration of a function is tied to the
// earlier one, other signatures are overloads, and a call finds the one
// function it means.
#include <mutex>
#include <shared_mutex>

#include "driver/print_manager.h"
#include "driver/settings.h"
#include "ir/operands/operand_factory.h"
#include "ir/operands/operand_types.h"
#include "symbols/function.h"
#include "symbols/source_position.h"
#include "symbols/symbol_locks.h"
#include "symbols/template_context.h"

namespace tarvix {
namespace halcyra {
namespace {

using ListRead = std::shared_lock<SymbolUpgradeLock>;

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

bool has_constant(const TemplateArgs& arguments) {
  for (const template_arg& argument : arguments)
    if (argument.which() == kConstantArg) return true;
  return false;
}

void report_qualifier(const CFunction& added, const CFunction& earlier, bool added_has,
                      const char* word) {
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

}  // namespace

bool CFunction::has_same_signature(const CFunction& earlier) const {
  if (!IDatatype::is_equal(earlier)) return false;
  TemplatePtr mine = get_template(), theirs = earlier.get_template();
  if (static_cast<bool>(mine) != static_cast<bool>(theirs)) return false;
  if (mine && !mine->is_equal(*theirs)) return false;
  if (match_arguments(earlier.get_params()) != 0) return false;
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

FunctionPtr IFunctionContainer::match_declaration(const FunctionMap& entries,
                                                  const FunctionPtr& function,
                                                  const SpecialisationPtr& record) {
  // Only a function of the same name has the same signature: the others
  // need not be looked at, and a unit's instances of one operator would
  // otherwise make each declaration scan all that came before.
  const auto named = entries.equal_range(function->get_name());
  const SpecialisationPtr own = function->get_specialisation();
  const bool instance = record && names_template(own);
  const std::vector<ParamPtr> own_params = instance ? function->get_params() : std::vector<ParamPtr>();
  for (auto entry_at = named.first; entry_at != named.second; ++entry_at) {
    const auto& entry = *entry_at;
    const FunctionPtr& earlier = entry.second;
    if (!earlier) continue;
    // The instances of one operator (one per constant of a long switch)
    // all share a name: an earlier one that cannot be the answer is passed
    // over without the full signature test, when that test could neither
    // warn nor make the operands of a type match.
    if (instance && !can_answer_instance(own, earlier) && same_qualifiers(*function, *earlier) &&
        signature_test_makes_nothing(own_params, *earlier))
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
          constants_agree(mine->arguments, theirs->arguments))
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
  boost::upgrade_lock<SymbolUpgradeLock> look(FunctionListLock());
  if (FunctionPtr earlier =
          match_declaration(functions_, function, function->get_specialisation())) {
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
  boost::upgrade_to_unique_lock<SymbolUpgradeLock> change(look);
  auto range = functions_.equal_range(function->get_name());
  return functions_.emplace_hint(range.second, function->get_name(), function)->second;
}

FunctionPtr IFunctionContainer::find_declaration(const FunctionPtr& function,
                                                 const SpecialisationPtr& record,
                                                 bool search_parents) const {
  {
    ListRead read(FunctionListLock());
    if (FunctionPtr found = match_declaration(functions_, function, record)) return found;
  }
  if (!search_parents) return nullptr;
  auto parent = scope()->get_parent();
  return parent ? parent->find_declaration(function, record, true) : nullptr;
}

std::vector<std::pair<std::string, FunctionPtr>> IFunctionContainer::get_functions() const {
  ListRead read(FunctionListLock());
  return {functions_.begin(), functions_.end()};
}

FunctionPtr IFunctionContainer::replace_function(const FunctionPtr& replacement,
                                                 const FunctionPtr& old) {
  std::unique_lock<SymbolUpgradeLock> change(FunctionListLock());
  for (auto& entry : functions_) {
    if (entry.second != old) continue;
    entry.second = replacement;
    return replacement;
  }
  return nullptr;
}

std::vector<FunctionPtr> IFunctionContainer::find_functions_here(
    const std::string& name, const ExplicitArgs& explicit_args) const {
  std::vector<FunctionPtr> named;
  {
    ListRead read(FunctionListLock());
    auto range = functions_.equal_range(name);
    for (auto entry = range.first; entry != range.second; ++entry) named.push_back(entry->second);
  }
  std::vector<FunctionPtr> found;
  for (const FunctionPtr& function : named) {
    SpecialisationPtr record = function->get_specialisation();
    if (explicit_args) {
      if (names_template(record) && constants_agree(record->arguments, *explicit_args))
        found.push_back(function);
    } else if (!names_template(record) || !has_constant(record->arguments)) {
      found.push_back(function);
    }
  }
  return found;
}

std::vector<FunctionPtr> IFunctionContainer::find_functions(const std::string& name,
                                                            const ExplicitArgs& explicit_args,
                                                            bool search_parents) const {
  std::vector<FunctionPtr> found = find_functions_here(name, explicit_args);
  if (!search_parents) return found;
  for (const auto& parent : scope()->get_ancestors_holding(kFunctionSymbols)) {
    auto outer = parent.first->find_functions_here(name, explicit_args);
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
  std::vector<std::pair<FunctionPtr, int>> scored;
  for (const FunctionPtr& function : candidates) {
    if (function && drop_named_templates &&
        scope()->has_template_name(function->get_name(), false))
      continue;
    int score = 2;
    if (function)
      score = function->match_arguments(arguments);
    else
      report_internal_error_at(position, "NULL function pointer for range");
    scored.emplace_back(function, score);
  }
  std::vector<FunctionPtr> exact;
  for (const auto& entry : scored)
    if (entry.second == 0) exact.push_back(entry.first);
  if (exact.size() > 1) {
    report_candidates(position, "multiple call candidates found (2):", exact);
    return nullptr;
  }
  if (exact.size() == 1) return exact.front();
  if (template_flag) return nullptr;
  std::vector<FunctionPtr> remaining;
  FunctionPtr choice;
  bool ambiguous = false;
  for (const auto& entry : scored) {
    if (!entry.first || entry.first->is_system()) continue;
    remaining.push_back(entry.first);
    if (entry.second != 1) continue;
    if (choice) ambiguous = true;
    else choice = entry.first;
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
  std::vector<FunctionPtr> candidates = find_functions(name, explicit_args, search_parents);
  if (!candidates.empty() && template_flag && explicit_args) {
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
