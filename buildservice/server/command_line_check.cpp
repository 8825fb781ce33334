#include "command_line_check.h"

#include <boost/phoenix.hpp>
#include <boost/spirit/include/qi.hpp>
#include <strings.h>

namespace tarvix {
namespace buildserver {

namespace {

namespace qi = boost::spirit::qi;
namespace phx = boost::phoenix;

const char* const kCompilerNames[] = {
    "ardix_pic16",   "ardix_pic18",   "ardix++_pic16",   "ardix++_pic18",
    "zorbel_pic16",  "zorbel_pic18",  "halcyra_pic16",   "halcyra_pic18",
};

// Options whose value names a file the compiler writes; a value may be glued
// to the option, so any option word that begins with one of these is refused.
const char* const kOutputOptions[] = {"o", "log", "T"};

using Iterator = std::string::const_iterator;

struct skipper : qi::grammar<Iterator> {
  skipper() : skipper::base_type(start) { start = qi::char_(" \t"); }
  qi::rule<Iterator> start;
};

struct compiler_command_grammar : qi::grammar<Iterator, std::string(), skipper> {
  explicit compiler_command_grammar(std::string& compiler_file_name)
      : compiler_command_grammar::base_type(command) {
    using qi::_1;
    using qi::_val;
    using qi::lit;

    word_char = qi::char_("A-Za-z0-9_");
    word = +word_char;
    quoted = qi::raw[lit('"') >> +word_char >> lit('"')];
    value = quoted | word;
    name_text = qi::raw[qi::no_case[names]];
    // On Linux a word that begins with '/' is a path, never an option: it
    // would reach the compiler as a file to open, so it is not accepted.
    introducer = qi::char_('-');

    for (const char* name : kCompilerNames) names.add(name, name);
    for (const char* name : kOutputOptions) output_options.add(name);

    // The name must end where a separator or the end of the text follows.
    compiler_name = name_text[_val = _1, phx::ref(compiler_file_name) = _1] >>
                    qi::no_skip[&(qi::char_(" \t") | qi::eoi)];
    define = qi::omit[introducer] >> lit('d') >> value[_val = phx::val(" -d") + _1] >>
             -(lit('=') >> value[_val += phx::val("=") + _1]);
    option = qi::omit[introducer] >> !qi::lexeme[output_options] >>
             word[_val = phx::val(" -") + _1] >> -(value[_val += _1]);
    command = compiler_name[_val = _1] >> *(define[_val += _1] | option[_val += _1]);
  }

  qi::symbols<char, std::string> names;
  qi::symbols<char> output_options;
  qi::rule<Iterator, char()> word_char;
  qi::rule<Iterator, std::string()> word, quoted, value, name_text;
  qi::rule<Iterator, char(), skipper> introducer;
  qi::rule<Iterator, std::string(), skipper> compiler_name, define, option, command;
};

}  // namespace

CommandCheck CheckCommandLine(const std::string& command_text) {
  CommandCheck check;
  skipper skip;
  compiler_command_grammar grammar(check.compiler_name);
  Iterator first = command_text.begin();
  bool ok = qi::phrase_parse(first, command_text.end(), grammar, skip, check.log_text);
  check.accepted = ok && first == command_text.end();
  if (!ok) {
    check.compiler_name.clear();
    check.log_text.clear();
  }
  return check;
}

std::string CanonicalCompilerName(const std::string& compiler_name) {
  for (const char* name : kCompilerNames)
    if (strcasecmp(name, compiler_name.c_str()) == 0) return name;
  return compiler_name;
}

std::vector<std::string> CommandArguments(const std::string& command_text) {
  std::vector<std::string> arguments;
  std::string current;
  bool in_word = false;
  for (char c : command_text) {
    if (c == ' ' || c == '\t') {
      if (in_word) arguments.push_back(current);
      current.clear();
      in_word = false;
    } else {
      in_word = true;
      if (c != '"') current += c;
    }
  }
  if (in_word) arguments.push_back(current);
  return arguments;
}

}  // namespace buildserver
}  // namespace tarvix
