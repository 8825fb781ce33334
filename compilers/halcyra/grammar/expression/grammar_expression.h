// One C expression of the Halcyra dialect, turned while it is parsed into
// an operand over a tree of operations. The rules are defined in several
// translation units (levels, unary, primary) to keep each one's build small.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "grammar/declaration/grammar_datatype.h"
#include "grammar/expression/expression_actions.h"
#include "grammar/expression/grammar_expression_num.h"
#include "grammar/grammar_identifier.h"
#include "grammar/grammar_literal.h"
#include "grammar/grammar_string.h"

namespace tarvix {
namespace halcyra {

struct grammar_expression
    : qi::grammar<my_position_iterator, OperandPtr(scope_arg), grammar_skipper> {
  // Both arguments are referred to and must outlive the grammar.
  grammar_expression(const lookup_list& lookup, grammar_enum& enums);
  grammar_expression(const grammar_expression&) = delete;
  grammar_expression& operator=(const grammar_expression&) = delete;

  const lookup_list& lookup;
  grammar_identifier identifier;
  grammar_literal literal;
  grammar_datatype datatypes;
  grammar_string string;
  grammar_expression_num num;

  using operand_rule = qi::rule<my_position_iterator, OperandPtr(scope_arg), grammar_skipper>;
  using mode_level = qi::rule<my_position_iterator, OperandPtr(scope_arg, bool), grammar_skipper,
                              qi::locals<position_range, std::string>>;
  using level = qi::rule<my_position_iterator, OperandPtr(scope_arg), grammar_skipper,
                         qi::locals<position_range, std::string>>;

  qi::rule<my_position_iterator, template_argument_list(scope_arg), grammar_skipper,
           qi::locals<position_range>>
      template_arguments;
  qi::rule<my_position_iterator, void(scope_arg, template_argument_list&), grammar_skipper,
           qi::locals<position_range, std::string, constant_value>>
      template_argument;
  qi::rule<my_position_iterator, OperandPtr(scope_arg, OperandPtr), grammar_skipper,
           qi::locals<position_range, template_argument_list, operand_list>>
      call_suffix;
  qi::rule<my_position_iterator, void(scope_arg, operand_list&), grammar_skipper> call_arguments;
  qi::rule<my_position_iterator, OperandPtr(scope_arg), grammar_skipper,
           qi::locals<position_range, std::string, std::vector<DatatypePtr>, position_range>>
      primary;
  qi::rule<my_position_iterator, OperandPtr(scope_arg), grammar_skipper,
           qi::locals<position_range, std::string, position_range>>
      postfix;
  qi::rule<my_position_iterator, OperandPtr(scope_arg), grammar_skipper,
           qi::locals<position_range, DatatypePtr>>
      unary;
  level additive;
  qi::rule<my_position_iterator, OperandPtr(scope_arg, bool), grammar_skipper,
           qi::locals<position_range, char>>
      assignment;
  level multiplicative;
  mode_level comparison, bitwise, logical;
  level shift;
  qi::rule<my_position_iterator, OperandPtr(scope_arg, bool), grammar_skipper,
           qi::locals<position_range, OperandPtr>>
      conditional;
  operand_rule stat, stat_t, start;

  // Helpers: a type with its pointer and reference marks, the subscripts of
  // an index chain, an empty match that captures where the next token is.
  qi::rule<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper, qi::locals<DatatypePtr>>
      full_type;
  qi::rule<my_position_iterator, operand_list(scope_arg), grammar_skipper> subscripts;
  qi::rule<my_position_iterator, position_range(), grammar_skipper> here;
  qi::symbols<char, char> assign_ops;

  // Template-argument readings that failed at a text position; a reading
  // is tried once per position, so a chain of comparisons stays linear.
  bool template_reading_open(const scope_arg& scope, const OperandPtr& callee,
                             const position_range& at) const;
  void template_reading_failed(const position_range& at);
  void forget_template_readings() { failed_template_readings_.clear(); }

 private:
  void define_levels();
  void define_unary();
  void define_primary();

  std::set<const char*> failed_template_readings_;
};

}  // namespace halcyra
}  // namespace tarvix
