/*
 * Parses a declarator into a variable: the grammar gathers stars, name and dimensions in rule
 * locals, then one final action hands them to element_impl, which derives the type and builds the
 * CVar.
 */
#include "grammar/declaration/type_word_standins.h"

#include <boost/phoenix.hpp>

#include "grammar/declaration/type_actions.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

grammar_enum::grammar_enum(const lookup_list&) : grammar_enum::base_type(start) {
  // eps matches without input, so its negation always fails and the rule consumes nothing.
  start = !qi::eps >> qi::attr(std::shared_ptr<IDatatype>());
}

std::shared_ptr<CVar> element_impl(const position_range& at, const scope_arg& scope,
                                   const std::string& name, const std::shared_ptr<IDatatype>& type,
                                   const PointerLevels& levels,
                                   const std::vector<int64_t>& dimensions) {
  SourceRange range{at.begin(), at.end()};
  auto variable =
      std::make_shared<CVar>(range, name.c_str(), derive_type_impl(scope, type, levels, false));
  // In source order: a[2][3] adds 2, then 3.
  for (int64_t count : dimensions) variable->add_dimension(static_cast<uint16_t>(count));
  return variable;
}

grammar_element::grammar_element(const lookup_list&, grammar_datatype&)
    : grammar_element::base_type(start) {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_c;
  using qi::_d;
  using qi::_r1;
  using qi::_r2;
  using qi::_val;
  namespace phx = boost::phoenix;
  start = declarator(_r1, _r2)[_val = _1];
  // For *p[4], _d holds one non-const level and _c holds 4; raw covers the name alone, so the
  // variable is placed at p, not at the star.
  declarator = *qi::lit('*')[phx::push_back(_d, false)] >> qi::raw[identifier[_b = _1]][_a = _1] >>
          *(qi::lit('[') >> literal.integer_const[phx::push_back(_c, _1)] >> qi::lit(']')) >>
          qi::eps[_val = phx::bind(&element_impl, _a, _r1, _b, _r2, _d, _c)];
}

}  // namespace halcyra
}  // namespace tarvix
