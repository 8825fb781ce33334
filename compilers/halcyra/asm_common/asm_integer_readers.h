// The digit runs of assembly numbers: 32-bit readers that fail as a whole
// when the value does not fit (leading zeros count for nothing) and never
// skip, so a sign stands directly before its digits.
#pragma once

#include <cstdint>

#include <boost/spirit/include/qi.hpp>

namespace tarvix {
namespace halcyra {

using signed_decimal_reader = boost::spirit::qi::int_parser<int32_t, 10, 1, -1>;
using unsigned_decimal_reader = boost::spirit::qi::uint_parser<uint32_t, 10, 1, -1>;
using binary_reader = boost::spirit::qi::uint_parser<uint32_t, 2, 1, -1>;
using hexadecimal_reader = boost::spirit::qi::uint_parser<uint32_t, 16, 1, -1>;

const signed_decimal_reader read_signed_decimal = signed_decimal_reader();
const unsigned_decimal_reader read_unsigned_decimal = unsigned_decimal_reader();
const binary_reader read_binary = binary_reader();
const hexadecimal_reader read_hexadecimal = hexadecimal_reader();

}  // namespace halcyra
}  // namespace tarvix
