/*
 * Reads the map's pairs of target word and quoted file name into the caller's table, where a later
 * pair for the same target replaces the earlier one.
 */
#include <boost/phoenix.hpp>

#include "grammar/tgx_grammar.h"

namespace tarvix {
namespace halcyra {

bool add_m_impl(tgx_map_table* map, const std::string& target, const std::string& file) {
  if (file.empty() || file[0] == '/' || file.find("..") != std::string::npos) return false;
  (*map)[target] = file;
  return true;
}

grammar_tgx_map::grammar_tgx_map(tgx_map_table* map) : grammar_tgx_map::base_type(start) {
  using qi::_1;
  using qi::_2;
  using qi::_pass;
  using qi::lexeme;
  namespace phx = boost::phoenix;
  // A refused file name fails its pair through _pass, which ends the repetition there.
  start = +(lexeme[tokens.word] >> lexeme[tokens.quoted])
               [_pass = phx::bind(&add_m_impl, map, _1, _2)];
}

}  // namespace halcyra
}  // namespace tarvix
