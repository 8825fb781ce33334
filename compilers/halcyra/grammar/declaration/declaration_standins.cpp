/*
 * Reads a typedef of one name and enters the alias into the scope while parsing, so that later
 * text can use it; the template rule never matches.
 */
#include "grammar/declaration/declaration_standins.h"

#include <boost/phoenix.hpp>

#include "symbols/scope.h"

namespace tarvix {
namespace halcyra {

DatatypePtr add_typedef_standin(const position_range& at, const scope_arg& scope,
                                const DatatypePtr& type, const std::string& name) {
  if (!scope || !type) return nullptr;
  DatatypePtr alias =
      scope->make_typedef(SourceRange{at.begin(), at.end()}, name.c_str(), type, {}, false, false);
  return alias ? scope->add_type(alias) : nullptr;
}

grammar_typedef::grammar_typedef(const lookup_list& lookup, grammar_enum& enums)
    : grammar_typedef::base_type(start), datatypes(lookup, enums) {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_pass;
  using qi::_r1;
  using qi::_val;
  namespace phx = boost::phoenix;
  // deep_copy is needed since a Proto expression refers to its temporaries, which would be gone
  // after this statement.
  auto tail = boost::proto::deep_copy(!(qi::alnum | qi::char_('_')));
  start = tdef(_r1)[_val = _1];
  // lexeme keeps the skipper from stepping over the blank before tail is tested: otherwise
  // "typedef int" would fail at the i.
  tdef = qi::raw[qi::lexeme[qi::lit("typedef") >> tail]][_a = _1] >> datatypes(_r1)[_b = _1] >>
         datatypes.transform(_r1, _b)[_b = _1] >>
         identifier[_val = phx::bind(&add_typedef_standin, _a, _r1, _b, _1),
                    _pass = _val != phx::val(DatatypePtr())];
}

grammar_template::grammar_template(const lookup_list&, grammar_datatype&)
    : grammar_template::base_type(start) {
  start = qi::eps(false) >> qi::attr(DatatypePtr());
}

}  // namespace halcyra
}  // namespace tarvix
