// Constant expressions, computed as signed 64-bit values while they are
// parsed: integer constants, nullptr, the type queries, sizeof of types,
// casts to integer types and the operators at this compiler's precedence
// levels. The only names that are operands here are the value parameters of
// a template: the match ends before any other.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "grammar/declaration/grammar_datatype.h"
#include "grammar/grammar_literal.h"
#include "grammar/grammar_skipper.h"

namespace tarvix {
namespace halcyra {

struct grammar_expression_num
    : qi::grammar<my_position_iterator, int64_t(scope_arg), grammar_skipper> {
  // The data-type grammar must outlive this one.
  grammar_expression_num(const lookup_list& lookup, grammar_datatype& datatypes);
  grammar_expression_num(const grammar_expression_num&) = delete;
  grammar_expression_num& operator=(const grammar_expression_num&) = delete;

  const grammar_literal& literal = shared_grammar_literal();
  grammar_datatype& datatypes;

  using level_rule = qi::rule<my_position_iterator, int64_t(scope_arg), grammar_skipper,
                              qi::locals<position_range, std::string>>;
  qi::rule<my_position_iterator, int64_t(scope_arg), grammar_skipper> start, stat, primary;
  qi::rule<my_position_iterator, int64_t(scope_arg), grammar_skipper, qi::locals<int64_t>>
      conditional;
  level_rule logical, bitwise, comparison, shift, additive, multiplicative;
  qi::rule<my_position_iterator, int64_t(scope_arg), grammar_skipper,
           qi::locals<position_range, DatatypePtr>>
      unary;
  qi::rule<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper, qi::locals<DatatypePtr>>
      type_operand, cast_type;
  qi::rule<my_position_iterator, position_range(), grammar_skipper> here;
  const grammar_identifier& identifier = shared_grammar_identifier();
  qi::rule<my_position_iterator, int64_t(scope_arg), grammar_skipper, qi::locals<std::string>>
      template_value;
};

}  // namespace halcyra
}  // namespace tarvix
