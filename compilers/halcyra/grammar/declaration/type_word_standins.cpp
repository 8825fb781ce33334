#include "grammar/declaration/type_word_standins.h"

#include <boost/phoenix.hpp>

#include "grammar/declaration/type_actions.h"
#include "symbols/scope.h"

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

}  // namespace halcyra
}  // namespace tarvix
