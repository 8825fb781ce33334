/*
 * Keeps templates' parameters, arguments, source text and base, compares and prints them, and
 * turns a function template's text into a parsed header. All templates share one reader-writer
 * lock and all function text records another, and a thread must not take a lock it already holds.
 * Methods therefore copy what they need under the lock and call into types, operands or other
 * templates after letting go. Adding a parameter or argument raises a generation number, which
 * shape() returns with the state it belongs to. Header parsing needs the text set and a grammar
 * registered beforehand; without a grammar it yields an empty record.
 */
#include "symbols/template.h"

#include <mutex>
#include <shared_mutex>
#include <utility>

#include <boost/container/small_vector.hpp>

#include "driver/print_manager.h"
#include "ir/operands/operand.h"
#include "symbols/function.h"
#include "symbols/symbol_locks.h"
#include "symbols/symbol_parser.h"

namespace tarvix {
namespace halcyra {
namespace {

using Read = std::shared_lock<SymbolLock>;
using Write = std::unique_lock<SymbolLock>;

// Guards parser, which is empty until a grammar is registered.
std::mutex parser_lock;
std::shared_ptr<ISymbolParser> parser;

// Two nulls are equal and a null differs from any object, so is_equal is called only on two
// distinct, non-null objects.
template <typename T>
bool same_or_equal(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
  if (a == b) return true;
  if (!a || !b) return false;
  return a->is_equal(*b);
}

// The kinds are compared first because boost::get by reference throws when the variant holds
// another type. Past that, two null parameters of one kind are equal.
bool params_equal(const template_param& a, const template_param& b) {
  if (a.which() != b.which()) return false;
  if (a.which() == kValueParam) {
    const auto& x = boost::get<std::shared_ptr<template_val_param>>(a);
    const auto& y = boost::get<std::shared_ptr<template_val_param>>(b);
    return x && y ? x->is_equal(*y) : x == y;
  }
  const auto& x = boost::get<std::shared_ptr<template_type_param>>(a);
  const auto& y = boost::get<std::shared_ptr<template_type_param>>(b);
  return x && y ? x->is_equal(*y) : x == y;
}

std::string param_text(const template_param& param) {
  if (param.which() == kTypeParam) {
    const auto& type = boost::get<std::shared_ptr<template_type_param>>(param);
    return type ? template_type_param_text(*type) : "?";
  }
  const auto& value = boost::get<std::shared_ptr<template_val_param>>(param);
  return value ? template_val_param_text(*value) : "?";
}

bool arg_is_null(const template_arg& argument) {
  switch (argument.which()) {
    case kTypeArg: return !boost::get<DatatypePtr>(argument);
    case kConstantArg: return !boost::get<ConstantPtr>(argument);
    // Whatever is neither a type nor a constant is taken to be an operand; a further kind of
    // argument would need its own case here.
    default: return !boost::get<std::shared_ptr<COperand>>(argument);
  }
}

}  // namespace

// The name counts: "class T" and "class U" are different parameters even when neither has a
// default.
bool template_type_param::is_equal(const template_type_param& other) const {
  return name == other.name && same_or_equal(default_type, other.default_type);
}

bool template_val_param::is_equal(const template_val_param& other) const {
  return name == other.name && same_or_equal(constant, other.constant);
}

// On a match *answer becomes false; on a miss it is left as it was. A caller that wants only the
// result may pass null.
bool template_val_param_matches(const std::string& identifier, bool* answer,
                                const template_val_param& param) {
  if (identifier != param.name) return false;
  if (answer) *answer = false;
  return true;
}

bool template_type_param_has_default(const template_type_param& param) {
  return static_cast<bool>(param.default_type);
}

bool template_val_param_has_default(const template_val_param& param) {
  return param.has_default();
}

std::string template_type_param_text(const template_type_param& param) {
  std::string text = "class " + param.name;
  if (template_type_param_has_default(param)) text += "=" + param.default_type->get_text(0);
  return text;
}

std::string template_val_param_text(const template_val_param& param) {
  std::string text;
  // The type is known only through the constant, so a parameter without one prints as its bare
  // name.
  if (param.constant && param.constant->get_type())
    text = param.constant->get_type()->get_text(0) + " ";
  text += param.name;
  if (template_val_param_has_default(param))
    text += "=" + const_value_text(*param.constant->get_value());
  return text;
}

const std::string& template_param_name(const template_param& param) {
  // Static so that a null parameter can still be answered by reference. In the other cases the
  // reference points into the parameter and lasts only as long as that does.
  static const std::string none;
  if (param.which() == kTypeParam) {
    const auto& type = boost::get<std::shared_ptr<template_type_param>>(param);
    return type ? type->name : none;
  }
  const auto& value = boost::get<std::shared_ptr<template_val_param>>(param);
  return value ? value->name : none;
}

// Arguments of different kinds are unequal, even a constant and an operand that stand for the same
// value. Two operands are compared by name, not by value.
bool template_args_equal(const template_arg& a, const template_arg& b) {
  if (a.which() != b.which()) return false;
  switch (a.which()) {
    case kTypeArg: return same_or_equal(boost::get<DatatypePtr>(a), boost::get<DatatypePtr>(b));
    case kConstantArg: {
      const ConstantPtr& x = boost::get<ConstantPtr>(a);
      const ConstantPtr& y = boost::get<ConstantPtr>(b);
      return same_or_equal(x, y);
    }
    default: {
      const auto& x = boost::get<std::shared_ptr<COperand>>(a);
      const auto& y = boost::get<std::shared_ptr<COperand>>(b);
      return x && y ? x->has_same_name(*y) : x == y;
    }
  }
}

// Gives the type's address for a type argument that is neither an alias nor a function pointer,
// else null. The pointer owns nothing and is good only while some argument or other owner keeps
// the type alive.
const IDatatype* self_named_type(const template_arg& argument) {
  // The pointer form of boost::get returns null for another kind of argument instead of throwing.
  const DatatypePtr* type = boost::get<DatatypePtr>(&argument);
  if (!type || !*type || (*type)->is_alias() || (*type)->is_fptr()) return nullptr;
  return type->get();
}

std::string template_arg_text(const template_arg& argument) {
  if (arg_is_null(argument)) {
    // A null argument is reported but still printed as "?", so the caller gets a complete text.
    report_internal_error("", "null template argument");
    return "?";
  }
  switch (argument.which()) {
    case kTypeArg: return boost::get<DatatypePtr>(argument)->get_text(0);
    case kConstantArg: return boost::get<ConstantPtr>(argument)->text();
    default: return boost::get<std::shared_ptr<COperand>>(argument)->print(0);
  }
}

// Function text records.

SFunctionText::SFunctionText(std::shared_ptr<CFunction> function,
                             const my_position_iterator& begin, const my_position_iterator& end)
    : function_(std::move(function)), begin_(begin), end_(end) {}

SFunctionText::SFunctionText(const SFunctionText& other)
    : function_(other.get_function()), begin_(other.get_begin()), end_(other.get_end()) {}

SFunctionText& SFunctionText::operator=(const SFunctionText& other) {
  if (this == &other) return *this;
  // Read before the write lock is taken: the getters take FunctionTextLock themselves, and calling
  // them under it would take it twice.
  std::shared_ptr<CFunction> function = other.get_function();
  my_position_iterator begin = other.get_begin();
  my_position_iterator end = other.get_end();
  {
    Write change(FunctionTextLock());
    // Swapped, not assigned, so that if this was the last reference to the old function, its
    // destructor runs after the lock is released.
    function_.swap(function);
    begin_ = begin;
    end_ = end;
  }
  return *this;  // the function held before goes with `function` here
}

// Returns an owning copy, so the function stays alive for the caller even if the record is
// assigned to right afterwards.
std::shared_ptr<CFunction> SFunctionText::get_function() const {
  Read read(FunctionTextLock());
  return function_;
}

my_position_iterator SFunctionText::get_begin() const {
  Read read(FunctionTextLock());
  return begin_;
}

my_position_iterator SFunctionText::get_end() const {
  Read read(FunctionTextLock());
  return end_;
}

// Templates.

void ITemplate::set_text(const my_position_iterator& begin, const my_position_iterator& end) {
  Write change(TemplateObjectLock());
  begin_ = begin;
  end_ = end;
}

my_position_iterator ITemplate::get_text_begin() const {
  Read read(TemplateObjectLock());
  return begin_;
}

my_position_iterator ITemplate::get_text_end() const {
  Read read(TemplateObjectLock());
  return end_;
}

void ITemplate::add_param(const template_param& param) {
  Write change(TemplateObjectLock());
  params_.push_back(param);
  // Raised under the same write lock as the change, so no reader can pair the new list with the
  // old generation.
  shape_generation_.fetch_add(1);
}

TemplateParams ITemplate::get_params() const {
  Read read(TemplateObjectLock());
  return params_;
}

// The first type parameter of that name wins; a value parameter of the same name is passed over.
// Null when there is none.
std::shared_ptr<template_type_param> ITemplate::find_type_param(const std::string& name) const {
  Read read(TemplateObjectLock());
  for (const template_param& param : params_) {
    if (param.which() != kTypeParam) continue;
    const auto& type = boost::get<std::shared_ptr<template_type_param>>(param);
    if (type && type->name == name) return type;
  }
  return nullptr;
}

std::shared_ptr<template_val_param> ITemplate::find_val_param(const std::string& name) const {
  Read read(TemplateObjectLock());
  for (const template_param& param : params_) {
    if (param.which() != kValueParam) continue;
    const auto& value = boost::get<std::shared_ptr<template_val_param>>(param);
    if (value && value->name == name) return value;
  }
  return nullptr;
}

uint32_t ITemplate::param_count() const {
  Read read(TemplateObjectLock());
  return static_cast<uint32_t>(params_.size());
}

void ITemplate::add_argument(const template_arg& argument) {
  // Worked out before locking because it calls into the argument's type, which should not run
  // under this lock.
  const IDatatype* self_named = self_named_type(argument);
  Write change(TemplateObjectLock());
  arguments_.push_back(argument);
  // Kept in step with arguments_: entry i of both lists describes the same argument, so nothing
  // may be added to one alone.
  self_named_.push_back(self_named);
  shape_generation_.fetch_add(1);
}

TemplateArgs ITemplate::get_arguments() const {
  Read read(TemplateObjectLock());
  return arguments_;
}

template_arg ITemplate::get_argument(size_t at) const {
  Read read(TemplateObjectLock());
  // Past the end the answer is a null type argument, not an error; template_arg_text would report
  // such an argument as an internal error.
  return at < arguments_.size() ? arguments_[at] : template_arg(DatatypePtr());
}

bool ITemplate::has_arguments() const {
  Read read(TemplateObjectLock());
  return !arguments_.empty();
}

uint32_t ITemplate::argument_count() const {
  Read read(TemplateObjectLock());
  return static_cast<uint32_t>(arguments_.size());
}

// Uses the same rule as add_argument, so entry i here can be set against entry i of a template's
// self_named_.
ITemplate::SGiven::SGiven(const TemplateArgs& arguments) {
  self_named.reserve(arguments.size());
  for (const template_arg& argument : arguments) self_named.push_back(self_named_type(argument));
}

// Generation, count and type pointers are taken under one read lock and so describe the same
// moment. The pointers do not keep the types alive.
ITemplate::SShape ITemplate::shape() const {
  SShape shape;
  Read read(TemplateObjectLock());
  shape.generation = shape_generation_.load();
  shape.param_count = static_cast<uint32_t>(params_.size());
  shape.self_named = self_named_;
  return shape;
}

// True means the given arguments cannot be this template's own. The cheap test by shape comes
// first, then the first argument is compared alone, and only if that agrees are the rest copied. A
// template that still has parameters, or has no arguments, is not refused beyond its shape.
bool ITemplate::own_arguments_refuse(const TemplateArgs& given) const {
  // Built before the lock is taken, as it asks each given type about itself.
  const SGiven by_names(given);
  template_arg first;
  {
    Read read(TemplateObjectLock());
    if (refuses_by_shape(params_.size(), self_named_, by_names)) return true;
    if (!params_.empty() || arguments_.empty()) return false;
    first = arguments_.front();
  }
  // Compared outside the lock: an equality test may read templates too.
  if (!template_args_equal(first, given[0])) return true;
  boost::container::small_vector<template_arg, 4> own;
  {
    Read read(TemplateObjectLock());
    // The lock was free in between and arguments may have been added, so the size is tested again
    // before given is indexed by it.
    if (arguments_.size() > given.size()) return true;
    // Leaves out the first argument, already compared, so own[i] belongs with given[i + 1]: of
    // three arguments, own[0] and own[1] meet given[1] and given[2].
    own.assign(arguments_.begin() + 1, arguments_.end());
  }
  for (size_t i = 0; i < own.size(); ++i)
    if (!template_args_equal(own[i], given[i + 1])) return true;
  return false;
}

void ITemplate::set_base(const std::shared_ptr<ITemplate>& base) {
  bool overwriting;
  {
    Write change(TemplateObjectLock());
    // The base is held weakly, so one that has since been destroyed counts as none and may be
    // replaced silently. Setting the same live base again is reported, and the new value is stored
    // either way.
    overwriting = !base_.expired();
    base_ = base;
  }
  // Reported only once the lock is free, so the message code does not run under it.
  if (overwriting) report_internal_error("", "ITemplate::set_base: overwriting base");
}

// Null when no base was set or the base no longer exists; callers must test for it.
std::shared_ptr<ITemplate> ITemplate::get_base() const {
  Read read(TemplateObjectLock());
  return base_.lock();
}

// The texts are built from copies: a parameter's or argument's text may ask
// another template.
std::string ITemplate::params_text() const {
  std::string text = "<";
  bool first = true;
  for (const template_param& param : get_params()) {
    if (!first) text += ",";
    first = false;
    text += param_text(param);
  }
  return text + ">";
}

std::string ITemplate::args_text() const {
  std::string text = "<";
  bool first = true;
  for (const template_arg& argument : get_arguments()) {
    if (!first) text += ",";
    first = false;
    text += template_arg_text(argument);
  }
  return text + ">";
}

// With one parameter T and no arguments, text("int f") gives "template <class T> int f " with a
// trailing space; arguments, if any, follow that space in angle brackets.
std::string ITemplate::text(const char* name) const {
  std::string text = "template " + params_text() + " " + (name ? name : "") + " ";
  if (has_arguments()) text += args_text();
  return text;
}

// Both sequences are copied and compared with no lock held: comparing
// type arguments may compare the templates of nested types.
bool ITemplate::is_equal(const ITemplate& other) const {
  if (this == &other) return true;
  // Most templates asked differ in how many parameters or arguments they
  // have, or in a parameter's kind or name: told by those, before any copy
  // is made (the names are constant, and reading them calls out to nothing).
  {
    // One read lock covers both templates, since they share it; locking once for each would take
    // it twice.
    Read read(TemplateObjectLock());
    if (params_.size() != other.params_.size() || arguments_.size() != other.arguments_.size())
      return false;
    for (size_t i = 0; i < params_.size(); ++i) {
      if (params_[i].which() != other.params_[i].which() ||
          template_param_name(params_[i]) != template_param_name(other.params_[i]))
        return false;
    }
  }
  const TemplateParams mine = get_params(), theirs = other.get_params();
  // Tested again because the lock was released after the first look, and the loop indexes both
  // copies by one size.
  if (mine.size() != theirs.size()) return false;
  for (size_t i = 0; i < mine.size(); ++i)
    if (!params_equal(mine[i], theirs[i])) return false;
  const TemplateArgs my_args = get_arguments(), their_args = other.get_arguments();
  if (my_args.size() != their_args.size()) return false;
  for (size_t i = 0; i < my_args.size(); ++i)
    if (!template_args_equal(my_args[i], their_args[i])) return false;
  return true;
}

// Only the kinds are read: no copy of the parameters is needed.
bool ITemplate::check_arguments(const TemplateArgs& arguments) const {
  // A constant and an operand both fit a value parameter. For <class T, int N>, a type followed by
  // either one passes, while a constant followed by a type fails. The argument values are not
  // looked at, so a null argument of the right kind passes too.
  Read read(TemplateObjectLock());
  const TemplateParams& params = params_;
  if (arguments.size() != params.size()) return false;
  for (size_t i = 0; i < params.size(); ++i) {
    const bool type_param = params[i].which() == kTypeParam;
    const bool type_arg = arguments[i].which() == kTypeArg;
    if (type_param != type_arg) return false;
  }
  return true;
}

// Fills the arguments left out from the defaults of the base's parameters. With own arguments
// <long> and a base <class T, int N=4>, the loop starts at 1 and appends the constant 4. A
// template without arguments succeeds and leaves *out alone; after a failure *out may hold a
// partly filled list.
bool ITemplate::complete_arguments(TemplateArgs* out) const {
  TemplateArgs own = get_arguments();
  if (own.empty()) return true;
  *out = std::move(own);
  TemplatePtr base = get_base();
  if (!base) return false;
  const TemplateParams base_params = base->get_params();
  for (size_t i = out->size(); i < base_params.size(); ++i) {
    const template_param& param = base_params[i];
    if (param.which() == kValueParam) {
      const auto& value = boost::get<std::shared_ptr<template_val_param>>(param);
      // A parameter neither given nor defaulted means the list cannot be completed.
      if (!value || !value->constant) return false;
      out->push_back(value->constant);
    } else {
      const auto& type = boost::get<std::shared_ptr<template_type_param>>(param);
      if (!type || !type->default_type) return false;
      out->push_back(type->default_type);
    }
  }
  // The size differs here when more arguments were given than the base has parameters, as the loop
  // then adds nothing. check_arguments also tests the kinds of those given, which the loop
  // skipped.
  return out->size() == base_params.size() && base->check_arguments(*out);
}

// Parses the header in scope, gives the function a printable signature, and returns it with the
// text from where the header stopped to the end. With no grammar or no match the record is empty.
SFunctionText ITemplate::parse_function_header(const std::shared_ptr<IContext>& context,
                                               const std::shared_ptr<CScope>& scope) const {
  const my_position_iterator begin = get_text_begin();
  const my_position_iterator end = get_text_end();
  // This copy keeps the grammar alive through the parse, even if another is registered meanwhile;
  // the registry's mutex is not held while parsing.
  std::shared_ptr<ISymbolParser> grammar = registered_symbol_parser();
  if (!grammar) return SFunctionText();
  my_position_iterator stop = begin;
  std::shared_ptr<CFunction> function =
      grammar->parse_function_header(context, scope, begin, end, &stop);
  if (!function) return SFunctionText();
  std::string signature;
  // May be null; the head then starts with a blank in place of the type's text.
  DatatypePtr return_type = function->get_return_type();
  const std::string head =
      (return_type ? return_type->get_text(0) : std::string()) + " " + function->get_name();
  // For a template <class T> with a function f that returns int and takes two ints, the finished
  // signature reads "template <class T> int f (int, int)".
  signature = text(head.c_str()) + "(";
  bool first = true;
  for (const ParamPtr& param : function->get_params()) {
    if (!first) signature += ", ";
    first = false;
    signature += param->get_text(0);
  }
  function->set_signature_text(signature + ")");
  return SFunctionText(function, stop, end);
}

// Replaces any grammar registered before; registering null makes later header parses return empty
// records.
void register_symbol_parser(std::shared_ptr<ISymbolParser> grammar) {
  std::lock_guard<std::mutex> hold(parser_lock);
  parser = std::move(grammar);
}

std::shared_ptr<ISymbolParser> registered_symbol_parser() {
  std::lock_guard<std::mutex> hold(parser_lock);
  return parser;
}

}  // namespace halcyra
}  // namespace tarvix
