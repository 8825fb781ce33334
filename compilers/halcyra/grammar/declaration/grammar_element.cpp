/*
 * Collects one declarator into a local element_parts record and makes the variable from it once
 * its suffixes have been read. The base type goes through the data-type grammar's transform rule
 * first, then the suffix rules write into the same record by reference.
 */
#include "grammar/declaration/grammar_element.h"

#include <boost/phoenix.hpp>

#include "grammar/declaration/element_actions.h"
#include "grammar/declaration/grammar_datatype.h"
#include "grammar/expression/grammar_expression_num.h"

namespace tarvix {
namespace halcyra {

grammar_element::grammar_element(const lookup_list& lookup_, grammar_datatype& datatypes_)
    : grammar_element::base_type(start, "unnamed-grammar"),
      lookup(lookup_),
      datatypes(datatypes_),
      num(new grammar_expression_num(lookup_, datatypes_)) {
  using qi::_1;
  using qi::_a;
  using qi::_r1;
  using qi::_r2;
  using qi::_val;
  using qi::eps;
  using qi::lit;
  namespace phx = boost::phoenix;
  const std::shared_ptr<CVar> no_var;
  grammar_expression_num& stat = *num;

  start = elem(_r1, _r2)[_val = _1];

  // Dimensions and an address may stand alone or together, in that order; a width is tried only
  // where neither matched. Assigning an empty variable in an action does not fail the match, so
  // the last eps tests for it and makes the rule fail.
  elem = qi::raw[eps][phx::bind(&begin_element, _a, _1)] >>
         datatypes.transform(_r1, _r2)[phx::bind(&set_element_type, _a, _1)] >>
         identifier[phx::bind(&set_element_name, _a, _1)] >>
         -((dimensions(_r1, _a) || address(_r1, _a)) | bitfield(_r1, _a)) >>
         eps[_val = phx::bind(&make_element_var_impl, phx::cref(lookup), _r1, _a)] >>
         eps(_val != phx::val(no_var));
  elem.name("grammar_element::elem");

  // Empty brackets count 0 (the initialiser sizes the array); a bracket
  // that holds no constant expression keeps that 0 and ends the declarator.
  dimensions = +(lit('[') >>
                 (stat(_r1)[phx::bind(&add_element_dimension, _r2, _1)] |
                  eps[phx::bind(&add_element_dimension, _r2, 0)]) >>
                 lit(']'));

  address = lit('@') >>
            (stat(_r1)[phx::bind(&set_address_number, _r2, 1, _1)] |
             identifier[phx::bind(&set_address_name, _r2, 1, _1)]) >>
            -(lit('.') >> (stat(_r1)[phx::bind(&set_address_number, _r2, 2, _1)] |
                           identifier[phx::bind(&set_address_name, _r2, 2, _1)]));

  bitfield = lit(':') >> stat(_r1)[phx::bind(&set_element_width, _r2, _1)];
}

// Defined here because unique_ptr needs grammar_expression_num complete to delete it, and the
// header only declares it.
grammar_element::~grammar_element() = default;

}  // namespace halcyra
}  // namespace tarvix
