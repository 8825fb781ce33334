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
