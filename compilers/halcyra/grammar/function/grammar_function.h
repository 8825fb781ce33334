// One function declaration: a prototype, a definition with its body, a
// function template or an explicit specialisation. The function is made
// while its header is read and entered into the target scope's function
// list at its ';' or after its body.
#pragma once

#include <string>
#include <vector>

#include "grammar/declaration/grammar_datatype.h"
#include "grammar/declaration/grammar_enum.h"
#include "grammar/expression/grammar_expression.h"
#include "grammar/expression/grammar_expression_num.h"
#include "grammar/grammar_identifier.h"
#include "grammar/grammar_literal.h"
#include "grammar/grammar_skipper.h"
#include "grammar/statement/grammar_statement.h"
#include "grammar/types/grammar_storage_class.h"
#include "grammar/types/grammar_template.h"
#include "symbols/function.h"

namespace tarvix {
namespace halcyra {

// Makes the function grammar the symbol model's parser of template texts;
// the grammar's constructor does it, once per process.
void install_function_parser();

struct grammar_function
    : qi::grammar<my_position_iterator, FunctionPtr(scope_arg, scope_arg, SpecialisationPtr),
                  grammar_skipper, qi::locals<position_range, FunctionPtr>> {
  explicit grammar_function(const lookup_list& lookup);
  grammar_function(const grammar_function&) = delete;
  grammar_function& operator=(const grammar_function&) = delete;

  const lookup_list& lookup;
  // A parameter of the header being read had its type refused (reported).
  bool refused_header = false;
  const grammar_identifier& identifier = shared_grammar_identifier();
  const grammar_literal& literal = shared_grammar_literal();
  const grammar_storage_class& storage_class = shared_grammar_storage_class();
  grammar_enum enums;
  grammar_datatype datatypes;
  grammar_template templates;
  grammar_element elements;
  // Function bodies; its rules are defined in its own units.
  grammar_statement statements;
  grammar_expression expressions;
  grammar_expression_num num;

  qi::rule<my_position_iterator, std::string(), grammar_skipper> function_name, qualified_name;
  // pos, ptype, indirect, volatile among the leading words
  qi::rule<my_position_iterator, bool(scope_arg), grammar_skipper,
           qi::locals<position_range, DatatypePtr, bool, bool>>
      param;
  // pos, name, rtype, ptype, ptypes
  qi::rule<my_position_iterator, bool(scope_arg), grammar_skipper,
           qi::locals<position_range, std::string, DatatypePtr, DatatypePtr,
                      std::vector<DatatypePtr>>>
      fptr_param;
  qi::rule<my_position_iterator, void(scope_arg), grammar_skipper, qi::locals<position_range>>
      params;
  // pos, fn, words, rtype, inline, system
  qi::rule<my_position_iterator, FunctionPtr(scope_arg), grammar_skipper,
           qi::locals<position_range, FunctionPtr, std::vector<std::string>, DatatypePtr, bool,
                      bool>>
      func_header;
  // scope, the function as a scope; the first argument's position, t
  qi::rule<my_position_iterator, void(scope_arg, scope_arg), grammar_skipper,
           qi::locals<position_range, DatatypePtr>>
      tspecialisation, targ;
  // scope, target; pos, tps, sscope, rtype, inline, system
  qi::rule<my_position_iterator, FunctionPtr(scope_arg, scope_arg), grammar_skipper,
           qi::locals<position_range, TemplateParams, scope_arg, DatatypePtr, bool, bool>>
      func_template;
  // scope, target, specialisation, declaration position, function
  qi::rule<my_position_iterator,
           FunctionPtr(scope_arg, scope_arg, SpecialisationPtr, position_range, FunctionPtr),
           grammar_skipper, qi::locals<scope_arg>>
      func_body;
  // The body of an instance alone, read into the function: its block.
  qi::rule<my_position_iterator, scope_arg(scope_arg), grammar_skipper> func_block;
  qi::rule<my_position_iterator, FunctionPtr(scope_arg, scope_arg, SpecialisationPtr),
           grammar_skipper, qi::locals<position_range, FunctionPtr>>
      start;
  qi::rule<my_position_iterator, grammar_skipper> kw_template, kw_inline, kw_system, kw_direct,
      kw_indirect, kw_void;
};

}  // namespace halcyra
}  // namespace tarvix
