// The symbol model parses stored texts again through this: a template
// function's definition for an instance, its header alone, a struct or
// class template's text for an instance, and a whole expression.
#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/optional.hpp>
#include <boost/phoenix.hpp>

#include "driver/print_manager.h"
#include "grammar/declaration/declaration_parser.h"
#include "grammar/function/function_actions.h"
#include "grammar/function/grammar_function.h"
#include "grammar/remembered_class.h"
#include "grammar/statement/untaken_arms.h"
#include "ir/clone_map.h"
#include "ir/object_id.h"
#include "ir/operands/operand.h"
#include "ir/operands/operand_kinds.h"
#include "ir/operations/operation_family.h"
#include "ir/operations/statement_operations.h"
#include "grammar/types/plaintype_actions.h"
#include "symbols/function.h"
#include "symbols/scope_shape.h"
#include "symbols/symbol_parser.h"
#include "symbols/template_context.h"

namespace tarvix {
namespace halcyra {

namespace {

// Skips what the skipper passes over; true when the text ends there.
bool at_end(my_position_iterator first, const my_position_iterator& last) {
  grammar_skipper skipper;
  qi::skip_over(first, last, skipper);
  return first == last;
}

// Building a grammar costs more than parsing most of these texts (an
// operator's body is read again for every instance, one per case of a
// switch), so each thread keeps the grammars it built and lends them out
// again. A parse that starts while another one is under way on the thread
// (an instance made while an expression is read) gets a set of its own, as
// the grammars keep the state of the parse in progress; a set that a parse
// left by an exception is dropped.
struct function_grammars {
  lookup_list lookup;
  grammar_function function{lookup};
};

struct expression_grammars {
  lookup_list lookup;
  grammar_enum enums{lookup};
  grammar_expression expressions{lookup, enums};
};

struct type_grammars {
  lookup_list lookup;
  grammar_enum enums{lookup};
};

template <typename Set>
class grammar_lease {
 public:
  grammar_lease() : exceptions_(std::uncaught_exceptions()) {
    std::vector<std::unique_ptr<Set>>& spare = spares();
    if (spare.empty()) {
      set_.reset(new Set);
    } else {
      set_ = std::move(spare.back());
      spare.pop_back();
    }
  }
  ~grammar_lease() {
    if (std::uncaught_exceptions() == exceptions_) spares().push_back(std::move(set_));
  }
  grammar_lease(const grammar_lease&) = delete;
  grammar_lease& operator=(const grammar_lease&) = delete;

  Set* operator->() const { return set_.get(); }

 private:
  static std::vector<std::unique_ptr<Set>>& spares() {
    thread_local std::vector<std::unique_ptr<Set>> sets;
    return sets;
  }

  std::unique_ptr<Set> set_;
  int exceptions_;
};


// A body read again for every instance costs more than the rest of the
// instance's making (a switch makes an instance of operator== for each case
// value, and each reads the same text with the same types). Once two reads
// of a template's body with the same owner and type arguments took as many
// ids, and neither looked up a value parameter, said anything or left
// anything outside the block, the last read is kept unprepared, and the
// later instances get a copy of it: every copied object takes the id its
// source has moved on by where this read begins against where the kept one
// began, and the thread's ids go on where a read would have left them, so
// that the objects written are the same. Only the forms whose copy is known
// to stand for a read are kept; the records live on the thread, for the
// file it compiles. Most scopes of such a body are branches the constant
// conditions of an instance leave out: once a first copy showed that every
// object reached twice is reached from one scope's units, a later copy
// makes a scope's units only when they are asked for.
struct SBodyRecord {
  // Not kept alive by the record: the file's symbols go with the file.
  std::weak_ptr<ITemplate> templ;
  std::weak_ptr<CScope> owner;
  TemplateArgs arguments;
  uint32_t last_count = 0;  // ids the last read took
  bool refused = false;
  ScopePtr kept;                    // the copy of a read, unprepared
  uint32_t kept_first = 0;          // where that read began, in the copy's ids
  std::vector<uint32_t> kept_vars;  // the function's variables it saw
  // The objects of the kept copy that a copy of it reaches more than once,
  // once a first copy found them.
  std::shared_ptr<const std::vector<const void*>> kept_shared;
  // No type of the kept copy is one an instance's walks give another type,
  // so they may pass over the scopes whose units are not made yet.
  bool plain_types = false;
  // A copy may make a scope's units when they are asked for.
  bool deferrable = false;
  my_position_iterator start;       // where the read began in the text
  my_position_iterator stop;        // and where it ended
};

struct SBodyRecords {
  std::weak_ptr<CScope> global;
  std::vector<std::unique_ptr<SBodyRecord>> records;
};

SBodyRecords& body_records() {
  thread_local SBodyRecords records;
  return records;
}

bool same_arguments(const TemplateArgs& a, const TemplateArgs& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].which() != b[i].which()) return false;
    // A value argument is read as its parameter's name: any value will do.
    if (a[i].which() == kConstantArg) continue;
    if (a[i].which() != kTypeArg) return false;
    if (!template_args_equal(a[i], b[i]) || template_arg_text(a[i]) != template_arg_text(b[i]))
      return false;
  }
  return true;
}

// The record of the reads of this body, made on the first; empty when the
// read may not be kept at all.
SBodyRecord* body_record(const ContextPtr& context, const ScopePtr& owner,
                         const SpecialisationPtr& record) {
  if (!record || !record->templ || !owner || !context) return nullptr;
  // Only a file's own range of ids can be moved on.
  if (!SetThreadObjectId(PeekThreadObjectId())) return nullptr;
  // The bindings of an enclosing instantiation may reach the text too.
  if (context->copy_stack().size() != 1) return nullptr;
  for (const template_arg& argument : record->arguments)
    if (argument.which() == kOperandArg) return nullptr;
  SBodyRecords& records = body_records();
  std::shared_ptr<CScope> global = owner->get_global_scope();
  if (!global) return nullptr;
  if (records.global.lock() != global) {
    records.records.clear();
    records.global = global;
  }
  for (const auto& entry : records.records)
    if (entry->templ.lock() == record->templ && entry->owner.lock() == owner &&
        same_arguments(entry->arguments, record->arguments))
      return entry->refused ? nullptr : entry.get();
  records.records.emplace_back(new SBodyRecord);
  SBodyRecord* entry = records.records.back().get();
  entry->templ = record->templ;
  entry->owner = owner;
  entry->arguments = record->arguments;
  return entry;
}

// Whether a copy of a block stands for a read of its text: every statement,
// operation and operand is of a kind whose copy is whole, and every
// variable it names is one the copy finds again, the function's own or
// one the block declares around the reference.
class CCopyableBlock {
 public:
  explicit CCopyableBlock(const CFunction& function) {
    for (const auto& entry : function.get_vars()) visible_.push_back(entry.first);
    for (const ParamPtr& param : function.get_params())
      if (param && param->get_var()) visible_.push_back(param->get_var()->get_id());
  }

  bool scope(const CScope& scope) {
    // A branch's scope is reached both as a unit of its parent and through
    // its condition, so a nested branch is reached many times over. The
    // answer depends on nothing but the scope and the variables in sight,
    // and a walk that finds a part not whole ends the whole test: a scope
    // found whole before with the same variables in sight is whole again.
    const auto known = whole_.find(&scope);
    if (known != whole_.end() && known->second == visible_) return true;
    if (typeid(scope) != typeid(CScope) || !scope.is_active()) return false;
    // What a copy of a scope shares with its source, or does not copy.
    if (scope.type_count() != 0 || scope.function_count() != 0 || scope.template_count() != 0 ||
        scope.file_name_count() != 0 || scope.holds_constants() || scope.member_count() != 0)
      return false;
    const size_t outer = visible_.size();
    for (const auto& entry : scope.get_vars()) {
      if (!entry.second || entry.second->is_static() || entry.second->get_initialiser_text())
        return false;
      note_type(entry.second->get_type());
      visible_.push_back(entry.first);
    }
    bool whole = true;
    for (const SUnit& unit : scope.get_units()) {
      switch (unit.kind) {
        case kOperandUnit:
          whole = operand(unit.operand);
          break;
        case kOperationUnit:
          whole = operation(unit.operation);
          break;
        case kScopeUnit:
          whole = unit.scope && this->scope(*unit.scope);
          break;
        default:
          whole = false;
          break;
      }
      if (!whole) break;
    }
    visible_.resize(outer);
    if (whole) whole_[&scope] = visible_;
    return whole;
  }

  // Every type the block's variables and operands have is a plain one:
  // neither a struct, union or class (nor a template's use of one) nor a
  // typedef of one, the only types an instance's walks retarget.
  bool plain_types() const { return plain_; }

 private:
  void note_type(DatatypePtr type) {
    while (type && plain_) {
      switch (class_of_type(*type)) {
        case kScopeType:
          plain_ = false;
          return;
        case kAliasType:
          type = static_cast<const CAliasType&>(*type).get_target();
          break;
        default:
          type = nullptr;
          break;
      }
    }
  }

  bool operand(const OperandPtr& operand) {
    if (!operand) return false;
    note_type(operand->get_type());
    switch (operand->get_kind()) {
      case kIdOperand:
      case kNumOperand:
      case kAsmOperand:
        return true;
      case kVarOperand: {
        auto reference = std::dynamic_pointer_cast<CVarOperand>(operand);
        VarPtr variable = reference ? reference->GetVar() : nullptr;
        return variable &&
               std::find(visible_.begin(), visible_.end(), variable->get_id()) != visible_.end();
      }
      case kCodeOperand:
        return operation(operand->get_operation());
      default:
        return false;
    }
  }

  bool operation(const OperationPtr& operation) {
    if (!operation) return false;
    for (const OperandPtr& input : operation->get_operands())
      if (!operand(input)) return false;
    switch (class_of_operation(*operation)) {
      case kCondition: {
        const auto& condition = static_cast<const CConditionalOperation&>(*operation);
        if (condition.is_loop()) return false;
        for (const ScopePtr& branch : {condition.GetTrueBranch(), condition.GetFalseBranch()})
          if (branch && !scope(*branch)) return false;
        return operand(condition.GetOperand());
      }
      case kLabel:
        // A label put down takes the copy of its scope's label.
        return true;
      case kIndex:
        return false;
      case kUnary:
        return operand(static_cast<const CUnaryOperation&>(*operation).GetOperand());
      case kBinary: {
        const auto& binary = static_cast<const CBinaryOperation&>(*operation);
        return operand(binary.GetLeft()) && operand(binary.GetRight());
      }
      case kWritten: {
        const auto& written = static_cast<const CBinaryLValueOperation&>(*operation);
        return operand(written.GetLeft()) && operand(written.GetRight());
      }
      default:
        return false;
    }
  }

  // What the walk does with an object follows from its class alone, which
  // the casts below tell, in this order; a block's walk asks for tens of
  // thousands of objects of a few dozen classes, so each class is asked
  // about once per thread.
  enum EClass : uint8_t {
    kCondition, kLabel, kIndex, kUnary, kBinary, kWritten,  // operations
    kScopeType, kAliasType,                                 // types
    kOtherClass
  };

  static EClass class_of_operation(const IOperation& operation) {
    return remembered_class(operation, [](const IOperation& object) {
      if (dynamic_cast<const CConditionalOperation*>(&object)) return kCondition;
      if (dynamic_cast<const CLabelOperation*>(&object)) return kLabel;
      if (dynamic_cast<const CIndexOperation*>(&object)) return kIndex;
      if (dynamic_cast<const CUnaryOperation*>(&object)) return kUnary;
      if (dynamic_cast<const CBinaryOperation*>(&object)) return kBinary;
      if (dynamic_cast<const CBinaryLValueOperation*>(&object)) return kWritten;
      return kOtherClass;
    });
  }

  static EClass class_of_type(const IDatatype& type) {
    return remembered_class(type, [](const IDatatype& object) {
      if (dynamic_cast<const CScope*>(&object)) return kScopeType;
      if (dynamic_cast<const CAliasType*>(&object)) return kAliasType;
      return kOtherClass;
    });
  }

  std::vector<uint32_t> visible_;
  bool plain_ = true;
  // The scopes found whole, each with the variables in sight then.
  std::unordered_map<const CScope*, std::vector<uint32_t>> whole_;
};

// The function's variables and parameters, which the block reaches.
std::vector<uint32_t> var_ids(const CFunction& function) {
  std::vector<uint32_t> ids;
  for (const auto& entry : function.get_vars()) ids.push_back(entry.first);
  for (const ParamPtr& param : function.get_params())
    ids.push_back(param && param->get_var() ? param->get_var()->get_id() : 0);
  return ids;
}

// The kept copy's ids lie this far from those of the read it was made of,
// above every id a file's range gives out, so that no registry keyed by id
// takes the kept objects for those of the read.
constexpr uint32_t kKeptIdShift = 0x80000000u;

// A whole copy of the block into the function, its objects' ids those of
// the source moved on by `shift`, the function's variables the source saw
// replaced by this function's; empty when some object of the copy took a
// new id or the copy found something missing (the copy then does not
// stand for a read). Most objects of a block are reached once: with
// `shared`, only the objects it names are remembered for the copy to reach
// again, and with `defer` too a scope's units are made when first asked
// for; else every object is, `again` (if given) gets those that were
// reached again and `apart` whether each of them was reached from one
// scope's units alone. A block of `objects` ids is reserved for.
ScopePtr copy_block(const ScopePtr& block, const FunctionPtr& function, uint32_t shift,
                    const std::vector<uint32_t>& seen_vars, size_t objects,
                    const std::shared_ptr<const std::vector<const void*>>& shared, bool defer,
                    std::vector<const void*>* again, bool* apart) {
  SCloneMap clones;
  const std::vector<uint32_t> own_vars = var_ids(*function);
  if (own_vars.size() != seen_vars.size()) return nullptr;
  for (size_t i = 0; i < own_vars.size(); ++i) clones.Set(seen_vars[i], own_vars[i]);
  const SDeferredCopy deferred{shift, shared};
  std::optional<ScopedWholeClone> whole;
  if (shared && defer)
    whole.emplace(deferred);
  else if (shared)
    whole.emplace(shared.get());
  else
    whole.emplace(objects);
  const ScopedCopiedIds ids(shift);
  ScopePtr copy;
  try {
    copy = copy_branch_scope(block, clones, function);
  } catch (const std::string&) {
    return nullptr;
  }
  if (!copy || ids.new_ids() != 0) return nullptr;
  if (again) *again = whole->reached_again();
  if (apart) *apart = !whole->reached_across_scopes();
  return copy;
}

// The shapes of the function, its owner and the file's global scope.
struct SReadShapes {
  SReadShapes(const CScope& function, const CScope& owner, const CScope& global)
      : function(function), owner(owner), global(global) {}
  bool operator==(const SReadShapes& other) const {
    return function == other.function && owner == other.owner && global == other.global;
  }
  SScopeShape function, owner, global;
};

class FunctionParser : public ISymbolParser {
 public:
  FunctionPtr parse_function_header(const ContextPtr& context, const ScopePtr& scope,
                                    const my_position_iterator& begin,
                                    const my_position_iterator& end,
                                    my_position_iterator* stop) override {
    instance_context_guard bindings(context);
    const grammar_lease<function_grammars> grammars;
    grammar_function& grammar = grammars->function;
    grammar_skipper skipper;
    my_position_iterator first = begin;
    FunctionPtr function;
    namespace phx = boost::phoenix;
    if (!qi::phrase_parse(first, end, grammar.func_header(phx::val(scope_arg(scope))), skipper,
                          qi::skip_flag::dont_postskip, function))
      return nullptr;
    if (stop) *stop = first;
    return function;
  }

  // The text is what follows the header that parse_function_header read
  // into template_function: the body, parsed into that function, which is
  // then entered into owner as the instance. Without a header function the
  // text is a whole definition.
  FunctionPtr parse_function(const ContextPtr& context, const ScopePtr&, const ScopePtr& owner,
                             const SpecialisationPtr& record,
                             const FunctionPtr& template_function,
                             const my_position_iterator& begin,
                             const my_position_iterator& end) override {
    instance_context_guard bindings(context);
    const grammar_lease<function_grammars> grammars;
    grammar_function& grammar = grammars->function;
    grammar_skipper skipper;
    my_position_iterator first = begin;
    FunctionPtr function;
    namespace phx = boost::phoenix;
    const scope_arg scope = owner;
    bool parsed = false;
    if (template_function) {
      const position_range at(begin, begin);
      const uint32_t first_id = PeekThreadObjectId();
      SBodyRecord* entry = body_record(context, owner, record);
      ScopePtr block;
      if (entry && entry->kept && entry->start == begin) {
        const bool known = entry->kept_shared != nullptr;
        std::vector<const void*> again;
        bool apart = false;
        block = copy_block(entry->kept, template_function, first_id - entry->kept_first,
                           entry->kept_vars, entry->last_count, entry->kept_shared,
                           entry->deferrable, known ? nullptr : &again, &apart);
        if (block) {
          if (!known) {
            entry->kept_shared =
                std::make_shared<const std::vector<const void*>>(std::move(again));
            entry->deferrable = entry->plain_types && apart;
          }
          template_function->add_unit(SUnit{kScopeUnit, nullptr, nullptr, block, nullptr});
          SetThreadObjectId(first_id + entry->last_count);
          first = entry->stop;
          parsed = true;
        } else {
          // The copy took ids of its own: read the text, and this body
          // from now on.
          SetThreadObjectId(first_id);
          entry->refused = true;
          entry->kept.reset();
          entry->kept_shared.reset();
          entry->deferrable = false;
          entry = nullptr;
        }
      }
      if (!block) {
        const uint32_t messages = messages_on_this_thread();
        const uint32_t lookups = bound_value_lookups();
        std::shared_ptr<CScope> global = entry ? owner->get_global_scope() : nullptr;
        boost::optional<SReadShapes> before;
        if (entry) before.emplace(*template_function, *owner, *global);
        {
          // A kept read stands for reads with other values. The first read
          // of a body is never kept: the second, if it takes as many ids.
          const ScopedUntakenArms untaken(entry == nullptr || entry->last_count == 0);
          parsed = qi::phrase_parse(first, end,
                                    grammar.func_block(phx::val(scope_arg(template_function))),
                                    skipper, qi::skip_flag::dont_postskip, block);
        }
        const uint32_t count = PeekThreadObjectId() - first_id;
        if (entry) {
          SReadShapes after(*template_function, *owner, *global);
          --after.function.units;
          const bool steady = parsed && block && messages == messages_on_this_thread() &&
                              lookups == bound_value_lookups() && *before == after &&
                              at_end(first, end);
          if (!steady) {
            entry->refused = true;
          } else if (CCopyableBlock copyable(*template_function);
                     count == entry->last_count && copyable.scope(*block)) {
            const std::vector<uint32_t> seen = var_ids(*template_function);
            entry->kept = copy_block(block, template_function, kKeptIdShift, seen, count, nullptr,
                                     false, nullptr, nullptr);
            entry->kept_shared.reset();
            entry->plain_types = copyable.plain_types();
            entry->deferrable = false;
            SetThreadObjectId(first_id + count);
            entry->kept_first = first_id + kKeptIdShift;
            entry->kept_vars = seen;
            entry->start = begin;
            entry->stop = first;
            if (!entry->kept) entry->refused = true;
          }
          entry->last_count = count;
        }
      }
      // As the whole definition's rule declares the instance after its block.
      if (parsed) {
        function = declare_function(at, scope, scope, record, template_function, true);
        parsed = function && set_function_body(function, block);
      }
    } else {
      parsed = qi::phrase_parse(first, end,
                                grammar(phx::val(scope), phx::val(scope), phx::val(record)),
                                skipper, qi::skip_flag::dont_postskip, function);
    }
    if (!parsed || !function || !at_end(first, end)) return nullptr;
    return function;
  }

  bool parse_expression(const ContextPtr& context, const ScopePtr& scope,
                        const my_position_iterator& begin, const my_position_iterator& end,
                        std::shared_ptr<COperand>* value) override {
    instance_context_guard bindings(context);
    const grammar_lease<expression_grammars> grammars;
    grammar_expression& expressions = grammars->expressions;
    grammar_skipper skipper;
    my_position_iterator first = begin;
    std::shared_ptr<COperand> operand;
    namespace phx = boost::phoenix;
    if (!qi::phrase_parse(first, end, expressions.stat(phx::val(scope_arg(scope))), skipper,
                          qi::skip_flag::dont_postskip, operand))
      return false;
    if (value) *value = operand;
    return true;
  }

  DatatypePtr parse_datatype(const ContextPtr& context, const ScopePtr& scope,
                             const my_position_iterator& begin, const my_position_iterator& end,
                             const std::string& template_name,
                             const std::string& instance_name) override {
    instance_context_guard bindings(context);
    instance_name_guard naming(template_name, instance_name);
    const grammar_lease<type_grammars> grammars;
    grammar_enum& enums = grammars->enums;
    grammar_skipper skipper;
    my_position_iterator first = begin;
    DatatypePtr type;
    namespace phx = boost::phoenix;
    if (!qi::phrase_parse(first, end, enums.datatypes(phx::val(scope_arg(scope))), skipper,
                          qi::skip_flag::dont_postskip, type) ||
        !at_end(first, end))
      return nullptr;
    return type;
  }

  bool parse_initialiser_list(const ContextPtr&, const ScopePtr& scope, const DatatypePtr& type,
                              const my_position_iterator& begin, const my_position_iterator& end,
                              SInitNode* list) override {
    return parse_initialiser_text(scope, type, begin, end, list);
  }
};

}  // namespace

void install_function_parser() {
  static std::once_flag once;
  std::call_once(once, [] { register_symbol_parser(std::make_shared<FunctionParser>()); });
}

}  // namespace halcyra
}  // namespace tarvix
