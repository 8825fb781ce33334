/*
 * Declares the map grammar, with white space alone skippable between lexemes; its entry rule also
 * works by itself, for reading one name and file at a time.
 */
#pragma once

#include <vector>

#include "tgx/device_map.h"
#include "tgx/grammar_lexical.h"

namespace tarvix {
namespace tgx {

struct grammar_device_map
    : qi::grammar<TextIterator, std::vector<MapEntry>(), white_space_parser> {
  grammar_device_map();
  grammar_quoted_text quoted_text;
  qi::rule<TextIterator, std::string()> device_name;
  qi::rule<TextIterator, MapEntry(), white_space_parser> entry;
  qi::rule<TextIterator, std::vector<MapEntry>(), white_space_parser> start;
};

}  // namespace tgx
}  // namespace tarvix
