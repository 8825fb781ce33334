/*
 * Parses a list directive, the word followed by exactly one string, and hands that string with the
 * rule's three arguments to a single action.
 */
#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_parsers.h"
#include "asm_common/asm_shared_grammars.h"

namespace tarvix {
namespace halcyra {

grammar_asm_list::grammar_asm_list(bool flag) : grammar_asm_list::base_type(start) {
  using qi::_1;
  using qi::_r1;
  using qi::_r2;
  using qi::_r3;
  const boost::phoenix::function<str_list_op_impl> list_op(str_list_op_impl{flag});
  start = ascii_word("list", true) >> string[list_op(_r1, _r3, _1, _r2)];
}

}  // namespace halcyra
}  // namespace tarvix
