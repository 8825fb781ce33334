// The C locale's byte classes as Spirit Classic parsers, so that what the
// grammars accept does not change with the host program's locale.
#pragma once

#include <boost/spirit/include/classic_chset.hpp>
#include <boost/spirit/include/classic_core.hpp>

namespace dialectfix {
namespace c_locale {

namespace sc = boost::spirit::classic;

inline auto letter() { return sc::range_p('a', 'z') | sc::range_p('A', 'Z'); }
inline auto digit() { return sc::range_p('0', '9'); }
inline auto hex_digit() { return sc::range_p('0', '9') | sc::range_p('a', 'f') | sc::range_p('A', 'F'); }
inline auto printable() { return sc::range_p(' ', '~'); }
// What isspace holds for: blank, tab, line feed, vertical tab, form feed,
// carriage return.
inline auto white_space() { return sc::chset_p(" \t\n\v\f\r"); }

}  // namespace c_locale
}  // namespace dialectfix
