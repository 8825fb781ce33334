/*
 * Offers four independent steps for reading C-style source: stripping comments, cutting text into
 * lines, applying a define or conditional directive, and reading an include line. The first three
 * work through semantic actions that fill a string or list, or update the caller's SDefineManager
 * and ConditionStack. These actions take effect while matching goes on, so the order of
 * alternatives decides what is recorded. ParseIncludeLine takes its result from the grammar's
 * attribute instead.
 */
#include "source_preprocessor.h"

#include <boost/phoenix/bind/bind_member_function.hpp>
#include <boost/phoenix/core.hpp>
#include <boost/phoenix/operator.hpp>

#include "grammar_common.h"

namespace tarvix {
namespace make {

namespace {

using namespace grammar;
namespace phx = boost::phoenix;

// comment_skipper. Bytes above 127 are copied like any other, so that a
// source whose comments hold a UTF-8 name is still scanned.
struct CommentSkipper : qi::grammar<Iterator> {
  explicit CommentSkipper(std::string* out) : CommentSkipper::base_type(text), out(out) {
    using qi::standard::char_;
    // Stops before the end-of-line, which is then copied, so the next source line stays separate.
    line_comment = qi::lit("//") >> *(char_ - char_("\r\n"));
    block_comment = qi::lit("/*") >> *(char_ - qi::lit("*/")) >> qi::lit("*/");
    text = *(line_comment | block_comment |
             char_[phx::bind(&CommentSkipper::Keep, this, qi::_1)]);
  }
  void Keep(char c) { out->push_back(c); }
  qi::rule<Iterator> line_comment, block_comment, text;
  std::string* out;
};

struct SourceLinesGrammar : qi::grammar<Iterator> {
  explicit SourceLinesGrammar(std::vector<std::string>* lines) : SourceLinesGrammar::base_type(text), lines(lines) {
    using qi::standard::char_;
    end_of_line = qi::lit("\r\n") | qi::lit('\r') | qi::lit('\n');
    line_bytes = qi::raw[+(char_ - char_("\r\n"))];
    // An end-of-line right after bytes belongs to that line; any other one adds an empty line. So
    // "a\n\nb" gives "a", an empty line and "b", and "a\n" gives just "a".
    text = *((line_bytes[phx::bind(&SourceLinesGrammar::Add, this, qi::_1)] >> -end_of_line) |
             end_of_line[phx::bind(&SourceLinesGrammar::AddEmpty, this)]);
  }
  void Add(const std::string& line) { lines->push_back(line); }
  void AddEmpty() { lines->emplace_back(); }
  qi::rule<Iterator> end_of_line, text;
  qi::rule<Iterator, std::string()> line_bytes;
  std::vector<std::string>* lines;
};

struct DirectiveGrammar : qi::grammar<Iterator, BlankSkipper> {
  DirectiveGrammar() : DirectiveGrammar::base_type(directive) {
    using qi::standard::char_;
    using qi::lit;
    using qi::_1;
    word_char = LetterChar() | DigitChar();
    // The look-ahead after each keyword stops a short one from matching the head of a longer one,
    // such as "if" in "ifdef" or "define" in "defined".
    kw_define = qi::lexeme[lit("define") >> !word_char];
    kw_undef = qi::lexeme[lit("undef") >> !word_char];
    kw_defined = qi::lexeme[lit("defined") >> !word_char];
    kw_if = qi::lexeme[lit("if") >> !word_char];
    kw_ifdef = qi::lexeme[lit("ifdef") >> !word_char];
    kw_elif = qi::lexeme[lit("elif") >> !word_char];
    kw_else = qi::lexeme[lit("else") >> !word_char];
    kw_endif = qi::lexeme[lit("endif") >> !word_char];
    name = qi::lexeme[qi::raw[+(LetterChar() | DigitChar() | char_('_'))]];
    // Hex goes first, since the decimal parser would read the 0 of "0x10" and stop at the x.
    integer = qi::lexeme[(lit("0x") | lit("0X")) >> qi::uint_parser<uint32_t, 16>()] |
              qi::lexeme[qi::int_parser<int32_t>()];

    auto self = this;
    // "#define A 10" stores the integer 10 and "#define A B" the text B. The empty last choice
    // stores -1 when neither follows, as in "#define A" or "#define F(x) x". Integers must precede
    // names because a name may begin with a digit.
    form_define = lit('#') >> kw_define >> name[phx::bind(&DirectiveGrammar::StartDefine, self, _1)] >>
                  (integer[phx::bind(&DirectiveGrammar::DefineInteger, self, _1)] |
                   name[phx::bind(&DirectiveGrammar::DefineText, self, _1)] |
                   qi::eps[phx::bind(&DirectiveGrammar::DefineInteger, self, -1)]);
    form_undef = lit('#') >> kw_undef >> name[phx::bind(&DirectiveGrammar::Undefine, self, _1)];
    form_if_defined = lit('#') >> kw_if >> kw_defined >> lit('(') >>
                      name[phx::bind(&DirectiveGrammar::PushDefined, self, _1)] >> lit(')');
    form_if = lit('#') >> kw_if >>
              (integer[phx::bind(&DirectiveGrammar::PushInteger, self, _1)] |
               name[phx::bind(&DirectiveGrammar::PushValue, self, _1)]);
    form_ifdef = lit('#') >> kw_ifdef >> name[phx::bind(&DirectiveGrammar::PushDefined, self, _1)];
    form_elif_defined = lit('#') >> kw_elif >> kw_defined >> lit('(') >>
                        name[phx::bind(&DirectiveGrammar::ReplaceDefined, self, _1)] >> lit(')');
    form_elif = lit('#') >> kw_elif >> name[phx::bind(&DirectiveGrammar::ReplaceDefined, self, _1)];
    form_else = lit('#') >> kw_else[phx::bind(&DirectiveGrammar::Else, self)];
    form_endif = lit('#') >> kw_endif[phx::bind(&DirectiveGrammar::Endif, self)];
    // The "defined(...)" forms stand before form_if and form_elif, whose name would accept the
    // word "defined" itself.
    directive = form_define | form_undef | form_if_defined | form_if | form_ifdef |
                form_elif_defined | form_elif | form_else | form_endif;
  }

  void StartDefine(const std::string& n) { pending.name = n; }
  void DefineInteger(int32_t v) {
    pending.is_text = false;
    pending.value = v;
    defines->Add(pending);
  }
  void DefineText(const std::string& text) {
    pending.is_text = true;
    pending.text = text;
    defines->Add(pending);
  }
  void Undefine(const std::string& n) { defines->Undefine(n); }
  void PushDefined(const std::string& n) { conditions->Push(defines->IsDefined(n)); }
  void PushInteger(int32_t v) { conditions->Push(v != 0); }
  void PushValue(const std::string& n) { conditions->Push(defines->ValueOf(n) != 0); }
  void ReplaceDefined(const std::string& n) { conditions->ReplaceInnermost(defines->IsDefined(n)); }
  void Else() { conditions->NegateInnermost(); }
  void Endif() { conditions->Pop(); }

  qi::rule<Iterator> word_char;
  qi::rule<Iterator, BlankSkipper> kw_define, kw_undef, kw_defined, kw_if, kw_ifdef, kw_elif,
      kw_else, kw_endif;
  qi::rule<Iterator, std::string(), BlankSkipper> name;
  qi::rule<Iterator, int32_t(), BlankSkipper> integer;
  qi::rule<Iterator, BlankSkipper> form_define, form_undef, form_if_defined, form_if, form_ifdef,
      form_elif_defined, form_elif, form_else, form_endif, directive;
  // The table and stack the actions work on, set for each line.
  SDefineManager* defines = nullptr;
  ConditionStack* conditions = nullptr;
  SDefine pending;
};

struct IncludeGrammar : qi::grammar<Iterator, std::string(), BlankSkipper> {
  IncludeGrammar() : IncludeGrammar::base_type(include_line) {
    using qi::standard::char_;
    using qi::lit;
    header_name = (lit('<') >> qi::raw[+(VisibleChar() - char_('>'))] >> lit('>')) |
                  (lit('"') >> qi::raw[+(VisibleChar() - char_('"'))] >> lit('"'));
    include_line = lit('#') >> lit("include") >> qi::lexeme[header_name];
  }
  qi::rule<Iterator, std::string()> header_name;
  qi::rule<Iterator, std::string(), BlankSkipper> include_line;
};

}  // namespace

std::string RemoveComments(const std::string& text) {
  std::string out;
  CommentSkipper grammar(&out);
  Iterator first = text.begin();
  // The result can be ignored: the starred rule can't fail, and since its last choice takes any
  // byte it runs to the end of the text.
  qi::parse(first, text.end(), grammar);
  return out;
}

bool SplitSourceLines(const std::string& text, std::vector<std::string>* lines) {
  lines->clear();
  SourceLinesGrammar grammar(lines);
  Iterator first = text.begin();
  return qi::parse(first, text.end(), grammar) && first == text.end();
}

bool ApplyDirective(const std::string& line, SDefineManager& defines, ConditionStack& conditions) {
  static const BlankSkipper skipper;
  // The actions change pending and each call changes the pointers, so every thread needs a grammar
  // object of its own.
  static thread_local DirectiveGrammar grammar;
  // The grammar outlives this call and the caller's objects may not, so both pointers must be set
  // before every parse.
  grammar.defines = &defines;
  grammar.conditions = &conditions;
  Iterator first = line.begin();
  // The end of the line is not checked, so text after a complete directive is ignored: "#endif X"
  // still pops.
  return qi::phrase_parse(first, line.end(), grammar, skipper);
}

bool ParseIncludeLine(const std::string& line, std::string* name) {
  static const IncludeGrammar grammar;
  static const BlankSkipper skipper;
  Iterator first = line.begin();
  // Parsing into a local leaves *name untouched when the line is no include or has something other
  // than blanks after the closing delimiter.
  std::string parsed;
  if (!qi::phrase_parse(first, line.end(), grammar, skipper, parsed) || first != line.end())
    return false;
  *name = parsed;
  return true;
}

}  // namespace make
}  // namespace tarvix
