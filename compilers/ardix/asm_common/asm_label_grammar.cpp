/*
 * Matches a name and a colon, then passes the name, operand and source position to label_op.
 */
#include "asm_common/asm_label_grammar.h"

#include <boost/phoenix/core.hpp>
#include <boost/phoenix/function.hpp>
#include <boost/phoenix/operator.hpp>

#include "asm_common/asm_actions.h"

namespace tarvix {
namespace ardix {

asm_label_grammar::asm_label_grammar(COperand*& operand, const uint32_t& file_id,
                                     const uint16_t& line)
    : asm_label_grammar::base_type(label) {
  namespace phx = boost::phoenix;
  phx::function<label_op_impl> label_op;
  // The name waits in the local _a until the colon matches, so a mnemonic without one adds no
  // label.
  label = identifier[qi::_a = qi::_1] >>
          qi::lit(':')[label_op(phx::ref(operand), qi::_a, phx::cref(file_id), phx::cref(line))];
}

}  // namespace ardix
}  // namespace tarvix
