#include "asm_common/asm_data_grammar.h"

#include <boost/phoenix/core.hpp>
#include <boost/phoenix/function.hpp>
#include <boost/phoenix/operator.hpp>

#include "asm_common/asm_actions.h"

namespace tarvix {
namespace ardix {

asm_data_grammar::asm_data_grammar(COperand*& operand, const uint32_t& file_id,
                                   const uint16_t& line)
    : asm_data_grammar::base_type(data) {
  namespace phx = boost::phoenix;
  namespace ascii = boost::spirit::ascii;
  phx::function<num_data_op_impl> num_data_op;
  phx::function<str_data_op_impl> str_data_op;
  // "database" is no directive; "data_1" is the keyword and a bad item.
  data = qi::lexeme[qi::no_case[qi::lit("data")] >> !ascii::alnum] >>
         ((expression[num_data_op(phx::ref(operand), qi::_1, phx::cref(file_id), phx::cref(line))] |
           string[str_data_op(phx::ref(operand), qi::_1, phx::cref(file_id), phx::cref(line))]) %
          ',');
}

}  // namespace ardix
}  // namespace tarvix
