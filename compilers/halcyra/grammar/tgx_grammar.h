// Grammars of the target map and of the configuration blocks of a target
// description; both read plain text with `map_skipper` between tokens.
#pragma once

#include <cstdint>
#include <string>

#include <boost/spirit/include/qi.hpp>

#include "grammar/tgx_reader.h"

namespace tarvix {
namespace halcyra {

namespace qi = boost::spirit::qi;
using tgx_iterator = const char*;

// Line ends, blanks and comments; a block comment never spans lines.
struct map_skipper : qi::grammar<tgx_iterator> {
  map_skipper();
  map_skipper(const map_skipper&) = delete;
  map_skipper& operator=(const map_skipper&) = delete;
  qi::rule<tgx_iterator> start, line_end;
};

// Stores a map entry; false for a file name that would leave the config
// folder (absolute, or holding "..").
bool add_m_impl(tgx_map_table* map, const std::string& target, const std::string& file);
void add_config_impl(tgx_config_table* config, const std::string& name,
                     const ConfigElement& element);

// The words, quoted texts and numbers of both files.
struct tgx_tokens {
  tgx_tokens();
  qi::rule<tgx_iterator, std::string()> word, quoted;
  qi::rule<tgx_iterator, int64_t()> number;
};

struct grammar_tgx_map : qi::grammar<tgx_iterator, map_skipper> {
  explicit grammar_tgx_map(tgx_map_table* map);
  grammar_tgx_map(const grammar_tgx_map&) = delete;
  grammar_tgx_map& operator=(const grammar_tgx_map&) = delete;
  tgx_tokens tokens;
  qi::rule<tgx_iterator, map_skipper> start;
};

struct grammar_tgx : qi::grammar<tgx_iterator, map_skipper> {
  explicit grammar_tgx(tgx_config_table* config);
  grammar_tgx(const grammar_tgx&) = delete;
  grammar_tgx& operator=(const grammar_tgx&) = delete;
  tgx_tokens tokens;
  qi::rule<tgx_iterator, map_skipper> start;
  qi::rule<tgx_iterator, map_skipper, qi::locals<std::string, ConfigElement>> block;
};

}  // namespace halcyra
}  // namespace tarvix
