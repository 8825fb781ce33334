#include "grammar/identifier_grammar.h"

#include <boost/phoenix/function.hpp>
#include <boost/phoenix/operator.hpp>

#include "actions/literal_actions.h"

namespace client {

identifier_grammar::identifier_grammar() : identifier_grammar::base_type(start) {
  using qi::_1;
  using qi::_2;
  using qi::_val;
  using qi::lit;
  namespace ascii = qi::ascii;
  boost::phoenix::function<convert_action_impl> convert_action;

  start = qi::lexeme[
      (!lit("sizeof") >> (ascii::alpha | ascii::char_('_') | ascii::char_('$'))
       >> *(ascii::alnum | ascii::char_('_')))[_val = convert_action(_1, _2)]
  ];
}

}  // namespace client
