#include "grammar/types/grammar_plaintype.h"

#include <boost/phoenix.hpp>

#include "grammar/grammar_words.h"
#include "grammar/types/plaintype_actions.h"

namespace tarvix {
namespace halcyra {

// Once a keyword has matched no later one is tried: "int24x" and "integer"
// are no type words (as names they count only when they name a type).
grammar_plaintype::grammar_plaintype(const lookup_list& lookup_)
    : grammar_plaintype::base_type(start), lookup(lookup_) {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_c;
  using qi::_pass;
  using qi::_r1;
  using qi::_r2;
  using qi::_val;
  using qi::eps;
  using qi::standard::char_;
  using qi::standard::string;
  namespace phx = boost::phoenix;
  sign_word = word_text({"signed", "unsigned"});
  type_word = word_text(
      {"void", "char", "short", "int24", "int", "long", "bit", "bool", "float", "double"});
  plaintype.name("grammar_plaintype::plaintype");
  plaintype =
      qi::raw[eps][_a = _1] >> -sign_word[_b = _1] >>
      -(identifier[_pass = phx::bind(&is_type_name, phx::cref(lookup), _a, _r1, _b, _1)]
                  [_c = _1] |
        type_word[_c = _1]) >>
      eps[_val = phx::bind(&make_plain_type, phx::cref(lookup), _a, _r1, _b, _c, _r2)] >>
      eps(_val != phx::val(DatatypePtr()));
  start = plaintype(_r1, _r2)[_val = _1];
}

}  // namespace halcyra
}  // namespace tarvix
