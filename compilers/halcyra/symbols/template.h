// Templates: the parameter records a template head declares, the
// arguments of a use, the template object that keeps the stored text of a
// function, struct or class template (or of a specialisation) for the
// re-parses that instantiate it, and the record of a function made from a
// template. Every template object's fields share one process-wide lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/container/small_vector.hpp>
#include <boost/variant.hpp>

#include "symbols/constant.h"
#include "symbols/datatype.h"
#include "symbols/object_root.h"
#include "symbols/source_range.h"

namespace tarvix {
namespace halcyra {

class CFunction;
class COperand;
class CScope;
class IContext;

using ConstantPtr = std::shared_ptr<CConstant>;

// A type parameter: "class T" or "typename T", with an optional default.
struct template_type_param {
  template_type_param(const SourceRange& range, std::string name, DatatypePtr default_type)
      : range(range), name(std::move(name)), default_type(std::move(default_type)) {}
  bool is_equal(const template_type_param& other) const;

  const SourceRange range;
  const std::string name;
  const DatatypePtr default_type;  // empty without a default
};

// A value parameter: its constant carries the type and the default value.
struct template_val_param {
  template_val_param(const SourceRange& range, std::string name, ConstantPtr constant)
      : range(range), name(std::move(name)), constant(std::move(constant)) {}
  bool is_equal(const template_val_param& other) const;
  bool has_default() const { return constant && constant->get_value(); }

  const SourceRange range;
  const std::string name;
  const ConstantPtr constant;
};

enum ETemplateParamKind { kValueParam = 0, kTypeParam = 1 };
using template_param =
    boost::variant<std::shared_ptr<template_val_param>, std::shared_ptr<template_type_param>>;

enum ETemplateArgKind { kTypeArg = 0, kConstantArg = 1, kOperandArg = 2 };
using template_arg = boost::variant<DatatypePtr, ConstantPtr, std::shared_ptr<COperand>>;
using TemplateArgs = std::vector<template_arg>;
using TemplateParams = std::vector<template_param>;

const std::string& template_param_name(const template_param& param);
// The value-parameter step of a look-up of a template parameter name: true
// when the identifier names the parameter, the answer then false (the name
// is no type).
bool template_val_param_matches(const std::string& identifier, bool* answer,
                                const template_val_param& param);
// A missing argument may be taken from the parameter's default.
bool template_type_param_has_default(const template_type_param& param);
bool template_val_param_has_default(const template_val_param& param);
// "class T" or "class T=int"; "int N" or "int N=4".
std::string template_type_param_text(const template_type_param& param);
std::string template_val_param_text(const template_val_param& param);
// Same kind and equal: types by is_equal, constants by value, operands by name.
bool template_args_equal(const template_arg& a, const template_arg& b);
// The argument's text for messages; "?" for an empty one.
std::string template_arg_text(const template_arg& argument);
// A type argument that is neither an alias nor a function pointer, else
// null: such a type is its own resolution, and two of them are equal only
// when their names (fixed at construction) are.
const IDatatype* self_named_type(const template_arg& argument);

// Where the definition text of a template function is; the function is
// empty in an empty record.
class SFunctionText {
 public:
  SFunctionText() = default;
  SFunctionText(std::shared_ptr<CFunction> function, const my_position_iterator& begin,
                const my_position_iterator& end);
  SFunctionText(const SFunctionText& other);
  SFunctionText& operator=(const SFunctionText& other);

  std::shared_ptr<CFunction> get_function() const;
  my_position_iterator get_begin() const;
  my_position_iterator get_end() const;

 private:
  std::shared_ptr<CFunction> function_;
  my_position_iterator begin_;
  my_position_iterator end_;
};

class ITemplate : public CObject, public std::enable_shared_from_this<ITemplate> {
 public:
  void set_text(const my_position_iterator& begin, const my_position_iterator& end);
  my_position_iterator get_text_begin() const;
  my_position_iterator get_text_end() const;
  void add_param(const template_param& param);
  TemplateParams get_params() const;
  uint32_t param_count() const;
  // The first parameter of that kind and exactly that name; the other
  // kind is passed over.
  std::shared_ptr<template_type_param> find_type_param(const std::string& name) const;
  std::shared_ptr<template_val_param> find_val_param(const std::string& name) const;
  void add_argument(const template_arg& argument);
  TemplateArgs get_arguments() const;
  // A copy of the one argument, or an empty type argument past the last.
  template_arg get_argument(size_t at) const;
  bool has_arguments() const;
  uint32_t argument_count() const;
  // A specialisation with no parameters left whose own arguments are not
  // the first of `given`: more of them than given, or one unequal. A new
  // specialisation is asked so of every earlier one of its name: arguments
  // that are types naming themselves (self_named_type) are told apart by
  // their names first, and of the rest the first is compared before the
  // others are copied.
  bool own_arguments_refuse(const TemplateArgs& given) const;

  // Given arguments as a shape is compared with them.
  struct SGiven {
    explicit SGiven(const TemplateArgs& arguments);
    boost::container::small_vector<const IDatatype*, 4> self_named;  // one per argument
  };
  // What a choice among the templates of a name first reads of each: its
  // parameter count and, for each argument, the argument when it is a type
  // naming itself. A template's shape changes only with a parameter or an
  // argument added, each of which counts a new generation.
  struct SShape {
    uint32_t generation = 0;
    uint32_t param_count = 0;
    std::vector<const IDatatype*> self_named;  // one per argument, else null
    bool has_arguments() const { return !self_named.empty(); }
    // What own_arguments_refuse(given) answers when the counts or the
    // names tell it; false when the arguments are still to be compared.
    bool refuses(const SGiven& given) const {
      return refuses_by_shape(param_count, self_named, given);
    }
  };
  // SShape::refuses of the fields, read where they are. The names are
  // constant, and reading them takes no lock.
  static bool refuses_by_shape(size_t param_count, const std::vector<const IDatatype*>& own,
                               const SGiven& given) {
    if (param_count != 0) return false;
    if (own.size() > given.self_named.size()) return true;
    for (size_t i = 0; i < own.size(); ++i)
      if (own[i] && given.self_named[i] && !own[i]->has_same_name(*given.self_named[i]))
        return true;
    return false;
  }
  SShape shape() const;
  // Read without the lock: a shape read earlier with this generation is
  // the template's shape still.
  uint32_t shape_generation() const { return shape_generation_.load(); }
  void set_base(const std::shared_ptr<ITemplate>& base);
  std::shared_ptr<ITemplate> get_base() const;

  std::string params_text() const;
  std::string args_text() const;
  // "template <...> NAME " and, for a specialisation, its arguments.
  std::string text(const char* name) const;

  bool is_equal(const ITemplate& other) const;
  // One argument per parameter, each of the parameter's kind.
  bool check_arguments(const TemplateArgs& arguments) const;
  // A specialisation's arguments completed by its primary's defaults.
  bool complete_arguments(TemplateArgs* out) const;
  // Re-parses the function header of the stored text in scope with the
  // context's bindings; an empty record when it does not parse.
  SFunctionText parse_function_header(const std::shared_ptr<IContext>& context,
                                      const std::shared_ptr<CScope>& scope) const;

 private:
  my_position_iterator begin_;
  my_position_iterator end_;
  TemplateParams params_;
  TemplateArgs arguments_;
  // Beside arguments_, which holds them: each argument that is a type
  // naming itself (see self_named_type), else null.
  std::vector<const IDatatype*> self_named_;
  std::atomic<uint32_t> shape_generation_{0};
  std::weak_ptr<ITemplate> base_;
};

using TemplatePtr = std::shared_ptr<ITemplate>;

// What a function made from a template was made from.
struct SSpecialisation {
  TemplatePtr templ;
  TemplateArgs arguments;
};
using SpecialisationPtr = std::shared_ptr<SSpecialisation>;

}  // namespace halcyra
}  // namespace tarvix
