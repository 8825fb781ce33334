// What the form grammar units include to write their rules.
#pragma once

#include <boost/phoenix/core.hpp>
#include <boost/phoenix/function.hpp>
#include <boost/phoenix/object/static_cast.hpp>
#include <boost/phoenix/operator.hpp>
#include <boost/phoenix/statement/sequence.hpp>

#include "pic16/pic16_forms.h"

namespace tarvix {
namespace ardix {
namespace phx = boost::phoenix;
}  // namespace ardix
}  // namespace tarvix

// What every form's constructor starts from: the record its actions fill
// and the line's position for their messages. A macro, since each unit's
// rules name these locals.
#define TARVIX_PIC16_FORM_RECORD(refs)                         \
  SInstr& r = (refs).record;                                   \
  auto fid = phx::cref((refs).file_id);                        \
  auto ln = phx::cref((refs).line);                            \
  phx::function<pic16_first_code_impl> first;                  \
  phx::function<pic16_low16_impl> low16;                       \
  phx::function<instr_op_impl> instr_op(instr_op_impl{Pic16Registers()})
