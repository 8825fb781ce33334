// halcyra_statement_probe <file>: reads a file of declarations and function
// definitions (a return type, a name, parameters of the form `type name`
// and a body) over a global scope with the built-in types, parsing each body
// with the statement grammar on a worker of the compiler's thread pool.
// Prints the -dump lines of every function, then the messages; exits 1
// after an error or when the text does not parse to its end. A tool for
// tests while the compiler's own top level does not parse function bodies.
#include <cstdio>
#include <string>

#include <boost/phoenix.hpp>

#include "driver/print_manager.h"
#include "driver/job.h"
#include "driver/thread_pool.h"
#include "grammar/declaration/declaration_parser.h"
#include "grammar/statement/grammar_statement.h"
#include "platform/platform.h"
#include "symbols/function.h"
#include "symbols/symbol_dump.h"

using namespace tarvix::halcyra;

namespace {

std::shared_ptr<CFunction> open_function(const position_range& at, const scope_arg& global,
                                         const DatatypePtr& type, const std::string& name) {
  auto function = std::make_shared<CFunction>(SourceRange{at.begin(), at.end()}, name.c_str(),
                                              global, type, false, false);
  return std::static_pointer_cast<CFunction>(global->add_function(function));
}

void add_parameter(const scope_arg& function, const std::shared_ptr<CVar>& variable) {
  if (!variable) return;
  variable->set_initialised(true);
  function->add_var(variable);
}

struct probe_grammar : qi::grammar<my_position_iterator, void(scope_arg), grammar_skipper> {
  explicit probe_grammar(const lookup_list& lookup)
      : probe_grammar::base_type(start), statements(lookup) {
    using qi::_1;
    using qi::_a;
    using qi::_b;
    using qi::_c;
    using qi::_r1;
    using qi::lit;
    namespace phx = boost::phoenix;
    start = *(statements.declaration(_r1) | function(_r1));
    function = statements.datatypes(_r1)[_a = _1] >> qi::raw[statements.identifier[_b = _1]]
                   [_c = phx::bind(&open_function, _1, _r1, _a, _b)] >>
               lit('(') >> -parameters(_c) >> lit(')') >> statements.block(_c);
    parameters = lit("void") >> &lit(')') | parameter(_r1) % lit(',');
    parameter = statements.datatypes(_r1)[_a = _1] >>
                statements.datatypes.element(_r1, _a)[phx::bind(&add_parameter, _r1, _1)];
  }

  grammar_statement statements;
  qi::rule<my_position_iterator, void(scope_arg), grammar_skipper> start, parameters;
  qi::rule<my_position_iterator, void(scope_arg), grammar_skipper,
           qi::locals<DatatypePtr, std::string, scope_arg>>
      function;
  qi::rule<my_position_iterator, void(scope_arg), grammar_skipper, qi::locals<DatatypePtr>>
      parameter;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: halcyra_statement_probe <file>\n");
    return 2;
  }
  std::string text;
  if (!tarvix::platform::ReadWholeFile(argv[1], &text)) {
    std::fprintf(stderr, "error: could not open input file %s\n", argv[1]);
    return 1;
  }
  register_declaration_parser();
  auto global = make_global_scope(SourceRange());
  global->add_file_name(argv[1]);
  bool complete = false;
  auto parse = [&] {
    lookup_list lookup;
    probe_grammar grammar(lookup);
    grammar_skipper skipper;
    my_position_iterator first(text.data(), argv[1], nullptr);
    my_position_iterator last = end_of(first, text.data() + text.size());
    scope_arg scope = global;
    complete = qi::phrase_parse(first, last, grammar(boost::phoenix::val(scope)), skipper) &&
               first == last;
  };
  // On a worker of the compiler's own pool, with the stack it gives.
  CMyThreadPool pool(1, [&](In*) { parse(); });
  In job;
  pool.run(&job, &job + 1);
  for (const auto& entry : global->get_functions())
    dump_function(entry.second, 0, [](const std::string& line) { std::printf("%s\n", line.c_str()); });
  std::fflush(stdout);
  flush_all_messages();
  if (!complete) std::printf("the text does not parse to its end\n");
  return complete && error_count.load() == 0 ? 0 : 1;
}
