// Configuration files: a comment line describing a setting, then one
// commented-out configuration pragma per option with a trailing comment.
// Line ends are matched, never skipped.
#pragma once

#include <string>

#include "tgx/grammar_lexical.h"
#include "tgx/target_description.h"

namespace tarvix {
namespace tgx {

inline bool IsSpacerByte(unsigned char c) { return c == ' ' || c == '\t' || c >= 0x80; }

// Blanks between elements: spaces, tabs and every byte of 0x80 and above.
struct grammar_spacer : qi::grammar<TextIterator> {
  grammar_spacer();
  qi::rule<TextIterator> start;
};

// A run of printable ASCII characters (callers wrap it in qi::lexeme).
struct grammar_config_token : qi::grammar<TextIterator, std::string()> {
  grammar_config_token();
  qi::rule<TextIterator, std::string()> start;
};

// The ASCII characters up to the line end, then the line end.
struct grammar_rest_of_line : qi::grammar<TextIterator, std::string(), grammar_spacer> {
  grammar_rest_of_line();
  qi::rule<TextIterator, std::string()> text;
  qi::rule<TextIterator, grammar_spacer> line_end;
  qi::rule<TextIterator, std::string(), grammar_spacer> start;
};

struct grammar_config_file : qi::grammar<TextIterator, grammar_spacer> {
  explicit grammar_config_file(ConfigDescription* description);

  ConfigDescription* description;
  grammar_tgx_identifier identifier;
  grammar_config_token config_token;
  grammar_rest_of_line rest_of_line;

  qi::rule<TextIterator, grammar_spacer> line_end;
  qi::rule<TextIterator, std::string(), grammar_spacer> line_text;
  qi::rule<TextIterator, ConfigOption(), grammar_spacer> option_tail;
  qi::rule<TextIterator, ConfigGroupDescription(), grammar_spacer> config_group;
  qi::rule<TextIterator, grammar_spacer> start;
};

}  // namespace tgx
}  // namespace tarvix
