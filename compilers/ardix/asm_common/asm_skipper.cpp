#include "asm_common/asm_skipper.h"

namespace tarvix {
namespace ardix {

asm_skipper::asm_skipper() : asm_skipper::base_type(skip) {
  namespace ascii = boost::spirit::ascii;
  namespace standard = boost::spirit::standard;
  // A comment may hold any byte but the line end, which the next round takes
  // as white space.
  skip = +ascii::space |
         (qi::lit(';') >> *(standard::char_ - standard::char_("\r\n"))) |
         (qi::lit("//") >> *(standard::char_ - standard::char_("\r\n"))) |
         (qi::lit('#') >> *ascii::space >> +ascii::digit);
}

}  // namespace ardix
}  // namespace tarvix
