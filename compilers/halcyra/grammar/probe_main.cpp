// halcyra_probe <file.pp>: prints the line map of a preprocessed file, then
// its tokens with their source positions, as the Halcyra lexical grammars
// read them. A tool for tests.
#include <cstdio>
#include <string>

#include "driver/position_map.h"
#include "driver/print_manager.h"
#include "grammar/grammar_identifier.h"
#include "grammar/grammar_indexer_skipper.h"
#include "grammar/grammar_literal.h"
#include "grammar/grammar_string.h"
#include "platform/platform.h"

using namespace tarvix::halcyra;

namespace {

// A line the map has no file for is shown with "-" in place of the name.
std::string Place(PosMap* map, uint32_t line) {
  SourcePosition position = map->find_position(line);
  return (position.file ? *position.file : std::string("-")) + ":" +
         std::to_string(position.line);
}

struct ValueText {
  std::string* out;
  void operator()(int64_t v) const { *out = std::to_string(v); }
  // Seventeen significant digits are enough to tell any two doubles apart.
  void operator()(double v) const {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    *out = buffer;
  }
};

}  // namespace

// Exits with 2 on wrong usage, with 1 when the file cannot be read or indexed or an error was
// reported, and with 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: halcyra_probe <file.pp>\n");
    return 2;
  }
  std::string text;
  if (!tarvix::platform::ReadWholeFile(argv[1], &text)) {
    std::fprintf(stderr, "error: could not open input file %s\n", argv[1]);
    return 1;
  }
  PosMap map(argv[1], 1);
  // The iterators point into text and at map, so neither may be moved or replaced while they are
  // in use, and text must not change.
  my_position_iterator first(text.data(), argv[1], &map);
  my_position_iterator last = end_of(first, text.data() + text.size());
  if (!run_indexer(first, text.data() + text.size())) {
    std::fprintf(stderr, "error: failed to index input file %s\n", argv[1]);
    return 1;
  }
  // Starts at 1 so that a last line without a line feed is counted: "a\nb" has two lines.
  uint32_t lines = 1;
  for (char c : text) lines += c == '\n';
  for (uint32_t line = 1; line <= lines; ++line)
    if (map.find_position(line).file) std::printf("line %u: %s\n", line, Place(&map, line).c_str());

  grammar_skipper skipper;
  grammar_identifier identifier;
  grammar_literal literal;
  grammar_string string_grammar;
  int status = 0;
  while (true) {
    // Skipping comes first so that first.line is the line of the token itself, not of the blanks
    // or comments before it. The place is taken before a parse moves first on.
    qi::skip_over(first, last, skipper);
    if (first == last) break;
    std::string at = Place(&map, first.line);
    std::string word;
    constant_value value;
    // The order of the attempts decides the label. Operator names and identifiers go first, and a
    // word both refuse falls through to the reserved branch. With the trailing skip off, first
    // stops right behind the token.
    if (qi::phrase_parse(first, last, identifier.operator_name, skipper,
                         qi::skip_flag::dont_postskip, word) ||
        qi::phrase_parse(first, last, identifier, skipper, qi::skip_flag::dont_postskip, word)) {
      std::printf("%s identifier %s\n", at.c_str(), word.c_str());
    } else if (qi::parse(first, last,
                         qi::standard::char_("_a-zA-Z$") >> *qi::standard::char_("_a-zA-Z0-9$"),
                         word)) {
      std::printf("%s reserved %s\n", at.c_str(), word.c_str());
    } else if (qi::phrase_parse(first, last, literal, skipper, qi::skip_flag::dont_postskip,
                                value)) {
      // The visitor writes through its pointer into word, replacing what was there.
      boost::apply_visitor(ValueText{&word}, value);
      std::printf("%s constant %s\n", at.c_str(), word.c_str());
    } else if (qi::phrase_parse(first, last, string_grammar, skipper,
                                qi::skip_flag::dont_postskip, word)) {
      std::printf("%s string %zu bytes\n", at.c_str(), word.size());
    } else {
      std::printf("%s other %c\n", at.c_str(), *first);
      // Taking one byte here keeps the loop moving on text that no grammar accepts.
      ++first;
    }
  }
  flush_all_messages();
  // Errors reported while reading tokens do not stop the listing; they only change the exit
  // status.
  if (error_count.load() != 0) status = 1;
  return status;
}
