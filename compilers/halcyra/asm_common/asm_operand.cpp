/*
 * Evaluates a constant expression while parsing it, with no tree in between. The scope passes down
 * from start through the levels to primary, where numbers, names, type queries and brackets become
 * 64-bit values. Each binary level keeps its left value in its local, then calls itself for the
 * right one. An action may clear _pass, which undoes that alternative; the closing eps then yields
 * the left value alone and leaves the operator unread.
 */
#include "asm_common/asm_operand.h"

#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_integer_readers.h"
#include "asm_common/asm_parsers.h"

namespace tarvix {
namespace halcyra {

grammar_asm_operand::grammar_asm_operand(const asm_context& context, bool syntax_only)
    : grammar_asm_operand::base_type(start) {
  using qi::_1;
  using qi::_a;
  using qi::_pass;
  using qi::_r1;
  using qi::_val;
  using qi::eps;
  using qi::lit;
  namespace phx = boost::phoenix;
  const phx::function<asm_binary_impl> binary;
  const phx::function<asm_unary_impl> unary_op;
  // Keeps the address of the caller's context, as the queries below do, so that object must
  // outlive the grammar; a context assigned to it later is the one the actions find.
  const phx::function<const_value_impl> constant(const_value_impl{syntax_only, &context});
  auto query = [&](asm_type_query kind) {
    return phx::function<type_query_impl>(type_query_impl{syntax_only, &context, kind});
  };
  const auto sizeof_bytes = query(asm_type_query::kSizeofBytes);
  const auto sizeof_bits = query(asm_type_query::kSizeofBits);
  const auto is_enum = query(asm_type_query::kIsEnum);
  const auto is_class = query(asm_type_query::kIsClass);
  const auto is_union = query(asm_type_query::kIsUnion);
  const auto is_fptr = query(asm_type_query::kIsFptr);
  auto as_value = [](auto reader) { return phx::static_cast_<int64_t>(reader); };

  start = logical(_r1)[_val = _1];

  // Both operators share this level: "0&&1||1" is 0&&(1||1) = 0. The codes '&' and '|' mean the
  // logical forms, so the bitwise ones pass 'a' and 'o'.
  logical = bitwise(_r1)[_a = _1] >>
            ((lit("&&") >> logical(_r1))[_val = binary('&', _a, _1, _pass)] |
             (lit("||") >> logical(_r1))[_val = binary('|', _a, _1, _pass)] | eps[_val = _a]);

  // One level for all three: "6&3|8" is 6&(3|8) = 6&11 = 2. In "2&&0" the single '&' matches
  // first, but no operand starts with '&', so it backs out and logical sees "&&".
  bitwise = shift(_r1)[_a = _1] >>
            ((lit('|') >> bitwise(_r1))[_val = binary('o', _a, _1, _pass)] |
             (lit('^') >> bitwise(_r1))[_val = binary('^', _a, _1, _pass)] |
             (lit('&') >> bitwise(_r1))[_val = binary('a', _a, _1, _pass)] | eps[_val = _a]);

  shift = additive(_r1)[_a = _1] >>
          ((lit(">>") >> shift(_r1))[_val = binary('>', _a, _1, _pass)] |
           (lit("<<") >> shift(_r1))[_val = binary('<', _a, _1, _pass)] | eps[_val = _a]);

  additive = multiplicative(_r1)[_a = _1] >>
             ((lit('+') >> additive(_r1))[_val = binary('+', _a, _1, _pass)] |
              (lit('-') >> additive(_r1))[_val = binary('-', _a, _1, _pass)] | eps[_val = _a]);

  // In "1/0" the action clears _pass, so the result is 1 with "/0" unread.
  multiplicative =
      unary(_r1)[_a = _1] >>
      ((lit('*') >> multiplicative(_r1))[_val = binary('*', _a, _1, _pass)] |
       (lit('/') >> multiplicative(_r1))[_val = binary('/', _a, _1, _pass)] |
       (lit('%') >> multiplicative(_r1))[_val = binary('%', _a, _1, _pass)] | eps[_val = _a]);

  // For "-2147483648" the first form fails, since 2147483648 exceeds the signed reader's range;
  // primary then reads the number with its sign.
  unary = (lit('-') >> unary(_r1))[_val = unary_op('-', _1)] |
          (lit('!') >> unary(_r1))[_val = unary_op('!', _1)] |
          (lit('~') >> unary(_r1))[_val = unary_op('~', _1)] | primary(_r1)[_val = _1];

  // The number forms read 32 bits: unsigned ones widen with zeros, the
  // signed decimal with its sign; the letters in either case.
  primary =
      (ascii_word("0x") >> read_hexadecimal)[_val = as_value(_1)] |
      (ascii_word("0b") >> read_binary)[_val = as_value(_1)] |
      (ascii_word("h") >> '\'' >> read_hexadecimal >> '\'')[_val = as_value(_1)] |
      (ascii_word("b") >> '\'' >> read_binary >> '\'')[_val = as_value(_1)] |
      (ascii_word("d") >> '\'' >> read_unsigned_decimal >> '\'')[_val = as_value(_1)] |
      (read_hexadecimal >> ascii_word("h"))[_val = as_value(_1)] |
      read_signed_decimal[_val = as_value(_1)] |
      (lit("sizeof") >> '(' >> identifier[_val = sizeof_bytes(_r1, _1, _pass)] >> ')') |
      (lit("_sizeof") >> '(' >> identifier[_val = sizeof_bits(_r1, _1, _pass)] >> ')') |
      (lit("isenum") >> '(' >> identifier[_val = is_enum(_r1, _1, _pass)] >> ')') |
      (lit("isclass") >> '(' >> identifier[_val = is_class(_r1, _1, _pass)] >> ')') |
      (lit("isunion") >> '(' >> identifier[_val = is_union(_r1, _1, _pass)] >> ')') |
      (lit("isfptr") >> '(' >> identifier[_val = is_fptr(_r1, _1, _pass)] >> ')') |
      identifier[_val = constant(_r1, _1, _pass)] | ('(' >> logical(_r1)[_val = _1] >> ')');
}

}  // namespace halcyra
}  // namespace tarvix
