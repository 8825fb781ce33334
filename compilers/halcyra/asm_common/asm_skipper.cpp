#include "asm_common/asm_skipper.h"

#include "asm_common/asm_integer_readers.h"

namespace tarvix {
namespace halcyra {

asm_skipper::asm_skipper() : asm_skipper::base_type(skip) {
  using qi::standard::char_;
  // Bytes above 127 are in no class: neither alternative takes them.
  skip = char_(" \t\v\f") | (qi::lit('#') >> *char_(" \t\n\v\f\r") >> read_unsigned_decimal);
}

}  // namespace halcyra
}  // namespace tarvix
