/*
 * Parses a data directive, the word followed by one or more comma-separated items, and passes each
 * number or string to its own action together with the rule's arguments.
 */
#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_parsers.h"
#include "asm_common/asm_shared_grammars.h"

namespace tarvix {
namespace halcyra {

grammar_asm_data::grammar_asm_data(const asm_context& context, bool flag)
    : grammar_asm_data::base_type(start), operand(context, flag) {
  using qi::_1;
  using qi::_r1;
  using qi::_r2;
  using qi::_r3;
  // These actions run item by item in source order; a later mismatch does not undo them.
  const boost::phoenix::function<num_data_op_impl> number(num_data_op_impl{flag});
  const boost::phoenix::function<str_data_op_impl> text(str_data_op_impl{flag});
  // A "," that no item follows is left for the caller.
  start = ascii_word("data", true) >>
          ((operand(_r1)[number(_r1, _r3, _1, _r2)] | string[text(_r1, _r3, _1, _r2)]) % ',');
}

}  // namespace halcyra
}  // namespace tarvix
