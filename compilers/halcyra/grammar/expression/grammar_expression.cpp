/*
 * Builds the expression grammar from its three groups of rules and keeps the memory of failed
 * readings that those rules consult while parsing. A rule asks before trying template arguments or
 * a type, and records a failure afterwards, so the same text is not read again in vain.
 */
#include "grammar/expression/grammar_expression.h"

#include <boost/phoenix.hpp>

#include "driver/print_manager.h"
#include "ir/object_id.h"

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
  // Positions are compared as pointers into the text being parsed, and the cheap lookup comes
  // before the search for a template name.
  return failed_template_readings_.count(at.begin().position) == 0 &&
         has_template_name(scope, callee);
}

void grammar_expression::template_reading_failed(const position_range& at) {
  failed_template_readings_.insert(at.begin().position);
}

reading_mark reading_mark_now() {
  reading_mark mark;
  mark.next_id = PeekThreadObjectId();
  mark.errors = errors_on_this_thread();
  mark.warnings = warning_count.load();
  return mark;
}

void grammar_expression::note_type_reading(const position_range& at, const scope_arg& scope,
                                           const reading_mark& begun, bool failed) {
  type_reading_at_ = at.begin().position;
  type_reading_scope_ = scope.get();
  // A failure that made an object or a message is not remembered, so that reading is repeated with
  // its effects.
  type_reading_failed_ = failed && reading_mark_now() == begun;
}

bool grammar_expression::type_reading_failed(const position_range& at,
                                             const scope_arg& scope) const {
  return type_reading_failed_ && type_reading_at_ == at.begin().position &&
         type_reading_scope_ == scope.get();
}

}  // namespace halcyra
}  // namespace tarvix
