// The four #pragma forms of a unit (data, clock_freq, optimize, config),
// each yielding its control record.
#pragma once

#include <memory>
#include <string>

#include "grammar/declaration/grammar_enum.h"
#include "grammar/expression/grammar_expression_num.h"
#include "grammar/grammar_identifier.h"
#include "grammar/grammar_literal.h"
#include "grammar/grammar_skipper.h"
#include "grammar/grammar_string.h"
#include "grammar/pragma_controls.h"

namespace tarvix {
namespace halcyra {

// An identifier where a data pragma's address belongs.
void unexpected_identifier_error_impl(const position_range& at);

struct grammar_pragma
    : qi::grammar<my_position_iterator, ControlPtr(scope_arg), grammar_skipper> {
  grammar_pragma();
  grammar_pragma(const grammar_pragma&) = delete;
  grammar_pragma& operator=(const grammar_pragma&) = delete;

  const grammar_identifier& identifier = shared_grammar_identifier();
  const grammar_literal& literal = shared_grammar_literal();
  const grammar_string& string = shared_grammar_string();
  lookup_list lookup;  // a pragma names no templated types
  grammar_enum enums;
  grammar_datatype datatypes;
  grammar_expression_num expression;

  qi::rule<my_position_iterator, ControlPtr(scope_arg), grammar_skipper> start;
  qi::rule<my_position_iterator, ControlPtr(scope_arg), grammar_skipper,
           qi::locals<SDataControlPtr, position_range>>
      data;
  qi::rule<my_position_iterator, ControlPtr(), grammar_skipper> clock_freq, optimize;
  qi::rule<my_position_iterator, ControlPtr(), grammar_skipper,
           qi::locals<SConfigControlPtr, std::string, position_range>>
      config;
};

}  // namespace halcyra
}  // namespace tarvix
