// The skipper passes over text in plain code for speed; what it passes over
// must stay what the grammar rules below describe, down to the line count
// of the iterator it leaves.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "grammar/grammar_skipper.h"
#include "grammar/refused_text.h"

namespace tarvix {
namespace halcyra {
namespace {

// The reference the plain skipper is held against. One match takes one piece, such as a blank, a
// line end, a marker or a comment; the caller repeats it for a run of them.
struct rule_skipper : qi::grammar<my_position_iterator> {
  rule_skipper() : rule_skipper::base_type(start) {
    using qi::lit;
    using qi::standard::char_;
    // The -1 sets no limit on the digits, so 004294967295 is read with its leading zeros, while
    // 4294967296 overflows uint32_t and the marker doesn't match.
    qi::uint_parser<uint32_t, 10, 1, -1> line_number;
    // The pair comes first, since '\r' ahead of it would match alone and split one line end in
    // two.
    line_end = lit("\r\n") | '\r' | '\n';
    blank = char_(" \t\v\f");
    quoted_name = '"' >> *(char_ - '"' - '\r' - '\n') >> '"';
    // The optional part gives back its blanks when "line" doesn't follow, which leaves them for
    // +blank: "# 5" matches, but "#5" and "#line5" lack the blank before the number. The closing
    // line_end is required, so a marker cut off by the end of the text is no marker.
    line_marker = '#' >> -(*blank >> "line") >> +blank >> line_number >>
                  -(+blank >> quoted_name) >> *blank >> line_end;
    line_comment = "//" >> *(char_ - line_end);
    block_comment = "/*" >> *(block_comment | line_end | (char_ - "*/")) >> "*/";
    start = line_end | char_("\t\n\v\f\r \xA0") | line_marker | line_comment | block_comment;
  }
  qi::rule<my_position_iterator> start, line_end, blank, line_marker, quoted_name, line_comment,
      block_comment;
};

// Where a skip ended. Two reads can stop at the same byte and still differ in line or after_cr, so
// equality takes in all three.
struct skipped {
  long length;
  uint32_t line;
  bool after_cr;
  bool operator==(const skipped& other) const {
    return length == other.length && line == other.line && after_cr == other.after_cr;
  }
};

std::ostream& operator<<(std::ostream& out, const skipped& s) {
  return out << s.length << " bytes, line " << s.line << (s.after_cr ? ", after CR" : "");
}

template <typename Skipper>
skipped skip(const Skipper& skipper, const std::string& text) {
  my_position_iterator first(text.data(), "t.c", nullptr);
  const my_position_iterator last = end_of(first, text.data() + text.size());
  qi::skip_over(first, last, skipper);
  return {static_cast<long>(first.position - text.data()), first.line, first.after_cr};
}

std::string shown(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out;
}

TEST(HalcyraSkipperRules, PassesOverWhatTheRulesPassOver) {
  const rule_skipper rules;
  const grammar_skipper skipper;
  // Accepted forms stand beside near misses that must leave the iterator at the start: "# +5" has
  // a sign where a digit is due and "# 7" has no line end, so the rules give length 0 for both.
  const char* cases[] = {
      "", "x", " \t\v\f\xA0x", "\r\nx", "\r\rx", "\n\r\nx", "\rx",
      "// c\nx", "// c\r\nx", "// c", "/", "/x", "/ /", "/* a */x", "/* a", "/**/x", "/*/x",
      "/* a /* b */ c */x", "/* a /* b */x", "/* x /*/ y", "/*/*/*", "/* */ */x",
      "/* \r\n */\nx", "*/x",
      "# 5\nx", "#line 5\nx", "# line 5\nx", "#line5\nx", "#5\nx", "#  7 \"f.h\"\nx",
      "# 7 \"f.h\" \t\r\nx", "# 7 \"f.h\" 2\nx", "# 7 \"f.h\nx", "# 7 f.h\nx", "# 7", "# 7 ",
      "# 4294967295\nx", "# 4294967296\nx", "# 004294967295\nx", "# +5\nx", "#\t1\rx",
      "# 1 \"\"\nx", "# lin 5\nx", "#line \"f\"\nx", "# 1\n# 2\n// c\n/* d */ \n#3\nx",
  };
  for (const char* text : cases) EXPECT_EQ(skip(skipper, text), skip(rules, text)) << shown(text);
}

// Texts made of the bytes and words that matter to the rules, in many orders.
TEST(HalcyraSkipperRules, AgreesOnRandomTexts) {
  const rule_skipper rules;
  const grammar_skipper skipper;
  const std::vector<std::string> alphabet = {" ", "\t", "\r", "\n", "\r\n", "/", "*", "#", "# ",
                                             "\"", "line", "l", "0", "7", "4294967296", "x",
                                             "\xA0", "/*", "*/", "//", "\v"};
  // The fixed seed and the plain remainder, in place of a library distribution, give the same
  // texts on every platform, so a failure can be repeated.
  std::mt19937 random(85);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 16);
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    // ASSERT ends the test at the first text that differs, where the table above reports each
    // failing case.
    ASSERT_EQ(skip(skipper, text), skip(rules, text)) << shown(text);
  }
}

// Passing over brackets to a stop reads the text in plain code with the
// grammars' skipper; with any other skipper it steps the iterator through
// the skipper. Both must stop at the same byte, line and answer.
TEST(HalcyraSkipperRules, PassingToAStopAgreesWithTheStepwiseRead) {
  const rule_skipper rules;
  const grammar_skipper skipper;
  const std::vector<std::string> alphabet = {
      " ", "\t", "\r", "\n", "\r\n", "/*", "*/", "//", "/", "# 3\n", "#", "(", ")", "[", "]", "{",
      "}", ",", ">", ";", "\"", "'", "\\", "x", std::string(1, '\0'), "\xA0"};
  // The last two stops hold bytes a skipper may itself take: a blank, and the '/' and '#' that can
  // open a comment or a marker.
  const char* const stops[] = {"}", ")", ",)", ",>", ";", " }", "/#"};
  std::mt19937 random(78);
  for (int round = 0; round < 40000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 20);
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    const char* stop = stops[random() % (sizeof stops / sizeof *stops)];
    my_position_iterator fast(text.data(), "t.c", nullptr);
    // Copied before either read, because skip_until moves the iterator it is given.
    my_position_iterator stepped = fast;
    const my_position_iterator last = end_of(fast, text.data() + text.size());
    const bool fast_found = refused_text_detail::skip_until(fast, last, skipper, stop);
    const bool stepped_found = refused_text_detail::skip_until(stepped, last, rules, stop);
    ASSERT_EQ(fast_found, stepped_found) << shown(text) << " to " << stop;
    // The outer brackets keep the commas within the braces from splitting the macro's arguments.
    ASSERT_EQ((skipped{fast.position - text.data(), fast.line, fast.after_cr}),
              (skipped{stepped.position - text.data(), stepped.line, stepped.after_cr}))
        << shown(text) << " to " << stop;
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
