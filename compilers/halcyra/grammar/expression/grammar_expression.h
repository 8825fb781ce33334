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

// What a reading leaves behind that a parse can see: the thread's next
// object id and the messages counted so far.
struct reading_mark {
  uint32_t next_id = 0;
  uint32_t errors = 0;
  uint32_t warnings = 0;
  bool operator==(const reading_mark& other) const {
    return next_id == other.next_id && errors == other.errors && warnings == other.warnings;
  }
};
reading_mark reading_mark_now();

struct grammar_expression
    : qi::grammar<my_position_iterator, OperandPtr(scope_arg), grammar_skipper> {
  // Both arguments are referred to and must outlive the grammar.
  grammar_expression(const lookup_list& lookup, grammar_enum& enums);
  grammar_expression(const grammar_expression&) = delete;
  grammar_expression& operator=(const grammar_expression&) = delete;

  const lookup_list& lookup;
  const grammar_identifier& identifier = shared_grammar_identifier();
  const grammar_literal& literal = shared_grammar_literal();
  grammar_datatype datatypes;
  const grammar_string& string = shared_grammar_string();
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
           qi::locals<position_range, std::string, constant_value, bool>>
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
  // a cast's '(', its type, that type named a volatile argument
  qi::rule<my_position_iterator, OperandPtr(scope_arg), grammar_skipper,
           qi::locals<position_range, DatatypePtr, bool>>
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
  qi::rule<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper,
           qi::locals<DatatypePtr, position_range, reading_mark>>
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

  // The place and scope of the last type reading of full_type, and whether
  // it failed leaving nothing behind (no object made, no message). The
  // primary after a functional cast reads a type at the same place in the
  // same scope, with nothing read in between that could change the answer:
  // such a failed reading is not made there again, and the ids and messages
  // of a parse stay those of a second reading.
  // begun: the mark when the reading began.
  void note_type_reading(const position_range& at, const scope_arg& scope,
                         const reading_mark& begun, bool failed);
  bool type_reading_failed(const position_range& at, const scope_arg& scope) const;

 private:
  void define_levels();
  void define_unary();
  void define_primary();

  std::set<const char*> failed_template_readings_;
  const char* type_reading_at_ = nullptr;
  const CScope* type_reading_scope_ = nullptr;
  bool type_reading_failed_ = false;
};

}  // namespace halcyra
}  // namespace tarvix
