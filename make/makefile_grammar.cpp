/*
 * Turns makefile text into rules and variable settings, one line at a time. ParseMakefile cuts the
 * text with MakefileLines, whose semantic actions call LineAction while the parse is still
 * running, so a line takes effect as soon as it is read and a later failure does not undo it.
 * LineAction tries the line forms in a fixed order and carries state between lines in the reader's
 * command_block and rule list. A line that fits no form ends the parse.
 */
#include "makefile_grammar.h"

#include <boost/phoenix/bind/bind_function.hpp>
#include <boost/phoenix/core.hpp>
#include <boost/phoenix/operator.hpp>
#include <boost/phoenix/stl.hpp>

#include "grammar_common.h"

namespace tarvix {
namespace make {

namespace {

using namespace grammar;
namespace phx = boost::phoenix;

bool BlankLine(const std::string& line) {
  Iterator first = line.begin();
  return qi::parse(first, line.end(), +BlankChar()) && first == line.end();
}

// A '#' needs a non-blank byte after it, so a lone "#" is no comment and may become a command
// inside a block.
bool CommentLine(const std::string& line) {
  using qi::standard::char_;
  Iterator first = line.begin();
  return qi::parse(first, line.end(),
                   *BlankChar() >> char_('#') >> *BlankChar() >> (char_ - BlankChar()) >> *char_);
}

bool CommandLine(const std::string& line, std::string* command) {
  using qi::standard::char_;
  Iterator first = line.begin();
  // The look-ahead leaves first on the byte after the TABs, so the command keeps that byte and its
  // trailing blanks: "\t\tcc x " gives "cc x ".
  if (!qi::parse(first, line.end(), +char_('\t') >> &char_)) return false;
  command->assign(first, line.end());
  return true;
}

struct AssignmentGrammar : qi::grammar<Iterator, void(std::string&, std::string&), BlankSkipper> {
  AssignmentGrammar() : AssignmentGrammar::base_type(assignment) {
    using qi::standard::char_;
    variable_name = qi::raw[(LetterChar() | char_('_')) >> *(LetterChar() | DigitChar() | char_('_'))];
    // A TAB is not accepted and an empty value does not match. The lexeme around this rule skips
    // blanks before the value but keeps those after it.
    variable_value = qi::raw[+(char_('\x20', '\x7e') | HighChar())];
    assignment = qi::lexeme[variable_name[qi::_r1 = qi::_1]] >> qi::lit('=') >>
                 qi::lexeme[variable_value[qi::_r2 = qi::_1]];
  }
  qi::rule<Iterator, std::string()> variable_name, variable_value;
  qi::rule<Iterator, void(std::string&, std::string&), BlankSkipper> assignment;
};

struct RuleLineGrammar
    : qi::grammar<Iterator, void(std::string&, std::vector<std::string>&), BlankSkipper> {
  RuleLineGrammar() : RuleLineGrammar::base_type(rule_line) {
    using qi::standard::char_;
    using qi::lit;
    name_char = (VisibleChar() - char_(":\"")) | HighChar();
    spaced_name_char = name_char | char_(' ');
    Build(name_char, drive_path, dot_path, plain_name, unc_path, root_path, bare_name);
    Build(spaced_name_char, spaced_drive_path, spaced_dot_path, spaced_plain_name, spaced_unc_path,
          spaced_root_path, spaced_name);
    file_name = qi::lexeme[lit('"') >> spaced_name >> lit('"')] | qi::lexeme[bare_name];
    rule_line = file_name[qi::_r1 = qi::_1] >> lit(':') >>
                *file_name[phx::push_back(qi::_r2, qi::_1)];
  }

  // The four name forms, plus an absolute path from the root, built from one
  // byte class.
  void Build(const qi::rule<Iterator, char()>& ch, qi::rule<Iterator>& drive, qi::rule<Iterator>& dot,
             qi::rule<Iterator>& plain, qi::rule<Iterator>& unc, qi::rule<Iterator>& root,
             qi::rule<Iterator, std::string()>& any) {
    using qi::standard::char_;
    using qi::lit;
    // Tried first among the forms, so an unquoted "a:b" is one drive path with no colon left for
    // the rule, while in "a: b" the blank stops this form and "a" is read as a plain name.
    drive = LetterChar() >> lit(':') >> +ch;
    dot = lit('.') >> -lit('.') >> +ch;
    plain = (LetterChar() | DigitChar() | char_('_') | HighChar()) >> *ch;
    unc = lit("\\\\") >> +ch;
    root = lit('/') >> +ch;
    any = qi::raw[drive | dot | plain | unc | root];
  }

  qi::rule<Iterator, char()> name_char, spaced_name_char;
  qi::rule<Iterator> drive_path, dot_path, plain_name, unc_path, root_path;
  qi::rule<Iterator> spaced_drive_path, spaced_dot_path, spaced_plain_name, spaced_unc_path,
      spaced_root_path;
  qi::rule<Iterator, std::string()> bare_name, spaced_name;
  qi::rule<Iterator, std::string(), BlankSkipper> file_name;
  qi::rule<Iterator, void(std::string&, std::vector<std::string>&), BlankSkipper> rule_line;
};

bool ParseAssignment(const std::string& line, std::string* name, std::string* value) {
  static const AssignmentGrammar grammar;
  static const BlankSkipper skipper;
  Iterator first = line.begin();
  return qi::phrase_parse(first, line.end(), grammar(phx::ref(*name), phx::ref(*value)), skipper) &&
         first == line.end();
}

bool ParseRuleLine(const std::string& line, std::string* target, std::vector<std::string>* deps) {
  static const RuleLineGrammar grammar;
  static const BlankSkipper skipper;
  Iterator first = line.begin();
  return qi::phrase_parse(first, line.end(), grammar(phx::ref(*target), phx::ref(*deps)), skipper) &&
         first == line.end();
}

void Report(MakefileReader& reader, const std::string& text) {
  if (reader.report) {
    reader.report(text);
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
  }
}

struct MakefileLines : qi::grammar<Iterator> {
  explicit MakefileLines(MakefileReader& reader) : MakefileLines::base_type(text), reader(reader) {
    using qi::standard::char_;
    // "\r\n" has to come first; otherwise its '\n' would count as an empty line and close the
    // command block.
    end_of_line = qi::lit("\r\n") | qi::lit('\r') | qi::lit('\n');
    line_bytes = qi::raw[+(char_ - char_("\r\n"))];
    // Setting _pass to LineAction's result turns a refused line into a failed match, so the loop
    // stops before it. A line takes its own end-of-line along, and only a further one counts as an
    // empty line.
    text = +((line_bytes[qi::_pass = phx::bind(&LineAction, qi::_1, phx::ref(reader))] >>
              -end_of_line) |
             end_of_line[qi::_pass = phx::bind(&LineAction, std::string(), phx::ref(reader))]);
  }
  qi::rule<Iterator> end_of_line, text;
  qi::rule<Iterator, std::string()> line_bytes;
  MakefileReader& reader;
};

}  // namespace

bool LineAction(const std::string& line, MakefileReader& reader) {
  if (line.empty() || BlankLine(line)) {
    reader.command_block = false;
    return true;
  }
  // Comes before the command test, so that a comment led by a TAB is dropped and leaves the block
  // open.
  if (CommentLine(line)) return true;
  if (reader.command_block) {
    std::string command;
    if (CommandLine(line, &command) && reader.rules->Last() != nullptr) {
      reader.rules->Last()->commands.push_back(command);
      return true;
    }
    // The line was not taken as a command, so the block is over, but it may still be an assignment
    // or a new rule.
    reader.command_block = false;
  }
  std::string name, value;
  // Assignments go first: "a=b: c" would also fit a rule line with the target "a=b".
  if (ParseAssignment(line, &name, &value)) {
    if (!reader.set_variable || !reader.set_variable(name, value))
      Report(reader, "FAILURE: failed to set environment variable '" + name + "'");
    return true;
  }
  std::string target;
  std::vector<std::string> dependencies;
  if (ParseRuleLine(line, &target, &dependencies)) {
    reader.rules->Append(target, dependencies);
    reader.command_block = true;
    return true;
  }
  Report(reader, "FAILURE: don't know how to parse the line '" + line + "'");
  return false;
}

bool ParseMakefile(const std::string& text, MakefileReader& reader) {
  MakefileLines grammar(reader);
  Iterator first = text.begin();
  // The grammar may match only the lines before a refused one, so reaching the end must be checked
  // too. Empty text fails because at least one line or end-of-line is required.
  return qi::parse(first, text.end(), grammar) && first == text.end();
}

}  // namespace make
}  // namespace tarvix
