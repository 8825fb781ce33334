// What the group grammar units include to write their rules.
#pragma once

#include <boost/phoenix/core.hpp>
#include <boost/phoenix/function.hpp>
#include <boost/phoenix/object/static_cast.hpp>
#include <boost/phoenix/operator.hpp>
#include <boost/phoenix/statement/sequence.hpp>

#include "asm_pic18/asm_groups.h"

namespace tarvix {
namespace ardix {
namespace phx = boost::phoenix;
}  // namespace ardix
}  // namespace tarvix

// What every group grammar's constructor starts from: the record its actions
// fill, the line's position for their messages, and the table's first code.
// A macro, since each unit's rules name these locals.
#define TARVIX_ASM_GROUP_RECORD(refs)            \
  SInstr& r = (refs).record;                     \
  auto fid = phx::cref((refs).file_id);          \
  auto ln = phx::cref((refs).line);              \
  phx::function<first_code_impl> first

// The actions of a register operand: its name and its byte offset.
#define TARVIX_ASM_REGISTER_OPERAND_ACTIONS   \
  phx::function<low16_impl> low16;            \
  phx::function<instr_op_impl> instr_op(instr_op_impl{Pic18Registers()})
