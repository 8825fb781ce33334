// The family test of a target name, on its own: it is a Spirit grammar.
#include <boost/spirit/include/qi.hpp>

#include "farstart.h"

namespace farstart {

bool is_pic18_target(const std::string& target_name) {
  namespace qi = boost::spirit::qi;
  namespace ascii = boost::spirit::ascii;
  auto first = target_name.begin();
  // Only the first five characters count; whatever follows is not looked at.
  return qi::parse(first, target_name.end(), ascii::no_case[qi::lit("pic")] >> qi::lit("18"));
}

}  // namespace farstart
