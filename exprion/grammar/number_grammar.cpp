#include "grammar/number_grammar.h"

#include <cstdint>

#include <boost/phoenix/operator.hpp>
#include <boost/phoenix/object/static_cast.hpp>

namespace client {

number_grammar::number_grammar() : number_grammar::base_type(start) {
  using qi::_1;
  using qi::_val;
  using qi::lit;
  namespace phx = boost::phoenix;

  qi::uint_parser<uint32_t, 16> hexadecimal;
  qi::uint_parser<uint32_t, 2> binary;
  qi::uint_parser<uint32_t, 8> octal;
  qi::int_parser<long long, 10> decimal;
  auto widened = phx::static_cast_<long long>(_1);

  start = qi::lexeme[
        ((lit('0') >> qi::no_case[lit('x')]) > hexadecimal[_val = widened])
      | ((lit('0') >> qi::no_case[lit('b')]) > binary[_val = widened])
      | ((&lit('0') > octal[_val = widened]) >> !lit('.'))
      | (decimal[_val = _1] >> !lit('.'))
  ];
}

}  // namespace client
