// word_grammar: how a command is cut into the words handed to the runner.
#include "grammar_common.h"
#include "job_pool.h"

namespace tarvix {
namespace make {

namespace {

using namespace grammar;

struct WordGrammar : qi::grammar<Iterator, std::vector<std::string>(), BlankSkipper> {
  WordGrammar() : WordGrammar::base_type(words) {
    using qi::standard::char_;
    // A word may hold bytes above 127 (a UTF-8 path): such a command is run.
    quoted = qi::raw[char_('"') >> +((char_('\x20', '\x7e') - '"') | HighChar()) >> char_('"')];
    run = qi::raw[+(VisibleChar() | HighChar())];
    word = quoted | run;
    words = +qi::lexeme[word];
  }
  qi::rule<Iterator, std::string()> quoted, run, word;
  qi::rule<Iterator, std::vector<std::string>(), BlankSkipper> words;
};

}  // namespace

bool SplitWords(const std::string& text, std::vector<std::string>* words) {
  static const WordGrammar grammar;
  static const BlankSkipper skipper;
  words->clear();
  Iterator first = text.begin();
  bool ok = qi::phrase_parse(first, text.end(), grammar, skipper, *words);
  return ok && first == text.end();
}

}  // namespace make
}  // namespace tarvix
