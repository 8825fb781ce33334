/*
 * Parses a jump statement: the mnemonic's pair of codes is kept in a rule local and handed, with
 * the scope and position the caller passes, to one action for a number or another for a name.
 */
#include <boost/phoenix.hpp>

#include "asm_common/asm_actions.h"
#include "asm_common/asm_parsers.h"
#include "asm_common/asm_shared_grammars.h"

namespace tarvix {
namespace halcyra {

grammar_asm_branch_statement::grammar_asm_branch_statement(const asm_context& context,
                                                           SInstr& record, bool flag,
                                                           const asm_mnemonic_table_rows& rows,
                                                           asm_core_test test)
    : grammar_asm_branch_statement::base_type(start), mnemonics(rows, test), operand(context, flag) {
  using qi::_1;
  using qi::_a;
  using qi::_r1;
  using qi::_r2;
  namespace phx = boost::phoenix;
  // Both actions hold the record's address, so the record must outlive this grammar. operand is
  // tried first, so a name reaches jump_op once operand has refused it.
  const phx::function<jump_num_impl> jump_num(jump_num_impl{flag, &record});
  const phx::function<jump_op_impl> jump_op(jump_op_impl{flag, &record});
  // A name that is an integer constant is a number; any other is a label.
  start = mnemonics[_a = _1, phx::ref(record.kind) = kAsmKindNone] >>
          (operand(_r1)[jump_num(_r1, _1, _a, _r2)] | identifier[jump_op(_r1, _1, _a, _r2)]);
}

}  // namespace halcyra
}  // namespace tarvix
