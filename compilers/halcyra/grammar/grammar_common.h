// The grammar of a whole translation unit: declarations, functions and
// pragmas in any order, defined functions and pragma records appended to
// the unit list in source order, and the reports for text nothing accepts.
#pragma once

#include <memory>
#include <string>

#include "grammar/declaration/grammar_declaration.h"
#include "grammar/function/grammar_function.h"
#include "grammar/grammar_identifier.h"
#include "grammar/grammar_literal.h"
#include "grammar/grammar_pragma.h"
#include "grammar/grammar_skipper.h"

namespace tarvix {
namespace halcyra {

class CGlobal_Scope;

// A 64-bit integer in decimal, a double as a stream writes it by default.
std::string const_value_to_text(const constant_value& value);

void unexpected_identifier_error(const position_range& at, const std::string& text);
void unexpected_constant_error(const position_range& at, const constant_value& value);
void unexpected_char_error(const position_range& at, const std::string& text);
// A function defined with a body becomes a unit; a prototype adds none.
void add_function_unit(const std::shared_ptr<CGlobal_Scope>& scope, const FunctionPtr& function);
// A null record (a data pragma whose address was refused) adds no unit.
void add_control_unit(const std::shared_ptr<CGlobal_Scope>& scope, const ControlPtr& control);

struct grammar_common
    : qi::grammar<my_position_iterator, grammar_skipper, qi::locals<position_range>> {
  // The scope is referred to, never owned; it outlives the parse.
  explicit grammar_common(const std::shared_ptr<CGlobal_Scope>& global);
  grammar_common(const grammar_common&) = delete;
  grammar_common& operator=(const grammar_common&) = delete;

  // The parse-context list handed to the member grammars; created empty.
  lookup_list lookup;
  qi::rule<my_position_iterator, grammar_skipper, qi::locals<position_range>> start;
  grammar_declaration declaration;
  grammar_function function;
  grammar_pragma pragma;
  const grammar_identifier& identifier = shared_grammar_identifier();
  const grammar_literal& literal = shared_grammar_literal();

 private:
  const std::shared_ptr<CGlobal_Scope>& global_;
};

}  // namespace halcyra
}  // namespace tarvix
