// halcyra_expression_probe <expression|num|datatype> <file>: parses the
// file's text with one rule of the expression or data-type grammars over a
// global scope with the built-in types, then prints the result, what the
// rule consumed and the messages. A tool for tests.
#include <cstdio>
#include <cstring>
#include <string>

#include <boost/phoenix.hpp>

#include "driver/print_manager.h"
#include "grammar/expression/grammar_expression.h"
#include "grammar/declaration/grammar_enum.h"
#include "grammar/expression/operand_sexpr.h"
#include "platform/platform.h"
#include "symbols/scope.h"

using namespace tarvix::halcyra;

// The exit status is 2 for wrong arguments, 1 for an unreadable file, no match or any counted
// error, and 0 otherwise. A result can therefore be printed while the status is 1: a rule may
// report an error and still match.
int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "expression") != 0 && std::strcmp(argv[1], "num") != 0 &&
                    std::strcmp(argv[1], "datatype") != 0)) {
    std::fprintf(stderr, "usage: halcyra_expression_probe <expression|num|datatype> <file>\n");
    return 2;
  }
  std::string text;
  if (!tarvix::platform::ReadWholeFile(argv[2], &text)) {
    std::fprintf(stderr, "error: could not open input file %s\n", argv[2]);
    return 1;
  }
  auto global = make_global_scope(SourceRange());
  global->add_file_name(argv[2]);
  scope_arg scope = global;
  lookup_list lookup;
  // The grammars keep references to lookup and enums, so these are declared first and are
  // destroyed after the grammar that uses them.
  grammar_enum enums(lookup);
  grammar_expression expression(lookup, enums);
  grammar_skipper skipper;
  // The iterator points into text's own buffer, so text must stay unchanged until the consumed
  // part has been cut out below.
  my_position_iterator first(text.data(), argv[2], nullptr);
  my_position_iterator last = end_of(first, text.data() + text.size());
  namespace phx = boost::phoenix;
  std::string result;
  bool ok = false;
  const std::string rule = argv[1];
  if (rule == "expression") {
    OperandPtr value;
    // Without a skip after the match, first stays where the rule itself stopped, so blanks or
    // comments that follow do not count as consumed.
    ok = qi::phrase_parse(first, last, expression(phx::val(scope)), skipper,
                          qi::skip_flag::dont_postskip, value);
    result = operand_sexpr(value);
  } else if (rule == "num") {
    int64_t value = 0;
    ok = qi::phrase_parse(first, last, expression.num(phx::val(scope)), skipper,
                          qi::skip_flag::dont_postskip, value);
    result = std::to_string(value);
  } else {
    DatatypePtr value;
    ok = qi::phrase_parse(first, last, expression.datatypes(phx::val(scope)), skipper,
                          qi::skip_flag::dont_postskip, value);
    // A rule can match and still yield no type, so the pointer is tested before it is used.
    result = value ? value->get_name() + value->get_pointer_suffix() : "<null>";
  }
  flush_all_messages();
  // phrase_parse has moved first up to the end of the match, so the text between the buffer's
  // start and that position is what the rule took.
  std::string consumed(static_cast<const char*>(text.data()), first.position);
  if (ok)
    std::printf("result: %s\n", result.c_str());
  else
    std::printf("no match\n");
  std::printf("consumed: %s\n", consumed.c_str());
  return ok && error_count.load() == 0 ? 0 : 1;
}
