// The statement entry, blocks, expression and message statements, labels,
// goto, break, continue and return.
#include "grammar/statement/grammar_statement.h"

#include <cstring>
#include <iterator>

#include <boost/phoenix.hpp>

#include "driver/job.h"
#include "driver/print_manager.h"
#include "grammar/grammar_words.h"

namespace tarvix {
namespace halcyra {

namespace {

void push_text(msg_argument_list& list, const std::string& text) { list.push_back(text); }
void push_value(msg_argument_list& list, const constant_value& value) { list.push_back(value); }
void push_id(msg_argument_list& list, const std::string& name) {
  list.push_back(SConstantName{name});
}
void push_typename(msg_argument_list& list, const std::string& name) {
  list.push_back(STypeOrFunctionName{name});
}

// Moves the parse to the end of the outermost body once its nesting went
// too deep; never backwards.
struct skip_outer_body_parser : qi::primitive_parser<skip_outer_body_parser> {
  template <typename Context, typename Iterator>
  struct attribute {
    using type = qi::unused_type;
  };

  explicit skip_outer_body_parser(const grammar_statement* grammar) : grammar(grammar) {}

  template <typename Iterator, typename Context, typename Skipper, typename Attribute>
  bool parse(Iterator& first, const Iterator& last, Context&, const Skipper&, Attribute&) const {
    const char* end = grammar->end_of_outer_body(last.position);
    while (first.position < end && first != last) ++first;
    return true;
  }

  template <typename Context>
  boost::spirit::info what(Context&) const {
    return boost::spirit::info("skip_outer_body");
  }

  const grammar_statement* grammar;
};

// A statement's leading keyword, read as the identifier reader reads a
// word. A block's item that begins with one is no declaration and no
// expression statement: the identifier reader refuses reserved words, so
// no type, variable or function takes one for its name, and none of a
// declaration's or an expression's own words is among them. Consumes
// nothing.
struct statement_keyword_parser : qi::primitive_parser<statement_keyword_parser> {
  template <typename Context, typename Iterator>
  struct attribute {
    using type = qi::unused_type;
  };

  static bool is_word_byte(char c) {
    return c == '_' || c == '$' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80;
  }

  template <typename Iterator, typename Context, typename Skipper, typename Attribute>
  bool parse(Iterator& first, const Iterator& last, Context&, const Skipper& skipper,
             Attribute&) const {
    Iterator at = first;
    qi::skip_over(at, last, skipper);
    const char* begin = at.position;
    const char* end = begin;
    while (end != last.position && is_word_byte(*end)) ++end;
    const std::size_t size = static_cast<std::size_t>(end - begin);
    static const char* const kWords[] = {"if", "asm", "_asm", "return", "while",
                                         "for", "switch", "break", "continue", "goto"};
    for (const char* word : kWords)
      if (std::strlen(word) == size && std::memcmp(word, begin, size) == 0) return true;
    return false;
  }

  template <typename Context>
  boost::spirit::info what(Context&) const {
    return boost::spirit::info("statement_keyword");
  }
};

// The outermost body passed over after its nesting went too deep: its
// scope ends at the '}' it was passed over to; without one it is missing.
scope_arg close_skipped_body(const scope_arg& body, const position_range& skipped) {
  if (skipped.empty() || *std::prev(skipped.end().position) != '}') return nullptr;
  // The iterator at the bracket keeps its line.
  my_position_iterator at = skipped.begin();
  while (std::next(at.position) != skipped.end().position) ++at;
  set_body_range_impl(body, position_range(at, skipped.end()));
  return body;
}

}  // namespace

grammar_statement::grammar_statement(const lookup_list& lookup_)
    : grammar_statement::base_type(start),
      lookup(lookup_),
      asm_line(make_asm_line_recogniser(lookup_)),
      enums(lookup_),
      declaration(lookup_),
      datatypes(lookup_, enums),
      expression(lookup_, enums),
      num(lookup_, datatypes) {
  declaration.in_block = true;
  define_simple();
  define_control();
  define_asm();
}

bool grammar_statement::enter_statement(const position_range& at) {
  // One large body (or an operator's body read again for every use) takes
  // long: a stop is seen at its next statement.
  leave_if_aborted();
  if (nesting_.too_deep) return false;
  if (nesting_.depth >= kMaxStatementNesting) {
    nesting_.too_deep = true;
    report_error_at(at.begin(), "statement nesting too deep");
    return false;
  }
  ++nesting_.depth;
  return true;
}

void grammar_statement::leave_statement() { --nesting_.depth; }

bool grammar_statement::enter_block(const position_range& brace) {
  const bool outer = nesting_.blocks == 0;
  if (outer) {
    nesting_.too_deep = false;
    nesting_.outer_brace = brace.begin();
  }
  ++nesting_.blocks;
  return outer;
}

// The statement depth needs no reset: every statement entry is paired with
// its exit, also when the statement fails.
void grammar_statement::leave_block(bool outer) {
  --nesting_.blocks;
  if (outer) nesting_.too_deep = false;
}

// Counts brackets from the outermost '{' on, passing over string and
// character literals and comments, without recursion: the text may nest
// deeper than any stack.
const char* grammar_statement::end_of_outer_body(const char* end) const {
  const char* at = nesting_.outer_brace.position;
  if (!at) return end;
  long open = 0;
  while (at < end) {
    const char c = *at++;
    if (c == '{') {
      ++open;
    } else if (c == '}') {
      if (--open == 0) return at;
    } else if (c == '"' || c == '\'') {
      while (at < end && *at != c && *at != '\n') {
        if (*at == '\\' && at + 1 < end) ++at;
        ++at;
      }
      if (at < end && *at == c) ++at;
    } else if (c == '/' && at < end && *at == '/') {
      while (at < end && *at != '\n') ++at;
    } else if (c == '/' && at < end && *at == '*') {
      ++at;
      while (at + 1 < end && !(at[0] == '*' && at[1] == '/')) ++at;
      at = at + 1 < end ? at + 2 : end;
    }
  }
  return end;
}

void grammar_statement::define_simple() {
  using qi::_1;
  using qi::_a;
  using qi::_b;
  using qi::_c;
  using qi::_d;
  using qi::_pass;
  using qi::_r1;
  using qi::_val;
  using qi::eps;
  using qi::lit;
  using qi::raw;
  namespace phx = boost::phoenix;
  const char* const no_name = nullptr;

  here = raw[eps];
  line_end = lit("\r\n") | lit('\r') | lit('\n');
  // Keywords are whole words: elsewhere is a name, not else where.
  kw_goto = word("goto", EWordEnd::kWordOrHighByte);
  kw_break = word("break", EWordEnd::kWordOrHighByte);
  kw_continue = word("continue", EWordEnd::kWordOrHighByte);
  kw_return = word("return", EWordEnd::kWordOrHighByte);
  kw_while = word("while", EWordEnd::kWordOrHighByte);
  kw_do = word("do", EWordEnd::kWordOrHighByte);
  kw_for = word("for", EWordEnd::kWordOrHighByte);
  kw_if = word("if", EWordEnd::kWordOrHighByte);
  kw_else = word("else", EWordEnd::kWordOrHighByte);
  kw_switch = word("switch", EWordEnd::kWordOrHighByte);
  kw_case = word("case", EWordEnd::kWordOrHighByte);
  kw_default = word("default", EWordEnd::kWordOrHighByte);
  kw_asm = word("asm", EWordEnd::kWordOrHighByte);
  kw__asm = word("_asm", EWordEnd::kWordOrHighByte);
  kw_E = word("_E", EWordEnd::kWordOrHighByte);
  kw_W = word("_W", EWordEnd::kWordOrHighByte);
  kw_D = word("_D", EWordEnd::kWordOrHighByte);
  kw_I = word("_I", EWordEnd::kWordOrHighByte);
  kw_typename = word("_typename", EWordEnd::kWordOrHighByte);

  semicolon = +lit(';') | here[phx::bind(&statement_error_impl, _1, "missing semicolon")];

  // The depth is counted on the way in and out, also when the statement
  // fails, so that only the nesting of the text counts.
  start = here[_pass = phx::bind(&grammar_statement::enter_statement, this, _1)] >>
          ((statement(_r1) | block(_r1) | label(_r1) | goto_stmt(_r1) | while_stmt(_r1) |
            for_stmt(_r1) | dowhile_stmt(_r1) | if_stmt(_r1) | switch_stmt(_r1) |
            return_stmt(_r1) | break_stmt(_r1) | continue_stmt(_r1) | asm_stmt(_r1) |
            +lit(';')) >>
               eps[phx::bind(&grammar_statement::leave_statement, this)] |
           eps[phx::bind(&grammar_statement::leave_statement, this)] >> !eps);

  // Each comma part is a statement of its own, reaching the scope once its
  // ';' or ',' is seen.
  statement = statement_part(_r1) % lit(',') >> +lit(';');
  statement_part =
      here[_a = phx::bind(&new_scope_impl, _1, no_name, _r1)] >>
      (msg_error(_r1) | msg_warning(_r1) | msg_display(_r1) | msg_internal_error(_r1) |
       (!raw[statement_keyword_parser()] >>
        expression(_a)[_b = phx::bind(&rewrite_postfix_statement, _1)])) >>
      &(lit(';') | lit(',')) >>
      eps[phx::bind(&add_scope_unit_impl, _r1, _a), phx::bind(&add_operand_unit_impl, _a, _b)];

  msg_error = raw[kw_E][_a = _1] >> msg_args[phx::bind(&add_error_statement, _a, _r1, _1)];
  msg_warning = raw[kw_W][_a = _1] >> msg_args[phx::bind(&add_warning_statement, _a, _r1, _1)];
  msg_display = raw[kw_D][_a = _1] >> msg_args[phx::bind(&add_display_statement, _a, _r1, _1)];
  msg_internal_error =
      raw[kw_I][_a = _1] >> msg_args[phx::bind(&add_internal_error_statement, _a, _r1, _1)];
  msg_args = (string[phx::bind(&push_text, _val, _1)] | literal[phx::bind(&push_value, _val, _1)] |
              (kw_typename >> lit('(') >> identifier[phx::bind(&push_typename, _val, _1)] >>
               lit(')')) |
              identifier[phx::bind(&push_id, _val, _1)]) %
             lit('+');

  // A body whose nesting went too deep ends quietly, except the outermost,
  // which passes over the rest of the function and still ends it, so that
  // the function is kept and the parse goes on after it.
  block = raw[lit('{')][_c = _1, _b = phx::bind(&new_scope_impl, _1, "code block", _r1),
                        phx::bind(&add_scope_unit_impl, _r1, _b),
                        _d = phx::bind(&grammar_statement::enter_block, this, _1)] >>
          *(!eps(phx::bind(&grammar_statement::too_deep, this)) >>
            ((!raw[statement_keyword_parser()] >> declaration(_b)) | start(_b))) >>
          here[_a = _1] >>
          -(!eps(phx::bind(&grammar_statement::too_deep, this)) >>
            (identifier[phx::bind(&report_unexpected_identifier, _a, _1)] |
             literal[phx::bind(&report_unexpected_constant, _a, _1)])) >>
          (eps(phx::bind(&grammar_statement::too_deep, this)) >>
               -(eps(_d) >> raw[skip_outer_body_parser(this)]
                                 [_val = phx::bind(&close_skipped_body, _b, _1)]) |
           raw[lit('}')][phx::bind(&set_body_range_impl, _b, _1), _val = _b] |
           eps[phx::bind(&statement_error_impl, _c, "missing closing curly bracket (1)")]) >>
          eps[phx::bind(&grammar_statement::leave_block, this, _d)];

  label = here[_a = _1] >> identifier[_b = _1] >>
          lit(':')[_pass = phx::bind(&create_label_impl, _a, _r1, _b)];

  goto_stmt = raw[kw_goto][_a = _1] >> identifier[phx::bind(&goto_op_impl, _a, _r1, _1)] >>
              semicolon;
  break_stmt = raw[kw_break][phx::bind(&break_impl, _1, _r1)] >> semicolon;
  continue_stmt = raw[kw_continue][phx::bind(&continue_impl, _1, _r1)] >> semicolon;

  // The value is parsed in a scope of its own, which joins the statement's
  // scope only when there is a value.
  return_stmt = raw[kw_return][_a = _1, _b = phx::bind(&new_scope_impl, _1, no_name, _r1)] >>
                (expression(_b)[phx::bind(&add_scope_unit_impl, _r1, _b),
                                phx::bind(&return_value_op_impl, _a, _b, _1)] |
                 eps[phx::bind(&return_op_impl, _a, _r1)]) >>
                semicolon;
}

}  // namespace halcyra
}  // namespace tarvix
