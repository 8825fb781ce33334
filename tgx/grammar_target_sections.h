// The sections the top level owns besides its blocks: the format version,
// the core, the instruction set and the Description of register blocks.
#pragma once

#include <utility>

#include "tgx/grammar_number.h"

namespace tarvix {
namespace tgx {

struct grammar_file_format_version : qi::grammar<TextIterator, std::string(), grammar_skipper> {
  grammar_file_format_version();
  grammar_quoted_text quoted_text;
  qi::rule<TextIterator, std::string(), grammar_skipper> start;
};

struct grammar_core : qi::grammar<TextIterator, std::string(), grammar_skipper> {
  grammar_core();
  grammar_tgx_identifier identifier;
  qi::rule<TextIterator, std::string(), grammar_skipper> start;
};

struct grammar_instruction_set : qi::grammar<TextIterator, uint32_t(), grammar_skipper> {
  grammar_instruction_set();
  qi::rule<TextIterator, uint32_t(), grammar_skipper> start;
};

using DescriptionTexts = std::pair<std::string, std::string>;

struct grammar_description : qi::grammar<TextIterator, DescriptionTexts(), grammar_skipper> {
  grammar_description();
  grammar_quoted_text quoted_text;
  qi::rule<TextIterator, DescriptionTexts(), grammar_skipper> start;
};

}  // namespace tgx
}  // namespace tarvix
