#pragma once

#include <boost/spirit/include/qi.hpp>

namespace client {

namespace qi = boost::spirit::qi;

// The evaluator parses the host's text in place, skipping ASCII white space
// (space, tab, line feed, vertical tab, form feed, carriage return).
using iterator_type = const char*;
using skipper_type = qi::ascii::space_type;

}  // namespace client
