#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_parsers.h"
#include "asm_common/asm_shared_grammars.h"

namespace tarvix {
namespace halcyra {

grammar_asm_label::grammar_asm_label(SInstr& record, bool flag)
    : grammar_asm_label::base_type(start) {
  using qi::_1;
  using qi::_r1;
  using qi::_r2;
  const boost::phoenix::function<label_op_impl> label_op(label_op_impl{flag, &record});
  // The colon may follow blanks, never a line end.
  start = (identifier >> ':')[label_op(_r1, _1, _r2)];
}

}  // namespace halcyra
}  // namespace tarvix
