/*
 * Reads a template head and the struct, union or class definition after it. The start rule tests
 * for the word template and hands over to templ, which collects the head's parameters, passes them
 * to the container rule and then stores the definition's text range in its template. A refused
 * parameter type does not stop the list at once: tparam records it in refused_param, which tparams
 * clears when a head begins and tests when it ends.
 */
#include "grammar/types/grammar_template.h"

#include <boost/phoenix.hpp>

#include "grammar/grammar_words.h"
#include "grammar/refused_text.h"
#include "grammar/types/template_actions.h"

namespace tarvix {
namespace halcyra {

// The words template, class and typename end where no identifier
// character follows ("templateCount" is a name).
grammar_template::grammar_template(const lookup_list&, grammar_datatype& datatypes_)
    : grammar_template::base_type(start), datatypes(datatypes_) {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_c;
  using qi::_pass;
  using qi::_r1;
  using qi::_val;
  using qi::eps;
  using qi::lit;
  using qi::raw;
  using qi::standard::char_;
  namespace phx = boost::phoenix;
  // The empty pointer serves twice: results are compared with it, and it is the default of a type
  // parameter that has none.
  const DatatypePtr no_type;
  kw_template = word("template");
  kw_class = word("class");
  kw_typename = word("typename");

  // The & tests the word without reading it, because tparams reads the same word itself.
  start = &kw_template >> templ(_r1)[_val = _1];
  start.name("grammar_template::start");

  templ = tparams(_r1)[_b = _1] >> raw[eps][_a = _1] >>
          datatypes.container(_r1, phx::val(qualifier_words()), _b, true)[_val = _1] >>
          eps(_val != phx::val(no_type)) >>
          raw[eps][phx::bind(&set_template_text, _a, _val, _1)];
  templ.name("grammar_template::templ");

  // A missing '>' is reported at the '<' and the head still matches, so the definition after it is
  // read. The flag is cleared before the list and tested last: a refused parameter lets the list
  // go on and then fails the whole head.
  tparams = kw_template >> eps[phx::ref(refused_param) = false] >> raw[lit('<')][_a = _1] >>
            -(tparam(_r1) % ',')[_val = _1] >>
            (lit('>') | eps[phx::bind(&error_text_impl, _a, "missing closing angle bracket")]) >>
            !eps(phx::ref(refused_param));
  tparams.name("grammar_template::tparams");

  // A value parameter whose type was refused (reported) fails the head,
  // and grammar_template::refused_param tells why.
  tparam =
      (raw[eps][_a = _1] >> (kw_class | kw_typename) >>
      ((identifier[_b = _1] >>
        ((lit('=') >> raw[eps][_a = _1] >>
          datatypes(_r1)[_val = phx::bind(&make_template_type_param, _a, _b, _1)]) |
         eps[_val = phx::bind(&make_template_type_param, _a, _b, phx::val(no_type))])) |
       (raw[eps][_a = _1] >> literal[phx::bind(&template_constant_error, _a, _1)] >>
        eps(false)))) |
      (datatypes(_r1)[_c = _1] >> eps(_c == phx::val(no_type)) >>
       raw[refused_text_parser(RefusedText::kTemplateParameter)][phx::ref(refused_param) = true]) |
      (datatypes(_r1)[_c = _1] >> identifier[_b = _1] >>
      ((lit('=') >> raw[eps][_a = _1] >>
        literal[_pass = phx::bind(&make_template_val_param_with_default, _val, _a, _b, _c, _1)]) |
       eps[_pass = phx::bind(&make_template_val_param, _val, _a, _b, _c)]));
  tparam.name("grammar_template::tparam");
}

}  // namespace halcyra
}  // namespace tarvix
