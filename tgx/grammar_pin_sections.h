// The GPIO, PORT and Group sections: pins with their names, and named pin
// groups.
#pragma once

#include <vector>

#include "tgx/grammar_number.h"

namespace tarvix {
namespace tgx {

struct grammar_gpio : qi::grammar<TextIterator, Port(), grammar_skipper> {
  grammar_gpio();
  grammar_name_list name_list;
  qi::rule<TextIterator, std::vector<NameList>(), grammar_skipper> pins;
  qi::rule<TextIterator, Port(), grammar_skipper> start;
};

struct grammar_port : qi::grammar<TextIterator, Port(), grammar_skipper> {
  grammar_port();
  grammar_name_list name_list;
  qi::rule<TextIterator, std::vector<NameList>(), grammar_skipper> pins;
  qi::rule<TextIterator, Port(), grammar_skipper> start;
};

struct grammar_group : qi::grammar<TextIterator, PinGroup(), grammar_skipper> {
  grammar_group();
  grammar_tgx_identifier identifier;
  qi::rule<TextIterator, std::string(), grammar_skipper> member;
  qi::rule<TextIterator, PinGroup(), grammar_skipper> start;
};

}  // namespace tgx
}  // namespace tarvix
