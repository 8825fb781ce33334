// The single lexemes of .tgx files. Both grammars run without a skipper:
// callers wrap them in qi::lexeme so that skippable text may stand before,
// never inside, them.
#pragma once

#include <string>

#include "tgx/grammar_common.h"

namespace tarvix {
namespace tgx {

// A letter, digit or '_', then letters, digits, '-', '+' and '_' (16F877 is
// an identifier).
struct grammar_tgx_identifier : qi::grammar<TextIterator, std::string()> {
  grammar_tgx_identifier();
  qi::rule<TextIterator, std::string()> start;
};

// Every byte between two double quotes, line ends and high bytes included;
// there are no escapes.
struct grammar_quoted_text : qi::grammar<TextIterator, std::string()> {
  grammar_quoted_text();
  qi::rule<TextIterator, std::string()> start;
};

}  // namespace tgx
}  // namespace tarvix
