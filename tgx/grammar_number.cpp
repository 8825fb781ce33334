#include "tgx/grammar_number.h"

#include <boost/phoenix/core.hpp>
#include <boost/phoenix/operator.hpp>
#include <boost/phoenix/bind/bind_function.hpp>

namespace tarvix {
namespace tgx {

namespace {
uint32_t BitPattern(int32_t value) { return static_cast<uint32_t>(value); }
}  // namespace

grammar_number::grammar_number() : grammar_number::base_type(start) {
  using qi::lit;
  namespace phx = boost::phoenix;
  // Prefixed forms let skippable text stand between prefix and digits; the
  // suffixed form needs its letter right behind the digits.
  hex_prefixed = TGX_KEYWORD("0x") >> qi::uint_parser<uint32_t, 16, 1, -1>();
  hex_suffixed = qi::lexeme[qi::uint_parser<uint32_t, 16, 1, -1>() >> TGX_KEYWORD("h")];
  binary_prefixed = TGX_KEYWORD("0b") >> qi::uint_parser<uint32_t, 2, 1, -1>();
  decimal = qi::lexeme[qi::int_parser<int32_t, 10, 1, -1>()]
                     [qi::_val = phx::bind(&BitPattern, qi::_1)];
  start = hex_prefixed | hex_suffixed | binary_prefixed | decimal;
}

grammar_name_list::grammar_name_list() : grammar_name_list::base_type(start) {
  using qi::lit;
  entry = qi::lexeme[identifier] | qi::attr(std::string());
  start = lit('"') >> (entry % lit('|')) >> lit('"');
}

}  // namespace tgx
}  // namespace tarvix
