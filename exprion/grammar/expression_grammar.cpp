/*
 * Turns the text of a watch expression into a value in one pass: the rules, one for each level of
 * precedence, call the actions while they parse, so there is no syntax tree and the host is
 * queried during parsing. parse_expression scans the text for excessive nesting first, then builds
 * the grammar and runs it with blanks skipped. Values rise through _val from operand and factor to
 * expression, to which parentheses and subscripts return. A failed expectation is printed and
 * makes its expression fail, while messages thrown by actions travel on to the caller.
 */
#include "grammar/expression_grammar.h"

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include <boost/phoenix/function.hpp>
#include <boost/phoenix/operator.hpp>
#include <boost/phoenix/stl/container.hpp>

#include "actions/literal_actions.h"
#include "actions/operator_actions.h"
#include "actions/symbol_actions.h"
#include "grammar/identifier_grammar.h"
#include "grammar/number_grammar.h"
#include "values/messages.h"

namespace client {

using tarvix::exprion::result;

namespace {

// Inside a grammar class `result` names a member template of the parser
// library; the rules spell the value type by this name instead.
using watch_value = tarvix::exprion::result;

// Writes the one-line report of a failed expectation: what was expected
// and the rest of the whole text from where it was expected.
struct report_expectation_impl {
  using result_type = void;
  void operator()(iterator_type end, iterator_type where, const boost::spirit::info& what) const {
    std::cout << "error: expecting " << what << " here: \"" << std::string(where, end) << "\""
              << std::endl;
  }
};

// Reduces a subscript to the 16 bits an index has: -1 becomes 65535 and 65536 becomes 0.
struct low_16_bits_impl {
  using result_type = uint16_t;
  uint16_t operator()(long long number) const { return static_cast<uint16_t>(number); }
};

struct expression_grammar : qi::grammar<iterator_type, watch_value(), skipper_type> {
  expression_grammar();

  using value_rule = qi::rule<iterator_type, watch_value(), ::client::skipper_type>;
  value_rule start, expression, logical_or, logical_and, binary_or, binary_xor, binary_and,
      equality, relational, shift, adder, term, operand;
  qi::rule<iterator_type, watch_value(), qi::locals<watch_value, watch_value>, ::client::skipper_type> ternary;
  qi::rule<iterator_type, watch_value(), qi::locals<uint16_t>, ::client::skipper_type> factor;
  qi::rule<iterator_type, int(), ::client::skipper_type> indirection;
  qi::rule<iterator_type, std::vector<uint16_t>(), ::client::skipper_type> index;
  identifier_grammar identifier;
  number_grammar number;
};

expression_grammar::expression_grammar() : expression_grammar::base_type(start) {
  using qi::_1;
  using qi::_2;
  using qi::_3;
  using qi::_4;
  using qi::_a;
  using qi::_b;
  using qi::_val;
  using qi::lit;
  namespace phx = boost::phoenix;

  // step, prefix, choose and the two assign functions work by changing _val, so their results are
  // not assigned; the symbol actions return the new value, which the rules store in _val.
  phx::function<binary_step_impl> step;
  phx::function<unary_step_impl> prefix;
  phx::function<choose_impl> choose;
  phx::function<assign_integer_impl> assign_integer;
  phx::function<assign_double_impl> assign_double;
  phx::function<value_retriever_impl> value_retriever;
  phx::function<low_16_bits_impl> low_16_bits;
  phx::function<id_action_impl> id_action;
  phx::function<address_action_impl> address_action;
  phx::function<sizeof_action_impl> sizeof_action;
  phx::function<deref_action_impl> deref_action;
  phx::function<index_action_impl> index_action;
  phx::function<member_action_impl> member_action;
  phx::function<report_expectation_impl> report_expectation;
  using op = binary_operator;

  // Going through `expression` lets its error handler see a failed
  // expectation at the top level as well as in nested parentheses.
  start = expression[_val = _1];
  expression = ternary[_val = _1];

  // _a is set once, before the loop, so the first condition decides every further pair: "0 ? 1 : 1
  // ? 2 : 3" gives 3. Both branches have been evaluated by the time choose runs.
  ternary = logical_or[_val = _1, _a = _1]
      >> *((lit('?') >> logical_or[_b = _1] >> lit(':') >> logical_or)[choose(_val, _a, _b, _2)]);

  // The right side is parsed, and thereby evaluated, before step combines the two, so there is no
  // short circuit: a failing right operand fails the expression whatever the left one is.
  logical_or = logical_and[_val = _1]
      >> *((lit("||") >> logical_and)[step(_val, _1, op::logical_or)]);
  logical_and = binary_or[_val = _1]
      >> *((lit("&&") >> binary_or)[step(_val, _1, op::logical_and)]);
  // Needs no guard against "||": after the first bar no operand can start with another one, so the
  // parser steps back and leaves both to logical_or.
  binary_or = binary_xor[_val = _1]
      >> *((lit('|') >> binary_xor)[step(_val, _1, op::bitwise_or)]);
  binary_xor = binary_and[_val = _1]
      >> *((lit('^') >> binary_and)[step(_val, _1, op::bitwise_xor)]);
  // "&&" belongs to the logical level; "& &b" (with a blank) is a bitwise
  // and with an address.
  binary_and = equality[_val = _1]
      >> *((qi::lexeme[lit('&') >> !lit('&')] >> equality)[step(_val, _1, op::bitwise_and)]);
  equality = relational[_val = _1]
      >> *((lit("==") >> relational)[step(_val, _1, op::equal_to)]
         | (lit("!=") >> relational)[step(_val, _1, op::not_equal_to)]);
  // Trying '<' before "<=" works because no operand starts with '='; the first alternative fails
  // there and the parser steps back. Shifts are consumed one level below, so "<<" is not mistaken
  // for '<'.
  relational = shift[_val = _1]
      >> *((lit('<') >> shift)[step(_val, _1, op::less)]
         | (lit("<=") >> shift)[step(_val, _1, op::less_equal)]
         | (lit('>') >> shift)[step(_val, _1, op::greater)]
         | (lit(">=") >> shift)[step(_val, _1, op::greater_equal)]);
  shift = adder[_val = _1]
      >> *((lit("<<") >> adder)[step(_val, _1, op::shift_left)]
         | (lit(">>") >> adder)[step(_val, _1, op::shift_right)]);
  adder = term[_val = _1]
      >> *((lit('+') >> term)[step(_val, _1, op::plus)]
         | (lit('-') >> term)[step(_val, _1, op::minus)]);
  term = factor[_val = _1]
      >> *((lit('*') >> factor)[step(_val, _1, op::multiplies)]
         | (lit('/') >> factor)[step(_val, _1, op::divides)]
         | (lit('%') >> factor)[step(_val, _1, op::modulus)]);

  // The order of alternatives matters. Names come first, so "inf" is a symbol while "-inf" gets as
  // far as double_, and sizeof is reached only because identifier refuses that word. The loop for
  // subscripts and members belongs to the first alternative alone: a dereferenced member is
  // written *(s.q), and a member of a dereferenced pointer (*sptr).m.
  factor =
        (operand[_val = _1]
         >> *(index[_val = index_action(_1, _val)]
            | (lit("->") >> identifier)[_val = member_action(_val, _1, member_selector::arrow)]
            | (lit('.') >> identifier)[_val = member_action(_val, _1, member_selector::dot)]))
      | number[assign_integer(_val, _1)]
      | qi::double_[assign_double(_val, _1)]
      | (lit('-') >> factor)[prefix(_val, _1, unary_operator::negate)]
      | (lit('+') >> factor)[prefix(_val, _1, unary_operator::plus)]
      | (lit('!') >> factor)[prefix(_val, _1, unary_operator::logical_not)]
      | (lit('~') >> factor)[prefix(_val, _1, unary_operator::complement)]
      | (indirection[_a = _1] >> operand[_val = deref_action(_1, _a)])
      | (lit('&') >> identifier[_val = address_action(_1)])
      | (lit("sizeof") >> lit('(') >> identifier >> lit(')'))[_val = sizeof_action(_1)];

  operand = identifier[_val = id_action(_1)]
      | (lit('(') >> expression >> lit(')'))[_val = _1];

  // Counts the stars, blanks between them allowed: "**pp" gives 2, which factor passes to
  // deref_action as the number of levels.
  indirection = lit('*')[_val = 1] >> *lit('*')[_val += 1];

  // Gathers all adjacent subscripts into one list, so grid[2][1] reaches index_action as {2, 1} in
  // a single call and can be checked against the number of dimensions.
  index = +(lit('[') >> expression[phx::push_back(_val, low_16_bits(value_retriever(_1)))] >> lit(']'));

  start.name("unnamed-rule");
  expression.name("expression");
  ternary.name("ternary");
  logical_or.name("logical or");
  logical_and.name("logical and");
  binary_or.name("binary or");
  binary_xor.name("binary xor");
  binary_and.name("binary and");
  equality.name("compare");
  relational.name("compare");
  shift.name("shift");
  adder.name("adder");
  term.name("term");
  factor.name("factor");
  operand.name("operand");
  indirection.name("unnamed-rule");
  index.name("index");
  identifier.name("identifier");

  // Must follow the assignment of expression, which would otherwise replace the handler. The
  // arguments are the end of the text, the place of the failure and what was expected there.
  qi::on_error<qi::fail>(expression, report_expectation(_2, _3, _4));
}

// The grammar descends once per parenthesis, bracket and prefix operator,
// a few kilobytes of stack each, on the host's thread: a deep enough text
// would overflow that stack. No real watch expression nests this far.
constexpr int kMaxNesting = 64;

// Estimates the depth of recursion from the characters alone, as open brackets plus the current
// run of prefix operators. Blanks and opening brackets do not end a run, so "-(-(" counts 4; any
// operand does, which keeps a long sum such as 1+1+1 at 1.
bool NestsTooDeeply(const char* first, const char* last) {
  int open = 0;
  int prefix_run = 0;
  for (const char* p = first; p != last; ++p) {
    char c = *p;
    if (c == '(' || c == '[') {
      ++open;
    } else if (c == ')' || c == ']') {
      // Surplus closing brackets must not push the count below zero, or they would hide the same
      // number of opening ones later.
      if (open > 0) --open;
    }
    if (c == '-' || c == '+' || c == '!' || c == '~') {
      ++prefix_run;
    } else if (c != '(' && c != '[' && c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r') {
      prefix_run = 0;
    }
    if (open + prefix_run > kMaxNesting) return true;
  }
  return false;
}

}  // namespace

bool parse_expression(const char* first, const char* last, result& value, const char** stop) {
  // Has to come before the parse, since an exhausted stack cannot be caught as an exception.
  if (NestsTooDeeply(first, last)) tarvix::exprion::Fail(tarvix::exprion::kTooDeeplyNested);
  expression_grammar grammar;
  // Advances first past what matched and past trailing blanks, so the caller finds the end of the
  // text in stop only if everything was consumed.
  bool parsed = qi::phrase_parse(first, last, grammar, qi::ascii::space, value);
  *stop = first;
  return parsed;
}

}  // namespace client
