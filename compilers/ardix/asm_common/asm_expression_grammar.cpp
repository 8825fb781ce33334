#include "asm_common/asm_expression_grammar.h"

#include <boost/phoenix/bind/bind_function.hpp>
#include <boost/phoenix/function.hpp>
#include <boost/phoenix/operator.hpp>

#include "asm_common/asm_line_error.h"

namespace tarvix {
namespace ardix {

int32_t ApplyAsmOperator(AsmOperator op, int32_t left, int32_t right) {
  const uint32_t a = uint32_t(left);
  const uint32_t b = uint32_t(right);
  switch (op) {
    case AsmOperator::kLogicalOr: return (a != 0 || b != 0) ? 1 : 0;
    case AsmOperator::kLogicalAnd: return (a != 0 && b != 0) ? 1 : 0;
    case AsmOperator::kBitOr: return int32_t(a | b);
    case AsmOperator::kBitXor: return int32_t(a ^ b);
    case AsmOperator::kBitAnd: return int32_t(a & b);
    case AsmOperator::kEqual: return a == b ? 1 : 0;
    case AsmOperator::kNotEqual: return a != b ? 1 : 0;
    case AsmOperator::kLess: return left < right ? 1 : 0;
    case AsmOperator::kLessEqual: return left <= right ? 1 : 0;
    case AsmOperator::kGreater: return left > right ? 1 : 0;
    case AsmOperator::kGreaterEqual: return left >= right ? 1 : 0;
    case AsmOperator::kShiftRight: {
      // Arithmetic: the sign bit fills in from the left.
      const uint32_t count = b & 31;
      const uint32_t shifted = a >> count;
      const uint32_t fill = (count != 0 && (a & 0x80000000u)) ? ~(0xFFFFFFFFu >> count) : 0;
      return int32_t(shifted | fill);
    }
    case AsmOperator::kShiftLeft: return int32_t(a << (b & 31));
    case AsmOperator::kAdd: return int32_t(a + b);
    case AsmOperator::kSubtract: return int32_t(a - b);
    case AsmOperator::kMultiply: return int32_t(a * b);
    case AsmOperator::kDivide:
    case AsmOperator::kRemainder:
      if (right == 0) throw AsmLineError("division by zero in assembly expression");
      if (left == INT32_MIN && right == -1)
        throw AsmLineError("overflow in assembly expression: -2147483648 divided by -1");
      return op == AsmOperator::kDivide ? left / right : left % right;
  }
  return 0;
}

namespace {

struct binary_impl {
  using result_type = int32_t;
  int32_t operator()(AsmOperator op, int32_t left, int32_t right) const {
    return ApplyAsmOperator(op, left, right);
  }
};

enum class AsmUnary { kNot, kComplement, kNegate };

struct unary_impl {
  using result_type = int32_t;
  int32_t operator()(AsmUnary op, int32_t value) const {
    const uint32_t v = uint32_t(value);
    switch (op) {
      case AsmUnary::kNot: return v == 0 ? 1 : 0;
      case AsmUnary::kComplement: return int32_t(~v);
      case AsmUnary::kNegate: return int32_t(0u - v);
    }
    return 0;
  }
};

// The unsigned forms keep their bit pattern: 0xFFFFFFFF is -1.
struct pattern_impl {
  using result_type = int32_t;
  int32_t operator()(uint32_t value) const { return int32_t(value); }
};

struct stack_check_impl {
  using result_type = void;
  void operator()() const { CheckAsmStackDepth(); }
};

}  // namespace

asm_expression_grammar::asm_expression_grammar() : asm_expression_grammar::base_type(start) {
  using qi::_1;
  using qi::_val;
  using qi::lit;
  using qi::no_case;
  namespace phx = boost::phoenix;
  phx::function<binary_impl> op;
  phx::function<unary_impl> un;
  phx::function<pattern_impl> pattern;
  phx::function<stack_check_impl> stack_check;
  qi::uint_parser<uint32_t, 16> hex;
  qi::uint_parser<uint32_t, 2> bin;
  qi::uint_parser<uint32_t, 10> dec;
  qi::int_parser<int32_t, 10> signed_dec;
  using A = AsmOperator;

  start = expression[_val = _1];
  expression = logical_or[_val = _1];
  logical_or = logical_and[_val = _1] >> -(lit("||") >> logical_or[_val = op(A::kLogicalOr, _val, _1)]);
  logical_and = bit_or[_val = _1] >> -(lit("&&") >> logical_and[_val = op(A::kLogicalAnd, _val, _1)]);
  bit_or = bit_xor[_val = _1] >> -(lit('|') >> bit_or[_val = op(A::kBitOr, _val, _1)]);
  bit_xor = bit_and[_val = _1] >> -(lit('^') >> bit_xor[_val = op(A::kBitXor, _val, _1)]);
  bit_and = equality[_val = _1] >> -(lit('&') >> bit_and[_val = op(A::kBitAnd, _val, _1)]);
  equality = relational[_val = _1] >>
             -((lit("==") >> equality[_val = op(A::kEqual, _val, _1)]) |
               (lit("!=") >> equality[_val = op(A::kNotEqual, _val, _1)]));
  relational = shift[_val = _1] >>
               -((lit('<') >> relational[_val = op(A::kLess, _val, _1)]) |
                 (lit("<=") >> relational[_val = op(A::kLessEqual, _val, _1)]) |
                 (lit('>') >> relational[_val = op(A::kGreater, _val, _1)]) |
                 (lit(">=") >> relational[_val = op(A::kGreaterEqual, _val, _1)]));
  shift = additive[_val = _1] >>
          -((lit(">>") >> shift[_val = op(A::kShiftRight, _val, _1)]) |
            (lit("<<") >> shift[_val = op(A::kShiftLeft, _val, _1)]));
  additive = multiplicative[_val = _1] >>
             -((lit('+') >> additive[_val = op(A::kAdd, _val, _1)]) |
               (lit('-') >> additive[_val = op(A::kSubtract, _val, _1)]));
  multiplicative = unary[_val = _1] >>
                   -((lit('*') >> multiplicative[_val = op(A::kMultiply, _val, _1)]) |
                     (lit('/') >> multiplicative[_val = op(A::kDivide, _val, _1)]) |
                     (lit('%') >> multiplicative[_val = op(A::kRemainder, _val, _1)]));
  unary = (lit('!') >> unary[_val = un(AsmUnary::kNot, _1)]) |
          (lit('~') >> unary[_val = un(AsmUnary::kComplement, _1)]) |
          (lit('-') >> unary[_val = un(AsmUnary::kNegate, _1)]) |
          (lit('+') >> unary[_val = _1]) |
          primary[_val = _1];
  // Every recursion of these rules ends here, deepest first.
  primary = qi::eps[stack_check()] >>
            ((lit('(') >> expression[_val = _1] >> lit(')')) | number[_val = _1]);
  // Forms 1 to 6 are token sequences (blanks may stand between prefix,
  // quotes, digits and suffix); form 7 is one token. The h suffix ends a
  // word: "ahead" is a name, not 0xA and a dropped "ead".
  number = (no_case[lit("0x")] >> hex[_val = pattern(_1)]) |
           (no_case[lit("0b")] >> bin[_val = pattern(_1)]) |
           (no_case[lit('h')] >> lit('\'') >> hex[_val = pattern(_1)] >> lit('\'')) |
           (no_case[lit('b')] >> lit('\'') >> bin[_val = pattern(_1)] >> lit('\'')) |
           (no_case[lit('d')] >> lit('\'') >> dec[_val = pattern(_1)] >> lit('\'')) |
           (hex[_val = pattern(_1)] >>
            qi::lexeme[no_case[lit('h')] >> !(qi::ascii::alnum | lit('_'))]) |
           qi::lexeme[signed_dec[_val = _1]];
}

asm_offset_grammar::asm_offset_grammar() : asm_offset_grammar::base_type(offset) {
  using qi::_1;
  using qi::_val;
  namespace phx = boost::phoenix;
  phx::function<binary_impl> op;
  offset = (qi::lit('+') >> expression[_val = _1]) |
           (qi::lit('-') >> expression[_val = op(AsmOperator::kSubtract, 0, _1)]);
}

}  // namespace ardix
}  // namespace tarvix
