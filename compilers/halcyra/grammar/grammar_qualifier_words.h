// The qualifier words register, const and auto, each yielding its text.
#pragma once

#include <string>

#include "grammar/grammar_skipper.h"

namespace tarvix {
namespace halcyra {

struct grammar_register : qi::grammar<my_position_iterator, std::string(), grammar_skipper> {
  grammar_register();
  // The grammar base refers to the member `start`, so a copy would go on reading through the other
  // object's rule.
  grammar_register(const grammar_register&) = delete;
  grammar_register& operator=(const grammar_register&) = delete;
  qi::rule<my_position_iterator, std::string(), grammar_skipper> start;
};

// The text read tells the two words apart: "const int" yields "const", while "constant" fails
// without `auto` being tried.
struct grammar_const_auto : qi::grammar<my_position_iterator, std::string(), grammar_skipper> {
  grammar_const_auto();
  grammar_const_auto(const grammar_const_auto&) = delete;
  grammar_const_auto& operator=(const grammar_const_auto&) = delete;
  qi::rule<my_position_iterator, std::string(), grammar_skipper> start;
};

}  // namespace halcyra
}  // namespace tarvix
