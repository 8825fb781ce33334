#include "grammar/declaration/type_word_standins.h"

#include <boost/phoenix.hpp>

#include "grammar/declaration/type_actions.h"
#include "symbols/scope.h"
#include "symbols/variable.h"

namespace tarvix {
namespace halcyra {

std::shared_ptr<IDatatype> plain_type_impl(const scope_arg& scope, const qualifier_words& words,
                                           const std::string& sign, const std::string& base,
                                           const std::string& name) {
  if (!scope) return nullptr;
  std::string text = name;
  if (text.empty()) {
    text = sign;
    if (!base.empty()) text += (text.empty() ? "" : " ") + base;
  }
  for (const auto& word : words)
    if (word == "rom") text = "rom " + text;
  return scope->find_type(text.c_str(), true);
}

grammar_plaintype::grammar_plaintype(const lookup_list&) : grammar_plaintype::base_type(start) {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_c;
  using qi::_pass;
  using qi::_r1;
  using qi::_r2;
  using qi::_val;
  namespace phx = boost::phoenix;
  auto tail = boost::proto::deep_copy(!(qi::alnum | qi::char_('_')));
  sign = qi::lexeme[(qi::string("unsigned") | qi::string("signed")) >> tail];
  base = qi::lexeme[(qi::string("char") | qi::string("short") | qi::string("int24") |
                     qi::string("int") | qi::string("long") | qi::string("void") |
                     qi::string("bool") | qi::string("bit") | qi::string("float") |
                     qi::string("double")) >>
                    tail];
  start = words(_r1, _r2)[_val = _1];
  words = ((sign[_a = _1] >> -base[_b = _1]) | base[_b = _1] | identifier[_c = _1]) >>
          qi::eps[_val = phx::bind(&plain_type_impl, _r1, _r2, _a, _b, _c),
                  _pass = _val != phx::val(std::shared_ptr<IDatatype>())];
}

grammar_memory_qualifier::grammar_memory_qualifier() : grammar_memory_qualifier::base_type(start) {
  auto tail = boost::proto::deep_copy(!(qi::alnum | qi::char_('_')));
  word = qi::lexeme[(qi::string("rom") | qi::string("ram") | qi::string("const") |
                     qi::string("volatile")) >>
                    tail];
  start = +word;
}

grammar_enum::grammar_enum(const lookup_list&) : grammar_enum::base_type(start) {
  start = !qi::eps >> qi::attr(std::shared_ptr<IDatatype>());
}

std::shared_ptr<CVar> element_impl(const position_range& at, const scope_arg& scope,
                                   const std::string& name, const std::shared_ptr<IDatatype>& type,
                                   const PointerLevels& levels,
                                   const std::vector<int64_t>& dimensions) {
  SourceRange range{at.begin(), at.end()};
  auto variable =
      std::make_shared<CVar>(range, name.c_str(), derive_type_impl(scope, type, levels, false));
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
  declarator = *qi::lit('*')[phx::push_back(_d, false)] >> qi::raw[identifier[_b = _1]][_a = _1] >>
          *(qi::lit('[') >> literal.integer_const[phx::push_back(_c, _1)] >> qi::lit(']')) >>
          qi::eps[_val = phx::bind(&element_impl, _a, _r1, _b, _r2, _d, _c)];
}

}  // namespace halcyra
}  // namespace tarvix
