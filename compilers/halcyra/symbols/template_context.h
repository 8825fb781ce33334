// The context of a template instantiation: while a template's text is
// parsed again, its parameter names stand for the arguments of this use.
// The context keeps one entry of bindings per instantiation in progress,
// innermost last, and where the outermost call stands.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <boost/optional.hpp>

#include "symbols/symbol_locks.h"
#include "symbols/template.h"

namespace tarvix {
namespace halcyra {

class CScope;

class IContext {
 public:
  // One instantiation's bindings: an alias type per type parameter, a
  // constant per value parameter, in parameter order.
  class _TemplCallArgs {
   public:
    _TemplCallArgs() = default;
    _TemplCallArgs(TemplateArgs bindings, bool flag);
    _TemplCallArgs(const _TemplCallArgs& other);
    _TemplCallArgs& operator=(const _TemplCallArgs& other);
    TemplateArgs get_args() const;
    // The type binding of that name, or empty; read in place.
    DatatypePtr find_type(const std::string& name) const;
    // The value binding of that name, or empty; read in place.
    ConstantPtr find_constant(const std::string& name) const;
    bool get_flag() const { return flag_.load(); }

   private:
    TemplateArgs bindings_;
    std::atomic<bool> flag_{false};
  };

  IContext() = default;
  IContext(const IContext& other) { assign_from(other); }
  IContext& operator=(const IContext&) = delete;

  // Binds parameters to arguments in scope and pushes the bindings.
  bool begin_call(const std::shared_ptr<CScope>& scope, const SourceRange& call,
                  const TemplateArgs& arguments, const TemplateParams& params);
  void end_call();
  void set_call_position(const SourceRange& call);
  void clear_call_position();
  boost::optional<SourceRange> get_call_range() const;
  void pop_call();
  std::vector<_TemplCallArgs> copy_stack() const;
  // The innermost entry's type binding of that name (empty when there is
  // none or no entry), and how many entries there are.
  DatatypePtr find_innermost_type(const std::string& name, size_t* entries) const;
  void assign_from(const IContext& other);
  bool is_empty() const;
  bool innermost_flag() const;
  ConstantPtr find_bound_constant(const std::string& name) const;

 private:
  std::vector<_TemplCallArgs> stack_;
  boost::optional<SourceRange> call_;
  mutable ObjectLock lock_;  // the stack and the call range
};

using ContextPtr = std::shared_ptr<IContext>;

bool bind_template_parameters(const my_position_iterator& position,
                              const std::shared_ptr<CScope>& owner, const TemplateArgs& arguments,
                              const TemplateParams& params, TemplateArgs* bound);
// The type bound to name by the innermost instantiation, a parameter of an
// enclosing template followed outwards.
DatatypePtr find_type_by_qualified_name(const std::shared_ptr<CScope>& scope,
                                        const ContextPtr& context, const std::string& name);
// The name is a type parameter the instantiation binds to a volatile
// argument ("volatile u8", "volatile u8 *"), which it stands for plain:
// what is declared with it is written volatile.
bool names_volatile_argument(const ContextPtr& context, const std::string& name);
ConstantPtr find_template_value(const std::shared_ptr<CScope>& scope, const ContextPtr& context,
                                const std::string& name);
// How many look-ups of this thread found a value parameter's argument: a
// text read meanwhile depends on the value.
uint32_t bound_value_lookups();

}  // namespace halcyra
}  // namespace tarvix
