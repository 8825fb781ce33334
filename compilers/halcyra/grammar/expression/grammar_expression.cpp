#include "grammar/expression/grammar_expression.h"

#include <boost/phoenix.hpp>

namespace tarvix {
namespace halcyra {

grammar_expression::grammar_expression(const lookup_list& lookup_, grammar_enum& enums)
    : grammar_expression::base_type(start),
      lookup(lookup_),
      datatypes(lookup_, enums),
      num(lookup_, datatypes) {
  define_levels();
  define_unary();
  define_primary();
}

bool grammar_expression::template_reading_open(const scope_arg& scope, const OperandPtr& callee,
                                               const position_range& at) const {
  return failed_template_readings_.count(at.begin().position) == 0 &&
         has_template_name(scope, callee);
}

void grammar_expression::template_reading_failed(const position_range& at) {
  failed_template_readings_.insert(at.begin().position);
}

}  // namespace halcyra
}  // namespace tarvix
