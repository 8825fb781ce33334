// The assembly-line recogniser keeps the check's answers by text: a line
// the header repeats is checked once, and a setting the check reads (the
// PIC12/16 enhanced core) never gets the answer given under the other one.
#include <gtest/gtest.h>

#include <boost/phoenix.hpp>

#include <string>

#include "asm_common/asm_line_parser.h"
#include "driver/settings.h"

namespace tarvix {
namespace halcyra {
namespace {

int checks = 0;

// Takes the text up to its first blank; a word beginning with 'x' exists
// on the enhanced core only.
bool word_check(asm_iterator& first, const asm_iterator& last) {
  ++checks;
  if (first == last || (*first == 'x' && !settings().enhanced_core)) return false;
  while (first != last && *first != ' ') ++first;
  return true;
}

// What the line rule takes of the text's first line: its length, or -1.
long taken(const asm_line_recogniser& recogniser, const std::string& text) {
  my_position_iterator first(text.data(), "t.c", nullptr);
  const my_position_iterator last = end_of(first, text.data() + text.size());
  grammar_skipper skipper;
  const scope_arg no_scope;
  if (!qi::phrase_parse(first, last, recogniser.line()(boost::phoenix::val(no_scope)), skipper,
                        qi::skip_flag::dont_postskip))
    return -1;
  return first.position - text.data();
}

class AsmLineAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = settings().enhanced_core;
    checks = 0;
  }
  void TearDown() override { settings().enhanced_core = saved_; }
  bool saved_ = false;
};

TEST_F(AsmLineAnswers, RepeatedLineIsCheckedOnceWithTheSameAnswer) {
  settings().enhanced_core = false;
  auto recogniser = make_checked_asm_line(&word_check, "test line");
  EXPECT_EQ(taken(*recogniser, "movwf\n"), 5);
  EXPECT_EQ(taken(*recogniser, "  movwf\n"), 7);
  EXPECT_EQ(taken(*recogniser, "\t movwf\nnop"), 7);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(taken(*recogniser, "movwf x\n"), -1);  // blanks only may follow
  EXPECT_EQ(taken(*recogniser, "movwf x\n"), -1);
  EXPECT_EQ(checks, 2);
}

TEST_F(AsmLineAnswers, AnswersAreKeptApartBySetting) {
  auto recogniser = make_checked_asm_line(&word_check, "test line");
  settings().enhanced_core = false;
  EXPECT_EQ(taken(*recogniser, "xorwf\n"), -1);
  settings().enhanced_core = true;
  EXPECT_EQ(taken(*recogniser, "xorwf\n"), 5);
  settings().enhanced_core = false;
  EXPECT_EQ(taken(*recogniser, "xorwf\n"), -1);
  EXPECT_EQ(checks, 2);
}

TEST_F(AsmLineAnswers, LineCountOfTheIteratorIsKept) {
  settings().enhanced_core = false;
  auto recogniser = make_checked_asm_line(&word_check, "test line");
  const std::string text = "\n\nmovwf\n";
  for (int round = 0; round < 2; ++round) {
    my_position_iterator first(text.data(), "t.c", nullptr);
    const my_position_iterator last = end_of(first, text.data() + text.size());
    grammar_skipper skipper;
    const scope_arg no_scope;
    ASSERT_TRUE(qi::phrase_parse(first, last, recogniser->line()(boost::phoenix::val(no_scope)),
                                 skipper, qi::skip_flag::dont_postskip));
    EXPECT_EQ(first.position - text.data(), 7);
    EXPECT_EQ(first.line, 3u);
  }
}

}  // namespace
}  // namespace halcyra
}  // namespace tarvix
