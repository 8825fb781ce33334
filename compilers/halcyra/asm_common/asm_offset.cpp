/*
 * Folds signed terms into one offset, starting from 0. Each term after a sign is a whole operand
 * that takes further signs itself, so "-4+2" becomes 0-(4+2) = -6 in a single term.
 */
#include "asm_common/asm_operand.h"

#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"

namespace tarvix {
namespace halcyra {

grammar_asm_offset::grammar_asm_offset(const asm_context& context, bool syntax_only)
    : grammar_asm_offset::base_type(start), operand(context, syntax_only) {
  using qi::_1;
  using qi::_pass;
  using qi::_r1;
  using qi::_val;
  using qi::lit;
  namespace phx = boost::phoenix;
  const phx::function<asm_binary_impl> binary;
  start = qi::eps[_val = 0] >> +((lit('+') >> operand(_r1))[_val = binary('+', _val, _1, _pass)] |
                                 (lit('-') >> operand(_r1))[_val = binary('-', _val, _1, _pass)]);
}

}  // namespace halcyra
}  // namespace tarvix
