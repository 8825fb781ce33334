#include "grammar/types/grammar_typedef.h"

#include <boost/phoenix.hpp>

#include "grammar/declaration/type_actions.h"
#include "grammar/grammar_words.h"

#include "grammar/types/template_actions.h"
#include "grammar/types/typedef_actions.h"

namespace tarvix {
namespace halcyra {

// "typedef" ends where no identifier character follows.
grammar_typedef::grammar_typedef(const lookup_list& lookup, grammar_enum& enums)
    : grammar_typedef::base_type(start), datatypes(lookup, enums) {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_c;
  using qi::_r1;
  using qi::_r2;
  using qi::_val;
  using qi::eps;
  using qi::lit;
  using qi::raw;
  using qi::standard::char_;
  namespace phx = boost::phoenix;
  const DatatypePtr no_type;
  kw_typedef = word("typedef");

  start = tdef(_r1)[_val = _1];

  // A type refused with its report (an unknown enum) ends the typedef
  // there with no type; the declaration grammar passes over the rest.
  // _c volatile among the type's leading words, after the type or in the
  // argument its name stands for ("typedef T X" for T = volatile u8).
  tdef = raw[kw_typedef][_a = _1] >> eps[_c = false] >>
         -(&(-datatypes.kw_const >> datatypes.memory[_c = phx::bind(&says_volatile, _1)])) >>
         datatypes(_r1)[_b = _1, _c = _c || phx::ref(datatypes.volatile_after_type) ||
                                    phx::ref(datatypes.volatile_argument_named)] >>
         ((eps(_b == phx::val(no_type)) >> eps[_val = _b]) |
          (datatypes.transform(_r1, _b)[_b = _1] >>
           (fptr_tdef(_r1, _b)[_val = _1] |
            identifier[_val = phx::bind(&add_typedef, _a, _r1, _b, _1, _c)] |
            raw[eps][phx::bind(&error_text_impl, _1, "identifier expected")]) >>
           eps(_val != phx::val(no_type))));
  tdef.name("grammar_typedef::tdef");

  fptr_tdef = lit('(') >> lit('*') >> raw[eps][_a = _1] >> identifier[_c = _1] >> lit(')') >>
              lit('(') >> -((datatypes(_r1)[phx::push_back(_b, _1)] >> -identifier) % ',') >>
              lit(')') >>
              eps[_val = phx::bind(&fptr_tdef_impl, _a, _r1, _r2, _b, _c)];
  fptr_tdef.name("grammar_typedef::fptr_tdef");
}

}  // namespace halcyra
}  // namespace tarvix
