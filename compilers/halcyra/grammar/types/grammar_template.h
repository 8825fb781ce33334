// Template heads ("template <class T, int N = 4>") and the templated
// struct, union or class definition after one.
#pragma once

#include "grammar/declaration/grammar_datatype.h"
#include "grammar/grammar_identifier.h"
#include "grammar/grammar_literal.h"
#include "grammar/grammar_skipper.h"
#include "symbols/template.h"

namespace tarvix {
namespace halcyra {

struct grammar_template
    : qi::grammar<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper> {
  grammar_template(const lookup_list& lookup, grammar_datatype& datatypes);
  grammar_template(const grammar_template&) = delete;
  grammar_template& operator=(const grammar_template&) = delete;

  const grammar_identifier& identifier = shared_grammar_identifier();
  const grammar_literal& literal = shared_grammar_literal();
  grammar_datatype& datatypes;

  qi::rule<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper> start;
  // where the definition begins, the head's parameters
  qi::rule<my_position_iterator, DatatypePtr(scope_arg), grammar_skipper,
           qi::locals<position_range, TemplateParams>>
      templ;
  // the '<'
  qi::rule<my_position_iterator, TemplateParams(scope_arg), grammar_skipper,
           qi::locals<position_range>>
      tparams;
  // pos, name, type
  qi::rule<my_position_iterator, template_param(scope_arg), grammar_skipper,
           qi::locals<position_range, std::string, DatatypePtr>>
      tparam;
  qi::rule<my_position_iterator, grammar_skipper> kw_template, kw_class, kw_typename;

  // Set when the last head read had a parameter whose type was refused
  // with its report: the template it heads is passed over.
  bool refused_param = false;
};

}  // namespace halcyra
}  // namespace tarvix
