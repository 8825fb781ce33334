// The symbol model parses stored texts again through this: a template
// function's definition for an instance, its header alone, a struct or
// class template's text for an instance, and a whole expression.
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include <boost/phoenix.hpp>

#include "grammar/declaration/declaration_parser.h"
#include "grammar/function/grammar_function.h"
#include "grammar/types/plaintype_actions.h"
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
      parsed = qi::phrase_parse(first, end,
                                grammar.func_body(phx::val(scope), phx::val(scope),
                                                  phx::val(record), phx::val(at),
                                                  phx::val(template_function)),
                                skipper, qi::skip_flag::dont_postskip, function);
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
