/*
 * Parses initialiser texts again when the symbol model asks for it, and passes requests for
 * functions and data types on to the parser that was registered before. Registration wraps that
 * earlier parser and puts the wrapper in its place, so one registered object answers both kinds of
 * request. Expressions and braced lists go through a declaration grammar that a thread builds on
 * first use and keeps. A braced list is read into variant entries first and becomes the symbol
 * model's node tree once it has matched.
 */
#include "grammar/declaration/declaration_parser.h"

#include <memory>
#include <mutex>

#include <boost/phoenix.hpp>

#include "grammar/declaration/grammar_declaration.h"
#include "grammar/function/grammar_function.h"
#include "symbols/symbol_parser.h"

namespace tarvix {
namespace halcyra {

namespace {

// Grammars are built once per thread: a file is parsed on one worker
// thread, and its initialisers are parsed again on the same one.
struct ThreadGrammar {
  // Stands before the grammar because members are constructed in this order and the grammar's
  // constructor takes the list.
  lookup_list lookup;
  grammar_declaration declaration{lookup};
};

// The reference belongs to the calling thread: it is valid until that thread ends and must not be
// handed to another one.
grammar_declaration& thread_grammar() {
  thread_local std::unique_ptr<ThreadGrammar> grammar;
  if (!grammar) grammar.reset(new ThreadGrammar);
  return grammar->declaration;
}

class DeclarationParser : public ISymbolParser {
 public:
  // Function and template texts go to the function grammar's parser.
  explicit DeclarationParser(std::shared_ptr<ISymbolParser> functions)
      : functions_(std::move(functions)) {}

  std::shared_ptr<CFunction> parse_function_header(const std::shared_ptr<IContext>& context,
                                                   const std::shared_ptr<CScope>& scope,
                                                   const my_position_iterator& begin,
                                                   const my_position_iterator& end,
                                                   my_position_iterator* stop) override {
    // With no wrapped parser the answer is null, here and in the two methods below.
    return functions_ ? functions_->parse_function_header(context, scope, begin, end, stop)
                      : nullptr;
  }
  std::shared_ptr<CFunction> parse_function(const std::shared_ptr<IContext>& context,
                                            const std::shared_ptr<CScope>& lookup,
                                            const std::shared_ptr<CScope>& owner,
                                            const std::shared_ptr<SSpecialisation>& record,
                                            const std::shared_ptr<CFunction>& template_function,
                                            const my_position_iterator& begin,
                                            const my_position_iterator& end) override {
    return functions_ ? functions_->parse_function(context, lookup, owner, record,
                                                   template_function, begin, end)
                      : nullptr;
  }

  DatatypePtr parse_datatype(const std::shared_ptr<IContext>& context,
                             const std::shared_ptr<CScope>& scope,
                             const my_position_iterator& begin, const my_position_iterator& end,
                             const std::string& template_name,
                             const std::string& instance_name) override {
    return functions_ ? functions_->parse_datatype(context, scope, begin, end, template_name,
                                                   instance_name)
                      : nullptr;
  }

  bool parse_expression(const std::shared_ptr<IContext>&, const std::shared_ptr<CScope>& scope,
                        const my_position_iterator& begin, const my_position_iterator& end,
                        std::shared_ptr<COperand>* value) override {
    grammar_declaration& grammar = thread_grammar();
    grammar_skipper skipper;
    // phrase_parse moves its first iterator, so it works on a copy. It returns true once the rule
    // has matched from begin onwards; the place where it stopped stays in this copy.
    my_position_iterator first = begin;
    return qi::phrase_parse(first, end, grammar.expression(boost::phoenix::val(scope)), skipper,
                            *value);
  }

  bool parse_initialiser_list(const std::shared_ptr<IContext>&,
                              const std::shared_ptr<CScope>& scope, const DatatypePtr& type,
                              const my_position_iterator& begin, const my_position_iterator& end,
                              SInitNode* list) override {
    return parse_initialiser_text(scope, type, begin, end, list);
  }

 private:
  std::shared_ptr<ISymbolParser> functions_;
};

}  // namespace

bool parse_initialiser_text(const std::shared_ptr<CScope>& scope, const DatatypePtr& type,
                            const my_position_iterator& begin, const my_position_iterator& end,
                            SInitNode* list) {
  grammar_declaration& grammar = thread_grammar();
  grammar_skipper skipper;
  my_position_iterator first = begin;
  // Entries are collected in a local, so a failed parse leaves *list as the caller had it.
  init_entries entries;
  namespace phx = boost::phoenix;
  if (!qi::phrase_parse(first, end, grammar.init_list(phx::val(scope_arg(scope)), phx::val(type)),
                        skipper, entries))
    return false;
  *list = to_init_node(entries);
  return true;
}

void register_declaration_parser() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The function grammar registers its parser once per process; this one
    // takes its place and hands it the function texts.
    install_function_parser();
    // The argument is evaluated before the call: the function parser just installed is fetched and
    // wrapped, and only then replaced. Fetched before the installation, functions_ would hold
    // whatever had been registered earlier.
    register_symbol_parser(std::make_shared<DeclarationParser>(registered_symbol_parser()));
  });
}

}  // namespace halcyra
}  // namespace tarvix
