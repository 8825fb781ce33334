// The value forms nearly every .tgx section uses: the number and the
// double-quoted name list.
#pragma once

#include <cstdint>

#include "tgx/grammar_lexical.h"
#include "tgx/grammar_skipper.h"
#include "tgx/target_description.h"

namespace tarvix {
namespace tgx {

// 0x-prefixed hex, h-suffixed hex, 0b-prefixed binary or signed decimal,
// tried in that order. Yields the 32-bit pattern (0xFFFFFFFF and -1 alike).
struct grammar_number : qi::grammar<TextIterator, uint32_t(), grammar_skipper> {
  grammar_number();
  qi::rule<TextIterator, uint32_t(), grammar_skipper> hex_prefixed;
  qi::rule<TextIterator, uint32_t(), grammar_skipper> hex_suffixed;
  qi::rule<TextIterator, uint32_t(), grammar_skipper> binary_prefixed;
  qi::rule<TextIterator, uint32_t(), grammar_skipper> decimal;
  qi::rule<TextIterator, uint32_t(), grammar_skipper> start;
};

// A double quote, entries separated by '|', a double quote; an entry is an
// identifier or nothing at all (the empty name).
struct grammar_name_list : qi::grammar<TextIterator, NameList(), grammar_skipper> {
  grammar_name_list();
  grammar_tgx_identifier identifier;
  qi::rule<TextIterator, std::string(), grammar_skipper> entry;
  qi::rule<TextIterator, NameList(), grammar_skipper> start;
};

}  // namespace tgx
}  // namespace tarvix
